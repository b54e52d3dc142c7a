// A tabbed property sheet with OK, Cancel, Apply and Help, and its pages laid out from templates.
#pragma once

#include "dialogtemplate.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <vector>

class CPropertySheet;
class QDialogButtonBox;
class QPushButton;
class QTabWidget;

class CPropertyPage : public QWidget {
public:
    // The page's controls are made from `data` at once; its tab reads the template's caption.
    explicit CPropertyPage(const DialogTemplateData& data);
    // A page deleted before its sheet leaves the sheet's tabs.
    ~CPropertyPage() override;

    QString Caption() const { return DialogTemplate::Translated(data.caption); }
    // The number of the page's dialog template.
    int TemplateId() const { return data.id; }
    // Tells the sheet that the page has changes to apply (enables Apply).
    void SetModified(bool modified = true);
    bool IsModified() const { return modified; }
    // OnInitDialog has run: the player has opened the page's tab.
    bool IsInitialised() const { return initialised; }
    CPropertySheet* Sheet() const { return sheet; }

    QWidget* Control(int id) const { return ui.Control(id); }
    DialogTemplate& Template() { return ui; }
    const DialogTemplate& Template() const { return ui; }

protected:
    // The first time the page's tab is shown; the result is the original's
    // focus flag (true: the focus goes to the page's first tab stop).
    virtual bool OnInitDialog() { return true; }
    // Each time the page becomes the current one, after OnInitDialog.
    virtual void OnSetActive() {}
    // OK or Apply, for initialised pages only; false keeps the sheet open on this page.
    virtual bool OnApply() { return true; }
    // Cancel, Escape or the close box, for initialised pages only: undo the page's changes.
    virtual void OnCancel() {}

private:
    friend class CPropertySheet;
    void Activate();

    const DialogTemplateData data;
    DialogTemplate ui;
    CPropertySheet* sheet = nullptr;
    bool initialised = false;
    bool modified = false;
};

class CPropertySheet : public QDialog {
public:
    // Modal to `owner` and the windows it owns; windows of their own, such as
    // the help window, stay usable. Without an owner, modal to the application.
    CPropertySheet(const QString& caption, QWidget* owner, int firstPage = 0);
    // Gives the pages back to their owner, who creates and deletes them.
    ~CPropertySheet() override;

    // The pages stay owned by the caller and must outlive DoModal.
    void AddPage(CPropertyPage* page);
    // Shows a Help button that calls `handler` with the index of the current page; F1 presses it.
    void SetHelpHandler(std::function<void(int page)> handler);

    // Runs the sheet modally; IDOK after OK, IDCANCEL after Cancel, Escape or the close box.
    int DoModal();

    int PageCount() const { return int(pages.size()); }
    CPropertyPage* Page(int index) const { return pages.at(index); }
    int ActiveIndex() const;
    void SetActivePage(int index);

    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;
    QPushButton* ApplyButton() const;
    QPushButton* HelpButton() const;

    // A page's modified flag changed: Apply is available while any page is modified.
    void UpdateApply();

    void accept() override;  // OK
    void reject() override;  // Cancel, Escape, close box

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class CPropertyPage;
    bool ApplyPages();
    void RemovePage(CPropertyPage* page);
    void ReleasePages();

    std::vector<CPropertyPage*> pages;
    QTabWidget* tabs = nullptr;
    QDialogButtonBox* buttons = nullptr;
    std::function<void(int)> helpHandler;
    int firstPage = 0;
};
