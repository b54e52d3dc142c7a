// Playing without a mouse: a focus ring over the cells in play, moved with
// the arrow keys; Space or Enter turns the focused card, holding C peeks.
#pragma once

#include <QRect>

class Board;
class QKeyEvent;
class QPainter;
class QColor;

class KeyboardCursor {
public:
    explicit KeyboardCursor(const Board& board) : board(board) {}

    int Cell() const;  // cell number of the focused cell
    bool Shown() const { return used; }
    void Use() { used = true; }

    // Moves the focus by a key; false when the key is not a move key.
    bool Move(int key);
    // Keeps the focus off matched cells and inside the cells in play.
    void SkipMatched();

    // The 2-pixel ring drawn in the gaps around the focused card, never on it.
    QRect RingBounds() const;
    void PaintRing(QPainter& painter, const QColor& windowColor) const;

private:
    bool Usable(int position) const;
    const Board& board;
    int position = 0;  // deal position of the focused cell
    bool used = false;
};
