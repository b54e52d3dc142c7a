// Reading bitmap files into a CDIB, and the palettes built from them.
#include "bmpbuilder.h"
#include "cbackpalette.h"
#include "cdib.h"
#include "bitmapfiles.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds bitmap files in memory, sound or damaged in one chosen place, and checks which ones CDIB
// takes, what header block it then holds, what it draws and which palette CBackPalette makes from
// it. The makers Indexed, TrueColor, Core and EmptyRle fill a BmpFields, a test alters single
// fields, and BuildBmp turns the result into bytes. These go through Write into a numbered file
// for LoadFile, or into a buffer for ReadFrom. Header checks read the block with the little-endian
// helpers here, while image checks compare Picture() with a reference image. The tests share only
// the temporary folder and its file counter.
uint32_t Field32(std::span<const uint8_t> h, int at)
{
    return uint32_t(h[size_t(at)]) | (uint32_t(h[size_t(at) + 1]) << 8) | (uint32_t(h[size_t(at) + 2]) << 16)
        | (uint32_t(h[size_t(at) + 3]) << 24);
}

// Low byte first, as in Field32. The caller must keep at + 1 inside the block, since indexing a
// span promises no range check.
uint16_t Field16(std::span<const uint8_t> h, int at)
{
    return uint16_t(h[size_t(at)] | (h[size_t(at) + 1] << 8));
}

// Colour-table entry i of a header block as 0xRRGGBB, checking its reserved byte is 0.
uint32_t TableEntry(std::span<const uint8_t> h, int i)
{
    // Each entry takes four bytes in the order blue, green, red, reserved, so entry 2 starts 8
    // bytes after the header.
    const size_t at = size_t(kInfoHeaderSize + 4 * i);
    // The reserved byte lands in bits 24 to 31, so an entry where it is not 0 cannot equal a plain
    // 0xRRGGBB colour and the comparison fails.
    return (uint32_t(h[at + 2]) << 16) | (uint32_t(h[at + 1]) << 8) | h[at] | (uint32_t(h[at + 3]) << 24);
}

// Makes a 5 x 3 image of colour indices. tableSize is the number of colours written and colorsUsed
// the number the header claims; they are separate so that a test can make them disagree, as
// Indexed(8, 2, 0xFFFFFFFF) does.
BmpFields Indexed(uint16_t bits, int tableSize, uint32_t colorsUsed = 0)
{
    BmpFields s;
    s.width = 5;
    s.height = 3;
    s.bits = bits;
    s.colorsUsed = colorsUsed;
    s.colors = Ramp(tableSize);
    // The highest index the depth can hold: 1 for 1 bit, 15 for 4 bits, 255 for 8. With a table of
    // only 20 colours the 255 points past its end, and such a file is still expected to load.
    const uint32_t top = bits >= 8 ? 255 : (1u << bits) - 1;
    s.pixels = PackRows(bits, {{0, 1, top, 1, 0}, {1, 0, 1, 0, 1}, {top, top, 0, 0, 1}});
    return s;
}

// Makes a 3 x 2 image of direct colours, with a colour table only on request. At 24 bits a row is
// 9 bytes padded to 12, so the pixels take 24 bytes, a number several cases below count on. At 16
// bits PackRows keeps the low half of each value, so 0x112233 is stored as 0x2233.
BmpFields TrueColor(uint16_t bits, int tableSize = 0, uint32_t colorsUsed = 0)
{
    BmpFields s;
    s.width = 3;
    s.height = 2;
    s.bits = bits;
    s.colorsUsed = colorsUsed;
    s.colors = Ramp(tableSize);
    s.pixels = PackRows(bits, {{0x112233, 0x445566, 0x778899}, {0xAABBCC, 0xDDEEFF, 0x000001}});
    return s;
}

// An RLE8 image whose pixel data is only an end-of-bitmap code.
BmpFields EmptyRle(int32_t width, int32_t height)
{
    BmpFields s;
    s.width = width;
    s.height = height;
    s.compression = CompressionRle8;
    s.colors = Ramp(256);
    // The explicit length is needed because the literal begins with a zero byte, where a plain C
    // string would end. Two bytes are enough for any width and height, which lets the size limits
    // be tried with tiny files.
    s.pixels = QByteArray("\x00\x01", 2);
    return s;
}

// Puts the Indexed image behind a 12-byte header, after which BuildBmp writes table entries of
// three bytes instead of four. At 24 bits the index values would make almost black pixels, so real
// colours replace them; the first row has different red, green and blue parts, which brings out
// swapped channels.
BmpFields Core(uint16_t bits, int tableSize)
{
    BmpFields s = Indexed(bits, tableSize);
    s.headerSize = 12;
    if (bits == 24) {
        s.colors.clear();
        s.pixels = PackRows(24, {{0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F},
                                 {0x111111, 0x222222, 0x333333, 0x444444, 0x555555},
                                 {0x666666, 0x777777, 0x888888, 0x999999, 0xAAAAAA}});
    }
    return s;
}

// The image as drawn at its own size, one device pixel to each of its pixels.
QImage Picture(CDIB& dib)
{
    // The height is negative for an image stored top-down. Widening it to 64 bits before abs()
    // keeps the result defined even for -2^31.
    QImage target(dib.GetWidth(), int(std::abs(int64_t(dib.GetHeight()))), QImage::Format_RGB32);
    // A fill unlike the black of a blank image, so that a Draw that paints nothing cannot pass for
    // one.
    target.fill(Qt::magenta);
    QPainter painter(&target);
    dib.Draw(painter, 0, 0, target.width(), target.height());
    return target;
}

// The picture of a file read by itself, or a null image when it is refused.
QImage PictureOf(const QByteArray& file)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(file);
    CDIB dib;
    // The null image returned on refusal equals no image that has pixels, so a reference file that
    // fails to load makes the comparison fail instead of passing unnoticed.
    if (!buffer->open(QIODevice::ReadOnly) || !dib.ReadFrom(std::move(buffer)))
        return {};
    return Picture(dib);
}

// A file with a later header: `s` written with its masks (bit fields) or
// zeros in place of the bytes that follow the first 40 of the header.
QByteArray WithLaterHeader(BmpFields s, int headerSize)
{
    std::vector<uint32_t> tail = s.masks;
    // BuildBmp writes the masks right after the first 40 header bytes, so they can serve as the
    // rest of a longer header: 124 bytes need (124 - 40) / 4 = 21 words, 52 bytes need 3.
    tail.resize(size_t(headerSize - 40) / 4, 0);
    s.headerSize = 40;
    s.masks = tail;
    // The tail counts as bytes before the pixels, so the default pixel offset and file size
    // already suit the longer header. Only the header size field still says 40.
    QByteArray file = BuildBmp(s);
    // The header size is the first field after the 14-byte file header, stored low byte first in
    // bytes 14 to 17.
    for (int i = 0; i < 4; ++i)
        file[14 + i] = char((uint32_t(headerSize) >> (8 * i)) & 0xFF);
    return file;
}

}  // namespace

class TestCdib : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsOrRefuses_data();
    void readsOrRefuses();
    void infoColourTableIsReadAsStored();
    void coreHeaderIsWidened_data();
    void coreHeaderIsWidened();
    void coreSizesAreUnsigned();
    void pixelsAreReadWhereTheHeaderSays_data();
    void pixelsAreReadWhereTheHeaderSays();
    void imageMagickBitmapsLoad_data();
    void imageMagickBitmapsLoad();
    void refusedFileLeavesPreviousImage_data();
    void refusedFileLeavesPreviousImage();
    void readsFromTheDevicePosition();
    void loadFileRefusesWhatIsNoFile();
    void newObjectIsBlank();
    void createBlankMakesGreyRampImage();
    void colorCountOfHeaders_data();
    void colorCountOfHeaders();
    void paletteFromColourTable_data();
    void paletteFromColourTable();
    void failedPaletteKeepsEarlierOne();

private:
    QString Write(const QByteArray& bytes);
    QTemporaryDir dir;
    // Raised before each use, so every file gets a new name and no test reads what an earlier one
    // wrote.
    int fileNumber = 0;
};

void TestCdib::init()
{
    // When this fails, QtTest skips the test that was about to run.
    QVERIFY(dir.isValid());
}

QString TestCdib::Write(const QByteArray& bytes)
{
    return WriteFile(QDir(dir.path()), QStringLiteral("f%1.bmp").arg(++fileNumber), bytes);
}

void TestCdib::readsOrRefuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("colorCount");  // ColorCount of the header block after an accepted read

    // Refused files can leave out the colour count, because readsOrRefuses() returns before it
    // compares it.
    auto add = [](const char* name, const BmpFields& s, bool accepted, int colors = 0) {
        QTest::newRow(name) << BuildBmp(s) << accepted << colors;
    };
    add("1-bit, colours used 0", Indexed(1, 2), true, 2);
    add("4-bit, colours used 0", Indexed(4, 16), true, 16);
    add("8-bit, colours used 0", Indexed(8, 256), true, 256);
    add("24-bit, no table", TrueColor(24), true, 0);
    add("24-bit, colours used 20", TrueColor(24, 20, 20), true, 20);
    add("16-bit, no table", TrueColor(16), true, 0);
    add("32-bit, no table", TrueColor(32), true, 0);
    add("8-bit, colours used 20", Indexed(8, 20, 20), true, 20);
    add("8-bit, colours used 256", Indexed(8, 256, 256), true, 256);
    // The claimed number may exceed the 16 colours that 4-bit indices can reach. The bound is 256
    // at any depth tried here, and 257 is refused further down.
    add("4-bit, colours used 256", Indexed(4, 256, 256), true, 256);
    add("core 4-bit", Core(4, 16), true, 16);
    add("core 8-bit", Core(8, 256), true, 256);
    add("core 24-bit", Core(24, 0), true, 0);
    // 8192 x 8192 is 2^26 pixels. The next case has the same area with one side of 32768, so the
    // two limits are met separately; the refused sizes further down each go one step past one of
    // them.
    add("RLE8 at the largest area", EmptyRle(8192, 8192), true, 256);
    add("RLE8 at the widest side", EmptyRle(32768, 2048), true, 256);
    add("RLE8 top-down", EmptyRle(4, -4), true, 256);
    {
        BmpFields s = TrueColor(16);
        s.compression = CompressionBitFields;
        // Five bits of red, six of green and five of blue.
        s.masks = {0xF800, 0x07E0, 0x001F};
        add("16-bit bit fields", s, true, 0);
        // The file ends within the masks; the pixel offset points back into the header.
        s.masks.pop_back();
        s.pixels.clear();
        // Two masks and no pixels leave 14 + 40 + 8 = 62 bytes. The 16 bytes of pixels counted
        // from offset 14 end at 30, inside the file, so a lack of pixel bytes cannot be what
        // refuses it.
        s.pixelOffset = 14;
        add("bit fields, masks cut short", s, false);
    }

    {
        BmpFields s = Indexed(8, 256);
        s.headerSize = 64;
        add("64-byte header", s, false);
        s.headerSize = 100;
        add("100-byte header", s, false);
        s.headerSize = 124;
        // Leaves the file header and 100 of the 124 header bytes.
        s.truncateTo = 14 + 100;
        add("124-byte header cut short", s, false);
    }
    {
        // The headers of later versions of the format are refused, however sound the image behind them.
        BmpFields fields = TrueColor(16);
        fields.compression = CompressionBitFields;
        fields.masks = {0xF800, 0x07E0, 0x001F};
        for (const int size : {52, 56, 64, 108, 124}) {
            const QByteArray tail = ", " + QByteArray::number(size) + "-byte header";
            QTest::newRow(("8-bit" + tail).constData()) << WithLaterHeader(Indexed(8, 256), size) << false << 0;
            QTest::newRow(("24-bit" + tail).constData()) << WithLaterHeader(TrueColor(24), size) << false << 0;
            QTest::newRow(("16-bit bit fields" + tail).constData()) << WithLaterHeader(fields, size) << false << 0;
        }
    }
    {
        // A complete core-header file is refused when shorter than 54 bytes.
        BmpFields s = Indexed(1, 2);
        s.headerSize = 12;
        s.width = 2;
        s.height = 2;
        s.pixels = PackRows(1, {{0, 1}, {1, 0}});
        // The file has 14 + 12 header bytes, two colours of 3 bytes and two rows of 4, 40 in all.
        // The check keeps the case meaningful should the builder change.
        QVERIFY(BuildBmp(s).size() < 54);
        add("core file under 54 bytes", s, false);
    }
    {
        BmpFields s = TrueColor(24);
        // One byte less than a file header and a 40-byte header together.
        s.truncateTo = 53;
        add("53 bytes", s, false);
        s.truncateTo = 10;
        add("10 bytes", s, false);
        s.truncateTo = 0;
        add("empty file", s, false);
    }
    {
        BmpFields s = TrueColor(24);
        s.type = "MB";
        add("not BM", s, false);
    }
    {
        BmpFields s = TrueColor(24);
        s.fileSize = 0;
        add("file size 0", s, false);
        // The pixels of this image start at 14 + 40 = 54, one byte past the claimed end.
        s.fileSize = 53;
        add("file size below the pixel offset", s, false);
        // The real file has 54 + 24 = 78 bytes, so the field claims 79.
        s.fileSize = uint32_t(BuildBmp(TrueColor(24)).size() + 1);
        add("file size beyond the file", s, false);
        s.fileSize = 0xFFFFFFFF;
        add("file size 4 GiB", s, false);
    }
    {
        BmpFields s = TrueColor(24);
        s.pixelOffset = 0x7FFFFF00;
        // Offset and file size agree with each other, leaving exactly room for the 24 pixel bytes.
        // Only the real length of the file shows that they are wrong.
        s.fileSize = 0x7FFFFF00 + 24;
        add("pixel offset beyond the file", s, false);
    }
    {
        BmpFields s = Indexed(8, 256);
        // Keeps both headers and 100 of the 256 four-byte entries.
        s.truncateTo = 54 + 4 * 100;
        add("colour table cut short", s, false);
        BmpFields c = Core(8, 256);
        // Cuts inside an entry: 100 whole ones of three bytes and the first byte of the next.
        c.truncateTo = 14 + 12 + 3 * 100 + 1;
        add("core colour table cut short", c, false);
    }
    {
        BmpFields s = TrueColor(24);
        // BuildBmp counts the pixels it is given, so the file size field shrinks along with them.
        // The missing byte shows only against the 2 x 12 bytes that the rows need.
        s.pixels.chop(1);
        add("pixel block one byte short", s, false);
        BmpFields b = Indexed(1, 2);
        // Five 1-bit pixels fit in one byte, padded to 4, so this removes exactly one row.
        b.pixels.chop(4);
        add("1-bit pixel block a row short", b, false);
    }
    add("colours used 257", Indexed(8, 257, 257), false);
    // At four bytes an entry, a table of this many colours has a size that does not fit in 32
    // bits.
    add("colours used 2^32-1", Indexed(8, 2, 0xFFFFFFFF), false);
    {
        BmpFields s = Indexed(8, 256);
        s.width = 0;
        add("width 0", s, false);
        s.width = -5;
        add("negative width", s, false);
        s.width = 5;
        s.height = 0;
        add("height 0", s, false);
        s.height = INT32_MIN;
        // This height has no positive counterpart in 32 bits, so a row count cannot be had by
        // negating it there.
        add("height -2^31", s, false);
    }
    add("RLE8 above the largest area", EmptyRle(8192, 8193), false);
    // The area is tiny here and in the next case, so only the limit on a side can refuse them. For
    // a top-down image it applies to the height without its sign.
    add("RLE8 wider than the widest side", EmptyRle(32769, 1), false);
    add("RLE8 taller than the widest side", EmptyRle(1, -32769), false);
    {
        BmpFields s = Indexed(8, 256);
        s.bits = 2;
        add("2 bits per pixel", s, false);
        s.bits = 0;
        add("0 bits per pixel", s, false);
        BmpFields r = EmptyRle(4, 4);
        // Each run-length kind goes with one depth, RLE8 with 8 bits and RLE4 with 4. The cases up
        // to "RLE4 with 8 bits" try both right and wrong pairs with the same pixel data.
        r.bits = 4;
        r.colors = Ramp(16);
        add("RLE8 with 4 bits", r, false);
        r.compression = CompressionRle4;
        add("RLE4 with 4 bits", r, true, 16);
        r.bits = 8;
        r.colors = Ramp(256);
        add("RLE4 with 8 bits", r, false);
        BmpFields t = TrueColor(24);
        t.compression = CompressionBitFields;
        t.masks = {0xFF0000, 0xFF00, 0xFF};
        add("bit fields with 24 bits", t, false);
        t.compression = 4;
        t.masks.clear();
        add("JPEG compression", t, false);
    }
}

void TestCdib::readsOrRefuses()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, accepted);
    QFETCH(int, colorCount);

    CDIB dib;
    QCOMPARE(dib.LoadFile(Write(file).toStdString()), accepted);
    if (!accepted) {
        QCOMPARE(dib.GetWidth(), 16);  // still the blank image
        return;
    }
    QCOMPARE(ColorCount(dib.HeaderBlock()), colorCount);
    // This holds for files with a core header too, since the block always has the 40-byte form
    // after an accepted read.
    QCOMPARE(Field32(dib.HeaderBlock(), 0), 40u);
    QVERIFY(dib.GetWidth() > 0);
}

void TestCdib::infoColourTableIsReadAsStored()
{
    BmpFields s = Indexed(8, 20, 20);
    CDIB dib;
    QVERIFY(dib.LoadFile(Write(BuildBmp(s)).toStdString()));
    const auto h = dib.HeaderBlock();
    QCOMPARE(dib.GetWidth(), 5);
    QCOMPARE(dib.GetHeight(), 3);
    QCOMPARE(Field16(h, 14), 8);
    // The number stays as the file gave it and is not raised to the full 256.
    QCOMPARE(Field32(h, 32), 20u);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(TableEntry(h, i), s.colors[size_t(i)]);
    for (size_t at = kInfoHeaderSize + 4 * 20; at < h.size(); ++at)
        QCOMPARE(h[at], 0);  // the rest of the table stays empty
}

void TestCdib::coreHeaderIsWidened_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("entries");
    QTest::newRow("4-bit") << 4 << 16;
    QTest::newRow("8-bit") << 8 << 256;
    QTest::newRow("24-bit") << 24 << 0;
}

void TestCdib::coreHeaderIsWidened()
{
    QFETCH(int, bits);
    QFETCH(int, entries);
    const BmpFields s = Core(uint16_t(bits), entries);
    CDIB dib;
    QVERIFY(dib.LoadFile(Write(BuildBmp(s)).toStdString()));
    const auto h = dib.HeaderBlock();
    QCOMPARE(Field32(h, 0), 40u);
    QCOMPARE(dib.GetWidth(), 5);
    QCOMPARE(dib.GetHeight(), 3);
    QCOMPARE(Field16(h, 12), 1);
    QCOMPARE(int(Field16(h, 14)), bits);
    for (int at = 16; at < 40; at += 4)
        QCOMPARE(Field32(h, at), 0u);  // compression, image size, resolutions, colours used and important
    // The file stored these entries in three bytes each; in the block they take four.
    for (int i = 0; i < entries; ++i)
        QCOMPARE(TableEntry(h, i), s.colors[size_t(i)]);  // reserved byte 0
    // The same pixels as the same image with an info header.
    BmpFields info = s;
    // Nothing but the header form changes: BuildBmp writes the same colours and rows, now with
    // four-byte entries.
    info.headerSize = 40;
    QCOMPARE(Picture(dib), PictureOf(BuildBmp(info)));
}

// The 16-bit sizes of a core header are unsigned: 32768 rows is a tall image, not a top-down one.
void TestCdib::coreSizesAreUnsigned()
{
    BmpFields s;
    s.headerSize = 12;
    s.width = 1;
    // 32768 is 0x8000, which a signed 16-bit read would turn into -32768.
    s.height = 32768;
    s.bits = 1;
    s.colors = Ramp(2);
    // A row of a single 1-bit pixel still takes 4 bytes in the file.
    s.pixels = QByteArray(4 * 32768, '\0');
    CDIB dib;
    QVERIFY(dib.LoadFile(Write(BuildBmp(s)).toStdString()));
    QCOMPARE(dib.GetHeight(), 32768);
}

void TestCdib::pixelsAreReadWhereTheHeaderSays_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray plain = BuildBmp(TrueColor(24));

    // The pixels start at the pixel offset, whatever lies between.
    BmpFields gap = TrueColor(24);
    const QByteArray rows = gap.pixels;
    // BuildBmp has no field for a gap, so the filler goes in front of the rows and counts as
    // pixels. The pixel offset therefore still points at the filler and is corrected below.
    gap.pixels = QByteArray("gap!") + rows;
    const QByteArray file = BuildBmp(gap);
    QByteArray moved = file;
    // The file has 54 + 4 + 24 = 82 bytes; less the 24 of the rows, that gives 58, just past the
    // filler.
    const uint32_t offset = uint32_t(file.size() - rows.size());
    // The pixel offset is stored in bytes 10 to 13 of the file header, low byte first.
    for (int i = 0; i < 4; ++i)
        moved[10 + i] = char((offset >> (8 * i)) & 0xFF);
    QTest::newRow("24-bit, offset past a gap") << moved;

    // Bytes beyond what the file size counts, or beyond what the rows need.
    BmpFields longer = TrueColor(24);
    longer.pixels += QByteArray("trailing");
    QTest::newRow("24-bit, trailing bytes counted") << BuildBmp(longer);
    // The inner BuildBmp runs while fileSize is still unset and so gives the full 86 bytes. Taking
    // off the 8 trailing ones leaves 78, where the rows end.
    longer.fileSize = uint32_t(BuildBmp(longer).size() - 8);
    QTest::newRow("24-bit, trailing bytes not counted") << BuildBmp(longer);
}

// Each file shows the plain 3 x 2 true-colour image.
void TestCdib::pixelsAreReadWhereTheHeaderSays()
{
    QFETCH(QByteArray, file);
    CDIB dib;
    QVERIFY(dib.LoadFile(Write(file).toStdString()));
    QCOMPARE(Picture(dib), PictureOf(BuildBmp(TrueColor(24))));
}

void TestCdib::imageMagickBitmapsLoad_data()
{
    QTest::addColumn<QString>("format");     // the output's prefix, empty for convert's default
    QTest::addColumn<QStringList>("options"); // given to convert before the output file
    QTest::addColumn<int>("headerSize");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("compression");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("default, true colour") << "" << QStringList{} << 124 << 24 << 0 << false;
    QTest::newRow("default, palette") << "" << QStringList{"-type", "Palette"} << 124 << 4 << 0 << false;
    QTest::newRow("BMP3:, true colour") << "BMP3" << QStringList{} << 40 << 24 << 0 << true;
    QTest::newRow("BMP3:, palette") << "BMP3" << QStringList{"-type", "Palette"} << 40 << 4 << 0 << true;
    QTest::newRow("BMP2:, true colour") << "BMP2" << QStringList{} << 12 << 24 << 0 << true;
}

// Bitmaps from ImageMagick's convert: its default output has a 124-byte header and is
// refused; its BMP3: and BMP2: output shows the picture it was made from, pixel for pixel.
void TestCdib::imageMagickBitmapsLoad()
{
    QFETCH(QString, format);
    QFETCH(QStringList, options);
    QFETCH(int, headerSize);
    QFETCH(int, bits);
    QFETCH(int, compression);
    QFETCH(bool, accepted);
    const QImage source = SixColourPicture();
    const QString bmp = dir.filePath(QString("magick-%1.bmp").arg(++fileNumber));
    const QString problem = ConvertWithImageMagick(source, bmp, format, options);
    // An empty text means the conversion worked; any other is printed as the reason for the
    // failure.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Makes sure convert wrote the kind of header this row is about, so that the outcome below is
    // not the result of some other format.
    QCOMPARE(BitmapHeaderSize(bmp), headerSize);
    QFile file(bmp);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto* header = reinterpret_cast<const uint8_t*>(bytes.constData()) + 14;
    // The bit depth follows two 16-bit sizes and the planes in a 12-byte header, at byte 10, but
    // two 32-bit sizes and the planes in the longer ones, at byte 14.
    QCOMPARE(int(Field16({header, 16}, headerSize == 12 ? 10 : 14)), bits);
    // A 12-byte header has no compression field; byte 16 already lies behind it.
    if (headerSize != 12)
        QCOMPARE(int(Field32({header, 20}, 16)), compression);

    CDIB dib;
    QCOMPARE(dib.LoadFile(bmp.toStdString()), accepted);
    if (accepted)
        QCOMPARE(Picture(dib), source);
    else
        QCOMPARE(dib.GetWidth(), 16);  // still the blank image
}

void TestCdib::refusedFileLeavesPreviousImage_data()
{
    QTest::addColumn<QByteArray>("bad");
    BmpFields s = Indexed(8, 256);
    s.headerSize = 64;
    QTest::newRow("64-byte header") << BuildBmp(s);
    s = TrueColor(24);
    s.fileSize = 0;
    QTest::newRow("file size 0") << BuildBmp(s);
    s = TrueColor(24);
    s.pixels.chop(3);
    QTest::newRow("pixels cut short") << BuildBmp(s);
    s = Indexed(8, 256);
    // Ends inside the table: 300 - 54 = 246 bytes hold 61 entries and half of the next.
    s.truncateTo = 300;
    QTest::newRow("colour table cut short") << BuildBmp(s);
    // The text has 63 bytes, more than the 54 below which any file is refused, so its length alone
    // does not rule it out.
    QTest::newRow("not a bitmap") << QByteArray("This is a text file, long enough to pass for a header of sorts.");
}

void TestCdib::refusedFileLeavesPreviousImage()
{
    QFETCH(QByteArray, bad);
    const BmpFields good = Indexed(4, 16, 16);
    CDIB dib;
    QVERIFY(dib.LoadFile(Write(BuildBmp(good)).toStdString()));
    // A copy, so that it keeps the state from before the bad file is read.
    const std::vector<uint8_t> header(dib.HeaderBlock().begin(), dib.HeaderBlock().end());
    const QImage picture = Picture(dib);

    QVERIFY(!dib.LoadFile(Write(bad).toStdString()));
    // Giving both ends of both ranges makes a change of length count as a difference too.
    QVERIFY(std::equal(header.begin(), header.end(), dib.HeaderBlock().begin(), dib.HeaderBlock().end()));
    QCOMPARE(Picture(dib), picture);
}

void TestCdib::readsFromTheDevicePosition()
{
    const BmpFields s = TrueColor(24);
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(QByteArray("prefix-") + BuildBmp(s));
    QVERIFY(buffer->open(QIODevice::ReadOnly));
    // Skips the 7 bytes of the prefix. Pixel offset and file size in the header must then count
    // from the "BM" and not from the start of the device, or the pixels would be read 7 bytes too
    // early.
    QVERIFY(buffer->seek(7));
    CDIB dib;
    QVERIFY(dib.ReadFrom(std::move(buffer)));
    QCOMPARE(dib.GetWidth(), 3);
    QCOMPARE(Picture(dib), PictureOf(BuildBmp(s)));
}

void TestCdib::loadFileRefusesWhatIsNoFile()
{
    CDIB dib;
    QVERIFY(!dib.LoadFile(dir.filePath("missing.bmp").toStdString()));
    QVERIFY(!dib.LoadFile(dir.path().toStdString()));
    QVERIFY(!dib.LoadFile(std::string()));
    // None of the three refusals has disturbed the blank image the object began with.
    QCOMPARE(dib.GetWidth(), 16);

    // A name in UTF-8 is found.
    const QString path = WriteFile(QDir(dir.path()), QStringLiteral("Rückseite ♣.bmp"), BuildBmp(TrueColor(24)));
    QVERIFY(!path.isEmpty());
    QVERIFY(dib.LoadFile(path.toStdString()));
    QCOMPARE(dib.GetWidth(), 3);
}

void TestCdib::newObjectIsBlank()
{
    CDIB dib;
    QCOMPARE(dib.GetWidth(), 16);
    QCOMPARE(dib.GetHeight(), 16);
    const auto h = dib.HeaderBlock();
    QCOMPARE(int(h.size()), kHeaderBlockSize);
    QCOMPARE(Field16(h, 14), 8);
    QCOMPARE(ColorCount(h), 256);
    QImage black(16, 16, QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(Picture(dib), black);
}

void TestCdib::createBlankMakesGreyRampImage()
{
    CDIB dib;
    QVERIFY(dib.CreateBlank(5, 3));
    const auto h = dib.HeaderBlock();
    QCOMPARE(Field32(h, 0), 40u);
    QCOMPARE(dib.GetWidth(), 5);
    QCOMPARE(dib.GetHeight(), 3);
    QCOMPARE(Field16(h, 12), 1);
    QCOMPARE(Field16(h, 14), 8);
    for (int at = 16; at < 40; at += 4)
        QCOMPARE(Field32(h, at), 0u);
    // The product repeats i in all three channels, so entry 128 is 0x808080.
    for (int i = 0; i < 256; ++i)
        QCOMPARE(TableEntry(h, i), uint32_t(i) * 0x010101u);
    QImage black(5, 3, QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(Picture(dib), black);

    // 100000 x 100000 is 10^10 pixels, more than 32 bits can count. Unlike a refused LoadFile,
    // this failure does not keep the earlier image: the block is empty and the width 0 afterwards.
    QVERIFY(!dib.CreateBlank(100000, 100000));
    QVERIFY(dib.HeaderBlock().empty());
    QCOMPARE(dib.GetWidth(), 0);
}

void TestCdib::colorCountOfHeaders_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("info");
    QTest::addColumn<int>("count");

    auto info = [](uint16_t bits, uint32_t used) {
        QByteArray h;
        Append32(h, 40);
        Append32(h, 1);
        Append32(h, 1);
        Append16(h, 1);
        Append16(h, bits);
        // These 16 bytes stand for compression, image size and both resolutions, and bring the
        // colours used to byte 32.
        h.append(QByteArray(16, '\0'));
        Append32(h, used);
        Append32(h, 0);
        return h;
    };
    auto core = [](uint16_t bits) {
        QByteArray h;
        Append32(h, 12);
        Append16(h, 1);
        Append16(h, 1);
        Append16(h, 1);
        Append16(h, bits);
        return h;
    };
    QTest::newRow("info 1") << info(1, 0) << true << 2;
    QTest::newRow("info 4") << info(4, 0) << true << 16;
    QTest::newRow("info 8") << info(8, 0) << true << 256;
    QTest::newRow("info 16") << info(16, 0) << true << 0;
    QTest::newRow("info 24") << info(24, 0) << true << 0;
    QTest::newRow("info 32") << info(32, 0) << true << 0;
    QTest::newRow("info 8, used 20") << info(8, 20) << true << 20;
    // Above 8 bits the count is 0 only when the header names no number; a number it does name is
    // taken as it is.
    QTest::newRow("info 24, used 7") << info(24, 7) << true << 7;
    QTest::newRow("core 1") << core(1) << false << 2;
    QTest::newRow("core 4") << core(4) << false << 16;
    QTest::newRow("core 8") << core(8) << false << 256;
    QTest::newRow("core 24") << core(24) << false << 0;
}

void TestCdib::colorCountOfHeaders()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, info);
    QFETCH(int, count);
    // A view of the bytes of header, which has to stay alive and unchanged while h is in use.
    const std::span<const uint8_t> h(reinterpret_cast<const uint8_t*>(header.constData()), size_t(header.size()));
    QCOMPARE(HasInfoHeader(h), info);
    QCOMPARE(ColorCount(h), count);
}

void TestCdib::paletteFromColourTable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("entries");  // 0: no palette
    QTest::newRow("1-bit") << BuildBmp(Indexed(1, 2)) << 2;
    QTest::newRow("4-bit") << BuildBmp(Indexed(4, 16)) << 16;
    QTest::newRow("8-bit, colours used 20") << BuildBmp(Indexed(8, 20, 20)) << 20;
    QTest::newRow("8-bit") << BuildBmp(Indexed(8, 256)) << 256;
    QTest::newRow("core 4-bit") << BuildBmp(Core(4, 16)) << 16;
    QTest::newRow("24-bit") << BuildBmp(TrueColor(24)) << 0;
    QTest::newRow("32-bit") << BuildBmp(TrueColor(32)) << 0;
    // What decides is the colour table and not the depth: the same kind of image without one gives
    // no palette.
    QTest::newRow("24-bit, colours used 20") << BuildBmp(TrueColor(24, 20, 20)) << 20;
}

void TestCdib::paletteFromColourTable()
{
    QFETCH(QByteArray, file);
    QFETCH(int, entries);
    CDIB dib;
    QVERIFY(dib.LoadFile(Write(file).toStdString()));
    CBackPalette palette;
    QVERIFY(!palette.HasPalette());
    // False means here that the image has no colours to offer; the file itself loaded well.
    QCOMPARE(palette.CreateFromDib(dib), entries > 0);
    QCOMPARE(palette.HasPalette(), entries > 0);
    QCOMPARE(palette.EntryCount(), entries);
    QCOMPARE(int(palette.Entries().size()), entries);
    const auto h = dib.HeaderBlock();
    for (int i = 0; i < entries; ++i) {
        const PaletteEntry& e = palette.Entries()[size_t(i)];
        const uint32_t rgb = (uint32_t(e.peRed) << 16) | (uint32_t(e.peGreen) << 8) | e.peBlue;
        // TableEntry() also carries the reserved byte, so equality requires that byte to be 0.
        QCOMPARE(rgb, TableEntry(h, i));
        QCOMPARE(e.peFlags, 0);
    }
}

void TestCdib::failedPaletteKeepsEarlierOne()
{
    CDIB indexed;
    QVERIFY(indexed.LoadFile(Write(BuildBmp(Indexed(1, 2))).toStdString()));
    CDIB trueColor;
    QVERIFY(trueColor.LoadFile(Write(BuildBmp(TrueColor(24))).toStdString()));
    CBackPalette palette;
    QVERIFY(palette.CreateFromDib(indexed));
    QVERIFY(!palette.CreateFromDib(trueColor));
    // Still the two colours of the 1-bit image, as the failed call has replaced nothing.
    QCOMPARE(palette.EntryCount(), 2);

    CDIB blank;
    // A call that succeeds replaces the earlier entries instead of adding to them, which gives 256
    // and not 258.
    QVERIFY(palette.CreateFromDib(blank));  // the blank image's grey ramp
    QCOMPARE(palette.EntryCount(), 256);
    QCOMPARE(palette.Entries()[128].peGreen, 128);
}

QTEST_MAIN(TestCdib)
#include "tst_cdib.moc"
