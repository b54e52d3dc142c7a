// The Game Rules page: every control writes its setting at once; Cancel puts the opening values back.
#include "cruledlg.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QSignalBlocker>

#include "cmainframe.h"
#include "commondialogs.h"
#include "dialogs.h"
#include "gamesettings.h"
#include "resourceids.h"

namespace {

// Line i of the odds list stands for odds of 1 in 5 * (i * i + 1).
const char* const kOddsLines[] = {"1 in 5", "1 in 10", "1 in 25", "1 in 50"};
constexpr int32_t OddsOfLine(int line) { return 5 * (line * line + 1); }

int32_t CheckState(bool checked) { return checked ? 1 : 0; }

}  // namespace

CRuleDlg::CRuleDlg(CMainFrame* frame) : CPropertyPage(DialogResource(IDD_RULE_PAGE)), frame(frame)
{
    const DialogTemplate& ui = Template();
    auto onClick = [this, &ui](int id, auto handler) {
        if (QAbstractButton* button = ui.Button(id))
            connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(IDC_MATCH_COLOR_AND_VALUE, [this] { OnMatchColorAndValue(); });
    onClick(IDC_MATCH_SUIT, [this] { OnMatchSuit(); });
    onClick(IDC_MATCH_VALUE, [this] { OnMatchValue(); });
    // Each card-count radio button carries its count as id.
    for (int32_t count : kOfferedCardCounts)
        onClick(count, [this, count] { OnCardCount(count); });
    onClick(IDC_TIMED_GAME, [](bool checked) { gameSettings.timerEnabled = CheckState(checked); });
    onClick(IDC_TIMER_BEEP, [](bool checked) { gameSettings.timerBeep = CheckState(checked); });
    onClick(IDC_CHEAT_ENABLE, [](bool checked) { gameSettings.cheatEnabled = CheckState(checked); });
    onClick(IDC_SHUFFLE_ENABLE, [this](bool checked) { OnRandomShuffle(checked); });
    onClick(IDC_SHUFFLE_WARN, [](bool checked) { gameSettings.warnOnShuffle = CheckState(checked); });
    onClick(IDC_INVISIBLE, [this](bool checked) { OnInvisible(checked); });
    onClick(IDC_MIX_MATCHED, [this](bool checked) { OnMixMatched(checked); });
    onClick(IDC_WINDOW_COLOR, [this] { OnWindowColor(); });
    if (QListWidget* odds = ui.ListBox(IDC_ODDS))
        connect(odds, &QListWidget::itemSelectionChanged, this, [this] { OnOddsChanged(); });
}

CRuleDlg::~CRuleDlg()
{
    if (IsInitialised()
        && (gameSettings.gameType != initialGameType || gameSettings.cardCount != initialCardCount))
        newGameRequired = 1;
}

bool CRuleDlg::OnInitDialog()
{
    DialogTemplate& ui = Template();
    if (screenWidth < kWideScreen) {
        ui.SetEnabled(IDC_CARDS_40, false);
        ui.SetEnabled(IDC_CARDS_50, false);
        if (gameSettings.cardCount > kNarrowMaxCards)
            gameSettings.cardCount = kNarrowMaxCards;
    }

    if (gameSettings.gameType != MatchColorAndValue) {
        EnableShuffleGroup(false);
        EnableShuffleDetails(false);
    } else {
        EnableShuffleDetails(gameSettings.randomShuffle != 0);
    }

    if (QListWidget* odds = ui.ListBox(IDC_ODDS)) {
        // Filling and preselecting the list is not a selection by the player.
        const QSignalBlocker quiet(odds);
        for (const char* line : kOddsLines)
            odds->addItem(QString::fromLatin1(line));
        for (int line = 0; line < odds->count(); ++line) {
            if (OddsOfLine(line) == gameSettings.shuffleOdds) {
                odds->setCurrentRow(line);
                odds->scrollToItem(odds->item(line), QAbstractItemView::PositionAtTop);
            }
        }
    }

    initialGameType = gameSettings.gameType;
    initialCardCount = gameSettings.cardCount;
    initialShuffleOdds = gameSettings.shuffleOdds;
    initialCheatEnabled = gameSettings.cheatEnabled;
    initialTimerEnabled = gameSettings.timerEnabled;
    initialTimerBeep = gameSettings.timerBeep;
    initialRandomShuffle = gameSettings.randomShuffle;
    initialInvisibleBack = gameSettings.invisibleBack;
    initialMixMatched = gameSettings.mixMatched;
    initialWarnOnShuffle = gameSettings.warnOnShuffle;
    initialWindowColor = gameSettings.windowColor;

    switch (gameSettings.gameType) {
    case MatchColorAndValue: ui.SetChecked(IDC_MATCH_COLOR_AND_VALUE, true); break;
    case MatchFaceValue: ui.SetChecked(IDC_MATCH_VALUE, true); break;
    case MatchSuit: ui.SetChecked(IDC_MATCH_SUIT, true); break;
    default: break;
    }
    for (int32_t count : kOfferedCardCounts)
        if (gameSettings.cardCount == count)
            ui.SetChecked(count, true);

    ui.SetChecked(IDC_CHEAT_ENABLE, gameSettings.cheatEnabled != 0);
    ui.SetChecked(IDC_TIMED_GAME, gameSettings.timerEnabled != 0);
    ui.SetChecked(IDC_TIMER_BEEP, gameSettings.timerBeep != 0);
    ui.SetChecked(IDC_SHUFFLE_ENABLE, gameSettings.randomShuffle != 0);
    ui.SetChecked(IDC_INVISIBLE, gameSettings.invisibleBack != 0);
    ui.SetChecked(IDC_MIX_MATCHED, gameSettings.mixMatched != 0);
    ui.SetChecked(IDC_SHUFFLE_WARN, gameSettings.warnOnShuffle != 0);
    return true;
}

void CRuleDlg::OnCancel()
{
    gameSettings.gameType = initialGameType;
    gameSettings.cardCount = initialCardCount;
    gameSettings.shuffleOdds = initialShuffleOdds;
    gameSettings.cheatEnabled = initialCheatEnabled;
    gameSettings.timerEnabled = initialTimerEnabled;
    gameSettings.timerBeep = initialTimerBeep;
    gameSettings.randomShuffle = initialRandomShuffle;
    gameSettings.mixMatched = initialMixMatched;
    gameSettings.invisibleBack = initialInvisibleBack;
    gameSettings.warnOnShuffle = initialWarnOnShuffle;
    gameSettings.windowColor = initialWindowColor;
}

bool CRuleDlg::OnApply()
{
    if (frame)
        frame->InvalidateBoard();
    return true;
}

void CRuleDlg::EnableShuffleGroup(bool enable)
{
    Template().SetEnabled(IDC_SHUFFLE_GROUP, enable);
    Template().SetEnabled(IDC_SHUFFLE_ENABLE, enable);
}

void CRuleDlg::EnableShuffleDetails(bool enable)
{
    Template().SetEnabled(IDC_ODDS, enable);
    Template().SetEnabled(IDC_ODDS_LABEL, enable);
    Template().SetEnabled(IDC_SHUFFLE_WARN, enable);
}

// Only the colour-and-value rule reshuffles, so only it offers the reshuffle options.
void CRuleDlg::OnMatchColorAndValue()
{
    gameSettings.gameType = MatchColorAndValue;
    EnableShuffleGroup(true);
    EnableShuffleDetails(gameSettings.randomShuffle != 0);
}

void CRuleDlg::OnMatchSuit()
{
    gameSettings.gameType = MatchSuit;
    EnableShuffleGroup(false);
    EnableShuffleDetails(false);
}

void CRuleDlg::OnMatchValue()
{
    gameSettings.gameType = MatchFaceValue;
    EnableShuffleGroup(false);
    EnableShuffleDetails(false);
}

void CRuleDlg::OnCardCount(int count)
{
    if (gameSettings.cardCount == count)
        return;
    gameSettings.cardCount = count;
    SetModified(true);
}

void CRuleDlg::OnRandomShuffle(bool checked)
{
    gameSettings.randomShuffle = CheckState(checked);
    EnableShuffleDetails(gameSettings.randomShuffle != 0);
}

void CRuleDlg::OnOddsChanged()
{
    const QListWidget* odds = Template().ListBox(IDC_ODDS);
    const QList<QListWidgetItem*> selected = odds->selectedItems();
    if (selected.isEmpty())
        return;
    const int line = odds->row(selected.first());
    if (line >= 0 && line < int(std::size(kOddsLines)))
        gameSettings.shuffleOdds = OddsOfLine(line);
}

void CRuleDlg::OnInvisible(bool checked)
{
    gameSettings.invisibleBack = CheckState(checked);
    SetModified(true);
}

// With the invisible back the board shows no back at all, so mixing backs changes nothing visible.
void CRuleDlg::OnMixMatched(bool checked)
{
    gameSettings.mixMatched = CheckState(checked);
    if (gameSettings.invisibleBack == 0)
        SetModified(true);
}

void CRuleDlg::OnWindowColor()
{
    const int32_t previous = gameSettings.windowColor;
    gameSettings.windowColor = int32_t(ChooseColor(window(), ColorRef(gameSettings.windowColor)));
    if (gameSettings.windowColor != previous)
        SetModified(true);
}
