// The About box on template 100, showing icon 128.
#include "caboutdlg.h"

#include "dialogs.h"
#include "pictures.h"
#include "resourceids.h"

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(DialogResource(IDD_ABOUTBOX), parent)
{
    const DialogTemplateData& data = DialogResource(IDD_ABOUTBOX);
    // Index i names the same control in the template data and in the dialog's own template, so an
    // icon found in one can be set in the other.
    for (int i = 0; i < int(data.controls.size()); ++i)
        if (data.controls[i].kind == ControlKind::Icon && data.controls[i].text.toInt() == IDI_MAINFRAME)
            Template().SetIcon(Template().ControlAt(i), AppIcon());
}
