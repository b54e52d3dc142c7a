// Board geometry, the cells in play and the reset for a new game.
#include "board.h"

int Board::CurrentGameType() const
{
    const int32_t type = settings.gameType;
    return type >= MatchColorAndValue && type <= MatchSuit ? type : MatchColorAndValue;
}

// Only the offered counts keep every key group even under every rule, so any
// other count falls back to the nearest offered one below it that fits.
int Board::DealCount(int count) const
{
    const int cells = state.rows * state.columns;
    int result = kOfferedCardCounts[0];
    for (int offered : kOfferedCardCounts) {
        if (offered <= count && offered <= cells)
            result = offered;
    }
    return result;
}

int Board::CardsInPlay() const { return DealCount(settings.cardCount); }

int Board::PositionOf(int cell) const
{
    const int row = cell / kMaxColumns;
    const int column = cell % kMaxColumns;
    return row < state.rows && column < state.columns ? row * state.columns + column : -1;
}

int Board::CellAtPoint(int x, int y) const
{
    const int count = CardsInPlay();
    for (int position = 0; position < count; ++position) {
        const int cell = CellOf(position);
        if (cellRect[cell].Contains(x, y))
            return cell;
    }
    return -1;
}

bool Board::InPlay(int row, int column) const
{
    return row >= 0 && row < state.rows && column >= 0 && column < state.columns &&
           row * state.columns + column < CardsInPlay();
}

void Board::Layout(int width)
{
    BoardState& s = state;
    if (width < kWideScreen) {
        s.rows = 4;
        s.columns = 8;
        s.topOffset = 8;
    } else {
        s.rows = kMaxRows;
        s.columns = kMaxColumns;
        s.topOffset = width == kWideScreen ? 37 : 40;
    }
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kMaxColumns; ++column) {
            CellRect& rect = cellRect[CellNumber(row, column)];
            if (row < s.rows && column < s.columns) {
                rect.left = 8 + 78 * column;
                rect.top = s.topOffset + 100 * row;
                rect.right = rect.left + kCardWidth;
                rect.bottom = rect.top + kCardHeight;
            } else {
                rect = CellRect{};  // off the grid: no point lies in it
            }
        }
    }
    s.peekShown = 0;
    s.gameStarted = 0;
    s.gamePaused = 0;
    s.gameWon = 0;
    s.missedClick = 0;
    s.remaining = CardsInPlay();
    releasePending = false;
}

void Board::ClearForNewGame()
{
    BoardState& s = state;
    const int count = CardsInPlay();
    for (int position = 0; position < count; ++position) {
        const int cell = CellOf(position);
        cellImage[cell] = 0;
        faceUp[cell] = 0;
        matched[cell] = 0;
    }
    s.gameStarted = 0;
    s.peekShown = 0;
    s.gamePaused = 0;
    s.gameWon = 0;
    s.firstPickNext = 1;
    s.remaining = count;
    // A button still held from the old game must not judge a pair of the new one.
    releasePending = false;
}
