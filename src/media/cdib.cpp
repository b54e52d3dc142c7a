// Reading, decoding and drawing a Windows bitmap (1 to 32 bits, RLE4, RLE8, bit fields).
#include "cdib.h"

#include "commondialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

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

// Decodes run-length data (RLE8, or RLE4 with two pixels to a byte) into an
// image already filled black. Runs and absolute blocks are clipped to the
// width, deltas and line ends may move past the last row, which ends decoding.
void DecodeRle(const uint8_t* data, size_t size, bool rle4, const std::array<QRgb, 256>& colors,
               QImage& image, bool topDown)
{
    const int64_t width = image.width();
    const int64_t rows = image.height();
    int64_t x = 0;
    int64_t y = 0;  // counted from the first stored row
    auto put = [&](int64_t px, uint8_t index) {
        if (px < width && y < rows) {
            const int line = int(topDown ? y : rows - 1 - y);
            reinterpret_cast<QRgb*>(image.scanLine(line))[px] = colors[index];
        }
    };
    size_t i = 0;
    while (i + 2 <= size && y < rows) {
        const uint8_t count = data[i];
        const uint8_t value = data[i + 1];
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count && x + k < width; ++k)
                put(x + k, rle4 ? ((k & 1) ? value & 0x0F : value >> 4) : value);
            x = std::min(x + count, width);
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            break;
        } else if (value == 2) {  // delta
            if (i + 2 > size)
                break;
            x = std::min(x + data[i], width);
            y += data[i + 1];
            i += 2;
        } else {  // absolute block of `value` pixels, padded to a 16-bit boundary
            const size_t bytes = rle4 ? (value + 1) / 2 : value;
            for (int k = 0; k < value; ++k) {
                const size_t at = i + (rle4 ? k / 2 : k);
                if (at >= size)
                    break;
                put(x + k, rle4 ? ((k & 1) ? data[at] & 0x0F : data[at] >> 4) : data[at]);
            }
            x = std::min(x + value, width);
            i += (bytes + 1) & ~size_t(1);
        }
    }
}

// The image as RGB32, the right way up; a null image when it cannot be drawn.
QImage DecodeImage(const uint8_t* header, const uint8_t* pixels, size_t pixelSize,
                   const std::array<uint32_t, 3>& bitMasks)
{
    if (!IsDrawable(header, pixelSize))
        return {};
    const ImageShape s = ShapeOf(header);
    const int width = s.width;
    const int rows = int(std::abs(int64_t(s.height)));
    const bool topDown = s.height < 0;
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        return {};

    std::array<QRgb, 256> colors;
    colors.fill(kBlack);
    const int colorCount = std::min(ColorCount({header, size_t(kHeaderBlockSize)}), kMaxColors);
    for (int i = 0; i < colorCount; ++i) {
        const uint8_t* e = header + kInfoHeaderSize + 4 * i;
        colors[size_t(i)] = qRgb(e[2], e[1], e[0]);
    }

    if (s.compression == CompressionRle8 || s.compression == CompressionRle4) {
        image.fill(kBlack);
        DecodeRle(pixels, pixelSize, s.compression == CompressionRle4, colors, image, topDown);
        return image;
    }

    const int64_t stride = RowBytes(width, s.bits);
    const auto masks = s.compression == CompressionBitFields ? bitMasks : StandardMasks(s.bits);
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
    // A large 16-bit image decodes faster through a table of every pixel value.
    std::vector<QRgb> wordColors;
    if (s.bits == 16 && int64_t(width) * rows > 65536) {
        wordColors.resize(65536);
        for (uint32_t v = 0; v < 65536; ++v)
            wordColors[v] = qRgb(int(red(v)), int(green(v)), int(blue(v)));
    }
    for (int r = 0; r < rows; ++r) {
        const uint8_t* src = pixels + stride * r;
        QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(topDown ? r : rows - 1 - r));
        switch (s.bits) {
        case 1:
            for (int px = 0; px < width; ++px)
                dst[px] = colors[(src[px >> 3] >> (7 - (px & 7))) & 1];
            break;
        case 4:
            for (int px = 0; px < width; ++px)
                dst[px] = colors[(px & 1) ? src[px >> 1] & 0x0F : src[px >> 1] >> 4];
            break;
        case 8:
            for (int px = 0; px < width; ++px)
                dst[px] = colors[src[px]];
            break;
        case 16:
            for (int px = 0; px < width; ++px) {
                const uint16_t v = Get16(src + 2 * px);
                dst[px] = wordColors.empty() ? qRgb(int(red(v)), int(green(v)), int(blue(v))) : wordColors[v];
            }
            break;
        case 24:
            for (int px = 0; px < width; ++px, src += 3)
                dst[px] = qRgb(src[2], src[1], src[0]);
            break;
        case 32:
            for (int px = 0; px < width; ++px) {
                const uint32_t v = Get32(src + 4 * px);
                dst[px] = qRgb(int(red(v)), int(green(v)), int(blue(v)));
            }
            break;
        }
    }
    return image;
}

// Nearest-neighbour scaling that repeats or drops whole rows and columns:
// each destination pixel takes the source pixel under its centre.
QImage ScaleNearest(const QImage& source, int width, int height)
{
    QImage result(width, height, QImage::Format_RGB32);
    if (result.isNull())
        return {};
    const int64_t sw = source.width();
    const int64_t sh = source.height();
    std::vector<int> columns(static_cast<size_t>(width));
    for (int64_t i = 0; i < width; ++i)
        columns[size_t(i)] = int((2 * i + 1) * sw / (2 * int64_t(width)));
    for (int64_t y = 0; y < height; ++y) {
        const int sy = int((2 * y + 1) * sh / (2 * int64_t(height)));
        const QRgb* src = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        QRgb* dst = reinterpret_cast<QRgb*>(result.scanLine(int(y)));
        for (int i = 0; i < width; ++i)
            dst[i] = src[columns[size_t(i)]];
    }
    return result;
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
    const QString name = QString::fromStdString(path);
    // Only regular files: opening a pipe or a device could block or never end.
    if (!QFileInfo(name).isFile())
        return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ReadFrom(file);
}

bool CDIB::ReadFrom(QIODevice& file)
{
    if (!file.isReadable() || file.isSequential())
        return false;
    const qint64 start = file.pos();

    uint8_t fileHeader[kFileHeaderSize];
    if (!ReadExactly(file, fileHeader, kFileHeaderSize) || fileHeader[0] != 'B' || fileHeader[1] != 'M')
        return false;
    uint8_t header[kInfoHeaderSize];
    if (!ReadExactly(file, header, kInfoHeaderSize))
        return false;

    const uint32_t headerSize = Get32(header);
    const bool core = headerSize == uint32_t(kCoreHeaderSize);
    if (core) {
        uint8_t coreHeader[kCoreHeaderSize];
        if (!file.seek(start + kFileHeaderSize) || !ReadExactly(file, coreHeader, kCoreHeaderSize))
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
    // fill, before allocating anything for it.
    if (!IsDrawable(header, pixelLength))
        return false;
    if (file.size() - start - qint64(pixelOffset) < qint64(pixelLength))
        return false;

    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[kHeaderBlockSize]());
    if (!block)
        return false;
    std::memcpy(block.get(), header, kInfoHeaderSize);

    std::array<uint32_t, 3> masks{};
    if (ShapeOf(header).compression == CompressionBitFields) {
        uint8_t maskBytes[12];
        if (!ReadExactly(file, maskBytes, sizeof maskBytes))
            return false;
        masks = {Get32(maskBytes), Get32(maskBytes + 4), Get32(maskBytes + 8)};
    }

    uint8_t* table = block.get() + kInfoHeaderSize;
    if (!core) {
        if (!ReadExactly(file, table, qint64(colorCount) * 4))
            return false;
    } else {
        for (int i = 0; i < colorCount; ++i) {
            if (!ReadExactly(file, table + 4 * i, 3))
                return false;
        }
    }

    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[std::max<uint32_t>(pixelLength, 1)]);
    if (!pixels)
        return false;
    if (!file.seek(start + qint64(pixelOffset)) || !ReadExactly(file, pixels.get(), pixelLength))
        return false;

    Replace(std::move(block), std::move(pixels), pixelLength, masks);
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
    const QString chosen = ChooseOpenFile(parent, QStringLiteral("Duvo32 - Select Back from Bitmap"),
                                          QStringLiteral("Windows Bitmaps (*.DIB, *.BMP)"),
                                          {QStringLiteral("*.DIB"), QStringLiteral("*.BMP")},
                                          QString::fromStdString(current), QDir::homePath());
    if (chosen.isEmpty())
        return current;
    return chosen.toStdString();
}

int CDIB::Draw(QPainter& painter, int x, int y, int width, int height)
{
    if (!painter.isActive() || width <= 0 || height <= 0)
        return 0;
    const QImage& image = Decoded();
    if (image.isNull())
        return 0;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    auto hit = std::find_if(scaled.begin(), scaled.end(), [&](const ScaledImage& s) {
        return s.width == width && s.height == height && s.dpr == dpr;
    });
    if (hit == scaled.end()) {
        QImage fitted = ScaleNearest(image, std::max(1, qRound(width * dpr)), std::max(1, qRound(height * dpr)));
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
    return image.height();
}

bool CDIB::CreateBlank(unsigned width, unsigned height)
{
    Replace(nullptr, nullptr, 0, {});
    if (width > kMaxImageSide || height > kMaxImageSide || uint64_t(width) * height > uint64_t(kMaxImagePixels))
        return false;
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[kHeaderBlockSize]());
    if (!block)
        return false;
    const size_t size = size_t((width + 3) & ~3u) * height;
    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[std::max<size_t>(size, 1)]());
    if (!pixels)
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
    Replace(std::move(block), std::move(pixels), size, {});
    return true;
}

std::span<const uint8_t> CDIB::HeaderBlock() const
{
    if (!headerBlock)
        return {};
    return {headerBlock.get(), size_t(kHeaderBlockSize)};
}

std::span<const uint8_t> CDIB::PixelBlock() const
{
    if (!pixelBlock)
        return {};
    return {pixelBlock.get(), pixelSize};
}

void CDIB::Replace(std::unique_ptr<uint8_t[]> header, std::unique_ptr<uint8_t[]> pixels,
                   size_t size, const std::array<uint32_t, 3>& masks)
{
    headerBlock = std::move(header);
    pixelBlock = std::move(pixels);
    pixelSize = pixelBlock ? size : 0;
    bitMasks = masks;
    decoded = QImage();
    decodedValid = false;
    scaled.clear();
}

const QImage& CDIB::Decoded()
{
    if (!decodedValid) {
        if (headerBlock && pixelBlock)
            decoded = DecodeImage(headerBlock.get(), pixelBlock.get(), pixelSize, bitMasks);
        decodedValid = true;
    }
    return decoded;
}
