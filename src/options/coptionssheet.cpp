// The options sheet: a property sheet whose Help button opens the help topic of the page on show.
#include "coptionssheet.h"

#include "cmainframe.h"
#include "helpviewer.h"
#include "resourceids.h"

namespace {

// The help topic of each page, by the page's template.
unsigned long PageHelpContext(int templateId)
{
    switch (templateId) {
    case IDD_RULE_PAGE: return IDH_RULE_PAGE;
    case IDD_BACK_PAGE: return IDH_BACK_PAGE;
    case IDD_SOUND_PAGE: return IDH_SOUND_PAGE;
    default: return kHelpContentsContext;
    }
}

}  // namespace

COptionsSheet::COptionsSheet(const QString& caption, CMainFrame* owner, int firstPage)
    : CPropertySheet(caption, owner, firstPage)
{
    // The sheet offers Help because the main window handles the help command.
    if (owner && owner->Router().HasHandler(ID_HELP)) {
        SetHelpHandler([this](int page) {
            const int templateId = page >= 0 && page < PageCount() ? Page(page)->TemplateId() : 0;
            WinHelp(QString::fromLatin1(kHelpFileName), HELP_CONTEXT, PageHelpContext(templateId));
        });
    }
}
