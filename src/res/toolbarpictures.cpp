// The toolbar strip's button pictures, 16 x 15 each, in strip order.
#include <array>
#include <cmath>

#include <QFont>
#include <QLinearGradient>

#include "artwork.h"

namespace artwork {
namespace {

// Strokes over a picture's own light fills (the clock's hands, the card's edge) stay this black;
// strokes that sit on the window take the ink the caller gives, so they show on a dark bar too.
const QColor kOutline = kToolbarBlack;
const QColor kCrossRed(0xe0, 0x10, 0x10);

// New game: a card with a red and blue chequered back.
void NewGame(QPainter& p)
{
    const QRectF card(3.5, 0.5, 9, 14);
    p.save();
    p.setClipRect(card.adjusted(1, 1, -1, -1));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            p.fillRect(QRectF(4 + x * 2, 1 + y * 2, 2, 2),
                       (x + y) % 2 ? QColor(0x20, 0x40, 0xd0) : QColor(0xe0, 0x18, 0x20));
    p.restore();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card, 1, 1);
}

void Play(QPainter& p, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(5, 2.5), QPointF(12.5, 7.5), QPointF(5, 12.5)}));
}

void Pause(QPainter& p, const QColor& ink)
{
    p.fillRect(QRectF(4, 3, 3, 9), ink);
    p.fillRect(QRectF(9, 3, 3, 9), ink);
}

// Game options: a dark blue card case with a handle.
void CardCase(QPainter& p, const QColor& ink)
{
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5.5, 1.2, 5, 4), 1.5, 1.5);
    QLinearGradient g(0, 4, 0, 14);
    g.setColorAt(0, QColor(0x40, 0x58, 0xc0));
    g.setColorAt(1, QColor(0x10, 0x1c, 0x68));
    p.setPen(QPen(QColor(0x08, 0x0c, 0x30), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1.2, 1.2);
    p.setPen(QPen(QColor(0xe0, 0xc0, 0x40), 1));
    p.drawLine(QPointF(2, 8.5), QPointF(14, 8.5));
    p.fillRect(QRectF(7, 7, 2, 3), QColor(0xf0, 0xd0, 0x50));
}

// Window colour: a small window with four colour fields.
void WindowColour(QPainter& p)
{
    const QRectF frame(1.5, 1.5, 13, 12);
    p.fillRect(QRectF(2, 2, 12, 2), QColor(0x10, 0x20, 0x90));
    p.fillRect(QRectF(2, 4, 6, 5), QColor(0xff, 0xf0, 0x00));
    p.fillRect(QRectF(8, 4, 6, 5), QColor(0x00, 0xc0, 0x20));
    p.fillRect(QRectF(2, 9, 6, 4), QColor(0x00, 0xe0, 0xf0));
    p.fillRect(QRectF(8, 9, 6, 4), QColor(0xf0, 0x20, 0xe0));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

void ClockFace(QPainter& p)
{
    // Centred on a pixel centre so the rim, the ticks and the hands fall on whole pixels.
    const QPointF c(7.5, 7.5);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c, 6, 6);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(7, 2, 1, 2), kOutline);
    p.fillRect(QRectF(7, 11, 1, 2), kOutline);
    p.fillRect(QRectF(2, 7, 2, 1), kOutline);
    p.fillRect(QRectF(11, 7, 2, 1), kOutline);
    p.fillRect(QRectF(7, 4, 1, 4), kOutline);
    p.fillRect(QRectF(7, 7, 3, 1), kOutline);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void SpeakerBody(QPainter& p, const QColor& ink)
{
    p.setPen(QPen(ink, 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0x50, 0x50, 0x58));
    p.drawPolygon(QPolygonF({QPointF(1.5, 5.5), QPointF(4, 5.5), QPointF(8, 2), QPointF(8, 13), QPointF(4, 9.5),
                             QPointF(1.5, 9.5)}));
}

void Speaker(QPainter& p, const QColor& ink)
{
    SpeakerBody(p, ink);
    p.setPen(QPen(ink, 1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 4.5, 5, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(5.5, 2.5, 8, 10), -50 * 16, 100 * 16);
    p.drawArc(QRectF(5, 0.5, 11, 14), -50 * 16, 100 * 16);
}

// A red X centred on a pixel centre, so that its strokes cross whole pixels on their diagonals at 1x.
// `cut` (the shape beneath, painted in `ground`) loses a band around the X first, so the X sits
// in the picture rather than on it.
void RedX(QPainter& p, QPointF centre, qreal arm, const QPainterPath& cut = {}, const QColor& ground = {})
{
    QPainterPath x;
    x.moveTo(centre + QPointF(-arm, -arm));
    x.lineTo(centre + QPointF(arm, arm));
    x.moveTo(centre + QPointF(arm, -arm));
    x.lineTo(centre + QPointF(-arm, arm));
    if (!cut.isEmpty()) {
        p.save();
        p.setClipPath(cut, Qt::IntersectClip);
        p.strokePath(x, QPen(ground, 3.8, Qt::SolidLine, Qt::RoundCap));
        p.restore();
    }
    p.strokePath(x, QPen(kCrossRed, 1.7, Qt::SolidLine, Qt::RoundCap));
}

// Timer off: the clock with a red X over its lower right quarter, cut into the face.
void CrossedClock(QPainter& p)
{
    ClockFace(p);
    QPainterPath face;
    face.addEllipse(QPointF(7.5, 7.5), 5.5, 5.5);
    RedX(p, QPointF(11.5, 10.5), 2.5, face, QColor(255, 255, 255));
}

// Beep off: the speaker silenced, a red X where its sound waves were.
void CrossedSpeaker(QPainter& p, const QColor& ink)
{
    SpeakerBody(p, ink);
    RedX(p, QPointF(12.5, 7.5), 2.5);
}

void QuestionMark(QPainter& p)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(15);
    QPainterPath mark;
    mark.addText(0, 0, font, "?");
    const QRectF b = mark.boundingRect();
    mark.translate(8 - b.center().x(), 7.5 - b.center().y());
    p.setPen(QPen(QColor(0x40, 0x30, 0x00), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.fillPath(mark, QColor(0xff, 0xd8, 0x00));
}

// About: a circled C.
void CircledC(QPainter& p, const QColor& ink)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7.5, 7.5), 6, 6);
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(4.5, 4.5, 6, 6), 40 * 16, 280 * 16);
}

void BlackX(QPainter& p, const QColor& ink)
{
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(4, 3.5), QPointF(12, 11.5));
    p.drawLine(QPointF(12, 3.5), QPointF(4, 11.5));
}

}  // namespace

void PaintToolbarPicture(QPainter& p, int index, const QColor& ink)
{
    switch (index) {
    case 0: NewGame(p); break;
    case 1: Play(p, ink); break;
    case 2: Pause(p, ink); break;
    case 3: CardCase(p, ink); break;
    case 4: WindowColour(p); break;
    case 5: ClockFace(p); break;
    case 6: CrossedClock(p); break;
    case 7: Speaker(p, ink); break;
    case 8: CrossedSpeaker(p, ink); break;
    case 9: QuestionMark(p); break;
    case 10: CircledC(p, ink); break;
    case 11: BlackX(p, ink); break;
    default: break;
    }
}

}  // namespace artwork
