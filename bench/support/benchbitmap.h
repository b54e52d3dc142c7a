// A large test bitmap for the benchmarks that load or draw a file back.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

// Writes a bottom-up 24-bit bitmap of a colour gradient; returns its size, -1 on failure.
inline qint64 WriteGradientBitmap(const QString& path, int width, int height)
{
    const auto put32 = [](QByteArray& out, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray header("BM");
    put32(header, uint32_t(54 + qint64(stride) * height));
    put32(header, 0);
    put32(header, 54);
    put32(header, 40);
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    put32(header, 1 | (24 << 16));
    for (int i = 0; i < 6; ++i)
        put32(header, 0);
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
