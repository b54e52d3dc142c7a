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
    // The ace of spades carries the deck's large ornamented spade.
    FillSuit(p, suit, centre, 17, false);
    p.save();
    p.translate(centre);
    p.scale(17, 17 * 1.08);
    QPen line(QColor(255, 255, 255), 0.9 / 17);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawPath(QTransform::fromScale(0.78, 0.74).translate(0, -0.06).map(SuitPath(1)));
    p.restore();
    FillSuit(p, 3, centre + QPointF(0, -1.2), 2.6, false);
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
    robe.moveTo(cx - 8, 22.5);
    robe.cubicTo(cx - 15, 23.5, cx - 19, 27, c.w - c.w, c.h);
    robe.lineTo(c.w, c.h);
    robe.cubicTo(cx + 19, 27, cx + 15, 23.5, cx + 8, 22.5);
    robe.closeSubpath();
    Outline(p, robe, main);

    // A central panel with a lozenge pattern.
    QPainterPath panel;
    panel.moveTo(cx - 5, 23);
    panel.lineTo(cx + 5, 23);
    panel.lineTo(cx + 8, c.h);
    panel.lineTo(cx - 8, c.h);
    panel.closeSubpath();
    Outline(p, panel, second);
    p.save();
    p.setClipPath(panel);
    p.setPen(QPen(kCourtYellow, 0.9));
    for (qreal d = -20; d < 30; d += 4) {
        p.drawLine(QPointF(cx - 10 + d, 23), QPointF(cx + 10 + d, c.h + 2));
        p.drawLine(QPointF(cx + 10 - d, 23), QPointF(cx - 10 - d, c.h + 2));
    }
    p.restore();
    p.setPen(QPen(kInk, 0.55));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panel);

    // Sleeves with yellow cuffs bands.
    QPainterPath sleeveL;
    sleeveL.moveTo(1.5, c.h);
    sleeveL.cubicTo(2, 32, 5, 27, 10, 26);
    sleeveL.lineTo(12, 29);
    sleeveL.cubicTo(8, 31, 7, 35, 7.5, c.h);
    sleeveL.closeSubpath();
    Outline(p, sleeveL, second);
    QPainterPath sleeveR = QTransform().translate(c.w, 0).scale(-1, 1).map(sleeveL);
    Outline(p, sleeveR, second);

    // Collar.
    QPainterPath collar;
    collar.moveTo(cx - 9, 22.5);
    collar.quadTo(cx, 29, cx + 9, 22.5);
    collar.quadTo(cx, 25.5, cx - 9, 22.5);
    collar.closeSubpath();
    Outline(p, collar, kCourtYellow);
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
    p.drawPolyline(QPolygonF({QPointF(cx, 13.4), QPointF(cx - 0.6, 15.6), QPointF(cx + 0.3, 15.8)}));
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
    if (c.rank == 12) {
        // Sword held upright beside the head.
        QPainterPath blade;
        blade.moveTo(5.2, 3);
        blade.lineTo(6.6, 5);
        blade.lineTo(6.6, 27);
        blade.lineTo(3.8, 27);
        blade.lineTo(3.8, 5);
        blade.closeSubpath();
        Outline(p, blade, QColor(0xe8, 0xec, 0xf0), 0.45);
        QPainterPath guard;
        guard.addRoundedRect(QRectF(1.5, 26.5, 7.4, 1.8), 0.8, 0.8);
        Outline(p, guard, kCourtYellow, 0.45);
        QPainterPath grip;
        grip.addRect(QRectF(4.3, 28.3, 1.8, 4));
        Outline(p, grip, kCourtRed, 0.4);
    } else if (c.rank == 11) {
        // A flower held up in front of the robe.
        p.setPen(QPen(QColor(0x2f, 0x7d, 0x32), 0.8));
        p.drawLine(QPointF(8, 32), QPointF(9, 23));
        QPainterPath petals;
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2 * M_PI / 5;
            petals.addEllipse(QPointF(9 + 1.7 * std::sin(a), 21.5 - 1.7 * std::cos(a)), 1.3, 1.3);
        }
        Outline(p, petals.simplified(), kCourtRed, 0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(kCourtYellow);
        p.drawEllipse(QPointF(9, 21.5), 0.9, 0.9);
        QPainterPath hand;
        hand.addEllipse(QPointF(8.2, 31), 1.8, 1.5);
        Outline(p, hand, kSkin, 0.4);
    } else {
        // A halberd on a long staff.
        QPainterPath staff;
        staff.addRect(QRectF(4.6, 4, 1.4, c.h - 4));
        Outline(p, staff, QColor(0x8a, 0x5a, 0x2b), 0.4);
        QPainterPath head;
        head.moveTo(5.3, 0.8);
        head.lineTo(6.4, 4.5);
        head.cubicTo(9.5, 5, 10, 8, 9.6, 10);
        head.lineTo(6.2, 8.6);
        head.lineTo(4.4, 8.6);
        head.cubicTo(2, 8, 1, 6.5, 1.6, 5);
        head.lineTo(4.2, 4.5);
        head.closeSubpath();
        Outline(p, head, QColor(0xd8, 0xdc, 0xe2), 0.45);
        QPainterPath hand;
        hand.addEllipse(QPointF(5.3, 30), 1.9, 1.6);
        Outline(p, hand, kSkin, 0.4);
    }
}

void PaintCourtHalf(QPainter& p, const Court& c)
{
    // Red suits wear mostly red, black suits mostly blue.
    const bool red = c.suit >= 2;
    const QColor main = red ? kCourtRed : kCourtBlue;
    const QColor second = red ? kCourtBlue : kCourtRed;
    const QColor hair = c.rank == 11 ? kCourtYellow : QColor(0xe8, 0xa8, 0x28);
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
        p.setClipRect(QRectF(0, 0, c.w, c.h));
        PaintCourtHalf(p, c);
        p.restore();
    }
    // The frame and its centre line, on whole pixels.
    p.setPen(QPen(kCourtBlue, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.setPen(QPen(kInk, 1));
    const qreal mid = frame.top() + c.h;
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
