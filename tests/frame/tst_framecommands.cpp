// The frame's keys, menu check marks, toolbar state machine and status panes on the real window.
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include "framefixture.h"
#include "resourceids.h"
#include "toolbar.h"

namespace {
// The expected id, visibility and enabled state of one toolbar position. The id is compared even
// for a hidden button, and enabled must also agree with whether the router has a handler for that
// id.
struct ButtonState {
    int id;
    bool visible;
    bool enabled;
};

// The state tables of the three toolbar pairs.
std::map<int, ButtonState> ExpectedButtons(bool paused, bool timer, bool beep)
{
    std::map<int, ButtonState> b;
    // Play and pause both stay visible; the one that cannot be used swaps to its _OFF id and is
    // disabled. When paused, play carries ID_GAME_RESTART and pause carries ID_GAME_PAUSE_OFF.
    b[kPlayButton] = paused ? ButtonState{ID_GAME_RESTART, true, true} : ButtonState{ID_GAME_RESTART_OFF, true, false};
    b[kPauseButton] = paused ? ButtonState{ID_GAME_PAUSE_OFF, true, false} : ButtonState{ID_GAME_PAUSE, true, true};
    // The two clock buttons share one place in turn: the timer setting picks the visible one, and
    // both keep an enabled id.
    b[kClockButton] = {ID_OPTIONS_TIMER, !timer, true};
    b[kCrossedClockButton] = {ID_OPTIONS_TIMER_ALT, timer, true};
    // With the timer off, the visible speaker is a disabled one carrying
    // ID_OPTIONS_TIMER_BEEP_NONE, and the beep setting decides which of the two that is. The
    // hidden partner keeps its working id.
    if (!timer && !beep) {
        b[kSpeakerButton] = {ID_OPTIONS_TIMER_BEEP_NONE, true, false};
        b[kCrossedSpeakerButton] = {ID_OPTIONS_TIMER_BEEP_ALT, false, true};
    } else if (!timer) {
        b[kSpeakerButton] = {ID_OPTIONS_TIMER_BEEP, false, true};
        b[kCrossedSpeakerButton] = {ID_OPTIONS_TIMER_BEEP_NONE, true, false};
    } else {
        // With the timer on, both speakers carry working ids and beep only picks the visible one:
        // beep on hides the speaker and shows the crossed speaker.
        b[kSpeakerButton] = {ID_OPTIONS_TIMER_BEEP, !beep, true};
        b[kCrossedSpeakerButton] = {ID_OPTIONS_TIMER_BEEP_ALT, beep, true};
    }
    return b;
}

}  // namespace

// Each test, and each data row, gets its own frame from init(). Tests change state through keys,
// router commands or direct writes to settings and score, then run the idle update by hand where
// they read what it refreshes. The key rows assume a start with the game running, timer and beep
// off and cheat on.
class TestFrameCommands : public QObject {
    Q_OBJECT
private slots:
    // A failed QVERIFY here makes Qt Test skip the test function, so the tests can use frame
    // without checking it again.
    void init() { frame = MakeFrame(); QVERIFY(frame); }
    void cleanup() { frame.reset(); }

    void keys_data();
    void keys();
    void statusPanes_data();
    void statusPanes();
    void negativeScoreShownAsZero();
    void hiddenStatusBarSkipsPaneUpdates();
    void viewTogglesKeepBoardAndWindow();
    void promptsAndTooltips();
    void everyMenuItemEnabled();

private:
    // Kept out of the private slots, because Qt Test would run a slot there as a test.
    void Press(const QString& key);
    std::unique_ptr<CMainFrame> frame;
};

// QFAIL returns only from this helper. An unknown key name is recorded as a failure, but keys()
// carries on with its next step.
void TestFrameCommands::Press(const QString& key)
{
    if (key == "F2") QTest::keyClick(frame.get(), Qt::Key_F2);
    else if (key == "F3") QTest::keyClick(frame.get(), Qt::Key_F3);
    else if (key == "S-F3") QTest::keyClick(frame.get(), Qt::Key_F3, Qt::ShiftModifier);
    else if (key == "F5") QTest::keyClick(frame.get(), Qt::Key_F5);
    else if (key == "F6") QTest::keyClick(frame.get(), Qt::Key_F6);
    else if (key == "F7") QTest::keyClick(frame.get(), Qt::Key_F7);
    else QFAIL(qPrintable("unknown key " + key));
}

void TestFrameCommands::keys_data()
{
    // The columns describe the state after the whole key sequence, except newGame, which concerns
    // the last key alone. In "F5 F6 beep on" the F5 deals a new game but the F6 does not, so
    // newGame is false.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<bool>("cheat");
    QTest::addColumn<bool>("newGame");  // after the last key
    QTest::addColumn<bool>("clock");    // window timer 1000 running

    QTest::newRow("F3 pauses") << QStringList{"F3"} << true << false << false << true << false << false;
    QTest::newRow("F3 twice resumes") << QStringList{"F3", "F3"} << false << false << false << true << false << false;
    // Shift+F3 only resumes: it leaves a running game as it is, while plain F3 toggles.
    QTest::newRow("Shift+F3 while running") << QStringList{"S-F3"} << false << false << false << true << false << false;
    QTest::newRow("Shift+F3 while paused") << QStringList{"F3", "S-F3"} << false << false << false << true << false << false;
    QTest::newRow("F2 while paused") << QStringList{"F3", "F2"} << false << false << false << true << true << false;
    QTest::newRow("F6 with timer off") << QStringList{"F6"} << false << false << false << true << false << false;
    QTest::newRow("F5 timer on") << QStringList{"F5"} << false << true << false << true << true << true;
    QTest::newRow("F5 F6 beep on") << QStringList{"F5", "F6"} << false << true << true << true << false << true;
    QTest::newRow("F5 F6 F6 beep off") << QStringList{"F5", "F6", "F6"} << false << true << false << true << false << true;
    // Switching the timer off leaves the beep setting at true, which leads to the branch of
    // ExpectedButtons with the timer off and beep on.
    QTest::newRow("F5 F6 F5 timer off, beep kept")
        << QStringList{"F5", "F6", "F5"} << false << false << true << true << true << false;
    QTest::newRow("F5 twice timer off") << QStringList{"F5", "F5"} << false << false << false << true << true << false;
    QTest::newRow("F7 cheat off") << QStringList{"F7"} << false << false << false << false << false << false;
    QTest::newRow("F3 then F5 deals unpaused") << QStringList{"F3", "F5"} << false << true << false << true << true << true;
}

void TestFrameCommands::keys()
{
    QFETCH(QStringList, keys);
    QFETCH(bool, paused);
    QFETCH(bool, timer);
    QFETCH(bool, beep);
    QFETCH(bool, cheat);
    QFETCH(bool, newGame);
    QFETCH(bool, clock);

    for (int i = 0; i < keys.size(); ++i) {
        // The marker goes into the score just before the last key. A new deal overwrites it, so a
        // marker that survives shows that this key dealt nothing; deals by earlier keys are not
        // counted.
        if (i == keys.size() - 1)
            frame->GameBoard().state.score = kNoNewGameMarker;
        Press(keys[i]);
    }
    frame->Router().RunIdleUpdate();

    // The != 0 turns the stored flags into bool, since QCOMPARE wants the same type on both sides.
    QCOMPARE(frame->State().gamePaused != 0, paused);
    QCOMPARE(gameSettings.timerEnabled != 0, timer);
    QCOMPARE(gameSettings.timerBeep != 0, beep);
    QCOMPARE(gameSettings.cheatEnabled != 0, cheat);
    QCOMPARE(frame->State().score != kNoNewGameMarker, newGame);
    QCOMPARE(frame->ClockRunning(), clock);

    QCOMPARE(frame->MenuAction(ID_GAME_PAUSE)->isChecked(), paused);
    QCOMPARE(frame->MenuAction(ID_OPTIONS_TIMER)->isChecked(), timer);
    QCOMPARE(frame->MenuAction(ID_OPTIONS_TIMER_BEEP)->isChecked(), beep);
    QCOMPARE(frame->MenuAction(ID_OPTIONS_CHEAT)->isChecked(), cheat);

    // All six positions are checked, and the message names the position, which a plain comparison
    // inside a loop would not do.
    for (const auto& [position, want] : ExpectedButtons(paused, timer, beep)) {
        const QString where = QString("position %1").arg(position);
        QVERIFY2(frame->ToolbarButtonId(position) == want.id, qPrintable(where));
        QVERIFY2(frame->ToolbarButton(position)->isVisible() == want.visible, qPrintable(where));
        if (want.visible)  // Qt disables hidden actions; the id still tells
            QVERIFY2(frame->ToolbarButton(position)->isEnabled() == want.enabled, qPrintable(where));
        // This covers hidden buttons too. With timer and beep off, the hidden
        // ID_OPTIONS_TIMER_BEEP_ALT must have a handler and the visible ID_OPTIONS_TIMER_BEEP_NONE
        // must have none.
        QVERIFY2(frame->Router().HasHandler(want.id) == want.enabled, qPrintable(where));
    }
    QCOMPARE(frame->PaneText(ID_INDICATOR_PAUSE), paused ? QString("Game Paused") : QString());
}

void TestFrameCommands::statusPanes_data()
{
    QTest::addColumn<int>("gameType");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QString>("typeText");
    QTest::newRow("colour and value") << 0 << 50 << "Match Color and Value";
    QTest::newRow("face value") << 1 << 24 << "Match Face Value";
    QTest::newRow("suit") << 2 << 8 << "Match Suite";
}

void TestFrameCommands::statusPanes()
{
    QFETCH(int, gameType);
    QFETCH(int, cards);
    QFETCH(QString, typeText);
    // The settings must be changed before NewGame(), which deals by them.
    gameSettings.gameType = gameType;
    gameSettings.cardCount = cards;
    frame->NewGame();
    frame->Router().RunIdleUpdate();
    QCOMPARE(frame->PaneText(ID_INDICATOR_GAME_TYPE), typeText);
    // One arg() call fills both %1 places, as no card has been matched yet and the two numbers are
    // equal.
    QCOMPARE(frame->PaneText(ID_INDICATOR_CARDS), QString("Cards : %1 - Remaining : %1").arg(cards));
    // The start score is five quarters of the cards, so 24 gives 30 and 8 gives 10. Fifty cards
    // are a special case: the formula would give 62, but the game starts at 60.
    const int start = cards == 50 ? 60 : cards * 5 / 4;
    QCOMPARE(frame->PaneText(ID_INDICATOR_SCORE), QString("Score : %1").arg(start));
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
}

void TestFrameCommands::negativeScoreShownAsZero()
{
    frame->GameBoard().state.score = -3;
    frame->Router().RunIdleUpdate();
    QCOMPARE(frame->PaneText(ID_INDICATOR_SCORE), QString("Score : 0"));
    // The pane update writes the zero back into the game state; it does not just show it.
    QCOMPARE(frame->State().score, 0);
}

void TestFrameCommands::hiddenStatusBarSkipsPaneUpdates()
{
    frame->Router().Dispatch(ID_VIEW_STATUS_BAR);
    QVERIFY(frame->StatusBar()->isHidden());
    QVERIFY(!frame->MenuAction(ID_VIEW_STATUS_BAR)->isChecked());
    // The score serves as a probe: a pane update would raise -3 to 0, so finding -3 afterwards
    // shows that the update was skipped.
    frame->GameBoard().state.score = -3;
    frame->Router().RunIdleUpdate();
    QCOMPARE(frame->State().score, -3);
}

void TestFrameCommands::viewTogglesKeepBoardAndWindow()
{
    // Sizes are taken while both bars are shown, so that hiding them can be seen to neither resize
    // the window nor move the client area or the first card.
    const QSize window = frame->size();
    const QRect client = frame->Client()->geometry();
    const CellRect first = frame->GameBoard().cellRect[0];
    frame->Router().Dispatch(ID_VIEW_TOOLBAR);
    frame->Router().Dispatch(ID_VIEW_STATUS_BAR);
    QVERIFY(frame->ToolBar()->isHidden());
    QVERIFY(!frame->MenuAction(ID_VIEW_TOOLBAR)->isChecked());
    QCOMPARE(frame->size(), window);
    QCOMPARE(frame->Client()->geometry(), client);
    QCOMPARE(frame->GameBoard().cellRect[0].top, first.top);
    frame->Router().Dispatch(ID_VIEW_TOOLBAR);
    QVERIFY(!frame->ToolBar()->isHidden());
    QVERIFY(frame->MenuAction(ID_VIEW_TOOLBAR)->isChecked());
}

void TestFrameCommands::promptsAndTooltips()
{
    QCOMPARE(frame->ToolbarButton(0)->toolTip(), QString("New Game (F2)"));
    QCOMPARE(frame->ToolbarButton(0)->statusTip(), QString("Start a new game (F2)"));
    // The leading space belongs to the expected text.
    QCOMPARE(frame->ToolbarButton(kClockButton)->toolTip(), QString(" Toggle Timer (F5)"));
    QCOMPARE(frame->MenuAction(ID_GAME_HALL_OF_FAME)->statusTip(), QString("Display Hall of Fame Information"));
    QCOMPARE(frame->MenuAction(ID_GAME_NEW)->text(), QString("&New\tF2"));

    // A fly-by prompt reaches the message pane, and the idle text comes back.
    QStatusTipEvent tip(frame->MenuAction(ID_OPTIONS_CHEAT)->statusTip());
    QApplication::sendEvent(frame.get(), &tip);
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("Enable / Disable cheat mode (F7)"));
    // Braces are needed here: with round brackets the line would declare a function instead of an
    // event. The empty tip is what brings the idle text back.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(frame.get(), &none);
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
}

void TestFrameCommands::everyMenuItemEnabled()
{
    frame->Router().RunIdleUpdate();
    // Only the ids listed here are checked, so a new menu command has to be added by hand. The
    // failure message gives the id as a number.
    for (int id : {ID_GAME_NEW, ID_GAME_PAUSE, ID_OPTIONS_WINDOW_COLOR, ID_OPTIONS_TIMER, ID_OPTIONS_TIMER_BEEP,
                   ID_OPTIONS_CHEAT, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_HELP_FINDER, ID_HELP_HOW_TO_PLAY,
                   ID_HELP_KEYBOARD})
        QVERIFY2(frame->MenuAction(id)->isEnabled(), qPrintable(QString::number(id)));
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestFrameCommands)
#include "tst_framecommands.moc"
