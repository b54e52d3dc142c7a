// The frame window's bars: check marks, toolbar clicks, the status panes, hiding the bars, clicks on them.
#include <QAction>
#include <QLabel>
#include <QtTest>
#include <algorithm>

#include "framefixture.h"
#include "helpviewer.h"
#include "resourceids.h"
#include "stringtable.h"
#include "toolbar.h"

// Drives the main window's menu items, toolbar buttons and status panes with triggered actions and
// simulated mouse input, then checks the global settings, the game state, the widgets and the
// painted pixels. Most tests build a new window into the shared `frame` member, and cleanup()
// destroys it before the next test or data row. The status pane test makes a local window instead,
// because it must read the panes before their first update.
class TestFrameBars : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void menuCheckMarksShowFlags();
    void toolbarClicks_data();
    void toolbarClicks();
    void statusPanesSizedByTheirStrings();
    void hidingBarsKeepsBoardPixels();
    void rightClickOnBarsIsNoPeek();

private:
    // Held by the class rather than by each test, so that cleanup() still destroys the window when
    // a failed check returns early.
    std::unique_ptr<CMainFrame> frame;
};

// Qt Test calls this after each test function and after each data row, also when a check failed.
void TestFrameBars::cleanup()
{
    WinHelp(kHelpFileName, HELP_QUIT, 0);
    // Override cursors form a stack for the whole application and one restore pops one entry, so
    // the loop runs until none is left for the next test.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    frame.reset();
}

// Choosing a checked item from the menu: its mark shows the flag, also when
// the command changes nothing.
void TestFrameBars::menuCheckMarksShowFlags()
{
    frame = MakeFrame();
    QVERIFY(frame);
    // trigger() flips a checkable action's mark by itself, so a command without effect leaves the
    // mark wrong unless it is set again from the flag.
    frame->MenuAction(ID_OPTIONS_TIMER_BEEP)->trigger();  // timer off: no effect
    QCOMPARE(gameSettings.timerBeep, 0);
    QVERIFY(!frame->MenuAction(ID_OPTIONS_TIMER_BEEP)->isChecked());
    frame->MenuAction(ID_OPTIONS_CHEAT)->trigger();
    QCOMPARE(gameSettings.cheatEnabled, 0);
    QVERIFY(!frame->MenuAction(ID_OPTIONS_CHEAT)->isChecked());
    frame->MenuAction(ID_GAME_PAUSE)->trigger();
    QVERIFY(frame->MenuAction(ID_GAME_PAUSE)->isChecked());
    frame->MenuAction(ID_GAME_PAUSE)->trigger();
    QVERIFY(!frame->MenuAction(ID_GAME_PAUSE)->isChecked());
    frame->MenuAction(ID_OPTIONS_TIMER)->trigger();
    QVERIFY(frame->MenuAction(ID_OPTIONS_TIMER)->isChecked());
    // The same command as at the start, but with the timer now on, so this time the mark must
    // stay.
    frame->MenuAction(ID_OPTIONS_TIMER_BEEP)->trigger();
    QVERIFY(frame->MenuAction(ID_OPTIONS_TIMER_BEEP)->isChecked());
    frame->MenuAction(ID_VIEW_TOOLBAR)->trigger();
    QVERIFY(!frame->MenuAction(ID_VIEW_TOOLBAR)->isChecked());
    frame->MenuAction(ID_VIEW_TOOLBAR)->trigger();
    QVERIFY(frame->MenuAction(ID_VIEW_TOOLBAR)->isChecked());

    // In help mode the item asks for help and its mark stays.
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    frame->MenuAction(ID_OPTIONS_CHEAT)->trigger();
    QCOMPARE(gameSettings.cheatEnabled, 0);
    QVERIFY(!frame->MenuAction(ID_OPTIONS_CHEAT)->isChecked());
    // The help context shows that the command was turned into a help request and not merely
    // dropped.
    QCOMPARE(HelpContext(), long(IDH_MENUS_AND_BARS));
}

// Each row starts from a new window; paused, timer and beep are the values after the last click.
void TestFrameBars::toolbarClicks_data()
{
    QTest::addColumn<QList<int>>("positions");  // clicked in turn
    QTest::addColumn<int>("paused");
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("beep");
    QTest::addColumn<bool>("newGame");  // by the last click
    QTest::newRow("pause button pauses") << QList<int>{kPauseButton} << 1 << 0 << 0 << false;
    QTest::newRow("play button resumes") << QList<int>{kPauseButton, kPlayButton} << 0 << 0 << 0 << false;
    QTest::newRow("greyed play button") << QList<int>{kPlayButton} << 0 << 0 << 0 << false;
    // The second click hits a disabled button: paused stays 1 instead of toggling back to 0.
    QTest::newRow("greyed pause button") << QList<int>{kPauseButton, kPauseButton} << 1 << 0 << 0 << false;
    QTest::newRow("greyed speaker") << QList<int>{kSpeakerButton} << 0 << 0 << 0 << false;
    QTest::newRow("clock turns timer on") << QList<int>{kClockButton} << 0 << 1 << 0 << true;
    QTest::newRow("speaker turns beep on") << QList<int>{kClockButton, kSpeakerButton} << 0 << 1 << 1 << false;
    // The clock sets the timer to 1, the speaker sets beep to 1, and the crossed speaker takes
    // only beep back to 0.
    QTest::newRow("crossed speaker turns beep off")
        << QList<int>{kClockButton, kSpeakerButton, kCrossedSpeakerButton} << 0 << 1 << 0 << false;
    QTest::newRow("crossed clock turns timer off")
        << QList<int>{kClockButton, kCrossedClockButton} << 0 << 0 << 0 << true;
    // Position 0 is the new game button; the new game also ends the pause, hence paused 0.
    QTest::newRow("new game button while paused") << QList<int>{kPauseButton, 0} << 0 << 0 << 0 << true;
}

void TestFrameBars::toolbarClicks()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, paused);
    QFETCH(int, timer);
    QFETCH(int, beep);
    QFETCH(bool, newGame);
    frame = MakeFrame();
    QVERIFY(frame);
    for (int i = 0; i < positions.size(); ++i) {
        QApplication::processEvents();  // the toolbar lays out its shown buttons
        // Set just before the last click, since an earlier one may start a game too: in the
        // crossed clock row the first click would already overwrite the marker.
        if (i == positions.size() - 1)
            frame->GameBoard().state.score = kNoNewGameMarker;
        QWidget* button = frame->ToolBar()->widgetForAction(frame->ToolbarButton(positions[i]));
        QVERIFY2(button && button->isVisible(), qPrintable(QString::number(positions[i])));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(frame->State().gamePaused, paused);
    QCOMPARE(gameSettings.timerEnabled, timer);
    QCOMPARE(gameSettings.timerBeep, beep);
    QCOMPARE(frame->State().score != kNoNewGameMarker, newGame);
}

void TestFrameBars::statusPanesSizedByTheirStrings()
{
    // This test does without MakeFrame(), so it resets the global settings and screen width
    // itself.
    gameSettings = GameSettings();
    screenWidth = ScreenWidth();
    CMainFrame fresh;
    QVERIFY(fresh.Create(QRect(30, 30, 800, 620)));
    // Until the first idle update each pane shows its sizing string.
    std::map<int, QLabel*> shown;
    for (int indicator : {ID_INDICATOR_GAME_TYPE, ID_INDICATOR_CARDS, ID_INDICATOR_PAUSE, ID_INDICATOR_SCORE}) {
        const QString sizing = LoadString(indicator);
        QCOMPARE(fresh.PaneText(indicator), sizing);
        // Labels can be recognised by their sizing string only now; the pointers are kept because
        // the idle update changes the texts.
        for (QLabel* label : fresh.StatusBar()->findChildren<QLabel*>())
            if (label->text() == sizing)
                shown[indicator] = label;
        QVERIFY2(shown[indicator], qPrintable(sizing));
    }
    QCOMPARE(fresh.PaneText(ID_SEPARATOR), QString("For Help, press F1"));
    // A window with room gives each pane the width of its sizing string in the
    // pane's own font. Left to right: message pane, game type, cards, pause, score.
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    fresh.Router().RunIdleUpdate();
    std::map<int, int> widths;
    for (auto [indicator, pane] : shown) {
        const QString sizing = LoadString(indicator);
        const int text = pane->fontMetrics().horizontalAdvance(sizing);
        QVERIFY2(pane->contentsRect().width() >= text, qPrintable(sizing));
        // The 16 pixels leave room for frame and margins: a sizing string 50 wide allows a pane of
        // at most 66.
        QVERIFY2(pane->width() <= text + 16, qPrintable(sizing));
        widths[indicator] = pane->width();
    }
    std::vector<int> lefts;
    for (int indicator : {ID_INDICATOR_GAME_TYPE, ID_INDICATOR_CARDS, ID_INDICATOR_PAUSE, ID_INDICATOR_SCORE}) {
        // Text alone may not identify a pane, as the pause pane is empty here, so the width must
        // match too. Positions are collected in the expected order, which makes a sorted list
        // proof of left to right.
        for (QLabel* label : fresh.StatusBar()->findChildren<QLabel*>())
            if (label->text() == fresh.PaneText(indicator) && label->width() == widths[indicator])
                lefts.push_back(label->x());
    }
    QCOMPARE(int(lefts.size()), 4);
    QVERIFY(std::is_sorted(lefts.begin(), lefts.end()));
    QCOMPARE(fresh.PaneText(ID_INDICATOR_PAUSE), QString());
}

void TestFrameBars::hidingBarsKeepsBoardPixels()
{
    frame = MakeFrame();
    QVERIFY(frame);
    const QImage before = ClientImage(*frame);
    const QRect toolbar = frame->ToolBar()->geometry();
    const QRect status = frame->StatusBar()->geometry();
    const CellRect& last = frame->GameBoard().cellRect[Board::CellNumber(4, 9)];
    // QRect takes a size, so the inclusive right edge needs the + 1: a right edge of 787 gives
    // width 780, covering 8 to 787.
    const QRect board(8, frame->State().topOffset, last.right - 8 + 1, last.bottom - frame->State().topOffset + 1);

    frame->MenuAction(ID_VIEW_TOOLBAR)->trigger();
    frame->MenuAction(ID_VIEW_STATUS_BAR)->trigger();
    QVERIFY(frame->ToolBar()->isHidden());
    QVERIFY(frame->StatusBar()->isHidden());
    const QImage after = ClientImage(*frame);
    QCOMPARE(after.copy(board), before.copy(board));
    // Where the bars were, the window colour shows.
    QVERIFY(AllOneColour(after.copy(toolbar), qRgb(128, 128, 128)));
    QVERIFY(AllOneColour(after.copy(status), qRgb(128, 128, 128)));

    frame->MenuAction(ID_VIEW_TOOLBAR)->trigger();
    frame->MenuAction(ID_VIEW_STATUS_BAR)->trigger();
    // Showing the bars again must put them back exactly where they were before hiding.
    QCOMPARE(frame->ToolBar()->geometry(), toolbar);
    QCOMPARE(frame->StatusBar()->geometry(), status);
    QCOMPARE(ClientImage(*frame).copy(board), before.copy(board));
}

// The bars are windows of their own: a click on them never reaches the board.
void TestFrameBars::rightClickOnBarsIsNoPeek()
{
    frame = MakeFrame();
    QVERIFY(frame);
    ClickCell(*frame, 0);
    QCOMPARE(frame->GameBoard().faceUp[0], 1);
    QWidget* newButton = frame->ToolBar()->widgetForAction(frame->ToolbarButton(0));
    QWidget* scorePane = nullptr;
    for (QLabel* label : frame->StatusBar()->findChildren<QLabel*>())
        if (label->text() == frame->PaneText(ID_INDICATOR_SCORE))
            scorePane = label;
    QVERIFY(newButton && scorePane);
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* target : {newButton, static_cast<QWidget*>(frame->ToolBar()), scorePane,
                            static_cast<QWidget*>(frame->StatusBar())}) {
        QTest::mousePress(target, Qt::RightButton, {}, QPoint(2, 2));
        // Checked while the button is still down, as a peek that ends on release would go
        // unnoticed afterwards.
        QCOMPARE(frame->State().peekShown, 0);
        QTest::mouseRelease(target, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(frame->State().score, 60);
    }
    // A left click on the toolbar's empty end neither turns nor judges.
    QTest::mouseClick(frame->ToolBar(), Qt::LeftButton, {}, QPoint(frame->ToolBar()->width() - 3, 3));
    // Card 0 is still open, so a click passed on to the board could have turned a second card or
    // judged the pair.
    QCOMPARE(frame->State().firstPickNext, 0);
    QCOMPARE(frame->GameBoard().faceUp[0], 1);
}

QTEST_MAIN(TestFrameBars)
#include "tst_framebars.moc"
