// The keyboard cursor's moves and its focus ring.
#include "keyboardplay.h"

#include <QPainter>

#include "board.h"

namespace {
constexpr int kRingGap = 3;    // from the card's edge to the ring's outer edge
constexpr int kRingWidth = 2;  // fits in the 4-pixel gap between rows
}  // namespace

int KeyboardCursor::Cell() const
{
    return Board::CellNumber(position / board.state.columns, position % board.state.columns);
}

bool KeyboardCursor::Usable(int p) const
{
    if (p < 0 || p >= board.CardsInPlay())
        return false;
    return !board.matched[Board::CellNumber(p / board.state.columns, p % board.state.columns)];
}

bool KeyboardCursor::Move(int key)
{
    const int columns = board.state.columns;
    const int count = board.CardsInPlay();
    int step = 0;
    switch (key) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -columns; break;
    case Qt::Key_Down: step = columns; break;
    case Qt::Key_Home:
        for (int p = 0; p < count; ++p)
            if (Usable(p)) { position = p; break; }
        return true;
    case Qt::Key_End:
        for (int p = count - 1; p >= 0; --p)
            if (Usable(p)) { position = p; break; }
        return true;
    default: return false;
    }
    // Left and right stay in the row, up and down in the column; matched
    // cells are skipped, and at the edge the focus stays where it is.
    const int row = position / columns;
    for (int p = position + step; p >= 0 && p < count; p += step) {
        if ((step == 1 || step == -1) && p / columns != row)
            break;
        if (Usable(p)) {
            position = p;
            break;
        }
    }
    return true;
}

void KeyboardCursor::SkipMatched()
{
    const int count = board.CardsInPlay();
    if (position >= count)
        position = 0;
    if (Usable(position))
        return;
    for (int d = 1; d < count; ++d) {
        if (Usable(position + d)) { position += d; return; }
        if (Usable(position - d)) { position -= d; return; }
    }
}

QRect KeyboardCursor::RingBounds() const
{
    const CellRect& r = board.cellRect[Cell()];
    return QRect(r.left - kRingGap, r.top - kRingGap, kCardWidth + 2 * kRingGap, kCardHeight + 2 * kRingGap);
}

void KeyboardCursor::PaintRing(QPainter& painter, const QColor& windowColor) const
{
    // Dark on a light window colour, light on a dark one.
    const QColor ring = windowColor.lightness() > 110 ? QColor(0, 40, 160) : QColor(255, 215, 0);
    const QRect b = RingBounds();
    painter.fillRect(QRect(b.left(), b.top(), b.width(), kRingWidth), ring);
    painter.fillRect(QRect(b.left(), b.bottom() - kRingWidth + 1, b.width(), kRingWidth), ring);
    painter.fillRect(QRect(b.left(), b.top(), kRingWidth, b.height()), ring);
    painter.fillRect(QRect(b.right() - kRingWidth + 1, b.top(), kRingWidth, b.height()), ring);
}
