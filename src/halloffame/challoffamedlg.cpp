// The Hall of Fame dialog on template 284: rows 10 to 14, Reset (2) and OK (1).
#include "challoffamedlg.h"

#include "dialogs.h"
#include "gamesettings.h"
#include "resourceids.h"

#include <QLabel>

namespace {
constexpr int kFirstRowId = 10;
constexpr int kResetId = 2;
}

CHallOfFameDlg::CHallOfFameDlg(QWidget* parent) : CDialog(DialogResource(IDD_HALL_OF_FAME), parent) {}

bool CHallOfFameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int k = 0; k < kHallOfFameRows; ++k) {
        const HallOfFameEntry& entry = gameSettings.hallOfFame[k];
        // The row just entered from the name dialog has no name yet: show what is being typed.
        const std::string& name = entry.name.empty() ? highScoreName : entry.name;
        ShowRow(k, QString::fromStdString(name), entry.score);
    }
    Template().SetEnabled(kResetId, hallOfFameFromNameDialog == 0);
    return true;
}

// The Reset button carries id 2, but Escape and the close box take the cancel
// path of the base class instead, so they only close the dialog.
bool CHallOfFameDlg::OnCommand(int id)
{
    if (id == kResetId) {
        OnReset();
        return true;
    }
    return CDialog::OnCommand(id);
}

void CHallOfFameDlg::OnReset()
{
    for (int k = 0; k < kHallOfFameRows; ++k) {
        gameSettings.hallOfFame[k] = {kAnonymous, 0};
        ShowRow(k, QString::fromUtf8(kAnonymous), 0);
    }
}

void CHallOfFameDlg::ShowRow(int row, const QString& name, int score)
{
    // One pass over both markers: a name holding "%1" or "%2" is shown as typed.
    Template().SetText(kFirstRowId + row, QStringLiteral("%1  :  %2").arg(name, QString::number(score)));
}
