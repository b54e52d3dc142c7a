// The commands routed to the application object, on the real program started
// in this process: About, Hall of Fame and Game Options from menu, toolbar and keys.
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <xcb/xcb.h>

#include "answermodal.h"
#include "cgameapp.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "cpropertysheet.h"
#include "gamesettings.h"
#include "resourceids.h"

namespace {
// Searches the whole widget tree below the dialog, not just its direct children. Labels without
// text, such as picture labels, are left out so that a test can compare the complete list.
QStringList LabelTexts(QWidget* dialog)
{
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

// The match is exact, so a mnemonic ampersand in the button's text would count as a difference.
// Gives null when no button matches.
QPushButton* ButtonNamed(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The value of a property the X server holds for a window; empty when it has none.
QByteArray X11Property(QWidget* window, const QByteArray& name)
{
    // Null when Qt runs on another platform than X11; the property then reads as empty.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    xcb_connection_t* connection = x11->connection();
    // The 1 asks only for an atom that already exists. For an unknown name the reply carries no
    // atom, the property request below then fails, and the result is empty as well.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.constData()), nullptr);
    if (!atom)
        return {};
    // The first 0 leaves the property in place on the server. The length limit counts 32-bit
    // units, so 1 << 20 allows 4 MiB; the seven icon sizes expected below need 90190 units.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         1 << 20),
        nullptr);
    QByteArray value;
    // QByteArray copies the bytes here, which is why both replies can be freed before returning.
    if (reply)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    free(reply);
    free(atom);
    return value;
}

// The caption the X server holds for a window, as a window manager shows it.
QString X11Caption(QWidget* window) { return QString::fromUtf8(X11Property(window, "_NET_WM_NAME")); }

// The sides of the icon pictures the X server holds for a window: each is
// width, height and that many pixels, in 32-bit items.
QList<int> X11IconSizes(QWidget* window)
{
    const QByteArray icon = X11Property(window, "_NET_WM_ICON");
    const auto* items = reinterpret_cast<const uint32_t*>(icon.constData());
    const size_t count = size_t(icon.size()) / 4;
    QList<int> sides;
    // Steps from header to header: a 16 by 16 picture takes 2 + 256 items, so the next one starts
    // at item 258. An empty property gives a count of 0 and an empty list. Only the width is
    // recorded.
    for (size_t at = 0; at + 2 <= count; at += 2 + size_t(items[at]) * items[at + 1])
        sides.append(int(items[at]));
    return sides;
}

// What the window system had been given when start-up returned.
QList<int> iconSizesAtStart;

QPoint CellCenter(CMainFrame& frame, int cell)
{
    const CellRect& r = frame.GameBoard().cellRect[cell];
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
}  // namespace

// The tests share one application, one main frame and the global game settings, and Qt Test runs
// them in the order declared. Whatever a test leaves behind, such as the timer setting or the
// score, is the next one's starting point, so tests that need a known board deal first.
class TestAppCommands : public QObject {
    Q_OBJECT
public:
    explicit TestAppCommands(CGameApp& app) : app(app) {}

private slots:
    void init();

    void mainWindowTitleAndFrame();
    void captionsOnScreen();
    void iconSizesAfterTheFirstPaint();
    void aboutFromMenuAndToolbar_data();
    void aboutFromMenuAndToolbar();
    void aboutStopsTheClockNotTheGame();
    void hallOfFameFromMenu();
    void gameOptionsFromF4AndToolbar_data();
    void gameOptionsFromF4AndToolbar();
    void heldCardJudgedWhenOptionsOpen();
    void heldCardLosingAsksOverTheSheet();

private:
    CMainFrame& Frame() { return *app.m_pMainFrame; }
    CGameApp& app;
};

void TestAppCommands::init()
{
    // A failed check here makes Qt Test skip the test function. The window has to be active again
    // each time because the tests send it keys and an earlier dialog may have taken the
    // activation.
    QVERIFY(app.m_pMainFrame);
    Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
}

void TestAppCommands::mainWindowTitleAndFrame()
{
    QCOMPARE(Frame().windowTitle(), QString("Duvo32"));
    QVERIFY(!(Frame().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Frame().windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(Frame().minimumSize(), Frame().maximumSize());
    QVERIFY(!Frame().GameBoard().NeedsFirstDeal());
}

// Start-up gives the window system no icon to draw; every size follows once
// the window has been painted.
void TestAppCommands::iconSizesAfterTheFirstPaint()
{
    // Looks at the copy main took before any test ran, since by now the window may have been
    // painted.
    QVERIFY(iconSizesAtStart.isEmpty());
    // Retries while handling events, as the painting that brings the icons happens in the event
    // loop.
    QTRY_COMPARE(X11IconSizes(&Frame()), (QList<int>{16, 24, 32, 48, 64, 128, 256}));
}

// Captions reach the screen exactly as the program gives them, nothing appended.
void TestAppCommands::captionsOnScreen()
{
    QCOMPARE(X11Caption(&Frame()), QString("Duvo32"));
    QStringList captions;
    bool allExposed = true;
    const auto record = [&](QWidget* modal) {
        // The wait stands on the left of && so that it still runs for later dialogs after one has
        // failed.
        allExposed = QTest::qWaitForWindowExposed(modal) && allExposed;
        captions << X11Caption(modal);
    };
    // Each answer is set up before its command, because the command comes back only after the
    // dialog has been closed.
    AnswerNextModal([&](QWidget* modal) {
        record(modal);
        dynamic_cast<CPropertySheet*>(modal)->CancelButton()->click();
    });
    QTest::keyClick(&Frame(), Qt::Key_F4);
    Frame().activateWindow();
    AnswerNextModal([&](QWidget* modal) {
        record(modal);
        ButtonNamed(modal, "OK")->click();
    });
    Frame().MenuAction(ID_GAME_HALL_OF_FAME)->trigger();
    AnswerNextModal([&](QWidget* modal) {
        record(modal);
        ButtonNamed(modal, "OK")->click();
    });
    Frame().MenuAction(ID_APP_ABOUT)->trigger();
    QVERIFY(allExposed);
    QCOMPARE(captions, (QStringList{"Duvo32 - Game Options", "Duvo32 - Hall of Fame", "About Duvo32"}));
}

void TestAppCommands::aboutFromMenuAndToolbar_data()
{
    QTest::addColumn<bool>("toolbar");
    QTest::newRow("Help menu") << false;
    QTest::newRow("toolbar button") << true;
}

void TestAppCommands::aboutFromMenuAndToolbar()
{
    QFETCH(bool, toolbar);
    QString title;
    QStringList labels;
    AnswerNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        labels = LabelTexts(modal);
        QPushButton* ok = ButtonNamed(modal, "OK");
        QVERIFY(ok);
        ok->click();
    });
    // Both rows must lead to the same dialog, so the checks after this branch are shared.
    if (toolbar)
        QTest::mouseClick(Frame().ToolBar()->widgetForAction(Frame().ToolbarButton(15)), Qt::LeftButton);
    else
        Frame().MenuAction(ID_APP_ABOUT)->trigger();
    QCOMPARE(title, QString("About Duvo32"));
    QCOMPARE(labels, QStringList{"Duvo32 Version 3.0"});
    QVERIFY(!QApplication::activeModalWidget());
}

void TestAppCommands::aboutStopsTheClockNotTheGame()
{
    // F5 toggles the timer, so it is pressed only when the timer is off.
    if (!gameSettings.timerEnabled)
        QTest::keyClick(&Frame(), Qt::Key_F5);
    QVERIFY(Frame().ClockRunning());
    QTest::mouseClick(Frame().Client(), Qt::LeftButton, {}, CellCenter(Frame(), 0));
    const int start = Frame().State().score;
    // The score must first be seen falling; otherwise an unchanged score during the dialog would
    // prove nothing.
    QVERIFY(QTest::qWaitFor([&] { return Frame().State().score < start; }, 5000));
    // Starting at -1 makes the checks for 0 fail if the dialog never opens.
    int during = -1;
    int pausedDuring = -1;
    AnswerNextModal([&](QWidget* modal) {
        const int before = Frame().State().score;
        // qWait keeps handling events, so a clock still running would get its ticks and lower the
        // score.
        QTest::qWait(2600);
        during = before - Frame().State().score;
        pausedDuring = Frame().State().gamePaused;
        ButtonNamed(modal, "OK")->click();
    });
    Frame().MenuAction(ID_APP_ABOUT)->trigger();
    QCOMPARE(during, 0);
    QCOMPARE(pausedDuring, 0);
    Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
    QTest::keyClick(&Frame(), Qt::Key_F5);  // timer off again, a new game
    // Later tests compare exact scores, which a running clock would spoil.
    QCOMPARE(gameSettings.timerEnabled, 0);
}

void TestAppCommands::hallOfFameFromMenu()
{
    // Written straight into the shared settings, before the command opens the dialog that shows
    // them.
    gameSettings.hallOfFame[0] = {"Ann", 2000};
    gameSettings.hallOfFame[1] = {"Bob", 850};
    QString title;
    QStringList labels;
    AnswerNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        labels = LabelTexts(modal);
        QPushButton* ok = ButtonNamed(modal, "OK");
        QVERIFY(ok);
        ok->click();
    });
    Frame().MenuAction(ID_GAME_HALL_OF_FAME)->trigger();
    QCOMPARE(title, QString("Duvo32 - Hall of Fame"));
    QVERIFY2(labels.contains("Ann  :  2000"), qPrintable(labels.join('|')));
    QVERIFY2(labels.contains("Bob  :  850"), qPrintable(labels.join('|')));
}

void TestAppCommands::gameOptionsFromF4AndToolbar_data()
{
    QTest::addColumn<bool>("toolbar");
    QTest::newRow("F4") << false;
    QTest::newRow("toolbar button") << true;
}

void TestAppCommands::gameOptionsFromF4AndToolbar()
{
    QFETCH(bool, toolbar);
    QString title;
    AnswerNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        auto* sheet = dynamic_cast<CPropertySheet*>(modal);
        QVERIFY(sheet);
        sheet->CancelButton()->click();
    });
    if (toolbar)
        QTest::mouseClick(Frame().ToolBar()->widgetForAction(Frame().ToolbarButton(5)), Qt::LeftButton);
    else
        QTest::keyClick(&Frame(), Qt::Key_F4);
    QCOMPARE(title, QString("Duvo32 - Game Options"));
}

// F4 pressed while the second card of a pair is held down: the pair is
// judged as the sheet takes the mouse, and play goes on after it.
void TestAppCommands::heldCardJudgedWhenOptionsOpen()
{
    QTest::keyClick(&Frame(), Qt::Key_F2);
    Board& board = Frame().GameBoard();
    int a = 0, b = 1;
    // Finds a card that does not match card 0: with keys 3, 3, 5 it stops at b = 2. It relies on
    // the board holding at least one such card.
    while (board.matchKey[board.CurrentGameType()][a] == board.matchKey[board.CurrentGameType()][b])
        ++b;
    const int score = Frame().State().score;
    QTest::mouseClick(Frame().Client(), Qt::LeftButton, {}, CellCenter(Frame(), a));
    // Pressed but not released, so the second card is still held when F4 arrives.
    QTest::mousePress(Frame().Client(), Qt::LeftButton, {}, CellCenter(Frame(), b));
    int upWhileOpen = -1;
    AnswerNextModal([&](QWidget* modal) {
        // A sum of 0 means both cards were already face down while the sheet was open.
        upWhileOpen = board.faceUp[a] + board.faceUp[b];
        dynamic_cast<CPropertySheet*>(modal)->CancelButton()->click();
    });
    QTest::keyClick(&Frame(), Qt::Key_F4);
    QCOMPARE(upWhileOpen, 0);
    QCOMPARE(Frame().State().score, score - 1);
    Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
    // The late release must not charge the same pair a second time.
    QTest::mouseRelease(Frame().Client(), Qt::LeftButton, {}, CellCenter(Frame(), b));
    QCOMPARE(Frame().State().score, score - 1);
    // Turning the card again shows that the board still accepts moves.
    QTest::mouseClick(Frame().Client(), Qt::LeftButton, {}, CellCenter(Frame(), b));
    QCOMPARE(board.faceUp[b], 1);
}

// The held pair that loses the game: the question comes over the open
// sheet, Yes deals, and the sheet is still there to be closed.
void TestAppCommands::heldCardLosingAsksOverTheSheet()
{
    QTest::keyClick(&Frame(), Qt::Key_F2);
    Board& board = Frame().GameBoard();
    int a = 0, b = 1;
    while (board.matchKey[board.CurrentGameType()][a] == board.matchKey[board.CurrentGameType()][b])
        ++b;
    // A mismatch costs one point, so a score of 1 drops to 0 and the game is lost.
    Frame().GameBoard().state.score = 1;
    QTest::mouseClick(Frame().Client(), Qt::LeftButton, {}, CellCenter(Frame(), a));
    QTest::mousePress(Frame().Client(), Qt::LeftButton, {}, CellCenter(Frame(), b));
    QStringList seen;
    // A std::function rather than auto, because the lambda has to pass itself on.
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
            // Each call answers a single modal, so the next answer is set up before Yes closes the
            // question and the sheet gets its turn.
            AnswerNextModal(answer);
            box->button(QMessageBox::Yes)->click();
        } else {
            seen << modal->windowTitle();
            dynamic_cast<CPropertySheet*>(modal)->CancelButton()->click();
        }
    };
    AnswerNextModal(answer);
    QTest::keyClick(&Frame(), Qt::Key_F4);
    QCOMPARE(seen, (QStringList{"Sorry ... You Lost !!\nDo you want to play again ?\n(Answer no to quit)",
                                "Duvo32 - Game Options"}));
    QCOMPARE(Frame().State().score, 60);  // Yes dealt a new game
    QCOMPARE(board.faceUp[a] + board.faceUp[b], 0);
    Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
    // This release belongs to a press from the lost game and must leave the new game's score
    // alone.
    QTest::mouseRelease(Frame().Client(), Qt::LeftButton, {}, CellCenter(Frame(), b));
    QCOMPARE(Frame().State().score, 60);
}

int main(int argc, char** argv)
{
    CGameApp app(argc, argv);
    if (!app.InitInstance())
        return 2;
    // Read before qExec, whose tests run the event loop and let the window be painted.
    iconSizesAtStart = X11IconSizes(app.m_pMainFrame);
    TestAppCommands test(app);
    const int failures = QTest::qExec(&test, argc, argv);
    app.ExitInstance(0);
    // The number of failed tests becomes the exit code, so 0 means that all passed.
    return failures;
}

#include "tst_appcommands.moc"
