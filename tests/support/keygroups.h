// Test helpers: the cards of a deal grouped by match key, and two cards that match or miss.
#pragma once

#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "board.h"

// How a card is named: by its deal position (0 .. cardCount - 1) or by its cell number.
enum class CardsBy { Position, Cell };

// The cards in play (or only the unmatched ones) grouped by their match key under the current rule.
inline std::map<int, std::vector<int>> KeyGroups(const Board& board, CardsBy by, bool unmatchedOnly)
{
    std::map<int, std::vector<int>> groups;
    for (int p = 0; p < board.CardsInPlay(); ++p) {
        const int cell = Board::CellNumber(p / board.state.columns, p % board.state.columns);
        if (!unmatchedOnly || !board.matched[cell])
            groups[board.matchKey[board.CurrentGameType()][cell]].push_back(by == CardsBy::Cell ? cell : p);
    }
    return groups;
}

// Two unmatched cards that match; {-1, -1} when none are left.
inline std::pair<int, int> MatchingPair(const Board& board, CardsBy by)
{
    for (const auto& [key, cards] : KeyGroups(board, by, true))
        if (cards.size() >= 2)
            return {cards[0], cards[1]};
    return {-1, -1};
}

// Two unmatched cards that do not match; {-1, -1} when every card left matches every other.
inline std::pair<int, int> MismatchedPair(const Board& board, CardsBy by)
{
    const auto groups = KeyGroups(board, by, true);
    if (groups.size() < 2)
        return {-1, -1};
    return {groups.begin()->second[0], std::next(groups.begin())->second[0]};
}
