// The Game Rules page: every control writes its setting at once; Cancel puts the opening values back.
#include "cruledlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QListWidget>
#include <QSignalBlocker>

#include "cmainframe.h"
#include "commondialogs.h"
#include "dialogs.h"
#include "gamesettings.h"
#include "resourceids.h"

namespace {

// Connects one page of controls to a settings record held by reference. The constructor wires the
// signals; OnInitDialog fits the card count to the screen, keeps a copy of the values and sets the
// controls from them. From then on the handlers write straight into the record, so OnApply only
// has to repaint, while OnCancel copies the kept values back. The destructor runs last and
// compares rule and card count with the kept values, so a cancelled page asks for no new game.
int32_t CheckState(bool checked) { return checked ? 1 : 0; }

}  // namespace

// The record must outlive the page: the destructor still reads it.
CRuleDlg::CRuleDlg(CMainFrame* frame, GameSettings& record)
    : CPropertyPage(DialogResource(IDD_RULE_PAGE)), frame(frame), settings(record)
{
    const DialogTemplate& ui = Template();
    // A button the template does not have is skipped. The reference to `ui` is used only while the
    // constructor runs; the connected handlers capture `this`. Handlers without a parameter fit
    // too, as Qt drops the bool that clicked passes.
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
    onClick(IDC_TIMED_GAME, [this](bool checked) { settings.timerEnabled = CheckState(checked); });
    onClick(IDC_TIMER_BEEP, [this](bool checked) { settings.timerBeep = CheckState(checked); });
    onClick(IDC_CHEAT_ENABLE, [this](bool checked) { settings.cheatEnabled = CheckState(checked); });
    onClick(IDC_SHUFFLE_ENABLE, [this](bool checked) { OnRandomShuffle(checked); });
    onClick(IDC_SHUFFLE_WARN, [this](bool checked) { settings.warnOnShuffle = CheckState(checked); });
    onClick(IDC_INVISIBLE, [this](bool checked) { OnInvisible(checked); });
    onClick(IDC_MIX_MATCHED, [this](bool checked) { OnMixMatched(checked); });
    onClick(IDC_WINDOW_COLOR, [this] { OnWindowColor(); });
    if (QListWidget* odds = ui.ListBox(IDC_ODDS))
        connect(odds, &QListWidget::itemSelectionChanged, this, [this] { OnOddsChanged(); });
}

CRuleDlg::~CRuleDlg()
{
    // A page that was never initialised still has zeros as opening values, which would look like a
    // change. Only the end result counts: opening at 40 cards, choosing 50 and going back to 40
    // raises nothing, while staying at 50 does. The flag is never cleared here.
    if (IsInitialised()
        && (settings.gameType != initialGameType || settings.cardCount != initialCardCount))
        newGameRequired = 1;
}

bool CRuleDlg::OnInitDialog()
{
    DialogTemplate& ui = Template();
    // This comes before the opening values are kept, so Cancel returns to the lowered count, and
    // the lowering alone does not count as a change in the destructor.
    if (screenWidth < kWideScreen) {
        ui.SetEnabled(IDC_CARDS_40, false);
        ui.SetEnabled(IDC_CARDS_50, false);
        if (settings.cardCount > kNarrowMaxCards)
            settings.cardCount = kNarrowMaxCards;
    }

    // The reshuffle details need both the colour-and-value rule and the reshuffle turned on; the
    // rule handlers apply the same two conditions when the rule changes.
    if (settings.gameType != MatchColorAndValue) {
        EnableShuffleGroup(false);
        EnableShuffleDetails(false);
    } else {
        EnableShuffleDetails(settings.randomShuffle != 0);
    }

    ui.SetSpokenLabel(IDC_ODDS, QCoreApplication::translate("CRuleDlg", "Odds"));
    if (QListWidget* odds = ui.ListBox(IDC_ODDS)) {
        // Filling and preselecting the list is not a selection by the player.
        const QSignalBlocker quiet(odds);
        for (const OfferedValue& offered : kOfferedShuffleOdds)
            odds->addItem(QCoreApplication::translate("CRuleDlg", offered.label));
        // Lines are added in table order, so a line number is also an index into
        // kOfferedShuffleOdds; OnOddsChanged relies on this. Odds that are not in the table select
        // no line and stay in the record as they are.
        for (int line = 0; line < odds->count(); ++line) {
            if (kOfferedShuffleOdds[line].value == settings.shuffleOdds) {
                odds->setCurrentRow(line);
                odds->scrollToItem(odds->item(line), QAbstractItemView::PositionAtTop);
            }
        }
    }

    initialGameType = settings.gameType;
    initialCardCount = settings.cardCount;
    initialShuffleOdds = settings.shuffleOdds;
    initialCheatEnabled = settings.cheatEnabled;
    initialTimerEnabled = settings.timerEnabled;
    initialTimerBeep = settings.timerBeep;
    initialRandomShuffle = settings.randomShuffle;
    initialInvisibleBack = settings.invisibleBack;
    initialMixMatched = settings.mixMatched;
    initialWarnOnShuffle = settings.warnOnShuffle;
    initialWindowColor = settings.windowColor;

    // A rule outside these three leaves the choice of rule unchecked.
    switch (settings.gameType) {
    case MatchColorAndValue: ui.SetChecked(IDC_MATCH_COLOR_AND_VALUE, true); break;
    case MatchFaceValue: ui.SetChecked(IDC_MATCH_VALUE, true); break;
    case MatchSuit: ui.SetChecked(IDC_MATCH_SUIT, true); break;
    default: break;
    }
    // The count doubles as the control id, so a count that is not offered checks no button here.
    for (int32_t count : kOfferedCardCounts)
        if (settings.cardCount == count)
            ui.SetChecked(count, true);

    ui.SetChecked(IDC_CHEAT_ENABLE, settings.cheatEnabled != 0);
    ui.SetChecked(IDC_TIMED_GAME, settings.timerEnabled != 0);
    ui.SetChecked(IDC_TIMER_BEEP, settings.timerBeep != 0);
    ui.SetChecked(IDC_SHUFFLE_ENABLE, settings.randomShuffle != 0);
    ui.SetChecked(IDC_INVISIBLE, settings.invisibleBack != 0);
    ui.SetChecked(IDC_MIX_MATCHED, settings.mixMatched != 0);
    ui.SetChecked(IDC_SHUFFLE_WARN, settings.warnOnShuffle != 0);
    return true;
}

// Every value kept by OnInitDialog goes back, so a setting added to the page needs a line in both
// places. The controls are not updated, and no repaint is asked for.
void CRuleDlg::OnCancel()
{
    settings.gameType = initialGameType;
    settings.cardCount = initialCardCount;
    settings.shuffleOdds = initialShuffleOdds;
    settings.cheatEnabled = initialCheatEnabled;
    settings.timerEnabled = initialTimerEnabled;
    settings.timerBeep = initialTimerBeep;
    settings.randomShuffle = initialRandomShuffle;
    settings.mixMatched = initialMixMatched;
    settings.invisibleBack = initialInvisibleBack;
    settings.warnOnShuffle = initialWarnOnShuffle;
    settings.windowColor = initialWindowColor;
}

// The kept values stay as they were at opening, so a later OnCancel also takes back what was
// already applied.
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
    settings.gameType = MatchColorAndValue;
    EnableShuffleGroup(true);
    EnableShuffleDetails(settings.randomShuffle != 0);
}

void CRuleDlg::OnMatchSuit()
{
    settings.gameType = MatchSuit;
    EnableShuffleGroup(false);
    EnableShuffleDetails(false);
}

void CRuleDlg::OnMatchValue()
{
    settings.gameType = MatchFaceValue;
    EnableShuffleGroup(false);
    EnableShuffleDetails(false);
}

// A click on the radio button already chosen also arrives here; the early return keeps it from
// marking the page modified.
void CRuleDlg::OnCardCount(int count)
{
    if (settings.cardCount == count)
        return;
    settings.cardCount = count;
    SetModified(true);
}

void CRuleDlg::OnRandomShuffle(bool checked)
{
    settings.randomShuffle = CheckState(checked);
    EnableShuffleDetails(settings.randomShuffle != 0);
}

// Connected only when the list box exists, so the pointer needs no test. An empty selection keeps
// the last odds, and the range test keeps a line without a table entry from reading past the end.
void CRuleDlg::OnOddsChanged()
{
    const QListWidget* odds = Template().ListBox(IDC_ODDS);
    const QList<QListWidgetItem*> selected = odds->selectedItems();
    if (selected.isEmpty())
        return;
    const int line = odds->row(selected.first());
    if (line >= 0 && line < int(std::size(kOfferedShuffleOdds)))
        settings.shuffleOdds = kOfferedShuffleOdds[line].value;
}

void CRuleDlg::OnInvisible(bool checked)
{
    settings.invisibleBack = CheckState(checked);
    SetModified(true);
}

// With the invisible back the board shows no back at all, so mixing backs changes nothing visible.
void CRuleDlg::OnMixMatched(bool checked)
{
    settings.mixMatched = CheckState(checked);
    if (settings.invisibleBack == 0)
        SetModified(true);
}

// The page counts as modified only if the dialog's result differs from the colour before it, so
// picking the same colour again changes nothing.
void CRuleDlg::OnWindowColor()
{
    const int32_t previous = settings.windowColor;
    settings.windowColor = int32_t(ChooseColor(window(), ColorRef(settings.windowColor)));
    if (settings.windowColor != previous)
        SetModified(true);
}
