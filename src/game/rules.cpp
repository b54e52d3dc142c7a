// The rules of play: turning cards, judging a pair, the cheat peek and the clock.
#include "board.h"
#include "crtrandom.h"

// Carries out each press, release and clock tick on the board and reports what it did. A
// TurnResult starts as a snapshot of score and remaining count, gains the cells and cards
// involved, and on a release passes through Judge, which settles the outcome and refreshes both
// numbers. A left press records the pick and sets releasePending; the release uses that up and
// compares match keys when the pick was the second. Drawing and sound go through the view, and the
// options are read from settings at the time of use.
TurnResult Board::Result() const
{
    TurnResult result;
    result.score = state.score;
    result.remaining = state.remaining;
    return result;
}

// Lost when the score is 0 or less (the score then set back to 0); otherwise,
// where the release can win, won once no card remains.
void Board::Judge(TurnResult& result, bool canWin)
{
    BoardState& s = state;
    // The loss is tested first, so clearing the last pair does not win if the score is still 0 or
    // less: at -6, the 5 points for the match leave -1, and the game is lost.
    if (s.score <= 0) {
        if (s.score < 0)
            s.score = 0;
        result.outcome = Outcome::Lost;
    } else if (canWin && s.remaining == 0 && s.gameWon == 0) {
        // Keeps a further release on the emptied board from reporting the win again.
        s.gameWon = 1;
        result.outcome = Outcome::Won;
    }
    result.score = s.score;
    result.remaining = s.remaining;
}

TurnResult Board::PressCell(int cell)
{
    BoardState& s = state;
    if (s.gamePaused)
        return Result();
    releasePending = false;
    // The range test comes first, and a position of -1 ends the next condition early, so matched
    // and faceUp are never indexed with a bad cell number.
    const int position = cell >= 0 && cell < kCellCount ? PositionOf(cell) : -1;
    if (position < 0 || position >= CardsInPlay() || matched[cell] || faceUp[cell]) {
        s.missedClick = 1;
        return Result();
    }
    // Cell numbers keep a stride of 10 even on a narrower grid, so state.columns would be the
    // wrong divisor here. Cell 23 is row 2, column 3.
    const int row = cell / kMaxColumns;
    const int column = cell % kMaxColumns;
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
    TurnResult result = Result();
    result.turnedCell = cell;
    result.turnedCard = cellImage[cell];
    return result;
}

// A release counts only after a press that turned a card. That press may have
// come before a pause: its release is still handled, or the pair it opened
// would stay face up and unjudged for the rest of the game.
TurnResult Board::LeftRelease()
{
    BoardState& s = state;
    TurnResult result = Result();
    if (!releasePending || s.missedClick)
        return result;
    releasePending = false;

    if (s.firstPickNext == 1) {
        const int first = CellNumber(s.firstPickRow, s.firstPickCol);
        const int second = CellNumber(s.secondPickRow, s.secondPickCol);
        if (first != second) {
            result.firstCell = first;
            result.secondCell = second;
            // The cards are noted before the roll below, because a reshuffle after a miss may put
            // other cards in these cells.
            result.firstCard = cellImage[first];
            result.secondCard = cellImage[second];
            if (KeyOf(first) != KeyOf(second)) {
                result.pair = TurnResult::Pair::Miss;
                faceUp[first] = 0;
                faceUp[second] = 0;
                view.DrawCell(s.firstPickRow, s.firstPickCol);
                view.DrawCell(s.secondPickRow, s.secondPickCol);
                s.score -= 1;
            } else if (!matched[first] && !matched[second]) {
                result.pair = TurnResult::Pair::Match;
                view.EraseCell(s.firstPickRow, s.firstPickCol);
                view.EraseCell(s.secondPickRow, s.secondPickCol);
                matched[first] = 1;
                matched[second] = 1;
                s.score += 5;
                s.remaining -= 2;
            }
        }
        const int odds = settings.shuffleOdds;
        // Remaining must be a nonzero multiple of 4, and odds must be positive, as it is the
        // divisor of the roll.
        if (s.remaining != 0 && s.remaining % 4 == 0 && settings.randomShuffle &&
            CurrentGameType() == MatchColorAndValue && odds > 0) {
            const int r = random.Rand();
            // 2 * odds / 5 is below odds, so exactly one remainder fits: 2 for odds 5, 20 for odds
            // 50.
            if (r % odds == 2 * odds / 5) {
                if (settings.warnOnShuffle)
                    view.Beep(BeepKind::Warning);
                ReshuffleUnmatched();
                result.reshuffled = true;
            }
        }
    }
    // Also reached after a first pick, so a score run down by the clock loses the game before any
    // pair is judged.
    Judge(result, true);
    return result;
}

TurnResult Board::RightPress()
{
    BoardState& s = state;
    TurnResult result = Result();
    if (s.gamePaused || s.firstPickNext != 0 || !settings.cheatEnabled)
        return result;

    const int count = CardsInPlay();
    int reference = -1;
    // Finds the open card by scanning in deal order. peekRow and peekCol get its place for now,
    // but RightRelease uses them only once peekShown is set.
    for (int p = 0; p < count && reference < 0; ++p) {
        const int cell = CellOf(p);
        if (faceUp[cell] && !matched[cell]) {
            reference = cell;
            s.peekRow = p / s.columns;
            s.peekCol = p % s.columns;
        }
    }
    if (reference < 0)
        return result;
    for (int p = 0; p < count; ++p) {
        const int cell = CellOf(p);
        // The first hidden card with the same key is shown. Where a key covers more than two
        // cards, this is the one earliest in deal order.
        if (KeyOf(cell) == KeyOf(reference) && !matched[cell] && !faceUp[cell]) {
            const int row = p / s.columns;
            const int column = p % s.columns;
            faceUp[cell] = 1;
            view.DrawCell(row, column);
            if (settings.soundEnabled[SoundCheat])
                view.PlaySoundFile(settings.soundFile[SoundCheat]);
            s.peekRow = row;
            s.peekCol = column;
            s.peekShown = 1;
            result.peek = TurnResult::Peek::Shown;
            result.peekCell = cell;
            result.peekCard = cellImage[cell];
            return result;
        }
    }
    return result;
}

// A peek shown before a pause is still turned back and charged at its release.
TurnResult Board::RightRelease()
{
    BoardState& s = state;
    TurnResult result = Result();
    if (s.gamePaused && !s.peekShown)
        return result;
    if (s.peekShown) {
        const int cell = CellNumber(s.peekRow, s.peekCol);
        s.peekShown = 0;
        faceUp[cell] = 0;
        view.DrawCell(s.peekRow, s.peekCol);
        s.score -= 10;
        result.peek = TurnResult::Peek::Hidden;
        result.peekCell = cell;
        result.peekCard = cellImage[cell];
    }
    // Hiding a card cannot clear the board, so only a loss is possible: a score of 8 falls to -2
    // and is reported as 0 and Lost.
    Judge(result, false);
    return result;
}

void Board::ClockTick(bool windowActive)
{
    BoardState& s = state;
    // gameStarted is set by the first turned card, so time spent looking at a fresh deal costs
    // nothing.
    if (!windowActive || !settings.timerEnabled || !s.gameStarted || s.gamePaused)
        return;
    if (settings.timerBeep)
        view.Beep(BeepKind::Simple);
    // The score may pass below 0 here; no outcome is reported until a release reaches Judge.
    s.score -= 1;
}

bool Board::Pause()
{
    if (state.gamePaused)
        return false;
    // releasePending and peekShown are left alone, so that a card turn or peek already begun can
    // still be completed.
    state.gamePaused = 1;
    return true;
}

bool Board::Resume()
{
    if (!state.gamePaused)
        return false;
    state.gamePaused = 0;
    return true;
}

void Board::ClampScore()
{
    // This does not rescue a lost game: Judge also counts a score of exactly 0 as lost.
    if (state.score < 0)
        state.score = 0;
}
