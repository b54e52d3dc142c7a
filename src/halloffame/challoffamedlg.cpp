// The Hall of Fame dialog on template 284: five rows, Reset and OK.
#include "challoffamedlg.h"

#include "dialogs.h"
#include "gamesettings.h"
#include "resourceids.h"

#include <QLabel>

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
    Template().SetEnabled(IDC_RESET, hallOfFameFromNameDialog == 0);
    return true;
}

// The Reset button carries the cancel id, but Escape and the close box take the cancel
// path of the base class instead, so they only close the dialog.
bool CHallOfFameDlg::OnCommand(int id)
{
    if (id == IDC_RESET) {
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
    Template().SetText(IDC_FIRST_HALL_OF_FAME_ROW + row, QStringLiteral("%1  :  %2").arg(name, QString::number(score)));
    // Spoken with its place, so that rows alike are told apart (and each is read).
    Template().Label(IDC_FIRST_HALL_OF_FAME_ROW + row)
        ->setAccessibleName(QStringLiteral("Place %1: ").arg(row + 1) + name + QStringLiteral(", score ") +
                            QString::number(score));
}
