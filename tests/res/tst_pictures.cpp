// Tests of the drawn pictures: sizes at every pixel ratio, faces, backs and their negatives, cursor, icon.
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include "artwork.h"
#include "pictures.h"
#include "resourceids.h"
#include "toolbar.h"

namespace {

QColor PixelAt(const QImage& image, qreal x, qreal y)
{
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int(x * dpr), int(y * dpr));
}

bool IsBlack(const QColor& c)
{
    return c.alpha() == 255 && c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

bool IsWhite(const QColor& c)
{
    return c.alpha() == 255 && c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

bool IsRed(const QColor& c)
{
    return c.alpha() == 255 && c.red() > 150 && c.green() < 80 && c.blue() < 80;
}

// Mean difference per channel between two images of the same size, 0..255.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void everyPictureHasTheCardSize_data();
    void everyPictureHasTheCardSize();
    void numbersOutsideTheSetGiveNothing();
    void facesAreWhiteInsideABlackOutline_data();
    void facesAreWhiteInsideABlackOutline();
    void suitsHaveTheirColours();
    void pipsStayClearOfTheIndex();
    void indexStaysClearOfTheOutline_data();
    void indexStaysClearOfTheOutline();
    void courtsAreDoubleEnded_data();
    void courtsAreDoubleEnded();
    void courtsAreTwelveFigures();
    void largePipFollowsItsCurve_data();
    void largePipFollowsItsCurve();
    void selectedLooksAreNegativesOfTheBacks_data();
    void selectedLooksAreNegativesOfTheBacks();
    void backsDifferFromEachOther();
    void cacheHandsBackTheSamePixmap();
    void picturesMadeAheadAreTheSame_data();
    void picturesMadeAheadAreTheSame();
    void toolbarPictures();
    void cursorPointsFromItsTopLeftCorner();
    void iconComesInEverySize();
};

void TestPictures::everyPictureHasTheCardSize_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("physical");
    QTest::newRow("1x") << 1.0 << QSize(71, 96);
    QTest::newRow("1.5x") << 1.5 << QSize(107, 144);
    QTest::newRow("2x") << 2.0 << QSize(142, 192);
}

void TestPictures::everyPictureHasTheCardSize()
{
    QFETCH(qreal, dpr);
    QFETCH(QSize, physical);
    for (int number = 1; number <= kLastCardPicture; ++number) {
        const QPixmap pixmap = ResourcePicture(number, dpr);
        QVERIFY2(!pixmap.isNull(), qPrintable(QString::number(number)));
        QCOMPARE(pixmap.size(), physical);
        QCOMPARE(pixmap.devicePixelRatio(), dpr);
        // Opaque in the middle of every edge: the board's window colour shows only at the rounded corners.
        const QImage image = pixmap.toImage();
        for (QPointF at : {QPointF(35, 0), QPointF(35, 95.5), QPointF(0, 48), QPointF(70.5, 48), QPointF(35, 48)})
            QCOMPARE(PixelAt(image, at.x(), at.y()).alpha(), 255);
        QVERIFY(PixelAt(image, 0, 0).alpha() < 128);
    }
}

void TestPictures::numbersOutsideTheSetGiveNothing()
{
    QVERIFY(ResourcePicture(0, 1).isNull());
    QVERIFY(ResourcePicture(77, 1).isNull());
    QVERIFY(RenderResourcePicture(-1, 2).isNull());
    QVERIFY(ToolbarPicture(kToolbarPictureCount, 1, Qt::black).isNull());
}

void TestPictures::facesAreWhiteInsideABlackOutline_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
}

void TestPictures::facesAreWhiteInsideABlackOutline()
{
    QFETCH(qreal, dpr);
    const qreal last = 1 - 1 / dpr;  // the last device pixel of the outermost logical pixel
    for (int number = 1; number <= 52; ++number) {
        const QImage face = RenderResourcePicture(number, dpr);
        const QString which = QString("face %1").arg(number);
        // The outline covers the outermost logical pixel of every edge, away from the corners.
        for (qreal along : {10.0, 35.0, 60.0}) {
            QVERIFY2(IsBlack(PixelAt(face, along, 0)), qPrintable(which));
            QVERIFY2(IsBlack(PixelAt(face, along, 95 + last)), qPrintable(which));
        }
        for (qreal along : {30.0, 48.0, 70.0}) {
            QVERIFY2(IsBlack(PixelAt(face, 0, along)), qPrintable(which));
            QVERIFY2(IsBlack(PixelAt(face, 70 + last, along)), qPrintable(which));
        }
        // Just inside the outline the card is white.
        QVERIFY2(IsWhite(PixelAt(face, 35, 1.5)), qPrintable(which));
        QVERIFY2(IsWhite(PixelAt(face, 35, 94)), qPrintable(which));
        QVERIFY2(IsWhite(PixelAt(face, 1.5, 48)), qPrintable(which));
        QVERIFY2(IsWhite(PixelAt(face, 69, 48)), qPrintable(which));
    }
}

void TestPictures::suitsHaveTheirColours()
{
    // CardId c + 1: suit c % 4 (clubs, spades, diamonds, hearts), rank c / 4 (ace .. king).
    for (int c = 0; c < 52; ++c) {
        const QImage face = RenderResourcePicture(c + 1, 1);
        const bool red = c % 4 >= 2;
        const QString which = QString("card %1").arg(c + 1);
        auto suited = [&](qreal x, qreal y) {
            const QColor colour = PixelAt(face, x, y);
            return red ? IsRed(colour) : IsBlack(colour);
        };
        // The suit under the rank in both index corners.
        QVERIFY2(suited(7.3, 19.6), qPrintable(which));
        QVERIFY2(suited(71 - 7.3, 96 - 19.6), qPrintable(which));
        const int rank = c / 4;
        if (rank == 0)
            QVERIFY2(suited(35.5, 52), qPrintable(which));  // the ace's large pip
        else if (rank == 1 || rank == 2)
            QVERIFY2(suited(35.5, 17.5), qPrintable(which));  // the top pip in the middle column
        else if (rank < 10)
            QVERIFY2(suited(23, 17.5), qPrintable(which));  // the top pip in the left column
    }
}

// Rows and columns of the 1x face that hold ink (anything not white) inside `area`.
QRect InkBounds(const QImage& face, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!IsWhite(face.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

void TestPictures::pipsStayClearOfTheIndex()
{
    // On the 2 to 10 a white lane runs between the index column and the pips, from the top of the
    // rank to below the index suit, so the two never read as one cluster at 1x; the index rank of
    // every card, the 10's two glyphs too, has the same height.
    const QRect indexArea(0, 0, 16, 30), lane(14, 2, 3, 27);
    const int aceHeight = InkBounds(RenderResourcePicture(1, 1), QRect(0, 0, 16, 14)).height();
    for (int number = 5; number <= 52; ++number) {
        const QImage face = RenderResourcePicture(number, 1);
        const QString which = QString("face %1").arg(number);
        const QRect rank = InkBounds(face, QRect(0, 0, 16, 14));
        QVERIFY2(std::abs(rank.height() - aceHeight) <= 1, qPrintable(which));
        if (number > 40)
            continue;  // courts: the figure's frame has its own margin
        QVERIFY2(InkBounds(face, lane).isEmpty(), qPrintable(which));
        QVERIFY2(indexArea.contains(InkBounds(face, indexArea.adjusted(0, 0, -2, 0))), qPrintable(which));
    }
}

void TestPictures::indexStaysClearOfTheOutline_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
}

void TestPictures::indexStaysClearOfTheOutline()
{
    // Beside both index columns, from the top of the rank to the foot of the suit, the device
    // column just inside the outline is white (below the rounded corner): no rank or suit touches
    // the card's edge.
    QFETCH(qreal, dpr);
    for (int number = 1; number <= 52; ++number) {
        const QImage face = RenderResourcePicture(number, dpr).convertToFormat(QImage::Format_ARGB32);
        const int inside = int(std::ceil(dpr)), insideRight = int(std::floor(70 * dpr)) - 1;
        for (int y = int(std::ceil(4 * dpr)); y <= int(std::ceil(25 * dpr)); ++y) {
            const int mirrored = face.height() - 1 - y;
            for (const QPoint& at : {QPoint(inside, y), QPoint(insideRight, mirrored)})
                if (!IsWhite(face.pixelColor(at)))
                    QFAIL(qPrintable(QString("face %1: ink at device pixel %2,%3").arg(number).arg(at.x()).arg(at.y())));
        }
    }
}

void TestPictures::courtsAreDoubleEnded_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
}

void TestPictures::courtsAreDoubleEnded()
{
    // A court card reads the same either way up: turned half a turn, it matches itself.
    QFETCH(qreal, dpr);
    for (int number = 41; number <= 52; ++number) {
        const QImage face = RenderResourcePicture(number, dpr).convertToFormat(QImage::Format_ARGB32);
        QImage turned = face.mirrored(true, true);
        turned.setDevicePixelRatio(dpr);
        const double difference = MeanDifference(face, turned);
        QVERIFY2(difference < 2, qPrintable(QString("court %1 differs from itself turned by %2").arg(number).arg(difference)));
    }
}

void TestPictures::courtsAreTwelveFigures()
{
    // Each court is its own figure: every two of the twelve differ inside the frame, and the four
    // of one rank differ in the face (the frame's upper middle: head, hair, headgear) as well.
    const QRect frame(15, 11, 41, 37), head(21, 11, 20, 22);
    const auto crop = [](int number, const QRect& area) {
        return RenderResourcePicture(number, 2).copy(QRect(area.topLeft() * 2, area.size() * 2));
    };
    for (int a = 41; a <= 52; ++a)
        for (int b = a + 1; b <= 52; ++b) {
            const double whole = MeanDifference(crop(a, frame), crop(b, frame));
            QVERIFY2(whole > 20, qPrintable(QString("courts %1 and %2 differ by %3").arg(a).arg(b).arg(whole)));
            if ((a - 41) / 4 == (b - 41) / 4) {
                const double faces = MeanDifference(crop(a, head), crop(b, head));
                QVERIFY2(faces > 20, qPrintable(QString("faces of %1 and %2 differ by %3").arg(a).arg(b).arg(faces)));
            }
        }
}

void TestPictures::largePipFollowsItsCurve_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("ace of hearts 3x") << 4 << 3.0;
    QTest::newRow("ace of hearts 2x") << 4 << 2.0;
    QTest::newRow("ace of clubs 3x") << 1 << 3.0;
    QTest::newRow("ace of diamonds 3x") << 3 << 3.0;
}

void TestPictures::largePipFollowsItsCurve()
{
    // The ace's large pip is made of curves: where its outline has straight pieces, none is longer
    // than two device pixels (a suit flattened into a polygon by path operations shows straight
    // facets several pixels long). The picture draws that outline at the device's resolution: in
    // every device row its ink to the left of the middle covers what the outline encloses there,
    // to within half a device pixel (a picture scaled up from a smaller one strays by more).
    QFETCH(int, number);
    QFETCH(qreal, dpr);
    const int suit = (number - 1) % 4;
    const QImage face = RenderResourcePicture(number, dpr).convertToFormat(QImage::Format_ARGB32);
    const QTransform toDevice = artwork::AcePipPlacement() * QTransform::fromScale(dpr, dpr);
    const QPainterPath outline = toDevice.map(artwork::SuitPath(suit));
    for (int i = 1; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isLineTo()) {
            const QPointF from = outline.elementAt(i - 1);
            QVERIFY2(QLineF(from, e).length() <= 2,
                     qPrintable(QString("a straight run of %1 device pixels").arg(QLineF(from, e).length())));
        }
    }
    // Flattened far finer than a device pixel, to stand for the curve.
    constexpr qreal fine = 64;
    const QList<QPolygonF> polygons = outline.toSubpathPolygons(QTransform::fromScale(fine, fine));
    const QRectF box = outline.boundingRect();
    const qreal middle = box.center().x();
    const QColor ink = artwork::SuitColor(suit);
    // Ink coverage of one pixel from its green channel: white is 0, the suit's colour 1.
    const auto coverage = [&](int x, int y) {
        return (255.0 - qGreen(face.pixel(x, y))) / (255.0 - ink.green());
    };
    // How much of the row left of the middle the curve encloses (under the winding rule), averaged
    // over sixteen lines through the row.
    const auto enclosed = [&](int row) {
        qreal sum = 0;
        constexpr int samples = 16;
        for (int k = 0; k < samples; ++k) {
            const qreal y = (row + (k + 0.5) / samples) * fine;
            std::vector<std::pair<qreal, int>> crossings;
            for (const QPolygonF& polygon : polygons)
                for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
                    const QPointF a = polygon[i], b = polygon[i + 1];
                    if ((a.y() <= y) == (b.y() <= y))
                        continue;
                    const qreal x = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
                    crossings.emplace_back(x / fine, b.y() > a.y() ? 1 : -1);
                }
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].second;
                if (winding != 0)
                    sum += std::max(0.0, std::min(middle, crossings[i + 1].first) - crossings[i].first);
            }
        }
        return sum / samples;
    };
    const int first = int(box.top()), last = int(box.bottom());
    qreal worst = 0;
    int worstRow = first;
    for (int row = first; row <= last; ++row) {
        qreal inked = 0;
        for (int x = int(box.left()) - 2; x < int(middle); ++x)
            inked += coverage(x, row);
        inked += (middle - int(middle)) * coverage(int(middle), row);
        const qreal error = std::abs(inked - enclosed(row));
        if (error > worst) {
            worst = error;
            worstRow = row;
        }
    }
    QVERIFY2(worst < 0.5, qPrintable(QString("row %1 strays %2 device pixels").arg(worstRow).arg(worst)));
}

void TestPictures::selectedLooksAreNegativesOfTheBacks_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void TestPictures::selectedLooksAreNegativesOfTheBacks()
{
    QFETCH(qreal, dpr);
    for (int k = 0; k < kStandardBackCount; ++k) {
        const QImage back = RenderResourcePicture(kFirstBackPicture + k, dpr).convertToFormat(QImage::Format_ARGB32);
        const QImage look =
            RenderResourcePicture(kFirstSelectedBackPicture + k, dpr).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(look.size(), back.size());
        QCOMPARE(look.devicePixelRatio(), dpr);
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) {
                const QRgb b = back.pixel(x, y), l = look.pixel(x, y);
                QCOMPARE(qAlpha(l), qAlpha(b));
                if (qAlpha(b) == 255) {
                    if (qRed(l) != 255 - qRed(b) || qGreen(l) != 255 - qGreen(b) || qBlue(l) != 255 - qBlue(b))
                        QFAIL(qPrintable(QString("back %1 at %2,%3").arg(kFirstBackPicture + k).arg(x).arg(y)));
                }
            }
    }
}

void TestPictures::backsDifferFromEachOther()
{
    QList<QImage> backs;
    for (int k = 0; k < kStandardBackCount; ++k)
        backs << RenderResourcePicture(kFirstBackPicture + k, 1);
    for (int i = 0; i < backs.size(); ++i)
        for (int j = i + 1; j < backs.size(); ++j)
            QVERIFY2(MeanDifference(backs[i], backs[j]) > 20,
                     qPrintable(QString("backs %1 and %2").arg(kFirstBackPicture + i).arg(kFirstBackPicture + j)));
    // Each back has the white margin of a card back around its design.
    for (int k = 0; k < kStandardBackCount; ++k) {
        QVERIFY(IsWhite(PixelAt(backs[k], 35, 2)));
        QVERIFY(IsWhite(PixelAt(backs[k], 2, 48)));
        QVERIFY(IsBlack(PixelAt(backs[k], 35, 0)));
    }
}

void TestPictures::cacheHandsBackTheSamePixmap()
{
    const QPixmap first = ResourcePicture(17, 1.5);
    QCOMPARE(ResourcePicture(17, 1.5).cacheKey(), first.cacheKey());
    const QPixmap other = ResourcePicture(17, 2);
    QVERIFY(other.cacheKey() != first.cacheKey());
    QCOMPARE(other.size(), QSize(142, 192));
    QCOMPARE(ResourcePicture(17, 2).cacheKey(), other.cacheKey());
}

void TestPictures::picturesMadeAheadAreTheSame_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("1.5x") << qreal(1.5);
    QTest::newRow("3x") << qreal(3);
}

// Picture `number` at `dpr` blended over `background` here and now, in device pixels.
QImage BlendedHere(int number, qreal dpr, const QColor& background)
{
    const QImage picture = RenderResourcePicture(number, dpr);
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.drawImage(QRect(QPoint(), picture.size()), picture);
    return image;
}

// Every back, a face and a selected look rendered over the window colour on
// other threads at once: each number gets its own picture, pixel for pixel as
// blended on the spot, whether it is taken while the others are still under
// way or long after; one made ahead over another colour is not taken.
void TestPictures::picturesMadeAheadAreTheSame()
{
    QFETCH(qreal, dpr);
    const QColor green(0, 128, 0), red(200, 0, 0), blue(0, 0, 160);
    std::vector<int> numbers;
    for (int k = 0; k < kStandardBackCount; ++k)
        numbers.push_back(kFirstBackPicture + k);
    numbers.push_back(kFirstFacePicture + 11);
    numbers.push_back(kFirstSelectedBackPicture + 3);
    numbers.push_back(kFirstBackPicture);  // asked twice: rendered once
    PrerenderPictures(numbers, dpr, green);
    PrerenderPictures(numbers, dpr, green);  // already under way
    for (int number : numbers) {
        const QPixmap made = PictureOnColor(number, dpr, green);
        QCOMPARE(made.devicePixelRatio(), qreal(1));
        const QImage fresh = BlendedHere(number, dpr, green);
        QCOMPARE(made.size(), fresh.size());
        QVERIFY2(made.toImage().convertToFormat(QImage::Format_RGB32) == fresh,
                 qPrintable(QString("picture %1").arg(number)));
    }
    const int other = kFirstSelectedBackPicture + 7;
    PrerenderPictures({other}, dpr, red);
    QVERIFY(PictureOnColor(other, dpr, blue).toImage().convertToFormat(QImage::Format_RGB32) ==
            BlendedHere(other, dpr, blue));
}

void TestPictures::toolbarPictures()
{
    QList<QImage> pictures;
    for (int i = 0; i < kToolbarPictureCount; ++i) {
        const QPixmap pixmap = ToolbarPicture(i, 2, Qt::black);
        QCOMPARE(pixmap.size(), QSize(32, 30));
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(kToolbarPictureWidth, kToolbarPictureHeight));
        pictures << RenderToolbarPicture(i, 1, Qt::black);
    }
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            QVERIFY2(pictures[i] != pictures[j], qPrintable(QString("pictures %1 and %2").arg(i).arg(j)));
    // The crossed-out clock and speaker carry a red X that the plain ones lack: over the clock's
    // lower right quarter, and where the speaker's waves were.
    for (const auto& [position, x, y] : {std::tuple{kClockButton, 11, 10}, std::tuple{kSpeakerButton, 12, 7}}) {
        QVERIFY(!IsRed(pictures[MainToolbar()[position].picture].pixelColor(x, y)));
        QVERIFY(IsRed(pictures[MainToolbar()[position + 1].picture].pixelColor(x, y)));
    }
}

void TestPictures::cursorPointsFromItsTopLeftCorner()
{
    const QCursor cursor = PointingHandCursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
    QCOMPARE(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
    // The fingertip's black outline lies right at the hot spot.
    const QImage hand = RenderPointingHand(1);
    bool outlineNearHotSpot = false;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            outlineNearHotSpot = outlineNearHotSpot || (hand.pixelColor(x, y).alpha() > 128 &&
                                                        hand.pixelColor(x, y).lightness() < 100);
    QVERIFY(outlineNearHotSpot);
    // White inside, transparent around it.
    QVERIFY(IsWhite(hand.pixelColor(8, 14)));
    QCOMPARE(hand.pixelColor(31, 0).alpha(), 0);
}

void TestPictures::iconComesInEverySize()
{
    const QIcon icon = AppIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    for (int size : {16, 48}) {
        const QImage image = RenderAppIcon(size);
        QCOMPARE(image.size(), QSize(size, size));
        // A white face and a coloured back both show.
        int white = 0, coloured = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = image.pixelColor(x, y);
                white += IsWhite(c);
                coloured += c.alpha() == 255 && c.saturation() > 120;
            }
        QVERIFY(white > size * size / 10);
        QVERIFY(coloured > size * size / 10);
    }
    // One design at every size (the About box shows it at 32 pixels at 1x and at 64 at 2x): seen
    // as a grid of 8 x 8 patches, each size looks like the largest one. Two designs, a plain one
    // for small sizes, differ by 50 or more.
    const auto patches = [](const QImage& icon) {
        QImage laid(icon.size(), QImage::Format_RGB32);
        laid.fill(QColor(128, 128, 128));
        QPainter painter(&laid);
        painter.drawImage(0, 0, icon);
        painter.end();
        return laid.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage largest = patches(RenderAppIcon(256));
    // From 24 pixels up (16 pixels is mostly the cards' edges, which must stay a pixel wide).
    for (int size : {24, 32, 48, 64, 128}) {
        const double difference = MeanDifference(patches(RenderAppIcon(size)), largest);
        QVERIFY2(difference < 30, qPrintable(QString("%1 pixels: %2").arg(size).arg(difference)));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
