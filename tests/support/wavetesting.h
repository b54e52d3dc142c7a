// Test wave files written byte by byte: sine tones as 8-bit or 16-bit PCM, and
// files of any header, true or not.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "files.h"

struct ToneWave {
    int rate = 44100;
    int bits = 16;  // 8 (unsigned samples) or 16 (signed)
    int channels = 1;
    double frequency = 440.0;
    double seconds = 0.5;
    double level = 0.5;  // peak, of full scale
};

inline void PutLittleEndian(QByteArray& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>(value >> (8 * i)));
}

// The whole RIFF file of `tone`, every channel carrying the same signal.
inline QByteArray ToneWaveBytes(const ToneWave& tone)
{
    const int frames = static_cast<int>(std::lround(tone.rate * tone.seconds));
    const int frameBytes = tone.channels * tone.bits / 8;
    const auto dataSize = static_cast<uint32_t>(frames * frameBytes);
    QByteArray bytes("RIFF");
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes.append("WAVEfmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, tone.channels, 2);
    PutLittleEndian(bytes, tone.rate, 4);
    PutLittleEndian(bytes, tone.rate * frameBytes, 4);
    PutLittleEndian(bytes, frameBytes, 2);
    PutLittleEndian(bytes, tone.bits, 2);
    bytes.append("data");
    PutLittleEndian(bytes, dataSize, 4);
    for (int i = 0; i < frames; ++i) {
        const double value = tone.level * std::sin(2.0 * std::numbers::pi * tone.frequency * i / tone.rate);
        for (int c = 0; c < tone.channels; ++c) {
            if (tone.bits == 8)
                PutLittleEndian(bytes, static_cast<uint32_t>(std::lround(128.0 + value * 127.0)), 1);
            else
                PutLittleEndian(bytes, static_cast<uint16_t>(std::lround(value * 32767.0)), 2);
        }
    }
    return bytes;
}

inline bool WriteToneWave(const QString& path, const ToneWave& tone) { return WriteFile(path, ToneWaveBytes(tone)); }

// The format chunk of a wave file as it is written, whatever it claims.
struct WaveHeader {
    uint16_t tag = 1;  // PCM
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t blockAlign = 2;
    uint16_t bits = 16;
    QByteArray extra;         // written after the 16 bytes with its size, when not null
    int64_t dataSize = -1;    // what the data chunk claims; its real size when negative
};

// A RIFF file of `header` and `data`.
inline QByteArray WaveFileBytes(const WaveHeader& header, const QByteArray& data)
{
    QByteArray format;
    PutLittleEndian(format, header.tag, 2);
    PutLittleEndian(format, header.channels, 2);
    PutLittleEndian(format, header.rate, 4);
    PutLittleEndian(format, header.rate * header.blockAlign, 4);
    PutLittleEndian(format, header.blockAlign, 2);
    PutLittleEndian(format, header.bits, 2);
    if (!header.extra.isNull()) {
        PutLittleEndian(format, static_cast<uint32_t>(header.extra.size()), 2);
        format.append(header.extra);
    }
    QByteArray bytes("RIFF");
    PutLittleEndian(bytes, static_cast<uint32_t>(4 + 8 + format.size() + 8 + data.size()), 4);
    bytes.append("WAVEfmt ");
    PutLittleEndian(bytes, static_cast<uint32_t>(format.size()), 4);
    bytes.append(format);
    if (format.size() % 2)
        bytes.append('\0');
    bytes.append("data");
    PutLittleEndian(bytes, static_cast<uint32_t>(header.dataSize < 0 ? data.size() : header.dataSize), 4);
    bytes.append(data);
    return bytes;
}

// `count` 16-bit samples climbing in steps of `step` and wrapping round.
inline QByteArray RampSamples(int count, int step = 997)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        PutLittleEndian(bytes, static_cast<uint32_t>((i * step) % 65536), 2);
    return bytes;
}
