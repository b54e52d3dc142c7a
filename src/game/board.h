// The game in progress: board state, per-cell tables, the deal and the rules
// of play. It never draws, beeps or plays; it asks its BoardView instead.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gamesettings.h"

class CrtRandom;

using CardId = int32_t;  // 1 to 52, rank-major, suits clubs, spades, diamonds, hearts

inline constexpr int kMaxRows = 5;
inline constexpr int kMaxColumns = 10;
inline constexpr int kCellCount = kMaxRows * kMaxColumns;  // cell number = row * 10 + column
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr int kClockTimerId = 1000;
inline constexpr int kClockPeriodMs = 1000;

// Right and bottom edges exclusive.
struct CellRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The members that hold the game, in the order of the original frame.
struct BoardState {
    int32_t firstPickNext = 1;
    int32_t gameStarted = 0;
    int32_t missedClick = 0;
    int32_t firstPickRow = 0, firstPickCol = 0;
    int32_t secondPickRow = 0, secondPickCol = 0;
    int32_t rows = kMaxRows, columns = kMaxColumns;
    int32_t topOffset = 40;
    int32_t score = 0;
    int32_t peekRow = 0, peekCol = 0;
    int32_t remaining = 0;
    int32_t dealtCards[kCellCount] = {};
    int32_t keyTable[55] = {};  // entry c + 1: match key of card index c
    int32_t peekShown = 0;
    int32_t gamePaused = 0;
    int32_t gameWon = 0;
    int32_t reshuffleMark[kCellCount] = {};
};

enum class BeepKind { Simple, Warning };

// What the rules ask of the window. The frame implements it; tests record it.
class BoardView {
public:
    virtual ~BoardView() = default;
    virtual void DrawCell(int row, int column) = 0;   // face up or face down as faceUp says
    virtual void EraseCell(int row, int column) = 0;  // paint a matched cell over
    virtual void Beep(BeepKind kind) = 0;
    virtual void PlaySoundFile(const std::string& path) = 0;
    virtual void StartClock() = 0;  // (re)start window timer 1000, period 1000 ms
};

// What a mouse release decided; the frame then runs GameLost or GameWon.
enum class Outcome { None, Lost, Won };

// What one press or release did, so that the frame can tell the player
// (announcements, sounds, the end of a game) without comparing the board
// before and after. Cells are cell numbers (row * 10 + column), -1 for none.
struct TurnResult {
    enum class Pair { None, Match, Miss };
    enum class Peek { None, Shown, Hidden };

    int turnedCell = -1;  // a left press turned this card face up
    CardId turnedCard = 0;
    Pair pair = Pair::None;  // a left release judged the open pair
    int firstCell = -1, secondCell = -1;
    CardId firstCard = 0, secondCard = 0;
    bool reshuffled = false;  // the release's roll exchanged unmatched cards
    Peek peek = Peek::None;   // a right press showed, or its release hid, this card
    int peekCell = -1;
    CardId peekCard = 0;
    int32_t score = 0;  // after the operation (a lost game's never below 0)
    int32_t remaining = 0;
    Outcome outcome = Outcome::None;
};

class Board {
public:
    // The rules read `settings` and draw from `random` (the deal, the reshuffle),
    // both owned by the caller for the board's whole life.
    Board(BoardView& view, const GameSettings& settings, CrtRandom& random)
        : view(view), settings(settings), random(random)
    {
    }

    BoardState state;
    CardId cellImage[kCellCount] = {};  // 0: no face image (not dealt)
    int32_t faceUp[kCellCount] = {};
    int32_t matched[kCellCount] = {};
    CellRect cellRect[kCellCount];
    int32_t matchKey[3][kCellCount] = {};

    static int CellNumber(int row, int column) { return row * kMaxColumns + column; }
    // The cell at deal position `position` (row-major over the grid in use),
    // and back; -1 for a cell off the grid in use.
    int CellOf(int position) const { return CellNumber(position / state.columns, position % state.columns); }
    int PositionOf(int cell) const;
    // The cell in play whose card area holds the point, or -1.
    int CellAtPoint(int x, int y) const;
    int CurrentGameType() const;  // the settings' gameType, kept inside 0..2

    // Geometry from the screen width and the reset of the game flags.
    void Layout(int screenWidth);
    // The start of a new game before the deal: clear the cells in play and
    // reset the flags. The caller then deals cardCount cards.
    void ClearForNewGame();
    void DealCards(int count);
    void AssignCard(int dstRow, int dstCol, int srcRow, int srcCol, bool mark);
    int32_t FindPartner(int row, int col) const;  // column * 65536 + row, or -1
    void ReshuffleUnmatched();

    // Mouse and clock; capture is the caller's business. While paused they
    // change nothing, except that a release still completes a card turn or a
    // peek made before the pause. Lost and Won leave the score at 0 or more;
    // Won also sets gameWon.
    // A left press on a cell (the keys and assistive technology press cells);
    // -1 or a cell out of play is a press beside the cards.
    TurnResult PressCell(int cell);
    // A left press at a point: the hit test in front of PressCell.
    TurnResult LeftPress(int x, int y) { return PressCell(CellAtPoint(x, y)); }
    TurnResult LeftRelease();
    TurnResult RightPress();
    TurnResult RightRelease();
    // One tick of window timer 1000; windowActive: active and not minimised.
    void ClockTick(bool windowActive);

    // Pause holds the clock and the presses; Resume lets them go on. Each
    // returns whether it changed the game (false: already paused, or running).
    bool Pause();
    bool Resume();
    // The first paint deals when cell (0, 0) has no face image yet.
    bool NeedsFirstDeal() const { return cellImage[0] == 0; }
    // Deals the first game, its first pick next, when none has been dealt;
    // true when it dealt.
    bool DealFirstGame();
    // A score below 0 is set back to 0, as the score pane's update does.
    void ClampScore();
    bool InPlay(int row, int column) const;
    // The number of cells in play: cardCount, or the nearest offered count
    // below it (at least 8) that fits the grid when cardCount is not one.
    int CardsInPlay() const;

private:
    int DealCount(int count) const;
    int32_t& KeyOf(int cell) { return matchKey[CurrentGameType()][cell]; }
    int32_t KeyOf(int cell) const { return matchKey[CurrentGameType()][cell]; }
    TurnResult Result() const;  // the score and remaining count of now
    // The end-of-release check: lost at 0 or less, then won when none remain.
    void Judge(TurnResult& result, bool canWin);

    BoardView& view;
    const GameSettings& settings;
    CrtRandom& random;
    // The last left press turned a card and its release has not been handled.
    bool releasePending = false;
};

// End of a game: the Hall of Fame value and the insertion that keeps equal
// scores in place. InsertHallOfFame returns the new row (name left empty) or -1.
int32_t HallOfFameValue(int32_t score, int32_t cardCount, int32_t timerEnabled);
int InsertHallOfFame(std::array<HallOfFameEntry, kHallOfFameRows>& table, int32_t value);
