// The rules of play: turning cards, judging a pair, the cheat peek and the clock.
#include "board.h"
#include "crtrandom.h"

// Turns mouse and clock input into moves on the board. A left press turns a card face up, and the
// release after it judges the pair once a second card is open. A right press briefly shows a
// partner of the open card, and its release hides it again for 10 points. firstPickNext flips with
// each turned card, while missedClick and releasePending tie a left release to the press before
// it. Clock ticks only lower the score, so a loss by time is found at a later release.
void Board::LeftPress(int x, int y)
{
    BoardState& s = state;
    if (s.gamePaused)
        return;
    // Cleared only after the pause test: a press ignored during a pause must not cancel the
    // release still owed to an earlier card.
    releasePending = false;
    const int count = CardsInPlay();
    for (int row = 0; row < s.rows; ++row) {
        for (int column = 0; column < s.columns; ++column) {
            // Positions run row by row, so the first one past the count ends the scan. With 10
            // columns and 24 cards, that is row 2, column 4.
            if (row * s.columns + column >= count) {
                s.missedClick = 1;
                return;
            }
            const int cell = CellNumber(row, column);
            if (!cellRect[cell].Contains(x, y)) {
                s.missedClick = 1;
                continue;
            }
            if (matched[cell] || faceUp[cell]) {
                s.missedClick = 1;
                return;
            }
            faceUp[cell] = 1;
            view.DrawCell(row, column);
            s.gameStarted = 1;
            s.missedClick = 0;
            releasePending = true;
            if (s.firstPickNext == 1) {
                s.firstPickRow = row;
                s.firstPickCol = column;
                s.firstPickNext = 0;
            } else {
                s.secondPickRow = row;
                s.secondPickCol = column;
                s.firstPickNext = 1;
            }
            return;
        }
    }
}

Outcome Board::LoseGame()
{
    if (state.score < 0)
        state.score = 0;
    return Outcome::Lost;
}

// A release counts only after a press that turned a card. That press may have
// come before a pause: its release is still handled, or the pair it opened
// would stay face up and unjudged for the rest of the game.
Outcome Board::LeftRelease()
{
    BoardState& s = state;
    if (!releasePending || s.missedClick)
        return Outcome::None;
    releasePending = false;

    // The press has already flipped the flag, so 1 here means the second card of a pair was just
    // turned. After a first card only the score check below runs.
    if (s.firstPickNext == 1) {
        const int first = CellNumber(s.firstPickRow, s.firstPickCol);
        const int second = CellNumber(s.secondPickRow, s.secondPickCol);
        if (first != second) {
            if (KeyOf(first) != KeyOf(second)) {
                faceUp[first] = 0;
                faceUp[second] = 0;
                view.DrawCell(s.firstPickRow, s.firstPickCol);
                view.DrawCell(s.secondPickRow, s.secondPickCol);
                s.score -= 1;
            } else if (!matched[first] && !matched[second]) {
                view.EraseCell(s.firstPickRow, s.firstPickCol);
                view.EraseCell(s.secondPickRow, s.secondPickCol);
                matched[first] = 1;
                matched[second] = 1;
                s.score += 5;
                s.remaining -= 2;
            }
        }
        const int odds = gameSettings.shuffleOdds;
        // A miss can roll too, since remaining keeps its value: at 48 each judged pair rolls, at
        // 46 none does.
        if (s.remaining != 0 && s.remaining % 4 == 0 && gameSettings.randomShuffle &&
            CurrentGameType() == MatchColorAndValue && odds > 0) {
            const int r = GameRandom().Rand();
            // One remainder out of odds triggers the exchange: with odds 10 it is 4, with odds 25
            // it is 10.
            if (r % odds == 2 * odds / 5) {
                if (gameSettings.warnOnShuffle)
                    view.Beep(BeepKind::Warning);
                ReshuffleUnmatched();
            }
        }
    }

    if (s.score <= 0)
        return LoseGame();
    if (s.remaining == 0 && s.gameWon == 0) {
        s.gameWon = 1;
        return Outcome::Won;
    }
    return Outcome::None;
}

void Board::RightPress()
{
    BoardState& s = state;
    if (s.gamePaused)
        return;
    // A peek needs exactly one pick open, which is when firstPickNext is 0.
    if (s.firstPickNext != 0 || !gameSettings.cheatEnabled)
        return;

    const int count = CardsInPlay();
    int reference = -1;
    for (int p = 0; p < count && reference < 0; ++p) {
        const int cell = CellAt(p);
        if (faceUp[cell] && !matched[cell]) {
            reference = cell;
            s.peekRow = p / s.columns;
            s.peekCol = p % s.columns;
        }
    }
    if (reference < 0)
        return;
    for (int p = 0; p < count; ++p) {
        const int cell = CellAt(p);
        // Testing faceUp skips the reference card itself, which has the same key.
        if (KeyOf(cell) == KeyOf(reference) && !matched[cell] && !faceUp[cell]) {
            const int row = p / s.columns;
            const int column = p % s.columns;
            faceUp[cell] = 1;
            view.DrawCell(row, column);
            if (gameSettings.soundEnabled[SoundCheat])
                view.PlaySoundFile(gameSettings.soundFile[SoundCheat]);
            s.peekRow = row;
            s.peekCol = column;
            s.peekShown = 1;
            return;
        }
    }
}

// A peek shown before a pause is still turned back and charged at its release.
Outcome Board::RightRelease()
{
    BoardState& s = state;
    if (s.gamePaused && !s.peekShown)
        return Outcome::None;
    if (s.peekShown) {
        s.peekShown = 0;
        faceUp[CellNumber(s.peekRow, s.peekCol)] = 0;
        view.DrawCell(s.peekRow, s.peekCol);
        s.score -= 10;
    }
    // This runs even when no peek was shown, so a score the clock has brought to 0 ends the game
    // here.
    if (s.score <= 0)
        return LoseGame();
    return Outcome::None;
}

void Board::ClockTick(bool windowActive)
{
    BoardState& s = state;
    if (!windowActive || !gameSettings.timerEnabled || !s.gameStarted || s.gamePaused)
        return;
    if (gameSettings.timerBeep)
        view.Beep(BeepKind::Simple);
    s.score -= 1;
}
