// The name dialog on template 285: the name field (1056), "&High Scores" (1057) and OK.
#include "chighscoredlg.h"

#include "challoffamedlg.h"
#include "dialogs.h"
#include "gamesettings.h"
#include "resourceids.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kNameId = 1056;
constexpr int kHighScoresId = 1057;
}

CHighScoreDlg::CHighScoreDlg(QWidget* parent)
    : CDialog(DialogResource(IDD_HIGH_SCORE), parent), nameEdit(Template().Edit(kNameId))
{
    connect(nameEdit, &QLineEdit::textChanged, this, [this] { OnNameChanged(); });
}

bool CHighScoreDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    highScoreName.clear();
    Template().SetEnabled(kHighScoresId, false);
    nameEdit->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CHighScoreDlg::OnCommand(int id)
{
    if (id == kHighScoresId) {
        OnHighScores();
        return true;
    }
    return CDialog::OnCommand(id);
}

void CHighScoreDlg::OnNameChanged()
{
    highScoreName = nameEdit->text().toStdString();
    Template().SetEnabled(kHighScoresId, !highScoreName.empty());
}

void CHighScoreDlg::OnHighScores()
{
    highScoreName = nameEdit->text().toStdString();
    hallOfFameFromNameDialog = 1;
    CHallOfFameDlg(this).DoModal();
    hallOfFameFromNameDialog = 0;
}

void CHighScoreDlg::OnOK()
{
    if (highScoreName.empty())
        highScoreName = kAnonymous;
    CDialog::OnOK();
}
