// Reading, decoding and drawing a Windows bitmap (1 to 32 bits, RLE4, RLE8, bit fields).
#include "cdib.h"

#include "commondialogs.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr size_t kMaxScaledImages = 4;
constexpr QRgb kBlack = 0xFF000000;

uint16_t Get16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t Get32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void Put16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

bool ReadExactly(QIODevice& file, uint8_t* into, qint64 count)
{
    return file.read(reinterpret_cast<char*>(into), count) == count;
}

// The fields of an info header that drawing needs.
struct ImageShape {
    int32_t width;
    int32_t height;
    uint16_t bits;
    uint32_t compression;
    uint32_t colorsUsed;
};

ImageShape ShapeOf(const uint8_t* header)
{
    return {int32_t(Get32(header + 4)), int32_t(Get32(header + 8)), Get16(header + 14),
            Get32(header + 16), Get32(header + 32)};
}

int64_t RowBytes(int64_t width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

// Bytes of run-length data that an image of this size can need: every pixel
// as a run of one (two bytes), a line end for every row and the bitmap's end.
// Data beyond that is never read.
uint64_t RleBytesNeeded(int64_t width, int64_t rows)
{
    return uint64_t(rows) * uint64_t(2 * width + 2) + 2;
}

// The pixel bytes that an image of this shape needs from its file: its rows,
// or the run-length data it can need, never more than the file header counts.
uint64_t PixelBytesNeeded(const ImageShape& s, uint64_t pixelLength)
{
    const int64_t rows = std::abs(int64_t(s.height));
    const uint64_t need = s.compression == CompressionRle8 || s.compression == CompressionRle4
                              ? RleBytesNeeded(s.width, rows)
                              : uint64_t(RowBytes(s.width, s.bits) * rows);
    return std::min(need, pixelLength);
}

// Whether an info header and a pixel block of `pixelSize` bytes make an image
// that can be drawn whole: a sane size, a depth and compression that belong
// together, a colour table that fits the header block, and (uncompressed) a
// pixel block long enough for every row.
bool IsDrawable(const uint8_t* header, uint64_t pixelSize)
{
    const ImageShape s = ShapeOf(header);
    const int64_t rows = std::abs(int64_t(s.height));
    if (s.width <= 0 || rows == 0 || s.width > kMaxImageSide || rows > kMaxImageSide
        || int64_t(s.width) * rows > kMaxImagePixels)
        return false;
    if (s.colorsUsed > uint32_t(kMaxColors))
        return false;
    switch (s.bits) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
    }
    switch (s.compression) {
    case CompressionRgb: break;
    case CompressionRle8: return s.bits == 8;
    case CompressionRle4: return s.bits == 4;
    case CompressionBitFields:
        if (s.bits != 16 && s.bits != 32)
            return false;
        break;
    default: return false;
    }
    return uint64_t(RowBytes(s.width, s.bits) * rows) <= pixelSize;
}

std::array<uint32_t, 3> StandardMasks(int bits)
{
    if (bits == 16)
        return {0x7C00, 0x03E0, 0x001F};
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

// One colour channel of a 16- or 32-bit pixel, widened or narrowed to 8 bits.
struct Channel {
    uint32_t mask;
    int shift;
    int width;

    explicit Channel(uint32_t m)
        : mask(m), shift(m ? std::countr_zero(m) : 0), width(m ? std::bit_width(m >> shift) : 0)
    {
    }

    uint32_t operator()(uint32_t pixel) const
    {
        if (width == 0)
            return 0;
        const uint32_t v = (pixel & mask) >> shift;
        if (width >= 8)
            return v >> (width - 8);
        const uint32_t top = (1u << width) - 1;
        return (v * 255 + top / 2) / top;
    }
};

// Which stored pixels a nearest-neighbour picture of `width` x `height`
// device pixels shows: each destination pixel takes the source pixel under
// its centre, whole rows and columns repeated or dropped.
struct Sampling {
    std::vector<int> columns;  // source column of each destination column
    std::vector<int> rows;     // stored row (as counted in the file) of each destination row
    // The destination rows showing each stored row: [first[r], first[r] + count[r]).
    std::vector<int> first;
    std::vector<int> count;

    Sampling(int64_t sourceWidth, int64_t sourceRows, bool topDown, int width, int height)
        : columns(size_t(width)), rows(size_t(height)), first(size_t(sourceRows), 0), count(size_t(sourceRows), 0)
    {
        for (int64_t i = 0; i < width; ++i)
            columns[size_t(i)] = int((2 * i + 1) * sourceWidth / (2 * int64_t(width)));
        for (int64_t y = 0; y < height; ++y) {
            const int64_t shown = (2 * y + 1) * sourceRows / (2 * int64_t(height));
            const int stored = int(topDown ? shown : sourceRows - 1 - shown);
            rows[size_t(y)] = stored;
            if (count[size_t(stored)]++ == 0)
                first[size_t(stored)] = int(y);
        }
    }
};

// Fills the destination rows that show one stored row, given as the colour of
// each of its pixels.
void PutSampledRow(const Sampling& sampling, int stored, const QRgb* line, QImage& picture)
{
    const int n = sampling.count[size_t(stored)];
    if (n == 0)
        return;
    const int firstRow = sampling.first[size_t(stored)];
    QRgb* dst = reinterpret_cast<QRgb*>(picture.scanLine(firstRow));
    for (size_t i = 0; i < sampling.columns.size(); ++i)
        dst[i] = line[sampling.columns[i]];
    for (int k = 1; k < n; ++k)
        std::memcpy(picture.scanLine(firstRow + k), dst, sampling.columns.size() * sizeof(QRgb));
}

// Reads `size` bytes of run-length data (RLE8, or RLE4 with two pixels to a
// byte) piece by piece and draws the stored rows that the picture shows into
// it, already filled black. Runs and absolute blocks are clipped to the
// width; deltas and line ends may move past the last row, which ends decoding.
bool SampleRle(QIODevice& file, uint64_t size, bool rle4, const std::array<QRgb, 256>& colors,
               const Sampling& sampling, int64_t width, int64_t rows, QImage& picture)
{
    constexpr size_t kPiece = 65536;
    std::vector<uint8_t> data;
    size_t at = 0;
    uint64_t left = size;
    // Makes at least `n` bytes available from `at`, reading on; false at the end.
    auto have = [&](size_t n) {
        if (data.size() - at >= n)
            return true;
        data.erase(data.begin(), data.begin() + std::ptrdiff_t(at));
        at = 0;
        const size_t more = size_t(std::min<uint64_t>(left, std::max(kPiece, n)));
        const size_t old = data.size();
        data.resize(old + more);
        const qint64 got = more == 0 ? 0 : file.read(reinterpret_cast<char*>(data.data() + old), qint64(more));
        data.resize(old + size_t(std::max<qint64>(got, 0)));
        left -= uint64_t(std::max<qint64>(got, 0));
        if (got < qint64(more))
            left = 0;  // what cannot be read ends the data, as a shorter block would
        return data.size() - at >= n;
    };

    std::vector<QRgb> line(size_t(width), kBlack);
    int64_t lineUsed = 0;  // pixels of `line` written since it was last cleared
    int64_t x = 0;
    int64_t y = 0;  // counted from the first stored row
    auto endLine = [&] {
        if (y < rows)
            PutSampledRow(sampling, int(y), line.data(), picture);
        std::fill(line.begin(), line.begin() + std::ptrdiff_t(lineUsed), kBlack);
        lineUsed = 0;
    };
    auto put = [&](int64_t px, uint8_t index) {
        if (px < width) {
            line[size_t(px)] = colors[index];
            lineUsed = std::max(lineUsed, px + 1);
        }
    };
    while (y < rows && have(2)) {
        const uint8_t count = data[at];
        const uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            for (int k = 0; k < count && x + k < width; ++k)
                put(x + k, rle4 ? ((k & 1) ? value & 0x0F : value >> 4) : value);
            x = std::min(x + count, width);
            continue;
        }
        if (value == 0) {  // end of line
            endLine();
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            break;
        } else if (value == 2) {  // delta
            if (!have(2))
                break;
            x = std::min(x + data[at], width);
            const int down = data[at + 1];
            at += 2;
            if (down > 0) {
                endLine();
                y += down;
            }
        } else {  // absolute block of `value` pixels, padded to a 16-bit boundary
            const size_t bytes = rle4 ? (value + 1) / 2 : value;
            const size_t padded = (bytes + 1) & ~size_t(1);
            have(padded);
            const size_t available = data.size() - at;
            for (int k = 0; k < value; ++k) {
                const size_t off = rle4 ? size_t(k / 2) : size_t(k);
                if (off >= available)
                    break;
                const uint8_t b = data[at + off];
                put(x + k, rle4 ? ((k & 1) ? b & 0x0F : b >> 4) : b);
            }
            x = std::min(x + value, width);
            at += std::min(padded, available);
        }
    }
    endLine();
    return true;
}

// The colour of pixel `px` of a stored row.
struct PixelReader {
    int bits;
    const std::array<QRgb, 256>& colors;
    Channel red, green, blue;

    QRgb operator()(const uint8_t* src, int64_t px) const
    {
        switch (bits) {
        case 1: return colors[(src[px >> 3] >> (7 - (px & 7))) & 1];
        case 4: return colors[(px & 1) ? src[px >> 1] & 0x0F : src[px >> 1] >> 4];
        case 8: return colors[src[px]];
        case 16: {
            const uint16_t v = Get16(src + 2 * px);
            return qRgb(int(red(v)), int(green(v)), int(blue(v)));
        }
        case 24: return qRgb(src[3 * px + 2], src[3 * px + 1], src[3 * px]);
        default: {
            const uint32_t v = Get32(src + 4 * px);
            return qRgb(int(red(v)), int(green(v)), int(blue(v)));
        }
        }
    }
};

// The picture of `width` x `height` device pixels that nearest-neighbour
// sampling makes of the image, reading from the file only the stored rows
// it shows (all of the run-length data up to what is needed); a null image
// when the file cannot be read.
QImage SampleImage(const uint8_t* header, QIODevice& file, qint64 pixelStart, uint64_t pixelSize,
                   const std::array<uint32_t, 3>& bitMasks, int width, int height)
{
    const ImageShape s = ShapeOf(header);
    const int64_t sourceWidth = s.width;
    const int64_t rows = std::abs(int64_t(s.height));
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    const Sampling sampling(sourceWidth, rows, s.height < 0, width, height);

    std::array<QRgb, 256> colors;
    colors.fill(kBlack);
    const int colorCount = std::min(ColorCount({header, size_t(kHeaderBlockSize)}), kMaxColors);
    for (int i = 0; i < colorCount; ++i) {
        const uint8_t* e = header + kInfoHeaderSize + 4 * i;
        colors[size_t(i)] = qRgb(e[2], e[1], e[0]);
    }

    if (s.compression == CompressionRle8 || s.compression == CompressionRle4) {
        picture.fill(kBlack);
        if (!file.seek(pixelStart))
            return {};
        SampleRle(file, pixelSize, s.compression == CompressionRle4, colors, sampling, sourceWidth, rows, picture);
        return picture;
    }

    const int64_t stride = RowBytes(sourceWidth, s.bits);
    const auto masks = s.compression == CompressionBitFields ? bitMasks : StandardMasks(s.bits);
    const PixelReader pixel{s.bits, colors, Channel(masks[0]), Channel(masks[1]), Channel(masks[2])};
    // Only the bytes up to the last column shown are read from each row.
    const int64_t rowBytes = RowBytes(int64_t(sampling.columns.back()) + 1, s.bits);
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
    std::vector<QRgb> line(static_cast<size_t>(sourceWidth));
    int lastStored = -1;
    for (int y = 0; y < height; ++y) {
        const int stored = sampling.rows[size_t(y)];
        if (stored == lastStored)
            continue;  // PutSampledRow filled every destination row of it
        lastStored = stored;
        if (!file.seek(pixelStart + stride * stored) ||
            file.read(reinterpret_cast<char*>(row.data()), rowBytes) != rowBytes)
            return {};
        for (const int px : sampling.columns)
            line[size_t(px)] = pixel(row.data(), px);
        PutSampledRow(sampling, stored, line.data(), picture);
    }
    return picture;
}

}  // namespace

bool HasInfoHeader(std::span<const uint8_t> header)
{
    return header.size() >= 4 && Get32(header.data()) != uint32_t(kCoreHeaderSize);
}

int ColorCount(std::span<const uint8_t> header)
{
    const bool info = HasInfoHeader(header);
    const size_t need = info ? kInfoHeaderSize : kCoreHeaderSize;
    if (header.size() < need)
        return 0;
    const uint16_t bits = Get16(header.data() + (info ? 14 : 10));
    int n = 0;
    switch (bits) {
    case 1: n = 2; break;
    case 4: n = 16; break;
    case 8: n = 256; break;
    default: break;
    }
    if (info) {
        const uint32_t used = Get32(header.data() + 32);
        if (used != 0)
            return int(used);
    }
    return n;
}

CDIB::CDIB()
{
    CreateBlank(16, 16);
}

bool CDIB::LoadFile(std::string path)
{
    // Opened by its bytes: a QString would turn a name that is not UTF-8
    // into another name. Only regular files: opening a pipe or a device
    // could block or never end, so the open does not wait and the file is
    // checked once open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    auto file = std::make_unique<QFile>();
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return ReadFrom(std::move(file));
}

bool CDIB::ReadFrom(std::unique_ptr<QIODevice> file)
{
    if (!file || !file->isReadable() || file->isSequential())
        return false;
    const qint64 start = file->pos();

    uint8_t fileHeader[kFileHeaderSize];
    if (!ReadExactly(*file, fileHeader, kFileHeaderSize) || fileHeader[0] != 'B' || fileHeader[1] != 'M')
        return false;
    uint8_t header[kInfoHeaderSize];
    if (!ReadExactly(*file, header, kInfoHeaderSize))
        return false;

    // The 40-byte info header or the 12-byte core header; every other size,
    // the larger headers of later versions of the format included, is refused.
    const uint32_t headerSize = Get32(header);
    const bool core = headerSize == uint32_t(kCoreHeaderSize);
    if (core) {
        uint8_t coreHeader[kCoreHeaderSize];
        if (!file->seek(start + kFileHeaderSize) || !ReadExactly(*file, coreHeader, kCoreHeaderSize))
            return false;
        std::memset(header, 0, sizeof header);
        Put32(header, kInfoHeaderSize);
        Put32(header + 4, Get16(coreHeader + 4));
        Put32(header + 8, Get16(coreHeader + 6));
        Put16(header + 12, Get16(coreHeader + 8));
        Put16(header + 14, Get16(coreHeader + 10));
    } else if (headerSize != uint32_t(kInfoHeaderSize)) {
        return false;
    }

    const int colorCount = ColorCount(header);
    const uint32_t fileSize = Get32(fileHeader + 2);
    const uint32_t pixelOffset = Get32(fileHeader + 10);
    if (fileSize < pixelOffset)
        return false;
    const uint32_t pixelLength = fileSize - pixelOffset;
    // Refuse what cannot be drawn whole, and a pixel block the file cannot
    // fill, before reading anything of it.
    if (!IsDrawable(header, pixelLength))
        return false;
    if (file->size() - start - qint64(pixelOffset) < qint64(pixelLength))
        return false;

    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[kHeaderBlockSize]());
    if (!block)
        return false;
    std::memcpy(block.get(), header, kInfoHeaderSize);

    std::array<uint32_t, 3> masks{};
    if (ShapeOf(header).compression == CompressionBitFields) {
        uint8_t maskBytes[12];
        if (!ReadExactly(*file, maskBytes, sizeof maskBytes))
            return false;
        masks = {Get32(maskBytes), Get32(maskBytes + 4), Get32(maskBytes + 8)};
    }

    uint8_t* table = block.get() + kInfoHeaderSize;
    if (!core) {
        if (!ReadExactly(*file, table, qint64(colorCount) * 4))
            return false;
    } else {
        for (int i = 0; i < colorCount; ++i) {
            if (!ReadExactly(*file, table + 4 * i, 3))
                return false;
        }
    }

    const uint64_t pixelSize = PixelBytesNeeded(ShapeOf(header), pixelLength);
    Replace(std::move(block), std::move(file), start + qint64(pixelOffset), pixelSize, masks);
    return true;
}

int CDIB::GetWidth() const
{
    return headerBlock ? int32_t(Get32(headerBlock.get() + 4)) : 0;
}

int CDIB::GetHeight() const
{
    return headerBlock ? int32_t(Get32(headerBlock.get() + 8)) : 0;
}

std::string CDIB::ChooseFile(std::string current)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    const QString chosen = ChooseOpenFile(parent, QCoreApplication::translate("CDIB", "Duvo32 - Select Back from Bitmap"),
                                          QCoreApplication::translate("CDIB", "Windows Bitmaps (*.DIB, *.BMP)"),
                                          {QStringLiteral("*.DIB"), QStringLiteral("*.BMP")},
                                          QString::fromStdString(current), QDir::homePath());
    if (chosen.isEmpty())
        return current;
    return chosen.toStdString();
}

int CDIB::Draw(QPainter& painter, int x, int y, int width, int height)
{
    if (!painter.isActive() || width <= 0 || height <= 0 || !headerBlock || !pixelFile)
        return 0;
    if (!IsDrawable(headerBlock.get(), pixelSize))
        return 0;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    auto hit = std::find_if(scaled.begin(), scaled.end(), [&](const ScaledImage& s) {
        return s.width == width && s.height == height && s.dpr == dpr;
    });
    if (hit == scaled.end()) {
        QImage fitted = SampleImage(headerBlock.get(), *pixelFile, pixelStart, pixelSize, bitMasks,
                                    std::max(1, qRound(width * dpr)), std::max(1, qRound(height * dpr)));
        if (fitted.isNull())
            return 0;
        fitted.setDevicePixelRatio(dpr);
        if (scaled.size() == kMaxScaledImages)
            scaled.erase(scaled.begin());
        scaled.push_back({width, height, dpr, std::move(fitted)});
        hit = scaled.end() - 1;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(x, y, width, height), hit->image);
    painter.restore();
    return int(std::abs(int64_t(GetHeight())));
}

bool CDIB::CreateBlank(unsigned width, unsigned height)
{
    Replace(nullptr, nullptr, 0, 0, {});
    if (width > kMaxImageSide || height > kMaxImageSide || uint64_t(width) * height > uint64_t(kMaxImagePixels))
        return false;
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[kHeaderBlockSize]());
    if (!block)
        return false;
    const qsizetype size = qsizetype((width + 3) & ~3u) * qsizetype(height);
    auto pixels = std::make_unique<QBuffer>();
    pixels->setData(QByteArray(size, '\0'));
    if (!pixels->open(QIODevice::ReadOnly))
        return false;
    uint8_t* h = block.get();
    Put32(h, kInfoHeaderSize);
    Put32(h + 4, width);
    Put32(h + 8, height);
    Put16(h + 12, 1);
    Put16(h + 14, 8);
    for (int i = 0; i < kMaxColors; ++i) {
        uint8_t* e = h + kInfoHeaderSize + 4 * i;
        e[0] = e[1] = e[2] = uint8_t(i);
    }
    Replace(std::move(block), std::move(pixels), 0, uint64_t(size), {});
    return true;
}

std::span<const uint8_t> CDIB::HeaderBlock() const
{
    if (!headerBlock)
        return {};
    return {headerBlock.get(), size_t(kHeaderBlockSize)};
}

void CDIB::Replace(std::unique_ptr<uint8_t[]> header, std::unique_ptr<QIODevice> pixels, qint64 start,
                   uint64_t size, const std::array<uint32_t, 3>& masks)
{
    headerBlock = std::move(header);
    pixelFile = std::move(pixels);
    pixelStart = start;
    pixelSize = pixelFile ? size : 0;
    bitMasks = masks;
    scaled.clear();
}
