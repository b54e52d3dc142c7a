// Paint and mouse forwarding from the client area to the frame.
#include "clientarea.h"

#include <QMouseEvent>
#include <QPainter>

#include "cmainframe.h"

ClientArea::ClientArea(CMainFrame& frame, QWidget* parent) : QWidget(parent), frame(frame)
{
    // The frame paints every pixel itself from its board surface.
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
    if (event->button() == Qt::LeftButton)
        frame.OnLButtonDown(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        frame.OnRButtonDown(event->position().toPoint());
}

// The window class takes no double clicks: a second press is a press.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        frame.OnLButtonUp();
    else if (event->button() == Qt::RightButton)
        frame.OnRButtonUp();
}

void ClientArea::resizeEvent(QResizeEvent*) { frame.LayoutBars(); }

void ClientArea::keyPressEvent(QKeyEvent* event) { frame.OnKeyDown(event); }
void ClientArea::keyReleaseEvent(QKeyEvent* event) { frame.OnKeyUp(event); }
void ClientArea::focusInEvent(QFocusEvent*) { frame.OnBoardFocusChanged(); }
void ClientArea::focusOutEvent(QFocusEvent*) { frame.OnBoardFocusChanged(); }
