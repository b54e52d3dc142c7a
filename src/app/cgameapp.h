// CGameApp: the application object. Start-up, the message loop, exit, and the
// commands routed to the application (About, Game Options, Hall of Fame, Exit).
#pragma once

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <string>

#include "cmainframe.h"

class CGameApp {
public:
    CGameApp(int& argc, char** argv);
    virtual ~CGameApp();

    // The program's name and version, for the command line and every window; needs no
    // application object yet.
    static void NameApplication();

    // InitInstance, the message loop, ExitInstance; returns the process exit code.
    int Run();

    bool InitInstance();
    int ExitInstance(int quitCode);

    void LoadSettings();
    virtual void SaveSettings();

    void OnAppAbout();
    void OnOptionsGame();
    void OnGameHallOfFame();

    // The main window's rectangle for a screen of that width: the whole window,
    // the window manager's frame included.
    static QRect MainWindowRect(int screenWidth);

    QPointer<CMainFrame> m_pMainFrame;

private:
    void WatchForTermination();
    void SetWindowIconAfterFirstPaint();

    QApplication application;
    std::string profileName;
};
