// The frame window's texts: the menu, the string table, the toolbar's tooltips and the prompts in the message pane.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

#include "framefixture.h"
#include "helpviewer.h"
#include "resourceids.h"
#include "stringtable.h"
#include "toolbar.h"

// Compares literal wording with what a real CMainFrame shows, so a changed string, menu order or
// button position fails here. A string table entry can hold two parts split by a line break: the
// first comes back as the prompt of the menu item or button, the second as the button's tooltip.
// The tests follow that text from LoadString, through the actions, to the message pane that
// hovering fills. Tests that need a window build it with MakeFrame into the shared frame member,
// and cleanup takes it down again, so no test or data row relies on an earlier one.
class TestFrameTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row, also when a failed
    // check has made the test return early.
    void cleanup();

    void menuTextsAndOrder();
    void stringTable_data();
    void stringTable();
    void toolbarTooltipsAndPrompts_data();
    void toolbarTooltipsAndPrompts();
    void menuPrompts();
    void hoverPromptsInMessagePane();

private:
    // Owned by the test that is running. It stays null in stringTable, which needs no window, and
    // resetting a null pointer does nothing.
    std::unique_ptr<CMainFrame> frame;
};

void TestFrameTexts::cleanup()
{
    WinHelp(kHelpFileName, HELP_QUIT, 0);
    // Override cursors form an application-wide stack and each restore pops just one, so the loop
    // runs until the stack is empty. A cursor left behind would outlive the frame and reach the
    // next test.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    frame.reset();
}

void TestFrameTexts::menuTextsAndOrder()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QStringList menus;
    // Each menu is flattened into one line, so a single comparison covers titles, item texts,
    // separators and their order. An item's tab and key text belong to its text() and are compared
    // too.
    for (QAction* popup : frame->menuBar()->actions()) {
        QStringList items;
        for (QAction* item : popup->menu()->actions())
            items << (item->isSeparator() ? QString("-") : item->text());
        menus << popup->text() + ": " + items.join(" | ");
    }
    // An ampersand marks the letter used with Alt, and Qt shows what follows the tab in the
    // shortcut column. Both are part of the wording checked here.
    const QStringList expected = {
        "&Game: &New\tF2 | &Pause\tF3 | - | &Hall of Fame | - | E&xit\tAlt+F4",
        "&Options: &Game Options\tF4 | &Window Color ... | - | Set &Timer\tF5 | Timer &Beep\tF6 | - | Enable &Cheat\tF7",
        "&View: &Toolbar | &Status Bar",
        "&Help: &Help Topics | How To &Play | &Keyboard Shortcuts | - | &About Duvo32...",
    };
    QCOMPARE(menus, expected);
    // Each item carries its command: the menu's prompt is that id's string.
    QCOMPARE(frame->MenuAction(ID_HELP_FINDER)->text(), QString("&Help Topics"));
    QCOMPARE(frame->MenuAction(ID_APP_ABOUT)->text(), QString("&About Duvo32..."));
    QCOMPARE(frame->MenuAction(ID_VIEW_STATUS_BAR)->text(), QString("&Status Bar"));
}

// Rows use the resource constants and give the whole entry, line break included. The _OFF, _ALT
// and _NONE ids must carry the same text as their base id, so a button that changes its picture
// keeps its wording.
void TestFrameTexts::stringTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("ID_GAME_NEW") << ID_GAME_NEW << "Start a new game (F2)\nNew Game (F2)";
    QTest::newRow("ID_OPTIONS_WINDOW_COLOR") << ID_OPTIONS_WINDOW_COLOR << "Change the background color\nWindow Color";
    QTest::newRow("ID_OPTIONS_GAME") << ID_OPTIONS_GAME << "Select the game options (F4)\nGame Options (F4)";
    QTest::newRow("ID_GAME_PAUSE") << ID_GAME_PAUSE << "Pause the current game (F3)\nPause Game (F3)";
    QTest::newRow("ID_GAME_PAUSE_OFF") << ID_GAME_PAUSE_OFF << "Pause the current game (F3)\nPause Game (F3)";
    // The space after the line break belongs to the entry. It reappears at the front of the
    // tooltip " Toggle Timer (F5)" expected by toolbarTooltipsAndPrompts, so trimming it in one
    // place breaks the other.
    QTest::newRow("ID_OPTIONS_TIMER") << ID_OPTIONS_TIMER << "Toggle game timer (F5)\n Toggle Timer (F5)";
    QTest::newRow("ID_OPTIONS_TIMER_ALT") << ID_OPTIONS_TIMER_ALT << "Toggle game timer (F5)\n Toggle Timer (F5)";
    QTest::newRow("ID_OPTIONS_TIMER_BEEP") << ID_OPTIONS_TIMER_BEEP << "Toggle timer beeper (F6)\nToggle Beeper (F6)";
    QTest::newRow("ID_OPTIONS_TIMER_BEEP_ALT") << ID_OPTIONS_TIMER_BEEP_ALT << "Toggle timer beeper (F6)\nToggle Beeper (F6)";
    QTest::newRow("ID_OPTIONS_TIMER_BEEP_NONE") << ID_OPTIONS_TIMER_BEEP_NONE << "Toggle timer beeper (F6)\nToggle Beeper (F6)";
    QTest::newRow("ID_OPTIONS_CHEAT") << ID_OPTIONS_CHEAT << "Enable / Disable cheat mode (F7)\n Toggle Cheat Mode (F7)";
    // There is no line break here, so this entry has a prompt but no tooltip part.
    QTest::newRow("ID_GAME_HALL_OF_FAME") << ID_GAME_HALL_OF_FAME << "Display Hall of Fame Information";
    QTest::newRow("ID_GAME_RESTART") << ID_GAME_RESTART << "Restart paused game (Shift+F3)\nRestart Game (Shift+F3)";
    QTest::newRow("ID_GAME_RESTART_OFF") << ID_GAME_RESTART_OFF << "Restart paused game (Shift+F3)\nRestart Game (Shift+F3)";
    QTest::newRow("ID_HELP_HOW_TO_PLAY") << ID_HELP_HOW_TO_PLAY << "Gets you started on a game of Duvo\nGet Started";
    QTest::newRow("ID_HELP_KEYBOARD") << ID_HELP_KEYBOARD << "Shows keyboard shortcuts\nKeyboard Help";
    QTest::newRow("ID_APP_ABOUT") << ID_APP_ABOUT << "Display program information, version number and copyright\nAbout";
    QTest::newRow("ID_APP_EXIT") << ID_APP_EXIT << "Exit Duvo32\nExit";
    QTest::newRow("ID_HELP_FINDER") << ID_HELP_FINDER << "List Help topics\nHelp Topics";
    QTest::newRow("ID_CONTEXT_HELP") << ID_CONTEXT_HELP << "Display help for clicked on buttons, menus and windows\nHelp";
    QTest::newRow("ID_HELP") << ID_HELP << "Display help for current task or command\nHelp";
    QTest::newRow("ID_VIEW_TOOLBAR") << ID_VIEW_TOOLBAR << "Show or hide the toolbar\nToggle ToolBar";
    QTest::newRow("ID_VIEW_STATUS_BAR") << ID_VIEW_STATUS_BAR << "Show or hide the status bar\nToggle StatusBar";
    QTest::newRow("AFX_IDS_APP_TITLE") << AFX_IDS_APP_TITLE << "Duvo32";
    QTest::newRow("IDR_MAINFRAME") << IDR_MAINFRAME << "Duvo32";
    QTest::newRow("AFX_IDS_IDLEMESSAGE") << AFX_IDS_IDLEMESSAGE << "For Help, press F1";
    QTest::newRow("AFX_IDS_HELPMODEMESSAGE") << AFX_IDS_HELPMODEMESSAGE << "Select an object on which to get Help";
    // The blanks at both ends count: the comparison is exact.
    QTest::newRow("ID_INDICATOR_GAME_TYPE") << ID_INDICATOR_GAME_TYPE << "  Match Color and Value  ";
    QTest::newRow("ID_INDICATOR_CARDS") << ID_INDICATOR_CARDS << "  Cards :  50   -   Remaining :  50    ";
    QTest::newRow("ID_INDICATOR_PAUSE") << ID_INDICATOR_PAUSE << "  Game Paused  ";
    QTest::newRow("ID_INDICATOR_SCORE") << ID_INDICATOR_SCORE << "  Score : 3000  ";
}

void TestFrameTexts::stringTable()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(LoadString(id), text);
}

// Positions count the separators as well, which is why they skip 1, 4, 7, 12, 14 and 16. For
// position 0 the entry "Start a new game (F2)\nNew Game (F2)" is split into the prompt before the
// break and the tooltip after it.
void TestFrameTexts::toolbarTooltipsAndPrompts_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("0 new") << 0 << "New Game (F2)" << "Start a new game (F2)";
    QTest::newRow("2 play") << 2 << "Restart Game (Shift+F3)" << "Restart paused game (Shift+F3)";
    QTest::newRow("3 pause") << 3 << "Pause Game (F3)" << "Pause the current game (F3)";
    QTest::newRow("5 options") << 5 << "Game Options (F4)" << "Select the game options (F4)";
    QTest::newRow("6 colour") << 6 << "Window Color" << "Change the background color";
    QTest::newRow("8 clock") << 8 << " Toggle Timer (F5)" << "Toggle game timer (F5)";
    QTest::newRow("9 crossed clock") << 9 << " Toggle Timer (F5)" << "Toggle game timer (F5)";
    QTest::newRow("10 speaker") << 10 << "Toggle Beeper (F6)" << "Toggle timer beeper (F6)";
    QTest::newRow("11 crossed speaker") << 11 << "Toggle Beeper (F6)" << "Toggle timer beeper (F6)";
    QTest::newRow("13 help") << 13 << "Help Topics" << "List Help topics";
    QTest::newRow("15 about") << 15 << "About" << "Display program information, version number and copyright";
    QTest::newRow("17 exit") << 17 << "Exit" << "Exit Duvo32";
}

void TestFrameTexts::toolbarTooltipsAndPrompts()
{
    QFETCH(int, position);
    QFETCH(QString, tooltip);
    QFETCH(QString, prompt);
    frame = MakeFrame();
    QVERIFY(frame);
    QAction* button = frame->ToolbarButton(position);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), tooltip);
    QCOMPARE(button->statusTip(), prompt);
    // A button that is hidden in the current state is checked through its action alone. For a
    // shown one the widget is checked as well, since that is what the pointer meets.
    if (button->isVisible()) {
        auto* widget = qobject_cast<QToolButton*>(frame->ToolBar()->widgetForAction(button));
        QVERIFY(widget);
        QCOMPARE(widget->toolTip(), tooltip);
    }
    // Separators at 1, 4, 7, 12, 14 and 16.
    for (int gap : {1, 4, 7, 12, 14, 16})
        QVERIFY(!frame->ToolbarButton(gap));
    // Twelve buttons and six separators make 18. The total catches an action added at the end,
    // which the position checks above would not notice.
    QCOMPARE(frame->ToolBar()->actions().size(), 18);
}

void TestFrameTexts::menuPrompts()
{
    frame = MakeFrame();
    QVERIFY(frame);
    const std::map<int, QString> prompts = {
        {ID_GAME_NEW, "Start a new game (F2)"},
        {ID_GAME_PAUSE, "Pause the current game (F3)"},
        {ID_GAME_HALL_OF_FAME, "Display Hall of Fame Information"},
        {ID_APP_EXIT, "Exit Duvo32"},
        {ID_OPTIONS_GAME, "Select the game options (F4)"},
        {ID_OPTIONS_WINDOW_COLOR, "Change the background color"},
        {ID_OPTIONS_TIMER, "Toggle game timer (F5)"},
        {ID_OPTIONS_TIMER_BEEP, "Toggle timer beeper (F6)"},
        {ID_OPTIONS_CHEAT, "Enable / Disable cheat mode (F7)"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
        {ID_HELP_FINDER, "List Help topics"},
        {ID_HELP_HOW_TO_PLAY, "Gets you started on a game of Duvo"},
        {ID_HELP_KEYBOARD, "Shows keyboard shortcuts"},
        {ID_APP_ABOUT, "Display program information, version number and copyright"},
    };
    // The map runs in order of id, not of menu position. Each pass overwrites the pane with its
    // own prompt, so the check cannot pass on text left by the item before unless both prompts are
    // equal.
    for (const auto& [id, prompt] : prompts) {
        QAction* action = frame->MenuAction(id);
        // The id goes into the failure message because a failed check ends the whole function, and
        // the loop would otherwise not tell which item was absent. It also keeps a null action
        // from being used below.
        QVERIFY2(action, qPrintable(QString::number(id)));
        QCOMPARE(action->statusTip(), prompt);
        // Hovering the item shows its prompt in the message pane.
        action->showStatusText(frame.get());
        // The pane can be compared at once, without waiting: showStatusText sends its event to the
        // frame directly.
        QCOMPARE(frame->PaneText(ID_SEPARATOR), prompt);
    }
}

// The real pointer over a toolbar button and over an open menu's item.
void TestFrameTexts::hoverPromptsInMessagePane()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QWidget* clock = frame->ToolBar()->widgetForAction(frame->ToolbarButton(kClockButton));
    QTest::mouseMove(clock, QPoint(5, 5));
    // Enter and hover events pass through the event loop, so the pane is polled until the text
    // arrives. The same holds for the other waits in this test.
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("Toggle game timer (F5)"));
    QTest::mouseMove(frame->Client(), CellCenter(*frame, 12));
    // Leaving the button must bring the idle text back. Without this step the next prompt could
    // not be told from one that merely replaced a stale text.
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));

    // Paused, the play button prompts for its new command.
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QWidget* play = frame->ToolBar()->widgetForAction(frame->ToolbarButton(kPlayButton));
    QTest::mouseMove(play, QPoint(5, 5));
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("Restart paused game (Shift+F3)"));
    QCOMPARE(play->toolTip(), QString("Restart Game (Shift+F3)"));
    QTest::mouseMove(frame->Client(), CellCenter(*frame, 12));
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));

    // The Options menu opened from the menu bar, as the player does.
    QAction* optionsPopup = frame->menuBar()->actions().at(1);
    QMenu* options = optionsPopup->menu();
    QTest::mouseClick(frame->menuBar(), Qt::LeftButton, {}, frame->menuBar()->actionGeometry(optionsPopup).center());
    // The popup must be on screen before the pointer is moved to an item.
    QVERIFY(QTest::qWaitForWindowExposed(options));
    QTest::mouseMove(options, options->actionGeometry(frame->MenuAction(ID_OPTIONS_CHEAT)).center());
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("Enable / Disable cheat mode (F7)"));
    options->close();
    // Closing the menu with the pointer still over an item must also give the idle text back.
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
}

// QTEST_MAIN supplies main() with a QApplication, which widgets need. The include after it brings
// in the meta-object code, required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestFrameTexts)
#include "tst_frametexts.moc"
