// Template dialogs: button clicks go to OnCommand, Escape and the close box to OnCancel.
#include "cdialog.h"

#include "messagebox.h"

#include <QAbstractButton>

CDialog::CDialog(const DialogTemplateData& data, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      data(data)
{
    setModal(true);
    ui = DialogTemplate::Instantiate(data, this);
    for (const DialogControlData& c : data.controls) {
        if (c.kind != ControlKind::PushButton && c.kind != ControlKind::DefPushButton)
            continue;
        if (QAbstractButton* button = ui.Button(c.id)) {
            const int id = c.id;
            connect(button, &QAbstractButton::clicked, this, [this, id] { OnCommand(id); });
        }
    }
}

int CDialog::DoModal()
{
    if (OnInitDialog()) {
        for (const DialogControlData& c : data.controls) {
            QWidget* w = ui.Control(c.id);
            if ((c.flags & kTabStop) && w && w->isEnabled()) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    return exec();
}

bool CDialog::OnInitDialog() { return true; }

void CDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The focused control shows its focus mark from the start, not only after a key (showing a
    // window clears the mark's flag, so it is set here).
    setAttribute(Qt::WA_KeyboardFocusChange);
}

bool CDialog::OnCommand(int id)
{
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
void CDialog::EndDialog(int result) { QDialog::done(result); }

// Enter without a default button, or a caller's accept(): the OK path.
void CDialog::accept() { OnOK(); }
// Escape and the close box: the cancel path, never a button's command.
void CDialog::reject() { OnCancel(); }
