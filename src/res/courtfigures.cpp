// The twelve court figures: double-ended portraits, each its own face, dress and attribute.
#include <array>
#include <cmath>

#include <QPainterPath>

#include "artwork.h"

namespace artwork {
namespace {

// Paints a court card as one upper half drawn twice, the second time turned through 180 degrees
// about the card's middle. PaintCourtFigure places, clips and if needed mirrors a half; PaintHalf
// then takes the figure's row from kLooks and hands it to the part painters, which lay opaque
// shapes over one another from back to front, so the order of the calls decides what hides what.
// The part painters work in fixed coordinates of a 42 by 37.5 half. They share the painter's pen
// and brush and leave them changed, so a part that draws directly sets both first.
const QColor kInk(0x18, 0x18, 0x18);
const QColor kWhite(255, 255, 255);
const QColor kRed(0xc8, 0x1c, 0x26);
const QColor kBlue(0x1e, 0x3c, 0x96);
const QColor kGold(0xf0, 0xbe, 0x2c);
const QColor kGreen(0x2e, 0x84, 0x3a);
const QColor kSkin(0xfb, 0xdd, 0xc2);
const QColor kSkinShade(0xd2, 0x96, 0x74);
const QColor kLips(0xc4, 0x3a, 0x44);
const QColor kSteel(0xe8, 0xec, 0xf2);
const QColor kSteelShade(0x98, 0xa2, 0xb0);
const QColor kWood(0x8c, 0x5a, 0x2c);
const QColor kGround(0xfd, 0xf8, 0xea);

// Ranks arrive as 10 to 12, and both tables are indexed by rank - kJack: a king, 12, reads row 2.
// The values must stay consecutive and in the tables' row order.
constexpr int kJack = 10, kQueen = 11, kKing = 12;

// The half figure is drawn with its attribute on the right; a mirrored figure holds it on the left.
constexpr qreal kW = 42, kH = 37.5;  // the upper half of the frame, down to the centre line
// Also the axis of symmetry for the panel, collar, hair and headgear, which are built on one side
// and reflected about it. In a mirrored figure the head lands at 42 - 19.5 = 22.5.
constexpr qreal kHeadX = 19.5;       // the head sits left of the middle, clear of the attribute
// Shaft, PaintHeld and the fist take their position from this value, but the sleeve and cuff in
// AttributeArm are plain coordinates fitted to it. Moving the staff means moving those numbers
// too.
constexpr qreal kStaffX = 33;        // where the attribute is held upright
// The head is drawn larger than the body's scale, as on a printed court, growing downwards from
// the top of the crown; the bust sits lower to make room.
constexpr qreal kHeadScale = 1.12, kHeadTop = 1;
// PaintHalf applies this shift to the body and arms through a transform. PaintHeld and
// PaintSwordBehind run without that transform, so they add it themselves wherever a hilt has to
// meet the hand.
constexpr qreal kBustDrop = 2.2;

// The painters switch on these enumerations without a default branch. A new enumerator therefore
// draws nothing until it has a case in its painter, here PaintHairBehind, which also tests the
// value again for braids and rolled ends.
enum class Hair { KingLocks, QueenLong, QueenBraids, JackRoll, JackBob };
enum class Beard { None, Full, Forked, Pointed, Chin, Moustache };
// QueenPearls and QueenCoif are drawn in two places: the crown in PaintHeadgear, and the cloth
// behind the face in PaintCoifOrVeil. PaintHalf tests for both by name to place the cloth
// correctly against the hair.
enum class Gear { CrownFleurs, CrownPoints, CrownCap, CrownArches, QueenFleurs, QueenPearls, QueenCoif, QueenHearts,
                  CapFeather, CapTall, Beret, CapBand };
// SwordBehind is the exception among these: PaintHeld draws nothing for it, and PaintHalf calls
// PaintSwordBehind earlier so that the head covers the blade.
enum class Held { Sword, Sceptre, Axe, SwordBehind, SceptreOrb, SceptreCross, Rose, SceptreHeart, Arrow, Spear,
                  Halberd, Leaf };
enum class Other { None, Orb, Tulip, Daisy, Rose };  // None: the hand rests on the belt
enum class Pattern { Lozenges, Scales, Checks, Stripes, Flowers, Chevrons };

// The rows of kLooks fill this struct by position, so the order of the fields is part of the
// table's format. The four cloth colours share one type; swapping two of them still compiles and
// merely dresses the figure wrongly.
struct Look {
    bool mirror;         // attribute on the left
    int turn;            // -1 face turned away from the attribute, 0 frontal, 1 towards it
    Hair hair;
    QColor hairColour;
    Beard beard;
    Gear gear;
    Held held;
    Other other;         // what the other hand holds at the chest
    Pattern pattern;
    // These colours reach beyond the parts they are named for. The mantle also colours the draped
    // arm and the tall cap, the panel the veil, the feathered cap and a jack's shoulder puffs, and
    // the sleeve the mantle's lining; patternInk also draws the slashes on the puffs.
    QColor mantle, panel, patternInk, sleeve;
    QColor iris;
};

// Objects in one source file are initialised in the order they are defined, so the colours that
// kLooks copies must stay above it.
const QColor kGrey(0xd6, 0xd4, 0xcc), kWhiteHair(0xf0, 0xee, 0xe6), kBrown(0x6a, 0x40, 0x1c),
    kDarkBrown(0x3e, 0x28, 0x14), kBlond(0xe8, 0xbc, 0x3c), kAuburn(0xa8, 0x4a, 0x1c), kGinger(0xd0, 0x78, 0x2a),
    kBlack(0x2a, 0x26, 0x24);
const QColor kEyeBrown(0x5a, 0x36, 0x18), kEyeBlue(0x2e, 0x5c, 0xa8), kEyeGreen(0x3c, 0x7a, 0x4a);

// Indexed by rank - 10, then suit (clubs, spades, diamonds, hearts).
const Look kLooks[3][4] = {
    {   // jacks: young, clean-shaven or with a first moustache, caps and long weapons
        {false, -1, Hair::JackRoll, kBrown, Beard::Moustache, Gear::CapFeather, Held::Arrow, Other::None,
         Pattern::Stripes, kRed, kBlue, kGold, kBlue, kEyeBrown},
        {true, 1, Hair::JackBob, kBlond, Beard::None, Gear::CapTall, Held::Spear, Other::None, Pattern::Checks,
         kBlue, kGold, kRed, kRed, kEyeBlue},
        {true, -1, Hair::JackRoll, kDarkBrown, Beard::None, Gear::Beret, Held::Halberd, Other::None,
         Pattern::Chevrons, kGold, kRed, kBlue, kRed, kEyeBrown},
        {false, 1, Hair::JackBob, kGinger, Beard::Moustache, Gear::CapBand, Held::Leaf, Other::None,
         Pattern::Flowers, kBlue, kRed, kGold, kGold, kEyeGreen},
    },
    {   // queens: long hair, small crowns, flowers and sceptres
        {true, 1, Hair::QueenLong, kBlond, Beard::None, Gear::QueenFleurs, Held::SceptreOrb, Other::Tulip,
         Pattern::Flowers, kBlue, kGold, kRed, kRed, kEyeBlue},
        {false, -1, Hair::QueenBraids, kDarkBrown, Beard::None, Gear::QueenPearls, Held::SceptreCross, Other::Daisy,
         Pattern::Lozenges, kRed, kBlue, kGold, kBlue, kEyeBrown},
        {true, 0, Hair::QueenLong, kAuburn, Beard::None, Gear::QueenCoif, Held::Rose, Other::None,
         Pattern::Chevrons, kRed, kGold, kBlue, kBlue, kEyeGreen},
        {false, 1, Hair::QueenBraids, kBlond, Beard::None, Gear::QueenHearts, Held::SceptreHeart, Other::Rose,
         Pattern::Scales, kBlue, kRed, kGold, kRed, kEyeBlue},
    },
    {   // kings: bearded, crowned, in ermine
        {false, -1, Hair::KingLocks, kWhiteHair, Beard::Full, Gear::CrownFleurs, Held::Sword, Other::Orb,
         Pattern::Lozenges, kRed, kBlue, kGold, kBlue, kEyeBlue},
        {true, 0, Hair::KingLocks, kGrey, Beard::Forked, Gear::CrownPoints, Held::Sceptre, Other::None,
         Pattern::Scales, kBlue, kRed, kGold, kRed, kEyeBrown},
        {false, 1, Hair::KingLocks, kDarkBrown, Beard::Pointed, Gear::CrownCap, Held::Axe, Other::None,
         Pattern::Checks, kRed, kGold, kBlue, kBlue, kEyeBrown},
        {true, -1, Hair::KingLocks, kGinger, Beard::Chin, Gear::CrownArches, Held::SwordBehind, Other::None,
         Pattern::Stripes, kBlue, kRed, kGold, kGold, kEyeGreen},
    },
};

// Each face's expression: -1 stern (a firm mouth, brows drawn down), 0 calm, 1 a slight smile.
constexpr int kMood[3][4] = {{1, 0, -1, 1}, {1, 0, 1, 0}, {0, -1, 1, 0}};

// The stroke is centred on the path, so half of `width` falls outside the shape and half covers
// the fill. An open path is still filled, as if a straight line joined its ends, but that closing
// line gets no stroke. Pen and brush stay set afterwards.
void Outline(QPainter& p, const QPainterPath& path, const QColor& fill, qreal width = 0.55)
{
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// The brush is cleared because a curved open path would otherwise be filled between its ends with
// whatever colour the previous part left behind.
void Line(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The control point is the middle argument, so the arguments read in the order the curve travels.
// The curve does not pass through it: halfway along it has gone half the distance from the chord's
// middle towards `c`.
QPainterPath Curve(QPointF a, QPointF c, QPointF b)
{
    QPainterPath path(a);
    path.quadTo(c, b);
    return path;
}

// QTransform applies the scale before the translation, so x becomes 2 * axis - x: about 19.5, a
// point at 15.5 goes to 23.5. The points keep their order, so the mirrored path still starts at
// the image of the first point, but turns the other way.
QPainterPath Mirrored(const QPainterPath& path, qreal axis)
{
    return QTransform::fromTranslate(2 * axis, 0).scale(-1, 1).map(path);
}

QPainterPath Circle(QPointF centre, qreal r)
{
    QPainterPath path;
    path.addEllipse(centre, r, r);
    return path;
}

// The highlight sits up and to the left by 0.35 of the radius, with a radius of 0.3 r, so it stays
// inside the stone at every size. The brush is left translucent white, which a caller must replace
// before filling anything else.
void Jewel(QPainter& p, QPointF at, qreal r, const QColor& colour)
{
    Outline(p, Circle(at, r), colour, 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 180));
    p.drawEllipse(at + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
}

// ----- Cloth -----

// The printed pattern of a panel, drawn over its ground inside the clip the caller set.
void PaintPattern(QPainter& p, Pattern pattern, const QRectF& area, const QColor& ink)
{
    // The loops below run past the edges of `area` so that no gap shows at the border. It is the
    // caller's clip that trims the excess, so calling this without one would spill marks over
    // neighbouring parts.
    const QColor edge = ink.darker(170);
    switch (pattern) {
    case Pattern::Lozenges:
        p.setPen(QPen(ink, 0.7));
        // The diagonals start up to 40 units outside the area and are 40 units deep, so the lines
        // that enter through the side are drawn too. That is ample for the 20 by 19 panel, but an
        // area deeper than 40 would be left bare below.
        for (qreal d = -40; d < 40; d += 3.4) {
            p.drawLine(QPointF(area.left() + d, area.top()), QPointF(area.left() + d + 40, area.top() + 40));
            p.drawLine(QPointF(area.right() - d, area.top()), QPointF(area.right() - d - 40, area.top() + 40));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(edge);
        // Alternate rows are offset by half a step. At 1.7 below the top, fmod gives 1.7 and the
        // shift is 0.85; at 5.1 the shift is 2.55, which is 1.7 more; at 8.5 it is back to 0.85.
        for (qreal y = area.top() + 1.7; y < area.bottom(); y += 3.4)
            for (qreal x = area.left() + 1.7 + std::fmod(y - area.top(), 6.8) / 2; x < area.right(); x += 3.4)
                p.drawEllipse(QPointF(x, y), 0.35, 0.35);
        break;
    case Pattern::Scales:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 0.6));
        // Odd rows move by 1.6, half the width of a scale, so each arc hangs between two of the
        // row above. drawArc counts in sixteenths of a degree anticlockwise from three o'clock, so
        // starting at 180 and spanning 180 gives the lower half of the circle.
        for (int row = 0; area.top() + row * 2.4 < area.bottom() + 2; ++row)
            for (qreal x = area.left() - 3 + (row % 2) * 1.6; x < area.right() + 3; x += 3.2)
                p.drawArc(QRectF(x - 1.6, area.top() + row * 2.4 - 1.6, 3.2, 3.2), 180 * 16, 180 * 16);
        break;
    case Pattern::Checks:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // A square is filled where row and column add up to an even number, starting with the top
        // left one. In a panel 20 wide the eighth column ends at 8 * 2.6 = 20.8, beyond the edge,
        // and the clip cuts it.
        for (int row = 0; area.top() + row * 2.6 < area.bottom(); ++row)
            for (int col = 0; area.left() + col * 2.6 < area.right(); ++col)
                if ((row + col) % 2 == 0)
                    p.drawRect(QRectF(area.left() + col * 2.6, area.top() + row * 2.6, 2.6, 2.6));
        break;
    case Pattern::Stripes:
        p.setPen(Qt::NoPen);
        // The period is 3.6: a bar of 1.4, then a gap of 2.2. The dots stand at x + 2.5, the
        // middle of the gap, and the brush is set twice per round because bars and dots alternate.
        for (qreal x = area.left() + 0.8; x < area.right(); x += 3.6) {
            p.setBrush(ink);
            p.drawRect(QRectF(x, area.top(), 1.4, area.height()));
            p.setBrush(edge);
            for (qreal y = area.top() + 1; y < area.bottom(); y += 2.4)
                p.drawEllipse(QPointF(x + 2.5, y), 0.35, 0.35);
        }
        break;
    case Pattern::Flowers:
        p.setPen(Qt::NoPen);
        // Odd rows start 2 units further right, half the spacing of 4, so the blossoms interlock
        // instead of standing in columns.
        for (int row = 0; area.top() + row * 3.6 < area.bottom() + 2; ++row)
            for (qreal x = area.left() + 1 + (row % 2) * 2; x < area.right() + 2; x += 4) {
                const QPointF c(x, area.top() + 1.5 + row * 3.6);
                p.setBrush(ink);
                // The conditionals place one petal on each side of the centre: k = 0 left, 1
                // above, 2 right and 3 below, each 0.8 away. The heart comes after them because
                // the petals, 0.6 in radius, reach into the middle.
                for (int k = 0; k < 4; ++k)
                    p.drawEllipse(c + QPointF(k % 2 ? 0 : (k ? 0.8 : -0.8), k % 2 ? (k == 1 ? -0.8 : 0.8) : 0), 0.6, 0.6);
                p.setBrush(edge);
                p.drawEllipse(c, 0.35, 0.35);
            }
        break;
    case Pattern::Chevrons:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        for (qreal y = area.top(); y < area.bottom() + 3; y += 3) {
            // The points alternate between y and y + 1.2 every 1.6 units. `k` shares the loop's
            // floating-point declaration with x, hence the conversion to int before its parity is
            // tested. Starting two units early keeps the end of the zigzag outside the panel.
            QPolygonF zig;
            for (qreal x = area.left() - 2, k = 0; x < area.right() + 3; x += 1.6, ++k)
                zig << QPointF(x, y + (int(k) % 2 ? 1.2 : 0));
            p.drawPolyline(zig);
        }
        break;
    }
}

// A gold band with dark edges and a row of dots, along `path`.
void Braid(QPainter& p, const QPainterPath& path, qreal width = 1.5)
{
    // The edges come from two strokes on the same path: ink that is 0.7 wider, then gold on top,
    // which leaves 0.35 of ink on either side. Flat caps make the band stop exactly at the ends of
    // the path.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, width + 0.7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kGold, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed.darker(130));
    // The dots are spaced by distance along the path. A path's percentage is not proportional to
    // length on curves, so each distance is converted with percentAtLength first; stepping the
    // percentage itself would crowd the dots in places. A path of 1.2 or less gets no dots.
    const qreal length = path.length();
    for (qreal at = 1.2; at < length; at += 2.4)
        p.drawEllipse(path.pointAtPercent(path.percentAtLength(at)), 0.32, 0.32);
}

// Fold lines: a darker shade of the cloth, curving down from `top` to the hem.
void Folds(QPainter& p, const QColor& cloth, std::initializer_list<std::pair<QPointF, QPointF>> lines)
{
    for (const auto& [top, bottom] : lines) {
        QPainterPath fold(top);
        // The control points lie at 40 percent of the drop from either end, one pulled left and
        // one right, which gives a slight S. From (4.5, 27) to (3.2, 38.5) the drop is 11.5, so
        // they fall at (3.3, 31.6) and (4.2, 33.9).
        fold.cubicTo(top + QPointF(-1.2, (bottom.y() - top.y()) * 0.4), bottom + QPointF(1.0, -(bottom.y() - top.y()) * 0.4),
                     bottom);
        Line(p, fold, cloth.darker(165), 0.5);
    }
}

// Works from the mantle inwards: mantle, patterned panel, belt or girdle, lining, edging,
// shoulders, collar. The collar comes last because it hides the upper ends of the panel, lining
// and edging. Two clips are nested on the way, so the save and restore calls must stay paired.
void PaintBody(QPainter& p, const Look& look, int rank)
{
    const qreal cx = kHeadX;
    // The mantle: from the neck over both shoulders to the frame's sides and down to the centre line.
    QPainterPath mantle;
    mantle.moveTo(cx - 4, 20.5);
    mantle.cubicTo(cx - 10, 21, 3, 21.5, 0.6, 26.5);
    // The mantle runs one unit past the centre line so that its bottom outline falls outside the
    // half's clip. Ending at kH would put a stroke across the middle of the figure.
    mantle.lineTo(0.6, kH + 1);
    mantle.lineTo(kW - 0.6, kH + 1);
    mantle.lineTo(kW - 0.6, 26.5);
    mantle.cubicTo(kW - 3, 21.5, cx + 10, 21, cx + 4, 20.5);
    mantle.closeSubpath();
    Outline(p, mantle, look.mantle, 0.6);
    p.save();
    // IntersectClip narrows the clip already in force. The default operation would replace it, and
    // the cloth could then be painted across the centre line into the other half.
    p.setClipPath(mantle, Qt::IntersectClip);
    // The cloth turns away towards the sides: a band of shade along both outer edges.
    for (int s : {-1, 1}) {
        QPainterPath shade;
        // The ellipse is centred outside the frame and only its inner edge shows, reaching x = 2.7
        // on the left and 39.3 on the right.
        shade.addEllipse(QPointF(s < 0 ? -1.5 : kW + 1.5, 33), 4.2, 11);
        p.fillPath(shade, look.mantle.darker(125));
    }
    Folds(p, look.mantle, {{{4.5, 27}, {3.2, kH + 1}}, {{8, 25.5}, {7.2, kH + 1}}, {{38.5, 33.5}, {38, kH + 1}}});

    // The front panel with its printed pattern: a king's robe widening to the hem, a queen's
    // bodice drawn in to the waist, a jack's straight tunic.
    QPainterPath left(QPointF(cx - 4.2, 21));
    // The ranks differ in the half width at the hem: 9.5 for a king, 4.6 for a queen and 6.8 for a
    // jack. Each is a single cubic, which the lining code below relies on when it inspects an
    // element of the path.
    if (rank == kKing)
        left.cubicTo(cx - 6, 27, cx - 8, 32, cx - 9.5, kH + 1);
    else if (rank == kQueen)
        left.cubicTo(cx - 9, 25, cx - 6.5, 32, cx - 4.6, kH + 1);
    else
        left.cubicTo(cx - 6.5, 24, cx - 6.8, 30, cx - 6.8, kH + 1);
    QPainterPath panel = left;
    // `left` runs from neck to hem, so its mirror image is reversed to run from hem to neck before
    // it is joined on. connectPath then adds the straight hem and closeSubpath the neckline;
    // without the reversal the joining lines would cross the panel.
    panel.connectPath(Mirrored(left, cx).toReversed());
    panel.closeSubpath();
    Outline(p, panel, look.panel, 0.6);
    p.save();
    p.setClipPath(panel, Qt::IntersectClip);
    // The area spans x from 9.5 to 29.5 and y from 20 to 39, which covers the widest panel, a
    // king's hem at cx - 9.5 to cx + 9.5. The pattern goes on before the belt or girdle so that
    // these lie over it.
    PaintPattern(p, look.pattern, QRectF(cx - 10, 20, 20, 19), look.patternInk);
    // A belt across the panel; a queen's jewelled girdle hangs from her waist instead.
    if (rank != kQueen) {
        // The belt is drawn wider than the panel and cut by the panel's clip, so one shape fits
        // both the king's and the jack's outline.
        QPainterPath belt;
        belt.moveTo(cx - 10, 33.2);
        belt.quadTo(cx, 34.6, cx + 10, 33.2);
        Braid(p, belt, 1.8);
    } else {
        QPainterPath girdle(QPointF(cx - 5.5, 29.5));
        // The waist curve and the hanging cord are two pieces of one path, so the beads run on
        // from one to the other. The curve's middle lies at (29.5 + 2 * 32.5 + 29.5) / 4 = 31,
        // which is where the cord begins.
        girdle.quadTo(cx, 32.5, cx + 5.5, 29.5);
        girdle.moveTo(cx, 31);
        girdle.lineTo(cx, kH + 1);
        p.setPen(Qt::NoPen);
        // Bead n sits at 0.5 + 1.3 n, so at / 1.3 is n plus about 0.38 and truncates cleanly to n.
        // Every third bead, beginning with the first, is therefore white and the others gold.
        for (qreal at = 0.5; at < girdle.length(); at += 1.3) {
            p.setBrush(int(at / 1.3) % 3 == 0 ? kWhite : kGold);
            p.drawEllipse(girdle.pointAtPercent(girdle.percentAtLength(at)), 0.5, 0.5);
        }
        // Blue on a red panel and red on the rest, so the stone contrasts with its ground. It
        // comes after the beads and covers the joint between waist and cord.
        Jewel(p, QPointF(cx, 31), 0.9, look.panel == kRed ? kBlue : kRed);
    }
    // Removes the panel's clip but keeps the mantle's. The lining and edging below straddle the
    // panel's edge and would otherwise lose their outer half.
    p.restore();
    // The mantle's lining, turned back along its front edges beside the panel.
    if (rank != kKing) {
        // A lining in the mantle's own colour would not be seen as a separate cloth, so gold takes
        // its place in that case.
        const QColor lining = look.sleeve == look.mantle ? kGold : look.sleeve;
        for (const QPainterPath& edge : {left, Mirrored(left, cx)}) {
            // Element 1 is the cubic's first control point, which bulges away from the middle and
            // so tells the two edges apart: for a queen it is at cx - 9 on the left and cx + 9 on
            // the right.
            const bool onLeft = edge.elementAt(1).x < cx;
            p.save();
            // Shifts the stroke 1.8 outwards, combined with the transform in force; the clip stays
            // where it was. The lining then covers 0.5 to 3.1 outside the edge, and the braid
            // painted next, 1.1 to either side, overlaps its inner rim and leaves no gap.
            p.setTransform(QTransform::fromTranslate(onLeft ? -1.8 : 1.8, 0), true);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::FlatCap));
            p.drawPath(edge);
            p.setPen(QPen(lining, 1.9, Qt::SolidLine, Qt::FlatCap));
            p.drawPath(edge);
            p.restore();
        }
    }
    // Down both edges of the panel: ermine on a king's robe, gold braid on the others.
    for (const QPainterPath& edge : {left, Mirrored(left, cx)}) {
        if (rank == kKing) {
            p.setBrush(Qt::NoBrush);
            // The fur's edge is made like the braid's, a wide ink stroke under a narrower white
            // one, leaving 0.35 of ink on either side.
            p.setPen(QPen(kInk, 3.1, Qt::SolidLine, Qt::FlatCap));
            p.drawPath(edge);
            p.setPen(QPen(kWhite, 2.4, Qt::SolidLine, Qt::FlatCap));
            p.drawPath(edge);
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            // Tails are spaced by length along the edge, the first 2.5 from the neck. Their shapes
            // are not turned with the edge, so they hang straight down even where it slants.
            for (qreal at = 2.5; at < edge.length(); at += 3.2) {
                const QPointF c = edge.pointAtPercent(edge.percentAtLength(at));
                p.drawPolygon(QPolygonF({c + QPointF(0, -0.6), c + QPointF(0.4, 0.45), c + QPointF(-0.4, 0.45)}));
                p.drawEllipse(c + QPointF(0, -0.6), 0.3, 0.3);
            }
        } else {
            Braid(p, edge);
        }
    }
    p.restore();
    if (rank == kJack) {
        // Puffed and slashed shoulders on the tunic.
        for (int s : {-1, 1}) {
            QPainterPath puff;
            puff.addEllipse(QPointF(cx + s * 12.5, 23.6), 4.6, 2.6);
            // The puff is cut as a path rather than by a clip, so its outline also runs along the
            // cut. With a clip alone the shoulder would end there without an edge.
            const QPainterPath clipped = puff.intersected(mantle);
            Outline(p, clipped, look.panel, 0.5);
            p.save();
            p.setClipPath(clipped, Qt::IntersectClip);
            // Gives four slashes, at -3, -1, 1 and 3 from the puff's middle. Their control points
            // spread by a factor of 1.2, so the outer ones bow away from the centre.
            for (qreal dx = -3; dx <= 3; dx += 2)
                Line(p, Curve(QPointF(cx + s * 12.5 + dx, 21.2), QPointF(cx + s * 12.5 + dx * 1.2, 23.6), QPointF(cx + s * 12.5 + dx, 26)),
                     look.patternInk, 0.8);
            p.restore();
        }
    }

    // The collar: ermine for a king, a jewelled yoke and necklace for a queen, a pleated collar for a jack.
    if (rank == kKing) {
        // The five curves close a crescent that is deepest under the chin, at 28.2, and comes to a
        // point at each shoulder. It is opaque and covers the upper ends of the fur edging.
        QPainterPath ermine;
        ermine.moveTo(cx - 12.5, 22.5);
        ermine.cubicTo(cx - 8, 21, cx - 5, 20.6, cx, 20.6);
        ermine.cubicTo(cx + 5, 20.6, cx + 8, 21, cx + 12.5, 22.5);
        ermine.cubicTo(cx + 11.5, 25.5, cx + 7, 28, cx, 28.2);
        ermine.cubicTo(cx - 7, 28, cx - 11.5, 25.5, cx - 12.5, 22.5);
        ermine.closeSubpath();
        Outline(p, ermine, kWhite, 0.55);
        // Ermine tails: small black spots with three points.
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (const QPointF& at : {QPointF(cx - 9, 23.3), QPointF(cx - 5, 25.3), QPointF(cx, 26.1), QPointF(cx + 5, 25.3),
                                  QPointF(cx + 9, 23.3), QPointF(cx - 3, 22.3), QPointF(cx + 3, 22.3)}) {
            p.drawPolygon(QPolygonF({at + QPointF(0, -0.7), at + QPointF(0.45, 0.5), at + QPointF(-0.45, 0.5)}));
            p.drawEllipse(at + QPointF(0, -0.7), 0.35, 0.35);
        }
    } else if (rank == kQueen) {
        QPainterPath yoke;
        yoke.moveTo(cx - 10.5, 22.3);
        yoke.cubicTo(cx - 6, 21, cx - 4, 20.8, cx, 20.8);
        yoke.cubicTo(cx + 4, 20.8, cx + 6, 21, cx + 10.5, 22.3);
        yoke.cubicTo(cx + 8, 25.5, cx + 4, 27, cx, 27);
        yoke.cubicTo(cx - 4, 27, cx - 8, 25.5, cx - 10.5, 22.3);
        yoke.closeSubpath();
        Outline(p, yoke, kGold, 0.55);
        QPainterPath necklace;
        necklace.moveTo(cx - 7.5, 22.6);
        necklace.cubicTo(cx - 4, 25.6, cx + 4, 25.6, cx + 7.5, 22.6);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        // The pearls run from 0.04 to 0.94 in steps of 0.09, eleven in all, and stop just short of
        // both ends of the curve. They are placed by curve parameter, not by length, which is
        // close enough on so shallow an arc.
        for (qreal t = 0.04; t < 1; t += 0.09)
            p.drawEllipse(necklace.pointAtPercent(t), 0.5, 0.5);
        Outline(p, Circle(QPointF(cx, 26.1), 1.0), look.panel == kRed ? kBlue : kRed, 0.4);
    } else {
        // Rounded flaps of a white collar, each with a pleat line.
        for (int k = -2; k <= 2; ++k) {
            // The outer flaps sit higher, 0.3 for each step from the middle: 22.4 at k = 0 and
            // 21.8 at k = 2. At 2.9 apart and 3.2 wide at the top they overlap slightly, each
            // lying over its left neighbour.
            const QPointF at(cx + k * 2.9, 22.4 + std::abs(k) * -0.3);
            QPainterPath flap;
            flap.moveTo(at + QPointF(-1.6, -1.2));
            flap.cubicTo(at + QPointF(-1.9, 1.5), at + QPointF(1.9, 1.5), at + QPointF(1.6, -1.2));
            flap.closeSubpath();
            Outline(p, flap, kWhite, 0.45);
            Line(p, Curve(at + QPointF(0, -0.9), at + QPointF(0.15, 0.3), at + QPointF(0, 0.9)), kSteelShade, 0.35);
        }
    }
}

// ----- Hands -----

// A fist closed around an upright shaft at x, its thumb over the shaft and knuckles lined.
void Fist(QPainter& p, QPointF centre)
{
    // The fist is opaque and must be drawn after the held object, whose shaft then seems to pass
    // through it. The knuckle lines lie on the right and the thumb crosses from the left.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(centre.x() - 2.1, centre.y() - 1.7, 4.2, 3.4), 1.3, 1.3);
    Outline(p, hand, kSkin, 0.5);
    for (qreal dy : {-0.6, 0.3, 1.1})
        Line(p, Curve(centre + QPointF(-0.1, dy), centre + QPointF(1.0, dy + 0.2), centre + QPointF(2.0, dy)),
             kSkinShade, 0.35);
    Line(p, Curve(centre + QPointF(-1.8, -1.2), centre + QPointF(-0.4, -1.8), centre + QPointF(0.6, -1.0)), kSkinShade, 0.4);
}

// The arm on the attribute's side: a sleeve from the shoulder to a cuff at the wrist.
void AttributeArm(QPainter& p, const Look& look)
{
    // Upper arm down the frame's side to the elbow, the forearm bent back up to the hand.
    QPainterPath sleeve;
    // The outline goes out over the shoulder, down to the elbow near y = 37 and back up to the
    // wrist, then returns along the inside of the arm. The straight piece at x of about 35.6 is
    // the open wrist, hidden by the cuff drawn last.
    sleeve.moveTo(33.6, 23.4);
    sleeve.cubicTo(37.5, 23.4, 40.6, 25, 41.2, 28.5);
    sleeve.cubicTo(41.6, 31.5, 41.4, 35.2, 39.6, 36.4);
    sleeve.cubicTo(38.2, 37.2, 36.6, 35.6, 35.7, 34.1);
    sleeve.lineTo(35.5, 29.4);
    sleeve.cubicTo(36.6, 30.2, 37.4, 31.5, 37.6, 32.4);
    sleeve.cubicTo(37.8, 29, 36.4, 26, 32.4, 24.8);
    sleeve.closeSubpath();
    Outline(p, sleeve, look.sleeve, 0.55);
    p.save();
    p.setClipPath(sleeve, Qt::IntersectClip);
    Folds(p, look.sleeve, {{{38.4, 25}, {39.6, 33.5}}, {{40.4, 27.5}, {40.6, 34.5}}});
    // The crease inside the elbow and the slashed puff of the sleeve.
    Line(p, Curve(QPointF(37.2, 33.6), QPointF(38.6, 34.6), QPointF(40.2, 34.2)), look.sleeve.darker(180), 0.45);
    Braid(p, Curve(QPointF(35.2, 24.2), QPointF(38.6, 25.2), QPointF(40.9, 27.6)), 1.1);
    p.restore();
    QPainterPath cuff;
    // The cuff spans x from 34.4 to 36.6. The fist that PaintHalf draws next reaches 35.3, so it
    // overlaps the cuff and the wrist shows no gap.
    cuff.addRoundedRect(QRectF(34.4, 29.3, 2.2, 4.8), 0.6, 0.6);
    Outline(p, cuff, kGold, 0.45);
}

// The other arm, bent up across the chest under the mantle, its hand at `hand`.
void OtherArm(QPainter& p, const Look& look, QPointF hand)
{
    // Shoulder and elbow are fixed and the wrist follows `hand`: for (12.5, 30.8) the sleeve ends
    // between (10.9, 32.6) and (10.3, 29.4). The cuff and then the palm cover that end, so the
    // three shapes must keep this order.
    QPainterPath sleeve;
    sleeve.moveTo(6, 23.5);
    sleeve.cubicTo(2.5, 24.5, 0.7, 26, 0.7, 29);
    sleeve.lineTo(0.7, 34.8);
    sleeve.cubicTo(4, 35, 8, 34, hand.x() - 1.6, hand.y() + 1.8);
    sleeve.lineTo(hand.x() - 2.2, hand.y() - 1.4);
    sleeve.cubicTo(hand.x() - 4, hand.y() - 1.6, 8, 26, 6, 23.5);
    sleeve.closeSubpath();
    // The mantle is draped over this arm: its cloth, with the folds it makes over the forearm.
    Outline(p, sleeve, look.mantle, 0.55);
    p.save();
    p.setClipPath(sleeve, Qt::IntersectClip);
    Folds(p, look.mantle, {{{3, 26}, {2.6, 34.5}}, {{6, 26.5}, {6.5, 34}}});
    Line(p, Curve(QPointF(1.5, 31), QPointF(5, 30), QPointF(hand.x() - 2.4, hand.y() - 0.6)), look.mantle.darker(165), 0.5);
    p.restore();
    QPainterPath cuff;
    cuff.moveTo(hand.x() - 2.9, hand.y() - 1.6);
    cuff.lineTo(hand.x() - 1.5, hand.y() - 1.9);
    cuff.lineTo(hand.x() - 0.9, hand.y() + 2.1);
    cuff.lineTo(hand.x() - 2.3, hand.y() + 2.3);
    cuff.closeSubpath();
    Outline(p, cuff, kGold, 0.45);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(hand.x() - 1.2, hand.y() - 1.5, 3.4, 3.2), 1.2, 1.2);
    Outline(p, palm, kSkin, 0.5);
    for (qreal dx : {0.1, 1.0})
        Line(p, Curve(hand + QPointF(dx, -1.1), hand + QPointF(dx + 0.3, 0), hand + QPointF(dx, 1.2)), kSkinShade, 0.35);
}

// ----- Attributes -----

void Blade(QPainter& p, QPointF hilt, QPointF tip, qreal halfWidth)
{
    // `n` is the axis turned a quarter and scaled to half the blade's width. For the upright
    // sword, from (33, 30.8) to (33, 1.2), it is (1.25, 0). The hilt and tip must differ and
    // halfWidth must not be zero, since both are divided by.
    const QLineF axis(hilt, tip);
    const QPointF n = QPointF(-axis.dy(), axis.dx()) / axis.length() * halfWidth;
    // The sides stay parallel for nine tenths of the length and only then run together. On the
    // upright sword the point begins at y = 30.8 - 0.9 * 29.6 = 4.16.
    const QPointF nearTip = hilt + (tip - hilt) * 0.9;
    QPainterPath blade;
    blade.moveTo(hilt + n);
    blade.lineTo(nearTip + n);
    blade.lineTo(tip);
    blade.lineTo(nearTip - n);
    blade.lineTo(hilt - n);
    blade.closeSubpath();
    Outline(p, blade, kSteel, 0.5);
    QPainterPath fuller(hilt + (tip - hilt) * 0.04);
    fuller.lineTo(hilt + (tip - hilt) * 0.85);
    Line(p, fuller, kSteelShade, 0.45);
    // The cross-guard, square to the blade.
    const QPointF across = n / halfWidth * 4.2, along = (tip - hilt) / axis.length() * 0.8;
    // The guard extends 4.2 to each side of the axis and 0.8 both ways along it, whatever the
    // blade's width. Painted after the blade, it hides the square end at the hilt.
    QPainterPath guard;
    guard.moveTo(hilt + across - along);
    guard.lineTo(hilt + across + along);
    guard.lineTo(hilt - across + along);
    guard.lineTo(hilt - across - along);
    guard.closeSubpath();
    Outline(p, guard, kGold, 0.45);
    Outline(p, Circle(hilt + across, 0.8), kGold, 0.4);
    Outline(p, Circle(hilt - across, 0.8), kGold, 0.4);
}

// The shaft stands at kStaffX, so the caller chooses just its height, colour and thickness. Most
// callers pass kH + 1 as the bottom, which puts the lower edge outside the half's clip.
void Shaft(QPainter& p, qreal top, qreal bottom, const QColor& colour, qreal halfWidth = 0.75)
{
    QPainterPath shaft;
    shaft.addRect(QRectF(kStaffX - halfWidth, top, 2 * halfWidth, bottom - top));
    Outline(p, shaft, colour, 0.45);
    // Gold shafts get rings and wooden ones stay plain, decided by comparing the colour. A sceptre
    // from 6 to 38.5 has rings at 10, 16, 22, 28 and 34; stopping 2 before the bottom keeps a ring
    // off the end.
    if (colour == kGold)
        for (qreal y = top + 4; y < bottom - 2; y += 6)
            Outline(p, Circle(QPointF(kStaffX, y), halfWidth + 0.4), kGold, 0.4);
}

// `base` is the middle of the foot and the figure grows upwards from it: the tip is 3.6 * size
// above and the band ends 0.6 * size below. At size 1.25 on a base of 5.8 the tip is at 1.3. The
// band comes last to bind the petals together.
void Fleur(QPainter& p, QPointF base, qreal size, const QColor& colour)
{
    // A fleur-de-lis: a tall middle petal and two curling side petals over a band.
    QPainterPath middle;
    middle.moveTo(base + QPointF(0, -3.6 * size));
    middle.cubicTo(base + QPointF(1.2 * size, -2.4 * size), base + QPointF(1.0 * size, -1 * size), base + QPointF(0.4 * size, 0));
    middle.lineTo(base + QPointF(-0.4 * size, 0));
    middle.cubicTo(base + QPointF(-1.0 * size, -1 * size), base + QPointF(-1.2 * size, -2.4 * size), base + QPointF(0, -3.6 * size));
    middle.closeSubpath();
    QPainterPath side;
    side.moveTo(base + QPointF(0.3 * size, -0.6 * size));
    side.cubicTo(base + QPointF(1.6 * size, -2.8 * size), base + QPointF(3 * size, -1.8 * size), base + QPointF(2.2 * size, -0.6 * size));
    side.cubicTo(base + QPointF(1.9 * size, -1.3 * size), base + QPointF(1.2 * size, -1.0 * size), base + QPointF(0.9 * size, 0));
    side.closeSubpath();
    Outline(p, side, colour, 0.4);
    Outline(p, Mirrored(side, base.x()), colour, 0.4);
    Outline(p, middle, colour, 0.4);
    QPainterPath band;
    band.addRect(QRectF(base.x() - 1.3 * size, base.y() - 0.2 * size, 2.6 * size, 0.8 * size));
    Outline(p, band, colour, 0.4);
}

// Petal 0 points straight up and the others follow clockwise at equal angles, 45 degrees apart for
// eight. The petals are circles of 0.75 radius set `radius` from the centre, so the whole flower
// reaches 1.75 * radius.
void Flower(QPainter& p, QPointF centre, int petals, qreal radius, const QColor& colour, const QColor& heart)
{
    QPainterPath shape;
    // Neighbouring petals overlap. Under the default odd-even rule the overlaps would count as
    // outside and stay unpainted.
    shape.setFillRule(Qt::WindingFill);
    for (int i = 0; i < petals; ++i) {
        const qreal a = i * 2 * M_PI / petals;
        shape.addEllipse(centre + QPointF(radius * std::sin(a), -radius * std::cos(a)), radius * 0.75, radius * 0.75);
    }
    // The outline is stroked before the fill, the reverse of Outline. The fill then covers the
    // inner half of the stroke and the arcs where petals cross, leaving one ink line of 0.45
    // around the joined shape.
    p.strokePath(shape, QPen(kInk, 0.9));
    p.fillPath(shape, colour);
    Outline(p, Circle(centre, radius * 0.5), heart, 0.35);
}

void Rosebud(QPainter& p, QPointF centre, qreal r)
{
    // With r = 2.3 at a height of 5.2 the bloom reaches up to 5.2 - 1.75 * 2.3 = 1.2, just within
    // the frame, so a larger rose would be cut off.
    Flower(p, centre, 5, r, kRed, kRed.darker(150));
    Line(p, Curve(centre + QPointF(-r * 0.4, -r * 0.1), centre + QPointF(0, -r * 0.6), centre + QPointF(r * 0.4, 0)),
         kRed.darker(180), 0.35);
}

// `base` is the bottom of the cup, where the stem joins, and the bloom rises 3.8 * s above it. The
// three points along the rim are straight lines; the sides are curves meeting at the base.
void Tulip(QPainter& p, QPointF base, qreal s)
{
    QPainterPath cup;
    cup.moveTo(base + QPointF(-2 * s, -3.4 * s));
    cup.lineTo(base + QPointF(-0.9 * s, -2.2 * s));
    cup.lineTo(base + QPointF(0, -3.8 * s));
    cup.lineTo(base + QPointF(0.9 * s, -2.2 * s));
    cup.lineTo(base + QPointF(2 * s, -3.4 * s));
    cup.cubicTo(base + QPointF(2.2 * s, -1 * s), base + QPointF(1.2 * s, 0), base + QPointF(0, 0));
    cup.cubicTo(base + QPointF(-1.2 * s, 0), base + QPointF(-2.2 * s, -1 * s), base + QPointF(-2 * s, -3.4 * s));
    cup.closeSubpath();
    Outline(p, cup, kRed, 0.45);
    Line(p, Curve(base + QPointF(0, -3.2 * s), base + QPointF(0.3 * s, -1.4 * s), base + QPointF(0, -0.2 * s)), kRed.darker(160), 0.35);
}

// The second curve uses the first one's control points in reverse order and on the other side of
// the axis, so the two halves match. Halfway along they stand about 0.86 * width from the axis, so
// 3.0 gives roughly 2.6. Base and tip must differ, as their distance is a divisor.
void Leaf(QPainter& p, QPointF base, QPointF tip, qreal width)
{
    const QLineF axis(base, tip);
    const QPointF n = QPointF(-axis.dy(), axis.dx()) / axis.length() * width;
    const QPointF mid = (base + tip) / 2;
    QPainterPath leaf(base);
    leaf.cubicTo(mid + n * 1.3 + (base - tip) * 0.2, mid + n + (tip - base) * 0.3, tip);
    leaf.cubicTo(mid - n + (tip - base) * 0.3, mid - n * 1.3 + (base - tip) * 0.2, base);
    Outline(p, leaf, kGreen, 0.45);
    Line(p, Curve(base, mid + n * 0.15, tip), kGreen.darker(170), 0.35);
}

// The band and upright strap scale with `r`, but the cross on top has a fixed height of 2.4.
// Together they reach r + 2.4 above the centre: for r = 2.1 at 5.6, up to 1.1.
void Orb(QPainter& p, QPointF centre, qreal r, const QColor& colour)
{
    Outline(p, Circle(centre, r), colour, 0.5);
    Braid(p, Curve(centre + QPointF(-r, 0), centre + QPointF(0, r * 0.45), centre + QPointF(r, 0)), 0.7);
    QPainterPath band(centre + QPointF(0, -r));
    band.lineTo(centre + QPointF(0, r * 0.2));
    Line(p, band, kGold.darker(150), 0.6);
    QPainterPath cross;
    cross.addRect(QRectF(centre.x() - 0.35, centre.y() - r - 2.4, 0.7, 2.4));
    cross.addRect(QRectF(centre.x() - 1.1, centre.y() - r - 1.8, 2.2, 0.7));
    Outline(p, cross, kGold, 0.35);
}

// What the attribute hand holds, drawn before the hand so the fingers close over it (the sword laid
// back over the shoulder is drawn behind the head instead).
void PaintHeld(QPainter& p, const Look& look)
{
    // This runs in the half's own coordinates, without the head's scale or the bust's drop, so an
    // object can use the full height of the frame. Heights that must meet the hand add kBustDrop.
    const qreal x = kStaffX;
    switch (look.held) {
    case Held::Sword:
        // The grip begins at 32.2, below the guard, whose middle is at 30.8. The fist later covers
        // about 32.1 to 35.5, so it closes on the grip and leaves the guard showing above it.
        Shaft(p, 30 + kBustDrop, kH + 1, kRed.darker(120), 0.8);
        Blade(p, QPointF(x, 28.6 + kBustDrop), QPointF(x, 1.2), 1.25);
        break;
    case Held::SwordBehind:
        break;  // drawn behind the head
    case Held::Sceptre:
        Shaft(p, 6, kH + 1, kGold);
        // The ornament is drawn after its shaft and its foot overlaps the shaft's top edge, which
        // hides the seam. The other sceptres are built in the same order.
        Fleur(p, QPointF(x, 5.8), 1.25, kGold);
        break;
    case Held::SceptreOrb:
        Shaft(p, 7, kH + 1, kGold, 0.65);
        Orb(p, QPointF(x, 5.6), 2.1, kBlue);
        break;
    case Held::SceptreCross: {
        Shaft(p, 5, kH + 1, kGold, 0.65);
        QPainterPath cross;
        cross.addRect(QRectF(x - 0.8, 0.8, 1.6, 5));
        cross.addRect(QRectF(x - 2.6, 2.2, 5.2, 1.6));
        cross.setFillRule(Qt::WindingFill);
        // simplified() joins the two bars into one outline, so no ink lines cross in the middle.
        // The winding rule keeps the square where the bars overlap part of the shape.
        Outline(p, cross.simplified(), kGold, 0.45);
        Outline(p, Circle(QPointF(x, 3), 0.8), kRed, 0.35);
        break;
    }
    case Held::SceptreHeart: {
        Shaft(p, 6, kH + 1, kGold, 0.65);
        // The suit's path is scaled first and then moved to the head of the staff. Transforming
        // the path rather than the painter keeps the outline 0.45 wide instead of 2.6 times that.
        Outline(p, QTransform::fromTranslate(x, 3.6).scale(2.6, 2.6).map(SuitPath(3)), kRed, 0.45);
        break;
    }
    case Held::Rose: {
        QPainterPath stem(QPointF(x, kH));
        stem.cubicTo(x + 0.5, 24, x - 0.6, 14, x, 7.5);
        Line(p, stem, kGreen.darker(130), 0.9);
        Leaf(p, QPointF(x, 17), QPointF(x + 4, 13.5), 1.1);
        Leaf(p, QPointF(x, 22), QPointF(x - 3.8, 19.5), 1.0);
        Rosebud(p, QPointF(x, 5.2), 2.3);
        break;
    }
    case Held::Axe: {
        Shaft(p, 2.5, kH + 1, kWood, 0.8);
        QPainterPath head;
        head.moveTo(x + 0.8, 4.5);
        head.cubicTo(x + 3.5, 4, x + 5.5, 2.2, x + 6, 0.8);
        // The control points at x + 8.3 lie outside the blade itself. The edge bulges to about x +
        // 7.7 = 40.7, still within the 42 of the frame.
        head.cubicTo(x + 8.3, 4.5, x + 8.3, 9.5, x + 6, 13.2);
        head.cubicTo(x + 5.5, 11.8, x + 3.5, 10, x + 0.8, 9.5);
        head.closeSubpath();
        Outline(p, head, kSteel, 0.5);
        Line(p, Curve(QPointF(x + 5.2, 2.6), QPointF(x + 7, 7), QPointF(x + 5.2, 11.4)), kSteelShade, 0.45);
        Outline(p, Circle(QPointF(x, 2.2), 1.0), kGold, 0.4);
        break;
    }
    case Held::Halberd: {
        Shaft(p, 5, kH + 1, kWood, 0.7);
        QPainterPath point;
        point.moveTo(x, 0.5);
        point.lineTo(x + 1.0, 5.5);
        point.lineTo(x - 1.0, 5.5);
        point.closeSubpath();
        Outline(p, point, kSteel, 0.45);
        QPainterPath blade;
        blade.moveTo(x - 0.7, 6.2);
        blade.cubicTo(x - 3, 5.8, x - 4.5, 5, x - 5.2, 4);
        blade.cubicTo(x - 6, 6.5, x - 6, 9, x - 5.2, 11);
        blade.cubicTo(x - 4.5, 10.2, x - 3, 9.6, x - 0.7, 9.4);
        blade.closeSubpath();
        Outline(p, blade, kSteel, 0.45);
        QPainterPath spike;
        spike.moveTo(x + 0.7, 6.6);
        spike.lineTo(x + 4.2, 8.2);
        spike.lineTo(x + 0.7, 9);
        spike.closeSubpath();
        Outline(p, spike, kSteel, 0.4);
        // A tassel below the head.
        for (qreal dx : {-0.7, 0.0, 0.7})
            Line(p, Curve(QPointF(x, 11), QPointF(x + dx * 1.6, 12.5), QPointF(x + dx * 1.3, 14)), kRed, 0.55);
        break;
    }
    case Held::Spear: {
        Shaft(p, 8, kH + 1, kWood, 0.6);
        QPainterPath head;
        head.moveTo(x, 0.5);
        head.cubicTo(x + 2.4, 3, x + 2.2, 6, x + 0.6, 8.2);
        head.lineTo(x - 0.6, 8.2);
        head.cubicTo(x - 2.2, 6, x - 2.4, 3, x, 0.5);
        head.closeSubpath();
        Outline(p, head, kSteel, 0.45);
        Line(p, Curve(QPointF(x, 1.5), QPointF(x + 0.15, 4.5), QPointF(x, 7.6)), kSteelShade, 0.4);
        // A pennant on the shaft.
        QPainterPath pennant;
        pennant.moveTo(x - 0.6, 9);
        pennant.cubicTo(x - 3, 9.5, x - 5, 9, x - 7.5, 10.5);
        pennant.cubicTo(x - 5, 11.8, x - 3, 12, x - 0.6, 13.5);
        pennant.closeSubpath();
        // The flag takes red over a blue mantle and blue over any other, so that it stands out
        // from the cloth.
        Outline(p, pennant, look.mantle == kBlue ? kRed : kBlue, 0.45);
        break;
    }
    case Held::Arrow: {
        // The arrow ends one unit above the centre line and its feathers fill 30 to 36, so the
        // fist, centred at 33.8, closes over them.
        Shaft(p, 4, kH - 1, kWood, 0.5);
        QPainterPath point;
        point.moveTo(x, 0.6);
        point.lineTo(x + 1.6, 4.4);
        point.lineTo(x - 1.6, 4.4);
        point.closeSubpath();
        Outline(p, point, kSteel, 0.45);
        for (int side : {-1, 1}) {
            QPainterPath vane;
            vane.moveTo(x + side * 0.4, kH - 7.5);
            vane.lineTo(x + side * 2.2, kH - 5.5);
            vane.lineTo(x + side * 2.2, kH - 1.5);
            vane.lineTo(x + side * 0.4, kH - 3);
            vane.closeSubpath();
            Outline(p, vane, kWhite, 0.4);
        }
        break;
    }
    case Held::Leaf: {
        QPainterPath stem(QPointF(x, kH));
        stem.cubicTo(x + 0.3, 24, x - 0.3, 16, x, 12);
        Line(p, stem, kGreen.darker(140), 0.9);
        // The big leaf starts at 14, two units below the stem's upper end at 12, so it covers the
        // end of the stem.
        Leaf(p, QPointF(x, 14), QPointF(x + 0.6, 0.8), 3.0);
        Leaf(p, QPointF(x, 18), QPointF(x + 5.5, 12.5), 1.3);
        break;
    }
    }
}

// PaintHalf calls this after the body and before the face: earlier, the mantle would cover the
// sword; later, the blade would cross the face. The slanting blade relies on Blade taking its
// direction from the two points.
void PaintSwordBehind(QPainter& p)
{
    // Raised from the hand on the far shoulder and laid back behind the head.
    Blade(p, QPointF(31.5, 27.6 + kBustDrop), QPointF(9, 0.6), 1.25);
}

// Runs under the bust's transform, so the hand at 30.8 appears at 33.0. The flowers and the orb
// are placed relative to `hand` and move with it, as do the cuff and palm.
void PaintOther(QPainter& p, const Look& look)
{
    const QPointF hand(12.5, 30.8);
    OtherArm(p, look, hand);
    // Returning here also skips the ink line at the end, which stands for fingers closed over a
    // stem and would look wrong on an empty hand.
    if (look.other == Other::None)
        return;  // the bare hand rests on the belt
    switch (look.other) {
    // The orb's centre is 3.6 above the hand and its radius 2.3, so its lower edge is at 29.5,
    // just inside the palm, which starts at 29.3. It seems to rest there.
    case Other::Orb: Orb(p, hand + QPointF(0.5, -3.6), 2.3, kBlue); break;
    case Other::Tulip: {
        Line(p, Curve(hand + QPointF(0.4, -1), hand + QPointF(0.9, -3), hand + QPointF(0.6, -4.5)), kGreen.darker(130), 0.7);
        // The stem ends at hand.y - 4.5 and the cup's base is at hand.y - 4.2, so the bloom,
        // painted second, hides the top of the stem. The daisy and the rose cover their stems in
        // the same way.
        Tulip(p, hand + QPointF(0.6, -4.2), 0.85);
        break;
    }
    case Other::Daisy:
        Line(p, Curve(hand + QPointF(0.4, -1), hand + QPointF(1.1, -3), hand + QPointF(0.8, -4.8)), kGreen.darker(130), 0.7);
        Flower(p, hand + QPointF(0.8, -5.6), 8, 1.3, kWhite, kGold);
        break;
    case Other::Rose:
        Line(p, Curve(hand + QPointF(0.4, -1), hand + QPointF(1.1, -3), hand + QPointF(0.8, -4.8)), kGreen.darker(130), 0.7);
        Rosebud(p, hand + QPointF(0.8, -5.4), 1.6);
        break;
    case Other::None: break;
    }
    // The fingers close over the stem again.
    Line(p, Curve(hand + QPointF(-1.1, -0.5), hand + QPointF(0.6, -0.2), hand + QPointF(2.1, -0.5)), kInk, 0.4);
}

// ----- Head -----

void PaintHairBehind(QPainter& p, const Look& look)
{
    const qreal cx = kHeadX;
    const QColor hair = look.hairColour, shade = look.hairColour.darker(150);
    // One lock is described, on the left, and its mirror image supplies the right. The inner edges
    // run under the face, which is painted later, so they need not follow its outline closely.
    QPainterPath side;
    switch (look.hair) {
    case Hair::KingLocks:
        side.moveTo(cx - 4.6, 8.5);
        side.cubicTo(cx - 7.5, 9.5, cx - 8.2, 14, cx - 7.2, 18.2);
        side.cubicTo(cx - 6.6, 19.6, cx - 5.2, 19.6, cx - 4.7, 18);
        side.closeSubpath();
        break;
    case Hair::QueenLong:
        side.moveTo(cx - 4.8, 7.5);
        side.cubicTo(cx - 8.8, 9.5, cx - 8.4, 17, cx - 10.5, 25);
        side.cubicTo(cx - 8.5, 26, cx - 6.5, 25, cx - 5.6, 23);
        side.cubicTo(cx - 5.6, 19, cx - 4.8, 14, cx - 4.6, 11);
        side.closeSubpath();
        break;
    case Hair::QueenBraids:
        side.moveTo(cx - 4.8, 7.5);
        side.cubicTo(cx - 7.8, 9, cx - 7.6, 13, cx - 6.8, 16);
        side.lineTo(cx - 4.8, 16);
        side.closeSubpath();
        break;
    case Hair::JackRoll:
    // Both jacks' styles share one outline down to 17.8. They differ further down, where JackRoll
    // gains curls over its straight lower edge and JackBob keeps the edge bare.
    case Hair::JackBob:
        side.moveTo(cx - 4.8, 8);
        side.cubicTo(cx - 7.6, 9, cx - 7.8, 14, cx - 7.2, 17.8);
        side.lineTo(cx - 4.8, 17.8);
        side.closeSubpath();
        break;
    }
    for (const QPainterPath& piece : {side, Mirrored(side, cx)}) {
        Outline(p, piece, hair, 0.5);
        // Strands following the fall of the hair.
        p.save();
        p.setClipPath(piece, Qt::IntersectClip);
        const QRectF b = piece.boundingRect();
        // Three strands, at a quarter, half and three quarters of the lock's width. They are
        // placed by the bounding box, which is larger than the curved lock, so the clip is what
        // keeps them inside the hair.
        for (qreal t = 0.25; t < 1; t += 0.25) {
            const qreal x = b.left() + b.width() * t;
            Line(p, Curve(QPointF(x, b.top() + 1), QPointF(x - 1.2, b.center().y()), QPointF(x + 0.3, b.bottom())), shade, 0.4);
        }
        p.restore();
    }
    if (look.hair == Hair::QueenBraids) {
        // A braid looped over each ear.
        for (int s : {-1, 1}) {
            QPainterPath loop;
            loop.addEllipse(QPointF(cx + s * 6.2, 16.2), 1.6, 2.2);
            Outline(p, loop, hair, 0.5);
            Line(p, Curve(QPointF(cx + s * 5.2, 15), QPointF(cx + s * 6.6, 16), QPointF(cx + s * 5.4, 17.6)), shade, 0.4);
        }
    }
    if (look.hair == Hair::JackRoll || look.hair == Hair::KingLocks) {
        // Curls rolled at the ends.
        const qreal y = look.hair == Hair::KingLocks ? 18 : 17.9;
        // Two curls on each side, 5.5 and 7.0 from the middle. Being 1.5 apart with a radius of
        // 0.95, they overlap, and the outer one lies on top.
        for (int s : {-1, 1})
            for (qreal dx : {5.5, 7.0}) {
                Outline(p, Circle(QPointF(cx + s * dx, y), 0.95), hair, 0.45);
                Line(p, Curve(QPointF(cx + s * dx - 0.4, y - 0.2), QPointF(cx + s * dx, y + 0.5), QPointF(cx + s * dx + 0.4, y - 0.2)), shade, 0.3);
            }
    }
}

// Paints back to front: neck, face, ear, shading, eyes, nose, mouth. The beard, fringe and
// headgear are separate calls that must follow, since they cover the jaw and the top of the head,
// where this outline is closed by a straight line.
void PaintFace(QPainter& p, const Look& look, int rank, int mood)
{
    const qreal cx = kHeadX, t = look.turn;
    // A turn moves the features by one unit, to 20.5 for turn 1 and 18.5 for turn -1, while the
    // skull stays in place. PaintBeard and PaintFringe compute the same middle and must change
    // together with this.
    const qreal fx = cx + t * 1.0;  // the middle of the features, moved towards where the face looks

    // Neck.
    QPainterPath neck;
    // The neck ends at 22, which the head's scale puts at 1 + 1.12 * 21 = 24.5. The collar's top
    // edge is at 20.6 + 2.2 = 22.8, so the neck reaches over it and no gap opens.
    neck.addRect(QRectF(cx - 2.4, 17, 4.8, 5));
    Outline(p, neck, kSkin, 0.5);

    // The face: broad forehead, cheekbones, a chin turned a little with the face.
    QPainterPath face;
    face.moveTo(cx - 5, 9.2);
    // The shift grows from nothing at the temples to 0.6 at the jaw and 1.1 at the chin, so the
    // lower face swings with the turn while the forehead still fits under the headgear.
    face.cubicTo(cx - 5.3, 12.5, cx - 5.1, 16, cx - 3.6 + t * 0.6, 18.6);
    face.cubicTo(cx - 2.4 + t * 0.8, 20.2, cx - 1 + t * 1.0, 20.8, cx + t * 1.1, 20.8);
    face.cubicTo(cx + 1 + t * 1.0, 20.8, cx + 2.4 + t * 0.8, 20.2, cx + 3.6 + t * 0.6, 18.6);
    face.cubicTo(cx + 5.1, 16, cx + 5.3, 12.5, cx + 5, 9.2);
    face.closeSubpath();
    Outline(p, face, kSkin, 0.55);
    // The ear on the side the face turns from.
    if (t != 0) {
        QPainterPath ear;
        ear.addEllipse(QPointF(cx - t * 5.1, 14.6), 0.9, 1.6);
        Outline(p, ear, kSkin, 0.45);
        Line(p, Curve(QPointF(cx - t * 5.0, 13.6), QPointF(cx - t * 5.5, 14.6), QPointF(cx - t * 5.0, 15.6)), kSkinShade, 0.3);
    }
    // The shadowed cheek on the far side.
    p.save();
    p.setClipPath(face, Qt::IntersectClip);
    // The shade is centred near the face's edge and would spill over the ear and hair without the
    // clip on the face. A frontal face has no turned side and gets none.
    if (t != 0) {
        QPainterPath shade;
        shade.addEllipse(QPointF(cx - t * 5.6, 15.5), 1.8, 4.2);
        p.fillPath(shade, QColor(kSkinShade.red(), kSkinShade.green(), kSkinShade.blue(), 70));
    }
    // The blush is translucent, stronger for a queen than for a jack, and sits beneath the eyes
    // and nose because they are drawn later. It moves with the features, not with the skull.
    if (rank != kKing) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0x88, 0x88, rank == kQueen ? 110 : 60));
        p.drawEllipse(QPointF(fx - 3, 16.4), 1.2, 0.8);
        p.drawEllipse(QPointF(fx + 3, 16.4), 1.2, 0.8);
    }
    p.restore();

    // Eyes: almond whites, the iris glancing with the turn, a lid line and a brow; the far eye narrower.
    const qreal ey = 13.6;
    for (int side : {-1, 1}) {
        // The eye opposite the turn is narrower and closer in. For turn 1 the middle is 20.5, so
        // the left eye is at 18.5 with half width 1.0 and the right eye at 22.8 with 1.25. For
        // turn 0 both use the larger values.
        const bool far = t != 0 && side == -t;
        const qreal ex = fx + side * (far ? 2.0 : 2.3), half = far ? 1.0 : 1.25;
        QPainterPath eye;
        eye.moveTo(ex - half, ey);
        eye.quadTo(ex, ey - 1.25, ex + half, ey);
        eye.quadTo(ex, ey + 0.95, ex - half, ey);
        p.fillPath(eye, kWhite);
        p.save();
        // The iris is taller than the opening: it spans 0.67 above to 0.57 below the eye line,
        // while the almond reaches 0.625 and 0.475. The clip trims it so that the lids seem to
        // cover it.
        p.setClipPath(eye, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(look.iris);
        p.drawEllipse(QPointF(ex + t * 0.35, ey - 0.05), 0.62, 0.62);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(ex + t * 0.35, ey - 0.05), 0.28, 0.28);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(ex + t * 0.35 + 0.2, ey - 0.3), 0.14, 0.14);
        p.restore();
        Line(p, Curve(QPointF(ex - half - 0.1, ey + 0.05), QPointF(ex, ey - 1.3), QPointF(ex + half + 0.1, ey)), kInk, 0.45);
        Line(p, Curve(QPointF(ex - half * 0.6, ey + 0.55), QPointF(ex, ey + 0.85), QPointF(ex + half * 0.6, ey + 0.55)),
             kSkinShade, 0.3);
        // The brow is darkened from the hair colour. A king's is darkened less but drawn thicker,
        // so even white hair gives a visible brow.
        const QColor brow = rank == kKing ? look.hairColour.darker(170) : look.hairColour.darker(200);
        const qreal browWidth = rank == kKing ? 0.7 : rank == kQueen ? 0.4 : 0.55;
        // A stern brow comes down towards the nose.
        const QPointF inner(fx + side * 0.9, ey - 1.3 + (mood < 0 ? 0.35 : 0));
        const QPointF outer(fx + side * (far ? 3.2 : 3.7), ey - 1.3);
        Line(p, Curve(inner, QPointF(ex, ey - 2.3 + (rank == kQueen ? -0.2 : 0) + (mood < 0 ? 0.3 : 0)), outer), brow,
             browWidth);
        if (rank == kKing) {
            // Lines of age under the eye and at its corner.
            Line(p, Curve(QPointF(ex - half * 0.8, ey + 1.0), QPointF(ex, ey + 1.5), QPointF(ex + half * 0.8, ey + 1.0)),
                 kSkinShade, 0.3);
        }
    }
    // The nose: its ridge on the side the face turns to, then the tip and a nostril.
    QPainterPath nose(QPointF(fx + t * 0.4, ey - 0.4));
    // The offsets multiplied by `t` vanish for a frontal face and would leave the ridge a plain
    // vertical line. The conditional terms bend it by up to half a unit to the right in that case.
    nose.cubicTo(fx + t * 0.7, ey + 1.2, fx + t * 1.1 + (t == 0 ? 0.5 : 0), ey + 2.4, fx + t * 0.9 + (t == 0 ? 0.4 : 0), ey + 3.1);
    nose.quadTo(fx + t * 0.2, ey + 3.5, fx - 0.6 + t * 0.3, ey + 3.1);
    Line(p, nose, kSkinShade, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kSkinShade);
    p.drawEllipse(QPointF(fx - 0.2 + t * 0.2, ey + 3.0), 0.3, 0.22);

    // The mouth: a queen's painted lips, a firm line for the men.
    const qreal my = ey + 5.0;
    if (rank == kQueen) {
        QPainterPath lips;
        // A mood of 1 raises the corners by 0.3 and lowers the control point of the dividing line
        // by as much, which deepens the curve. A mood of 0 leaves the corners level with `my`.
        const qreal lift = 0.3 * mood;  // the corners of a smile rise
        lips.moveTo(fx - 1.5, my - lift);
        lips.quadTo(fx - 0.7, my - 0.7, fx, my - 0.3);
        lips.quadTo(fx + 0.7, my - 0.7, fx + 1.5, my - lift);
        lips.quadTo(fx, my + 1.1, fx - 1.5, my - lift);
        lips.closeSubpath();
        p.fillPath(lips, kLips);
        Line(p, Curve(QPointF(fx - 1.4, my - lift), QPointF(fx, my + 0.2 + lift), QPointF(fx + 1.4, my - lift)),
             kLips.darker(160), 0.35);
    } else {
        // For a smile the corners rise to my - 0.35 and the control point drops to my + 0.8. For a
        // stern mouth the corners sink to my + 0.35, below the control point at my + 0.1, so the
        // line arches downwards at its ends.
        const qreal lift = 0.35 * mood;
        Line(p, Curve(QPointF(fx - 1.6, my - lift), QPointF(fx, my + 0.45 + lift), QPointF(fx + 1.6, my - 0.05 - lift)),
             QColor(0x96, 0x40, 0x36), 0.5);
        Line(p, Curve(QPointF(fx - 0.7, my + 1.0), QPointF(fx, my + 1.25), QPointF(fx + 0.7, my + 1.0)), kSkinShade, 0.35);
    }
}

// Called after PaintFace so that the hair covers the jaw, and before PaintFringe and
// PaintHeadgear. The beard and the moustache are separate shapes, and `look.beard` decides which
// of them appear.
void PaintBeard(QPainter& p, const Look& look)
{
    const qreal cx = kHeadX, t = look.turn, fx = cx + t * 1.0;
    const QColor hair = look.hairColour, shade = look.hairColour.darker(150);
    // This must equal the mouth height in PaintFace, 13.6 + 5.0 = 18.6. The beards with a
    // moustache are cut out below it, so a mismatch would bury the lips or leave bare skin under
    // them.
    const qreal my = 18.6;
    QPainterPath beard;
    switch (look.beard) {
    case Beard::None: return;
    // Leaves the beard's path empty, so the filling below is skipped and control goes straight on
    // to the moustache.
    case Beard::Moustache: break;
    case Beard::Full:
        // The outer edge runs from cheek to cheek around the chin, then the inner edge returns
        // just under the mouth, at my + 1.3 in the middle. That return keeps the mouth and cheeks
        // uncovered.
        beard.moveTo(cx - 5.1, 14.5);
        beard.cubicTo(cx - 5.4, 20, cx - 3.5, 24.5, fx, 26);
        beard.cubicTo(cx + 3.5, 24.5, cx + 5.4, 20, cx + 5.1, 14.5);
        beard.cubicTo(cx + 4, 17.5, fx + 2.6, my + 0.4, fx, my + 1.3);
        beard.cubicTo(fx - 2.6, my + 0.4, cx - 4, 17.5, cx - 5.1, 14.5);
        break;
    case Beard::Forked:
        beard.moveTo(cx - 5.1, 14.5);
        beard.cubicTo(cx - 5.4, 20, cx - 4, 23.5, fx - 2.2, 26.2);
        // The notch between the two tips is at 23.6 and the tips are at 26.2, so the split is 2.6
        // deep. It follows the turn of the face, while the cheeks stay fixed to the skull.
        beard.lineTo(fx, 23.6);
        beard.lineTo(fx + 2.2, 26.2);
        beard.cubicTo(cx + 4, 23.5, cx + 5.4, 20, cx + 5.1, 14.5);
        beard.cubicTo(cx + 4, 17.5, fx + 2.6, my + 0.4, fx, my + 1.3);
        beard.cubicTo(fx - 2.6, my + 0.4, cx - 4, 17.5, cx - 5.1, 14.5);
        break;
    case Beard::Pointed:
        beard.moveTo(fx - 2.2, my + 0.9);
        beard.cubicTo(fx - 2.2, 21.5, fx - 1, 23, fx + 0.4, 24.8);
        beard.cubicTo(fx + 1, 23, fx + 2.2, 21.5, fx + 2.2, my + 0.9);
        beard.quadTo(fx, my + 1.7, fx - 2.2, my + 0.9);
        break;
    case Beard::Chin:
        beard.moveTo(cx - 5.0, 15.5);
        beard.cubicTo(cx - 4.8, 20.5, cx - 2.5, 23, fx, 23.4);
        beard.cubicTo(cx + 2.5, 23, cx + 4.8, 20.5, cx + 5.0, 15.5);
        // The inner edge passes at 21.2, just under the chin at 20.8, which leaves the face clear
        // and puts the hair along the jaw as a narrow crescent.
        beard.cubicTo(cx + 4.2, 19, fx + 2.5, 21.2, fx, 21.2);
        beard.cubicTo(fx - 2.5, 21.2, cx - 4.2, 19, cx - 5.0, 15.5);
        break;
    }
    beard.closeSubpath();
    if (!beard.isEmpty()) {
        Outline(p, beard, hair, 0.5);
        p.save();
        p.setClipPath(beard, Qt::IntersectClip);
        // The strands start evenly spaced under the mouth, spread by 1.15 on the way and draw
        // together to 0.7 at the bottom. They are drawn for the longest beard and the clip
        // shortens them for the others.
        for (qreal dx = -4; dx <= 4; dx += 1.6)
            Line(p, Curve(QPointF(fx + dx, my), QPointF(fx + dx * 1.15 + 0.4, 22), QPointF(fx + dx * 0.7, 26)), shade, 0.35);
        p.restore();
    }
    if (look.beard == Beard::Chin)
        return;  // a beard along the jaw, no moustache
    // The moustache: two sweeps from under the nose, curled up at the ends.
    QPainterPath moustache;
    const qreal y = my - 0.8;
    moustache.moveTo(fx, y - 0.3);
    moustache.cubicTo(fx - 1.5, y - 1, fx - 3, y - 0.4, fx - 3.6, y - 1.3);
    moustache.cubicTo(fx - 3.4, y + 0.4, fx - 1.6, y + 0.8, fx, y + 0.3);
    moustache.cubicTo(fx + 1.6, y + 0.8, fx + 3.4, y + 0.4, fx + 3.6, y - 1.3);
    moustache.cubicTo(fx + 3, y - 0.4, fx + 1.5, y - 1, fx, y - 0.3);
    moustache.closeSubpath();
    // Without a beard beside it the moustache has to show against bare skin, so it is drawn a
    // little darker than the hair.
    Outline(p, moustache, look.beard == Beard::Moustache ? hair.darker(115) : hair, 0.4);
}

// The upper edge at 8.2 is a straight line, meant to lie under the headgear, whose crown bands
// start at 6.4 to 6.8 and end near 9. PaintHeadgear must therefore be called afterwards.
void PaintFringe(QPainter& p, const Look& look, int rank)
{
    // The hair over the forehead, under the headgear.
    const qreal cx = kHeadX, fx = cx + look.turn * 1.0;
    QPainterPath fringe;
    fringe.moveTo(cx - 5.2, 8.2);
    fringe.lineTo(cx + 5.2, 8.2);
    if (rank == kQueen) {
        // Parted in the middle and drawn back to the temples.
        fringe.cubicTo(cx + 5.4, 10.5, cx + 4.6, 11.6, cx + 4.6, 12.2);
        fringe.cubicTo(cx + 3.2, 10.4, fx + 1.5, 9.8, fx, 9.6);
        fringe.cubicTo(fx - 1.5, 9.8, cx - 3.2, 10.4, cx - 4.6, 12.2);
        fringe.cubicTo(cx - 4.6, 11.6, cx - 5.4, 10.5, cx - 5.2, 8.2);
    } else if (rank == kJack) {
        // A straight fringe in short locks.
        fringe.lineTo(cx + 5.2, 10.4);
        // Draws five locks from right to left, each 2.08 wide, a fifth of the 10.4 between the
        // temples. After the fifth, x is about cx - 5.2; the margin of 0.1 stops the loop there
        // even if rounding leaves x slightly above it.
        for (qreal x = cx + 5.2; x > cx - 5.2 + 0.1; x -= 2.08)
            fringe.quadTo(x - 1.04, 11.6, x - 2.08, 10.4);
    } else {
        // Barely dips below the crown's band: a king's hair shows mostly at the sides of the head,
        // in the locks drawn earlier.
        fringe.cubicTo(cx + 5, 9.6, cx + 3, 9.7, fx, 9.6);
        fringe.cubicTo(cx - 3, 9.7, cx - 5, 9.6, cx - 5.2, 8.2);
    }
    fringe.closeSubpath();
    Outline(p, fringe, look.hairColour, 0.45);
    if (rank == kQueen)
        Line(p, Curve(QPointF(fx, 8.6), QPointF(fx - 0.1, 9.2), QPointF(fx, 9.6)), look.hairColour.darker(160), 0.35);
}

// Both long edges sag towards the middle, which makes the flat band look wrapped around the head.
// The crowns call this last, so that it covers the ragged feet of their points, leaves and arches.
void CrownBand(QPainter& p, qreal halfWidth, qreal top, qreal bottom, const QColor& jewel)
{
    const qreal cx = kHeadX;
    QPainterPath band;
    band.moveTo(cx - halfWidth, top);
    band.quadTo(cx, top + 0.8, cx + halfWidth, top);
    band.lineTo(cx + halfWidth, bottom);
    band.quadTo(cx, bottom + 0.8, cx - halfWidth, bottom);
    band.closeSubpath();
    Outline(p, band, kGold, 0.5);
    // The control points are 0.8 lower than the corners, so the curves sink by half of that in the
    // middle. Adding the same 0.4 centres the large stone: between 6.4 and 9.3 it sits at 8.25.
    const qreal mid = (top + bottom) / 2 + 0.4;
    Jewel(p, QPointF(cx, mid), 0.85, jewel);
    for (int s : {-1, 1}) {
        // The side stones are blue beside a red centre and red beside any other, so neighbours
        // differ.
        Jewel(p, QPointF(cx + s * halfWidth * 0.55, mid - 0.1), 0.6, jewel == kRed ? kBlue : kRed);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(cx + s * halfWidth * 0.85, mid - 0.15), 0.35, 0.35);
    }
}

// Everything here is in the head's unscaled coordinates and centred on cx, with no shift for the
// turn: the crown stays on the skull while the features move beneath it. Shapes within a case
// overlap on purpose, so their order matters.
void PaintHeadgear(QPainter& p, const Look& look)
{
    const qreal cx = kHeadX;
    switch (look.gear) {
    case Gear::CrownFleurs: {
        // Fleurs-de-lis between pearl-tipped points.
        QPainterPath rim;
        rim.moveTo(cx - 6.6, 7);
        // Five stations, 3.3 apart. The odd ones rise to a point at 2.8 and the even ones stay low
        // to leave room for the fleurs added below. A valley at 6.2 follows halfway to the next
        // station, except at the last, where the step is zero.
        for (int k = 0; k <= 4; ++k) {
            const qreal x = cx - 6.6 + k * 3.3;
            if (k % 2 == 1) {
                rim.lineTo(x - 0.9, 5);
                rim.lineTo(x, 2.8);
                rim.lineTo(x + 0.9, 5);
            }
            rim.lineTo(x + (k < 4 ? 1.65 : 0), 6.2);
        }
        rim.lineTo(cx + 6.6, 7);
        rim.closeSubpath();
        Outline(p, rim, kGold, 0.5);
        for (int k : {0, 2, 4})
            Fleur(p, QPointF(cx - 6.6 + k * 3.3, 6.3), 0.85, kGold);
        for (int k : {1, 3})
            Outline(p, Circle(QPointF(cx - 6.6 + k * 3.3, 2.4), 0.6), kWhite, 0.35);
        CrownBand(p, 6.8, 6.4, 9.3, kRed);
        break;
    }
    case Gear::CrownPoints: {
        QPainterPath points;
        points.moveTo(cx - 6.8, 7);
        // Each tip is 0.6 below its entry and the pearl is centred on the entry itself with a
        // radius of 0.7, so pearl and tip touch. For the middle point that means a tip at 1.0 and
        // a pearl at 0.4.
        const std::array<qreal, 5> height = {2.4, 1.2, 0.4, 1.2, 2.4};
        for (int k = 0; k < 5; ++k) {
            const qreal x = cx - 6.8 + k * 3.4;
            points.lineTo(x, height[k] + 0.6);
            points.lineTo(x + 1.7, 5.6);
        }
        points.lineTo(cx + 6.8, 7);
        points.closeSubpath();
        Outline(p, points, kGold, 0.5);
        for (int k = 0; k < 5; ++k)
            Outline(p, Circle(QPointF(cx - 6.8 + k * 3.4, height[k]), 0.7), kWhite, 0.35);
        CrownBand(p, 6.9, 6.4, 9.3, kBlue);
        break;
    }
    case Gear::CrownCap: {
        // A velvet cap rising inside the crown, crossed by a gold arch with a small orb on top.
        QPainterPath cap;
        cap.moveTo(cx - 6, 7);
        cap.cubicTo(cx - 6.5, 1.5, cx + 6.5, 1.5, cx + 6, 7);
        cap.closeSubpath();
        Outline(p, cap, kRed, 0.5);
        Braid(p, Curve(QPointF(cx, 7), QPointF(cx + 0.3, 4), QPointF(cx, 2.4)), 1.0);
        Orb(p, QPointF(cx, 1.9), 0.9, kGold);
        QPainterPath leaves;
        // Five leaves collected in one path, 3.2 apart and 2.4 wide, so they stand separate. Their
        // undersides are left open at 7, where the band, starting at 6.4, hides the missing edge.
        for (int k = -2; k <= 2; ++k) {
            const qreal x = cx + k * 3.2;
            leaves.moveTo(x - 1.2, 7);
            leaves.quadTo(x, 4.2, x + 1.2, 7);
        }
        Outline(p, leaves, kGold, 0.45);
        CrownBand(p, 6.9, 6.4, 9.3, kGreen);
        break;
    }
    case Gear::CrownArches: {
        QPainterPath cap;
        cap.moveTo(cx - 6, 7);
        cap.cubicTo(cx - 6, 2.5, cx + 6, 2.5, cx + 6, 7);
        cap.closeSubpath();
        Outline(p, cap, kBlue, 0.5);
        // Both arches end at the same point on the middle line, where the gold ball drawn next
        // covers the joint.
        for (int s : {-1, 1})
            Braid(p, Curve(QPointF(cx + s * 6, 6.8), QPointF(cx + s * 4.8, 2.2), QPointF(cx, 2.1)), 1.0);
        Outline(p, Circle(QPointF(cx, 1.6), 1.0), kGold, 0.4);
        for (int k = -2; k <= 2; ++k)
            Outline(p, Circle(QPointF(cx + k * 3.3, 6.2), 0.6), kWhite, 0.35);
        CrownBand(p, 6.9, 6.4, 9.3, kRed);
        break;
    }
    case Gear::QueenFleurs:
        // The middle fleur is larger than its neighbours, and the three are 3.6 apart, so their
        // side petals nearly meet. Their feet at 7.0 disappear behind the band.
        for (int k : {-1, 0, 1})
            Fleur(p, QPointF(cx + k * 3.6, 7.0), k == 0 ? 0.95 : 0.75, kGold);
        CrownBand(p, 5.8, 6.8, 9.0, kBlue);
        break;
    case Gear::QueenPearls: {
        // A veil falling behind from a crown of pearls.
        QPainterPath points;
        points.moveTo(cx - 5.6, 7.2);
        for (int k = 0; k < 6; ++k) {
            const qreal x = cx - 5.6 + k * 2.24;
            points.quadTo(x + 1.12, 3.4, x + 2.24, 7.2);
        }
        points.closeSubpath();
        Outline(p, points, kGold, 0.45);
        for (int k = 0; k < 5; ++k)
            Outline(p, Circle(QPointF(cx - 5.6 + (k + 1) * 2.24, 5.2), 0.55), kWhite, 0.3);
        Outline(p, Circle(QPointF(cx, 3.6), 0.75), kWhite, 0.35);
        CrownBand(p, 5.8, 6.8, 9.0, kRed);
        break;
    }
    case Gear::QueenCoif:
        // The small crown on the coif; the coif itself is drawn behind the head.
        for (int k = -1; k <= 1; ++k) {
            QPainterPath leaf;
            const qreal x = cx + k * 3.2;
            leaf.moveTo(x - 1.4, 7);
            leaf.cubicTo(x - 1.3, 4.5, x - 0.3, 3.5, x, 2.8);
            leaf.cubicTo(x + 0.3, 3.5, x + 1.3, 4.5, x + 1.4, 7);
            leaf.closeSubpath();
            Outline(p, leaf, kGold, 0.45);
            Jewel(p, QPointF(x, 5.4), 0.5, k == 0 ? kRed : kBlue);
        }
        CrownBand(p, 5.6, 6.8, 8.9, kGreen);
        break;
    case Gear::QueenHearts:
        for (int k = -1; k <= 1; ++k) {
            const qreal x = cx + k * 3.5;
            QPainterPath stem;
            stem.addRect(QRectF(x - 0.4, 4.8, 0.8, 2.2));
            Outline(p, stem, kGold, 0.35);
            // Scaling the suit's path to 1.4 keeps the thin outline unscaled, as on the heart
            // sceptre. The hearts come after their stems and cover the upper ends.
            Outline(p, QTransform::fromTranslate(x, 4.0).scale(1.4, 1.4).map(SuitPath(3)), kRed, 0.35);
        }
        CrownBand(p, 5.8, 6.8, 9.0, kBlue);
        break;
    case Gear::CapFeather: {
        QPainterPath feather;
        // The feather is drawn before the cap, which hides its root. Its far end crosses the
        // attribute's shaft, and PaintHeld runs later, so the shaft passes in front.
        feather.moveTo(cx + 3, 5);
        feather.cubicTo(cx + 8, -0.5, cx + 13, 0.2, cx + 15, 2.6);
        feather.cubicTo(cx + 11, 2.4, cx + 8, 4, cx + 4.8, 7.2);
        feather.closeSubpath();
        Outline(p, feather, kWhite, 0.45);
        for (qreal t = 0.3; t < 1; t += 0.2)
            Line(p, Curve(QPointF(cx + 3 + t * 11, 3.8 - t * 1.6), QPointF(cx + 4 + t * 10, 4.2 - t * 1.2),
                          QPointF(cx + 5 + t * 9, 5 - t * 0.8)),
                 kSteelShade, 0.3);
        QPainterPath cap;
        cap.moveTo(cx - 6.2, 8.6);
        cap.cubicTo(cx - 6.8, 2.4, cx + 6.8, 2.4, cx + 6.2, 8.6);
        cap.closeSubpath();
        Outline(p, cap, look.panel, 0.5);
        QPainterPath brim;
        brim.addRoundedRect(QRectF(cx - 7.2, 7.4, 14.4, 2.4), 1.1, 1.1);
        Outline(p, brim, kGold, 0.45);
        Jewel(p, QPointF(cx + 3.4, 8.6), 0.6, kRed);
        break;
    }
    case Gear::CapTall: {
        QPainterPath cap;
        cap.moveTo(cx - 5.6, 8.4);
        cap.cubicTo(cx - 5, 3, cx - 2, 0.6, cx + 1.5, 0.4);
        cap.cubicTo(cx + 4, 0.6, cx + 5.4, 4, cx + 5.6, 8.4);
        cap.closeSubpath();
        Outline(p, cap, look.mantle, 0.5);
        p.save();
        p.setClipPath(cap, Qt::IntersectClip);
        // The cap is striped whatever pattern the tunic has. The area of 12 by 9 encloses the cap,
        // and the clip set above cuts the stripes to its rounded outline.
        PaintPattern(p, Pattern::Stripes, QRectF(cx - 6, 0, 12, 9), look.patternInk);
        p.restore();
        QPainterPath roll;
        roll.addRoundedRect(QRectF(cx - 6.6, 6.8, 13.2, 2.8), 1.4, 1.4);
        // Gold, unless the panel is gold already; then red keeps the roll distinct from the
        // clothes.
        Outline(p, roll, look.panel == kGold ? kRed : kGold, 0.45);
        break;
    }
    case Gear::Beret: {
        QPainterPath plume;
        // Drawn first so that the beret covers the root of the plume, which then appears to rise
        // from behind it.
        plume.moveTo(cx - 2, 4);
        plume.cubicTo(cx - 5, 0, cx - 9, 0.2, cx - 10.5, 2.8);
        plume.cubicTo(cx - 7.5, 2.4, cx - 5.5, 3.5, cx - 3, 6);
        plume.closeSubpath();
        Outline(p, plume, kRed, 0.45);
        QPainterPath beret;
        beret.moveTo(cx - 7.5, 8);
        beret.cubicTo(cx - 8.5, 3.5, cx + 2, 1.2, cx + 8.2, 5.6);
        beret.cubicTo(cx + 8.4, 7.4, cx + 7, 8.8, cx + 6, 8.8);
        beret.closeSubpath();
        Outline(p, beret, kBlue, 0.5);
        QPainterPath band;
        band.moveTo(cx - 6.8, 8.6);
        band.quadTo(cx, 9.4, cx + 6.2, 8.6);
        Braid(p, band, 1.4);
        Jewel(p, QPointF(cx - 3, 7.2), 0.7, kGold);
        break;
    }
    case Gear::CapBand: {
        QPainterPath cap;
        cap.moveTo(cx - 6, 8.6);
        cap.cubicTo(cx - 6.4, 3.5, cx - 3, 2.2, cx, 2.2);
        cap.cubicTo(cx + 3, 2.2, cx + 6.4, 3.5, cx + 6, 8.6);
        cap.closeSubpath();
        Outline(p, cap, kRed, 0.5);
        QPainterPath feather;
        // Unlike the other two plumes this one is drawn after the cap, so its root shows on the
        // front of the crown of the cap.
        feather.moveTo(cx - 3.6, 5);
        feather.cubicTo(cx - 5.6, 2, cx - 5.4, -0.2, cx - 4, -0.6);
        feather.cubicTo(cx - 3.8, 1.5, cx - 3, 3, cx - 2.4, 4.6);
        feather.closeSubpath();
        Outline(p, feather, kWhite, 0.4);
        QPainterPath band;
        band.moveTo(cx - 6.2, 7.6);
        band.quadTo(cx, 8.6, cx + 6.2, 7.6);
        Braid(p, band, 1.8);
        break;
    }
    }
}

// Handles the cloth belonging to two of the queens' crowns and draws nothing for other headgear.
// It is called before PaintBody, so the mantle covers the lower ends on the shoulders.
void PaintCoifOrVeil(QPainter& p, const Look& look)
{
    const qreal cx = kHeadX;
    if (look.gear == Gear::QueenCoif) {
        // A white coif framing the face and falling to the shoulders.
        QPainterPath coif;
        // The coif is one closed sheet across the whole head, with no opening for the face. It
        // works because the face is painted over it later.
        coif.moveTo(cx - 5.6, 7);
        coif.cubicTo(cx - 8.4, 10, cx - 8, 18, cx - 9.6, 23.5);
        coif.lineTo(cx + 9.6, 23.5);
        coif.cubicTo(cx + 8, 18, cx + 8.4, 10, cx + 5.6, 7);
        coif.closeSubpath();
        Outline(p, coif, kWhite, 0.5);
        for (int s : {-1, 1})
            Line(p, Curve(QPointF(cx + s * 6.4, 10), QPointF(cx + s * 7.4, 17), QPointF(cx + s * 8.6, 23)), kSteelShade, 0.4);
    } else if (look.gear == Gear::QueenPearls) {
        QPainterPath veil;
        veil.moveTo(cx - 5.6, 7.4);
        veil.cubicTo(cx - 9.6, 9, cx - 10, 18, cx - 12, 25);
        veil.lineTo(cx - 7.2, 25);
        veil.cubicTo(cx - 7, 18, cx - 6.4, 12, cx - 4.4, 9);
        veil.closeSubpath();
        // The veil is two separate falls, one on each side, leaving the middle free. The fold line
        // is placed by the bounding box and clipped, since the slanting cloth fills only part of
        // that box.
        for (const QPainterPath& side : {veil, Mirrored(veil, cx)}) {
            Outline(p, side, look.panel, 0.5);
            const QRectF b = side.boundingRect();
            p.save();
            p.setClipPath(side, Qt::IntersectClip);
            Line(p, Curve(QPointF(b.center().x(), b.top() + 2), QPointF(b.center().x() - 1, b.center().y()),
                          QPointF(b.center().x(), b.bottom())),
                 look.panel.darker(160), 0.45);
            p.restore();
        }
    }
}

// Needs a rank from 10 to 12 and a suit from 0 to 3, because both index the tables unchecked. The
// suit sign is painted last at x = 4.8, opposite the staff at 33; in a mirrored figure they appear
// at 37.2 and 9.
void PaintHalf(QPainter& p, int rank, int suit)
{
    const Look& look = kLooks[rank - kJack][suit];
    // The rightmost step applies first: move the top of the head to the origin, scale, move back.
    // The point (19.5, 1) therefore stays put and everything else grows away from it; the chin at
    // 20.8 goes to 1 + 1.12 * 19.8 = 23.2.
    const QTransform head = QTransform::fromTranslate(kHeadX, kHeadTop).scale(kHeadScale, kHeadScale).translate(-kHeadX, -kHeadTop);
    const QTransform bust = QTransform::fromTranslate(0, kBustDrop);
    // Passing true combines the transform with the one in force. Without it the placement,
    // rotation and mirroring done by PaintCourtFigure would be lost. The save and restore also
    // undo changes of pen, brush and clip made by the painted part.
    const auto in = [&p](const QTransform& t, auto paint) {
        p.save();
        p.setTransform(t, true);
        paint();
        p.restore();
    };
    // The head is painted in two passes around the body: hair and cloth here, so that the mantle
    // covers their ends, and the face afterwards, so that chin and beard lie over the collar.
    in(head, [&] {
        if (look.gear == Gear::QueenPearls)
            PaintCoifOrVeil(p, look);  // the veil falls behind the hair
        PaintHairBehind(p, look);
        if (look.gear == Gear::QueenCoif)
            PaintCoifOrVeil(p, look);  // the coif covers the hair
    });
    in(bust, [&] { PaintBody(p, look, rank); });
    if (look.held == Held::SwordBehind)
        PaintSwordBehind(p);  // over the mantle, behind the head
    // The fringe must follow the face it falls over, and the headgear must follow the fringe,
    // whose straight upper edge it hides.
    in(head, [&] {
        PaintFace(p, look, rank, kMood[rank - kJack][suit]);
        PaintBeard(p, look);
        PaintFringe(p, look, rank);
        PaintHeadgear(p, look);
    });
    in(bust, [&] { PaintOther(p, look); });
    // Painted after the head and the other arm, so a wide attribute passes in front of a hat or
    // feather, and before the attribute's arm, so the fingers can close over it.
    PaintHeld(p, look);
    in(bust, [&] {
        AttributeArm(p, look);
        // Sits at 31.6 + 2.2 = 33.8 in the half's coordinates, the height that the grips and
        // shafts of PaintHeld are laid out for.
        Fist(p, QPointF(kStaffX + 0.2, 31.6));
        // The leaning sword comes down from upper left to lower right, so its pommel lies to the
        // right of the fist; the upright sword has its pommel straight below. Both follow the fist
        // so that they are not covered by it.
        if (look.held == Held::SwordBehind)
            Outline(p, Circle(QPointF(35, 33.6), 0.9), kGold, 0.4);  // the pommel below the fist
        else if (look.held == Held::Sword)
            Outline(p, Circle(QPointF(kStaffX, 35.4), 1.1), kGold, 0.45);
    });
    // The suit in the corner across from the attribute.
    p.fillPath(QTransform::fromTranslate(4.8, 5.4).scale(3.4, 3.4 * 1.08).map(SuitPath(suit)), SuitColor(suit));
}

}  // namespace

// `rank` must be 10 to 12, while `suit` is reduced to its lowest two bits. `frame` must measure 42
// by 75, since the halves are placed by kW and kH and not scaled to fit. The painter's transform
// and clip are restored, but its pen and brush are left changed.
void PaintCourtFigure(QPainter& p, int rank, int suit, const QRectF& frame)
{
    const bool mirror = kLooks[rank - kJack][suit & 3].mirror;
    p.fillRect(frame, kGround);
    for (int half = 0; half < 2; ++half) {
        p.save();
        p.translate(frame.topLeft());
        // Moving to the far corner and turning by 180 degrees maps (x, y) to (42 - x, 75 - y). The
        // corner (0, 0) goes to (42, 75), and the centre line at 37.5 maps onto itself, so the
        // halves meet there.
        if (half == 1) {
            p.translate(kW, 2 * kH);
            p.rotate(180);
        }
        // Many shapes deliberately run past kH, and this clip is what stops them at the centre
        // line. It is intersected with any clip the caller has set, and the restore at the end of
        // the round lifts it for the next half.
        p.setClipRect(QRectF(0, 0, kW, kH), Qt::IntersectClip);
        // Maps x to 42 - x, which carries the staff from 33 to 9. It applies within each half, so
        // both halves of a card hold the attribute on their own left.
        if (mirror) {
            p.translate(kW, 0);
            p.scale(-1, 1);
        }
        PaintHalf(p, rank, suit & 3);
        p.restore();
    }
    // The frame and the line between the halves, on whole pixels.
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    // Comes after both halves so that no cloth covers the border. The pen is one unit wide and
    // centred on the rectangle's edge, so half of it lies outside `frame`.
    p.drawRect(frame);
    // The figure mirrors about the frame's middle, a pixel boundary; the line takes the pixel row above it.
    const qreal mid = frame.top() + kH - 0.5;
    // With the frame's top at 0.5, the middle is at 38.0, between two pixel rows. Half a unit less
    // gives 37.5, the centre of the row above, so a line one unit wide fills exactly that row
    // instead of straddling two.
    p.drawLine(QPointF(frame.left() + 0.5, mid), QPointF(frame.right() - 0.5, mid));
}

}  // namespace artwork
