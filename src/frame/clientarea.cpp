// The board in the client area: mouse, keys, paint, the focus ring and the announcements.
#include "clientarea.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClientArea::ClientArea(Board& board, const GameSettings& settings, CrtRandom& random, BackSources backs,
                       std::function<void(Outcome)> gameOver, QWidget* parent)
    : QWidget(parent),
      board(board),
      gameOver(std::move(gameOver)),
      picture(board, *this, settings, random, backs),
      cursor(board)
{
    // The board paints every pixel of the dirty region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("BoardAccessible", "Duvo32 board"));
}

// --- turns ------------------------------------------------------------------

void ClientArea::LeftButtonDown(QPoint point) { Announce(TurnAnnouncement(board.LeftPress(point.x(), point.y()))); }

void ClientArea::PressFocusedCell() { Announce(TurnAnnouncement(board.PressCell(cursor.Cell()))); }

// The ring leaves a pair just matched before the words of the turn: the
// screen reader speaks the cell it lands on, then the announcement. A verdict
// that leaves the ring where it was names the ring's cell first itself.
void ClientArea::LeftButtonUp()
{
    const TurnResult result = board.LeftRelease();
    const bool ringMoved = KeepFocusOnCards();
    if (result.pair == TurnResult::Pair::None)
        Announce(TurnAnnouncement(result));
    else
        AnnounceAfterRing(TurnAnnouncement(result), ringMoved);
    if (result.outcome != Outcome::None)
        gameOver(result.outcome);
}

void ClientArea::AnnounceAfterRing(const QString& announcement, bool ringMoved)
{
    if (ringMoved || !FocusRingShown())
        Announce(announcement);
    else
        Announce(PositionAccessibleName(*this, cursor.Position()) + QStringLiteral(". ") + announcement);
}

void ClientArea::RightButtonDown() { Announce(TurnAnnouncement(board.RightPress())); }

void ClientArea::RightButtonUp()
{
    const TurnResult result = board.RightRelease();
    Announce(TurnAnnouncement(result));
    if (result.outcome == Outcome::Lost)
        gameOver(result.outcome);
}

void ClientArea::CellAction(int position)
{
    MoveFocusTo(position);
    PressFocusedCell();
    LeftButtonUp();
}

// --- paint ------------------------------------------------------------------

void ClientArea::Paint(QPainter& painter, const QRect& dirty)
{
    if (picture.RedrawDue()) {
        board.DealFirstGame();
        picture.RedrawBoard();
    }
    picture.Paint(painter, dirty);
    if (FocusRingShown())
        cursor.PaintRing(painter);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Paint(painter, event->rect());
}

void ClientArea::resizeEvent(QResizeEvent*) { emit Resized(); }

// --- the mouse --------------------------------------------------------------

// Qt grabs the mouse for the widget that got the press, so the release comes
// back here wherever the pointer is, as with the original's capture.
void ClientArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        held |= Qt::LeftButton;
        LeftButtonDown(event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        held |= Qt::RightButton;
        RightButtonDown();
    }
}

// The window class takes no double clicks: a second press is a press.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// A release whose press was already released by CancelMode is not handled twice.
void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if ((button != Qt::LeftButton && button != Qt::RightButton) || !(held & button))
        return;
    held &= ~button;
    if (button == Qt::LeftButton)
        LeftButtonUp();
    else
        RightButtonUp();
}

// The handlers run once the event loop turns again: a release may end the
// game and ask a question, which must not open while a dialog is being shown.
void ClientArea::CancelMode()
{
    const Qt::MouseButtons released = held;
    held = Qt::NoButton;
    if (released == Qt::NoButton)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, released] {
            if (released & Qt::LeftButton)
                LeftButtonUp();
            if (released & Qt::RightButton)
                RightButtonUp();
        },
        Qt::QueuedConnection);
}

// --- the keys and the focus ring --------------------------------------------

bool ClientArea::FocusRingShown() const { return hasFocus() && cursor.Shown() && !board.matched[cursor.Cell()]; }

void ClientArea::UpdateFocusRing(const QRect& oldRing)
{
    update(oldRing);
    update(cursor.RingBounds());
}

bool ClientArea::FollowCursor(const QRect& oldRing, int before)
{
    UpdateFocusRing(oldRing);
    if (cursor.Position() == before)
        return false;
    announcer.FocusCell(*this);
    return true;
}

// Qt tells assistive technology of the client area's own focus after this
// handler: the cell's focus follows on the next turn of the event loop.
void ClientArea::FocusChanged()
{
    UpdateFocusRing(cursor.RingBounds());
    if (hasFocus())
        QMetaObject::invokeMethod(this, [this] { announcer.FocusCell(*this); }, Qt::QueuedConnection);
}

void ClientArea::focusInEvent(QFocusEvent*) { FocusChanged(); }
void ClientArea::focusOutEvent(QFocusEvent*) { FocusChanged(); }

bool ClientArea::MoveFocusTo(int position)
{
    const QRect oldRing = cursor.RingBounds();
    const int before = cursor.Position();
    return cursor.MoveTo(position) && FollowCursor(oldRing, before);
}

bool ClientArea::KeepFocusOnCards()
{
    const QRect oldRing = cursor.RingBounds();
    const int before = cursor.Position();
    cursor.SkipMatched();
    return FollowCursor(oldRing, before);
}

// Arrows, Home and End move the focus ring; Space and Enter are the left
// button on the focused card, held as long as the key is; C is the right button.
void ClientArea::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool leftButtonKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!leftButtonKey)
        leftButtonHold.Settle();
    if (key != Qt::Key_C)
        peekHold.Settle();
    const QRect oldRing = cursor.RingBounds();
    const int before = cursor.Position();
    if (cursor.Move(key)) {
        cursor.Use();
    } else if (leftButtonKey) {
        cursor.Use();
        leftButtonHold.Press(*event);
    } else if (key == Qt::Key_C) {
        cursor.Use();
        peekHold.Press(*event);
    } else {
        event->ignore();
        return;
    }
    FollowCursor(oldRing, before);
}

void ClientArea::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        leftButtonHold.Release(*event);
    else if (key == Qt::Key_C)
        peekHold.Release(*event);
    else
        event->ignore();
}

void ClientArea::ReleaseHeldKeys()
{
    leftButtonHold.Cancel();
    peekHold.Cancel();
}
