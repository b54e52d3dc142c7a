// The name dialog on template 285: the name field, "&High Scores" and OK.
#include "chighscoredlg.h"

#include "challoffamedlg.h"
#include "dialogs.h"
#include "gamesettings.h"
#include "resourceids.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

CHighScoreDlg::CHighScoreDlg(QWidget* parent)
    : CDialog(DialogResource(IDD_HIGH_SCORE), parent), nameEdit(Template().Edit(IDC_NAME))
{
    connect(nameEdit, &QLineEdit::textChanged, this, [this] { OnNameChanged(); });
    // The prompt above the field labels it, so a screen reader names the field by it.
    const std::vector<DialogControlData>& controls = DialogResource(IDD_HIGH_SCORE).controls;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].id == kNoControlId)
            if (auto* prompt = qobject_cast<QLabel*>(Template().ControlAt(int(i))))
                prompt->setBuddy(nameEdit);
}

bool CHighScoreDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    highScoreName.clear();
    Template().SetEnabled(IDC_HIGH_SCORES, false);
    nameEdit->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CHighScoreDlg::OnCommand(int id)
{
    if (id == IDC_HIGH_SCORES) {
        OnHighScores();
        return true;
    }
    return CDialog::OnCommand(id);
}

void CHighScoreDlg::OnNameChanged()
{
    // A single-line field keeps what a paste holds before its first line break,
    // as the settings file could not store a name holding one.
    const QString text = nameEdit->text();
    if (text.contains(u'\r') || text.contains(u'\n')) {
        // The inserted part ends at the cursor and starts where the text before it
        // stops agreeing with the old name.
        const QString before = QString::fromStdString(highScoreName);
        const qsizetype suffix = std::min(text.size() - nameEdit->cursorPosition(), before.size());
        qsizetype prefix = 0;
        while (prefix < before.size() - suffix && prefix < text.size() - suffix && before[prefix] == text[prefix])
            ++prefix;
        QString inserted = text.mid(prefix, text.size() - prefix - suffix);
        const qsizetype lineBreak = inserted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (lineBreak >= 0)
            inserted.truncate(lineBreak);
        QString kept = text.left(prefix) + inserted + text.right(suffix);
        kept.remove(QRegularExpression(QStringLiteral("[\r\n]")));
        nameEdit->setText(kept);  // comes back here without a line break
        nameEdit->setCursorPosition(int(prefix + inserted.size()));
        return;
    }
    highScoreName = nameEdit->text().toStdString();
    Template().SetEnabled(IDC_HIGH_SCORES, !highScoreName.empty());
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
