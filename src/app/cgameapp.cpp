// Start-up and exit of the program.
#include "cgameapp.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "backimages.h"
#include "caboutdlg.h"
#include "cbackpalette.h"
#include "cdib.h"
#include "challoffamedlg.h"
#include "clientarea.h"
#include "commandline.h"
#include "cmainframe.h"
#include "gamesettings.h"
#include "pictures.h"
#include "privateprofile.h"
#include "resourceids.h"
#include "screenwidth.h"
#include "settingsio.h"
#include "sound.h"
#include "stringtable.h"
#include "translations.h"

namespace {
int terminationPipe[2] = {-1, -1};

void OnTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
}
}  // namespace

CGameApp::CGameApp(int& argc, char** argv) : application(argc, argv)
{
    // The desktop's language, before the first text is shown or printed.
    InstallDesktopLanguage();
    NameApplication();
    // Lets Wayland compositors match the window to the desktop entry and icon.
    QGuiApplication::setDesktopFileName("duvo32");
}

void CGameApp::NameApplication()
{
    // No display name: Qt would append it to every caption not ending with it
    // ("Duvo32 - Game Options — Duvo32"); each window names itself.
    QCoreApplication::setApplicationName(LoadString(AFX_IDS_APP_TITLE));
    QCoreApplication::setApplicationVersion(QStringLiteral(DUVO_VERSION));
}

CGameApp::~CGameApp() { delete m_pMainFrame.data(); }

int CGameApp::Run()
{
    ReportIgnoredArguments(QCoreApplication::arguments());
    if (!InitInstance())
        return ExitInstance(2);
    return ExitInstance(QApplication::exec());
}

QRect CGameApp::MainWindowRect(int width)
{
    // Below 800 the 4 x 8 board; from 800 the 5 x 10 board under the toolbar.
    if (width < kWideScreen)
        return QRect(0, 0, 640, 480);
    if (width < 1024)
        return QRect(0, 0, 800, 600);
    return QRect(30, 30, 800, 620);
}

bool CGameApp::InitInstance()
{
    profileName = SettingsFilePath();
    m_pMainFrame = new CMainFrame;
    backDib = new CDIB;
    backPalette = new CBackPalette;
    LoadSettings();
    soundDeviceId = 0;

    CMainFrame& frame = *m_pMainFrame;
    using T = CommandRouter::Target;
    frame.Router().AddHandler(T::Application, ID_APP_ABOUT, [this] { OnAppAbout(); });
    frame.Router().AddHandler(T::Application, ID_OPTIONS_GAME, [this] { OnOptionsGame(); });
    frame.Router().AddHandler(T::Application, ID_GAME_HALL_OF_FAME, [this] { OnGameHallOfFame(); });
    frame.Router().AddHandler(T::Application, ID_APP_EXIT, [this] { m_pMainFrame->close(); });
    frame.SetHallOfFameSaver([this] { SaveSettings(); });

    if (!frame.Create(MainWindowRect(screenWidth)))
        return false;
    frame.show();
    frame.Client()->repaint();

    SetWindowIconAfterFirstPaint();
    WatchForTermination();
    return true;
}

// X11 takes every size an icon lists as soon as the icon is set, and drawing
// them costs more than the rest of start-up: the window gets its icon once
// its first paint has been shown.
void CGameApp::SetWindowIconAfterFirstPaint()
{
    class FirstPaint : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    QApplication::setWindowIcon(AppIcon());
                    deleteLater();
                });
            }
            return false;
        }
    };
    auto* watcher = new FirstPaint(m_pMainFrame->Client());
    m_pMainFrame->Client()->installEventFilter(watcher);
}

// SIGTERM, SIGINT and SIGHUP end the message loop like closing the window,
// so the settings are saved; so does the desktop session ending.
void CGameApp::WatchForTermination()
{
    if (terminationPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) == 0) {
        struct sigaction action = {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            sigaction(sig, &action, nullptr);
    }
    if (terminationPipe[0] >= 0) {
        auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &application);
        QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
            char byte;
            [[maybe_unused]] const ssize_t got = ::read(terminationPipe[0], &byte, 1);
            QCoreApplication::exit(0);
        });
    }
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                     [this](QSessionManager&) { SaveSettings(); });
}

int CGameApp::ExitInstance(int quitCode)
{
    delete backDib;
    backDib = nullptr;
    delete backPalette;
    backPalette = nullptr;
    SaveSettings();
    return quitCode;
}

void CGameApp::LoadSettings()
{
    screenWidth = ScreenWidth();
    const PrivateProfile profile(profileName);
    ReadSettings(profile, gameSettings, screenWidth);
}

void CGameApp::SaveSettings()
{
    // A fresh account may have no configuration folder yet; a folder that
    // cannot be made leaves the save to fail silently.
    QDir().mkpath(QFileInfo(QString::fromStdString(profileName)).absolutePath());
    PrivateProfile profile(profileName);
    WriteSettings(profile, gameSettings);
    profile.Commit();
}

void CGameApp::OnAppAbout() { CAboutDlg(m_pMainFrame).DoModal(); }

void CGameApp::OnGameHallOfFame() { CHallOfFameDlg(m_pMainFrame).DoModal(); }
