// A large test bitmap for the benchmarks that load or draw a file back.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

// Appends `v` to `out` as four little-endian bytes.
inline void AppendLE32(QByteArray& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// The file header and 40-byte info header of a bottom-up, uncompressed bitmap
// whose pixels start at `offset` in rows of `stride` bytes.
inline QByteArray BitmapHeader(int width, int height, int bits, uint32_t offset, int stride)
{
    QByteArray header("BM");
    AppendLE32(header, uint32_t(offset + qint64(stride) * height));
    AppendLE32(header, 0);
    AppendLE32(header, offset);
    AppendLE32(header, 40);
    AppendLE32(header, uint32_t(width));
    AppendLE32(header, uint32_t(height));
    AppendLE32(header, 1 | (uint32_t(bits) << 16));
    for (int i = 0; i < 6; ++i)
        AppendLE32(header, 0);
    return header;
}

// Writes a bottom-up 24-bit bitmap of a colour gradient; returns its size, -1 on failure.
inline qint64 WriteGradientBitmap(const QString& path, int width, int height)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    const QByteArray header = BitmapHeader(width, height, 24, 54, stride);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size())
        return -1;
    QByteArray row(stride, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            row[3 * x] = char(x * 255 / width);
            row[3 * x + 1] = char(y * 255 / height);
            row[3 * x + 2] = char((x + y) & 0xFF);
        }
        if (file.write(row) != row.size())
            return -1;
    }
    return file.size();
}

// Writes a bottom-up 8-bit bitmap with a 256-colour table; returns its size, -1 on failure.
inline qint64 WriteIndexedBitmap(const QString& path, int width, int height)
{
    const int stride = (width + 3) / 4 * 4;
    QByteArray header = BitmapHeader(width, height, 8, 54 + 4 * 256, stride);
    for (uint32_t i = 0; i < 256; ++i)
        AppendLE32(header, (i << 16) | ((255 - i) << 8) | ((i * 7) & 0xFF));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size())
        return -1;
    QByteArray row(stride, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[x] = char((x * 3 + y * 5) & 0xFF);
        if (file.write(row) != row.size())
            return -1;
    }
    return file.size();
}

// Writes `path` as the 24-bit gradient bitmap of `width` x `height` whose file
// header counts 4 GiB, and extends the file (sparsely) to that size: a small
// image in a huge file. Returns false on failure.
inline bool WriteSparseBitmap(const QString& path, int width, int height)
{
    if (WriteGradientBitmap(path, width, height) < 0)
        return false;
    constexpr uint32_t kSize = 0xFFFFFFF0u;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(2))
        return false;
    const char size[4] = {char(kSize & 0xFF), char((kSize >> 8) & 0xFF), char((kSize >> 16) & 0xFF),
                          char((kSize >> 24) & 0xFF)};
    return file.write(size, 4) == 4 && file.resize(qint64(kSize));
}
