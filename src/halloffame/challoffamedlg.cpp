// The Hall of Fame dialog on template 284: five rows, Reset and OK.
#include "challoffamedlg.h"

#include "dialogs.h"
#include "gamesettings.h"
#include "resourceids.h"

#include <QCoreApplication>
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
    // The stored "Anonymous" is shown in the player's language; it stays English in the file.
    const QString shown = name == QLatin1String(kAnonymous) ? QCoreApplication::translate("CHallOfFameDlg", "Anonymous") : name;
    // Each row keeps to its one line with the score whole: a name too long to fit beside the
    // score ends with an ellipsis. Built by joining, so a name holding "%1" is shown as typed.
    const QString tail = QStringLiteral("  :  ") + QString::number(score);
    QLabel* label = Template().Label(IDC_FIRST_HALL_OF_FAME_ROW + row);
    const QFontMetrics metrics = label->fontMetrics();
    const int room = label->contentsRect().width() - metrics.horizontalAdvance(tail);
    label->setText(metrics.elidedText(shown, Qt::ElideRight, std::max(room, 0)) + tail);
    // Spoken with its place, so that rows alike are told apart (and each is read).
    label->setAccessibleName(QCoreApplication::translate("CHallOfFameDlg", "Place %1: %2, score %3")
                                 .arg(QString::number(row + 1), shown, QString::number(score)));
}
