// Small builders of Windows bitmap files, well formed or deliberately broken, for the bitmap tests.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "files.h"

struct BmpFields {
    int headerSize = 40;  // 40 (info), 12 (core), or a later size (padded with zeros)
    int32_t width = 2;
    int32_t height = 2;
    uint16_t planes = 1;
    uint16_t bits = 8;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    std::vector<uint32_t> colors;  // 0xRRGGBB; written as blue, green, red (and 0 after an info header)
    std::vector<uint32_t> masks;   // written between the header and the colour table
    QByteArray pixels;
    std::optional<uint32_t> fileSize;     // default: the real size
    std::optional<uint32_t> pixelOffset;  // default: right after the colour table
    std::optional<int> truncateTo;        // cut the file to this many bytes
    QByteArray type = "BM";
};

inline void Append16(QByteArray& out, uint32_t v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

inline void Append32(QByteArray& out, uint32_t v)
{
    Append16(out, v & 0xFFFF);
    Append16(out, v >> 16);
}

inline QByteArray BuildBmp(const BmpFields& s)
{
    QByteArray header;
    if (s.headerSize == 12) {
        Append32(header, 12);
        Append16(header, uint32_t(s.width));
        Append16(header, uint32_t(s.height));
        Append16(header, s.planes);
        Append16(header, s.bits);
    } else {
        Append32(header, uint32_t(s.headerSize));
        Append32(header, uint32_t(s.width));
        Append32(header, uint32_t(s.height));
        Append16(header, s.planes);
        Append16(header, s.bits);
        Append32(header, s.compression);
        Append32(header, uint32_t(s.pixels.size()));
        Append32(header, 2835);
        Append32(header, 2835);
        Append32(header, s.colorsUsed);
        Append32(header, 0);
        header.append(QByteArray(s.headerSize - header.size(), '\0'));
    }
    for (uint32_t m : s.masks)
        Append32(header, m);
    for (uint32_t c : s.colors) {
        header.append(char(c & 0xFF));
        header.append(char((c >> 8) & 0xFF));
        header.append(char((c >> 16) & 0xFF));
        if (s.headerSize != 12)
            header.append('\0');
    }
    const uint32_t offset = s.pixelOffset.value_or(uint32_t(14 + header.size()));
    QByteArray file = s.type.left(2);
    const uint32_t realSize = uint32_t(14 + header.size() + s.pixels.size());
    Append32(file, s.fileSize.value_or(realSize));
    Append32(file, 0);
    Append32(file, offset);
    file += header;
    file += s.pixels;
    if (s.truncateTo)
        file.truncate(*s.truncateTo);
    return file;
}

// Pixel rows as the file stores them, each padded to a multiple of 4 bytes.
// `rows` are in stored order; values are colour indices (1, 4, 8 bits),
// 16-bit words, 0xRRGGBB (24 bits, written blue first) or 32-bit words.
inline QByteArray PackRows(int bits, const std::vector<std::vector<uint32_t>>& rows)
{
    QByteArray out;
    for (const auto& row : rows) {
        QByteArray line;
        if (bits < 8) {
            const int perByte = 8 / bits;
            for (size_t i = 0; i < row.size(); i += size_t(perByte)) {
                uint32_t byte = 0;
                for (int k = 0; k < perByte; ++k) {
                    const uint32_t v = i + size_t(k) < row.size() ? row[i + size_t(k)] : 0;
                    byte |= v << (8 - bits * (k + 1));
                }
                line.append(char(byte));
            }
        } else {
            for (uint32_t v : row) {
                for (int b = 0; b < bits / 8; ++b)
                    line.append(char((v >> (8 * b)) & 0xFF));
            }
        }
        while (line.size() % 4)
            line.append('\0');
        out += line;
    }
    return out;
}

// The grey ramp 0..n-1 scaled to 0..255, as distinct table colours.
inline std::vector<uint32_t> Ramp(int n)
{
    std::vector<uint32_t> colors;
    for (int i = 0; i < n; ++i) {
        const uint32_t g = n > 1 ? uint32_t(i * 255 / (n - 1)) : 0;
        colors.push_back((g << 16) | ((255 - g) << 8) | uint32_t(i & 0xFF));
    }
    return colors;
}
