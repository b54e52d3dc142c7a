// The frame's mouse, key and clock handlers, and the end of a game.
#include <QApplication>
#include <QLabel>

#include "chighscoredlg.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "helpviewer.h"
#include "messagebox.h"
#include "resourceids.h"
#include "stringtable.h"

void CMainFrame::OnLButtonDown(QPoint point) { Announce(TurnAnnouncement(board.LeftPress(point.x(), point.y()))); }

// The ring leaves a pair just matched before the words of the turn: the
// screen reader speaks the cell it lands on, then the announcement.
void CMainFrame::OnLButtonUp()
{
    const TurnResult result = board.LeftRelease();
    KeepFocusOnCards();
    Announce(TurnAnnouncement(result));
    switch (result.outcome) {
    case Outcome::Lost: GameLost(); break;
    case Outcome::Won: GameWon(); break;
    case Outcome::None: break;
    }
}

void CMainFrame::OnRButtonDown(QPoint) { Announce(TurnAnnouncement(board.RightPress())); }

void CMainFrame::OnRButtonUp()
{
    const TurnResult result = board.RightRelease();
    Announce(TurnAnnouncement(result));
    if (result.outcome == Outcome::Lost)
        GameLost();
}

void CMainFrame::Announce(const QString& announcement) { announcer.Announce(announcement); }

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
