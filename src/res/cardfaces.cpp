// The 52 card faces: suit shapes, index corners, pip layouts; the court figures are in courtfigures.cpp.
#include <array>
#include <cmath>

#include <QFont>
#include <QPainterPath>

#include "artwork.h"
#include "pictures.h"

namespace artwork {
namespace {

constexpr qreal kWidth = 71, kHeight = 96;

const QColor kRed(0xc4, 0x12, 0x24);
const QColor kBlack(0x10, 0x10, 0x10);
const QColor kWhite(255, 255, 255);

// Each suit is one closed outline of curves (the club: lobes under a winding fill), never passed
// through Qt's path boolean operations, which flatten curves at the path's unit scale.
QPainterPath MakeHeart()
{
    QPainterPath path;
    path.moveTo(0, 1);
    path.cubicTo(-0.26, 0.66, -1.0, 0.24, -1.0, -0.36);
    path.cubicTo(-1.0, -0.76, -0.74, -1.0, -0.48, -1.0);
    path.cubicTo(-0.24, -1.0, -0.07, -0.84, 0, -0.6);
    path.cubicTo(0.07, -0.84, 0.24, -1.0, 0.48, -1.0);
    path.cubicTo(0.74, -1.0, 1.0, -0.76, 1.0, -0.36);
    path.cubicTo(1.0, 0.24, 0.26, 0.66, 0, 1);
    path.closeSubpath();
    return path;
}

QPainterPath MakeSpade()
{
    QPainterPath path;
    path.moveTo(0, -1);
    path.cubicTo(-0.2, -0.62, -1.0, -0.22, -1.0, 0.26);
    path.cubicTo(-1.0, 0.58, -0.76, 0.74, -0.5, 0.74);
    path.cubicTo(-0.3, 0.74, -0.14, 0.64, -0.07, 0.52);
    path.cubicTo(-0.1, 0.74, -0.22, 0.9, -0.42, 1.0);
    path.quadTo(0, 0.96, 0.42, 1.0);
    path.cubicTo(0.22, 0.9, 0.1, 0.74, 0.07, 0.52);
    path.cubicTo(0.14, 0.64, 0.3, 0.74, 0.5, 0.74);
    path.cubicTo(0.76, 0.74, 1.0, 0.58, 1.0, 0.26);
    path.cubicTo(1.0, -0.22, 0.2, -0.62, 0, -1);
    path.closeSubpath();
    return path;
}

QPainterPath MakeDiamond()
{
    QPainterPath path;
    path.moveTo(0, -1);
    path.quadTo(0.36, -0.42, 0.8, 0);
    path.quadTo(0.36, 0.42, 0, 1);
    path.quadTo(-0.36, 0.42, -0.8, 0);
    path.quadTo(-0.36, -0.42, 0, -1);
    path.closeSubpath();
    return path;
}

QPainterPath MakeClub()
{
    // Three round lobes, a flared stem and a centre that fills the gaps between them, all running the
    // same way round, so that the winding fill covers their union with every curve intact.
    const qreal r = 0.44;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(0, -0.54), r, r);
    path.addEllipse(QPointF(-0.54, 0.1), r, r);
    path.addEllipse(QPointF(0.54, 0.1), r, r);
    path.addEllipse(QPointF(0, 0), 0.24, 0.24);
    QPainterPath stem;
    stem.moveTo(0.07, -0.1);
    stem.cubicTo(0.08, 0.5, 0.2, 0.86, 0.42, 1.0);
    stem.quadTo(0, 0.96, -0.42, 1.0);
    stem.cubicTo(-0.2, 0.86, -0.08, 0.5, -0.07, -0.1);
    stem.quadTo(0, -0.14, 0.07, -0.1);
    stem.closeSubpath();
    path.addPath(stem);
    return path;
}

// The rank as an outline in DejaVu Sans Bold scaled to the box's height, centred across it; the "10"
// is set in the condensed face with its glyphs drawn together, so it keeps the height of the other
// ranks within the index column.
QPainterPath RankPath(int rank, const QRectF& box)
{
    static const std::array<const char*, 13> names = {"A", "2", "3", "4", "5", "6", "7",
                                                       "8", "9", "10", "J", "Q", "K"};
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(40);
    if (rank == 9) {
        font.setStretch(QFont::Condensed);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -3);
    }
    QPainterPath text;
    text.addText(0, 0, font, names[rank]);
    const QRectF b = text.boundingRect();
    const qreal scale = std::min(box.height() / b.height(), box.width() / b.width());
    QTransform t;
    t.translate(box.center().x() - b.width() * scale / 2, box.top());
    t.scale(scale, scale);
    t.translate(-b.left(), -b.top());
    return t.map(text);
}

// Suits are drawn a little taller than wide.
QTransform SuitPlacement(QPointF centre, qreal halfWidth, bool upsideDown = false)
{
    QTransform t = QTransform::fromTranslate(centre.x(), centre.y());
    if (upsideDown)
        t.rotate(180);
    return t.scale(halfWidth, halfWidth * 1.08);
}

void FillSuit(QPainter& p, int suit, QPointF centre, qreal halfWidth, bool upsideDown)
{
    p.fillPath(SuitPlacement(centre, halfWidth, upsideDown).map(SuitPath(suit)), SuitColor(suit));
}

// The index column: the rank over its suit, along the left edge.
constexpr qreal kIndexCentre = 7.2;

void PaintIndex(QPainter& p, int rank, int suit)
{
    // Top-left corner; the caller rotates the card for the opposite one.
    const QColor colour = SuitColor(suit);
    // The "10" leans a little into the card so that a clear device pixel stays between it and the
    // outline at every scale.
    const QRectF box = rank == 9 ? QRectF(2.4, 4, 11.2, 9.5) : QRectF(kIndexCentre - 5, 4, 10, 9.5);
    p.fillPath(RankPath(rank, box), colour);
    FillSuit(p, suit, QPointF(kIndexCentre, 19.6), 3.7, false);
}

void PaintPips(QPainter& p, int rank, int suit)
{
    // Columns well inside the index, rows from just below the index suit's top to its mirror.
    const qreal left = 23, mid = kWidth / 2, right = kWidth - 23;
    const qreal top = 17.5, bottom = kHeight - 17.5;
    auto y = [&](qreal f) { return top + (bottom - top) * f; };
    struct Pip {
        qreal x, f;
    };
    std::vector<Pip> pips;
    auto column = [&](qreal x, std::initializer_list<qreal> fs) {
        for (qreal f : fs)
            pips.push_back({x, f});
    };
    switch (rank + 1) {
    case 2: column(mid, {0, 1}); break;
    case 3: column(mid, {0, 0.5, 1}); break;
    case 4: column(left, {0, 1}); column(right, {0, 1}); break;
    case 5: column(left, {0, 1}); column(right, {0, 1}); column(mid, {0.5}); break;
    case 6: column(left, {0, 0.5, 1}); column(right, {0, 0.5, 1}); break;
    case 7: column(left, {0, 0.5, 1}); column(right, {0, 0.5, 1}); column(mid, {0.25}); break;
    case 8: column(left, {0, 0.5, 1}); column(right, {0, 0.5, 1}); column(mid, {0.25, 0.75}); break;
    case 9:
        column(left, {0, 1.0 / 3, 2.0 / 3, 1});
        column(right, {0, 1.0 / 3, 2.0 / 3, 1});
        column(mid, {0.5});
        break;
    case 10:
        column(left, {0, 1.0 / 3, 2.0 / 3, 1});
        column(right, {0, 1.0 / 3, 2.0 / 3, 1});
        column(mid, {1.0 / 6, 5.0 / 6});
        break;
    default: break;
    }
    // Four pips to a column need a little less height each.
    const qreal halfWidth = rank + 1 >= 9 ? 5.0 : 5.4;
    for (const Pip& pip : pips)
        FillSuit(p, suit, QPointF(pip.x, y(pip.f)), halfWidth, pip.f > 0.5);
}

void PaintSpadeOrnament(QPainter& p, QPointF centre)
{
    // The deck's large spade: an outline around it, a white line inside its edge, a scroll
    // curling out on each side of its foot and a small white spade at its heart. Every stroke is
    // at least a pixel wide, so none of them greys into fuzz at 1x.
    const QTransform place = SuitPlacement(centre, 15);
    const QPainterPath spade = SuitPath(1);
    p.fillPath(place.map(spade), kBlack);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlack, 1.15));
    p.drawPath(place.map(QTransform::fromScale(1.2, 1.14).map(spade)));
    p.setPen(QPen(kWhite, 1.1));
    p.drawPath(place.map(QTransform::fromTranslate(0, -0.05).scale(0.78, 0.78).map(spade)));

    for (int side : {-1, 1}) {
        const QTransform mirror = QTransform::fromTranslate(centre.x(), centre.y()).scale(side, 1);
        QPainterPath scroll;
        scroll.moveTo(4.5, 18.6);
        scroll.cubicTo(10, 20.5, 15.5, 18.5, 16.5, 13.5);
        scroll.cubicTo(17, 10.5, 14, 9.5, 13, 12);
        scroll.cubicTo(12.4, 13.6, 14.2, 14.6, 14.8, 13.2);
        p.setPen(QPen(kBlack, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mirror.map(scroll));
        QPainterPath leaf;
        leaf.moveTo(9.5, 19.4);
        leaf.cubicTo(10.5, 21.8, 12.8, 22.4, 14.5, 21.6);
        leaf.cubicTo(13.5, 19.8, 11.5, 19.2, 9.5, 19.4);
        p.fillPath(mirror.map(leaf), kBlack);
    }
    p.fillPath(SuitPlacement(centre - QPointF(0, 1.2), 3.4).map(spade), kWhite);
}

void PaintAce(QPainter& p, int suit)
{
    if (suit == 1)
        PaintSpadeOrnament(p, QPointF(kWidth / 2, kHeight / 2));
    else
        p.fillPath(AcePipPlacement().map(SuitPath(suit)), SuitColor(suit));
}

}  // namespace

const QPainterPath& SuitPath(int suit)
{
    static const std::array<QPainterPath, 4> paths = {MakeClub(), MakeSpade(), MakeDiamond(), MakeHeart()};
    return paths[suit & 3];
}

QTransform AcePipPlacement() { return SuitPlacement(QPointF(kWidth / 2, kHeight / 2), 11); }

QColor SuitColor(int suit)
{
    return suit >= 2 ? kRed : kBlack;
}

QPainterPath CardShape()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, kWidth, kHeight), kCardCornerRadius, kCardCornerRadius);
    return path;
}

void PaintCardOutline(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), kCardCornerRadius - 0.5, kCardCornerRadius - 0.5);
}

void PaintCardFace(QPainter& p, int cardIndex)
{
    const int rank = cardIndex / 4, suit = cardIndex % 4;
    p.fillPath(CardShape(), kWhite);

    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(kWidth, kHeight);
            p.rotate(180);
        }
        PaintIndex(p, rank, suit);
        p.restore();
    }

    if (rank == 0)
        PaintAce(p, suit);
    else if (rank >= 10)
        PaintCourtFigure(p, rank, suit, QRectF(14.5, 10.5, 42, 75));
    else
        PaintPips(p, rank, suit);

    PaintCardOutline(p);
}

}  // namespace artwork
