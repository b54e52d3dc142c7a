// The real program under a real window manager (openbox, started here) on the X server's
// screen: the whole window with its frame takes the rectangle for the screen's width (below a
// panel when built with DUVO_TOP_PANEL, under a title bar of DUVO_TITLE_BAR pixels when built
// with that), the board and every status pane are in view and readable, the hints the window
// manager reads allow no maximizing of the window and no minimizing or maximizing of a dialog,
// and the bottom-right card takes a real click.
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "answermodal.h"
#include "cgameapp.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "gamesettings.h"
#include "messagebox.h"
#include "resourceids.h"

extern char** environ;

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The CARDINAL values of a window's property, empty when it has none.
std::vector<uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window, const char* property)
{
    std::vector<uint32_t> values;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, Atom(connection, property), XCB_ATOM_ANY, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

// The names of a window's ATOM property, empty when it has none.
QStringList AtomNames(xcb_connection_t* connection, xcb_window_t window, const char* property)
{
    QStringList names;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, Atom(connection, property), XCB_ATOM_ATOM, 0, 64),
        nullptr);
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
            xcb_get_atom_name_reply_t* name =
                xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atoms[i]), nullptr);
            if (name)
                names << QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
            free(name);
        }
    }
    free(reply);
    return names;
}

#ifdef DUVO_TITLE_BAR
// An openbox set-up whose theme has a title bar DUVO_TITLE_BAR pixels high: the system's
// Clearlooks theme with more padding, in a folder of its own. Returns the rc.xml to start
// openbox with, or an empty string.
QString TallTitleBarConfig(const QString& folder)
{
    QFile theme("/usr/share/themes/Clearlooks/openbox-3/themerc"), rc("/etc/xdg/openbox/rc.xml");
    if (!theme.open(QIODevice::ReadOnly) || !rc.open(QIODevice::ReadOnly))
        return {};
    // The title bar is the label's 15 pixels, twice the padding and a border of 1.
    const int padding = (DUVO_TITLE_BAR - 16) / 2;
    QByteArray themeText = theme.readAll();
    themeText.replace("padding.height: 2", "padding.height: " + QByteArray::number(padding));
    QDir().mkpath(folder + "/themes/Tall/openbox-3");
    QByteArray rcText = rc.readAll();
    rcText.replace("<name>Clearlooks</name>", "<name>Tall</name>");
    const QString config = folder + "/rc.xml";
    QFile themeOut(folder + "/themes/Tall/openbox-3/themerc"), rcOut(config);
    if (!themeOut.open(QIODevice::WriteOnly) || themeOut.write(themeText) != themeText.size()
        || !rcOut.open(QIODevice::WriteOnly) || rcOut.write(rcText) != rcText.size())
        return {};
    return config;
}
#endif

// Starts openbox on $DISPLAY and waits until it manages windows. It names
// itself on the root window early in its start and drops the requests to map
// a window that reach it before its start is over (seconds later on a busy
// machine): a window mapped then is never managed, and never activated. So a
// probe window is mapped, again every quarter second, until openbox has framed
// it. Returns openbox's process id, or 0.
pid_t StartOpenbox(QString& problem)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        problem = "no X server";
        xcb_disconnect(connection);
        return 0;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>("openbox"), const_cast<char*>("--sm-disable")};
    std::vector<char*> env;
    for (char** variable = environ; *variable; ++variable)
        env.push_back(*variable);
#ifdef DUVO_TITLE_BAR
    static QTemporaryDir themes;
    static QByteArray config = QFile::encodeName(TallTitleBarConfig(themes.path()));
    static QByteArray dataHome = "XDG_DATA_HOME=" + QFile::encodeName(themes.path());
    if (config.isEmpty()) {
        problem = "the tall title bar theme could not be written";
        xcb_disconnect(connection);
        return 0;
    }
    argv.insert(argv.end(), {const_cast<char*>("--config-file"), config.data()});
    env.push_back(dataHome.data());
#endif
    argv.push_back(nullptr);
    env.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "openbox", &actions, nullptr, argv.data(), env.data()) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer sinceMap;
    while (pid > 0 && Cardinals(connection, probe, "_NET_FRAME_EXTENTS").empty()) {
        if ((!sinceMap.isValid() || sinceMap.elapsed() >= 250) &&
            !Cardinals(connection, screen->root, "_NET_SUPPORTING_WM_CHECK").empty()) {
            xcb_map_window(connection, probe);
            xcb_flush(connection);
            sinceMap.start();
        }
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid || waited.elapsed() > 60000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            pid = 0;
            break;
        }
        QThread::msleep(20);
    }
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    xcb_disconnect(connection);
    if (pid == 0)
        problem = "openbox could not be started (scripts/deps.sh --tests installs it)";
    return pid;
}

#ifdef DUVO_TOP_PANEL
// A panel along the top of the screen, as a desktop's task bar is: a dock window
// that reserves DUVO_TOP_PANEL pixels, so the window manager's work area starts
// below it. Stays while the connection it was made on is open.
xcb_connection_t* ShowTopPanel()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return connection;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t panel = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, panel, screen->root, 0, 0, screen->width_in_pixels,
                      DUVO_TOP_PANEL, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t dock = Atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel, Atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each along its edge
    const uint32_t strut[12] = {0, 0, DUVO_TOP_PANEL, 0, 0, 0, 0, 0, 0, uint32_t(screen->width_in_pixels - 1), 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel, Atom(connection, "_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_map_window(connection, panel);
    xcb_flush(connection);
    return connection;
}
#endif

// The window's outer rectangle as the X server and the window manager hold it:
// the content's place on the root window grown by the frame extents openbox reports.
QRect OuterOnServer(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const std::vector<uint32_t> extents = Cardinals(connection, id, "_NET_FRAME_EXTENTS");
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (extents.size() != 4 || !geometry) {
        free(geometry);
        return QRect();
    }
    xcb_translate_coordinates_reply_t* where = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr);
    QRect outer;
    if (where)
        outer = QRect(where->dst_x - int(extents[0]), where->dst_y - int(extents[2]),
                      geometry->width + int(extents[0] + extents[1]), geometry->height + int(extents[2] + extents[3]));
    free(where);
    free(geometry);
    return outer;
}

// A real button click at a point of the screen, through the X server.
void ClickOnScreen(QPoint point)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(point.x()),
                        int16_t(point.y()), 0);
    xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
}

QRect GlobalRect(QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

QString Describe(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr uint32_t kMotifFunctions = 1, kMotifDecorations = 2;
constexpr uint32_t kFunctionAll = 1, kFunctionMinimize = 8, kFunctionMaximize = 16, kFunctionClose = 32;
constexpr uint32_t kDecorationAll = 1, kDecorationTitle = 8, kDecorationMenu = 16, kDecorationMinimize = 32,
                   kDecorationMaximize = 64;
// The flags of WM_NORMAL_HINTS that say a minimum and a maximum size follow.
constexpr uint32_t kMinSize = 16, kMaxSize = 32;

}  // namespace

class TestWindowManager : public QObject {
    Q_OBJECT
public:
    TestWindowManager(CGameApp& app, QString problem) : app(app), problem(std::move(problem)) {}

private slots:
    void initTestCase();

    void windowTakesItsRectangle();
    void boardAndBarsInTheContent();
    void windowHintsAllowNoMaximizing();
    void dialogHintsAllowNoMinimizingOrMaximizing_data();
    void dialogHintsAllowNoMinimizingOrMaximizing();
    void statusPanesReadable_data();
    void statusPanesReadable();
    void bottomRightCardTakesAClick();

private:
    CMainFrame& Frame() { return *app.m_pMainFrame; }
    QSize NeededContent() const;
    QRect Expected() const;
    CGameApp& app;
    QString problem;
};

// What the content must hold: the menu bar, the whole board from the client area's corner
// and the status bar below it.
QSize TestWindowManager::NeededContent() const
{
    CMainFrame& frame = *app.m_pMainFrame;
    const BoardState& s = frame.State();
    const CellRect& last = frame.GameBoard().cellRect[Board::CellNumber(s.rows - 1, s.columns - 1)];
    return QSize(last.right, frame.menuBar()->height() + last.bottom + frame.StatusBar()->height());
}

// The outer rectangle for the X server's screen: the rectangle for its width, frame included,
// moved onto the work area when a panel covers its corner, and larger by what the content
// lacks when the frame leaves too little room inside it.
QRect TestWindowManager::Expected() const
{
    const QRect rect = CGameApp::MainWindowRect(screenWidth);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner(std::max(rect.left(), area.left()), std::max(rect.top(), area.top()));
    const QMargins frame = app.m_pMainFrame->windowHandle()->frameMargins();
    return QRect(corner, rect.size().expandedTo(NeededContent().grownBy(frame)));
}

void TestWindowManager::initTestCase()
{
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(app.m_pMainFrame);
    QCOMPARE(screenWidth, QGuiApplication::primaryScreen()->geometry().width());
#ifdef DUVO_TOP_PANEL
    // The work area the window manager derives from the panel reaches the program.
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry().top(), DUVO_TOP_PANEL, 10000);
#endif
    // The frame comes once openbox has taken the window; the window is then fitted to it.
    QTRY_VERIFY_WITH_TIMEOUT(Frame().frameGeometry() != Frame().geometry(), 10000);
    // Only a window openbox manages can be activated: a request made before
    // it has taken the window (late on a busy machine) is dropped.
    Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Frame(), 10000));
    QTRY_COMPARE_WITH_TIMEOUT(Frame().frameGeometry(), Expected(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(OuterOnServer(&Frame()), Expected(), 10000);
}

void TestWindowManager::windowTakesItsRectangle()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = OuterOnServer(&Frame());
    qInfo("screen %s, work area %s, window %s, content %s", qPrintable(Describe(screen)),
          qPrintable(Describe(QGuiApplication::primaryScreen()->availableGeometry())), qPrintable(Describe(outer)),
          qPrintable(Describe(Frame().geometry())));
    QVERIFY2(screen.contains(outer), qPrintable(Describe(outer)));
    QCOMPARE(outer, Expected());
    const QRect rect = CGameApp::MainWindowRect(screenWidth);
#ifdef DUVO_TITLE_BAR
    QCOMPARE(Frame().windowHandle()->frameMargins().top(), DUVO_TITLE_BAR);
    // Too little room under the title bar: the window is taller by exactly what was missing.
    QCOMPARE(outer.width(), rect.width());
    if (outer.height() > rect.height()) {
        const BoardState& s = Frame().State();
        QCOMPARE(Frame().StatusBar()->geometry().top(),
                 Frame().GameBoard().cellRect[Board::CellNumber(s.rows - 1, s.columns - 1)].bottom);
    }
#else
    QCOMPARE(outer.size(), rect.size());
#endif
#ifndef DUVO_TOP_PANEL
    QCOMPARE(outer.topLeft(), rect.topLeft());
#endif
    QCOMPARE(Frame().minimumSize(), Frame().maximumSize());
}

void TestWindowManager::boardAndBarsInTheContent()
{
    CMainFrame& frame = Frame();
    const BoardState& s = frame.State();
    const CellRect& last = frame.GameBoard().cellRect[Board::CellNumber(s.rows - 1, s.columns - 1)];
    QCOMPARE(QPoint(last.right, last.bottom), screenWidth < 800 ? QPoint(625, 404) : QPoint(781, s.topOffset + 496));
    ClientArea* client = frame.Client();
    QVERIFY2(last.right <= client->width(), qPrintable(Describe(client->geometry())));
    QVERIFY(frame.StatusBar()->isVisible());
    QVERIFY2(last.bottom <= frame.StatusBar()->geometry().top(), qPrintable(Describe(frame.StatusBar()->geometry())));
    QCOMPARE(frame.StatusBar()->geometry().bottom(), client->height() - 1);
    if (QToolBar* toolbar = frame.ToolBar())
        QVERIFY(toolbar->geometry().bottom() < s.topOffset);
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(GlobalRect(client)));
}

// The main window: a caption, a system menu, a minimize box and a close box, and no sizing
// border or maximize box, as the window manager reads its hints: the fixed size in the normal
// hints, and the Motif hints. Openbox allows it no maximizing (it still draws the maximize
// button, in its disabled look) and no resizing.
void TestWindowManager::windowHintsAllowNoMaximizing()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(Frame().winId());
    const std::vector<uint32_t> motif = Cardinals(connection, id, "_MOTIF_WM_HINTS");
    QCOMPARE(motif.size(), size_t(5));
    const uint32_t functions = motif[1], decorations = motif[2];
    QVERIFY(motif[0] & kMotifFunctions && motif[0] & kMotifDecorations);
    QCOMPARE(functions & (kFunctionAll | kFunctionMaximize), 0u);
    QCOMPARE(functions & (kFunctionMinimize | kFunctionClose), kFunctionMinimize | kFunctionClose);
    QCOMPARE(decorations & (kDecorationAll | kDecorationMaximize), 0u);
    QCOMPARE(decorations & (kDecorationTitle | kDecorationMenu | kDecorationMinimize),
             kDecorationTitle | kDecorationMenu | kDecorationMinimize);
    const std::vector<uint32_t> normal = Cardinals(connection, id, "WM_NORMAL_HINTS");
    QVERIFY(normal.size() >= 9);
    QVERIFY(normal[0] & kMinSize && normal[0] & kMaxSize);
    QCOMPARE(QSize(int(normal[5]), int(normal[6])), QSize(int(normal[7]), int(normal[8])));  // minimum = maximum
    QCOMPARE(QSize(int(normal[5]), int(normal[6])), Frame().size());

    QStringList allowed;
    QTRY_VERIFY_WITH_TIMEOUT(!(allowed = AtomNames(connection, id, "_NET_WM_ALLOWED_ACTIONS")).isEmpty(), 10000);
    qInfo("window manager allows: %s", qPrintable(allowed.join(' ')));
    for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"})
        QVERIFY2(allowed.contains(action), action);
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!allowed.contains(action), action);
}

void TestWindowManager::dialogHintsAllowNoMinimizingOrMaximizing_data()
{
    QTest::addColumn<int>("command");  // 0: a message box
    QTest::newRow("About") << int(ID_APP_ABOUT);
    QTest::newRow("Game Options") << int(ID_OPTIONS_GAME);
    QTest::newRow("Hall of Fame") << int(ID_GAME_HALL_OF_FAME);
    QTest::newRow("message box") << 0;
}

// Each dialog: a caption, a system menu and a close box, and no minimize or maximize box or
// sizing border in the hints it gives the window manager, which allows it no maximizing and
// no resizing. (Openbox offers every dialog its minimize button whatever the hints say.)
void TestWindowManager::dialogHintsAllowNoMinimizingOrMaximizing()
{
    QFETCH(int, command);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::vector<uint32_t> motif, normal;
    QStringList allowed;
    QString caption;
    AnswerNextModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        const auto id = xcb_window_t(dialog->winId());
        // The window manager writes what it allows once it has taken the window.
        QElapsedTimer waited;
        waited.start();
        while ((allowed = AtomNames(connection, id, "_NET_WM_ALLOWED_ACTIONS")).isEmpty() && waited.elapsed() < 10000)
            QTest::qWait(20);
        motif = Cardinals(connection, id, "_MOTIF_WM_HINTS");
        normal = Cardinals(connection, id, "WM_NORMAL_HINTS");
        dialog->close();
    }, &Frame());
    if (command)
        Frame().Router().Dispatch(command);
    else
        MessageBox(&Frame(), "A question for the window manager", "Duvo32", MB_OK | MB_ICONINFORMATION);
    // The main window takes the keys again for the tests that follow.
    Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
    qInfo("%s: window manager allows: %s", qPrintable(caption), qPrintable(allowed.join(' ')));
    QVERIFY2(!allowed.isEmpty(), "the dialog was never managed");
    QCOMPARE(motif.size(), size_t(5));
    QCOMPARE(motif[1] & (kFunctionAll | kFunctionMinimize | kFunctionMaximize), 0u);
    QCOMPARE(motif[2] & (kDecorationAll | kDecorationMinimize | kDecorationMaximize), 0u);
    QCOMPARE(motif[2] & (kDecorationTitle | kDecorationMenu), kDecorationTitle | kDecorationMenu);
    QVERIFY(normal.size() >= 9 && normal[0] & kMinSize && normal[0] & kMaxSize);
    QCOMPARE(QSize(int(normal[5]), int(normal[6])), QSize(int(normal[7]), int(normal[8])));
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!allowed.contains(action), action);
    QVERIFY2(allowed.contains("_NET_WM_ACTION_CLOSE"), "close");
}

void TestWindowManager::statusPanesReadable_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("gameType");
    QTest::newRow("running") << false << 960 << int(MatchFaceValue);
    QTest::newRow("paused, longest rule") << true << 3000 << int(MatchColorAndValue);
}

// Every fixed pane shows its whole text, none covers another, and the score is
// on the screen; the message pane shows its idle text whole.
void TestWindowManager::statusPanesReadable()
{
    QFETCH(bool, paused);
    QFETCH(int, score);
    QFETCH(int, gameType);
    CMainFrame& frame = Frame();
    gameSettings.gameType = gameType;
    frame.GameBoard().state.score = score;
    if (paused != bool(frame.State().gamePaused))
        QTest::keyClick(&frame, Qt::Key_F3);
    QCOMPARE(bool(frame.State().gamePaused), paused);
    frame.Router().RunIdleUpdate();
    QApplication::processEvents();

    QStatusBar* bar = frame.StatusBar();
    const QList<QLabel*> panes = bar->findChildren<QLabel*>();
    QCOMPARE(panes.size(), 5);
    QStringList widths;
    for (QLabel* pane : panes)
        widths << QStringLiteral("\"%1\" %2").arg(pane->text()).arg(pane->width());
    qInfo("status bar %d px high, panes: %s", bar->height(), qPrintable(widths.join(", ")));
    for (QLabel* pane : panes) {
        const QString text = pane->text();
        QVERIFY2(pane->isVisible(), qPrintable(text));
        QVERIFY2(bar->rect().contains(pane->geometry()), qPrintable(text + ": " + Describe(pane->geometry())));
        // The text and a little room on either side of it.
        QVERIFY2(pane->contentsRect().width() >= pane->fontMetrics().horizontalAdvance(text) + 4,
                 qPrintable(QStringLiteral("%1: %2 wide").arg(text).arg(pane->contentsRect().width())));
        for (QLabel* other : panes)
            QVERIFY2(other == pane || !pane->geometry().intersects(other->geometry()),
                     qPrintable(text + " / " + other->text()));
    }
    QCOMPARE(frame.PaneText(ID_SEPARATOR), QString("For Help, press F1"));
    QCOMPARE(frame.PaneText(ID_INDICATOR_SCORE), QStringLiteral("Score : %1").arg(score));
    QCOMPARE(frame.PaneText(ID_INDICATOR_PAUSE), paused ? QString("Game Paused") : QString());
    for (QLabel* pane : panes)
        if (pane->text() == frame.PaneText(ID_INDICATOR_SCORE))
            QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(GlobalRect(pane)));
    if (paused)
        QTest::keyClick(&frame, Qt::Key_F3);
}

// The player's pointer reaches the last card of the bottom row, through the
// window manager's frame and the X server.
void TestWindowManager::bottomRightCardTakesAClick()
{
    CMainFrame& frame = Frame();
    frame.NewGame();
    QApplication::processEvents();
    const BoardState& s = frame.State();
    const int cell = Board::CellNumber(s.rows - 1, s.columns - 1);
    QCOMPARE(frame.GameBoard().CardsInPlay(), s.rows * s.columns);  // the full grid is dealt
    const CellRect& r = frame.GameBoard().cellRect[cell];
    const QPoint point = frame.Client()->mapToGlobal(QPoint(r.right - 4, r.bottom - 4));
    QVERIFY2(QGuiApplication::primaryScreen()->geometry().contains(point), qPrintable(QString("%1,%2").arg(point.x()).arg(point.y())));
    QCOMPARE(frame.GameBoard().faceUp[cell], 0);
    ClickOnScreen(point);
    QTRY_COMPARE(frame.GameBoard().faceUp[cell], 1);
}

int main(int argc, char** argv)
{
    QString problem;
#ifdef DUVO_TOP_PANEL
    xcb_connection_t* panel = ShowTopPanel();
#endif
    const pid_t openbox = StartOpenbox(problem);
    int failures;
    {
        CGameApp app(argc, argv);
        if (!app.InitInstance())
            return 2;
        TestWindowManager test(app, problem);
        failures = QTest::qExec(&test, argc, argv);
        app.ExitInstance(0);
    }
    if (openbox > 0) {
        ::kill(openbox, SIGTERM);
        ::waitpid(openbox, nullptr, 0);
    }
#ifdef DUVO_TOP_PANEL
    xcb_disconnect(panel);
#endif
    return failures;
}

#include "tst_windowmanager.moc"
