// Test helpers for the game core: a view that records what the rules ask of
// it, a fixed clock, and small ways to click cells and inspect key groups.
#pragma once

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board.h"
#include "crtrandom.h"
#include "keygroups.h"
#include "randomdraws.h"

struct ViewCall {
    enum Kind { Draw, Erase, Beep, Sound, Clock };
    explicit ViewCall(Kind kind, int row = -1, int column = -1) : kind(kind), row(row), column(column) {}
    Kind kind;
    int row, column;
    int faceUpAtCall = -1;  // Draw and Erase: faceUp of the cell when it was called
    BeepKind beep = BeepKind::Simple;
    std::string path;
};

class RecordingView : public BoardView {
public:
    const Board* board = nullptr;
    std::vector<ViewCall> calls;

    void DrawCell(int row, int column) override { calls.push_back(CellCall(ViewCall::Draw, row, column)); }
    void EraseCell(int row, int column) override { calls.push_back(CellCall(ViewCall::Erase, row, column)); }
    void Beep(BeepKind kind) override
    {
        ViewCall call(ViewCall::Beep);
        call.beep = kind;
        calls.push_back(call);
    }
    void PlaySoundFile(const std::string& path) override
    {
        ViewCall call(ViewCall::Sound);
        call.path = path;
        calls.push_back(call);
    }
    void StartClock() override { calls.emplace_back(ViewCall::Clock); }

    int Count(ViewCall::Kind kind) const
    {
        int n = 0;
        for (const ViewCall& call : calls)
            n += call.kind == kind;
        return n;
    }

private:
    ViewCall CellCall(ViewCall::Kind kind, int row, int column) const
    {
        ViewCall call(kind, row, column);
        call.faceUpAtCall = board->faceUp[Board::CellNumber(row, column)];
        return call;
    }
};

// A board with its own recording view.
struct TestBoard {
    RecordingView view;
    Board board{view, gameSettings, GameRandom()};
    TestBoard() { view.board = &board; }
    TestBoard(const TestBoard&) = delete;
};

// Default settings and a clock that stands still at `seconds`.
inline void ResetGame(int64_t seconds = 1766361600)
{
    gameSettings = GameSettings{};
    SetTimeSource([seconds] { return seconds; });
}

// Lays out for `width` and deals as a new game does.
inline void NewGame(Board& board, int width = 1024)
{
    board.Layout(width);
    board.ClearForNewGame();
    board.DealCards(gameSettings.cardCount);
}

inline int Cell(const Board& board, int position)
{
    return Board::CellNumber(position / board.state.columns, position % board.state.columns);
}

inline int Key(const Board& board, int cell) { return board.matchKey[board.CurrentGameType()][cell]; }

inline TurnResult Press(Board& board, int position)
{
    const CellRect& r = board.cellRect[Cell(board, position)];
    return board.LeftPress((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

inline TurnResult Click(Board& board, int position)
{
    Press(board, position);
    return board.LeftRelease();
}

// The in-play positions grouped by match key, and two unmatched positions that match or miss.
inline std::map<int, std::vector<int>> KeyGroups(const Board& board, bool unmatchedOnly = false)
{
    return KeyGroups(board, CardsBy::Position, unmatchedOnly);
}

inline std::pair<int, int> MatchingPair(const Board& board) { return MatchingPair(board, CardsBy::Position); }
inline std::pair<int, int> MismatchedPair(const Board& board) { return MismatchedPair(board, CardsBy::Position); }

// Matches every pair left; the outcome of the last release.
inline Outcome ClearBoard(Board& board)
{
    Outcome last = Outcome::None;
    for (auto pair = MatchingPair(board); pair.first >= 0; pair = MatchingPair(board)) {
        Click(board, pair.first);
        last = Click(board, pair.second).outcome;
        if (last != Outcome::None)
            return last;
    }
    return last;
}

// The first seed from 1 up whose generator does what `wanted` asks.
inline uint32_t SeedWhere(const std::function<bool(CrtRandom&)>& wanted)
{
    for (uint32_t seed = 1;; ++seed) {
        CrtRandom r;
        r.Seed(seed);
        if (wanted(r))
            return seed;
    }
}
