// A RIFF wave file read and decoded piece by piece as it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _SDL_AudioStream;

// One wave file open for playing: the header is read at Open, the samples
// as Fill asks for them, so memory and the cost of opening do not grow with
// the file's length. Decodes PCM of 8, 16, 24 and 32 bits, 32- and 64-bit
// float, A-law, mu-law, IMA ADPCM and Microsoft ADPCM, plain or in the
// extensible format, and converts them to the device's format.
class WaveStream {
public:
    // The device format Fill writes: signed 16-bit native-endian stereo at
    // `deviceRate`. Null when the file cannot be opened or holds no wave
    // that can be decoded.
    static std::unique_ptr<WaveStream> Open(const std::string& path, int deviceRate);
    ~WaveStream();
    WaveStream(const WaveStream&) = delete;
    WaveStream& operator=(const WaveStream&) = delete;

    // Starts again from the first sample.
    void Rewind();
    // Writes up to `bytes` bytes of sound into `out` and returns how many it
    // wrote; fewer only at the end of the sound, including an end reached
    // because the file could not be read further.
    int Fill(uint8_t* out, int bytes);

    struct Format {
        uint16_t tag = 0;  // after unwrapping the extensible format
        uint16_t channels = 0;
        uint32_t rate = 0;
        uint16_t blockAlign = 0;
        uint16_t bits = 0;
        uint16_t samplesPerBlock = 0;       // ADPCM
        std::vector<int16_t> coefficients;  // Microsoft ADPCM, pairs
    };

private:
    WaveStream() = default;
    // Decodes the next piece of the file into `decoded` (16-bit samples);
    // false at the end of the data or when a read fails.
    bool DecodeMore();
    bool ReadAt(uint64_t at, uint8_t* into, size_t count);

    int fd = -1;
    Format format;
    uint64_t dataStart = 0;
    uint64_t dataLength = 0;
    uint64_t dataRead = 0;
    bool ended = false;
    std::vector<uint8_t> raw;
    std::vector<int16_t> decoded;
    _SDL_AudioStream* converter = nullptr;
};
