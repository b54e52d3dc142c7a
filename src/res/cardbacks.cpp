// The twelve standard card backs: each design inside a white card margin.
#include <array>
#include <cmath>

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

#include "artwork.h"

namespace artwork {
namespace {

// The design area inside the white margin, in card coordinates.
const QRectF kDesign(4, 4, 63, 88);
// The width and height of kDesign repeated as constants. PaintCardBack moves the origin to
// kDesign's corner, so the designs draw on 0,0 .. 63,88; a change to kDesign's size has to be made
// here too.
constexpr qreal kW = 63, kH = 88;

// The y axis points down, so angles grow clockwise on the card: 0 is to the right, and 90 degrees
// at radius 9 gives the point 9 units below the centre. Qt's own arc calls count the other way.
QPointF Polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// The gradient is laid out in the same coordinates as the rectangle, so `top` falls on y = 0 and
// `bottom` on y = 88. The square corners are cut by the clip PaintCardBack has set.
void FillGround(QPainter& p, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, 0, 0, kH);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kW, kH), g);
}

// A pointed leaf from `base` towards `angle` (degrees, 0 = right, 90 = down).
void Leaf(QPainter& p, QPointF base, qreal angle, qreal length, qreal width, const QColor& colour)
{
    // The leaf is built along the x axis from the origin and turned into place by the painter. The
    // restore at the end gives the caller back its pen and brush as well as its coordinates.
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // `width` places the control points, not the edge. Halfway along, the curve lies 0.375 * (1 +
    // 0.8) = 0.675 of it from the middle line, so a width of 3.6 gives a leaf about 2.4 units to
    // each side.
    leaf.cubicTo(length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    leaf.cubicTo(length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
    QLinearGradient g(0, -width, 0, width);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(125));
    p.setPen(QPen(colour.darker(170), 0.4));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(colour.darker(160), 0.45));
    p.drawLine(QPointF(0.5, 0), QPointF(length * 0.85, 0));
    p.restore();
}

// ----- 53: basket weave -----
void BasketWeave(QPainter& p)
{
    // Cells of ten pixels, three bars of two with a pixel between, so the weave is crisp at 1x.
    p.fillRect(QRectF(0, 0, kW, kH), QColor(0x10, 0x0c, 0x22));
    // The grid starts outside the design so that cells are cut at both sides: seven columns cover
    // -3 .. 67 and nine rows -1 .. 89. The caller's clip removes what lies beyond 63 by 88.
    const qreal cell = 10, left = -3, top = -1;
    const QColor red(0xd2, 0x2a, 0x2e), blue(0x2c, 0x56, 0xc8);
    for (int row = 0; top + row * cell < kH; ++row) {
        for (int col = 0; left + col * cell < kW; ++col) {
            const qreal x = left + col * cell, y = top + row * cell;
            // Neighbouring cells differ in the parity of row + col, which makes a chequerboard of
            // lying red bars and standing blue ones, and so the over and under of the weave.
            const bool across = (row + col) % 2 == 0;
            for (int bar = 0; bar < 3; ++bar) {
                // The bars begin 1, 4 and 7 units into the cell and are 2 thick, so they fill
                // 1..3, 4..6 and 7..9. The unit left free at every cell edge shows the dark
                // ground.
                const QRectF r = across ? QRectF(x + 1, y + 1 + bar * 3, cell - 2, 2)
                                        : QRectF(x + 1 + bar * 3, y + 1, 2, cell - 2);
                const QColor base = across ? red : blue;
                // The gradient runs over the bar's thickness, down a lying bar and rightwards
                // across a standing one, so that both look rounded.
                QLinearGradient g(r.topLeft(), across ? r.bottomLeft() : r.topRight());
                g.setColorAt(0, base.lighter(140));
                g.setColorAt(1, base.darker(130));
                p.fillRect(r, g);
            }
        }
    }
}

// ----- 54: lattice weave -----
void LatticeWeave(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kW, kH), QColor(0x0a, 0x16, 0x4a));
    const qreal s = 10, half = 1.7;
    const QColor green(0x2e, 0xb8, 0x4a), yellow(0xf2, 0xcc, 0x2a), blue(0x4a, 0x8c, 0xf0);
    // Maps lattice coordinates to design coordinates: a point is turned by 45 degrees about the
    // origin first, then moved to the middle of the design. It is kept in a variable because the
    // visibility test needs it as well as the painter.
    const QTransform lattice = QTransform::fromTranslate(kW / 2, kH / 2).rotate(45);
    p.save();
    p.setTransform(lattice, true);
    // The lattice is laid out far wider than the design. A piece that falls wholly outside it,
    // pen and a pixel of antialiasing included, would only be clipped away, so it is not drawn.
    const QRectF design(-1, -1, kW + 2, kH + 2);
    // mapRect gives the upright box around the turned piece, which is never smaller than the
    // piece. The test may let through something that does not show, but it cannot drop something
    // that does.
    auto shows = [&](const QRectF& r) { return lattice.mapRect(r.adjusted(-0.5, -0.5, 0.5, 0.5)).intersects(design); };
    // Strips run from -80 to 80 in lattice units. The corners of the design are about 54 units
    // from its middle, so the lattice covers them at any angle.
    const int n = 8;
    // Blue studs in the openings.
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    // The openings lie halfway between strips, which is why this loop stops before n: 17 strips
    // have 16 gaps. A stud is 2.8 wide, so 1.4 is taken off to centre it.
    for (int i = -n; i < n; ++i)
        for (int j = -n; j < n; ++j) {
            const QRectF r(i * s + s / 2 - 1.4, j * s + s / 2 - 1.4, 2.8, 2.8);
            if (shows(r))
                p.drawRect(r);
        }
    auto strip = [&](const QRectF& r, const QColor& c) {
        if (!shows(r))
            return;
        p.setPen(QPen(c.darker(220), 0.5));
        p.setBrush(c);
        p.drawRect(r);
    };
    const qreal len = n * s;
    // The order of the three strip loops makes the weave: all green strips first, yellow ones over
    // them, then short green pieces over some of the yellow.
    for (int j = -n; j <= n; ++j)
        strip(QRectF(-len, j * s - half, 2 * len, 2 * half), green);
    // After this loop yellow lies on top at every crossing. The next one restores green where i +
    // j is even, with pieces 5.8 long over a yellow strip 3.4 wide, so they reach 1.2 past it on
    // both sides and cover its outline. Comparing the remainder with 0 also works for negative
    // sums.
    for (int i = -n; i <= n; ++i)
        strip(QRectF(i * s - half, -len, 2 * half, 2 * len), yellow);
    // Green passes over yellow at every other crossing.
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j)
            if ((i + j) % 2 == 0)
                strip(QRectF(i * s - half - 1.2, j * s - half, 2 * half + 2.4, 2 * half), green);
    p.restore();
}

// ----- 55: toy robot -----
void Robot(QPainter& p)
{
    FillGround(p, QColor(0x2a, 0x62, 0xc8), QColor(0x12, 0x2c, 0x78));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // Odd rows are shifted by 3.5, half the spacing of 7, so the dots sit in staggered rows. The
    // last dot of an odd row is centred on x = 63, the design's edge, and is cut in half.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 9; ++x)
            p.drawEllipse(QPointF(3.5 + x * 7 + (y % 2) * 3.5, 3.5 + y * 7.5), 0.7, 0.7);

    const QColor red(0xd8, 0x26, 0x2a), dark(0x5a, 0x08, 0x0c), steel(0xb8, 0xc0, 0xcc);
    // Draws one body part shaded from left to right. The outline follows the fill: dark red for
    // red parts, grey for the others. Pen and brush stay changed afterwards, so whatever is drawn
    // next without `part` has to set its own.
    auto part = [&](const QRectF& r, qreal radius, const QColor& c) {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, c.lighter(135));
        g.setColorAt(0.6, c);
        g.setColorAt(1, c.darker(140));
        p.setPen(QPen(c == red ? dark : QColor(0x40, 0x48, 0x58), 0.7));
        p.setBrush(g);
        p.drawRoundedRect(r, radius, radius);
    };
    // Antenna.
    p.setPen(QPen(steel, 1.2));
    // The rod ends at y = 13, half a unit below the top of the head, which is painted later and
    // hides the joint.
    p.drawLine(QPointF(31.5, 7), QPointF(31.5, 13));
    p.setPen(QPen(dark, 0.6));
    p.setBrush(QColor(0xff, 0xd8, 0x30));
    p.drawEllipse(QPointF(31.5, 6), 2.2, 2.2);
    // Legs and feet.
    part(QRectF(22, 57, 7, 13), 1, steel);
    // The legs span y = 57 .. 70. The feet start at 69.5 and the body reaches down to 58, and both
    // are painted after the legs, so no gap shows at either end.
    part(QRectF(34, 57, 7, 13), 1, steel);
    part(QRectF(18.5, 69.5, 12, 6), 2, red);
    part(QRectF(32.5, 69.5, 12, 6), 2, red);
    // Arms with claws.
    part(QRectF(8, 34, 7, 19), 3, red);
    part(QRectF(48, 34, 7, 19), 3, red);
    p.setPen(QPen(steel, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, counter-clockwise from the right. From 200 over 140
    // degrees passes the lowest point at 270, which leaves a cup open at the top under the arm.
    p.drawArc(QRectF(7.5, 52, 8, 7), 200 * 16, 140 * 16);
    p.drawArc(QRectF(47.5, 52, 8, 7), 200 * 16, 140 * 16);
    // Neck, ears, head.
    part(QRectF(27.5, 28, 8, 5), 1, steel);
    part(QRectF(16.5, 16, 4, 8), 1, steel);
    part(QRectF(42.5, 16, 4, 8), 1, steel);
    // Painted after the neck and ears so that it covers their inner ends: the ears reach half a
    // unit into the head, and the neck starts 1.5 units above its lower edge.
    part(QRectF(20, 12.5, 23, 17), 3, red);
    // Body.
    part(QRectF(16, 32, 31, 26), 3, red);
    // Eyes.
    for (qreal x : {26.0, 37.0}) {
        p.setPen(QPen(dark, 0.6));
        p.setBrush(QColor(0xff, 0xf4, 0xb0));
        p.drawEllipse(QPointF(x, 19), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawEllipse(QPointF(x + 0.4, 19.3), 1.3, 1.3);
    }
    // Mouth grille.
    p.setPen(QPen(QColor(0x40, 0x48, 0x58), 0.6));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(25, 24, 13, 3.4), 0.8, 0.8);
    for (qreal x = 27.5; x < 37; x += 2.5)
        p.drawLine(QPointF(x, 24.2), QPointF(x, 27.2));
    // Chest panel with a dial and buttons.
    p.setPen(QPen(QColor(0x40, 0x48, 0x58), 0.6));
    p.setBrush(QColor(0xe4, 0xe8, 0xee));
    p.drawRoundedRect(QRectF(21, 36, 21, 14), 1.5, 1.5);
    p.setBrush(QColor(0xff, 0xd0, 0x28));
    p.drawEllipse(QPointF(27, 43), 4, 4);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(27, 43), QPointF(29.3, 40.6));
    const std::array<QColor, 3> lamps = {QColor(0x30, 0xc0, 0x50), QColor(0x28, 0x80, 0xe8),
                                         QColor(0xe8, 0x30, 0x30)};
    p.setPen(QPen(QColor(0x40, 0x48, 0x58), 0.5));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamps[i]);
        // The column alternates with i while the row moves down by 3.3, which puts the lamps in a
        // zigzag at 35, 38.5 and 35.
        p.drawEllipse(QPointF(35 + (i % 2) * 3.5, 39.5 + i * 3.3), 1.3, 1.3);
    }
    p.setPen(QPen(dark, 0.8));
    for (qreal y = 52; y < 57; y += 2)
        p.drawLine(QPointF(22, y), QPointF(41, y));
}

// ----- 56: roses -----
void Rose(QPainter& p, QPointF c, qreal r, qreal turn)
{
    // Outer petals as a scalloped cup, then ever smaller petals wound round the heart.
    QPainterPath outer;
    // Five circles, 72 degrees apart, make the scallops. Their centres lie 0.45 r out and their
    // radius is 0.58 r, so the flower reaches 1.03 r, slightly more than the radius asked for.
    for (int i = 0; i < 5; ++i)
        outer.addEllipse(Polar(c, r * 0.45, turn + i * 72), r * 0.58, r * 0.58);
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(0xe8, 0x30, 0x40));
    g.setColorAt(1, QColor(0x8a, 0x06, 0x14));
    p.setPen(QPen(QColor(0x4a, 0x02, 0x08), 0.45));
    p.setBrush(g);
    // simplified() merges the circles into one outline. Drawn as they are, their arcs would cross
    // inside the flower, and the path's default odd-even rule would leave some of the overlaps
    // unfilled.
    p.drawPath(outer.simplified());
    const int petals = 6;
    for (int i = 0; i < petals; ++i) {
        // The petals shrink from 0.86 r to 0.26 r over the six turns. Each is drawn over the
        // larger ones before it, so the loop has to run from the outside in.
        const qreal rr = r * (0.86 - i * 0.12);
        const QRectF box(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr);
        // A step of 137 degrees does not divide the circle evenly, so the straight sides of the
        // six petals all point in different directions.
        const qreal start = turn + i * 137;
        QPainterPath petal;
        petal.arcMoveTo(box, start);
        // An arc of 170 degrees closed by a straight line gives a little less than half a disc,
        // whose edge reads as the fold of a petal.
        petal.arcTo(box, start, 170);
        petal.closeSubpath();
        QColor colour = QColor(0xd8, 0x1c, 0x30).lighter(100 + i * 9);
        p.setPen(QPen(QColor(0x5a, 0x02, 0x0a), 0.45));
        p.setBrush(colour);
        p.drawPath(petal);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6a, 0x02, 0x0c));
    p.drawEllipse(c, r * 0.12, r * 0.12);
}

void Roses(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kW, kH), QColor(0, 0, 0));
    const QColor green(0x2c, 0x8a, 0x30);
    struct R {
        qreal x, y, r, turn;
    };
    // Two columns at x = 16 and 47, set off against each other in height. The last rose is centred
    // at y = 91, below the design's edge at 88, so only its upper part shows.
    const std::array<R, 6> roses = {R{16, 14, 9, 10}, R{47, 28, 9, 60}, R{16, 44, 9, 130},
                                    R{47, 60, 9, 200}, R{16, 75, 9, 260}, R{47, 91, 9, 320}};
    // Leaves first, in pairs around every rose.
    for (const R& r : roses)
        for (int i = 0; i < 3; ++i)
            Leaf(p, Polar({r.x, r.y}, r.r * 0.7, r.turn + 40 + i * 120), r.turn + 40 + i * 120, 10, 3.6, green);
    // Single leaves that fill the space between the columns: these two point up to the right from
    // left of the middle line, the three after them down to the left from the other side.
    for (qreal y : {29.0, 60.0})
        Leaf(p, QPointF(kW / 2 - 6, y), -30, 11, 3.6, green.darker(115));
    for (qreal y : {14.0, 45.0, 76.0})
        Leaf(p, QPointF(kW / 2 + 6, y), 150, 11, 3.6, green.darker(115));
    // The roses come after all the leaves. A leaf starts 0.7 r from its rose's centre, inside the
    // petals, so the flower has to cover that end.
    for (const R& r : roses)
        Rose(p, {r.x, r.y}, r.r, r.turn);
}

// ----- 57, 58: vines with fruit -----
void Fruit(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    // The gradient's centre is moved up and to the left of the fruit's own, as if lit from there.
    // The highlight scales with r, so fruits of different sizes match.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.4);
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(170));
    p.setPen(QPen(colour.darker(250), 0.4));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void Vines(QPainter& p, const QColor& ground)
{
    p.fillRect(QRectF(0, 0, kW, kH), ground);
    const QColor stem(0x3c, 0x9a, 0x2c), leaf(0x36, 0xb0, 0x3a);
    const QColor yellow(0xf6, 0xd0, 0x28), red(0xe0, 0x28, 0x24);
    const qreal period = 30, amp = 5;
    for (int v = 0; v < 3; ++v) {
        // The vines stand at x = 10.5, 31.5 and 52.5, the middles of three equal columns of 21
        // units.
        const qreal x0 = 10.5 + v * 21;
        // Half a wave of offset makes the middle vine bend left where its neighbours bend right.
        const qreal phase = v % 2 ? M_PI : 0;
        QPainterPath vine;
        for (qreal y = -2; y <= kH + 2; y += 1) {
            const QPointF pt(x0 + amp * std::sin(y / period * 2 * M_PI + phase), y);
            // The walk starts at y = -2 in steps of 1, so just the first point is below -1 and
            // opens the path; every later one extends it. A new start or step has to keep exactly
            // one such point.
            y < -1 ? vine.moveTo(pt) : vine.lineTo(pt);
        }
        p.setPen(QPen(stem.darker(140), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(vine);
        // The same path again in a narrower, lighter pen: 1.2 over 2.2 leaves a dark rim of 0.5 on
        // both sides.
        p.setPen(QPen(stem, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(vine);
        // At each bend: a leaf outwards, a cluster of fruit inwards.
        for (int k = -1; k < 8; ++k) {
            // The bends lie a quarter wave in and then every half wave, at y = 7.5 + 15 k, where
            // the sine is 1 or -1. Starting at k = -1 matters: that bend is at -7.5, but its
            // lowest fruit reaches down to 1.1 and shows at the top edge.
            const qreal y = period * (0.25 + k * 0.5);
            const qreal s = std::sin(y / period * 2 * M_PI + phase);
            const QPointF at(x0 + amp * s, y);
            // The sign of the sine says which way the vine swings here. The leaf goes to that
            // side, the fruit to the other through `dir`, and both depend on `phase` being in the
            // sine.
            const bool rightBend = s > 0;
            Leaf(p, at, rightBend ? -25 : 205, 8.5, 3.2, leaf);
            const QColor c = (k + v) % 2 ? red : yellow;
            const qreal dir = rightBend ? -1 : 1;
            Fruit(p, at + QPointF(dir * 3.2, 3.2), 2.2, c);
            Fruit(p, at + QPointF(dir * 5.8, 5.0), 2.0, c);
            Fruit(p, at + QPointF(dir * 2.6, 6.6), 2.0, c);
        }
    }
}

// ----- 59, 60: clownfish -----
void Clownfish(QPainter& p, QPointF c, qreal length, bool facingLeft, qreal tilt)
{
    p.save();
    p.translate(c);
    p.rotate(tilt);
    // A negative x scale mirrors the fish. Because the scale comes after the rotation in the code,
    // it acts on the fish first and the tilt turns the mirrored result: a positive tilt lowers the
    // nose of a fish facing right and raises that of one facing left.
    p.scale(facingLeft ? -length / 20 : length / 20, length / 20);
    // Drawn facing right in a 20-unit-long box centred on the origin.
    const QColor orange(0xf6, 0x6a, 0x10), edge(0x20, 0x10, 0x08);
    QPainterPath body;
    body.moveTo(10, 0);
    body.cubicTo(9.5, -4.5, 2, -6, -3, -4.8);
    body.cubicTo(-6, -4, -7.5, -2.2, -8, -1.3);
    body.lineTo(-8, 1.3);
    body.cubicTo(-7.5, 2.2, -6, 4, -3, 4.8);
    body.cubicTo(2, 6, 9.5, 4.5, 10, 0);
    body.closeSubpath();
    QPainterPath tail;
    tail.moveTo(-7.2, 0);
    tail.cubicTo(-9, -2, -10.5, -4.5, -11, -4.2);
    tail.cubicTo(-10.3, -1.5, -10.3, 1.5, -11, 4.2);
    tail.cubicTo(-10.5, 4.5, -9, 2, -7.2, 0);
    QPainterPath fins;
    fins.moveTo(-1, -5.3);
    fins.cubicTo(0, -8.5, 4, -8, 5, -5.4);
    fins.closeSubpath();
    fins.moveTo(-1, 5.3);
    fins.cubicTo(0, 8, 3.5, 7.8, 4, 5.2);
    fins.closeSubpath();
    // Divides the scale out again, so outlines have the same thickness on every fish. At length 22
    // the pen is 0.5 in the fish's units, and scaled by 1.1 that is 0.55 on the card.
    const qreal pen = 0.55 * 20 / length;
    p.setPen(QPen(edge, pen));
    p.setBrush(orange.darker(110));
    // Tail and fins go first: their roots lie inside the body's outline, and the body painted over
    // them hides the joints.
    p.drawPath(tail);
    p.drawPath(fins);
    QLinearGradient g(0, -6, 0, 6);
    g.setColorAt(0, orange.lighter(125));
    g.setColorAt(1, orange.darker(125));
    p.setBrush(g);
    p.drawPath(body);
    // Three white bands edged in black.
    p.save();
    // IntersectClip keeps the caller's clip in force as well. The default would replace it, and
    // bands of a fish near the edge could then spill into the white margin.
    p.setClipPath(body, Qt::IntersectClip);
    // Positions along the body, nose to tail. The bands run from y = -7 to 7, taller than the
    // body, and rely on the clip to end at its outline.
    const std::array<qreal, 3> bands = {5.5, 0.5, -5.5};
    for (qreal x : bands) {
        QPainterPath band;
        band.moveTo(x - 1.2, -7);
        band.cubicTo(x + 0.6, -2, x + 0.6, 2, x - 1.2, 7);
        band.lineTo(x + 1.2, 7);
        band.cubicTo(x + 3, 2, x + 3, -2, x + 1.2, -7);
        band.closeSubpath();
        p.setPen(QPen(edge, pen * 1.4));
        p.setBrush(QColor(0xff, 0xff, 0xff));
        p.drawPath(band);
    }
    p.restore();
    // The bands have painted over the inner half of the body's outline, so it is drawn once more,
    // now that the restore has lifted the clip to the body.
    p.setPen(QPen(edge, pen));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // Eye.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawEllipse(QPointF(7.2, -1.2), 1.3, 1.3);
    p.setBrush(edge);
    p.drawEllipse(QPointF(7.5, -1.2), 0.75, 0.75);
    p.restore();
}

void Bubbles(QPainter& p, std::initializer_list<QPointF> at, const QColor& colour)
{
    p.setPen(QPen(colour, 0.5));
    p.setBrush(Qt::NoBrush);
    qreal r = 1.6;
    for (QPointF c : at) {
        p.drawEllipse(c, r, r);
        // The radii go 1.6, 1.3, 1.0, 0.7 and then begin again at 1.6, so the order of the points
        // decides their sizes.
        r = r > 0.9 ? r - 0.3 : 1.6;
    }
}

void FiveClownfish(QPainter& p)
{
    FillGround(p, QColor(0xb8, 0xe6, 0xfa), QColor(0x64, 0xbc, 0xea));
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    for (qreal y = 6; y < kH; y += 14)
        p.drawArc(QRectF(-10, y, 90, 10), 20 * 16, 140 * 16);
    Clownfish(p, {20, 13}, 22, false, -8);
    Clownfish(p, {44, 31}, 22, true, 6);
    Clownfish(p, {21, 49}, 22, false, 4);
    Clownfish(p, {44, 66}, 22, true, -6);
    Clownfish(p, {22, 81}, 20, false, -4);
    Bubbles(p, {{51, 12}, {54, 7}, {56, 3}, {9, 35}, {7, 30}, {56, 48}, {58, 43}, {8, 66}, {6, 61}},
            QColor(255, 255, 255, 200));
}

void SeaGrass(QPainter& p, qreal x, qreal height, qreal sway, const QColor& c)
{
    QPainterPath blade;
    blade.moveTo(x - 1.6, kH);
    // The sway enters the lower and upper control points with opposite signs, which bends the
    // blade into an S, and the tip leans by 0.6 of it. A blade at x = 9 with height 84 and sway -6
    // ends at 5.4, 4.
    blade.cubicTo(x - 1.6 + sway, kH - height * 0.4, x - sway, kH - height * 0.7, x + sway * 0.6, kH - height);
    blade.cubicTo(x + 0.6 - sway, kH - height * 0.7, x + 1.6 + sway, kH - height * 0.4, x + 1.6, kH);
    blade.closeSubpath();
    p.setPen(QPen(c.darker(160), 0.4));
    p.setBrush(c);
    p.drawPath(blade);
}

void ClownfishInSeaGrass(QPainter& p)
{
    FillGround(p, QColor(0x24, 0x74, 0xc8), QColor(0x0a, 0x2a, 0x6a));
    // Light falling from the surface.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0, QColor(255, 255, 255, 50));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(g);
        // The beams start at x = 8, 28 and 48, lean to the right and widen from 7 units at the top
        // to 10 at the bottom. The last one passes the right edge and is clipped.
        const qreal x = 8 + i * 20;
        p.drawPolygon(QPolygonF({QPointF(x, 0), QPointF(x + 7, 0), QPointF(x + 18, kH), QPointF(x + 8, kH)}));
    }
    // Sandy bottom.
    QPainterPath sand;
    // The path is left open because there is no pen: a fill closes it by itself along the left
    // edge.
    sand.moveTo(0, kH - 6);
    sand.quadTo(kW / 2, kH - 10, kW, kH - 5);
    sand.lineTo(kW, kH);
    sand.lineTo(0, kH);
    p.setBrush(QColor(0xd8, 0xc0, 0x80));
    p.drawPath(sand);
    const QColor g1(0x2a, 0x9a, 0x44), g2(0x4c, 0xc0, 0x50), g3(0x1c, 0x78, 0x3a);
    struct B {
        qreal x, h, sway;
        QColor c;
    };
    // Depth comes from painting order alone: these tall, darker blades, then the fish, then the
    // shorter, lighter `front` blades, which rise no higher than y = 48 and so pass in front of
    // the lowest fish.
    const std::array<B, 11> back = {B{3, 70, 5, g3},  B{9, 84, -6, g1},  B{14, 55, 4, g3}, B{21, 76, 6, g1},
                                    B{27, 48, -5, g3}, B{33, 86, 5, g1},  B{39, 60, -4, g3}, B{45, 80, -6, g1},
                                    B{51, 52, 5, g3}, B{56, 74, -5, g1}, B{61, 62, 4, g3}};
    for (const B& b : back)
        SeaGrass(p, b.x, b.h, b.sway, b.c);
    Clownfish(p, {22, 18}, 26, false, -6);
    Clownfish(p, {42, 44}, 26, true, 8);
    Clownfish(p, {20, 66}, 26, false, 2);
    const std::array<B, 6> front = {B{6, 40, -4, g2},  B{17, 30, 3, g2}, B{30, 36, -3, g2},
                                    B{40, 26, 4, g2}, B{50, 38, -4, g2}, B{59, 30, 3, g2}};
    for (const B& b : front)
        SeaGrass(p, b.x, b.h, b.sway, b.c);
    Bubbles(p, {{34, 14}, {37, 9}, {39, 4}, {52, 30}, {54, 25}}, QColor(255, 255, 255, 170));
}

// ----- 61: seashell on a rainbow -----
void Seashell(QPainter& p)
{
    const std::array<QColor, 7> bands = {QColor(0xe8, 0x24, 0x2c), QColor(0xf4, 0x82, 0x1e), QColor(0xf8, 0xd8, 0x24),
                                         QColor(0x3c, 0xb4, 0x4a), QColor(0x22, 0x8c, 0xe0), QColor(0x3c, 0x48, 0xb8),
                                         QColor(0x8c, 0x3c, 0xb0)};
    // Diagonal rainbow bands.
    p.save();
    p.translate(kW / 2, kH / 2);
    p.rotate(-35);
    const qreal bw = 9;
    // Fifteen bands of 9 units cover -63 .. 72 around the middle, enough for the corners at any
    // rotation. Adding 70, a multiple of 7, keeps the index from going negative without shifting
    // the colours, and the extra 0.3 of width closes the seams between bands.
    for (int i = -7; i < 8; ++i)
        p.fillRect(QRectF(i * bw, -80, bw + 0.3, 160), bands[(i + 70) % 7]);
    p.restore();

    // A nautilus: its last whorl, bounded by a logarithmic spiral, wraps round all earlier ones.
    const QPointF c(34, 42);
    // `b` is chosen so that the radius grows 2.6 times with each full turn: 4 at t = 0, 10.4 after
    // one turn and about 27 after two. `rot` turns the whole spiral, and with it the opening.
    const qreal a = 4.0, b = std::log(2.6) / (2 * M_PI), rot = 150;
    // `scale` changes the distance from the centre but not the angle: 1 is the rim itself, 1.08
    // lies just outside it and 0.42 well inside the shell.
    auto spiral = [&](qreal t, qreal scale = 1) {
        return Polar(c, scale * a * std::exp(b * t), qRadiansToDegrees(t) + rot);
    };
    // Just the second turn is traced. Its two ends lie at the same angle, so closing the path
    // draws a straight edge along one ray from the centre, from radius 27 back to 10.4; the
    // opening is fitted to that edge.
    const qreal tEnd = 4 * M_PI, tStart = tEnd - 2 * M_PI;
    QPainterPath shell;
    shell.moveTo(spiral(tStart));
    for (qreal t = tStart; t <= tEnd + 1e-6; t += 0.04)
        shell.lineTo(spiral(t));
    shell.closeSubpath();
    // The shadow has to be painted before the shell, which then leaves it visible at the right and
    // below.
    p.fillPath(shell.translated(1.8, 2.0), QColor(0, 0, 0, 80));
    QRadialGradient body(c + QPointF(-6, -7), 30);
    body.setColorAt(0, QColor(0xff, 0xfa, 0xec));
    body.setColorAt(0.6, QColor(0xf4, 0xe2, 0xc0));
    body.setColorAt(1, QColor(0xd8, 0xb8, 0x88));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shell);

    // Tiger stripes: flames of brown running from the rim towards the centre, fading towards the opening.
    p.save();
    p.setClipPath(shell, Qt::IntersectClip);
    // Stripes stop 1.6 radians, about a quarter turn, before the opening, which leaves that part
    // of the whorl plain. The range and the step of 0.42 give eleven stripes.
    for (qreal t = tStart + 0.25; t < tEnd - 1.6; t += 0.42) {
        const qreal fade = (t - tStart) / (tEnd - tStart);
        QPainterPath stripe;
        // A stripe is a curved spike. It starts outside the rim, where the clip cuts it cleanly,
        // and its point trails by 0.55 radians further in. The second rim point, 0.18 radians
        // ahead, sets how wide the base is.
        const QPointF rim = spiral(t, 1.08), mid = spiral(t - 0.35, 0.72), in = spiral(t - 0.55, 0.42);
        const QPointF rim2 = spiral(t + 0.18, 1.08), mid2 = spiral(t - 0.22, 0.72);
        stripe.moveTo(rim);
        stripe.quadTo(mid, in);
        stripe.quadTo(mid2, rim2);
        stripe.closeSubpath();
        // The opacity falls with the way round the shell, from 222 for the first stripe to 99 for
        // the last.
        p.setBrush(QColor(0xa0, 0x4c, 0x1c, int(230 * (1 - fade * 0.8))));
        p.drawPath(stripe);
    }
    p.restore();

    // The opening along the straight edge, hollow and pearly.
    const QPointF outerLip = spiral(tEnd), innerLip = spiral(tStart);
    // The edge runs along a ray from the centre; the lip bulges out across it.
    const QPointF middle = (outerLip + innerLip) / 2, edge = outerLip - innerLip;
    // Swapping the coordinates and negating one gives a vector at right angles to the edge. With
    // 0.28 of the edge's length the control point is about 4.7 units off, and the curve itself
    // reaches half that distance.
    const QPointF bulge = middle + QPointF(edge.y(), -edge.x()) * 0.28;
    QPainterPath mouth;
    mouth.moveTo(outerLip);
    mouth.quadTo(bulge, innerLip);
    mouth.closeSubpath();
    QLinearGradient pearl(bulge, middle);
    pearl.setColorAt(0, QColor(0x4a, 0x26, 0x1c));
    pearl.setColorAt(1, QColor(0xd8, 0xb8, 0xc4));
    p.setPen(QPen(QColor(0x5a, 0x30, 0x10), 0.6));
    p.setBrush(pearl);
    p.drawPath(mouth);

    // The navel where the coil winds in.
    QRadialGradient navel(c, 4);
    navel.setColorAt(0, QColor(0x4a, 0x2a, 0x12));
    navel.setColorAt(1, QColor(0xc8, 0x9c, 0x6c));
    p.setBrush(navel);
    p.drawEllipse(c + QPointF(-0.4, 0.4), 3.2, 3.2);
    p.setPen(QPen(QColor(0x5a, 0x30, 0x10), 0.8));
    p.setBrush(Qt::NoBrush);
    // The rim is drawn last so that the stripes and the opening do not cover the inner half of the
    // line.
    p.drawPath(shell);
}

// ----- 62: castle at night -----
void Castle(QPainter& p)
{
    FillGround(p, QColor(0x04, 0x08, 0x22), QColor(0x22, 0x34, 0x78));
    // Stars.
    const std::array<QPointF, 14> stars = {QPointF{5, 6},   QPointF{14, 12}, QPointF{24, 4},  QPointF{31, 15},
                                           QPointF{9, 24},  QPointF{20, 30}, QPointF{57, 36}, QPointF{4, 40},
                                           QPointF{36, 6},  QPointF{58, 4},  QPointF{28, 24}, QPointF{13, 46},
                                           QPointF{53, 44}, QPointF{40, 30}};
    p.setPen(Qt::NoPen);
    // Every third star, beginning with the first, is larger and fully opaque; the others are
    // smaller and dimmer.
    for (size_t i = 0; i < stars.size(); ++i) {
        p.setBrush(QColor(255, 255, 230, i % 3 ? 170 : 255));
        p.drawEllipse(stars[i], i % 3 ? 0.45 : 0.7, i % 3 ? 0.45 : 0.7);
    }
    // Moon with a soft glow.
    const QPointF moon(46, 17);
    QRadialGradient glow(moon, 16);
    glow.setColorAt(0, QColor(255, 250, 200, 120));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setBrush(glow);
    // The disc has the same radius as the gradient, which has reached zero opacity there, so the
    // glow ends without a visible edge.
    p.drawEllipse(moon, 16, 16);
    QRadialGradient face(moon + QPointF(-2, -2), 9);
    face.setColorAt(0, QColor(0xff, 0xfc, 0xe0));
    face.setColorAt(1, QColor(0xf0, 0xda, 0x90));
    p.setBrush(face);
    p.drawEllipse(moon, 7.5, 7.5);
    p.setBrush(QColor(0xd8, 0xc0, 0x78, 150));
    p.drawEllipse(moon + QPointF(-2.5, 1.5), 1.6, 1.6);
    p.drawEllipse(moon + QPointF(2, -2.5), 1.1, 1.1);
    p.drawEllipse(moon + QPointF(2.5, 3), 0.9, 0.9);

    // Birds crossing the sky.
    p.setPen(QPen(QColor(0x08, 0x08, 0x10), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The first two birds fall within the moon's disc and stand out against it, which needs them
    // painted after the moon.
    for (QPointF b : {QPointF(44, 15), QPointF(51, 21), QPointF(18, 20), QPointF(26, 14)}) {
        QPainterPath bird;
        bird.moveTo(b + QPointF(-2.4, -0.6));
        bird.quadTo(b + QPointF(-1.2, -1.4), b);
        bird.quadTo(b + QPointF(1.2, -1.4), b + QPointF(2.4, -0.6));
        p.drawPath(bird);
    }

    // The hill.
    QPainterPath hill;
    hill.moveTo(0, 64);
    hill.cubicTo(14, 54, 44, 52, kW, 62);
    hill.lineTo(kW, kH);
    hill.lineTo(0, kH);
    hill.closeSubpath();
    QLinearGradient hg(0, 52, 0, kH);
    hg.setColorAt(0, QColor(0x14, 0x24, 0x1c));
    hg.setColorAt(1, QColor(0x04, 0x08, 0x06));
    p.setPen(Qt::NoPen);
    p.setBrush(hg);
    p.drawPath(hill);

    // The castle: keep, walls and towers with battlements.
    const QColor stone(0x3a, 0x3e, 0x58), stoneDark(0x24, 0x28, 0x3c), roof(0x5a, 0x1c, 0x2c);
    // Battlements are teeth 1.3 wide every 2.4 units along the top. They are 1.7 high but start
    // only 1.6 above the wall, and that overlap lets simplified() join them and the wall into one
    // shape.
    auto block = [&](const QRectF& r, const QColor& c, bool crenels) {
        QPainterPath path;
        path.addRect(r);
        if (crenels)
            for (qreal x = r.left(); x < r.right() - 0.1; x += 2.4)
                path.addRect(QRectF(x, r.top() - 1.6, 1.3, 1.7));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(path.simplified());
    };
    // Takes the middle and width of a tower, the height of its top and the height of the roof,
    // with eaves of 0.6 on both sides. The cone sets no pen of its own: it relies on the NoPen
    // left by `block` or by the spire before, which is why the pen is cleared again after the
    // flagpole.
    auto spire = [&](qreal x, qreal w, qreal y, qreal h) {
        QPainterPath cone;
        cone.moveTo(x - w / 2 - 0.6, y);
        cone.lineTo(x, y - h);
        cone.lineTo(x + w / 2 + 0.6, y);
        cone.closeSubpath();
        p.setBrush(roof);
        p.drawPath(cone);
        p.setPen(QPen(QColor(0xd0, 0xb0, 0x60), 0.4));
        p.drawLine(QPointF(x, y - h), QPointF(x, y - h - 2.4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0x40, 0x40));
        p.drawPolygon(QPolygonF({QPointF(x, y - h - 2.4), QPointF(x + 2, y - h - 1.9), QPointF(x, y - h - 1.4)}));
    };
    // Painted from back to front: the wall, the keep before it, the side towers, and the turret,
    // whose foot overlaps the top of the keep by one unit. The spires need the middles of those
    // towers, such as 10 + 7 / 2 = 13.5 for the left one.
    block(QRectF(14, 44, 35, 15), stoneDark, true);
    block(QRectF(25, 30, 13, 26), stone, true);
    block(QRectF(10, 38, 7, 20), stone, false);
    block(QRectF(46, 38, 7, 20), stone, false);
    block(QRectF(29, 22, 5, 9), stone, false);
    spire(13.5, 7, 38, 8);
    spire(49.5, 7, 38, 8);
    spire(31.5, 5, 22, 7);
    // Lit windows and the gate.
    p.setBrush(QColor(0xff, 0xd8, 0x50));
    for (QRectF w : {QRectF(28, 34, 1.6, 2.6), QRectF(33.4, 34, 1.6, 2.6), QRectF(30.8, 24.5, 1.4, 2.2),
                     QRectF(12.8, 42, 1.4, 2.4), QRectF(48.8, 42, 1.4, 2.4), QRectF(19, 48, 1.6, 2.4),
                     QRectF(42.4, 48, 1.6, 2.4), QRectF(28.5, 41, 1.6, 2.4), QRectF(33, 41, 1.6, 2.4)})
        p.drawRect(w);
    QPainterPath gate;
    gate.moveTo(29.2, 56);
    gate.lineTo(29.2, 51.5);
    gate.quadTo(31.5, 48.5, 33.8, 51.5);
    gate.lineTo(33.8, 56);
    gate.closeSubpath();
    p.setBrush(QColor(0x10, 0x0c, 0x08));
    p.drawPath(gate);
    // A path winding down the hill.
    p.setPen(QPen(QColor(0x3a, 0x34, 0x2a), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath road;
    road.moveTo(31.5, 57);
    // The road ends two units below the design, so its round cap is clipped off and it seems to
    // run on past the edge.
    road.cubicTo(40, 64, 20, 72, 30, kH + 2);
    p.drawPath(road);
}

// ----- 63: palm beach -----
void PalmBeach(QPainter& p)
{
    FillGround(p, QColor(0x58, 0xb4, 0xf0), QColor(0xd8, 0xf0, 0xff));
    // Sun with rays.
    const QPointF sun(47, 15);
    p.setPen(QPen(QColor(0xff, 0xc8, 0x20), 1.1, Qt::SolidLine, Qt::RoundCap));
    // The rays lie between 9 and 12 units from the middle of a disc of radius 7, which leaves a
    // gap around the sun.
    for (int i = 0; i < 12; ++i)
        p.drawLine(Polar(sun, 9, i * 30 + 15), Polar(sun, 12, i * 30 + 15));
    QRadialGradient sg(sun + QPointF(-2, -2), 9);
    sg.setColorAt(0, QColor(0xff, 0xf8, 0x90));
    sg.setColorAt(1, QColor(0xff, 0xc0, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawEllipse(sun, 7, 7);
    // A cloud.
    p.setBrush(QColor(255, 255, 255, 220));
    QPainterPath cloud;
    cloud.addEllipse(QPointF(11, 12), 5, 3);
    cloud.addEllipse(QPointF(16, 10.5), 4.5, 3.5);
    cloud.addEllipse(QPointF(21, 12.5), 4, 2.6);
    // The fill is slightly transparent, so three separate ellipses would show their overlaps as
    // denser patches. Merged into one shape, the cloud is even.
    p.drawPath(cloud.simplified());
    // Sea with waves.
    QLinearGradient sea(0, 50, 0, 66);
    sea.setColorAt(0, QColor(0x14, 0x5c, 0xb8));
    sea.setColorAt(1, QColor(0x2c, 0xa8, 0xd8));
    // The water goes down to y = 68, below the whole shoreline, so that no sky shows between sea
    // and sand.
    p.fillRect(QRectF(0, 50, kW, 18), sea);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.6, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 3; ++row)
        for (qreal x = (row % 2) * 5 + 2; x < kW; x += 10)
            p.drawArc(QRectF(x, 53 + row * 4.2, 5, 2.4), 0, 180 * 16);
    // Beach.
    QPainterPath beach;
    beach.moveTo(0, 64);
    beach.cubicTo(20, 61, 40, 64, kW, 67);
    beach.lineTo(kW, kH);
    beach.lineTo(0, kH);
    beach.closeSubpath();
    QLinearGradient bg(0, 62, 0, kH);
    bg.setColorAt(0, QColor(0xf8, 0xe2, 0xa0));
    bg.setColorAt(1, QColor(0xe4, 0xc0, 0x70));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(beach);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.9));
    p.setBrush(Qt::NoBrush);
    QPainterPath foam;
    foam.moveTo(0, 64);
    // The same curve as the upper edge of the beach, kept as a path of its own so that the pen
    // follows the shoreline and not the design's edges. The two have to be changed together.
    foam.cubicTo(20, 61, 40, 64, kW, 67);
    p.drawPath(foam);

    // Palm trunk: a curve of segments.
    const QPointF base(18, 82), top(33, 27);
    const QPointF ctl(14, 50);
    // A quadratic curve from `base` at t = 0 to `top` at t = 1, pulled to the left by `ctl`, which
    // it does not touch.
    auto trunkAt = [&](qreal t) { return (1 - t) * (1 - t) * base + 2 * (1 - t) * t * ctl + t * t * top; };
    for (int i = 0; i < 14; ++i) {
        const qreal t0 = i / 14.0, t1 = (i + 1) / 14.0;
        const QPointF a = trunkAt(t0), b = trunkAt(t1);
        // The trunk narrows from 3.6 at the foot to 2.3 at the last segment.
        const qreal w = 3.6 - 1.4 * t0;
        const QPointF d = b - a;
        const qreal len = std::hypot(d.x(), d.y());
        // The segment's direction turned by a right angle, brought to length 1 and then to half
        // the trunk's width. The division needs `len` above zero, which holds while the curve's
        // points stay apart.
        const QPointF n(-d.y() / len * w / 2, d.x() / len * w / 2);
        QPainterPath seg;
        // The lower end of each segment is 15 percent wider than its upper end, so the edge steps
        // in and out like the rings of a palm.
        seg.moveTo(a + n * 1.15);
        seg.lineTo(b + n);
        seg.lineTo(b - n);
        seg.lineTo(a - n * 1.15);
        seg.closeSubpath();
        p.setPen(QPen(QColor(0x5a, 0x36, 0x14), 0.45));
        p.setBrush(i % 2 ? QColor(0xa8, 0x70, 0x34) : QColor(0x8e, 0x5a, 0x26));
        p.drawPath(seg);
    }
    // Fronds: arching leaves with cut edges.
    auto frond = [&](qreal angle, qreal length, qreal droop) {
        p.save();
        p.translate(top);
        p.rotate(angle);
        QPainterPath spine;
        spine.moveTo(0, 0);
        // The midrib rises to an arch and ends `droop` below the frond's own axis. Both turn with
        // the angle: frond(10, 21, 10) ends about 19 units right of the treetop and 13.5 below it.
        spine.quadTo(length * 0.5, -length * 0.25, length, droop);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        // The two edges share their ends with the midrib and differ only in the control point, 4.5
        // to one side and 3.5 to the other, so the blade is about 4 units across at its widest.
        leaf.quadTo(length * 0.5, -length * 0.25 - 4.5, length, droop);
        leaf.quadTo(length * 0.5, -length * 0.25 + 3.5, 0, 0);
        p.setPen(QPen(QColor(0x14, 0x5a, 0x1c), 0.5));
        p.setBrush(QColor(0x2c, 0xa0, 0x34));
        p.drawPath(leaf);
        p.setPen(QPen(QColor(0x14, 0x5a, 0x1c), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(spine);
        p.restore();
    };
    frond(195, 20, 8);
    frond(165, 18, 10);
    frond(-35, 19, 9);
    frond(10, 21, 10);
    frond(-100, 13, 6);
    frond(130, 15, 9);
    frond(50, 16, 9);
    // Coconuts.
    p.setPen(QPen(QColor(0x2a, 0x18, 0x08), 0.4));
    p.setBrush(QColor(0x6a, 0x40, 0x18));
    for (QPointF c : {QPointF(31.5, 29.5), QPointF(34.5, 29.8), QPointF(33, 31.8)})
        p.drawEllipse(c, 1.6, 1.6);
    // A shell on the sand.
    p.setBrush(QColor(0xf4, 0x9c, 0x8c));
    p.drawPie(QRectF(44, 76, 7, 7), 0, 180 * 16);
}

// ----- 64: hand holding cards -----
void HandWithCards(QPainter& p)
{
    FillGround(p, QColor(0xfc, 0xe0, 0x40), QColor(0xf4, 0xb8, 0x18));
    // Soft rays from behind the cards.
    const QPointF pivot(33, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 55));
    // Twelve wedges of 12 degrees, one every 30. Their length of 120 is far more than the 62 units
    // or so to the farthest corner, so their outer ends never show.
    for (int i = 0; i < 12; ++i) {
        QPainterPath ray;
        ray.moveTo(pivot);
        ray.lineTo(Polar(pivot, 120, i * 30));
        ray.lineTo(Polar(pivot, 120, i * 30 + 12));
        ray.closeSubpath();
        p.drawPath(ray);
    }

    // Four cards fanned from a pivot in the hand.
    struct Held {
        qreal angle;
        int suit;
        const char* rank;
    };
    // The suit numbers follow the order given in artwork.h, so these are the ace of spades, king
    // of hearts, queen of diamonds and jack of clubs. They are painted from left to right, each
    // over the one before, which leaves every card's left corner with its rank in view.
    const std::array<Held, 4> cards = {Held{-33, 1, "A"}, Held{-11, 3, "K"}, Held{11, 2, "Q"}, Held{33, 0, "J"}};
    QFont font("DejaVu Sans");
    font.setBold(true);
    // The pixel size counts in the painter's logical units, so the letters grow with the card.
    font.setPixelSize(6);
    for (const Held& h : cards) {
        p.save();
        p.translate(pivot);
        p.rotate(h.angle);
        // The card's lower edge lies 4 units above the pivot, so the fan turns about a point below
        // the cards, where the hand is painted later.
        const QRectF card(-9.5, -31, 19, 27);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.6));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(card, 1.8, 1.8);
        p.setPen(SuitColor(h.suit));
        p.setFont(font);
        p.drawText(QRectF(card.left() + 1.2, card.top() + 0.8, 6, 7), Qt::AlignCenter, h.rank);
        p.translate(card.center() + QPointF(1, 1));
        // The suit's shape fills -1 .. 1, so these factors make a pip 8.4 wide and 9.2 high. The
        // translation before it must come first, or its distances would be scaled too.
        p.scale(4.2, 4.6);
        p.fillPath(SuitPath(h.suit), SuitColor(h.suit));
        p.restore();
    }

    // The sleeve coming up from the bottom edge, striped.
    p.save();
    p.translate(38, 82);
    p.rotate(-18);
    QPainterPath sleeve;
    sleeve.addRoundedRect(QRectF(-11, -28, 22, 40), 3, 3);
    p.save();
    p.setClipPath(sleeve, Qt::IntersectClip);
    // Stripes of 4 units, the last of which ends at y = 12 with the sleeve; those above its top
    // are clipped. For odd negative i the remainder is -1, which still counts as true, so the
    // colours alternate through zero.
    for (int i = -10; i < 10; ++i)
        p.fillRect(QRectF(-20, -28 + i * 4, 40, 4), i % 2 ? QColor(0xd8, 0x24, 0x30) : QColor(0xf8, 0xf4, 0xec));
    // Ends the clip to the sleeve but keeps the move and the turn, which the outline and the cuff
    // still need.
    p.restore();
    p.setPen(QPen(QColor(0x60, 0x10, 0x14), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sleeve);
    // Cuff.
    p.setPen(QPen(QColor(0x20, 0x28, 0x60), 0.6));
    p.setBrush(QColor(0x28, 0x40, 0xa8));
    p.drawRoundedRect(QRectF(-12, -31, 24, 5), 1.5, 1.5);
    p.restore();

    // The hand: palm, curled fingers in front of the cards and the thumb on top.
    p.translate(0, -10);
    // The shift of ten units upwards applies to all that follows and is not taken back here; the
    // restore in PaintCardBack undoes it.
    const QColor skin(0xfa, 0xd2, 0xae), skinEdge(0x9a, 0x5a, 0x3a);
    p.setPen(QPen(skinEdge, 0.6));
    p.setBrush(skin);
    QPainterPath palm;
    palm.moveTo(26, 72);
    palm.cubicTo(22, 66, 24, 58, 30, 56);
    palm.cubicTo(37, 54, 44, 57, 45, 63);
    palm.cubicTo(46, 68, 43, 72, 40, 74);
    palm.closeSubpath();
    p.drawPath(palm);
    for (int i = 0; i < 4; ++i) {
        // The fingers are 4.2 wide at a spacing of 3.6, so each overlaps the one before. The
        // distance from 1.5 puts the two middle ones at 56.6 and the outer two at 57.8.
        QRectF finger(30 + i * 3.6 - 1.8, 56 + std::abs(i - 1.5) * 1.2, 4.2, 8);
        p.drawRoundedRect(finger, 2, 2);
    }
    QPainterPath thumb;
    thumb.moveTo(27, 66);
    thumb.cubicTo(24, 62, 25, 56, 29, 54.5);
    thumb.cubicTo(31.5, 53.8, 32.8, 55.5, 31.5, 57.5);
    thumb.cubicTo(30, 60, 31, 63, 31.5, 65);
    thumb.closeSubpath();
    p.drawPath(thumb);
}

}  // namespace

// Paints the white card, the chosen design cut to its area, and then the two frames on top. The
// remainder makes 12 draw the first design again, but it keeps the sign of a negative number, so
// backIndex must not be below 0.
void PaintCardBack(QPainter& p, int backIndex)
{
    using Design = void (*)(QPainter&);
    // The position in this array is the back's index, so the order must not change. The lambdas
    // capture nothing and therefore convert to plain function pointers; they supply the ground
    // colour that tells the two vine designs apart.
    static const std::array<Design, 12> designs = {
        BasketWeave, LatticeWeave, Robot, Roses,
        [](QPainter& q) { Vines(q, QColor(0, 0, 0)); },
        [](QPainter& q) { Vines(q, QColor(0x1c, 0x3c, 0xa8)); },
        FiveClownfish, ClownfishInSeaGrass, Seashell, Castle, PalmBeach, HandWithCards};

    p.fillPath(CardShape(), QColor(255, 255, 255));
    // The designs change pen, brush and coordinates freely and do not all put them back. This save
    // and its restore keep that, and the clip, from reaching the frames below.
    p.save();
    QPainterPath area;
    area.addRoundedRect(kDesign, 2, 2);
    // The clip is set while the origin is still the card's corner, since kDesign is in card
    // coordinates; the translation after it does not move it.
    p.setClipPath(area);
    p.translate(kDesign.topLeft());
    designs[backIndex % 12](p);
    p.restore();
    // A fine dark line around the design, inside the white margin.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.5));
    p.setBrush(Qt::NoBrush);
    // The line is 0.5 wide and its path lies 0.25 outside the design, so its inner side meets the
    // design's edge and it takes nothing from the picture.
    p.drawRoundedRect(kDesign.adjusted(-0.25, -0.25, 0.25, 0.25), 2.2, 2.2);
    PaintCardOutline(p);
}

}  // namespace artwork
