// A RIFF wave file read and decoded piece by piece as it plays.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One wave file open for playing: the header is read at Open, the samples
// as Fill asks for them, so memory and the cost of opening do not grow with
// the file's length. Decodes PCM of 8, 16, 24 and 32 bits, 32- and 64-bit
// float, A-law, mu-law, IMA ADPCM and Microsoft ADPCM, plain or in the
// extensible format, and converts them to the device's format.
//
// The work of one Fill is bounded whatever the header claims: the device
// frames asked for are made one at a time from the decoded frames around
// them, and a piece decoded from the file is at most 16 KiB of samples or
// one ADPCM block (at most 64 KiB), so a file at 1 Hz costs no more memory
// than one at 768 kHz.
class WaveStream {
public:
    // The device format Fill writes: signed 16-bit native-endian stereo at
    // `deviceRate`. Null when the file cannot be opened or holds no wave
    // that can be decoded: a rate outside 1 Hz to 768 kHz, a channel count
    // outside 1 to 8, a bit depth or block size the coding cannot have.
    static std::unique_ptr<WaveStream> Open(const std::string& path, int deviceRate);
    // The same for a whole wave file held in memory; the stream keeps its own copy.
    static std::unique_ptr<WaveStream> OpenMemory(const std::vector<uint8_t>& waveFile, int deviceRate);
    ~WaveStream();
    WaveStream(const WaveStream&) = delete;
    WaveStream& operator=(const WaveStream&) = delete;

    // Starts again from the first sample.
    void Rewind();
    // Writes up to `bytes` bytes of sound into `out` and returns how many it
    // wrote; fewer only at the end of the sound, including an end reached
    // because the file could not be read further. Any count of bytes may be
    // asked for: a frame split between two calls is finished by the second.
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
    using Stereo = std::array<int, 2>;

    WaveStream() = default;
    // Reads the headers of the file open as `fd`, which the stream then owns.
    static std::unique_ptr<WaveStream> Adopt(int fd, int deviceRate);
    // Decodes the next piece of the file into `decoded` (interleaved 16-bit
    // samples); false at the end of the data or when a read fails.
    bool DecodeMore();
    bool ReadAt(uint64_t at, uint8_t* into, size_t count);
    // The next decoded frame mixed to stereo; false at the end of the sound.
    bool NextFrame(Stereo& frame);
    // Makes the next device frame; false at the end of the sound.
    bool MakeFrame(Stereo& frame);

    int fd = -1;
    Format format;
    uint32_t deviceRate = 0;
    uint64_t dataStart = 0;
    uint64_t dataLength = 0;
    uint64_t dataRead = 0;
    std::vector<uint8_t> raw;
    std::vector<int16_t> decoded;
    size_t decodedAt = 0;  // the next unread sample of `decoded`

    // Rate conversion: the device frame to come lies between `current` and
    // `next`, `phase` / deviceRate of the way from one to the other.
    bool started = false;
    bool ended = false;
    bool haveNext = false;
    Stereo current{};
    Stereo next{};
    uint32_t phase = 0;
    // Bytes of a frame that a Fill could take only part of.
    std::array<uint8_t, 4> partial{};
    int partialAt = 4;
};
