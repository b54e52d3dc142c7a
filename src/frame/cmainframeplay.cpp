// The frame's mouse and clock handlers, and the end of a game.
#include <QApplication>
#include <QLabel>

#include "chighscoredlg.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "helpviewer.h"
#include "messagebox.h"
#include "resourceids.h"
#include "stringtable.h"

// Passes mouse input to the client area, turns clock ticks into spoken score warnings, and ends a
// game. GameOver picks the loss or the win path; both bring the score pane up to date, play a
// sound if it is enabled and ask whether to play on. Yes leads to OnGameNew, and any other answer
// to QuitGame.
void CMainFrame::OnLButtonDown(QPoint point) { client->LeftButtonDown(point); }
void CMainFrame::OnLButtonUp() { client->LeftButtonUp(); }
void CMainFrame::OnRButtonDown(QPoint) { client->RightButtonDown(); }
void CMainFrame::OnRButtonUp() { client->RightButtonUp(); }

// While client is null these answer 0, 0 and false; Announcer returns a reference, so it needs
// client to be set.
int CMainFrame::FocusedCell() const { return client ? client->FocusedCell() : 0; }
int CMainFrame::FocusedPosition() const { return client ? client->FocusedPosition() : 0; }
bool CMainFrame::FocusRingShown() const { return client && client->FocusRingShown(); }
BoardAnnouncer& CMainFrame::Announcer() { return client->Announcer(); }

void CMainFrame::Announce(const QString& announcement)
{
    if (client)
        client->Announce(announcement);
}

// A release ended the game.
void CMainFrame::GameOver(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Lost: GameLost(); break;
    case Outcome::Won: GameWon(); break;
    case Outcome::None: break;
    }
}

// A tick that takes the score low in a timed game warns by ear.
void CMainFrame::OnTimer()
{
    // Kept because ClockTick changes the score in place, and Tick needs both values to see a
    // threshold crossed.
    const int before = board.state.score;
    board.ClockTick(isActiveWindow() && !isMinimized());
    if (board.state.score != before)
        Announce(lowScoreWarning.Tick(before, board.state.score));
}

void CMainFrame::GameLost()
{
    OnUpdateScore();
    // Drawn at once, so the final score shows before the question instead of waiting for a later
    // paint event.
    panes[ID_INDICATOR_SCORE]->repaint();
    if (gameSettings.soundEnabled[SoundLose])
        PlaySoundFile(gameSettings.soundFile[SoundLose]);
    const int answer = MessageBox(this, tr("Sorry ... You Lost !!\r\nDo you want to play again ?\r\n(Answer no to quit)"),
                                  LoadString(AFX_IDS_APP_TITLE), MB_YESNO | MB_ICONWARNING);
    if (answer == IDYES)
        OnGameNew();
    else
        QuitGame();
}

void CMainFrame::GameWon()
{
    const BoardState& s = board.state;
    OnUpdateScore();
    panes[ID_INDICATOR_SCORE]->repaint();

    const int32_t value = HallOfFameValue(s.score, gameSettings.cardCount, gameSettings.timerEnabled);
    const int row = InsertHallOfFame(gameSettings.hallOfFame, value);
    QString question = tr("Congratulations ... You Win !!\r\nDo you want to play again ?\r\n(Answer no to quit)");
    // A negative row means the value earned no place, and only then does the plain win sound play.
    if (row >= 0) {
        if (gameSettings.soundEnabled[SoundHighScore])
            PlaySoundFile(gameSettings.soundFile[SoundHighScore]);
        CHighScoreDlg(this).DoModal();
        // The row went in without this name, so it is filled in before the saver runs.
        gameSettings.hallOfFame[row].name = highScoreName;
        if (saveHallOfFame)
            saveHallOfFame();
        question = tr("Do you want to play again ?");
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
    // Only asks the event loop to return, with code 1; control still comes back to the caller.
    QCoreApplication::exit(1);
}
