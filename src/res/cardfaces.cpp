// The 52 card faces: suit shapes, index corners, pip layouts and the court figures.
#include <array>
#include <cmath>

#include <QFont>
#include <QPainterPath>

#include "artwork.h"

namespace artwork {
namespace {

constexpr qreal kWidth = 71, kHeight = 96;

const QColor kRed(0xc4, 0x12, 0x24);
const QColor kBlack(0x10, 0x10, 0x10);
const QColor kCourtRed(0xcc, 0x22, 0x2a);
const QColor kCourtBlue(0x22, 0x3f, 0x9a);
const QColor kCourtYellow(0xf4, 0xc4, 0x30);
const QColor kSkin(0xfb, 0xe0, 0xc4);
const QColor kInk(0x1a, 0x1a, 0x1a);

QPainterPath Mirrored(const QPainterPath& half)
{
    // Completes a shape drawn for x <= 0 by its reflection in the vertical axis.
    QPainterPath whole = half;
    whole.addPath(QTransform::fromScale(-1, 1).map(half));
    return whole.simplified();
}

QPainterPath MakeHeart()
{
    QPainterPath half;
    half.moveTo(0, 1);
    half.cubicTo(-0.3, 0.62, -1.0, 0.18, -1.0, -0.38);
    half.cubicTo(-1.0, -0.78, -0.72, -1.0, -0.48, -1.0);
    half.cubicTo(-0.22, -1.0, -0.06, -0.82, 0, -0.6);
    half.closeSubpath();
    return Mirrored(half);
}

QPainterPath MakeSpade()
{
    QPainterPath half;
    half.moveTo(0, -1);
    half.cubicTo(-0.18, -0.62, -1.0, -0.2, -1.0, 0.26);
    half.cubicTo(-1.0, 0.58, -0.76, 0.74, -0.5, 0.74);
    half.cubicTo(-0.3, 0.74, -0.14, 0.64, -0.07, 0.52);
    half.cubicTo(-0.1, 0.74, -0.22, 0.9, -0.42, 1.0);
    half.lineTo(0, 1.0);
    half.closeSubpath();
    return Mirrored(half);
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
    const qreal r = 0.45;
    QPainterPath path;
    path.addEllipse(QPointF(0, -0.53), r, r);
    path.addEllipse(QPointF(-0.52, 0.1), r, r);
    path.addEllipse(QPointF(0.52, 0.1), r, r);
    QPainterPath stem;
    stem.moveTo(-0.07, -0.1);
    stem.lineTo(0.07, -0.1);
    stem.cubicTo(0.08, 0.5, 0.2, 0.86, 0.42, 1.0);
    stem.lineTo(-0.42, 1.0);
    stem.cubicTo(-0.2, 0.86, -0.08, 0.5, -0.07, -0.1);
    stem.closeSubpath();
    QPainterPath centre;
    centre.addEllipse(QPointF(0, 0), 0.25, 0.25);
    return path.united(stem).united(centre);
}

// The rank as an outline in DejaVu Sans Bold, scaled into the box (centred horizontally, top aligned).
QPainterPath RankPath(int rank, const QRectF& box)
{
    static const std::array<const char*, 13> names = {"A", "2", "3", "4", "5", "6", "7",
                                                       "8", "9", "10", "J", "Q", "K"};
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(40);
    QPainterPath text;
    if (rank == 9) {
        // "10" set tighter than the font does so it fits the narrow index column.
        QPainterPath one, zero;
        one.addText(0, 0, font, "1");
        zero.addText(0, 0, font, "0");
        const QRectF b1 = one.boundingRect();
        text.addPath(one.translated(-b1.left(), 0));
        text.addPath(zero.translated(b1.width() + 1.5 - zero.boundingRect().left(), 0));
    } else {
        text.addText(0, 0, font, names[rank]);
    }
    const QRectF b = text.boundingRect();
    const qreal scale = std::min(box.height() / b.height(), box.width() / b.width());
    QTransform t;
    t.translate(box.center().x() - b.width() * scale / 2, box.top());
    t.scale(scale, scale);
    t.translate(-b.left(), -b.top());
    return t.map(text);
}

void FillSuit(QPainter& p, int suit, QPointF centre, qreal halfWidth, bool upsideDown)
{
    p.save();
    p.translate(centre);
    if (upsideDown)
        p.rotate(180);
    p.scale(halfWidth, halfWidth * 1.08);
    p.fillPath(SuitPath(suit), SuitColor(suit));
    p.restore();
}

void PaintIndex(QPainter& p, int rank, int suit)
{
    // Top-left corner; the caller rotates the card for the opposite one.
    const QColor colour = SuitColor(suit);
    p.fillPath(RankPath(rank, QRectF(2.2, 4, 10, 9.5)), colour);
    FillSuit(p, suit, QPointF(7.2, 19.6), 3.9, false);
}

void PaintPips(QPainter& p, int rank, int suit)
{
    const qreal left = 20.5, mid = kWidth / 2, right = 50.5;
    const qreal top = 16, bottom = 80;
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
    for (const Pip& pip : pips)
        FillSuit(p, suit, QPointF(pip.x, y(pip.f)), 6.2, pip.f > 0.5);
}

void PaintAce(QPainter& p, int suit)
{
    const QPointF centre(kWidth / 2, kHeight / 2);
    if (suit != 1) {
        FillSuit(p, suit, centre, 11, false);
        return;
    }
    // The ace of spades carries the deck's large spade, ringed by a fine outline.
    FillSuit(p, suit, centre, 16, false);
    p.save();
    p.translate(centre);
    p.scale(16, 16 * 1.08);
    p.setPen(QPen(kBlack, 0.7 / 16));
    p.setBrush(Qt::NoBrush);
    p.drawPath(QTransform::fromScale(1.16, 1.13).map(SuitPath(1)));
    p.restore();
    // A small white spade at its heart.
    p.save();
    p.translate(centre + QPointF(0, -1.5));
    p.scale(3.2, 3.2 * 1.08);
    p.fillPath(SuitPath(1), QColor(255, 255, 255));
    p.restore();
}

// ----- Court figures -----

// The upper half of a court figure in the frame's own coordinates: 0..w across, 0..h down to the
// centre line where the figure is mirrored.
struct Court {
    int rank;  // 10 jack, 11 queen, 12 king
    int suit;
    qreal w, h;
};

void Outline(QPainter& p, const QPainterPath& path, const QColor& fill, qreal width = 0.55)
{
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void PaintRobe(QPainter& p, const Court& c, const QColor& main, const QColor& second)
{
    const qreal cx = c.w / 2;
    // Shoulders and robe down to the centre line.
    QPainterPath robe;
    robe.moveTo(cx - 6, 21);
    robe.cubicTo(cx - 13, 21.5, 2.5, 23.5, 1.2, 29);
    robe.lineTo(0.5, c.h + 1);
    robe.lineTo(c.w - 0.5, c.h + 1);
    robe.lineTo(c.w - 1.2, 29);
    robe.cubicTo(c.w - 2.5, 23.5, cx + 13, 21.5, cx + 6, 21);
    robe.closeSubpath();
    Outline(p, robe, main);
    // Brocade: a scatter of small gold flowers on the robe.
    p.save();
    p.setClipPath(robe, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(kCourtYellow);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 10; ++col) {
            const QPointF at(1.5 + col * 4.4 + (row % 2) * 2.2, 24 + row * 3.6);
            p.drawEllipse(at, 0.55, 0.55);
        }
    p.restore();

    // The front panel with a lozenge pattern, edged in gold.
    QPainterPath panel;
    panel.moveTo(cx - 4.5, 21.5);
    panel.lineTo(cx + 4.5, 21.5);
    panel.lineTo(cx + 7, c.h + 1);
    panel.lineTo(cx - 7, c.h + 1);
    panel.closeSubpath();
    Outline(p, panel, second);
    p.save();
    p.setClipPath(panel, Qt::IntersectClip);
    p.setPen(QPen(kCourtYellow, 0.8));
    for (qreal d = -20; d < 30; d += 3.6) {
        p.drawLine(QPointF(cx - 10 + d, 21), QPointF(cx + 10 + d, c.h + 3));
        p.drawLine(QPointF(cx + 10 - d, 21), QPointF(cx - 10 - d, c.h + 3));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    for (const auto& [colour, width] : {std::pair{kInk, 1.7}, std::pair{kCourtYellow, 1.0}}) {
        p.setPen(QPen(colour, width));
        p.drawLine(QPointF(cx - 4.5, 21.5), QPointF(cx - 7, c.h + 1));
        p.drawLine(QPointF(cx + 4.5, 21.5), QPointF(cx + 7, c.h + 1));
    }

    // A gold yoke across the chest.
    QPainterPath yoke;
    yoke.moveTo(2.2, 26.5);
    yoke.quadTo(cx, 33, c.w - 2.2, 26.5);
    for (const auto& [colour, width] : {std::pair{kInk, 2.2}, std::pair{kCourtYellow, 1.4}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(yoke);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(second);
    for (qreal t : {0.2, 0.35, 0.5, 0.65, 0.8}) {
        const QPointF at = yoke.pointAtPercent(t);
        p.drawEllipse(at, 0.5, 0.5);
    }

    // The arm that holds the attribute, with a gold cuff.
    QPainterPath sleeve;
    sleeve.moveTo(1.2, 29);
    sleeve.cubicTo(1.5, 25, 4, 23.5, 7, 24);
    sleeve.cubicTo(9, 26, 10, 28, 10.2, 29.6);
    sleeve.lineTo(4.6, 32.6);
    sleeve.cubicTo(3, 32, 1.5, 31, 1.2, 29);
    sleeve.closeSubpath();
    Outline(p, sleeve, second);
    QPainterPath cuff;
    cuff.moveTo(4.2, 31.4);
    cuff.lineTo(10.4, 28.2);
    cuff.lineTo(11.2, 30);
    cuff.lineTo(5, 33.4);
    cuff.closeSubpath();
    Outline(p, cuff, kCourtYellow, 0.45);

    // The collar: ermine for the king, a necklace for the queen, a plain band for the jack.
    QPainterPath collar;
    collar.moveTo(cx - 8, 21.3);
    collar.quadTo(cx, 28, cx + 8, 21.3);
    collar.quadTo(cx, 24.5, cx - 8, 21.3);
    collar.closeSubpath();
    if (c.rank == 12) {
        Outline(p, collar, QColor(255, 255, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (qreal t : {-5.0, -2.0, 1.0, 4.0})
            p.drawRect(QRectF(cx + t, 23.4 + std::abs(t + 0.5) * -0.25, 0.6, 1.0));
    } else if (c.rank == 11) {
        Outline(p, collar, second);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        for (qreal t = 0.1; t < 0.95; t += 0.1)
            p.drawEllipse(collar.pointAtPercent(t * 0.5), 0.55, 0.55);
    } else {
        Outline(p, collar, kCourtYellow);
    }
}

void PaintHead(QPainter& p, const Court& c, const QColor& hair)
{
    const qreal cx = c.w / 2;
    // Hair behind the face.
    QPainterPath hairPath;
    if (c.rank == 11) {
        hairPath.moveTo(cx - 6.5, 9);
        hairPath.cubicTo(cx - 9, 14, cx - 9.5, 20, cx - 10, 25);
        hairPath.lineTo(cx + 10, 25);
        hairPath.cubicTo(cx + 9.5, 20, cx + 9, 14, cx + 6.5, 9);
        hairPath.closeSubpath();
    } else {
        hairPath.moveTo(cx - 6, 9);
        hairPath.cubicTo(cx - 8, 13, cx - 8, 17, cx - 7, 21);
        hairPath.lineTo(cx + 7, 21);
        hairPath.cubicTo(cx + 8, 17, cx + 8, 13, cx + 6, 9);
        hairPath.closeSubpath();
    }
    Outline(p, hairPath, hair);

    // Neck and face.
    QPainterPath neck;
    neck.addRect(QRectF(cx - 2.2, 17, 4.4, 6));
    Outline(p, neck, kSkin);
    QPainterPath face;
    face.addEllipse(QRectF(cx - 4.8, 8.2, 9.6, 12));
    Outline(p, face, kSkin);

    // Features.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx - 2, 13), 0.6, 0.5);
    p.drawEllipse(QPointF(cx + 2, 13), 0.6, 0.5);
    p.setPen(QPen(kInk, 0.45, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(cx - 3, 11.7), QPointF(cx - 1.1, 11.5));
    p.drawLine(QPointF(cx + 3, 11.7), QPointF(cx + 1.1, 11.5));
    p.setPen(QPen(QColor(0xb0, 0x78, 0x58), 0.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({QPointF(cx + 0.2, 13.6), QPointF(cx - 0.4, 15.5), QPointF(cx + 0.5, 15.7)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0x90, 0x90, 110));
    p.drawEllipse(QPointF(cx - 2.8, 15.4), 1.1, 0.8);
    p.drawEllipse(QPointF(cx + 2.8, 15.4), 1.1, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0x4a, 0x4a));
    p.drawEllipse(QPointF(cx, 17.3), 1.3, 0.55);

    if (c.rank == 12) {
        // Beard and moustache.
        QPainterPath beard;
        beard.moveTo(cx - 4.8, 14.5);
        beard.cubicTo(cx - 4.5, 21, cx - 2, 23.5, cx, 24);
        beard.cubicTo(cx + 2, 23.5, cx + 4.5, 21, cx + 4.8, 14.5);
        beard.cubicTo(cx + 3.5, 18, cx + 2, 18.8, cx, 18.8);
        beard.cubicTo(cx - 2, 18.8, cx - 3.5, 18, cx - 4.8, 14.5);
        beard.closeSubpath();
        Outline(p, beard, hair, 0.45);
        QPainterPath moustache;
        moustache.moveTo(cx, 16.3);
        moustache.cubicTo(cx - 1.5, 15.6, cx - 3.2, 16.2, cx - 3.8, 17.6);
        moustache.cubicTo(cx - 2.5, 16.9, cx - 1.2, 17.2, cx, 17.0);
        moustache.cubicTo(cx + 1.2, 17.2, cx + 2.5, 16.9, cx + 3.8, 17.6);
        moustache.cubicTo(cx + 3.2, 16.2, cx + 1.5, 15.6, cx, 16.3);
        Outline(p, moustache, hair, 0.35);
    }
}

void PaintHeadgear(QPainter& p, const Court& c, const QColor& accent)
{
    const qreal cx = c.w / 2;
    if (c.rank == 12) {
        // A king's crown with five points and jewels.
        QPainterPath crown;
        crown.moveTo(cx - 6.5, 10);
        crown.lineTo(cx - 7.5, 2.5);
        crown.lineTo(cx - 4.5, 6);
        crown.lineTo(cx - 2.5, 1.2);
        crown.lineTo(cx, 5.2);
        crown.lineTo(cx + 2.5, 1.2);
        crown.lineTo(cx + 4.5, 6);
        crown.lineTo(cx + 7.5, 2.5);
        crown.lineTo(cx + 6.5, 10);
        crown.closeSubpath();
        Outline(p, crown, kCourtYellow);
        QPainterPath band;
        band.addRect(QRectF(cx - 6.6, 7.6, 13.2, 2.4));
        Outline(p, band, accent, 0.45);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        for (qreal x : {-7.5, -2.5, 2.5, 7.5})
            p.drawEllipse(QPointF(cx + x, x == -7.5 || x == 7.5 ? 2.5 : 1.2), 0.8, 0.8);
    } else if (c.rank == 11) {
        // A queen's rounded crown with a veil.
        QPainterPath veil;
        veil.moveTo(cx - 7, 8);
        veil.cubicTo(cx - 11, 12, cx - 11.5, 18, cx - 12, 24);
        veil.lineTo(cx - 9, 24);
        veil.cubicTo(cx - 9, 17, cx - 8, 12, cx - 5, 9);
        veil.closeSubpath();
        Outline(p, veil, accent);
        Outline(p, QTransform().translate(c.w, 0).scale(-1, 1).map(veil), accent);
        QPainterPath crown;
        crown.moveTo(cx - 6, 9.5);
        crown.cubicTo(cx - 7, 5, cx - 5, 2.5, cx - 3.5, 4.5);
        crown.cubicTo(cx - 2, 1, cx + 2, 1, cx + 3.5, 4.5);
        crown.cubicTo(cx + 5, 2.5, cx + 7, 5, cx + 6, 9.5);
        crown.closeSubpath();
        Outline(p, crown, kCourtYellow);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QPointF(cx, 5.5), 1.2, 1.2);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(cx - 3.7, 7.3), 0.7, 0.7);
        p.drawEllipse(QPointF(cx + 3.7, 7.3), 0.7, 0.7);
    } else {
        // A jack's cap with a brim and a feather.
        QPainterPath feather;
        feather.moveTo(cx + 3, 5);
        feather.cubicTo(cx + 8, 0.5, cx + 13, 1, cx + 15, 3);
        feather.cubicTo(cx + 11, 3, cx + 8, 4.5, cx + 4.5, 7);
        feather.closeSubpath();
        Outline(p, feather, accent, 0.45);
        QPainterPath cap;
        cap.moveTo(cx - 6.5, 9.5);
        cap.cubicTo(cx - 6.5, 3.5, cx + 6.5, 3.5, cx + 6.5, 9.5);
        cap.closeSubpath();
        Outline(p, cap, kCourtRed == accent ? kCourtBlue : kCourtRed);
        QPainterPath brim;
        brim.addRoundedRect(QRectF(cx - 7.8, 8.2, 15.6, 2.4), 1.1, 1.1);
        Outline(p, brim, kCourtYellow, 0.45);
    }
}

void PaintAttribute(QPainter& p, const Court& c)
{
    // Held upright in the hand at the end of the left sleeve.
    const qreal x = 9.2;
    if (c.rank == 12) {
        QPainterPath blade;
        blade.moveTo(x, 1.5);
        blade.lineTo(x + 1.4, 3.5);
        blade.lineTo(x + 1.4, 27.5);
        blade.lineTo(x - 1.4, 27.5);
        blade.lineTo(x - 1.4, 3.5);
        blade.closeSubpath();
        Outline(p, blade, QColor(0xe8, 0xec, 0xf0), 0.45);
        p.setPen(QPen(QColor(0xa0, 0xa8, 0xb4), 0.4));
        p.drawLine(QPointF(x, 4), QPointF(x, 27));
        QPainterPath guard;
        guard.addRoundedRect(QRectF(x - 3.8, 27.2, 7.6, 1.8), 0.8, 0.8);
        Outline(p, guard, kCourtYellow, 0.45);
        QPainterPath grip;
        grip.addRect(QRectF(x - 0.9, 29, 1.8, 5));
        Outline(p, grip, kCourtRed, 0.4);
    } else if (c.rank == 11) {
        p.setPen(QPen(QColor(0x2f, 0x7d, 0x32), 0.8));
        p.drawLine(QPointF(x, 33), QPointF(x + 0.6, 22));
        {
            QPainterPath leaf;
            leaf.moveTo(x + 0.3, 27);
            leaf.quadTo(x + 3.5, 24.5, x + 4.2, 26.5);
            leaf.quadTo(x + 2.5, 28, x + 0.3, 27);
            Outline(p, leaf, QColor(0x3a, 0x9a, 0x3c), 0.35);
        }
        QPainterPath petals;
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2 * M_PI / 5;
            petals.addEllipse(QPointF(x + 0.6 + 1.7 * std::sin(a), 20.5 - 1.7 * std::cos(a)), 1.3, 1.3);
        }
        Outline(p, petals.simplified(), kCourtRed, 0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(kCourtYellow);
        p.drawEllipse(QPointF(x + 0.6, 20.5), 0.9, 0.9);
    } else {
        QPainterPath staff;
        staff.addRect(QRectF(x - 0.7, 6, 1.4, c.h));
        Outline(p, staff, QColor(0x8a, 0x5a, 0x2b), 0.4);
        QPainterPath head;
        head.moveTo(x, 0.8);
        head.lineTo(x + 1.1, 4.5);
        head.cubicTo(x + 4.2, 5, x + 4.7, 8, x + 4.3, 10);
        head.lineTo(x + 0.9, 8.6);
        head.lineTo(x - 0.9, 8.6);
        head.cubicTo(x - 3.3, 8, x - 4.3, 6.5, x - 3.7, 5);
        head.lineTo(x - 1.1, 4.5);
        head.closeSubpath();
        Outline(p, head, QColor(0xd8, 0xdc, 0xe2), 0.45);
    }
    QPainterPath hand;
    hand.addEllipse(QPointF(x + 0.2, 32.4), 2.1, 1.8);
    Outline(p, hand, kSkin, 0.45);
    p.setPen(QPen(kInk, 0.3));
    for (qreal dx : {-0.8, 0.4})
        p.drawLine(QPointF(x + dx + 0.2, 31.2), QPointF(x + dx + 0.6, 33.6));
}

void PaintCourtHalf(QPainter& p, const Court& c)
{
    // Red suits wear mostly red, black suits mostly blue.
    const bool red = c.suit >= 2;
    const QColor main = red ? kCourtRed : kCourtBlue;
    const QColor second = red ? kCourtBlue : kCourtRed;
    const QColor hair = c.rank == 11 ? kCourtYellow : c.rank == 10 ? QColor(0xb8, 0x6a, 0x24) : QColor(0xe8, 0xa8, 0x28);
    PaintRobe(p, c, main, second);
    PaintHead(p, c, hair);
    PaintHeadgear(p, c, second);
    PaintAttribute(p, c);
    // The suit beside the head, as on a real deck.
    FillSuit(p, c.suit, QPointF(c.w - 5.2, 11.5), 3.6, false);
}

void PaintCourt(QPainter& p, int rank, int suit)
{
    const QRectF frame(14.5, 10.5, 42, 75);
    const Court c{rank, suit, frame.width(), frame.height() / 2};

    // Pale ground inside the frame.
    p.fillRect(frame, QColor(0xfd, 0xf8, 0xea));
    for (int half = 0; half < 2; ++half) {
        p.save();
        p.translate(frame.topLeft());
        if (half == 1) {
            p.translate(c.w, 2 * c.h);
            p.rotate(180);
        }
        p.setClipRect(QRectF(0, 0, c.w, c.h), Qt::IntersectClip);
        if (suit % 2 == 1) {
            // Spades and hearts face the other way, so the four courts of a rank differ.
            p.translate(c.w, 0);
            p.scale(-1, 1);
        }
        PaintCourtHalf(p, c);
        p.restore();
    }
    // The frame and its centre line, on whole pixels.
    p.setPen(QPen(kCourtBlue, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.setPen(QPen(kInk, 1));
    // The figure mirrors about y = 48, a pixel boundary; the line takes the pixel row above it.
    const qreal mid = frame.top() + c.h - 0.5;
    p.drawLine(QPointF(frame.left() + 0.5, mid), QPointF(frame.right() - 0.5, mid));
}

}  // namespace

const QPainterPath& SuitPath(int suit)
{
    static const std::array<QPainterPath, 4> paths = {MakeClub(), MakeSpade(), MakeDiamond(), MakeHeart()};
    return paths[suit & 3];
}

QColor SuitColor(int suit)
{
    return suit >= 2 ? kRed : kBlack;
}

QPainterPath CardShape()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, kWidth, kHeight), 3.5, 3.5);
    return path;
}

void PaintCardOutline(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 3, 3);
}

void PaintCardFace(QPainter& p, int cardIndex)
{
    const int rank = cardIndex / 4, suit = cardIndex % 4;
    p.fillPath(CardShape(), QColor(255, 255, 255));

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
        PaintCourt(p, rank, suit);
    else
        PaintPips(p, rank, suit);

    PaintCardOutline(p);
}

}  // namespace artwork
