// The deal: start score, shuffled layout, match keys by rule, and the card of each cell.
#include "board.h"
#include "crtrandom.h"

void Board::DealCards(int count)
{
    BoardState& s = state;
    const int n = DealCount(count);
    const int type = CurrentGameType();

    s.score = n == 50 ? 60 : n * 5 / 4;
    for (int i = 0; i < n; ++i) {
        s.dealtCards[i] = 0;
        s.keyTable[i] = 0;
    }
    random.Seed(static_cast<uint32_t>(CurrentTimeSeconds()));

    int32_t nextKey = 0;
    for (int i = 0; i < n; ++i) {
        int c = 0;
        bool taken = true;
        while (taken) {
            c = random.Rand() % n;
            taken = false;
            for (int j = 0; j < i && !taken; ++j)
                taken = s.dealtCards[j] == c;
        }
        s.dealtCards[i] = c;

        // keyTable entry c + 1 holds the key of card c; the card that leads a
        // group numbers every card of it.
        switch (type) {
        case MatchColorAndValue:
            if (c % 2 == 1) {  // the black or red pair of one rank
                s.keyTable[c] = s.keyTable[c + 1] = nextKey++;
            }
            break;
        case MatchFaceValue:
            if (c % 4 == 1) {  // the four suits of one rank
                for (int k = 0; k < 4; ++k)
                    s.keyTable[c + k] = nextKey;
                ++nextKey;
            }
            break;
        case MatchSuit:
            if (c < 4) {  // an ace numbers the suit (c + 3) mod 4
                for (int k = 0; k < (n - c + 4) / 4; ++k)
                    s.keyTable[c + 4 * k] = nextKey;
                ++nextKey;
            }
            break;
        }
    }

    for (int p = 0; p < n; ++p) {
        const int row = p / s.columns;
        const int column = p % s.columns;
        if (type == MatchSuit && s.dealtCards[p] == 49) {
            // The king of spades would leave 13 spades: it is shown and
            // matched as a second king of clubs.
            const int cell = CellNumber(row, column);
            cellImage[cell] = 49;
            matchKey[type][cell] = s.keyTable[49];
        } else {
            AssignCard(row, column, row, column, false);
        }
    }

    if (settings.timerEnabled)
        view.StartClock();
}

bool Board::DealFirstGame()
{
    if (!NeedsFirstDeal())
        return false;
    state.firstPickNext = 1;
    DealCards(settings.cardCount);
    return true;
}

void Board::AssignCard(int dstRow, int dstCol, int srcRow, int srcCol, bool mark)
{
    const int cell = CellNumber(dstRow, dstCol);
    if (mark)
        state.reshuffleMark[cell] = 1;
    const int32_t c = state.dealtCards[srcRow * state.columns + srcCol];
    cellImage[cell] = c + 1;
    KeyOf(cell) = state.keyTable[c + 1];
}

int32_t Board::FindPartner(int row, int col) const
{
    const int count = CardsInPlay();
    const int32_t key = KeyOf(CellNumber(row, col));
    for (int i = 0; i < state.rows; ++i) {
        for (int j = 0; j < state.columns; ++j) {
            if (i * state.columns + j > count - 1)
                return -1;
            const int cell = CellNumber(i, j);
            if (KeyOf(cell) == key && state.reshuffleMark[cell] == 0 && (i != row || j != col))
                return j * 65536 + i;
        }
    }
    return -1;
}
