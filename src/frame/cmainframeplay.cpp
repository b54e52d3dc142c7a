// The frame's mouse, key and clock handlers, and the end of a game.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "chighscoredlg.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "helpviewer.h"
#include "messagebox.h"
#include "resourceids.h"
#include "stringtable.h"

void CMainFrame::OnLButtonDown(QPoint point)
{
    const TurnResult result = board.LeftPress(point.x(), point.y());
    if (result.turnedCell >= 0)
        Announce(CardName(result.turnedCard) + ", face up");
}

void CMainFrame::OnLButtonUp()
{
    const TurnResult result = board.LeftRelease();
    if (result.pair != TurnResult::Pair::None)
        Announce(QString(result.pair == TurnResult::Pair::Match ? "Match. Score %1." : "No match. Score %1.")
                     .arg(result.score));
    cursor.SkipMatched();
    switch (result.outcome) {
    case Outcome::Lost: GameLost(); break;
    case Outcome::Won: GameWon(); break;
    case Outcome::None: break;
    }
}

void CMainFrame::OnRButtonDown(QPoint)
{
    const TurnResult result = board.RightPress();
    if (result.peek == TurnResult::Peek::Shown)
        Announce("Peek: " + CardName(result.peekCard) + ", face up");
}

void CMainFrame::OnRButtonUp()
{
    const TurnResult result = board.RightRelease();
    if (result.peek == TurnResult::Peek::Hidden)
        Announce(QString("Peek over. Score %1.").arg(result.score));
    if (result.outcome == Outcome::Lost)
        GameLost();
}

void CMainFrame::Announce(const QString& announcement) { announcer.Announce(*this, announcement); }

bool CMainFrame::FocusRingShown() const
{
    return client && client->hasFocus() && cursor.Shown() && !board.matched[cursor.Cell()];
}

void CMainFrame::UpdateFocusRing(const QRect& oldRing)
{
    client->update(oldRing);
    client->update(cursor.RingBounds());
}

void CMainFrame::OnBoardFocusChanged() { UpdateFocusRing(cursor.RingBounds()); }

// Arrows, Home and End move the focus ring; Space and Enter are a left click
// on the focused card; holding C is the right-button peek.
void CMainFrame::OnKeyDown(QKeyEvent* event)
{
    const QRect oldRing = cursor.RingBounds();
    const int key = event->key();
    if (cursor.Move(key)) {
        cursor.Use();
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        cursor.Use();
        if (!event->isAutoRepeat()) {
            const CellRect& r = board.cellRect[cursor.Cell()];
            const QPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            OnLButtonDown(centre);
            OnLButtonUp();
        }
    } else if (key == Qt::Key_C) {
        cursor.Use();
        if (!event->isAutoRepeat() && !peekKeyHeld) {
            peekKeyHeld = true;
            OnRButtonDown(QPoint());
        }
    } else {
        event->ignore();
        return;
    }
    if (client)
        UpdateFocusRing(oldRing);
}

void CMainFrame::OnKeyUp(QKeyEvent* event)
{
    if (event->key() == Qt::Key_C && !event->isAutoRepeat() && peekKeyHeld) {
        peekKeyHeld = false;
        OnRButtonUp();
        return;
    }
    event->ignore();
}

void CMainFrame::OnTimer() { board.ClockTick(isActiveWindow() && !isMinimized()); }

void CMainFrame::GameLost()
{
    OnUpdateScore();
    panes[ID_INDICATOR_SCORE]->repaint();
    if (gameSettings.soundEnabled[SoundLose])
        PlaySoundFile(gameSettings.soundFile[SoundLose]);
    const int answer = MessageBox(this, "Sorry ... You Lost !!\r\nDo you want to play again ?\r\n(Answer no to quit)",
                                  LoadString(AFX_IDS_APP_TITLE), MB_YESNO | MB_ICONWARNING);
    if (answer == IDYES)
        OnGameNew();
    else
        QuitGame();
}

void CMainFrame::GameWon()
{
    BoardState& s = board.state;
    s.gameWon = 1;
    OnUpdateScore();
    panes[ID_INDICATOR_SCORE]->repaint();

    const int32_t value = HallOfFameValue(s.score, gameSettings.cardCount, gameSettings.timerEnabled);
    const int row = InsertHallOfFame(gameSettings.hallOfFame, value);
    QString question = "Congratulations ... You Win !!\r\nDo you want to play again ?\r\n(Answer no to quit)";
    if (row >= 0) {
        if (gameSettings.soundEnabled[SoundHighScore])
            PlaySoundFile(gameSettings.soundFile[SoundHighScore]);
        CHighScoreDlg(this).DoModal();
        gameSettings.hallOfFame[row].name = highScoreName;
        if (saveHallOfFame)
            saveHallOfFame();
        question = "Do you want to play again ?";
    } else if (gameSettings.soundEnabled[SoundWin]) {
        PlaySoundFile(gameSettings.soundFile[SoundWin]);
    }
    if (MessageBox(this, question, LoadString(AFX_IDS_APP_TITLE), MB_YESNO | MB_ICONWARNING) == IDYES)
        OnGameNew();
    else
        QuitGame();
}

void CMainFrame::QuitGame()
{
    if (gameSettings.timerEnabled)
        clockTimer.stop();
    WinHelp(kHelpFileName, HELP_QUIT, 0);
    QCoreApplication::exit(1);
}
