// Drawing a CDIB: decoding every stored form, and stretching it nearest-neighbour.
#include "bmpbuilder.h"
#include "cdib.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// In a Positions image this colour would stand for x 4095, y 3840, beyond the sizes used here, so
// it cannot be mistaken for a drawn pixel.
constexpr QRgb kSentinel = 0xFFFF00FF;  // the target's colour where nothing was drawn
constexpr QRgb kBlack = 0xFF000000;

// QImage::pixel returns alpha 0xFF for an RGB32 image, so an expected colour needs the same top
// byte to compare equal.
QRgb Opaque(uint32_t rgb)
{
    return 0xFF000000 | rgb;
}

// An expected image from rows listed top to bottom, as the player sees them.
QImage Rows(const std::vector<std::vector<QRgb>>& rows)
{
    // The first row sets the width, so there must be at least one row and the others must be no
    // longer than it.
    QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_RGB32);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            image.setPixel(int(x), int(y), rows[y][x]);
    return image;
}

// Draws the image into a target of `width` x `height` logical pixels at `dpr`.
QImage Render(CDIB& dib, int width, int height, qreal dpr = 1.0, int* result = nullptr)
{
    // Sized in device pixels: a card of 71 x 96 at ratio 2 gives 142 x 192. The ratio set next
    // lets Draw go on using logical coordinates.
    QImage target(qRound(width * dpr), qRound(height * dpr), QImage::Format_RGB32);
    target.setDevicePixelRatio(dpr);
    // A new QImage is uninitialised; the fill makes pixels that Draw leaves out recognisable.
    target.fill(kSentinel);
    QPainter painter(&target);
    const int rows = dib.Draw(painter, 0, 0, width, height);
    if (result)
        *result = rows;
    painter.end();
    return target;
}

// False if either the buffer or the CDIB refuses. The && matters: the buffer has to be open before
// its ownership moves into ReadFrom.
bool Read(CDIB& dib, const QByteArray& file)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(file);
    return buffer->open(QIODevice::ReadOnly) && dib.ReadFrom(std::move(buffer));
}

// A file in memory that counts the bytes read from it.
class CountingBuffer : public QBuffer {
public:
    // The buffer itself is handed over to the CDIB, so the count is shared and the test can still
    // read it afterwards.
    explicit CountingBuffer(std::shared_ptr<qint64> counter) : bytesRead(std::move(counter)) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // A failed read gives -1, which must not lower the count. Bytes read twice count twice.
        const qint64 got = QBuffer::readData(data, maxSize);
        *bytesRead += std::max<qint64>(got, 0);
        return got;
    }

private:
    std::shared_ptr<qint64> bytesRead;
};

// Returns an empty string when the images match, otherwise the first mismatch from the top left.
// Sizes are compared first, so the pixel loop stays inside both images.
QString FirstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x).arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
    return QString();
}

// A 24-bit image whose every pixel tells its own position: red = x, green = y.
BmpFields Positions(int width, int height)
{
    BmpFields s;
    s.width = width;
    s.height = height;
    s.bits = 24;
    std::vector<std::vector<uint32_t>> rows;
    for (int stored = 0; stored < height; ++stored) {
        // A positive height stores the bottom row first: with 16 rows, stored row 0 is y = 15.
        const int y = height - 1 - stored;
        std::vector<uint32_t> row;
        // Blue carries what does not fit in a byte: x / 256 in its high four bits, y / 256 in its
        // low four. For x = 700, y = 899 that gives red 188, green 131, blue 2 * 16 + 3 = 35. Both
        // coordinates must stay below 4096.
        for (int x = 0; x < width; ++x)
            row.push_back((uint32_t(x % 256) << 16) | (uint32_t(y % 256) << 8) | uint32_t((x / 256) * 16 + y / 256));
        rows.push_back(row);
    }
    s.pixels = PackRows(24, rows);
    return s;
}

// The inverse of the packing in Positions: 188, 131, 35 gives back 188 + 256 * 2 = 700 and 131 +
// 256 * 3 = 899. A blended pixel would generally decode to some other position, so smoothing shows
// up as a wrong source.
QPoint PositionOf(QRgb pixel)
{
    return QPoint(qRed(pixel) + 256 * (qBlue(pixel) / 16), qGreen(pixel) + 256 * (qBlue(pixel) % 16));
}

}  // namespace

// Most tests load a Positions image, render it and decode the pixels to learn which source pixel
// landed where; decodesStoredForm compares with images written out by hand instead.
class TestCdibDraw : public QObject {
    Q_OBJECT

private slots:
    void decodesStoredForm_data();
    void decodesStoredForm();
    void largeSixteenBitImage();
    void blankImageIsBlack();
    void magnifiesByWholeRowsAndColumns();
    void shrinksByDroppingRowsAndColumns();
    void sharpAtPixelRatioTwo();
    void drawsOnlyIntoItsRectangle();
    void showsTheImageItHoldsNow();
    void sizesAndRatiosAreKeptApart();
    void drawsNothingWhereItCannot();
    void readsOnlyWhatItShows_data();
    void readsOnlyWhatItShows();
};

// In each block the pixel rows are in stored order, bottom row first unless the height is
// negative, while Rows lists them top to bottom. BuildBmp runs for each row added, so changing `s`
// afterwards leaves the earlier files as they were.
void TestCdibDraw::decodesStoredForm_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("expected");

    const uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;
    {
        BmpFields s;
        // Ten one-bit pixels run on into a second byte, so the step from byte to byte is covered
        // as well as the bit order.
        s.width = 10;
        s.height = 2;
        s.bits = 1;
        s.colors = {red, blue};
        s.pixels = PackRows(1, {{0, 1, 1, 0, 0, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}});
        const QRgb r = Opaque(red), b = Opaque(blue);
        QTest::newRow("1-bit") << BuildBmp(s)
                               << Rows({{b, r, r, r, r, r, r, r, r, b}, {r, b, b, r, r, r, r, r, b, b}});
        // The pixels still use index 1, which now lies past the end of the table.
        s.colorsUsed = 1;
        s.colors = {red};
        QTest::newRow("1-bit, one colour: index 1 is black")
            << BuildBmp(s) << Rows({{kBlack, r, r, r, r, r, r, r, r, kBlack},
                                    {r, kBlack, kBlack, r, r, r, r, r, kBlack, kBlack}});
    }
    {
        BmpFields s;
        s.width = 3;
        s.height = 2;
        s.bits = 4;
        s.colors = Ramp(16);
        s.pixels = PackRows(4, {{1, 15, 7}, {2, 3, 4}});
        auto c = [&](int i) { return Opaque(s.colors[size_t(i)]); };
        QTest::newRow("4-bit, odd width") << BuildBmp(s) << Rows({{c(2), c(3), c(4)}, {c(1), c(15), c(7)}});
    }
    {
        BmpFields s;
        s.width = 3;
        s.height = 2;
        s.bits = 8;
        s.colors = Ramp(256);
        s.pixels = PackRows(8, {{0, 200, 255}, {17, 18, 19}});
        // Captures `s` by reference, so it looks in the table as it is at the time of the call.
        // Once that is cut to 4 colours, c(4) would be out of range; those pixels are written as
        // kBlack.
        auto c = [&](int i) { return Opaque(s.colors[size_t(i)]); };
        QTest::newRow("8-bit") << BuildBmp(s) << Rows({{c(17), c(18), c(19)}, {c(0), c(200), c(255)}});
        // Same pixels with a negative height: the first stored row is now the top one.
        s.height = -2;
        QTest::newRow("8-bit, top-down") << BuildBmp(s) << Rows({{c(0), c(200), c(255)}, {c(17), c(18), c(19)}});
        s.height = 2;
        s.colorsUsed = 4;
        s.colors = Ramp(4);
        s.pixels = PackRows(8, {{3, 4, 255}, {0, 1, 2}});
        QTest::newRow("8-bit, indices beyond the table are black")
            << BuildBmp(s) << Rows({{c(0), c(1), c(2)}, {c(3), kBlack, kBlack}});
    }
    {
        BmpFields s;
        // The 12-byte core header comes with palette entries of three bytes, not four, so the
        // table is laid out differently from the rows above.
        s.headerSize = 12;
        s.width = 4;
        s.height = 2;
        s.bits = 8;
        s.colors = Ramp(256);
        s.pixels = PackRows(8, {{9, 8, 7, 6}, {250, 251, 252, 253}});
        auto c = [&](int i) { return Opaque(s.colors[size_t(i)]); };
        QTest::newRow("core 8-bit") << BuildBmp(s) << Rows({{c(250), c(251), c(252), c(253)}, {c(9), c(8), c(7), c(6)}});
    }
    {
        BmpFields s;
        s.width = 5;
        s.height = 1;
        s.bits = 16;
        // The last value has the unused top bit set, which must not matter: its channels are all
        // 16, expected as 16 * 8 + 16 / 4 = 132, or 0x84. Full channels of 31 must reach 255.
        s.pixels = PackRows(16, {{0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x4210 | 0x8000}});
        QTest::newRow("16-bit, 5-5-5") << BuildBmp(s)
            << Rows({{Opaque(0xFFFFFF), Opaque(red), Opaque(green), Opaque(blue), Opaque(0x848484)}});
        // The smallest step, 1, becomes 8 in each channel, which also shows that the channels are
        // not swapped.
        s.pixels = PackRows(16, {{0x0421, 0x0000, 0x7FFF, 0x0001, 0x0400}});
        QTest::newRow("16-bit, 5-5-5 low values") << BuildBmp(s)
            << Rows({{Opaque(0x080808), kBlack, Opaque(0xFFFFFF), Opaque(0x000008), Opaque(0x080000)}});
        s.compression = CompressionBitFields;
        s.masks = {0xF800, 0x07E0, 0x001F};
        // Green has six bits here: in 0x8410 it is 32, giving 32 * 4 + 32 / 16 = 130 (0x82), while
        // red and blue are 16 and give 0x84. Hence 0x848284 and not an even grey.
        s.pixels = PackRows(16, {{0xF800, 0x07E0, 0x001F, 0x0020, 0x8410}});
        QTest::newRow("16-bit, 5-6-5 bit fields") << BuildBmp(s)
            << Rows({{Opaque(red), Opaque(green), Opaque(blue), Opaque(0x000400), Opaque(0x848284)}});
    }
    {
        BmpFields s;
        s.width = 3;
        s.height = 2;
        s.bits = 24;
        // Three pixels take 9 bytes, and BMP rows are padded to a multiple of 4, so the second row
        // is right only if the padding is skipped.
        s.pixels = PackRows(24, {{0x112233, 0x445566, 0x778899}, {0xAABBCC, 0xDDEEFF, 0x000001}});
        QTest::newRow("24-bit") << BuildBmp(s)
            << Rows({{Opaque(0xAABBCC), Opaque(0xDDEEFF), Opaque(0x000001)},
                     {Opaque(0x112233), Opaque(0x445566), Opaque(0x778899)}});
        s.height = -2;
        QTest::newRow("24-bit, top-down") << BuildBmp(s)
            << Rows({{Opaque(0x112233), Opaque(0x445566), Opaque(0x778899)},
                     {Opaque(0xAABBCC), Opaque(0xDDEEFF), Opaque(0x000001)}});
    }
    {
        BmpFields s;
        s.width = 2;
        s.height = 2;
        s.bits = 32;
        // The four top bytes all differ, so any use of them as alpha or colour would show.
        s.pixels = PackRows(32, {{0xFF112233, 0x00445566}, {0x80778899, 0x12AABBCC}});
        QTest::newRow("32-bit, 8-8-8 with the top byte unused") << BuildBmp(s)
            << Rows({{Opaque(0x778899), Opaque(0xAABBCC)}, {Opaque(0x112233), Opaque(0x445566)}});
        s.compression = CompressionBitFields;
        s.masks = {0x0000FF, 0x00FF00, 0xFF0000};
        QTest::newRow("32-bit bit fields, red in the low byte") << BuildBmp(s)
            << Rows({{Opaque(0x998877), Opaque(0xCCBBAA)}, {Opaque(0x332211), Opaque(0x665544)}});
        // Ten-bit channels keep their top eight bits: 1023 becomes 255, 512 becomes 128 and 3
        // becomes 0, where rounding to scale would give 1. The second pixel has just the two bits
        // outside the masks set, so it is black.
        s.masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
        s.height = -1;
        s.pixels = PackRows(32, {{(1023u << 20) | (512u << 10) | 3u, 0xC0000000}});
        QTest::newRow("32-bit bit fields, 10-10-10") << BuildBmp(s) << Rows({{Opaque(0xFF8000), kBlack}});
    }
    {
        BmpFields s;
        s.width = 6;
        s.height = 3;
        s.compression = CompressionRle8;
        s.colors = Ramp(256);
        auto c = [&](int i) { return Opaque(s.colors[size_t(i)]); };
        // Row 0: a run of 3, an absolute block of 3, line end; row 1: delta
        // right by 1, a run of 2; end of bitmap; row 2 is never reached.
        s.pixels = QByteArray("\x03\x05\x00\x03\x07\x08\x09\x00\x00\x00\x00\x02\x01\x00\x02\x0A\x00\x01", 18);
        // Pixels the data never sets, whether jumped over by a delta, left at a line's end or
        // beyond the end of the bitmap, are expected black.
        const QRgb k = kBlack;
        QTest::newRow("RLE8 runs, block, delta, line end") << BuildBmp(s)
            << Rows({{k, k, k, k, k, k}, {k, c(10), c(10), k, k, k}, {c(5), c(5), c(5), c(7), c(8), c(9)}});
        s.height = -3;
        QTest::newRow("RLE8 top-down") << BuildBmp(s)
            << Rows({{c(5), c(5), c(5), c(7), c(8), c(9)}, {k, c(10), c(10), k, k, k}, {k, k, k, k, k, k}});
        s.height = 3;
        // A delta of 1 right and 2 up, then one pixel of index 4. The length is passed because the
        // data holds zero bytes, at which QByteArray would otherwise stop. There is no
        // end-of-bitmap mark, so running out of data must end the image normally.
        s.pixels = QByteArray("\x00\x02\x01\x02\x01\x04\x00\x00", 8);
        QTest::newRow("RLE8 delta up two rows") << BuildBmp(s)
            << Rows({{k, c(4), k, k, k, k}, {k, k, k, k, k, k}, {k, k, k, k, k, k}});
    }
    {
        BmpFields s;
        s.width = 4;
        s.height = 3;
        s.compression = CompressionRle8;
        s.colors = Ramp(256);
        auto c = [&](int i) { return Opaque(s.colors[size_t(i)]); };
        const QRgb k = kBlack;
        // Row 0: a run longer than the row. Row 1: an absolute block longer
        // than the row. Row 2: a pixel, a delta past the right edge and a run
        // there, then a delta below the last row and a run that must not
        // appear anywhere.
        s.pixels = QByteArray("\x0A\x01\x00\x00"
                              "\x00\x06\x02\x03\x02\x03\x02\x03\x00\x00"
                              "\x01\x05\x00\x02\x09\x00\x02\x07"
                              "\x00\x02\x00\x09\x04\x06\x00\x01",
                              30);
        // What is clipped must still be consumed: the block of six draws 2, 3, 2, 3, and its last
        // two bytes have to be skipped or they would be taken for the next run. The run of 10 must
        // not spill into the following row either.
        QTest::newRow("RLE8 clipped to the image") << BuildBmp(s)
            << Rows({{c(5), k, k, k}, {c(2), c(3), c(2), c(3)}, {c(1), c(1), c(1), c(1)}});
        // The block announces 5 pixels but just two bytes follow. Those two are drawn, the rest
        // stays black, and reading still succeeds.
        s.pixels = QByteArray("\x02\x03\x00\x05\x01\x02", 6);
        QTest::newRow("RLE8 cut off in an absolute block") << BuildBmp(s)
            << Rows({{k, k, k, k}, {k, k, k, k}, {c(3), c(3), c(1), c(2)}});
    }
    {
        BmpFields s;
        s.width = 5;
        s.height = 3;
        s.bits = 4;
        s.compression = CompressionRle4;
        s.colors = Ramp(16);
        auto c = [&](int i) { return Opaque(s.colors[size_t(i)]); };
        const QRgb k = kBlack;
        // Row 0: a run of 5 alternating 1 and 2. Row 1: an absolute block of
        // 3 nibbles (padded to a word), a run of 2. Row 2: an absolute block
        // of 5 nibbles in 3 bytes (padded to 4), clipped at the edge by one.
        s.pixels = QByteArray("\x05\x12\x00\x00"
                              "\x00\x03\x34\x50\x02\x67\x00\x00"
                              "\x01\xF0\x00\x05\x89\xAB\xC0\x00\x00\x01",
                              22);
        // Each nibble is one pixel, high nibble first: 0x12 with a count of 5 gives 1, 2, 1, 2, 1,
        // and the block 0x34 0x50 with a count of 3 gives 3, 4, 5.
        QTest::newRow("RLE4 runs and blocks") << BuildBmp(s)
            << Rows({{c(15), c(8), c(9), c(10), c(11)}, {c(3), c(4), c(5), c(6), c(7)}, {c(1), c(2), c(1), c(2), c(1)}});
        // The same run-length data with a table of 4: indices 0 to 3 keep their colours, and 4 to
        // 15 turn black.
        s.colorsUsed = 4;
        s.colors = Ramp(4);
        QTest::newRow("RLE4 indices beyond the table are black") << BuildBmp(s)
            << Rows({{k, k, k, k, k}, {c(3), k, k, k, k}, {c(1), c(2), c(1), c(2), c(1)}});
    }
}

// Draws at the image's own size, so each stored pixel lands on one target pixel and the scaling
// plays no part. Draw must report the full number of rows.
void TestCdibDraw::decodesStoredForm()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, expected);
    CDIB dib;
    QVERIFY(Read(dib, file));
    int rows = 0;
    const QImage drawn = Render(dib, expected.width(), expected.height(), 1.0, &rows);
    QCOMPARE(rows, expected.height());
    const QString difference = FirstDifference(drawn, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Large 16-bit images decode through a table of every value; the same colours come out.
void TestCdibDraw::largeSixteenBitImage()
{
    BmpFields s;
    s.width = 300;
    // Negative, so that rows[y][x] is drawn.pixel(x, y) with no flip. The 90,000 pixels outnumber
    // the 65,536 values that 16 bits can hold.
    s.height = -300;
    s.bits = 16;
    s.compression = CompressionBitFields;
    s.masks = {0xF800, 0x07E0, 0x001F};
    std::vector<std::vector<uint32_t>> rows(300, std::vector<uint32_t>(300, 0));
    rows[0][0] = 0xF800;
    rows[0][299] = 0x8410;
    rows[299][0] = 0x0020;
    rows[150][150] = 0xFFFF;
    s.pixels = PackRows(16, rows);
    CDIB dib;
    QVERIFY(Read(dib, BuildBmp(s)));
    const QImage drawn = Render(dib, 300, 300);
    QCOMPARE(drawn.pixel(0, 0), Opaque(0xFF0000));
    QCOMPARE(drawn.pixel(299, 0), Opaque(0x848284));
    QCOMPARE(drawn.pixel(0, 299), Opaque(0x000400));
    QCOMPARE(drawn.pixel(150, 150), Opaque(0xFFFFFF));
    QCOMPARE(drawn.pixel(1, 1), kBlack);
}

// A CDIB that has loaded nothing still draws: the whole card must be black, with no sentinel left
// showing.
void TestCdibDraw::blankImageIsBlack()
{
    CDIB dib;
    const QImage drawn = Render(dib, 71, 96);
    QImage black(71, 96, QImage::Format_RGB32);
    black.fill(kBlack);
    QCOMPARE(FirstDifference(drawn, black), QString());
}

void TestCdibDraw::magnifiesByWholeRowsAndColumns()
{
    CDIB dib;
    QVERIFY(Read(dib, BuildBmp(Positions(16, 16))));
    const QImage drawn = Render(dib, 71, 96);
    // Every column of the card shows one column of the image, the image's
    // columns in order, each repeated 4 or 5 times; rows exactly 6 times.
    std::vector<int> repeats(16, 0);
    for (int x = 0; x < 71; ++x) {
        const int source = PositionOf(drawn.pixel(x, 0)).x();
        // The source column under the centre of card column x, (x + 0.5) * 16 / 71 in whole
        // numbers. Columns 0 to 3 show source 0, since 7 * 16 / 142 is 0, and columns 4 to 8 show
        // source 1, which gives one run of 4 and one of 5.
        QCOMPARE(source, int((2 * x + 1) * 16 / 142));
        ++repeats[size_t(source)];
        for (int y = 0; y < 96; ++y) {
            const QPoint at = PositionOf(drawn.pixel(x, y));
            QCOMPARE(at.x(), source);
            QCOMPARE(at.y(), y / 6);
        }
    }
    for (int r : repeats)
        QVERIFY(r == 4 || r == 5);
}

void TestCdibDraw::shrinksByDroppingRowsAndColumns()
{
    CDIB dib;
    QVERIFY(Read(dib, BuildBmp(Positions(700, 900))));
    const QImage drawn = Render(dib, 71, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 71; ++x) {
            // The source pixel under the centre of each card pixel, unblended.
            const QPoint at = PositionOf(drawn.pixel(x, y));
            // The corner pixel x = 70, y = 95 comes from 141 * 700 / 142 = 695 and 191 * 900 / 192
            // = 895, so the last source columns and rows are dropped.
            QCOMPARE(at, QPoint((2 * x + 1) * 700 / 142, (2 * y + 1) * 900 / 192));
        }
}

void TestCdibDraw::sharpAtPixelRatioTwo()
{
    CDIB dib;
    QVERIFY(Read(dib, BuildBmp(Positions(300, 300))));
    // At 1x, column 0 shows source column 300 / 142 = 2. Here device columns 0 and 1 show 1 and 3,
    // so a card scaled up from the 1x result would fail.
    const QImage drawn = Render(dib, 71, 96, 2.0);
    QCOMPARE(drawn.size(), QSize(142, 192));
    // Each device pixel takes its own source pixel: twice the detail of 1x.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 142; ++x)
            QCOMPARE(PositionOf(drawn.pixel(x, y)), QPoint((2 * x + 1) * 300 / 284, (2 * y + 1) * 300 / 384));
}

void TestCdibDraw::drawsOnlyIntoItsRectangle()
{
    CDIB dib;
    QVERIFY(Read(dib, BuildBmp(Positions(16, 16))));
    for (const qreal dpr : {1.0, 2.0}) {
        QImage target(int(100 * dpr), int(120 * dpr), QImage::Format_RGB32);
        target.setDevicePixelRatio(dpr);
        target.fill(kSentinel);
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);  // the caller's hints do not blur the back
        dib.Draw(painter, 8, 11, 71, 96);
        painter.end();
        // The card in device pixels: at ratio 2 it starts at 16, 22 and measures 142 x 192.
        // Everything outside must keep the sentinel.
        const QRect card(int(8 * dpr), int(11 * dpr), int(71 * dpr), int(96 * dpr));
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const QRgb pixel = target.pixel(x, y);
                if (!card.contains(x, y)) {
                    QCOMPARE(pixel, kSentinel);
                    continue;
                }
                const int cx = x - card.left(), cy = y - card.top();
                // Measured from the card's own corner, so the offset at which it is drawn must not
                // shift the sampling. The division is in floating point and int() cuts it down to
                // the source pixel.
                QCOMPARE(PositionOf(pixel), QPoint(int((2 * cx + 1) * 16 / (142 * dpr)), int((2 * cy + 1) * 16 / (192 * dpr))));
            }
    }
}

// Every render has the same size and ratio, so a scaled copy kept from the previous image would be
// caught here.
void TestCdibDraw::showsTheImageItHoldsNow()
{
    BmpFields first;
    first.width = 1;
    first.height = 1;
    first.bits = 24;
    first.pixels = PackRows(24, {{0x123456}});
    BmpFields second = first;
    second.pixels = PackRows(24, {{0x654321}});

    CDIB dib;
    QVERIFY(Read(dib, BuildBmp(first)));
    QCOMPARE(Render(dib, 71, 96).pixel(35, 50), Opaque(0x123456));
    QVERIFY(Read(dib, BuildBmp(second)));
    QCOMPARE(Render(dib, 71, 96).pixel(35, 50), Opaque(0x654321));
    // A failed read must leave the image held before it in place, as the next render checks.
    QVERIFY(!Read(dib, QByteArray("BM not really a bitmap at all, but long enough to be read")));
    QCOMPARE(Render(dib, 71, 96).pixel(35, 50), Opaque(0x654321));
    // Replaces the loaded image, so its colour must be gone from the next render.
    QVERIFY(dib.CreateBlank(4, 4));
    QCOMPARE(Render(dib, 71, 96).pixel(35, 50), kBlack);
}

void TestCdibDraw::sizesAndRatiosAreKeptApart()
{
    CDIB dib;
    QVERIFY(Read(dib, BuildBmp(Positions(16, 16))));
    const QImage card1 = Render(dib, 71, 96, 1.0);
    const QImage card2 = Render(dib, 71, 96, 2.0);
    // More sizes than the cache keeps, then the first again.
    for (int w = 10; w < 16; ++w) {
        // With 16 rows the height is 1:1. The last column samples (2 * w - 1) * 16 / (2 * w),
        // which is 15 for each of these widths, so the corner must show 15, 15.
        const QImage other = Render(dib, w, 16);
        QCOMPARE(other.size(), QSize(w, 16));
        QCOMPARE(PositionOf(other.pixel(w - 1, 15)), QPoint(15, 15));
    }
    // Whether still cached or scaled afresh, both ratios must give the same pixels as the first
    // time, and not each other's.
    QCOMPARE(FirstDifference(Render(dib, 71, 96, 1.0), card1), QString());
    QCOMPARE(FirstDifference(Render(dib, 71, 96, 2.0), card2), QString());
}

void TestCdibDraw::drawsNothingWhereItCannot()
{
    CDIB dib;
    QVERIFY(Read(dib, BuildBmp(Positions(4, 4))));
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(kSentinel);
    {
        // The inner scope ends this painter before another one is opened on the same target; a
        // QImage takes one active painter at a time.
        QPainter painter(&target);
        QCOMPARE(dib.Draw(painter, 0, 0, 0, 5), 0);
        QCOMPARE(dib.Draw(painter, 0, 0, 5, -5), 0);
    }
    // Never begun on a device, so Draw has nothing to paint on and must return 0.
    QPainter idle;
    QCOMPARE(dib.Draw(idle, 0, 0, 5, 5), 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            QCOMPARE(target.pixel(x, y), kSentinel);

    // Unlike a failed read, a failed CreateBlank gives up the image held before: the 4 x 4 one no
    // longer draws.
    QVERIFY(!dib.CreateBlank(0x7FFFFFFF, 2));  // an image too big leaves none to draw
    QPainter painter(&target);
    QCOMPARE(dib.Draw(painter, 0, 0, 5, 5), 0);
    QVERIFY(dib.CreateBlank(0, 0));  // an empty image draws nothing either
    QCOMPARE(dib.Draw(painter, 0, 0, 5, 5), 0);
    painter.end();
    QCOMPARE(target.pixel(2, 2), kSentinel);
}

void TestCdibDraw::readsOnlyWhatItShows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("most");  // bytes that reading and drawing a card at 1x and 2x may read

    // 96 of the 900 rows are shown at 1x and 192 at 2x, each read no further
    // than its last column shown.
    const QByteArray positions = BuildBmp(Positions(1200, 900));
    // 54 bytes are the file header (14) and info header (40). 96 + 192 = 288 rows of 1200 * 3
    // bytes make a limit of 1,036,854, about a third of the 3,240,000 bytes of pixels.
    QTest::newRow("24-bit 1200 x 900") << positions << qint64(54 + 288 * 1200 * 3);

    // Pixel data counted by the file size far beyond what the rows need.
    BmpFields tail = Positions(300, 200);
    // The rows need 200 * 900 = 180,000 bytes; reading the extra 8 MiB would go far over the
    // limit.
    tail.pixels += QByteArray(8 << 20, '\x7F');
    QTest::newRow("24-bit, 8 MiB more than the rows") << BuildBmp(tail) << qint64(54 + 288 * 300 * 3);

    // Run-length data is read piece by piece up to the end of the bitmap.
    BmpFields rle;
    rle.width = 4000;
    rle.height = 4000;
    rle.compression = CompressionRle8;
    rle.colors = Ramp(256);
    // A run of 255, a line end and the end of the bitmap, 6 bytes in all; the filler after them
    // has no meaning for the image.
    rle.pixels = QByteArray("\xFF\x07\x00\x00\x00\x01", 6) + QByteArray(4 << 20, '\x05');
    // The headers, 256 palette entries of 4 bytes and 128 KiB for the data over both renders, so
    // reading through the 4 MiB of filler would fail.
    QTest::newRow("RLE8, 4 MiB after its end") << BuildBmp(rle) << qint64(54 + 1024 + 2 * 65536);
}

void TestCdibDraw::readsOnlyWhatItShows()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, most);
    // One count covers loading and both renders, as the limits in the data rows do.
    auto bytesRead = std::make_shared<qint64>(0);
    auto buffer = std::make_unique<CountingBuffer>(bytesRead);
    buffer->setData(file);
    QVERIFY(buffer->open(QIODevice::ReadOnly));
    CDIB dib;
    QVERIFY(dib.ReadFrom(std::move(buffer)));
    const QImage card1 = Render(dib, 71, 96, 1.0);
    const QImage card2 = Render(dib, 71, 96, 2.0);
    QVERIFY2(*bytesRead <= most, qPrintable(QString("%1 bytes read").arg(*bytesRead)));
    // The last pixel of each card must have been drawn, or a CDIB that read and drew nothing would
    // pass the limit.
    QVERIFY(card1.pixel(70, 95) != kSentinel && card2.pixel(141, 191) != kSentinel);
    // The other two images are not checked for position. Here the corner must come from 283 * 1200
    // / 284 = 1195 and 383 * 900 / 384 = 897, so reading less has not moved the sampling.
    if (dib.GetWidth() == 1200)  // the positions image: each card pixel from the source pixel under it
        QCOMPARE(PositionOf(card2.pixel(141, 191)), QPoint(283 * 1200 / 284, 383 * 900 / 384));
}

QTEST_MAIN(TestCdibDraw)
#include "tst_cdibdraw.moc"
