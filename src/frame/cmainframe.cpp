// The main frame: creation, menu, accelerators, toolbar, status bar, the
// frame's own commands and the paint handler.
#include "cmainframe.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "accelerators.h"
#include "backimages.h"
#include "cbackpalette.h"
#include "cdib.h"
#include "clientarea.h"
#include "commondialogs.h"
#include "crtrandom.h"
#include "helpviewer.h"
#include "menu.h"
#include "messagebeep.h"
#include "pictures.h"
#include "resourceids.h"
#include "sound.h"
#include "statuspane.h"
#include "stringtable.h"
#include "toolbar.h"
#include "toolbaricon.h"

CMainFrame::CMainFrame() : board(static_cast<BoardView&>(*this), gameSettings, GameRandom())
{
    clockTimer.setInterval(kClockPeriodMs);
    connect(&clockTimer, &QTimer::timeout, this, &CMainFrame::OnTimer);
    // The help names the toolbar's buttons beside their pictures.
    SetHelpPictureSource(HelpToolbarPicture);
}

// The client area goes first, while the board it plays on still exists.
CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    delete client;
    client = nullptr;
    m_wndToolBar = nullptr;
    m_wndStatusBar = nullptr;
}

bool CMainFrame::Create(const QRect& rect)
{
    // A caption, a system menu and a minimize box: no sizing border, no maximize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(LoadString(IDR_MAINFRAME));
    PreCreateWindow();
    placement = rect;
    setFixedSize(rect.size());
    move(rect.topLeft());
    if (!OnCreate())
        return false;
    FitToFrame();
    return true;
}

// The content must hold the menu bar, the whole board from the content's
// corner and the status bar below it; the toolbar lies above the board's first row.
QSize CMainFrame::MinimumContentSize() const
{
    const BoardState& s = board.state;
    const CellRect& last = board.cellRect[Board::CellNumber(s.rows - 1, s.columns - 1)];
    const int statusHeight = m_wndStatusBar ? m_wndStatusBar->sizeHint().height() : 0;
    return QSize(last.right, menuBar()->sizeHint().height() + last.bottom + statusHeight);
}

// Sizes and places the window for the window manager's frame, which is known
// only once the window is mapped (and may change later): runs at creation and
// at every move or resize, and acts only when the frame differs from the one
// last fitted, so a window the player moved stays where it was put.
void CMainFrame::FitToFrame()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (fittedFrame == frame)
        return;
    fittedFrame = frame;
    QRect outer = placement;
    const QRect area = screen() ? screen()->availableGeometry() : outer;
    outer.setSize(outer.size().boundedTo(area.size()));
    // The board and the bars win over the exact rectangle: a frame too tall or
    // too wide for them makes the window larger by what is missing.
    const QSize content = outer.marginsRemoved(frame).size().expandedTo(MinimumContentSize());
    outer.setSize(content.grownBy(frame));
    // On the work area: pushed back from its right and bottom edges, never past its left and top.
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
    if (size() != content)
        setFixedSize(content);
    if (frameGeometry().topLeft() != outer.topLeft())
        move(outer.topLeft());
}

void CMainFrame::PreCreateWindow()
{
    for (const MenuPopup& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(MenuText(popup.text));
        for (const MenuItem& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(MenuText(item.text));
            action->setStatusTip(CommandPrompt(item.id));
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id, action] {
                // Qt flips a checkable item as it triggers; the mark shows the
                // program's flag, which only the command sets.
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                OnCommand(id, IDH_MENUS_AND_BARS);
            });
            menuActions[id] = action;
        }
        // The framework refreshes a popup's items when it opens.
        connect(menu, &QMenu::aboutToShow, this, [this] { OnIdleUpdate(); });
        // A popup opened with an item current (by F10, or by the arrows from the
        // popup beside it) takes the focus, as Qt gives it to one opened by Alt,
        // so that a screen reader reads the item; else the focus stays on the
        // board, which the screen reader would read instead.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            QTimer::singleShot(0, menu, [this, menu] {
                if (!menu->isVisible() || !menu->activeAction() || menu->hasFocus() || menuBar()->hasFocus())
                    return;
                menu->setFocus(Qt::PopupFocusReason);
                // The item's own focus event, which Qt sent before the menu had the focus.
                QAccessibleEvent focus(menu, QAccessible::Focus);
                focus.setChild(int(menu->actions().indexOf(menu->activeAction())));
                QAccessible::updateAccessibility(&focus);
            });
        });
    }
    for (int id : {ID_GAME_PAUSE, ID_OPTIONS_TIMER, ID_OPTIONS_TIMER_BEEP, ID_OPTIONS_CHEAT, ID_VIEW_TOOLBAR,
                   ID_VIEW_STATUS_BAR})
        menuActions[id]->setCheckable(true);

    for (const Accelerator& accelerator : MainAccelerators()) {
        auto* shortcut = new QShortcut(accelerator.key, this);
        shortcut->setContext(Qt::WindowShortcut);
        const int id = accelerator.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] { OnCommand(id, IDH_KEYBOARD); });
    }
    // F10 opens the first menu of the menu bar, as on the desktop.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, &CMainFrame::OpenMenuBar);
}

// The first menu opens with its first item current, so the arrows move in the
// menus; Escape closes them and gives the keys back to the board.
void CMainFrame::OpenMenuBar()
{
    const QList<QAction*> menus = menuBar()->actions();
    if (menus.isEmpty())
        return;
    menuBar()->setActiveAction(menus.first());
    if (QMenu* menu = menus.first()->menu(); menu && !menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().first());
}

bool CMainFrame::OnCreate()
{
    InstallBoardAccessibility();
    client = new ClientArea(board, gameSettings, GameRandom(), ProgramBacks(),
                            [this](Outcome outcome) { GameOver(outcome); }, this);
    connect(client, &ClientArea::Resized, this, &CMainFrame::LayoutBars);
    setCentralWidget(client);
    // Random backs are made on other threads while the window is set up.
    client->PrepareBacks();
    client->setFocus();
    client->setCursor(PointingHandCursor());
    qApp->installEventFilter(this);

    using T = CommandRouter::Target;
    router.AddHandler(T::Frame, ID_GAME_NEW, [this] { OnGameNew(); });
    router.AddHandler(T::Frame, ID_GAME_PAUSE, [this] { OnGamePause(); });
    router.AddHandler(T::Frame, ID_GAME_RESTART, [this] { OnGameRestart(); });
    router.AddHandler(T::Frame, ID_OPTIONS_WINDOW_COLOR, [this] { OnOptionsWindowColor(); });
    router.AddHandler(T::Frame, ID_OPTIONS_TIMER, [this] { OnOptionsTimer(); });
    router.AddHandler(T::Frame, ID_OPTIONS_TIMER_ALT, [this] { OnOptionsTimer(); });
    router.AddHandler(T::Frame, ID_OPTIONS_TIMER_BEEP, [this] { OnOptionsTimerBeep(); });
    router.AddHandler(T::Frame, ID_OPTIONS_TIMER_BEEP_ALT, [this] { OnOptionsTimerBeep(); });
    router.AddHandler(T::Frame, ID_OPTIONS_CHEAT, [this] { OnOptionsCheat(); });
    router.AddHandler(T::Frame, ID_HELP_HOW_TO_PLAY, [this] { OnHelpHowToPlay(); });
    router.AddHandler(T::Frame, ID_HELP_KEYBOARD, [this] { OnHelpKeyboard(); });
    router.AddHandler(T::Frame, ID_HELP_FINDER, [this] { OnHelpFinder(); });
    router.AddHandler(T::Frame, ID_DEFAULT_HELP, [this] { OnHelpFinder(); });
    router.AddHandler(T::Frame, ID_HELP, [this] { OnHelp(); });
    router.AddHandler(T::Frame, ID_CONTEXT_HELP, [this] { OnContextHelp(); });
    router.AddHandler(T::Frame, ID_VIEW_TOOLBAR, [this] { OnViewToolbar(); });
    router.AddHandler(T::Frame, ID_VIEW_STATUS_BAR, [this] { OnViewStatusBar(); });
    router.SetIdleUpdate([this] { OnIdleUpdate(); });

    if (gameSettings.soundEnabled[SoundStart])
        PlaySoundFile(gameSettings.soundFile[SoundStart]);
    if (screenWidth >= kWideScreen)
        CreateToolBar();
    CreateStatusBar();
    client->Announcer().Attach(m_wndStatusBar);
    SetUpBackImage();
    board.Layout(screenWidth);
    UpdateToggleControls();
    LayoutBars();
    return true;
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(client);
    m_wndToolBar->setObjectName("toolbar");
    m_wndToolBar->setMovable(false);
    m_wndToolBar->setFloatable(false);
    m_wndToolBar->setIconSize(QSize(kToolbarPictureWidth, kToolbarPictureHeight));
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A bar is a window of its own: its clicks never reach the board beneath.
    m_wndToolBar->setAttribute(Qt::WA_NoMousePropagation);
    // The bars lie over the board: they paint their own face so their text and buttons
    // read against the desktop's palette, whatever colour the player gave the board.
    m_wndToolBar->setAutoFillBackground(true);
    for (const ToolbarItem& item : MainToolbar()) {
        if (item.id == 0) {
            m_wndToolBar->addSeparator();
            toolbarButtons.push_back(nullptr);
            toolbarButtonIds.push_back(0);
            continue;
        }
        QAction* button = m_wndToolBar->addAction(QIcon(new ToolbarIconEngine(item.picture)), QString());
        const int position = int(toolbarButtons.size());
        connect(button, &QAction::triggered, this, [this, position] {
            OnCommand(toolbarButtonIds[position], IDH_MENUS_AND_BARS);
        });
        toolbarButtons.push_back(button);
        toolbarButtonIds.push_back(0);
        SetToolbarButton(position, item.id, true);
    }
}

void CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new QStatusBar(client);
    m_wndStatusBar->setObjectName("statusbar");
    m_wndStatusBar->setSizeGripEnabled(false);
    m_wndStatusBar->setAttribute(Qt::WA_NoMousePropagation);
    m_wndStatusBar->setAutoFillBackground(true);
    // Without a size grip the last pane would end on the window's edge, its border cut off.
    m_wndStatusBar->setContentsMargins(0, 0, 2, 0);
    for (int indicator : StatusIndicators()) {
        StatusPane* pane;
        if (indicator == ID_SEPARATOR) {
            pane = new StatusPane(StatusPane::Message, LoadString(AFX_IDS_IDLEMESSAGE), m_wndStatusBar);
            m_wndStatusBar->addWidget(pane, 1);
        } else {
            pane = new StatusPane(StatusPane::Fixed, LoadString(indicator), m_wndStatusBar);
            m_wndStatusBar->addPermanentWidget(pane);
        }
        panes[indicator] = pane;
    }
}

void CMainFrame::LayoutBars()
{
    if (!client)
        return;
    if (m_wndToolBar)
        m_wndToolBar->setGeometry(0, 0, client->width(), m_wndToolBar->sizeHint().height());
    if (m_wndStatusBar) {
        const int height = m_wndStatusBar->sizeHint().height();
        m_wndStatusBar->setGeometry(0, client->height() - height, client->width(), height);
    }
}

void CMainFrame::SetUpBackImage()
{
    if (gameSettings.backFromFile && !gameSettings.backFile.empty()) {
        if (backDib && backDib->LoadFile(gameSettings.backFile)) {
            if (backPalette)
                backPalette->CreateFromDib(*backDib);
            return;
        }
        gameSettings.backFromFile = 0;
        gameSettings.backFile.clear();
    } else {
        gameSettings.backFromFile = 0;
    }
    standardBackBitmap.LoadBitmap(gameSettings.standardBack);
}

QAction* CMainFrame::MenuAction(int id) const
{
    const auto it = menuActions.find(id);
    return it == menuActions.end() ? nullptr : it->second;
}

QAction* CMainFrame::ToolbarButton(int position) const
{
    return position >= 0 && position < int(toolbarButtons.size()) ? toolbarButtons[position] : nullptr;
}

int CMainFrame::ToolbarButtonId(int position) const
{
    return position >= 0 && position < int(toolbarButtonIds.size()) ? toolbarButtonIds[position] : 0;
}

QString CMainFrame::PaneText(int indicator) const
{
    const auto it = panes.find(indicator);
    return it == panes.end() ? QString() : it->second->text();
}

// Changes the button's command id in place, keeping its picture and position.
void CMainFrame::SetToolbarButton(int position, int id, bool visible)
{
    QAction* button = toolbarButtons[position];
    toolbarButtonIds[position] = id;
    button->setStatusTip(CommandPrompt(id));
    button->setToolTip(CommandTooltip(id));
    // A button shows only its picture: assistive technology names it by its tooltip.
    if (QWidget* widget = m_wndToolBar->widgetForAction(button))
        widget->setAccessibleName(CommandTooltip(id));
    button->setVisible(visible);
    button->setEnabled(router.HasHandler(id));
}

void CMainFrame::UpdateToggleControls()
{
    const BoardState& s = board.state;
    menuActions[ID_GAME_PAUSE]->setChecked(s.gamePaused != 0);
    menuActions[ID_OPTIONS_TIMER]->setChecked(gameSettings.timerEnabled != 0);
    menuActions[ID_OPTIONS_TIMER_BEEP]->setChecked(gameSettings.timerBeep != 0);
    menuActions[ID_OPTIONS_CHEAT]->setChecked(gameSettings.cheatEnabled != 0);
    if (!m_wndToolBar)
        return;

    const bool paused = s.gamePaused != 0;
    SetToolbarButton(kPlayButton, paused ? ID_GAME_RESTART : ID_GAME_RESTART_OFF, true);
    SetToolbarButton(kPauseButton, paused ? ID_GAME_PAUSE_OFF : ID_GAME_PAUSE, true);

    const bool timer = gameSettings.timerEnabled != 0;
    const bool beep = gameSettings.timerBeep != 0;
    SetToolbarButton(kClockButton, ID_OPTIONS_TIMER, !timer);
    SetToolbarButton(kCrossedClockButton, ID_OPTIONS_TIMER_ALT, timer);
    if (!timer && !beep) {
        SetToolbarButton(kSpeakerButton, ID_OPTIONS_TIMER_BEEP_NONE, true);
        SetToolbarButton(kCrossedSpeakerButton, ID_OPTIONS_TIMER_BEEP_ALT, false);
    } else if (!timer && beep) {
        SetToolbarButton(kSpeakerButton, ID_OPTIONS_TIMER_BEEP, false);
        SetToolbarButton(kCrossedSpeakerButton, ID_OPTIONS_TIMER_BEEP_NONE, true);
    } else if (!beep) {
        SetToolbarButton(kSpeakerButton, ID_OPTIONS_TIMER_BEEP, true);
        SetToolbarButton(kCrossedSpeakerButton, ID_OPTIONS_TIMER_BEEP_ALT, false);
    } else {
        SetToolbarButton(kSpeakerButton, ID_OPTIONS_TIMER_BEEP, false);
        SetToolbarButton(kCrossedSpeakerButton, ID_OPTIONS_TIMER_BEEP_ALT, true);
    }
}

// What the framework refreshes between messages: the greyed state of toolbar
// buttons and menu items, the View check marks and the four status panes.
void CMainFrame::OnIdleUpdate()
{
    for (size_t position = 0; position < toolbarButtons.size(); ++position) {
        if (toolbarButtons[position])
            toolbarButtons[position]->setEnabled(router.HasHandler(toolbarButtonIds[position]));
    }
    for (auto& [id, action] : menuActions)
        action->setEnabled(router.HasHandler(id));
    menuActions[ID_VIEW_TOOLBAR]->setChecked(m_wndToolBar && !m_wndToolBar->isHidden());
    menuActions[ID_VIEW_STATUS_BAR]->setChecked(m_wndStatusBar && !m_wndStatusBar->isHidden());
    if (m_wndStatusBar && !m_wndStatusBar->isHidden()) {
        OnUpdateScore();
        OnUpdatePause();
        OnUpdateGameType();
        OnUpdateCards();
    }
}

void CMainFrame::SetPaneText(int indicator, const QString& text)
{
    QLabel* pane = panes[indicator];
    if (pane->text() != text)
        pane->setText(text);
}

// The score pane, "Score : N", for the idle update and the end of a game.
void CMainFrame::OnUpdateScore()
{
    // Setting a negative score back to 0 is part of the update.
    board.ClampScore();
    SetPaneText(ID_INDICATOR_SCORE, tr("Score : %1").arg(board.state.score));
}

void CMainFrame::OnUpdatePause()
{
    SetPaneText(ID_INDICATOR_PAUSE, board.state.gamePaused ? tr("Game Paused") : QString());
}

void CMainFrame::OnUpdateGameType()
{
    static const char* const names[] = {QT_TR_NOOP("Match Color and Value"), QT_TR_NOOP("Match Face Value"),
                                        QT_TR_NOOP("Match Suite")};
    const int type = gameSettings.gameType;
    SetPaneText(ID_INDICATOR_GAME_TYPE, type >= 0 && type <= 2 ? tr(names[type]) : QString());
}

void CMainFrame::OnUpdateCards()
{
    SetPaneText(ID_INDICATOR_CARDS,
                tr("Cards : %1 - Remaining : %2").arg(gameSettings.cardCount).arg(board.state.remaining));
}

void CMainFrame::ShowMessagePane(const QString& text)
{
    if (QLabel* pane = panes.count(ID_SEPARATOR) ? panes[ID_SEPARATOR] : nullptr)
        pane->setText(text.isEmpty() ? LoadString(helpMode ? AFX_IDS_HELPMODEMESSAGE : AFX_IDS_IDLEMESSAGE) : text);
}

bool CMainFrame::event(QEvent* event)
{
    // Fly-by prompts of menu items and toolbar buttons go to the message pane.
    if (event->type() == QEvent::StatusTip) {
        ShowMessagePane(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    // A dialog or another window takes the mouse and keys: a button or the
    // peek key held on the board is released now, since its release will
    // not come back here.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        FitToFrame();
    if ((event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate) && client) {
        client->CancelMode();
        client->ReleaseHeldKeys();
    }
    return QMainWindow::event(event);
}

// --- commands -------------------------------------------------------------

void CMainFrame::NewGame() { OnGameNew(); }

void CMainFrame::OnGameNew() { DealNewGame(QString()); }

// `lead` goes before the new game's announcement: what made the new game.
void CMainFrame::DealNewGame(const QString& lead)
{
    board.ClearForNewGame();
    lowScoreWarning.Reset();
    UpdateToggleControls();
    board.DealCards(gameSettings.cardCount);
    InvalidateBoard();
    const QString words = tr("New game, %n cards. Score %1.", nullptr, board.CardsInPlay()).arg(board.state.score);
    if (client)
        client->AnnounceAfterRing(lead.isEmpty() ? words : lead + ' ' + words, client->MoveFocusTo(0));
}

void CMainFrame::OnGamePause()
{
    if (!board.Pause()) {
        OnGameRestart();
        return;
    }
    UpdateToggleControls();
    Announce(tr("Game paused."));
}

void CMainFrame::OnGameRestart()
{
    const bool resumed = board.Resume();
    UpdateToggleControls();
    if (resumed)
        Announce(tr("Game resumed."));
}

void CMainFrame::OnOptionsTimer()
{
    gameSettings.timerEnabled = gameSettings.timerEnabled == 0 ? 1 : 0;
    UpdateToggleControls();
    if (!gameSettings.timerEnabled)
        clockTimer.stop();
    DealNewGame(gameSettings.timerEnabled ? tr("Timer on.") : tr("Timer off."));
}

void CMainFrame::OnOptionsTimerBeep()
{
    if (gameSettings.timerEnabled == 0) {
        Announce(tr("No timer beep: the timer is off."));
        return;
    }
    gameSettings.timerBeep = gameSettings.timerBeep == 0 ? 1 : 0;
    UpdateToggleControls();
    Announce(gameSettings.timerBeep ? tr("Timer beep on.") : tr("Timer beep off."));
}

void CMainFrame::OnOptionsCheat()
{
    gameSettings.cheatEnabled = gameSettings.cheatEnabled == 0 ? 1 : 0;
    UpdateToggleControls();
    Announce(gameSettings.cheatEnabled ? tr("Cheat on: hold C to peek.") : tr("Cheat off."));
}

void CMainFrame::OnOptionsWindowColor()
{
    gameSettings.windowColor = int32_t(ChooseColor(this, ColorRef(gameSettings.windowColor)));
    InvalidateBoard();
}

void CMainFrame::OnViewToolbar()
{
    // Neither the window's size nor the board moves: the bars lie over the client area.
    if (m_wndToolBar)
        m_wndToolBar->setVisible(m_wndToolBar->isHidden());
    OnIdleUpdate();
}

void CMainFrame::OnViewStatusBar()
{
    m_wndStatusBar->setVisible(m_wndStatusBar->isHidden());
    OnIdleUpdate();
}

// --- help -----------------------------------------------------------------

void CMainFrame::OnHelpHowToPlay() { WinHelp(kHelpFileName, HELP_CONTEXT, IDH_HOW_TO_PLAY); }
void CMainFrame::OnHelpKeyboard() { WinHelp(kHelpFileName, HELP_CONTEXT, IDH_KEYBOARD); }
void CMainFrame::OnHelpFinder() { WinHelp(kHelpFileName, HELP_FINDER, 0); }
void CMainFrame::OnHelp() { WinHelp(kHelpFileName, HELP_FINDER, 0); }

// Menu items, accelerators and toolbar buttons. In help mode a command is
// not run: it opens the help topic of where it came from and ends help mode.
void CMainFrame::OnCommand(int id, unsigned long helpContext)
{
    if (helpMode && id != ID_CONTEXT_HELP) {
        LeaveHelpMode();
        WinHelp(kHelpFileName, HELP_CONTEXT, helpContext);
        return;
    }
    router.Dispatch(id);
}

// Shift+F1: the next click on an object of the window opens its help.
void CMainFrame::OnContextHelp()
{
    if (helpMode)
        return;
    helpMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    ShowMessagePane(QString());
    // The prompt in the message pane is said too: a status bar's text is not spoken.
    Announce(LoadString(AFX_IDS_HELPMODEMESSAGE));
}

void CMainFrame::LeaveHelpMode()
{
    helpMode = false;
    QApplication::restoreOverrideCursor();
    ShowMessagePane(QString());
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A menu that opens takes the mouse from the board, as a dialog does.
    if (event->type() == QEvent::Show && client && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
        client->CancelMode();
    // F1 in an open menu of the menu bar: the menu closes and the help on menus opens.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && menu->parentWidget() == menuBar()) {
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            WinHelp(kHelpFileName, HELP_CONTEXT, IDH_MENUS_AND_BARS);
            return true;
        }
    }
    // Escape in a menu of the menu bar closes the menus and gives the keys back
    // to where they were, as on the desktop (not to the menu bar, as Qt would).
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && menu->parentWidget() == menuBar()) {
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            return true;
        }
    }
    if (!helpMode)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        LeaveHelpMode();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this)
            return QMainWindow::eventFilter(watched, event);
        LeaveHelpMode();
        // The board gets the topic on playing, the menus and bars their own topic.
        if (widget == client)
            WinHelp(kHelpFileName, HELP_CONTEXT, IDH_HOW_TO_PLAY);
        else if (qobject_cast<QToolButton*>(widget) || qobject_cast<QMenuBar*>(widget) ||
                 (m_wndStatusBar && (widget == m_wndStatusBar || m_wndStatusBar->isAncestorOf(widget))))
            WinHelp(kHelpFileName, HELP_CONTEXT, IDH_MENUS_AND_BARS);
        else
            WinHelp(kHelpFileName, HELP_FINDER, 0);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)
        return qobject_cast<QWidget*>(watched) && static_cast<QWidget*>(watched)->window() == this;
    return QMainWindow::eventFilter(watched, event);
}

// --- the board ------------------------------------------------------------

void CMainFrame::InvalidateBoard()
{
    if (client)
        client->InvalidateBoard();
}

void CMainFrame::OnPaint(QPainter& painter, const QRect& dirty) { client->Paint(painter, dirty); }
void CMainFrame::DrawCell(int row, int column) { client->DrawCell(row, column); }
void CMainFrame::EraseCell(int row, int column) { client->EraseCell(row, column); }

// --- sound and beeps --------------------------------------------------------

void CMainFrame::PlaySoundFile(const std::string& path) { ::PlaySoundFile(path); }

void CMainFrame::Beep(BeepKind kind) { MessageBeep(kind == BeepKind::Simple ? 0xFFFFFFFFu : MB_ICONWARNING); }

void CMainFrame::StartClock() { clockTimer.start(); }
