// Test wave files written byte by byte: sine tones as 8-bit or 16-bit PCM.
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
