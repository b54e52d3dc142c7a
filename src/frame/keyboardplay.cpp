// The keyboard cursor's moves and focus ring, and held keys.
#include "keyboardplay.h"

#include <QKeyEvent>
#include <QPainter>
#include <cstdlib>

#include "board.h"
#include "keyeventtimes.h"

namespace {
constexpr int kRingGap = 3;  // from the card's edge to the ring's outer edge
constexpr int kToneWidth = 1;  // each tone; the two fit in the 4-pixel gap between rows
const QColor kRingOuter(255, 255, 255);
const QColor kRingInner(0, 0, 0);
}  // namespace

int KeyboardCursor::Cell() const { return board.CellOf(position); }

bool KeyboardCursor::Usable(int p) const
{
    if (p < 0 || p >= board.CardsInPlay())
        return false;
    return !board.matched[board.CellOf(p)];
}

bool KeyboardCursor::MoveTo(int p)
{
    if (p < 0 || p >= board.CardsInPlay())
        return false;
    position = p;
    return true;
}

// The usable card of `row` nearest to `column`; of two as near, the left one.
int KeyboardCursor::NearestInRow(int row, int column) const
{
    const int columns = board.state.columns;
    int best = -1;
    for (int c = 0; c < columns; ++c) {
        const int p = row * columns + c;
        if (Usable(p) && (best < 0 || std::abs(c - column) < std::abs(best % columns - column)))
            best = p;
    }
    return best;
}

bool KeyboardCursor::Move(int key)
{
    const int columns = board.state.columns;
    const int count = board.CardsInPlay();
    const int rows = (count + columns - 1) / columns;
    const int row = position / columns;
    const int column = position % columns;
    switch (key) {
    case Qt::Key_Left:
        for (int p = position - 1; p >= row * columns; --p)
            if (Usable(p)) { position = p; break; }
        return true;
    case Qt::Key_Right:
        for (int p = position + 1; p < (row + 1) * columns; ++p)
            if (Usable(p)) { position = p; break; }
        return true;
    case Qt::Key_Up:
        for (int r = row - 1; r >= 0; --r)
            if (const int p = NearestInRow(r, column); p >= 0) { position = p; break; }
        return true;
    case Qt::Key_Down:
        for (int r = row + 1; r < rows; ++r)
            if (const int p = NearestInRow(r, column); p >= 0) { position = p; break; }
        return true;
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

void KeyboardCursor::PaintRing(QPainter& painter) const
{
    auto frame = [&painter](const QRect& b, const QColor& colour) {
        painter.fillRect(QRect(b.left(), b.top(), b.width(), kToneWidth), colour);
        painter.fillRect(QRect(b.left(), b.bottom() - kToneWidth + 1, b.width(), kToneWidth), colour);
        painter.fillRect(QRect(b.left(), b.top(), kToneWidth, b.height()), colour);
        painter.fillRect(QRect(b.right() - kToneWidth + 1, b.top(), kToneWidth, b.height()), colour);
    };
    const QRect outer = RingBounds();
    frame(outer, kRingOuter);
    frame(outer.adjusted(kToneWidth, kToneWidth, -kToneWidth, -kToneWidth), kRingInner);
}

KeyHold::KeyHold(QObject* context, std::function<void()> begin, std::function<void()> end)
    : context(context), begin(std::move(begin)), end(std::move(end))
{
    KeyEventTimes::Instance();  // listening before the first key comes
    grace.setSingleShot(true);
    grace.setInterval(kGraceMs);
    QObject::connect(&grace, &QTimer::timeout, context, [this] { EndNow(); });
}

KeyHold::Timing KeyHold::TimingOf(const QKeyEvent& event)
{
    const bool press = event.type() == QEvent::KeyPress;
    const auto time = std::uint32_t(event.timestamp());
    if (const auto found = KeyEventTimes::Instance().Take(press, event.nativeScanCode(), time))
        return {found->time, found->repeatFollows};
    return {time, false};
}

void KeyHold::EndNow()
{
    grace.stop();
    held = false;
    end();
}

void KeyHold::Press(const QKeyEvent& event)
{
    const Timing timing = TimingOf(event);
    const bool sameTime = timing.time != 0 && timing.time == releaseTime;
    if (held) {
        if (!grace.isActive())
            return;  // a repeat's press with no release before it
        if (timing.time == 0 || releaseTime == 0 || sameTime) {
            grace.stop();  // the release was one of a repeat's pairs
            return;
        }
        EndNow();  // a new press after a real release: the old hold is over
    }
    // A repeat whose first press never came here (the key was held as the
    // window got the focus), or the repeat of a hold its release has ended,
    // starts nothing.
    if (event.isAutoRepeat() || sameTime)
        return;
    held = true;
    begin();
}

void KeyHold::Release(const QKeyEvent& event)
{
    const Timing timing = TimingOf(event);
    releaseTime = timing.time;
    if (!held || event.isAutoRepeat() || timing.repeatFollows)
        return;
    if (timing.time == 0) {
        grace.start();
        return;
    }
    // A repeat's release can come before its press has been read: the
    // bridge hands on all it holds at once when the screen reader is slow to
    // answer. The server still holds such a key down.
    if (KeyEventTimes::DownAtServer(event.nativeScanCode()))
        return;
    EndNow();
}

void KeyHold::Settle()
{
    if (grace.isActive())
        EndNow();
}

void KeyHold::Cancel()
{
    if (!held)
        return;
    grace.stop();
    held = false;
    QMetaObject::invokeMethod(context, end, Qt::QueuedConnection);
}
