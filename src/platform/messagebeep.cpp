// MessageBeep: tones synthesised once into in-memory wave files and kept open.
#include "messagebeep.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "waveplayer.h"

namespace {

constexpr int kRate = 44100;
constexpr double kLevel = 0.35;  // of full scale, loud enough beside an event sound

// Appends a sine tone whose start and end are eased in and out (raised
// cosine), so the beep has no click at either end.
void AppendTone(std::vector<int16_t>& samples, double frequency, int ms, int attackMs, int releaseMs)
{
    const int count = kRate * ms / 1000;
    const int attack = kRate * attackMs / 1000;
    const int release = kRate * releaseMs / 1000;
    for (int i = 0; i < count; ++i) {
        double gain = 1.0;
        if (i < attack)
            gain = 0.5 - 0.5 * std::cos(std::numbers::pi * i / attack);
        else if (i >= count - release)
            gain = 0.5 - 0.5 * std::cos(std::numbers::pi * (count - i) / release);
        const double value = kLevel * gain * std::sin(2.0 * std::numbers::pi * frequency * i / kRate);
        samples.push_back(static_cast<int16_t>(std::lround(value * 32767.0)));
    }
}

void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Appended byte by byte: GCC 12 at -O3 warns falsely about inserting a list into a reserved vector.
void PutTag(std::vector<uint8_t>& bytes, const char (&tag)[5])
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(tag[i]));
}

// A RIFF wave file of 16-bit mono PCM holding `samples`.
std::vector<uint8_t> WaveFile(const std::vector<int16_t>& samples)
{
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutTag(bytes, "RIFF");
    PutLittleEndian(bytes, 36 + dataSize, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4);         // format chunk size
    PutLittleEndian(bytes, 1, 2);          // PCM
    PutLittleEndian(bytes, 1, 2);          // mono
    PutLittleEndian(bytes, kRate, 4);
    PutLittleEndian(bytes, kRate * 2, 4);  // bytes per second
    PutLittleEndian(bytes, 2, 2);          // bytes per frame
    PutLittleEndian(bytes, 16, 2);         // bits per sample
    PutTag(bytes, "data");
    PutLittleEndian(bytes, dataSize, 4);
    for (int16_t sample : samples)
        PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
    return bytes;
}

// 80 ms at 880 Hz.
std::vector<uint8_t> SimpleBeep()
{
    std::vector<int16_t> samples;
    AppendTone(samples, 880.0, 80, 5, 40);
    return WaveFile(samples);
}

// 120 ms falling from 988 Hz to 784 Hz.
std::vector<uint8_t> WarningBeep()
{
    std::vector<int16_t> samples;
    AppendTone(samples, 988.0, 60, 4, 15);
    AppendTone(samples, 784.0, 60, 4, 30);
    return WaveFile(samples);
}

}  // namespace

void MessageBeep(unsigned int type)
{
    // Each tone is made and opened at its first use and kept for the whole run;
    // a failed open (no audio device) is tried again at the next beep.
    static uint16_t simpleHandle = 0;
    static uint16_t warningHandle = 0;
    const bool warning = type == MB_ICONEXCLAMATION;
    uint16_t& handle = warning ? warningHandle : simpleHandle;
    WavePlayer& player = WavePlayer::Instance();
    if (handle == 0)
        handle = player.OpenMemory(warning ? WarningBeep() : SimpleBeep());
    if (handle != 0)
        player.Play(handle);
}
