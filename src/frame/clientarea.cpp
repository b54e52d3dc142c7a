// Paint and mouse forwarding from the client area to the frame.
#include "clientarea.h"

#include <QMouseEvent>
#include <QPainter>

#include "cmainframe.h"

ClientArea::ClientArea(CMainFrame& frame, QWidget* parent) : QWidget(parent), frame(frame)
{
    // The frame paints every pixel of the dirty region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName("Duvo32 board");
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    frame.OnPaint(painter, event->rect());
}

// Qt grabs the mouse for the widget that got the press, so the release comes
// back here wherever the pointer is, as with the original's capture.
void ClientArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        held |= Qt::LeftButton;
        frame.OnLButtonDown(event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        held |= Qt::RightButton;
        frame.OnRButtonDown(event->position().toPoint());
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
        frame.OnLButtonUp();
    else
        frame.OnRButtonUp();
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
                frame.OnLButtonUp();
            if (released & Qt::RightButton)
                frame.OnRButtonUp();
        },
        Qt::QueuedConnection);
}

void ClientArea::resizeEvent(QResizeEvent*) { frame.LayoutBars(); }

void ClientArea::keyPressEvent(QKeyEvent* event) { frame.OnKeyDown(event); }
void ClientArea::keyReleaseEvent(QKeyEvent* event) { frame.OnKeyUp(event); }
void ClientArea::focusInEvent(QFocusEvent*) { frame.OnBoardFocusChanged(); }
void ClientArea::focusOutEvent(QFocusEvent*) { frame.OnBoardFocusChanged(); }
