// Wave files for the benchmarks that play sounds: a tone of a given length.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cmath>
#include <cstdint>
#include <numbers>

// Writes a 16-bit stereo 44.1 kHz wave file of a 440 Hz tone lasting
// `seconds`; returns false on failure.
inline bool WriteToneWave(const QString& path, int seconds)
{
    constexpr int kRate = 44100;
    const auto put = [](QByteArray& out, uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    const uint32_t dataSize = uint32_t(seconds) * kRate * 4;
    QByteArray header("RIFF");
    put(header, 36 + dataSize, 4);
    header.append("WAVEfmt ");
    put(header, 16, 4);
    put(header, 1, 2);
    put(header, 2, 2);
    put(header, kRate, 4);
    put(header, kRate * 4, 4);
    put(header, 4, 2);
    put(header, 16, 2);
    header.append("data");
    put(header, dataSize, 4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size())
        return false;
    QByteArray second;  // 440 Hz repeats exactly every second
    for (int i = 0; i < kRate; ++i) {
        const auto v = uint16_t(int16_t(std::lround(8000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate))));
        put(second, v, 2);
        put(second, v, 2);
    }
    for (int s = 0; s < seconds; ++s)
        if (file.write(second) != second.size())
            return false;
    return true;
}
