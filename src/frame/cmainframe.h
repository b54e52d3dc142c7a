// CMainFrame: the one top-level window. It holds the game in progress, its
// menu, accelerators, toolbar, status bar, commands and timers; the board in
// its client area takes the mouse, keys and paints, which its handlers pass on.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "commandrouter.h"
#include "lowscorewarning.h"

class BoardAnnouncer;
class ClientArea;
class QAction;
class QLabel;
class QStatusBar;
class QToolBar;

class CMainFrame : public QMainWindow, private BoardView {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Builds the window (the creation hook's menu and accelerators, then
    // OnCreate) and places it at `rect`, the whole window with the window
    // manager's frame. False: refused.
    bool Create(const QRect& rect);

    // Starts a new game exactly as OnGameNew does; the Options command calls it.
    virtual void NewGame();
    // Plays a wave file on the one sound device; never waits, never reports.
    void PlaySoundFile(const std::string& path) override;

    void UpdateToggleControls();
    // The whole client area is redrawn, board included, at the next paint.
    void InvalidateBoard();

    CommandRouter& Router() { return router; }
    Board& GameBoard() { return board; }
    const Board& GameBoard() const { return board; }
    const BoardState& State() const { return board.state; }
    ClientArea* Client() const { return client; }
    QToolBar* ToolBar() const { return m_wndToolBar; }
    QStatusBar* StatusBar() const { return m_wndStatusBar; }
    QAction* MenuAction(int id) const;
    QAction* ToolbarButton(int position) const;
    int ToolbarButtonId(int position) const;
    QString PaneText(int indicator) const;
    bool ClockRunning() const { return clockTimer.isActive(); }

    // Called once a won game's new Hall of Fame row has its name, so the row
    // survives even if the program is killed before it exits.
    void SetHallOfFameSaver(std::function<void()> saver) { saveHallOfFame = std::move(saver); }

    // Command handlers
    void OnGameNew();
    void OnGamePause();
    void OnGameRestart();
    void OnOptionsTimer();
    void OnOptionsTimerBeep();
    void OnOptionsCheat();
    void OnOptionsWindowColor();
    void OnHelpHowToPlay();
    void OnHelpKeyboard();
    void OnHelpFinder();
    void OnHelp();
    void OnContextHelp();

    // Window messages: the board in the client area takes them from Qt;
    // these pass them on to it.
    void OnPaint(QPainter& painter, const QRect& dirty);
    void OnLButtonDown(QPoint point);
    void OnLButtonUp();
    void OnRButtonDown(QPoint point);
    void OnRButtonUp();
    void OnTimer();
    void LayoutBars();

    // Keyboard play and assistive technology, kept by the board
    int FocusedCell() const;
    int FocusedPosition() const;
    bool FocusRingShown() const;
    BoardAnnouncer& Announcer();

    // End of a game
    void GameLost();
    void GameWon();
    void QuitGame();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // BoardView
    void DrawCell(int row, int column) override;
    void EraseCell(int row, int column) override;
    void Beep(BeepKind kind) override;
    void StartClock() override;

    void PreCreateWindow();
    bool OnCreate();
    void SetUpBackImage();
    void CreateToolBar();
    void CreateStatusBar();
    QSize MinimumContentSize() const;
    void FitToFrame();
    void OnIdleUpdate();
    void OnUpdateScore();
    void OnUpdatePause();
    void OnUpdateGameType();
    void OnUpdateCards();
    void SetPaneText(int indicator, const QString& text);
    void SetToolbarButton(int position, int id, bool visible);
    void ShowMessagePane(const QString& text);
    void OnCommand(int id, unsigned long helpContext);
    void LeaveHelpMode();
    void OnViewToolbar();
    void OnViewStatusBar();
    void Announce(const QString& announcement);
    void DealNewGame(const QString& lead);
    void OpenMenuBar();
    void GameOver(Outcome outcome);

    QStatusBar* m_wndStatusBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    Board board;
    CommandRouter router;
    ClientArea* client = nullptr;
    QTimer clockTimer;
    std::map<int, QAction*> menuActions;
    std::vector<QAction*> toolbarButtons;  // by toolbar position, null for separators
    std::vector<int> toolbarButtonIds;
    std::map<int, QLabel*> panes;          // by indicator id; 0 is the message pane
    QRect placement;                       // the rectangle Create was given, frame included
    std::optional<QMargins> fittedFrame;   // the window manager's frame the window was last fitted to
    bool helpMode = false;
    LowScoreWarning lowScoreWarning;
    std::function<void()> saveHallOfFame;
};
