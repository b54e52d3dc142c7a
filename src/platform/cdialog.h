// A modal dialog laid out from a template, with the original's OK/Cancel/command flow.
#pragma once

#include "dialogtemplate.h"

#include <QDialog>

class CDialog : public QDialog {
public:
    // Creates the template's controls at once; OnInitDialog runs in DoModal.
    CDialog(const DialogTemplateData& data, QWidget* parent);

    // Runs OnInitDialog, then the dialog modally; returns the EndDialog result
    // (IDOK or IDCANCEL unless a handler ends it otherwise).
    int DoModal();

    QWidget* Control(int id) const { return ui.Control(id); }
    DialogTemplate& Template() { return ui; }
    const DialogTemplate& Template() const { return ui; }

    void accept() override;  // the OK path
    void reject() override;  // Escape and the close box: the cancel path

protected:
    // Before the dialog shows. True: the focus goes to the first tab stop;
    // false: the handler has put it where it wants it.
    virtual bool OnInitDialog();
    // A push button was clicked. The default ends the dialog with OnOK for
    // IDOK and OnCancel for IDCANCEL; true when the id was handled.
    virtual bool OnCommand(int id);
    virtual void OnOK();      // EndDialog(IDOK)
    virtual void OnCancel();  // EndDialog(IDCANCEL); also Escape and the close box
    void EndDialog(int result);
    void showEvent(QShowEvent* event) override;

private:
    const DialogTemplateData data;
    DialogTemplate ui;
};
