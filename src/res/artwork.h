// Painters behind the pictures: each draws one picture in logical coordinates onto a prepared painter.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace artwork {

// The black of the toolbar pictures' strokes on a light bar.
inline const QColor kToolbarBlack(0x10, 0x10, 0x10);

// Suits in CardId order: 0 clubs, 1 spades, 2 diamonds, 3 hearts.
// The shape fills the box -1..1 in both directions, centred on the origin.
const QPainterPath& SuitPath(int suit);
QColor SuitColor(int suit);
// Where the large pip of the aces of clubs, diamonds and hearts lies: the suit's box onto the card.
QTransform AcePipPlacement();

// The white card with its rounded corners and thin black outline, on 0,0 .. 71,96.
QPainterPath CardShape();
void PaintCardOutline(QPainter& p);

void PaintCardFace(QPainter& p, int cardIndex);   // cardIndex 0..51: rank = index / 4, suit = index % 4
// The double-ended figure of a court card (rank 10 jack, 11 queen, 12 king) inside `frame`.
void PaintCourtFigure(QPainter& p, int rank, int suit, const QRectF& frame);
void PaintCardBack(QPainter& p, int backIndex);   // backIndex 0..11 for pictures 53..64
void PaintToolbarPicture(QPainter& p, int index, const QColor& ink); // on 0,0 .. 16,15; ink: strokes on the window
void PaintPointingHand(QPainter& p);              // on 0,0 .. 32,32

}  // namespace artwork
