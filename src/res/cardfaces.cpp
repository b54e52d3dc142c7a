// The 52 card faces: suit shapes, index corners, pip layouts and the court figures.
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
const QColor kCourtRed(0xcc, 0x22, 0x2a);
const QColor kCourtBlue(0x22, 0x3f, 0x9a);
const QColor kCourtYellow(0xf4, 0xc4, 0x30);
const QColor kCourtGreen(0x2e, 0x8b, 0x3a);
const QColor kCourtPurple(0x7a, 0x3c, 0x9e);
const QColor kSkin(0xfb, 0xe0, 0xc4);
const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kSteel(0xe4, 0xe8, 0xee);
const QColor kWood(0x8a, 0x5a, 0x2b);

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
    p.setPen(QPen(kBlack, 1.0));
    p.drawPath(place.map(QTransform::fromScale(1.17, 1.12).map(spade)));
    p.setPen(QPen(kWhite, 1.0));
    p.drawPath(place.map(QTransform::fromTranslate(0, -0.05).scale(0.78, 0.78).map(spade)));

    for (int side : {-1, 1}) {
        const QTransform mirror = QTransform::fromTranslate(centre.x(), centre.y()).scale(side, 1);
        QPainterPath scroll;
        scroll.moveTo(4.5, 18.6);
        scroll.cubicTo(10, 20.5, 15.5, 18.5, 16.5, 13.5);
        scroll.cubicTo(17, 10.5, 14, 9.5, 13, 12);
        scroll.cubicTo(12.4, 13.6, 14.2, 14.6, 14.8, 13.2);
        p.setPen(QPen(kBlack, 1.2, Qt::SolidLine, Qt::RoundCap));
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

// ----- Court figures -----

// The upper half of a court figure in the frame's own coordinates: 0..w across, 0..h down to the
// centre line where the figure is mirrored.
struct Court {
    int rank;  // 10 jack, 11 queen, 12 king
    int suit;
    qreal w, h;
    QColor main, second;  // robe and trim: red suits wear mostly red, black suits mostly blue
    QColor accent;        // the suit's own colour for cap or crown band and jewels
};

constexpr int kJack = 10, kQueen = 11, kKing = 12;
constexpr int kClubs = 0, kSpades = 1, kDiamonds = 2, kHearts = 3;

void Outline(QPainter& p, const QPainterPath& path, const QColor& fill, qreal width = 0.55)
{
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void PaintRobe(QPainter& p, const Court& c)
{
    const qreal cx = c.w / 2;
    // Shoulders and robe down to the centre line; the jack's are squarer.
    const qreal shoulder = c.rank == kJack ? 22 : 23.5;
    QPainterPath robe;
    robe.moveTo(cx - 6, 21);
    robe.cubicTo(cx - 13, 21.5, 2.5, shoulder, 1.2, 29);
    robe.lineTo(0.5, c.h + 1);
    robe.lineTo(c.w - 0.5, c.h + 1);
    robe.lineTo(c.w - 1.2, 29);
    robe.cubicTo(c.w - 2.5, shoulder, cx + 13, 21.5, cx + 6, 21);
    robe.closeSubpath();
    Outline(p, robe, c.main);

    p.save();
    p.setClipPath(robe, Qt::IntersectClip);
    if (c.rank == kJack) {
        // A tunic with broad stripes of the trim colour.
        p.setPen(Qt::NoPen);
        p.setBrush(c.second);
        for (qreal x = 3; x < c.w; x += 9)
            p.drawRect(QRectF(x, 21, 3, c.h));
    } else {
        // Brocade: a scatter of small gold flowers.
        p.setPen(Qt::NoPen);
        p.setBrush(kCourtYellow);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 10; ++col)
                p.drawEllipse(QPointF(1.5 + col * 4.4 + (row % 2) * 2.2, 24 + row * 3.6), 0.55, 0.55);
    }
    p.restore();

    if (c.rank == kJack) {
        // A belt with a buckle just above the centre line.
        QPainterPath belt;
        belt.addRect(QRectF(0.6, c.h - 4.2, c.w - 1.2, 2.4));
        Outline(p, belt, kWood, 0.45);
        QPainterPath buckle;
        buckle.addRect(QRectF(cx - 1.6, c.h - 4.6, 3.2, 3.2));
        Outline(p, buckle, kCourtYellow, 0.45);
    } else {
        // The front panel with a lozenge pattern, edged in gold.
        QPainterPath panel;
        panel.moveTo(cx - 4.5, 21.5);
        panel.lineTo(cx + 4.5, 21.5);
        panel.lineTo(cx + 7, c.h + 1);
        panel.lineTo(cx - 7, c.h + 1);
        panel.closeSubpath();
        Outline(p, panel, c.second);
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
        // A gold yoke across the chest, set with jewels of the suit's colour.
        QPainterPath yoke;
        yoke.moveTo(2.2, 26.5);
        yoke.quadTo(cx, 33, c.w - 2.2, 26.5);
        for (const auto& [colour, width] : {std::pair{kInk, 2.2}, std::pair{kCourtYellow, 1.4}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
            p.drawPath(yoke);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(c.accent);
        for (qreal t : {0.2, 0.35, 0.5, 0.65, 0.8})
            p.drawEllipse(yoke.pointAtPercent(t), 0.55, 0.55);
    }

    // The arm that holds the attribute, with a gold cuff.
    QPainterPath sleeve;
    sleeve.moveTo(1.2, 29);
    sleeve.cubicTo(1.5, 25, 4, 23.5, 7, 24);
    sleeve.cubicTo(9, 26, 10, 28, 10.2, 29.6);
    sleeve.lineTo(4.6, 32.6);
    sleeve.cubicTo(3, 32, 1.5, 31, 1.2, 29);
    sleeve.closeSubpath();
    Outline(p, sleeve, c.rank == kJack ? c.main : c.second);
    QPainterPath cuff;
    cuff.moveTo(4.2, 31.4);
    cuff.lineTo(10.4, 28.2);
    cuff.lineTo(11.2, 30);
    cuff.lineTo(5, 33.4);
    cuff.closeSubpath();
    Outline(p, cuff, kCourtYellow, 0.45);

    // The collar: ermine for the king, a pearl necklace for the queen, a white shirt collar for the jack.
    QPainterPath collar;
    collar.moveTo(cx - 8, 21.3);
    collar.quadTo(cx, 28, cx + 8, 21.3);
    collar.quadTo(cx, 24.5, cx - 8, 21.3);
    collar.closeSubpath();
    if (c.rank == kKing) {
        Outline(p, collar, kWhite);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (qreal t : {-5.0, -2.0, 1.0, 4.0})
            p.drawRect(QRectF(cx + t, 23.4 + std::abs(t + 0.5) * -0.25, 0.6, 1.0));
    } else if (c.rank == kQueen) {
        Outline(p, collar, c.second);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        for (qreal t = 0.1; t < 0.95; t += 0.1)
            p.drawEllipse(collar.pointAtPercent(t * 0.5), 0.55, 0.55);
    } else {
        QPainterPath shirt;
        shirt.moveTo(cx - 5.5, 21);
        shirt.lineTo(cx, 26.5);
        shirt.lineTo(cx + 5.5, 21);
        shirt.lineTo(cx + 2.5, 20.5);
        shirt.lineTo(cx, 23);
        shirt.lineTo(cx - 2.5, 20.5);
        shirt.closeSubpath();
        Outline(p, shirt, kWhite, 0.45);
    }
}

void PaintFace(QPainter& p, qreal cx, bool rosy)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx - 2, 13), 0.6, 0.5);
    p.drawEllipse(QPointF(cx + 2, 13), 0.6, 0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xb0, 0x78, 0x58), 0.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({QPointF(cx + 0.2, 13.6), QPointF(cx - 0.4, 15.5), QPointF(cx + 0.5, 15.7)}));
    if (rosy) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0x90, 0x90, 110));
        p.drawEllipse(QPointF(cx - 2.8, 15.4), 1.1, 0.8);
        p.drawEllipse(QPointF(cx + 2.8, 15.4), 1.1, 0.8);
    }
}

void PaintHead(QPainter& p, const Court& c)
{
    const qreal cx = c.w / 2;
    const QColor hair = c.rank == kQueen  ? QColor(0xe8, 0xb8, 0x30)
                        : c.rank == kJack ? QColor(0x7a, 0x48, 0x1c)
                                          : QColor(0xd8, 0xd4, 0xcc);  // the king's grey
    QPainterPath hairPath;
    if (c.rank == kQueen) {
        // Long hair falling to the shoulders.
        hairPath.moveTo(cx - 6.5, 9);
        hairPath.cubicTo(cx - 9, 14, cx - 9.5, 20, cx - 10, 25);
        hairPath.lineTo(cx + 10, 25);
        hairPath.cubicTo(cx + 9.5, 20, cx + 9, 14, cx + 6.5, 9);
        hairPath.closeSubpath();
    } else if (c.rank == kKing) {
        hairPath.moveTo(cx - 6, 9);
        hairPath.cubicTo(cx - 8, 13, cx - 8, 17, cx - 6.5, 20);
        hairPath.lineTo(cx + 6.5, 20);
        hairPath.cubicTo(cx + 8, 17, cx + 8, 13, cx + 6, 9);
        hairPath.closeSubpath();
    } else {
        // The jack's short crop ends above the jaw.
        hairPath.moveTo(cx - 5.5, 8.5);
        hairPath.cubicTo(cx - 6.6, 10.5, cx - 6.4, 13.5, cx - 5.4, 15.2);
        hairPath.lineTo(cx + 5.4, 15.2);
        hairPath.cubicTo(cx + 6.4, 13.5, cx + 6.6, 10.5, cx + 5.5, 8.5);
        hairPath.closeSubpath();
    }
    Outline(p, hairPath, hair);

    QPainterPath neck;
    neck.addRect(QRectF(cx - 2.2, 17, 4.4, 5));
    Outline(p, neck, kSkin);
    QPainterPath face;
    if (c.rank == kJack) {
        // A squarer jaw.
        face.moveTo(cx - 4.6, 11);
        face.cubicTo(cx - 4.6, 7.6, cx + 4.6, 7.6, cx + 4.6, 11);
        face.cubicTo(cx + 4.6, 15.5, cx + 3.4, 19.6, cx, 19.8);
        face.cubicTo(cx - 3.4, 19.6, cx - 4.6, 15.5, cx - 4.6, 11);
        face.closeSubpath();
    } else {
        face.addEllipse(QRectF(cx - 4.8, 8.2, 9.6, 12));
    }
    Outline(p, face, kSkin);
    PaintFace(p, cx, c.rank == kQueen);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, c.rank == kQueen ? 0.4 : 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 3, 11.7), QPointF(cx - 1.1, 11.5));
    p.drawLine(QPointF(cx + 3, 11.7), QPointF(cx + 1.1, 11.5));

    if (c.rank == kQueen) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd8, 0x4a, 0x4a));
        p.drawEllipse(QPointF(cx, 17.3), 1.3, 0.55);
    } else if (c.rank == kJack) {
        // A young man's thin moustache over a firm mouth.
        QPainterPath moustache;
        moustache.moveTo(cx, 16.3);
        moustache.cubicTo(cx - 1.2, 15.8, cx - 2.6, 16.1, cx - 3, 17);
        moustache.cubicTo(cx - 2, 16.7, cx - 1, 16.9, cx, 16.8);
        moustache.cubicTo(cx + 1, 16.9, cx + 2, 16.7, cx + 3, 17);
        moustache.cubicTo(cx + 2.6, 16.1, cx + 1.2, 15.8, cx, 16.3);
        Outline(p, moustache, hair, 0.3);
        p.setPen(QPen(QColor(0xa0, 0x40, 0x38), 0.45, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 1.1, 18.1), QPointF(cx + 1.1, 18.1));
    } else {
        // The king's full beard and moustache.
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

void PaintHeadgear(QPainter& p, const Court& c)
{
    const qreal cx = c.w / 2;
    if (c.rank == kKing) {
        // A tall crown with five points, its band and jewels in the suit's colour.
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
        Outline(p, band, c.accent, 0.45);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        for (qreal x : {-7.5, -2.5, 2.5, 7.5})
            p.drawEllipse(QPointF(cx + x, x == -7.5 || x == 7.5 ? 2.5 : 1.2), 0.8, 0.8);
    } else if (c.rank == kQueen) {
        // A rounded crown over a veil of the suit's colour.
        QPainterPath veil;
        veil.moveTo(cx - 7, 8);
        veil.cubicTo(cx - 11, 12, cx - 11.5, 18, cx - 12, 24);
        veil.lineTo(cx - 9, 24);
        veil.cubicTo(cx - 9, 17, cx - 8, 12, cx - 5, 9);
        veil.closeSubpath();
        Outline(p, veil, c.accent);
        Outline(p, QTransform().translate(c.w, 0).scale(-1, 1).map(veil), c.accent);
        QPainterPath crown;
        crown.moveTo(cx - 6, 9.5);
        crown.cubicTo(cx - 7, 5, cx - 5, 2.5, cx - 3.5, 4.5);
        crown.cubicTo(cx - 2, 1, cx + 2, 1, cx + 3.5, 4.5);
        crown.cubicTo(cx + 5, 2.5, cx + 7, 5, cx + 6, 9.5);
        crown.closeSubpath();
        Outline(p, crown, kCourtYellow);
        p.setPen(Qt::NoPen);
        p.setBrush(c.accent);
        p.drawEllipse(QPointF(cx, 5.5), 1.2, 1.2);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(cx - 3.7, 7.3), 0.7, 0.7);
        p.drawEllipse(QPointF(cx + 3.7, 7.3), 0.7, 0.7);
    } else {
        // A jack's cap of the suit's colour, with a brim and a white feather.
        QPainterPath feather;
        feather.moveTo(cx + 3, 5.5);
        feather.cubicTo(cx + 8, 0.5, cx + 13, 1, cx + 15, 3);
        feather.cubicTo(cx + 11, 3, cx + 8, 4.5, cx + 4.5, 7.5);
        feather.closeSubpath();
        Outline(p, feather, kWhite, 0.45);
        QPainterPath cap;
        cap.moveTo(cx - 6.5, 9.5);
        cap.cubicTo(cx - 6.5, 2.8, cx + 6.5, 2.8, cx + 6.5, 9.5);
        cap.closeSubpath();
        Outline(p, cap, c.accent);
        QPainterPath brim;
        brim.addRoundedRect(QRectF(cx - 7.8, 8.2, 15.6, 2.4), 1.1, 1.1);
        Outline(p, brim, kCourtYellow, 0.45);
    }
}

// The shapes held upright in the hand at x; each rank's four suits hold different things.
void Sword(QPainter& p, qreal x, qreal top)
{
    QPainterPath blade;
    blade.moveTo(x, top);
    blade.lineTo(x + 1.4, top + 2);
    blade.lineTo(x + 1.4, 27.5);
    blade.lineTo(x - 1.4, 27.5);
    blade.lineTo(x - 1.4, top + 2);
    blade.closeSubpath();
    Outline(p, blade, kSteel, 0.45);
    p.setPen(QPen(QColor(0xa0, 0xa8, 0xb4), 0.4));
    p.drawLine(QPointF(x, top + 2.5), QPointF(x, 27));
    QPainterPath guard;
    guard.addRoundedRect(QRectF(x - 3.8, 27.2, 7.6, 1.8), 0.8, 0.8);
    Outline(p, guard, kCourtYellow, 0.45);
    QPainterPath grip;
    grip.addRect(QRectF(x - 0.9, 29, 1.8, 5));
    Outline(p, grip, kCourtRed, 0.4);
}

void Staff(QPainter& p, qreal x, qreal top, qreal bottom, const QColor& colour)
{
    QPainterPath staff;
    staff.addRect(QRectF(x - 0.7, top, 1.4, bottom - top));
    Outline(p, staff, colour, 0.4);
}

void AxeHead(QPainter& p, qreal x, qreal y, bool withSpike)
{
    QPainterPath head;
    head.moveTo(x + 0.6, y);
    head.cubicTo(x + 3.5, y - 1.5, x + 5.5, y - 2, x + 5.8, y - 3.2);
    head.cubicTo(x + 7, y, x + 7, y + 3.5, x + 5.8, y + 6.2);
    head.cubicTo(x + 5.5, y + 5, x + 3.5, y + 4.5, x + 0.6, y + 3);
    head.closeSubpath();
    Outline(p, head, kSteel, 0.45);
    if (withSpike) {
        QPainterPath spike;
        spike.moveTo(x - 0.6, y + 0.4);
        spike.lineTo(x - 4, y + 1.5);
        spike.lineTo(x - 0.6, y + 2.6);
        spike.closeSubpath();
        Outline(p, spike, kSteel, 0.4);
    }
}

void Flower(QPainter& p, qreal x, qreal y, int petals, qreal radius, const QColor& colour, const QColor& heart)
{
    // Outlined petals, then their union filled over the inner halves of the outlines.
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    for (int i = 0; i < petals; ++i) {
        const qreal a = i * 2 * M_PI / petals;
        shape.addEllipse(QPointF(x + radius * std::sin(a), y - radius * std::cos(a)), radius * 0.8, radius * 0.8);
    }
    p.strokePath(shape, QPen(kInk, 0.7));
    p.fillPath(shape, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(heart);
    p.drawEllipse(QPointF(x, y), radius * 0.55, radius * 0.55);
}

void Stalk(QPainter& p, qreal x, qreal top)
{
    p.setPen(QPen(QColor(0x2f, 0x7d, 0x32), 0.8));
    p.drawLine(QPointF(x, 33), QPointF(x + 0.6, top));
    QPainterPath leaf;
    leaf.moveTo(x + 0.3, 27);
    leaf.quadTo(x + 3.5, 24.5, x + 4.2, 26.5);
    leaf.quadTo(x + 2.5, 28, x + 0.3, 27);
    Outline(p, leaf, QColor(0x3a, 0x9a, 0x3c), 0.35);
}

void PaintAttribute(QPainter& p, const Court& c)
{
    const qreal x = 9.2;
    if (c.rank == kKing) {
        switch (c.suit) {
        case kClubs: {
            // An orb on a short sceptre.
            Staff(p, x, 10, 34, kCourtYellow);
            QPainterPath orb;
            orb.addEllipse(QPointF(x, 7.5), 3, 3);
            Outline(p, orb, c.accent, 0.45);
            p.setPen(QPen(kCourtYellow, 0.8));
            p.drawLine(QPointF(x - 3, 7.5), QPointF(x + 3, 7.5));
            p.drawLine(QPointF(x, 4.5), QPointF(x, 1.5));
            p.drawLine(QPointF(x - 1.2, 2.6), QPointF(x + 1.2, 2.6));
            break;
        }
        case kSpades: Sword(p, x, 1.5); break;
        case kDiamonds:
            Staff(p, x, 2, 34, kWood);
            AxeHead(p, x, 3.5, true);
            break;
        default: {
            // A sceptre topped with a small heart.
            Staff(p, x, 6, 34, kCourtYellow);
            const QTransform t = QTransform::fromTranslate(x, 4).scale(2.6, 2.6);
            Outline(p, t.map(SuitPath(kHearts)), c.accent, 0.4);
            break;
        }
        }
    } else if (c.rank == kQueen) {
        switch (c.suit) {
        case kClubs: {
            // A yellow tulip.
            Stalk(p, x, 22);
            QPainterPath cup;
            cup.moveTo(x - 2.2, 17.5);
            cup.lineTo(x - 1, 19.2);
            cup.lineTo(x + 0.6, 17.2);
            cup.lineTo(x + 2.2, 19.2);
            cup.lineTo(x + 3.4, 17.5);
            cup.cubicTo(x + 3.6, 21, x + 2.5, 22.8, x + 0.6, 22.8);
            cup.cubicTo(x - 1.3, 22.8, x - 2.4, 21, x - 2.2, 17.5);
            cup.closeSubpath();
            Outline(p, cup, kCourtYellow, 0.4);
            break;
        }
        case kSpades: {
            // A sceptre with a jewel of the suit's colour.
            Staff(p, x, 8, 34, kCourtYellow);
            QPainterPath jewel;
            jewel.addEllipse(QPointF(x, 6.5), 2, 2);
            Outline(p, jewel, c.accent, 0.45);
            p.setPen(Qt::NoPen);
            p.setBrush(kCourtYellow);
            p.drawEllipse(QPointF(x, 3.6), 0.9, 0.9);
            break;
        }
        case kDiamonds:
            // A red rose.
            Stalk(p, x, 22);
            Flower(p, x + 0.6, 20.5, 6, 1.4, kCourtRed, QColor(0x90, 0x10, 0x18));
            break;
        default:
            // A white daisy with a gold heart.
            Stalk(p, x, 22);
            Flower(p, x + 0.6, 20.5, 8, 1.6, kWhite, kCourtYellow);
            break;
        }
    } else {
        switch (c.suit) {
        case kClubs:
            // A halberd.
            Staff(p, x, 1.5, c.h, kWood);
            AxeHead(p, x, 4.5, true);
            p.setPen(QPen(kInk, 0.4));
            p.setBrush(kSteel);
            p.drawPolygon(QPolygonF({QPointF(x, 0.3), QPointF(x + 0.9, 3), QPointF(x - 0.9, 3)}));
            break;
        case kSpades: {
            // A spear.
            Staff(p, x, 6, c.h, kWood);
            QPainterPath head;
            head.moveTo(x, 0.6);
            head.cubicTo(x + 2, 2.5, x + 2, 5, x + 0.7, 6.5);
            head.lineTo(x - 0.7, 6.5);
            head.cubicTo(x - 2, 5, x - 2, 2.5, x, 0.6);
            head.closeSubpath();
            Outline(p, head, kSteel, 0.45);
            break;
        }
        case kDiamonds: {
            // A bow with its string.
            QPainterPath bow;
            bow.moveTo(x, 3);
            bow.cubicTo(x - 5, 10, x - 5, 24, x, 33);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(bow);
            p.setPen(QPen(kWood, 1.0, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(bow);
            p.setPen(QPen(kInk, 0.3));
            p.drawLine(QPointF(x, 3), QPointF(x, 33));
            break;
        }
        default: {
            // A torch.
            Staff(p, x, 8, 34, kWood);
            QPainterPath flame;
            flame.moveTo(x, 1);
            flame.cubicTo(x + 2.8, 3.5, x + 2.8, 6.5, x + 1.6, 8);
            flame.lineTo(x - 1.6, 8);
            flame.cubicTo(x - 2.8, 6.5, x - 2.8, 3.5, x, 1);
            flame.closeSubpath();
            Outline(p, flame, QColor(0xf8, 0x90, 0x20), 0.4);
            QPainterPath core;
            core.addEllipse(QPointF(x, 6), 0.9, 1.6);
            p.fillPath(core, kCourtYellow);
            break;
        }
        }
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
    PaintRobe(p, c);
    PaintHead(p, c);
    PaintHeadgear(p, c);
    PaintAttribute(p, c);
    // The suit beside the head, as on a real deck.
    FillSuit(p, c.suit, QPointF(c.w - 5.2, 11.5), 3.6, false);
}

void PaintCourt(QPainter& p, int rank, int suit)
{
    const QRectF frame(14.5, 10.5, 42, 75);
    const bool red = suit >= kDiamonds;
    static const std::array<QColor, 4> accents = {kCourtGreen, kCourtBlue, kCourtPurple, kCourtRed};
    const Court c{rank, suit, frame.width(), frame.height() / 2, red ? kCourtRed : kCourtBlue,
                  red ? kCourtBlue : kCourtRed, accents[suit]};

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
            // Spades and hearts face the other way.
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
    else if (rank >= kJack)
        PaintCourt(p, rank, suit);
    else
        PaintPips(p, rank, suit);

    PaintCardOutline(p);
}

}  // namespace artwork
