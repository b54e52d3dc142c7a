// The wave fuzz entry shared by the libFuzzer target and the corpus replay test.
#include "fuzzwave.h"

#include "wavestream.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kCallbackBytes = 4096;  // what the mixer asks for per pass: 1024 stereo frames
// Output compared between the two passes: 4096 device frames. A header at a
// few hertz turns a short file into hours of sound, which this bounds.
constexpr size_t kMaxOutput = 16 * 1024;

// The input as a file: one memory-backed file for the whole run, rewritten
// for each input and opened by path as the player's file is.
const std::string& InputPath(const uint8_t* data, size_t size)
{
    static const int fd = memfd_create("fuzz-wave", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0)
        __builtin_trap();
    for (size_t at = 0; at < size;) {
        const ssize_t put = pwrite(fd, data + at, size - at, off_t(at));
        if (put <= 0)
            __builtin_trap();
        at += size_t(put);
    }
    return path;
}

// Pulls up to kMaxOutput bytes in pieces of the given sizes, in turn.
std::vector<uint8_t> Pull(WaveStream& stream, const std::vector<int>& sizes)
{
    std::vector<uint8_t> sound;
    constexpr size_t kSlack = 64;
    std::array<uint8_t, kCallbackBytes + kSlack> piece;
    static const std::array<uint8_t, kCallbackBytes + kSlack> untouched = [] {
        std::array<uint8_t, kCallbackBytes + kSlack> bytes;
        bytes.fill(0xA5);
        return bytes;
    }();
    for (size_t turn = 0; sound.size() < kMaxOutput; ++turn) {
        const int asked = sizes[turn % sizes.size()];
        // Bytes past the count written must stay as they were.
        const size_t watched = size_t(asked) + kSlack;
        std::memcpy(piece.data(), untouched.data(), watched);
        const int got = stream.Fill(piece.data(), asked);
        if (got < 0 || got > asked || std::memcmp(piece.data() + got, untouched.data(), watched - size_t(got)) != 0)
            __builtin_trap();
        sound.insert(sound.end(), piece.begin(), piece.begin() + got);
        if (got < asked) {
            // The end stays the end.
            if (stream.Fill(piece.data(), kCallbackBytes) != 0)
                __builtin_trap();
            break;
        }
    }
    sound.resize(std::min(sound.size(), kMaxOutput));
    return sound;
}

}  // namespace

void FuzzWave(const uint8_t* data, size_t size)
{
    auto stream = WaveStream::Open(InputPath(data, size), kDeviceRate);
    if (stream == nullptr)
        return;
    const std::vector<uint8_t> first = Pull(*stream, {kCallbackBytes});
    stream->Rewind();
    const std::vector<uint8_t> again = Pull(*stream, {1, 4093, 7, 2, 4031, 3, 0, 4096});
    if (again != first)
        __builtin_trap();
}
