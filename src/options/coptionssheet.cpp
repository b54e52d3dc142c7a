// The options sheet: a property sheet whose Help button reaches the main window's help command.
#include "coptionssheet.h"

#include <QPointer>

#include "cmainframe.h"
#include "resourceids.h"

COptionsSheet::COptionsSheet(const QString& caption, CMainFrame* owner, int firstPage)
    : CPropertySheet(caption, owner, firstPage)
{
    // The sheet offers Help because the main window handles the help command.
    if (owner && owner->Router().HasHandler(ID_HELP)) {
        QPointer<CMainFrame> frame = owner;
        SetHelpHandler([frame](int) {
            if (frame)
                frame->Router().Dispatch(ID_HELP);
        });
    }
}
