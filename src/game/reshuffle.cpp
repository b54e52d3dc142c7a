// The random exchange of unmatched pairs during play.
#include "board.h"
#include "crtrandom.h"

#include <utility>

// Exchanges whole pairs among the unmatched cards, so that every card still has its partner
// afterwards. For each unmarked cell a it rolls a random cell b, finds the partners p and q, and
// moves a's pair to the places of b's pair and back. The marks set by AssignCard keep a cell from
// moving twice in one pass.
void Board::ReshuffleUnmatched()
{
    BoardState& s = state;
    for (int32_t& mark : s.reshuffleMark)
        mark = 0;

    for (int aRow = 0; aRow < s.rows; ++aRow) {
        for (int aCol = 0; aCol < s.columns; ++aCol) {
            const int a = CellNumber(aRow, aCol);
            if (!InPlay(aRow, aCol) || matched[a] || s.reshuffleMark[a])
                continue;
            const int bRow = random.Rand() % s.rows;
            const int bCol = random.Rand() % s.columns;
            const int b = CellNumber(bRow, bCol);
            if (!InPlay(bRow, bCol) || s.reshuffleMark[b] || matched[b])
                continue;
            if (KeyOf(a) == KeyOf(b))
                continue;
            const int32_t p = FindPartner(aRow, aCol);
            const int32_t q = FindPartner(bRow, bCol);
            if (p < 0 || q < 0)
                continue;
            // Unpacks column * 65536 + row: 458754 gives row 2, column 7.
            const int pRow = p & 0xFFFF, pCol = p >> 16;
            const int qRow = q & 0xFFFF, qCol = q >> 16;

            // Each reads its source's card from dealtCards, which still holds
            // the cards as they were before the exchange.
            AssignCard(aRow, aCol, bRow, bCol, true);
            AssignCard(pRow, pCol, qRow, qCol, true);
            AssignCard(bRow, bCol, aRow, aCol, true);
            AssignCard(qRow, qCol, pRow, pCol, true);
            // Swapped last, because the four assignments read these entries. dealtCards is indexed
            // by deal position, not by cell number.
            std::swap(s.dealtCards[aRow * s.columns + aCol], s.dealtCards[bRow * s.columns + bCol]);
            std::swap(s.dealtCards[pRow * s.columns + pCol], s.dealtCards[qRow * s.columns + qCol]);
        }
    }
}
