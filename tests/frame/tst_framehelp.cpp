// The frame window's help: the help commands, Shift+F1 help mode and F1 in an open menu.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "framefixture.h"
#include "helpviewer.h"
#include "resourceids.h"

// Drives a real main frame through its help commands and checks which help topic each one opens.
// Every test builds its own frame with MakeFrame, sends keys, clicks or commands to it, then reads
// the result from HelpContext, the message pane and the application's override cursor. The viewer
// and the cursor belong to the whole application and not to the frame, so cleanup must clear them
// as well before the next test starts.
class TestFrameHelp : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void helpCommands_data();
    void helpCommands();
    void contextHelpModeClickOnBoard();
    void contextHelpModeEscape();
    void contextHelpModeTwiceLeavesNoCursor();
    void commandInHelpModeGivesHelp_data();
    void commandInHelpModeGivesHelp();
    void f1InOpenMenu();

private:
    std::unique_ptr<CMainFrame> frame;
};

// Qt Test calls this after each test function and each data row, also when a check failed halfway,
// so a test may stop inside help mode without spoiling the next one.
void TestFrameHelp::cleanup()
{
    // Closes the viewer the test opened; the next helpCommands row starts by checking that there
    // is none.
    WinHelp(kHelpFileName, HELP_QUIT, 0);
    // Override cursors form a stack and one restore pops one entry, hence the loop until none is
    // left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Without this, the next `frame = MakeFrame()` would create the new frame while the old one
    // still lives.
    frame.reset();
}

void TestFrameHelp::helpCommands_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("target");  // a command id, or the toolbar button's position
    QTest::addColumn<int>("context");
    // The F1 branch does not read the target, so its 0 is only a filler.
    QTest::newRow("F1") << "F1" << 0 << 0;
    QTest::newRow("Help Topics item") << "menu" << ID_HELP_FINDER << 0;
    QTest::newRow("Help Topics button") << "button" << 13 << 0;
    QTest::newRow("default help") << "id" << ID_DEFAULT_HELP << 0;
    // The cast is needed because the column was added as int, and a row's values must have exactly
    // the column's type.
    QTest::newRow("How To Play") << "menu" << ID_HELP_HOW_TO_PLAY << int(IDH_HOW_TO_PLAY);
    QTest::newRow("Keyboard Shortcuts") << "menu" << ID_HELP_KEYBOARD << int(IDH_KEYBOARD);
}

void TestFrameHelp::helpCommands()
{
    QFETCH(QString, how);
    QFETCH(int, target);
    QFETCH(int, context);
    frame = MakeFrame();
    QVERIFY(frame);
    // With no viewer open beforehand, the context read at the end can only come from the command
    // under test.
    QVERIFY(!HelpViewer::Instance());
    if (how == "F1")
        QTest::keyClick(frame.get(), Qt::Key_F1);
    else if (how == "menu")
        frame->MenuAction(target)->trigger();
    else if (how == "button")
        QTest::mouseClick(frame->ToolBar()->widgetForAction(frame->ToolbarButton(target)), Qt::LeftButton);
    else
        frame->Router().Dispatch(target);
    QCOMPARE(HelpContext(), long(context));
}

void TestFrameHelp::contextHelpModeClickOnBoard()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("Select an object on which to get Help"));
    // Entering the mode changes the prompt and the cursor but opens nothing yet; the topic depends
    // on what is clicked next.
    QVERIFY(QApplication::overrideCursor());
    QVERIFY(!HelpViewer::Instance());
    ClickCell(*frame, 0);
    QCOMPARE(HelpContext(), long(IDH_HOW_TO_PLAY));
    // The click only asked for help: no card turned.
    QCOMPARE(frame->GameBoard().faceUp[0], 0);
    // Still 1, so the click was not taken as the first card of a pair either.
    QCOMPARE(frame->State().firstPickNext, 1);
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
    QVERIFY(!QApplication::overrideCursor());
    // Help mode is over: the next click plays.
    frame->activateWindow();
    ClickCell(*frame, 0);
    QCOMPARE(frame->GameBoard().faceUp[0], 1);
}

void TestFrameHelp::contextHelpModeEscape()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(frame.get(), Qt::Key_Escape);
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!HelpViewer::Instance());
    // A card that turns at once proves the mode has ended; in help mode this click would have
    // opened a topic instead.
    ClickCell(*frame, 3);
    QCOMPARE(frame->GameBoard().faceUp[3], 1);
}

// Pressing Shift+F1 again keeps the mode on without stacking a second override cursor: a single
// Escape must leave none.
void TestFrameHelp::contextHelpModeTwiceLeavesNoCursor()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("Select an object on which to get Help"));
    QTest::keyClick(frame.get(), Qt::Key_Escape);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
}

// In help mode a command is not run: it opens the help on commands and keys.
void TestFrameHelp::commandInHelpModeGivesHelp_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<long>("topic");  // keys: the shortcuts; menus and bars: their own
    QTest::newRow("F2") << "key" << long(IDH_KEYBOARD);
    QTest::newRow("New button") << "button" << long(IDH_MENUS_AND_BARS);
    QTest::newRow("New menu item") << "menu" << long(IDH_MENUS_AND_BARS);
}

void TestFrameHelp::commandInHelpModeGivesHelp()
{
    QFETCH(QString, how);
    QFETCH(long, topic);
    frame = MakeFrame();
    QVERIFY(frame);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    // Plants a score that no deal gives. A new game would overwrite it with 60, so finding it
    // unchanged below proves the command did not run.
    frame->GameBoard().state.score = kNoNewGameMarker;
    if (how == "key")
        QTest::keyClick(frame.get(), Qt::Key_F2);
    else if (how == "button")
        QTest::mouseClick(frame->ToolBar()->widgetForAction(frame->ToolbarButton(0)), Qt::LeftButton);
    else
        frame->MenuAction(ID_GAME_NEW)->trigger();
    QCOMPARE(frame->State().score, kNoNewGameMarker);
    QCOMPARE(HelpContext(), topic);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
    // Out of help mode, the same key deals.
    frame->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, and the help just opened
    // may have taken the activation.
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QCOMPARE(frame->State().score, 60);
}

// F1 on an open menu: its help, the menu closed, the highlighted item not run.
void TestFrameHelp::f1InOpenMenu()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QAction* optionsPopup = frame->menuBar()->actions().at(1);
    QMenu* options = optionsPopup->menu();
    // Opens the menu with a real click on its title, so that it is a true popup when F1 arrives.
    QTest::mouseClick(frame->menuBar(), Qt::LeftButton, {}, frame->menuBar()->actionGeometry(optionsPopup).center());
    QVERIFY(QTest::qWaitForWindowExposed(options));
    // Moves the highlight onto the cheat item, which gives F1 a command it could wrongly run.
    QTest::mouseMove(options, options->actionGeometry(frame->MenuAction(ID_OPTIONS_CHEAT)).center());
    QTest::keyClick(options, Qt::Key_F1);
    QCOMPARE(HelpContext(), long(IDH_MENUS_AND_BARS));
    QVERIFY(!options->isVisible());
    // The option keeps its 1, so closing the menu did not trigger the highlighted item.
    QCOMPARE(gameSettings.cheatEnabled, 1);
}

QTEST_MAIN(TestFrameHelp)
#include "tst_framehelp.moc"
