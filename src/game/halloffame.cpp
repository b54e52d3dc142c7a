// The Hall of Fame value of a won game and its insertion into the table.
#include "board.h"

int32_t HallOfFameValue(int32_t score, int32_t cardCount, int32_t timerEnabled)
{
    // A won game's score is never below 0 by the time it is valued.
    const int32_t points = score < 0 ? 0 : score;
    return 10 * points + (timerEnabled ? 150 : 100) * cardCount;
}

int InsertHallOfFame(std::array<HallOfFameEntry, kHallOfFameRows>& table, int32_t value)
{
    for (int row = 0; row < kHallOfFameRows; ++row) {
        if (table[row].score < value) {
            for (int below = kHallOfFameRows - 1; below > row; --below)
                table[below] = table[below - 1];
            table[row] = HallOfFameEntry{std::string(), value};
            return row;
        }
    }
    return -1;
}
