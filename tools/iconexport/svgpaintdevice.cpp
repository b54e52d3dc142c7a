// The SVG paint device: each drawing becomes a path in the painter's coordinates under its
// transform, clipped by the painter's clip mapped to the page.
#include "svgpaintdevice.h"

#include <QGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Fixed notation with at most three decimals, never an exponent. Trailing zeros go, then the
// point: 12.500 becomes 12.5 and 3.000 becomes 3. The loop stops once the point is gone, so 100
// keeps its zeros. A tiny negative such as -0.0001 is cut down to -0 and written as 0.
QByteArray Number(qreal value)
{
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

// Turns Qt's flat list of elements into SVG path commands. A rectangle of 10 by 10 at the origin
// comes out as M0 0 L10 0 L10 10 L0 10 L0 0 Z.
QByteArray PathData(const QPainterPath& path)
{
    QByteArray d;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QByteArray at = Number(e.x) + ' ' + Number(e.y);
        if (e.isMoveTo()) {
            d += (d.isEmpty() ? "M" : " M") + at;
            start = e;
        } else if (e.isLineTo()) {
            d += " L" + at;
        } else if (e.type == QPainterPath::CurveToElement) {
            // Qt stores a cubic curve as three elements in a row: the first control point, the
            // second, and the end point. All three are read here, and the index then skips the two
            // already used.
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += " C" + at + ' ' + Number(c2.x) + ' ' + Number(c2.y) + ' ' + Number(end.x) + ' ' + Number(end.y);
            i += 2;
        }
        // A subpath that comes back to its start is closed, so its stroke joins there.
        const bool last = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        // Read again at the current index, which after a curve stands on its end point and not on
        // its first control point.
        const QPainterPath::Element now = path.elementAt(i);
        // A lone move gets no Z, though it trivially lies at its own start.
        if (last && !now.isMoveTo() && QPointF(now) == start)
            d += " Z";
    }
    return d;
}

// The name holds no alpha; callers write that as a separate opacity attribute.
QByteArray Colour(const QColor& c)
{
    return c.name(QColor::HexRgb).toLatin1();
}

// SVG takes the six numbers in the order in which Qt names them, so a move by 5 and 7 reads
// matrix(1 0 0 1 5 7).
QByteArray Matrix(const QTransform& t)
{
    return "matrix(" + Number(t.m11()) + ' ' + Number(t.m12()) + ' ' + Number(t.m21()) + ' ' + Number(t.m22()) +
           ' ' + Number(t.dx()) + ' ' + Number(t.dy()) + ')';
}

}  // namespace

// Receives the painter's calls and turns each shape into a path for Emit, which adds the state of
// the painter at that moment and appends the result to m_body. Gradients and clips go to m_defs
// and are referred to by id. SvgPaintDevice::Svg joins the two texts.
class SvgPaintEngine : public QPaintEngine {
public:
    // The features tell QPainter what it may hand over as it is instead of emulating it. With
    // PrimitiveTransform, for instance, shapes arrive untransformed, and Emit writes the matrix
    // itself.
    SvgPaintEngine()
        : QPaintEngine(PrimitiveTransform | PatternTransform | PixmapTransform | LinearGradientFill |
                       RadialGradientFill | AlphaBlend | PainterPaths | Antialiasing | BrushStroke |
                       ConstantOpacity | PaintOutsidePaintEvent)
    {
    }

    // Nothing is reset here, so a second painter on the same device adds to what the first one
    // drew.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}  // each drawing reads the painter's state

    void drawPath(const QPainterPath& path) override { Emit(path); }
    void drawRects(const QRectF* rects, int count) override
    {
        QPainterPath path;
        for (int i = 0; i < count; ++i)
            path.addRect(rects[i]);
        Emit(path);
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    void drawEllipse(const QRectF& r) override
    {
        QPainterPath path;
        path.addEllipse(r);
        Emit(path);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
        }
        // Each line is an open subpath and is never filled, whatever brush is set.
        Emit(path, false);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        // Needs at least one point; the first is read without a check of `count`.
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        // A polyline stays open and unfilled. The other modes are closed, which brings the path
        // back to its start and makes PathData write the Z.
        if (mode != PolylineMode)
            path.closeSubpath();
        Emit(path, mode != PolylineMode);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QList<QPointF> f;
        for (int i = 0; i < count; ++i)
            f << QPointF(points[i]);
        drawPolygon(f.constData(), count, mode);
    }
    // Once set, the flag stays set for the life of the engine, and Svg then returns an empty
    // document rather than one with a picture left out.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { m_failed = true; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { m_failed = true; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { m_failed = true; }

    QByteArray m_defs, m_body;
    bool m_failed = false;

private:
    // A fill or stroke paint: a colour, or a gradient defined once in <defs>.
    QByteArray Paint(const QBrush& brush, const char* what)
    {
        // `what` is the attribute's name, fill or stroke, so the same code serves brush and pen.
        if (brush.style() == Qt::NoBrush)
            return QByteArray(" ") + what + "=\"none\"";
        if (brush.style() == Qt::SolidPattern) {
            QByteArray a = QByteArray(" ") + what + "=\"" + Colour(brush.color()) + '"';
            // An alpha of 51 gives an opacity of 51 / 255 = 0.2; a full alpha needs no attribute,
            // since 1 is the SVG default.
            if (brush.color().alpha() != 255)
                a += QByteArray(" ") + what + "-opacity=\"" + Number(brush.color().alphaF()) + '"';
            return a;
        }
        // There is no gradient for pattern and texture brushes. These, conical gradients and
        // gradients measured against the shape or device have no translation here and fail the
        // whole document.
        const QGradient* g = brush.gradient();
        if (!g || g->coordinateMode() != QGradient::LogicalMode ||
            (g->type() != QGradient::LinearGradient && g->type() != QGradient::RadialGradient)) {
            m_failed = true;
            return {};
        }
        const QByteArray id = "g" + QByteArray::number(++m_ids);
        QByteArray def;
        if (g->type() == QGradient::LinearGradient) {
            const auto* l = static_cast<const QLinearGradient*>(g);
            def = "<linearGradient id=\"" + id + "\" x1=\"" + Number(l->start().x()) + "\" y1=\"" +
                  Number(l->start().y()) + "\" x2=\"" + Number(l->finalStop().x()) + "\" y2=\"" +
                  Number(l->finalStop().y()) + '"';
        } else {
            const auto* r = static_cast<const QRadialGradient*>(g);
            def = "<radialGradient id=\"" + id + "\" cx=\"" + Number(r->center().x()) + "\" cy=\"" +
                  Number(r->center().y()) + "\" r=\"" + Number(r->radius()) + "\" fx=\"" +
                  Number(r->focalPoint().x()) + "\" fy=\"" + Number(r->focalPoint().y()) + '"';
        }
        // The gradient's points are in the same coordinates as the path that uses it, so the
        // path's transform moves both together.
        def += " gradientUnits=\"userSpaceOnUse\"";
        if (!brush.transform().isIdentity())
            def += " gradientTransform=\"" + Matrix(brush.transform()) + '"';
        // Pad, the remaining spread, is the SVG default and is left unwritten.
        if (g->spread() == QGradient::ReflectSpread)
            def += " spreadMethod=\"reflect\"";
        else if (g->spread() == QGradient::RepeatSpread)
            def += " spreadMethod=\"repeat\"";
        def += '>';
        for (const QGradientStop& stop : g->stops()) {
            def += "<stop offset=\"" + Number(stop.first) + "\" stop-color=\"" + Colour(stop.second) + '"';
            if (stop.second.alpha() != 255)
                def += " stop-opacity=\"" + Number(stop.second.alphaF()) + '"';
            def += "/>";
        }
        def += g->type() == QGradient::LinearGradient ? "</linearGradient>\n" : "</radialGradient>\n";
        m_defs += def;
        return QByteArray(" ") + what + "=\"url(#" + id + ")\"";
    }

    QByteArray Stroke(const QPen& pen)
    {
        if (pen.style() == Qt::NoPen)
            return " stroke=\"none\"";
        QByteArray a = Paint(pen.brush(), "stroke");
        // A cosmetic pen keeps its width whatever the transform, hence the vector effect. Qt also
        // counts a pen of width 0 as cosmetic; SVG would draw no stroke at 0, so it is raised to
        // 1.
        if (pen.isCosmetic())
            a += " vector-effect=\"non-scaling-stroke\" stroke-width=\"" + Number(std::max<qreal>(1, pen.widthF())) + '"';
        else
            a += " stroke-width=\"" + Number(pen.widthF()) + '"';
        a += pen.capStyle() == Qt::FlatCap ? " stroke-linecap=\"butt\""
             : pen.capStyle() == Qt::RoundCap ? " stroke-linecap=\"round\""
                                              : " stroke-linecap=\"square\"";
        a += pen.joinStyle() == Qt::RoundJoin   ? " stroke-linejoin=\"round\""
             : pen.joinStyle() == Qt::BevelJoin ? " stroke-linejoin=\"bevel\""
                                                : " stroke-linejoin=\"miter\" stroke-miterlimit=\"" +
                                                      Number(pen.miterLimit()) + '"';
        if (pen.style() != Qt::SolidLine) {
            QByteArray dashes;
            // Qt measures dashes in pen widths, SVG in plain units. A pattern of 4 2 with a pen 3
            // wide becomes 12 6, and the offset is scaled alike. Cosmetic pens use the numbers
            // unscaled.
            const qreal unit = pen.isCosmetic() || pen.widthF() == 0 ? 1 : pen.widthF();
            for (qreal d : pen.dashPattern())
                dashes += (dashes.isEmpty() ? "" : " ") + Number(d * unit);
            a += " stroke-dasharray=\"" + dashes + "\" stroke-dashoffset=\"" + Number(pen.dashOffset() * unit) + '"';
        }
        return a;
    }

    void Emit(const QPainterPath& path, bool fill = true)
    {
        // The state is read from the live painter at each drawing, which is why updateState has
        // nothing to store.
        QPainter* p = painter();
        if (path.isEmpty())
            return;
        QByteArray clip;
        if (p->hasClipping()) {
            // The painter gives its clip in its current coordinates, so one clip reads differently
            // under different transforms. Mapped to the page, it can be compared with the last one
            // and used outside the path's own transform.
            const QPainterPath onPage = p->transform().map(p->clipPath());
            if (onPage.isEmpty())
                return;  // everything is clipped away
            // Runs of drawings under one clip share a definition. Just the latest is remembered:
            // going from clip A to B and back to A writes three. m_lastClip and m_clipId must
            // change together.
            if (onPage != m_lastClip) {
                m_lastClip = onPage;
                m_clipId = "c" + QByteArray::number(++m_ids);
                m_defs += "<clipPath id=\"" + m_clipId + "\"><path d=\"" + PathData(onPage) + '"' +
                          (onPage.fillRule() == Qt::OddEvenFill ? " clip-rule=\"evenodd\"" : "") + "/></clipPath>\n";
            }
            clip = " clip-path=\"url(#" + m_clipId + ")\"";
        }
        QByteArray element = "<path";
        if (!p->transform().isIdentity())
            element += " transform=\"" + Matrix(p->transform()) + '"';
        element += " d=\"" + PathData(path) + '"';
        element += fill ? Paint(p->brush(), "fill") : QByteArray(" fill=\"none\"");
        // Nonzero winding is the SVG default, so only the odd-even rule has to be spelled out.
        if (fill && path.fillRule() == Qt::OddEvenFill && p->brush().style() != Qt::NoBrush)
            element += " fill-rule=\"evenodd\"";
        element += Stroke(p->pen());
        // Applies to fill and stroke together and multiplies with the alpha of their colours: 0.5
        // over a fill opacity of 0.2 shows as 0.1.
        if (p->opacity() < 1)
            element += " opacity=\"" + Number(p->opacity()) + '"';
        element += "/>";
        // The clip applies on a group around the path, in the page's own coordinates.
        m_body += clip.isEmpty() ? element + '\n' : "<g" + clip + '>' + element + "</g>\n";
    }

    // Counts gradients and clips together, so the ids may run g1, c2, g3.
    int m_ids = 0;
    QPainterPath m_lastClip;
    QByteArray m_clipId;
};

// The device owns its engine. Creating and destroying it needs the full engine class, so both are
// defined here, below it.
SvgPaintDevice::SvgPaintDevice(int size) : m_size(size), m_engine(std::make_unique<SvgPaintEngine>()) {}

SvgPaintDevice::~SvgPaintDevice() = default;

QPaintEngine* SvgPaintDevice::paintEngine() const { return m_engine.get(); }

// One unit is one pixel at 96 dots per inch. A size of 256 therefore reports 256 * 25.4 / 96 =
// 67.7, rounded to 68 millimetres.
int SvgPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return m_size;
    case PdmWidthMM:
    case PdmHeightMM:
        return qRound(m_size * 25.4 / 96);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    default:
        return 0;
    }
}

QByteArray SvgPaintDevice::Svg(const QString& title) const
{
    if (m_engine->m_failed)
        return {};
    const QByteArray size = QByteArray::number(m_size);
    // The view box equals the nominal size, so painter units are SVG units. The title is escaped,
    // as a bare ampersand or angle bracket would break the XML.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
           "\" viewBox=\"0 0 " + size + ' ' + size + "\">\n<title>" + title.toHtmlEscaped().toUtf8() +
           "</title>\n<defs>\n" + m_engine->m_defs + "</defs>\n" + m_engine->m_body + "</svg>\n";
}
