// CGameApp: the application object. Start-up, the message loop, exit, and the
// commands routed to the application (About, Game Options, Hall of Fame, Exit).
#pragma once

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <string>

class CMainFrame;

class CGameApp {
public:
    CGameApp(int& argc, char** argv);
    virtual ~CGameApp();

    // InitInstance, the message loop, ExitInstance; returns the process exit code.
    int Run();

    bool InitInstance();
    int ExitInstance(int quitCode);

    void LoadSettings();
    virtual void SaveSettings();

    void OnAppAbout();
    void OnOptionsGame();
    void OnGameHallOfFame();

    // The main window's rectangle for a screen of that width.
    static QRect MainWindowRect(int screenWidth);

    QPointer<CMainFrame> m_pMainFrame;

private:
    void WatchForTermination();

    QApplication application;
    std::string profileName;
};
