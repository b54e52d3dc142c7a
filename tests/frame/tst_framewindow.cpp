// The frame window's texts, bars, help commands and mouse edge cases on the real window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "framefixture.h"
#include "helpviewer.h"
#include "resourceids.h"
#include "stringtable.h"
#include "toolbar.h"

namespace {
// Written into the score just before the action under test. A deal overwrites it, so comparing
// with it afterwards tells whether one happened.
constexpr int kMarker = 777;  // a score no deal gives: still there means no new game

// QuitGame ends the running event loop with code 1; outside one it would
// leave later dialogs' loops ending at once.
int QuitInsideLoop(CMainFrame& frame)
{
    // The zero timer only queues the call, so it runs once exec() below has started the loop. The
    // frame is the timer's context object: were it destroyed first, the call would be dropped.
    QTimer::singleShot(0, &frame, [&frame] { frame.QuitGame(); });
    // Returns the loop's exit code, which callers compare with 1 to know that it was QuitGame that
    // ended the loop.
    return QApplication::exec();
}

// Gives the topic the help viewer shows, or -2 when there is no viewer. Topic 0 is a real
// expectation in helpCommands, so a viewer that never opened must not read as 0.
long HelpContext()
{
    // Lets pending events run first, so the viewer is looked at after the help request has been
    // worked through.
    QApplication::processEvents();
    HelpViewer* viewer = HelpViewer::Instance();
    return viewer ? viewer->CurrentContext() : -2;
}

// Records whether the bars existed when the start sound was played.
class SoundProbeFrame : public CMainFrame {
public:
    // Replaces playing by recording, so no sound file has to exist. The bars' pointers are read at
    // the moment of the call, because by the time Create returns the bars have been built.
    void PlaySoundFile(const std::string& path) override
    {
        played.push_back(path);
        barsAtFirstSound = ToolBar() != nullptr || StatusBar() != nullptr;
    }
    std::vector<std::string> played;
    // Starts as true so that a frame that never plays a sound cannot pass the check for "no bars
    // yet". Each sound overwrites it; the test therefore also requires that exactly one was
    // played.
    bool barsAtFirstSound = true;
};
}  // namespace

// Drives a real CMainFrame with simulated keys, clicks and pointer moves, then reads the outcome
// from the game state, the global gameSettings, the status panes, the client image and the help
// viewer. Most tests build the window with MakeFrame and keep it in frame; those that look at
// Create itself set the globals and build a local window. The settings, the help viewer and the
// override cursor outlive a single window, so cleanup and the set-up of each test must put them
// right. Scores serve as evidence throughout: a fresh deal in the default set-up has 60.
class TestFrameWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void menuTextsAndOrder();
    void stringTable_data();
    void stringTable();
    void toolbarTooltipsAndPrompts_data();
    void toolbarTooltipsAndPrompts();
    void menuPrompts();
    void menuCheckMarksShowFlags();
    void hoverPromptsInMessagePane();
    void toolbarClicks_data();
    void toolbarClicks();
    void statusPanesSizedByTheirStrings();
    void hidingBarsKeepsBoardPixels();
    void rightClickOnBarsIsNoPeek();
    void releaseDeliveredWhenDialogOpensWhileHeld();
    void peekKeyReleasedWhenDialogOpens();
    void releaseDeliveredWhenMenuOpensWhileHeld();
    void startSoundBeforeAnyBar();
    void everyTimedDealStartsClock();
    void hallOfFameNameHoweverDialogCloses_data();
    void hallOfFameNameHoweverDialogCloses();

    void helpCommands_data();
    void helpCommands();
    void contextHelpModeClickOnBoard();
    void contextHelpModeEscape();
    void contextHelpModeTwiceLeavesNoCursor();
    void commandInHelpModeGivesHelp_data();
    void commandInHelpModeGivesHelp();
    void f1InOpenMenu();
    void quitGameClosesHelpAndStopsClock();

private:
    // Holds the window of the running test and is null between tests. Lambdas given to the router
    // capture this and reach the window through it, so it must stay set while a dialog they open
    // is running.
    std::unique_ptr<CMainFrame> frame;
};

void TestFrameWindow::cleanup()
{
    // The viewer is reached through HelpViewer::Instance(), not through the frame, so it is closed
    // separately. helpCommands starts by requiring that no viewer exists.
    WinHelp(kHelpFileName, HELP_QUIT, 0);
    // Help mode sets an override cursor, and a check that fails in that mode returns before Escape
    // is sent. Each restore pops one cursor, hence the loop.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    frame.reset();
}

void TestFrameWindow::menuTextsAndOrder()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QStringList menus;
    // Builds one line per menu, such as "&View: &Toolbar | &Status Bar", with "-" for a separator.
    // A moved item or separator therefore changes the line just as a reworded one does.
    for (QAction* popup : frame->menuBar()->actions()) {
        QStringList items;
        for (QAction* item : popup->menu()->actions())
            items << (item->isSeparator() ? QString("-") : item->text());
        menus << popup->text() + ": " + items.join(" | ");
    }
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

// The ids are plain numbers here, so the rows pin which number carries which text. Giving a
// constant another value does not change what is asked for.
void TestFrameWindow::stringTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("32771") << 32771 << "Start a new game (F2)\nNew Game (F2)";
    QTest::newRow("32772") << 32772 << "Change the background color\nWindow Color";
    QTest::newRow("32774") << 32774 << "Select the game options (F4)\nGame Options (F4)";
    QTest::newRow("32776") << 32776 << "Pause the current game (F3)\nPause Game (F3)";
    QTest::newRow("32790") << 32790 << "Pause the current game (F3)\nPause Game (F3)";
    QTest::newRow("32784") << 32784 << "Toggle game timer (F5)\n Toggle Timer (F5)";
    QTest::newRow("32791") << 32791 << "Toggle game timer (F5)\n Toggle Timer (F5)";
    QTest::newRow("32785") << 32785 << "Toggle timer beeper (F6)\nToggle Beeper (F6)";
    QTest::newRow("32792") << 32792 << "Toggle timer beeper (F6)\nToggle Beeper (F6)";
    QTest::newRow("32793") << 32793 << "Toggle timer beeper (F6)\nToggle Beeper (F6)";
    QTest::newRow("32786") << 32786 << "Enable / Disable cheat mode (F7)\n Toggle Cheat Mode (F7)";
    QTest::newRow("32787") << 32787 << "Display Hall of Fame Information";
    QTest::newRow("32788") << 32788 << "Restart paused game (Shift+F3)\nRestart Game (Shift+F3)";
    QTest::newRow("32789") << 32789 << "Restart paused game (Shift+F3)\nRestart Game (Shift+F3)";
    QTest::newRow("32797") << 32797 << "Gets you started on a game of Duvo\nGet Started";
    QTest::newRow("32798") << 32798 << "Shows keyboard shortcuts\nKeyboard Help";
    QTest::newRow("57664") << 57664 << "Display program information, version number and copyright\nAbout";
    QTest::newRow("57665") << 57665 << "Exit Duvo32\nExit";
    QTest::newRow("57667") << 57667 << "List Help topics\nHelp Topics";
    QTest::newRow("57669") << 57669 << "Display help for clicked on buttons, menus and windows\nHelp";
    QTest::newRow("57670") << 57670 << "Display help for current task or command\nHelp";
    QTest::newRow("59392") << 59392 << "Show or hide the toolbar\nToggle ToolBar";
    QTest::newRow("59393") << 59393 << "Show or hide the status bar\nToggle StatusBar";
    QTest::newRow("57344 title") << 57344 << "Duvo32";
    QTest::newRow("128 frame title") << 128 << "Duvo32";
    QTest::newRow("57345 idle") << 57345 << "For Help, press F1";
    QTest::newRow("57346 help mode") << 57346 << "Select an object on which to get Help";
    // Four texts follow that are never meant to be read for long: they set the widths of the
    // status panes, as statusPanesSizedByTheirStrings measures. A shorter text or fewer blanks
    // makes a narrower pane.
    QTest::newRow("59141 sizing") << 59141 << "  Match Color and Value  ";
    QTest::newRow("59142 sizing") << 59142 << "  Cards :  50   -   Remaining :  50    ";
    QTest::newRow("59139 sizing") << 59139 << "  Game Paused  ";
    QTest::newRow("59140 sizing") << 59140 << "  Score : 3000  ";
}

void TestFrameWindow::stringTable()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(LoadString(id), text);
}

// Each row names a toolbar position, separators counted, with the two halves of the button's
// string: the part after the line break as tooltip, the part before it as prompt. Positions 8 and
// 9, and 10 and 11, are pairs with the same wording.
void TestFrameWindow::toolbarTooltipsAndPrompts_data()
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

void TestFrameWindow::toolbarTooltipsAndPrompts()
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
    // Only a button shown in the current state is checked as a widget. The other one of a pair may
    // be hidden, and its action has already been compared.
    if (button->isVisible()) {
        auto* widget = qobject_cast<QToolButton*>(frame->ToolBar()->widgetForAction(button));
        QVERIFY(widget);
        QCOMPARE(widget->toolTip(), tooltip);
    }
    // Separators at 1, 4, 7, 12, 14 and 16.
    for (int gap : {1, 4, 7, 12, 14, 16})
        QVERIFY(!frame->ToolbarButton(gap));
    // 12 buttons plus 6 separators. An extra action behind position 17 would escape the checks
    // above but not this one.
    QCOMPARE(frame->ToolBar()->actions().size(), 18);
}

void TestFrameWindow::menuPrompts()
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
    // For each item the stored prompt is compared first and then the text that reaches the pane,
    // so a failure tells whether the string or its delivery is wrong.
    for (const auto& [id, prompt] : prompts) {
        QAction* action = frame->MenuAction(id);
        QVERIFY2(action, qPrintable(QString::number(id)));
        QCOMPARE(action->statusTip(), prompt);
        // Hovering the item shows its prompt in the message pane.
        action->showStatusText(frame.get());
        QCOMPARE(frame->PaneText(ID_SEPARATOR), prompt);
    }
}

// Choosing a checked item from the menu: its mark shows the flag, also when
// the command changes nothing.
void TestFrameWindow::menuCheckMarksShowFlags()
{
    frame = MakeFrame();
    QVERIFY(frame);
    // Qt flips the mark of a checkable action by itself when it is triggered, before the command
    // runs. The beep flag stays 0 here because the timer is off, so the frame has to set the mark
    // back to match.
    frame->MenuAction(ID_OPTIONS_TIMER_BEEP)->trigger();  // timer off: no effect
    QCOMPARE(gameSettings.timerBeep, 0);
    QVERIFY(!frame->MenuAction(ID_OPTIONS_TIMER_BEEP)->isChecked());
    // Cheating is on at the start, so this switches it off: the flag goes from 1 to 0.
    frame->MenuAction(ID_OPTIONS_CHEAT)->trigger();
    QCOMPARE(gameSettings.cheatEnabled, 0);
    QVERIFY(!frame->MenuAction(ID_OPTIONS_CHEAT)->isChecked());
    frame->MenuAction(ID_GAME_PAUSE)->trigger();
    QVERIFY(frame->MenuAction(ID_GAME_PAUSE)->isChecked());
    frame->MenuAction(ID_GAME_PAUSE)->trigger();
    QVERIFY(!frame->MenuAction(ID_GAME_PAUSE)->isChecked());
    // The timer has to be on before the beep command, which had no effect above, can set its flag
    // and its mark.
    frame->MenuAction(ID_OPTIONS_TIMER)->trigger();
    QVERIFY(frame->MenuAction(ID_OPTIONS_TIMER)->isChecked());
    frame->MenuAction(ID_OPTIONS_TIMER_BEEP)->trigger();
    QVERIFY(frame->MenuAction(ID_OPTIONS_TIMER_BEEP)->isChecked());
    frame->MenuAction(ID_VIEW_TOOLBAR)->trigger();
    QVERIFY(!frame->MenuAction(ID_VIEW_TOOLBAR)->isChecked());
    frame->MenuAction(ID_VIEW_TOOLBAR)->trigger();
    QVERIFY(frame->MenuAction(ID_VIEW_TOOLBAR)->isChecked());

    // In help mode the item asks for help and its mark stays.
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    // The flag is 0 from the earlier step. If the command ran it would become 1, and if only Qt's
    // own flip went through the mark alone would be set; both are checked.
    frame->MenuAction(ID_OPTIONS_CHEAT)->trigger();
    QCOMPARE(gameSettings.cheatEnabled, 0);
    QVERIFY(!frame->MenuAction(ID_OPTIONS_CHEAT)->isChecked());
    QCOMPARE(HelpContext(), long(IDH_MENUS_AND_BARS));
}

// The real pointer over a toolbar button and over an open menu's item.
void TestFrameWindow::hoverPromptsInMessagePane()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QWidget* clock = frame->ToolBar()->widgetForAction(frame->ToolbarButton(kClockButton));
    QTest::mouseMove(clock, QPoint(5, 5));
    // Polled, because the hover reaches the pane through the event loop.
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("Toggle game timer (F5)"));
    QTest::mouseMove(frame->Client(), CellCenter(*frame, 12));
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));

    // Paused, the play button prompts for its new command.
    QTest::keyClick(frame.get(), Qt::Key_F3);
    // The play button is greyed until the game is paused, so F3 comes first.
    QWidget* play = frame->ToolBar()->widgetForAction(frame->ToolbarButton(kPlayButton));
    QTest::mouseMove(play, QPoint(5, 5));
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("Restart paused game (Shift+F3)"));
    QCOMPARE(play->toolTip(), QString("Restart Game (Shift+F3)"));
    QTest::mouseMove(frame->Client(), CellCenter(*frame, 12));
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));

    // The Options menu opened from the menu bar, as the player does.
    QAction* optionsPopup = frame->menuBar()->actions().at(1);
    QMenu* options = optionsPopup->menu();
    // Clicked at the title's place in the menu bar, so that the menu opens through the bar's own
    // handling and not through a direct popup call.
    QTest::mouseClick(frame->menuBar(), Qt::LeftButton, {}, frame->menuBar()->actionGeometry(optionsPopup).center());
    QVERIFY(QTest::qWaitForWindowExposed(options));
    QTest::mouseMove(options, options->actionGeometry(frame->MenuAction(ID_OPTIONS_CHEAT)).center());
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("Enable / Disable cheat mode (F7)"));
    options->close();
    QTRY_COMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
}

// The expected values describe the state after the last click. Earlier clicks only lead up to it,
// and each later position must name a button that is visible by then.
void TestFrameWindow::toolbarClicks_data()
{
    QTest::addColumn<QList<int>>("positions");  // clicked in turn
    QTest::addColumn<int>("paused");
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("beep");
    QTest::addColumn<bool>("newGame");  // by the last click
    QTest::newRow("pause button pauses") << QList<int>{kPauseButton} << 1 << 0 << 0 << false;
    QTest::newRow("play button resumes") << QList<int>{kPauseButton, kPlayButton} << 0 << 0 << 0 << false;
    // A greyed button is visible but disabled: the click lands on it and must leave everything as
    // it was. In the next row the first click pauses and the second hits the pause button it has
    // just greyed.
    QTest::newRow("greyed play button") << QList<int>{kPlayButton} << 0 << 0 << 0 << false;
    QTest::newRow("greyed pause button") << QList<int>{kPauseButton, kPauseButton} << 1 << 0 << 0 << false;
    QTest::newRow("greyed speaker") << QList<int>{kSpeakerButton} << 0 << 0 << 0 << false;
    QTest::newRow("clock turns timer on") << QList<int>{kClockButton} << 0 << 1 << 0 << true;
    QTest::newRow("speaker turns beep on") << QList<int>{kClockButton, kSpeakerButton} << 0 << 1 << 1 << false;
    // Traced: the clock button turns the timer on, which lets the speaker button turn the beep on,
    // which brings up the crossed speaker button, which turns the beep off. The timer stays 1 and
    // the last click deals no new game.
    QTest::newRow("crossed speaker turns beep off")
        << QList<int>{kClockButton, kSpeakerButton, kCrossedSpeakerButton} << 0 << 1 << 0 << false;
    QTest::newRow("crossed clock turns timer off")
        << QList<int>{kClockButton, kCrossedClockButton} << 0 << 0 << 0 << true;
    // Position 0 is the New button. Its deal also ends the pause, so paused is expected to be 0.
    QTest::newRow("new game button while paused") << QList<int>{kPauseButton, 0} << 0 << 0 << 0 << true;
}

void TestFrameWindow::toolbarClicks()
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
        // Set only before the last click, since an earlier one may deal as well. In the crossed
        // clock row the first click deals, then 777 is written, and only a second deal can remove
        // it.
        if (i == positions.size() - 1)
            frame->GameBoard().state.score = kMarker;
        QWidget* button = frame->ToolBar()->widgetForAction(frame->ToolbarButton(positions[i]));
        // A hidden button would take a simulated click that no player could make, so visibility is
        // required first. The message gives the position that failed.
        QVERIFY2(button && button->isVisible(), qPrintable(QString::number(positions[i])));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(frame->State().gamePaused, paused);
    QCOMPARE(gameSettings.timerEnabled, timer);
    QCOMPARE(gameSettings.timerBeep, beep);
    QCOMPARE(frame->State().score != kMarker, newGame);
}

void TestFrameWindow::statusPanesSizedByTheirStrings()
{
    // The settings and the screen width are globals that an earlier test may have changed. They
    // are set before Create, which builds the window from here without MakeFrame, so that the
    // panes can be read before an idle update.
    gameSettings = GameSettings();
    screenWidth = ScreenWidth();
    CMainFrame fresh;
    QVERIFY(fresh.Create(QRect(30, 30, 800, 620), CMainFrame::WindowRect::Content));
    // Until the first idle update each pane shows its sizing string.
    std::map<int, QLabel*> shown;
    for (int indicator : {ID_INDICATOR_GAME_TYPE, ID_INDICATOR_CARDS, ID_INDICATOR_PAUSE, ID_INDICATOR_SCORE}) {
        const QString sizing = LoadString(indicator);
        QCOMPARE(fresh.PaneText(indicator), sizing);
        // A pane's label is found by its text, which works only while the sizing strings, all
        // different, are showing. The pointers are kept because the texts change later.
        for (QLabel* label : fresh.StatusBar()->findChildren<QLabel*>())
            if (label->text() == sizing)
                shown[indicator] = label;
        // Indexing the map adds a null entry when no label matched, and this check catches it.
        QVERIFY2(shown[indicator], qPrintable(sizing));
    }
    QCOMPARE(fresh.PaneText(ID_SEPARATOR), QString("For Help, press F1"));
    // A window with room gives each pane the width of its sizing string in the
    // pane's own font. Left to right: message pane, game type, cards, pause, score.
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    // Replaces the sizing strings by live texts. The widths are measured after that, so they show
    // that a pane keeps its size whatever it says.
    fresh.Router().RunIdleUpdate();
    std::map<int, int> widths;
    for (auto [indicator, pane] : shown) {
        const QString sizing = LoadString(indicator);
        const int text = pane->fontMetrics().horizontalAdvance(sizing);
        // The string must fit inside the label's contents, and the whole pane may be at most 16
        // pixels wider than the string. A text of 100 pixels thus allows a pane of up to 116.
        QVERIFY2(pane->contentsRect().width() >= text, qPrintable(sizing));
        QVERIFY2(pane->width() <= text + 16, qPrintable(sizing));
        widths[indicator] = pane->width();
    }
    std::vector<int> lefts;
    for (int indicator : {ID_INDICATOR_GAME_TYPE, ID_INDICATOR_CARDS, ID_INDICATOR_PAUSE, ID_INDICATOR_SCORE}) {
        // Looks the labels up afresh by live text and recorded width, in the expected order of the
        // panes. The count of 4 below fails both when a pane is not found and when two labels
        // answer to the same description.
        for (QLabel* label : fresh.StatusBar()->findChildren<QLabel*>())
            if (label->text() == fresh.PaneText(indicator) && label->width() == widths[indicator])
                lefts.push_back(label->x());
    }
    QCOMPARE(int(lefts.size()), 4);
    QVERIFY(std::is_sorted(lefts.begin(), lefts.end()));
    // The pause pane is empty while the game runs, yet it passed the width checks above: its room
    // is kept free, so pausing does not shift its neighbours.
    QCOMPARE(fresh.PaneText(ID_INDICATOR_PAUSE), QString());
}

void TestFrameWindow::hidingBarsKeepsBoardPixels()
{
    frame = MakeFrame();
    QVERIFY(frame);
    const QImage before = ClientImage(*frame);
    const QRect toolbar = frame->ToolBar()->geometry();
    const QRect status = frame->StatusBar()->geometry();
    // Row 4, column 9 is taken as the board's bottom right cell; its right and bottom edges bound
    // the area compared.
    const CellRect& last = frame->GameBoard().cellRect[Board::CellNumber(4, 9)];
    // The edges are inclusive, hence the + 1. With right at 799, the width is 799 - 8 + 1 = 792
    // and covers columns 8 to 799.
    const QRect board(8, frame->State().topOffset, last.right - 8 + 1, last.bottom - frame->State().topOffset + 1);

    frame->MenuAction(ID_VIEW_TOOLBAR)->trigger();
    frame->MenuAction(ID_VIEW_STATUS_BAR)->trigger();
    QVERIFY(frame->ToolBar()->isHidden());
    QVERIFY(frame->StatusBar()->isHidden());
    const QImage after = ClientImage(*frame);
    // The board must not move up or be scaled into the freed space: the same rectangle has to hold
    // the same pixels.
    QCOMPARE(after.copy(board), before.copy(board));
    // Where the bars were, the window colour shows.
    QVERIFY(AllOneColour(after.copy(toolbar), qRgb(128, 128, 128)));
    QVERIFY(AllOneColour(after.copy(status), qRgb(128, 128, 128)));

    frame->MenuAction(ID_VIEW_TOOLBAR)->trigger();
    frame->MenuAction(ID_VIEW_STATUS_BAR)->trigger();
    // Showing the bars again must give back their exact places and leave the board's pixels alone.
    QCOMPARE(frame->ToolBar()->geometry(), toolbar);
    QCOMPARE(frame->StatusBar()->geometry(), status);
    QCOMPARE(ClientImage(*frame).copy(board), before.copy(board));
}

// The bars are windows of their own: a click on them never reaches the board.
void TestFrameWindow::rightClickOnBarsIsNoPeek()
{
    frame = MakeFrame();
    QVERIFY(frame);
    // One card is turned first, as in peekKeyReleasedWhenDialogOpens, where a peek then does
    // start. The right clicks below could therefore have an effect if they got through.
    ClickCell(*frame, 0);
    QCOMPARE(frame->GameBoard().faceUp[0], 1);
    QWidget* newButton = frame->ToolBar()->widgetForAction(frame->ToolbarButton(0));
    QWidget* scorePane = nullptr;
    for (QLabel* label : frame->StatusBar()->findChildren<QLabel*>())
        if (label->text() == frame->PaneText(ID_INDICATOR_SCORE))
            scorePane = label;
    QVERIFY(newButton && scorePane);
    // The casts give all four entries the type QWidget*, which a braced list in a for loop needs.
    // They cover a button, a pane and the bare surface of both bars.
    for (QWidget* target : {newButton, static_cast<QWidget*>(frame->ToolBar()), scorePane,
                            static_cast<QWidget*>(frame->StatusBar())}) {
        QTest::mousePress(target, Qt::RightButton, {}, QPoint(2, 2));
        // Checked while the button is still down, as a peek lasts only as long as it is held. The
        // score after the release shows that no peek was charged either.
        QCOMPARE(frame->State().peekShown, 0);
        QTest::mouseRelease(target, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(frame->State().score, 60);
    }
    // A left click on the toolbar's empty end neither turns nor judges.
    QTest::mouseClick(frame->ToolBar(), Qt::LeftButton, {}, QPoint(frame->ToolBar()->width() - 3, 3));
    // Still 0: the first card is up and the second is awaited, just as before the click.
    QCOMPARE(frame->State().firstPickNext, 0);
    QCOMPARE(frame->GameBoard().faceUp[0], 1);
}

// A dialog that opens while the second card is held takes the button's
// release; the board gets it when the dialog takes over the mouse.
void TestFrameWindow::releaseDeliveredWhenDialogOpensWhileHeld()
{
    frame = MakeFrame();
    QVERIFY(frame);
    // Gives the options command a plain message box, so that F4 opens a modal dialog whose closing
    // the test controls.
    frame->Router().AddHandler(CommandRouter::Target::Application, ID_OPTIONS_GAME, [this] {
        QMessageBox box(QMessageBox::Information, "Duvo32", "options", QMessageBox::Ok, frame.get());
        box.exec();
    });
    // Two cells whose cards do not match, so judging them turns both back and costs a point.
    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    // Pressed without a release: the second card is up, but the pair is not judged yet.
    QTest::mousePress(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    QCOMPARE(frame->GameBoard().faceUp[b], 1);
    // Starts at -1 so that a dialog that never opened cannot be taken for "both cards down", which
    // is 0.
    int faceUpWhileOpen = -1;
    // Must be set up before F4 is sent, because exec() blocks until the box is closed. The cards
    // are read inside it, while the dialog is still open.
    AnswerNextModal([&](QWidget* modal) {
        faceUpWhileOpen = frame->GameBoard().faceUp[a] + frame->GameBoard().faceUp[b];
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(frame.get(), Qt::Key_F4);
    QCOMPARE(faceUpWhileOpen, 0);
    // 60 less 1 for the mismatch. The same value after the late release shows that the pair was
    // charged once.
    QCOMPARE(frame->State().score, 59);
    // The button's real release, if it still comes, is not judged twice.
    QTest::mouseRelease(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    QCOMPARE(frame->State().score, 59);
    // Play goes on normally.
    ClickCell(*frame, a);
    QCOMPARE(frame->GameBoard().faceUp[a], 1);
    // The click on the first cell counted as a new first pick, so a second is now awaited.
    QCOMPARE(frame->State().firstPickNext, 0);
}

// The same for the peek key: the key's release goes to the dialog.
void TestFrameWindow::peekKeyReleasedWhenDialogOpens()
{
    frame = MakeFrame();
    QVERIFY(frame);
    frame->Router().AddHandler(CommandRouter::Target::Application, ID_OPTIONS_GAME, [this] {
        QMessageBox box(QMessageBox::Information, "Duvo32", "options", QMessageBox::Ok, frame.get());
        box.exec();
    });
    ClickCell(*frame, 0);
    QTest::keyPress(frame->Client(), Qt::Key_C);
    QCOMPARE(frame->State().peekShown, 1);
    // The peeked cell is noted now, while the peek is on, for the check made from inside the
    // dialog.
    const int peeked = Board::CellNumber(frame->State().peekRow, frame->State().peekCol);
    int shownWhileOpen = -1;
    AnswerNextModal([&](QWidget* modal) {
        // Adds two flags, so 0 means both that the peek has ended and that its card is face down
        // again.
        shownWhileOpen = frame->State().peekShown + frame->GameBoard().faceUp[peeked];
        // The dialog has the keyboard, so the real release arrives there and not at the board.
        QTest::keyRelease(modal, Qt::Key_C);
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(frame.get(), Qt::Key_F4);
    QCOMPARE(shownWhileOpen, 0);
    // One peek costs 10: 60 - 10 = 50. The key's release in the dialog does not add to it.
    QCOMPARE(frame->State().score, 50);
    // The next peek works as usual.
    frame->activateWindow();
    // Keys reach the board only when it has the focus, which the closed dialog may have left
    // elsewhere.
    frame->Client()->setFocus();
    QTest::keyPress(frame->Client(), Qt::Key_C);
    QCOMPARE(frame->State().peekShown, 1);
    QTest::keyRelease(frame->Client(), Qt::Key_C);
    QTRY_COMPARE(frame->State().score, 40);  // once the grace for a repeat has passed
}

void TestFrameWindow::releaseDeliveredWhenMenuOpensWhileHeld()
{
    frame = MakeFrame();
    QVERIFY(frame);
    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    QTest::mousePress(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    // Alt+O is the letter marked in "&Options", so the menu opens from the keyboard while the
    // mouse button is still down on the second card.
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::AltModifier);
    QMenu* options = frame->menuBar()->actions().at(1)->menu();
    QTRY_VERIFY(options->isVisible());
    // Sums the two cards: 0 once the mismatched pair has been judged and turned back. It is polled
    // because the menu's opening is worked through in the event loop.
    QTRY_COMPARE(frame->GameBoard().faceUp[a] + frame->GameBoard().faceUp[b], 0);
    QCOMPARE(frame->State().score, 59);
    options->close();
    QTest::mouseRelease(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, b));
    // Unchanged by the late release: the mismatch has already cost its one point.
    QCOMPARE(frame->State().score, 59);
}

void TestFrameWindow::startSoundBeforeAnyBar()
{
    gameSettings = GameSettings();
    // The sound must be enabled in the globals before Create, during which it is played. The path
    // need not exist, since the probe only records it.
    gameSettings.soundEnabled[SoundStart] = 1;
    gameSettings.soundFile[SoundStart] = "/nonexistent/start.wav";
    screenWidth = ScreenWidth();
    SoundProbeFrame probe;
    QVERIFY(probe.Create(QRect(30, 30, 800, 620), CMainFrame::WindowRect::Content));
    // Compares the whole list, so a second sound during Create fails as well.
    QCOMPARE(probe.played, std::vector<std::string>{"/nonexistent/start.wav"});
    QVERIFY(!probe.barsAtFirstSound);

    gameSettings.soundEnabled[SoundStart] = 0;
    SoundProbeFrame silent;
    // With the start sound disabled, nothing at all may be played while the window is created.
    QVERIFY(silent.Create(QRect(30, 30, 800, 620), CMainFrame::WindowRect::Content));
    QVERIFY(silent.played.empty());
}

void TestFrameWindow::everyTimedDealStartsClock()
{
    frame = MakeFrame([](GameSettings& s) { s.timerEnabled = 1; });
    QVERIFY(frame);
    QVERIFY(frame->ClockRunning());  // the first paint's deal
    // Stops the clock, so that the next deal has to start it anew. Without this step a clock still
    // running from the deal before would hide one that failed to start it.
    QCOMPARE(QuitInsideLoop(*frame), 1);
    QVERIFY(!frame->ClockRunning());
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QVERIFY(frame->ClockRunning());
    QCOMPARE(QuitInsideLoop(*frame), 1);
    QVERIFY(!frame->ClockRunning());
    frame->NewGame();  // the Options command's way
    QVERIFY(frame->ClockRunning());
    // Switching the timer off deals as well, and that deal must leave the clock stopped. The F2
    // that follows shows that later deals do not bring it back.
    QTest::keyClick(frame.get(), Qt::Key_F5);  // timer off
    QVERIFY(!frame->ClockRunning());
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QVERIFY(!frame->ClockRunning());
}

// What was typed is stored even when the dialog is left with Escape. Only an empty name confirmed
// with OK becomes "Anonymous"; an empty one left with Escape stays empty.
void TestFrameWindow::hallOfFameNameHoweverDialogCloses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byOk");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Escape after a name") << "Kim" << false << "Kim";
    QTest::newRow("Escape with nothing typed") << "" << false << "";
    QTest::newRow("OK with nothing typed") << "" << true << "Anonymous";
    QTest::newRow("OK after a name") << "Lee" << true << "Lee";
}

void TestFrameWindow::hallOfFameNameHoweverDialogCloses()
{
    QFETCH(QString, typed);
    QFETCH(bool, byOk);
    QFETCH(QString, stored);
    frame = MakeFrame([](GameSettings& s) { s.cardCount = 8; });
    QVERIFY(frame);
    // A value from before the dialog. If the typed text were not taken over on Escape, this would
    // turn up in the list instead of the empty name.
    highScoreName = "left over";
    // Prepared before the cards are clicked, since the last match opens the name dialog from
    // within ClickCell, which returns only after the dialog has closed.
    AnswerNextModal([typed, byOk](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>();
        QVERIFY(name);
        QTest::keyClicks(name, typed);
        // The answer to the message box is set up before the key that closes the name dialog,
        // because that key sets off the rest and the box would otherwise wait for ever.
        AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
        QTest::keyClick(name, byOk ? Qt::Key_Return : Qt::Key_Escape);
    });
    // Plays the whole game by clicking matching cells two by two. A group of four cells gives the
    // pairs 0-1 and 2-3; the bound i + 1 keeps an odd cell from being paired past the end.
    for (auto& [key, cells] : KeyGroups(*frame))
        for (size_t i = 0; i + 1 < cells.size(); i += 2) {
            ClickCell(*frame, cells[i]);
            ClickCell(*frame, cells[i + 1]);
        }
    QCOMPARE(QString::fromStdString(gameSettings.hallOfFame[0].name), stored);
    // The same in all rows: the way the dialog is closed decides the name, never the score.
    QCOMPARE(gameSettings.hallOfFame[0].score, 1100);
}

void TestFrameWindow::helpCommands_data()
{
    // Either "F1" alone or a kind and a number: "menu" and "id" take a command id, "button" a
    // toolbar position. The test splits it at the blank.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("context");
    QTest::newRow("F1") << "F1" << 0;
    QTest::newRow("Help Topics item") << "menu 57667" << 0;
    QTest::newRow("Help Topics button") << "button 13" << 0;
    // Sent straight to the router, without a key, menu item or button.
    QTest::newRow("default help") << "id 57671" << 0;
    QTest::newRow("How To Play") << "menu 32797" << int(IDH_HOW_TO_PLAY);
    QTest::newRow("Keyboard Shortcuts") << "menu 32798" << int(IDH_KEYBOARD);
}

void TestFrameWindow::helpCommands()
{
    QFETCH(QString, how);
    QFETCH(int, context);
    frame = MakeFrame();
    QVERIFY(frame);
    // Makes sure that the viewer found at the end was opened by this row and not left from the one
    // before.
    QVERIFY(!HelpViewer::Instance());
    const QStringList words = how.split(' ');
    if (words[0] == "F1")
        QTest::keyClick(frame.get(), Qt::Key_F1);
    else if (words[0] == "menu")
        frame->MenuAction(words[1].toInt())->trigger();
    else if (words[0] == "button")
        QTest::mouseClick(frame->ToolBar()->widgetForAction(frame->ToolbarButton(words[1].toInt())), Qt::LeftButton);
    else
        frame->Router().Dispatch(words[1].toInt());
    QCOMPARE(HelpContext(), long(context));
}

void TestFrameWindow::contextHelpModeClickOnBoard()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    // Entering help mode changes the prompt and the cursor but opens no help yet: the topic
    // depends on what is clicked next.
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("Select an object on which to get Help"));
    QVERIFY(QApplication::overrideCursor());
    QVERIFY(!HelpViewer::Instance());
    ClickCell(*frame, 0);
    QCOMPARE(HelpContext(), long(IDH_HOW_TO_PLAY));
    // The click only asked for help: no card turned.
    QCOMPARE(frame->GameBoard().faceUp[0], 0);
    // 1 means that the next click is still a first pick, so the click did not enter play at all.
    QCOMPARE(frame->State().firstPickNext, 1);
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
    QVERIFY(!QApplication::overrideCursor());
    // Help mode is over: the next click plays.
    frame->activateWindow();
    // The frame is activated again first, because the help viewer has opened in the meantime.
    ClickCell(*frame, 0);
    QCOMPARE(frame->GameBoard().faceUp[0], 1);
}

void TestFrameWindow::contextHelpModeEscape()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(frame.get(), Qt::Key_Escape);
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
    QVERIFY(!QApplication::overrideCursor());
    // Escape leaves help mode without asking for anything, so no viewer may appear.
    QVERIFY(!HelpViewer::Instance());
    ClickCell(*frame, 3);
    QCOMPARE(frame->GameBoard().faceUp[3], 1);
}

void TestFrameWindow::contextHelpModeTwiceLeavesNoCursor()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    // Override cursors stack. If the second Shift+F1 pushed another one, the single Escape below
    // would pop only one and the help cursor would stay.
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("Select an object on which to get Help"));
    QTest::keyClick(frame.get(), Qt::Key_Escape);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
}

// In help mode a command is not run: it opens the help on commands and keys.
void TestFrameWindow::commandInHelpModeGivesHelp_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<long>("topic");  // keys: the shortcuts; menus and bars: their own
    QTest::newRow("F2") << "key" << long(IDH_KEYBOARD);
    QTest::newRow("New button") << "button" << long(IDH_MENUS_AND_BARS);
    QTest::newRow("New menu item") << "menu" << long(IDH_MENUS_AND_BARS);
}

void TestFrameWindow::commandInHelpModeGivesHelp()
{
    QFETCH(QString, how);
    QFETCH(long, topic);
    frame = MakeFrame();
    QVERIFY(frame);
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    // The command in each row is a new deal, which would replace 777. The score still being 777
    // shows that it was not run.
    frame->GameBoard().state.score = kMarker;
    if (how == "key")
        QTest::keyClick(frame.get(), Qt::Key_F2);
    else if (how == "button")
        QTest::mouseClick(frame->ToolBar()->widgetForAction(frame->ToolbarButton(0)), Qt::LeftButton);
    else
        frame->MenuAction(ID_GAME_NEW)->trigger();
    QCOMPARE(frame->State().score, kMarker);
    QCOMPARE(HelpContext(), topic);
    // Asking for help on one command ends help mode: the cursor is restored and the idle prompt is
    // back.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(frame->PaneText(ID_SEPARATOR), QString("For Help, press F1"));
    // Out of help mode, the same key deals.
    frame->activateWindow();
    // Shortcut keys work only in the active window, and the help viewer may hold the activation,
    // so the test waits before sending F2.
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_F2);
    // 60 is the score of a fresh deal, so the marker is gone and the key plays again.
    QCOMPARE(frame->State().score, 60);
}

// F1 on an open menu: its help, the menu closed, the highlighted item not run.
void TestFrameWindow::f1InOpenMenu()
{
    frame = MakeFrame();
    QVERIFY(frame);
    QAction* optionsPopup = frame->menuBar()->actions().at(1);
    QMenu* options = optionsPopup->menu();
    QTest::mouseClick(frame->menuBar(), Qt::LeftButton, {}, frame->menuBar()->actionGeometry(optionsPopup).center());
    QVERIFY(QTest::qWaitForWindowExposed(options));
    // Highlights the cheat item, so that there is a command which F1 could wrongly set off.
    QTest::mouseMove(options, options->actionGeometry(frame->MenuAction(ID_OPTIONS_CHEAT)).center());
    // Sent to the menu, since an open popup takes the keys and not the frame.
    QTest::keyClick(options, Qt::Key_F1);
    QCOMPARE(HelpContext(), long(IDH_MENUS_AND_BARS));
    QVERIFY(!options->isVisible());
    // Cheating starts at 1 and the highlighted item would have switched it to 0.
    QCOMPARE(gameSettings.cheatEnabled, 1);
}

void TestFrameWindow::quitGameClosesHelpAndStopsClock()
{
    frame = MakeFrame([](GameSettings& s) { s.timerEnabled = 1; });
    QVERIFY(frame);
    // Opens help first, and the timed game has its clock running, so both things that quitting
    // must end are there beforehand.
    frame->MenuAction(ID_HELP_HOW_TO_PLAY)->trigger();
    QCOMPARE(HelpContext(), long(IDH_HOW_TO_PLAY));
    QVERIFY(frame->ClockRunning());
    QCOMPARE(QuitInsideLoop(*frame), 1);
    QVERIFY(!HelpViewer::Instance());
    QVERIFY(!frame->ClockRunning());
}

QTEST_MAIN(TestFrameWindow)
#include "tst_framewindow.moc"
