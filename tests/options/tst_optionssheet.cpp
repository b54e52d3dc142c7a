// The Game Options command and the Game Rules page, driven on the real sheet over the real main window.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "optionsfixture.h"
#include "toolbar.h"

namespace {

// The fields the Game Rules page edits, compared as a whole.
struct RuleFields {
    // The order of these members matters twice: Now() fills them by position, and
    // eachControlWritesItsField picks one by its index in this order, so gameType is 0, cardCount
    // 1 and warnOnShuffle 9. A new field belongs in all three places.
    int32_t gameType, cardCount, shuffleOdds, cheatEnabled, timerEnabled, timerBeep, randomShuffle,
        invisibleBack, mixMatched, warnOnShuffle, windowColor;
    // Takes a copy of the global gameSettings at the moment of the call, so a snapshot taken
    // before the sheet opens stays as it was while the page writes to the settings.
    static RuleFields Now()
    {
        const GameSettings& g = gameSettings;
        return {g.gameType, g.cardCount, g.shuffleOdds, g.cheatEnabled, g.timerEnabled, g.timerBeep,
                g.randomShuffle, g.invisibleBack, g.mixMatched, g.warnOnShuffle, g.windowColor};
    }
    // The defaulted comparison covers every member, so a field added above is compared by the
    // Cancel tests without further work.
    bool operator==(const RuleFields&) const = default;
};

bool Enabled(CPropertyPage& page, int id) { return page.Control(id)->isEnabled(); }

// Selects line `line` of the odds list with the keyboard, as a player would.
void ChooseOddsLine(CRuleDlg& page, int line)
{
    // The list must be enabled, as a disabled widget ignores key presses. Callers therefore turn
    // Random Shuffle on, under the colour and value rule, before they come here.
    QListWidget* odds = page.Template().ListBox(IDC_ODDS);
    odds->setFocus();
    QTest::keyClick(odds, Qt::Key_Home);
    for (int i = 0; i < line; ++i)
        QTest::keyClick(odds, Qt::Key_Down);
}

}  // namespace

// Qt Test runs the slots in order and calls a slot once for each row of its _data partner. Most
// tests plant a marker score, open the sheet through RunOptions, click inside the callback and
// then look at the window and the global gameSettings. A score that still equals the marker means
// no new game was dealt.
class TestOptionsSheet : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so each begins with a new main window. If the
    // check in it fails, Qt Test skips the test itself.
    void init();
    void cleanup();

    void sheetAndTabs();
    void okWithoutChangesKeepsTheGame();
    void fewerCardsStartsANewGame();
    void changedBackBeforeOkKeepsTheGame_data();
    void changedBackBeforeOkKeepsTheGame();
    void cancelRestoresEveryRule();
    void cancelAfterApplyRestoresToo();
    void timedGameShowsAtOnce();
    void cheatClearedShowsAtOnce();
    void openedWhilePaused_data();
    void openedWhilePaused();

    void shuffleControlsFollowRule_data();
    void shuffleControlsFollowRule();
    void switchingRuleEnablesShuffleGroup();
    void eachControlWritesItsField_data();
    void eachControlWritesItsField();
    void whatMarksModified_data();
    void whatMarksModified();
    void oddsListShowsStoredOdds_data();
    void oddsListShowsStoredOdds();
    void windowColor_data();
    void windowColor();
    void rulePageWritesTheRecordItIsGiven();

private:
    // Owned here rather than in the tests, so that cleanup() destroys the window even after a
    // failed check has left a test early.
    std::unique_ptr<CMainFrame> frame;
};

void TestOptionsSheet::init()
{
    frame = MakeOptionsFrame();
    QVERIFY(frame);
}

void TestOptionsSheet::cleanup() { frame.reset(); }

void TestOptionsSheet::sheetAndTabs()
{
    QString caption;
    QStringList tabs;
    // Each flag starts at the opposite of what is expected, so a callback that did not run could
    // not pass the checks below.
    bool applyEnabled = true, helpVisible = false, rulesFirst = false, othersLater = false;
    // The callback works on the open sheet and closes it as its last step. Results are carried out
    // in locals and compared afterwards, because a failed check inside a lambda returns only from
    // the lambda, not from the test.
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        caption = sheet.windowTitle();
        QTabBar* bar = sheet.findChild<QTabBar*>();
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
        applyEnabled = sheet.ApplyButton()->isEnabled();
        helpVisible = sheet.HelpButton()->isVisible();
        // Pages are set up when they are first shown: at opening the rule page is ready, while the
        // other two are still waiting for their tabs to be chosen.
        rulesFirst = sheet.ActiveIndex() == 0 && RulePage(sheet).IsInitialised();
        othersLater = !BackPage(sheet).IsInitialised() && !SoundPage(sheet).IsInitialised();
        ClickCancel(sheet);
    }));
    QCOMPARE(caption, QStringLiteral("Duvo32 - Game Options"));
    QCOMPARE(tabs, (QStringList{"Game Rules ... ", "Select Deck ... ", "Sounds ... "}));
    QVERIFY(!applyEnabled);
    QVERIFY(helpVisible);
    QVERIFY(rulesFirst);
    QVERIFY(othersLater);
}

void TestOptionsSheet::okWithoutChangesKeepsTheGame()
{
    // The marker takes the place of the score in the running game. Dealing a new game replaces it,
    // which makes the later comparison a test for "same game".
    frame->GameBoard().state.score = kNoNewGameMarker;
    const RuleFields before = RuleFields::Now();
    // Menu mark and clock button are noted before the sheet opens, so that OK is also shown to
    // leave the window's display of the timer alone.
    const bool timerMark = frame->MenuAction(ID_OPTIONS_TIMER)->isChecked();
    const int clockButton = frame->ToolbarButtonId(kClockButton);
    QVERIFY(RunOptions(*frame, [](COptionsSheet& sheet) { ClickOk(sheet); }));
    QCOMPARE(frame->State().score, kNoNewGameMarker);
    QCOMPARE(newGameRequired, 0);
    QVERIFY(RuleFields::Now() == before);
    QCOMPARE(frame->MenuAction(ID_OPTIONS_TIMER)->isChecked(), timerMark);
    QCOMPARE(frame->ToolbarButtonId(kClockButton), clockButton);
}

void TestOptionsSheet::fewerCardsStartsANewGame()
{
    // A precondition: the starting settings have 50 cards. If that changed, choosing 24 might no
    // longer be a change to fewer cards.
    QCOMPARE(gameSettings.cardCount, 50);
    frame->GameBoard().state.score = kNoNewGameMarker;
    QVERIFY(RunOptions(*frame, [](COptionsSheet& sheet) {
        Click(PageButton(RulePage(sheet), IDC_CARDS_24));
        QCOMPARE(gameSettings.cardCount, 24);  // written at once, before OK
        ClickOk(sheet);
    }));
    QCOMPARE(gameSettings.cardCount, 24);
    QVERIFY(frame->State().score != kNoNewGameMarker);
    // The new deal must already use the new count, both in the game's state and in the cards on
    // the board.
    QCOMPARE(frame->State().remaining, 24);
    QCOMPARE(frame->GameBoard().CardsInPlay(), 24);
}

// A new game depends on how the rules stand at OK compared with the opening, not on whether
// something was clicked. Each row leaves the starting value and returns to it: 50 cards to 16 and
// back to 50 keeps the game.
void TestOptionsSheet::changedBackBeforeOkKeepsTheGame_data()
{
    QTest::addColumn<int>("away");
    QTest::addColumn<int>("back");
    QTest::newRow("rule to suits and back") << IDC_MATCH_SUIT << IDC_MATCH_COLOR_AND_VALUE;
    QTest::newRow("rule to values and back") << IDC_MATCH_VALUE << IDC_MATCH_COLOR_AND_VALUE;
    QTest::newRow("cards to 16 and back") << IDC_CARDS_16 << IDC_CARDS_50;
}

void TestOptionsSheet::changedBackBeforeOkKeepsTheGame()
{
    QFETCH(int, away);
    QFETCH(int, back);
    frame->GameBoard().state.score = kNoNewGameMarker;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        Click(PageButton(RulePage(sheet), away));
        Click(PageButton(RulePage(sheet), back));
        ClickOk(sheet);
    }));
    QCOMPARE(frame->State().score, kNoNewGameMarker);
    // Confirms that the second click really brought the starting rule back; otherwise the kept
    // score would say nothing about the comparison.
    QCOMPARE(gameSettings.gameType, int32_t(MatchColorAndValue));
    QCOMPARE(gameSettings.cardCount, 50);
}

void TestOptionsSheet::cancelRestoresEveryRule()
{
    frame->GameBoard().state.score = kNoNewGameMarker;
    const RuleFields before = RuleFields::Now();
    QVERIFY(RunOptions(*frame, [](COptionsSheet& sheet) {
        CRuleDlg& page = RulePage(sheet);
        // Comes first because the odds list and the Warn box take input only while the shuffle is
        // on.
        Click(PageButton(page, IDC_SHUFFLE_ENABLE));
        ChooseOddsLine(page, 3);
        Click(PageButton(page, IDC_SHUFFLE_WARN));
        // The rule changes after the shuffle controls have been used, since leaving the colour and
        // value rule disables that whole group.
        Click(PageButton(page, IDC_MATCH_VALUE));
        Click(PageButton(page, IDC_CARDS_16));
        Click(PageButton(page, IDC_TIMED_GAME));
        Click(PageButton(page, IDC_TIMER_BEEP));
        Click(PageButton(page, IDC_CHEAT_ENABLE));
        Click(PageButton(page, IDC_INVISIBLE));
        Click(PageButton(page, IDC_MIX_MATCHED));
        // The handler has to be in place before the button is clicked: the colour dialog is modal,
        // so the click does not return until the dialog has been closed.
        WhenModal<QColorDialog>([](QColorDialog* dialog) {
            dialog->setCurrentColor(QColor(10, 200, 30));
            dialog->accept();
        });
        Click(PageButton(page, IDC_WINDOW_COLOR));
        ClickCancel(sheet);
    }));
    // Compares all eleven fields at once, the window colour included, so a field that Cancel
    // forgot would show here.
    QVERIFY(RuleFields::Now() == before);
    QCOMPARE(frame->State().score, kNoNewGameMarker);
}

void TestOptionsSheet::cancelAfterApplyRestoresToo()
{
    frame->GameBoard().state.score = kNoNewGameMarker;
    // Taken before the sheet opens, since Cancel goes back to the values at opening and not to
    // those at the last Apply.
    const RuleFields before = RuleFields::Now();
    bool applyWasEnabled = false;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        CRuleDlg& page = RulePage(sheet);
        Click(PageButton(page, IDC_CARDS_32));
        Click(PageButton(page, IDC_MATCH_SUIT));
        Click(PageButton(page, IDC_INVISIBLE));
        // Read before Apply is clicked, because applying clears the mark and disables the button
        // again. The card count and Invisible set the mark; the rule alone would not, as
        // whatMarksModified shows.
        applyWasEnabled = sheet.ApplyButton()->isEnabled();
        ClickApply(sheet);
        QVERIFY(!sheet.ApplyButton()->isEnabled());
        // Apply keeps the 32 cards in the settings but deals nothing; the score checked after
        // Cancel is still the marker.
        QCOMPARE(gameSettings.cardCount, 32);
        ClickCancel(sheet);
    }));
    QVERIFY(applyWasEnabled);
    QVERIFY(RuleFields::Now() == before);
    QCOMPARE(frame->State().score, kNoNewGameMarker);
}

void TestOptionsSheet::timedGameShowsAtOnce()
{
    QCOMPARE(gameSettings.timerEnabled, 0);
    frame->GameBoard().state.score = kNoNewGameMarker;
    // The clock is stopped before the sheet opens, so the same check at the end can tell that
    // turning the timer on did not start it.
    QVERIFY(!frame->ClockRunning());
    QVERIFY(RunOptions(*frame, [](COptionsSheet& sheet) {
        Click(PageButton(RulePage(sheet), IDC_TIMED_GAME));
        ClickOk(sheet);
    }));
    QCOMPARE(gameSettings.timerEnabled, 1);
    QCOMPARE(frame->State().score, kNoNewGameMarker);
    QVERIFY(frame->MenuAction(ID_OPTIONS_TIMER)->isChecked());
    // The toolbar has two places for the clock and shows one of them at a time. With the timer on,
    // the crossed clock is visible under its own command id and the plain clock is hidden.
    QCOMPARE(frame->ToolbarButtonId(kCrossedClockButton), ID_OPTIONS_TIMER_ALT);
    QVERIFY(frame->ToolbarButton(kCrossedClockButton)->isVisible());
    QVERIFY(!frame->ToolbarButton(kClockButton)->isVisible());
    // The page never starts the clock; the next deal of a timed game does.
    QVERIFY(!frame->ClockRunning());
}

void TestOptionsSheet::cheatClearedShowsAtOnce()
{
    // Cheat is on in the starting settings, so a single click on the box turns it off. The menu
    // mark must agree beforehand, or its absence afterwards would prove nothing.
    QCOMPARE(gameSettings.cheatEnabled, 1);
    QVERIFY(frame->MenuAction(ID_OPTIONS_CHEAT)->isChecked());
    frame->GameBoard().state.score = kNoNewGameMarker;
    QVERIFY(RunOptions(*frame, [](COptionsSheet& sheet) {
        Click(PageButton(RulePage(sheet), IDC_CHEAT_ENABLE));
        ClickOk(sheet);
    }));
    QCOMPARE(gameSettings.cheatEnabled, 0);
    QVERIFY(!frame->MenuAction(ID_OPTIONS_CHEAT)->isChecked());
    QCOMPARE(frame->State().score, kNoNewGameMarker);
}

void TestOptionsSheet::openedWhilePaused_data()
{
    // Zero stands for no click at all, which works because openedWhilePaused tests the value
    // before it looks for a button.
    QTest::addColumn<int>("click");  // 0: nothing
    QTest::addColumn<bool>("newGame");
    QTest::newRow("nothing changed") << 0 << false;
    // The timer can change without a new game, so the game stays paused; the rule and the card
    // count each force a deal, which ends the pause.
    QTest::newRow("timer changed") << IDC_TIMED_GAME << false;
    QTest::newRow("rule changed") << IDC_MATCH_SUIT << true;
    QTest::newRow("card count changed") << IDC_CARDS_40 << true;
}

void TestOptionsSheet::openedWhilePaused()
{
    QFETCH(int, click);
    QFETCH(bool, newGame);
    // Pausing goes through the window's own key, so menu and toolbar are in their paused state
    // before the sheet opens.
    QTest::keyClick(frame.get(), Qt::Key_F3);  // Pause
    QCOMPARE(frame->State().gamePaused, 1);
    frame->GameBoard().state.score = kNoNewGameMarker;
    QVERIFY(RunOptions(*frame, [click](COptionsSheet& sheet) {
        if (click)
            Click(PageButton(RulePage(sheet), click));
        ClickOk(sheet);
    }));
    QCOMPARE(frame->State().score != kNoNewGameMarker, newGame);
    // A kept game must still be paused after OK, and a new one must be running. For the card count
    // row newGame is true, so gamePaused is expected to be 0.
    QCOMPARE(frame->State().gamePaused, newGame ? 0 : 1);
    QCOMPARE(frame->MenuAction(ID_GAME_PAUSE)->isChecked(), !newGame);
    // Pause and Play trade their active and "off" ids. While paused, Pause carries its off id and
    // Play the working restart id; after a new deal it is the other way round.
    QCOMPARE(frame->ToolbarButtonId(kPauseButton), newGame ? ID_GAME_PAUSE : ID_GAME_PAUSE_OFF);
    QCOMPARE(frame->ToolbarButtonId(kPlayButton), newGame ? ID_GAME_RESTART_OFF : ID_GAME_RESTART);
}

void TestOptionsSheet::shuffleControlsFollowRule_data()
{
    // The numbers are the stored rules: 0 is colour and value, 1 face value, 2 suit. The group
    // follows the rule alone, while odds and Warn need both rule 0 and the shuffle on.
    QTest::addColumn<int>("gameType");
    QTest::addColumn<int>("randomShuffle");
    QTest::addColumn<bool>("groupEnabled");
    QTest::addColumn<bool>("detailsEnabled");
    QTest::newRow("colour and value, shuffle on") << 0 << 1 << true << true;
    QTest::newRow("colour and value, shuffle off") << 0 << 0 << true << false;
    QTest::newRow("face value, shuffle on") << 1 << 1 << false << false;
    QTest::newRow("suit, shuffle off") << 2 << 0 << false << false;
}

void TestOptionsSheet::shuffleControlsFollowRule()
{
    QFETCH(int, gameType);
    QFETCH(int, randomShuffle);
    QFETCH(bool, groupEnabled);
    QFETCH(bool, detailsEnabled);
    // Set before the sheet opens, because the page reads its starting state from the settings
    // then.
    gameSettings.gameType = gameType;
    gameSettings.randomShuffle = randomShuffle;
    gameSettings.warnOnShuffle = 1;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        CRuleDlg& page = RulePage(sheet);
        QCOMPARE(Enabled(page, IDC_SHUFFLE_GROUP), groupEnabled);
        QCOMPARE(Enabled(page, IDC_SHUFFLE_ENABLE), groupEnabled);
        QCOMPARE(Enabled(page, IDC_ODDS), detailsEnabled);
        QCOMPARE(Enabled(page, IDC_ODDS_LABEL), detailsEnabled);
        QCOMPARE(Enabled(page, IDC_SHUFFLE_WARN), detailsEnabled);
        // Disabled or not, the boxes show the stored values.
        QCOMPARE(page.Template().IsChecked(IDC_SHUFFLE_ENABLE), randomShuffle != 0);
        QVERIFY(page.Template().IsChecked(IDC_SHUFFLE_WARN));
        // Turns the stored rule into its radio button: 0 gives colour and value, 1 gives face
        // value, anything else gives suit.
        const int ruleButton = gameType == 0 ? IDC_MATCH_COLOR_AND_VALUE : gameType == 1 ? IDC_MATCH_VALUE : IDC_MATCH_SUIT;
        QVERIFY(page.Template().IsChecked(ruleButton));
        // Neither the timer beep nor anything else is tied to another control.
        QVERIFY(Enabled(page, IDC_TIMER_BEEP));
        QVERIFY(Enabled(page, IDC_TIMED_GAME));
        QVERIFY(Enabled(page, IDC_CARDS_40) && Enabled(page, IDC_CARDS_50));
        ClickCancel(sheet);
    }));
}

void TestOptionsSheet::switchingRuleEnablesShuffleGroup()
{
    // Starts where every shuffle control is disabled, by the rule as well as by the shuffle being
    // off, so the two conditions can be lifted one after the other.
    gameSettings.gameType = MatchSuit;
    gameSettings.randomShuffle = 0;
    QVERIFY(RunOptions(*frame, [](COptionsSheet& sheet) {
        CRuleDlg& page = RulePage(sheet);
        Click(PageButton(page, IDC_MATCH_COLOR_AND_VALUE));
        QCOMPARE(gameSettings.gameType, int32_t(MatchColorAndValue));
        QVERIFY(Enabled(page, IDC_SHUFFLE_GROUP));
        QVERIFY(Enabled(page, IDC_SHUFFLE_ENABLE));
        // The rule now allows a shuffle, but none is chosen yet, so its details stay disabled.
        QVERIFY(!Enabled(page, IDC_ODDS) && !Enabled(page, IDC_ODDS_LABEL) && !Enabled(page, IDC_SHUFFLE_WARN));

        Click(PageButton(page, IDC_SHUFFLE_ENABLE));
        QCOMPARE(gameSettings.randomShuffle, 1);
        QVERIFY(Enabled(page, IDC_ODDS) && Enabled(page, IDC_ODDS_LABEL) && Enabled(page, IDC_SHUFFLE_WARN));

        Click(PageButton(page, IDC_MATCH_VALUE));
        QCOMPARE(gameSettings.gameType, int32_t(MatchFaceValue));
        QVERIFY(!Enabled(page, IDC_SHUFFLE_GROUP) && !Enabled(page, IDC_SHUFFLE_ENABLE));
        QVERIFY(!Enabled(page, IDC_ODDS) && !Enabled(page, IDC_ODDS_LABEL) && !Enabled(page, IDC_SHUFFLE_WARN));

        // The shuffle stayed on in the settings while the face value rule disabled it. Coming back
        // enables the details at once, with no second click on Enable.
        Click(PageButton(page, IDC_MATCH_COLOR_AND_VALUE));
        QVERIFY(Enabled(page, IDC_ODDS) && Enabled(page, IDC_ODDS_LABEL) && Enabled(page, IDC_SHUFFLE_WARN));

        Click(PageButton(page, IDC_SHUFFLE_ENABLE));
        QCOMPARE(gameSettings.randomShuffle, 0);
        QVERIFY(!Enabled(page, IDC_ODDS) && !Enabled(page, IDC_ODDS_LABEL) && !Enabled(page, IDC_SHUFFLE_WARN));
        ClickCancel(sheet);
    }));
}

void TestOptionsSheet::eachControlWritesItsField_data()
{
    QTest::addColumn<int>("id");
    // Follows the member order of RuleFields. Odds, index 2, and the window colour have tests of
    // their own and no row here.
    QTest::addColumn<int>("field");  // index into RuleFields order
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("newGame");
    // Only the rule and card count rows expect a new game; the check boxes change their field and
    // keep the game.
    QTest::newRow("Match Suite") << IDC_MATCH_SUIT << 0 << 2 << true;
    QTest::newRow("Match Value") << IDC_MATCH_VALUE << 0 << 1 << true;
    QTest::newRow("8 cards") << IDC_CARDS_8 << 1 << 8 << true;
    QTest::newRow("40 cards") << IDC_CARDS_40 << 1 << 40 << true;
    QTest::newRow("Timed Game on") << IDC_TIMED_GAME << 4 << 1 << false;
    QTest::newRow("Timer Beep on") << IDC_TIMER_BEEP << 5 << 1 << false;
    QTest::newRow("Cheat off") << IDC_CHEAT_ENABLE << 3 << 0 << false;
    QTest::newRow("Enable on") << IDC_SHUFFLE_ENABLE << 6 << 1 << false;
    QTest::newRow("Invisible on") << IDC_INVISIBLE << 7 << 1 << false;
    QTest::newRow("Mix Matched on") << IDC_MIX_MATCHED << 8 << 1 << false;
    QTest::newRow("Warn on") << IDC_SHUFFLE_WARN << 9 << 1 << false;
}

void TestOptionsSheet::eachControlWritesItsField()
{
    QFETCH(int, id);
    QFETCH(int, field);
    QFETCH(int, expected);
    QFETCH(bool, newGame);
    // Every other row starts with the shuffle off, which also lets the single click on Enable turn
    // it on and give the expected 1.
    gameSettings.randomShuffle = id == IDC_SHUFFLE_WARN ? 1 : 0;  // so that Warn is enabled
    frame->GameBoard().state.score = kNoNewGameMarker;
    // No row expects -1, so a callback that ended early would be noticed.
    int32_t value = -1;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        Click(PageButton(RulePage(sheet), id));
        const RuleFields now = RuleFields::Now();
        // Must list the fields in the same order as RuleFields, since the row's index is used
        // directly: 5 picks timerBeep, 9 picks warnOnShuffle.
        const int32_t all[] = {now.gameType, now.cardCount, now.shuffleOdds, now.cheatEnabled, now.timerEnabled,
                               now.timerBeep, now.randomShuffle, now.invisibleBack, now.mixMatched,
                               now.warnOnShuffle};
        value = all[field];  // before OK: every control writes at once
        ClickOk(sheet);
    }));
    QCOMPARE(value, int32_t(expected));
    QCOMPARE(frame->State().score != kNoNewGameMarker, newGame);
}

void TestOptionsSheet::whatMarksModified_data()
{
    QTest::addColumn<int>("invisibleBack");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("modified");
    // Apply follows the page's modified mark, not every write. Another card count, Invisible and
    // Mix Matched set it; the rule, timer, beep, cheat and shuffle boxes change the settings
    // without it.
    QTest::newRow("the card count already chosen") << 0 << IDC_CARDS_50 << false;
    QTest::newRow("another card count") << 0 << IDC_CARDS_24 << true;
    QTest::newRow("a rule") << 0 << IDC_MATCH_SUIT << false;
    QTest::newRow("Timed Game") << 0 << IDC_TIMED_GAME << false;
    QTest::newRow("Timer Beep") << 0 << IDC_TIMER_BEEP << false;
    QTest::newRow("Cheat") << 0 << IDC_CHEAT_ENABLE << false;
    QTest::newRow("Enable") << 0 << IDC_SHUFFLE_ENABLE << false;
    QTest::newRow("Invisible") << 0 << IDC_INVISIBLE << true;
    QTest::newRow("Invisible while invisible") << 1 << IDC_INVISIBLE << true;
    QTest::newRow("Mix Matched") << 0 << IDC_MIX_MATCHED << true;
    // With invisible backs, Mix Matched leaves the mark alone, whereas Invisible sets it whether
    // it is being turned on or off.
    QTest::newRow("Mix Matched while invisible") << 1 << IDC_MIX_MATCHED << false;
}

void TestOptionsSheet::whatMarksModified()
{
    QFETCH(int, invisibleBack);
    QFETCH(int, id);
    QFETCH(bool, modified);
    gameSettings.invisibleBack = invisibleBack;
    frame->GameBoard().state.score = kNoNewGameMarker;
    bool applyEnabled = !modified;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        Click(PageButton(RulePage(sheet), id));
        applyEnabled = sheet.ApplyButton()->isEnabled();
        ClickCancel(sheet);
    }));
    QCOMPARE(applyEnabled, modified);
    QCOMPARE(frame->State().score, kNoNewGameMarker);
}

void TestOptionsSheet::oddsListShowsStoredOdds_data()
{
    QTest::addColumn<int>("shuffleOdds");
    QTest::addColumn<int>("line");  // -1: none selected
    QTest::addColumn<int>("choose");
    QTest::addColumn<int>("chosenOdds");
    QTest::newRow("1 in 5, choose 1 in 25") << 5 << 0 << 2 << 25;
    QTest::newRow("1 in 10, choose 1 in 5") << 10 << 1 << 0 << 5;
    QTest::newRow("1 in 25, choose 1 in 50") << 25 << 2 << 3 << 50;
    QTest::newRow("1 in 50, choose 1 in 10") << 50 << 3 << 1 << 10;
    // A stored 7 matches no line, so nothing is selected and the 7 must survive until the player
    // chooses.
    QTest::newRow("odd stored value, choose 1 in 25") << 7 << -1 << 2 << 25;
}

void TestOptionsSheet::oddsListShowsStoredOdds()
{
    QFETCH(int, shuffleOdds);
    QFETCH(int, line);
    QFETCH(int, choose);
    QFETCH(int, chosenOdds);
    gameSettings.shuffleOdds = shuffleOdds;
    gameSettings.randomShuffle = 1;
    QStringList lines;
    // Differs from -1, which is the valid result for no selection, so a callback that never got
    // this far cannot pass that row.
    int selected = -2;
    int32_t oddsBeforeChoice = 0;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        CRuleDlg& page = RulePage(sheet);
        QListWidget* odds = page.Template().ListBox(IDC_ODDS);
        for (int i = 0; i < odds->count(); ++i)
            lines << odds->item(i)->text();
        const QList<QListWidgetItem*> items = odds->selectedItems();
        selected = items.isEmpty() ? -1 : odds->row(items.first());
        oddsBeforeChoice = gameSettings.shuffleOdds;
        ChooseOddsLine(page, choose);
        ClickOk(sheet);
    }));
    QCOMPARE(lines, (QStringList{"1 in 5", "1 in 10", "1 in 25", "1 in 50"}));
    QCOMPARE(selected, line);
    QCOMPARE(oddsBeforeChoice, int32_t(shuffleOdds));  // opening the page leaves the value alone
    QCOMPARE(gameSettings.shuffleOdds, int32_t(chosenOdds));
}

void TestOptionsSheet::windowColor_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QColor>("pick");
    QTest::addColumn<int32_t>("expected");
    QTest::addColumn<bool>("modified");
    // The stored colour has red in the lowest byte: 10 is 0A, 200 is C8 and 30 is 1E, which makes
    // 0x001EC80A.
    QTest::newRow("OK with a new colour") << true << QColor(10, 200, 30) << int32_t(0x001EC80A) << true;
    // The same colour is picked but the dialog is rejected, so the stored colour stays at its
    // default and Apply stays disabled.
    QTest::newRow("Cancel") << false << QColor(10, 200, 30) << kDefaultWindowColor << false;
}

void TestOptionsSheet::windowColor()
{
    QFETCH(bool, accept);
    QFETCH(QColor, pick);
    QFETCH(int32_t, expected);
    QFETCH(bool, modified);
    QColor offered;
    bool applyEnabled = !modified;
    int32_t whileOpen = 0;
    QVERIFY(RunOptions(*frame, [&](COptionsSheet& sheet) {
        WhenModal<QColorDialog>([&](QColorDialog* dialog) {
            // Read before the pick is set: the dialog must open on the colour in use, which is the
            // default grey here.
            offered = dialog->currentColor();
            dialog->setCurrentColor(pick);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        Click(PageButton(RulePage(sheet), IDC_WINDOW_COLOR));
        // The click has returned, so the colour dialog is closed while the sheet is still open.
        // This shows that the colour is written before OK.
        whileOpen = gameSettings.windowColor;
        applyEnabled = sheet.ApplyButton()->isEnabled();
        ClickOk(sheet);
    }));
    QCOMPARE(offered, QColor(128, 128, 128));
    QCOMPARE(whileOpen, expected);
    QCOMPARE(applyEnabled, modified);
    QCOMPARE(gameSettings.windowColor, expected);
}

// The page edits the record it is given and restores that one at Cancel; the
// program's own is left alone.
void TestOptionsSheet::rulePageWritesTheRecordItIsGiven()
{
    // A separate copy for the page to edit; the global settings serve as the control that must not
    // move.
    GameSettings own = gameSettings;
    own.randomShuffle = 1;
    const GameSettings program = gameSettings;
    const GameSettings opening = own;
    GameSettings whileOpen;
    // Locals are destroyed in reverse order, so declaring the sheet first makes the page go first.
    COptionsSheet sheet(QStringLiteral("Duvo32 - Game Options"), frame.get(), 0);
    CRuleDlg page(frame.get(), own);  // gone before the sheet, as after the Options command
    sheet.AddPage(&page);
    WhenModal<COptionsSheet>([&](COptionsSheet* shown) {
        Click(PageButton(page, IDC_CHEAT_ENABLE));
        Click(PageButton(page, IDC_MATCH_SUIT));
        Click(PageButton(page, IDC_CARDS_24));
        // Returning to the colour and value rule enables the shuffle group again, without which
        // the odds list would ignore the keys that follow.
        Click(PageButton(page, IDC_MATCH_COLOR_AND_VALUE));
        ChooseOddsLine(page, 3);
        // Copied before Cancel puts the record back, so the page's writes can still be checked
        // afterwards.
        whileOpen = own;
        ClickCancel(*shown);
    });
    sheet.DoModal();
    // The click flips the box, so the expected value is 0 from 1 and 1 from 0, whatever the record
    // held.
    QCOMPARE(whileOpen.cheatEnabled, 1 - opening.cheatEnabled);
    QCOMPARE(whileOpen.cardCount, 24);
    QCOMPARE(whileOpen.gameType, int32_t(MatchColorAndValue));
    QCOMPARE(whileOpen.shuffleOdds, 50);
    QCOMPARE(own.cheatEnabled, opening.cheatEnabled);
    QCOMPARE(own.cardCount, opening.cardCount);
    QCOMPARE(own.shuffleOdds, opening.shuffleOdds);
    QCOMPARE(gameSettings.cheatEnabled, program.cheatEnabled);
    QCOMPARE(gameSettings.cardCount, program.cardCount);
    QCOMPARE(gameSettings.shuffleOdds, program.shuffleOdds);
    QCOMPARE(gameSettings.randomShuffle, program.randomShuffle);
}

OPTIONS_TEST_MAIN(TestOptionsSheet)
#include "tst_optionssheet.moc"
