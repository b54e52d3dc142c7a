// Playing without a mouse: a focus ring over the cells in play, moved with
// the arrow keys, and held keys that act as the mouse buttons.
#pragma once

#include <QRect>
#include <QTimer>
#include <cstdint>
#include <functional>

class Board;
class QKeyEvent;
class QPainter;

class KeyboardCursor {
public:
    explicit KeyboardCursor(const Board& board) : board(board) {}

    int Cell() const;  // cell number of the focused cell
    int Position() const { return position; }
    bool Shown() const { return used; }
    void Use() { used = true; }
    // Puts the focus on deal position `p`, when a card in play lies there.
    bool MoveTo(int p);

    // Moves the focus by a key; false when the key is not a move key.
    // Left and Right stay in the row; Up and Down go to the nearest card of
    // the next row above or below that has one; matched cells are skipped.
    bool Move(int key);
    // Keeps the focus off matched cells and inside the cells in play.
    void SkipMatched();

    // The ring drawn in the gaps around the focused card, never on it.
    QRect RingBounds() const;
    // Two tones, light outside and dark inside: whatever the window colour
    // and the back, one of them stands out from it by far more than 3:1.
    void PaintRing(QPainter& painter) const;

private:
    bool Usable(int position) const;
    int NearestInRow(int row, int column) const;  // -1 when the row has no usable card
    const Board& board;
    int position = 0;  // deal position of the focused cell
    bool used = false;
};

// One physical hold of a key, however its events arrive. A held key repeats
// as release and press pairs that carry the same server time; the window
// system flags them as auto-repeat, but not always (under load, or when the
// accessibility bridge holds the events back and delivers copies without
// their time). So the pair is told by its time: from the event itself, or
// from the window system's own record when the copy lost it. A release ends
// the hold when it is delivered unless a press of the same key with the same
// time follows it; a press at another time is a new press, even 50 ms later.
// Only where no time is known at all (synthetic events) does a release wait
// a short grace for a press that would make it a repeat.
class KeyHold {
public:
    // `begin` runs when a hold starts, `end` when it is over.
    KeyHold(QObject* context, std::function<void()> begin, std::function<void()> end);

    bool Held() const { return held; }
    void Press(const QKeyEvent& event);
    void Release(const QKeyEvent& event);
    // Another key was pressed: a release waiting out its grace ends the hold now.
    void Settle();
    // The window lost the keys: the hold ends on the next turn of the event
    // loop, since its end may open a dialog.
    void Cancel();

    static constexpr int kGraceMs = 250;

private:
    struct Timing {
        std::uint32_t time = 0;  // server time in milliseconds; 0 when unknown
        bool repeatFollows = false;
    };
    static Timing TimingOf(const QKeyEvent& event);
    void EndNow();
    QObject* context;
    std::function<void()> begin, end;
    QTimer grace;
    bool held = false;
    // The time of the last release of the key: a press at the same time is
    // its repeat, whether the hold is still on or was ended by that release.
    std::uint32_t releaseTime = 0;
};
