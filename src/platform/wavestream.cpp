// WaveStream: the RIFF chunks found at open, the samples decoded a piece at a
// time into 16 bits, mixed to stereo and converted to the device's rate.
#include "wavestream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint16_t kPcm = 0x0001;
constexpr uint16_t kMsAdpcm = 0x0002;
constexpr uint16_t kFloat = 0x0003;
constexpr uint16_t kALaw = 0x0006;
constexpr uint16_t kMuLaw = 0x0007;
constexpr uint16_t kImaAdpcm = 0x0011;
constexpr uint16_t kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr uint32_t kMaxRate = 768000;
constexpr size_t kPieceBytes = 16384;  // read per decoding step of an uncompressed file
// Microsoft ADPCM's step never falls below 16; held below this ceiling, the
// largest adaptation (768 / 256) cannot take it past INT_MAX.
constexpr int kMsMinDelta = 16;
constexpr int kMsMaxDelta = INT_MAX / 768;

uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

int16_t Clamp16(int value) { return int16_t(std::clamp(value, -32768, 32767)); }

int16_t FromMuLaw(uint8_t u)
{
    u = uint8_t(~u);
    const int exponent = (u >> 4) & 7;
    const int sample = ((((u & 0x0F) << 3) + 0x84) << exponent) - 0x84;
    return int16_t((u & 0x80) ? -sample : sample);
}

int16_t FromALaw(uint8_t a)
{
    a ^= 0x55;
    const int exponent = (a >> 4) & 7;
    const int mantissa = a & 0x0F;
    const int sample = exponent == 0 ? (mantissa << 4) + 8 : ((mantissa << 4) + 0x108) << (exponent - 1);
    return int16_t((a & 0x80) ? sample : -sample);
}

constexpr std::array<int, 89> kImaSteps = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> kImaIndexSteps = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr std::array<int, 16> kMsAdaptation = {230, 230, 230, 230, 307, 409, 512, 614,
                                               768, 614, 512, 409, 307, 230, 230, 230};

// Decodes one IMA ADPCM block of `size` bytes (possibly the short last one)
// into interleaved frames appended to `out`.
void DecodeImaBlock(const uint8_t* block, size_t size, int channels, std::vector<int16_t>& out)
{
    const size_t head = size_t(4 * channels);
    if (size < head)
        return;
    const size_t groups = (size - head) / head;  // 8 samples of every channel each
    std::array<int, kMaxChannels> predictor{};
    std::array<int, kMaxChannels> index{};
    const size_t first = out.size();
    out.resize(first + size_t(channels) * (1 + 8 * groups));
    int16_t* frames = out.data() + first;
    for (int c = 0; c < channels; ++c) {
        predictor[c] = int16_t(Get16(block + 4 * c));
        index[c] = std::clamp(int(block[4 * c + 2]), 0, 88);
        frames[c] = int16_t(predictor[c]);
    }
    for (size_t g = 0; g < groups; ++g) {
        for (int c = 0; c < channels; ++c) {
            const uint8_t* bytes = block + head + (g * size_t(channels) + size_t(c)) * 4;
            for (int k = 0; k < 8; ++k) {
                const int nibble = (k & 1) ? bytes[k / 2] >> 4 : bytes[k / 2] & 0x0F;
                const int step = kImaSteps[size_t(index[c])];
                int diff = step >> 3;
                if (nibble & 1)
                    diff += step >> 2;
                if (nibble & 2)
                    diff += step >> 1;
                if (nibble & 4)
                    diff += step;
                predictor[c] = Clamp16(predictor[c] + ((nibble & 8) ? -diff : diff));
                index[c] = std::clamp(index[c] + kImaIndexSteps[size_t(nibble & 7)], 0, 88);
                frames[(1 + 8 * g + size_t(k)) * size_t(channels) + size_t(c)] = int16_t(predictor[c]);
            }
        }
    }
}

// Decodes one Microsoft ADPCM block into interleaved frames appended to
// `out`; false when the block names a coefficient set the format lacks.
// The prediction is (sample1 * coef1 + sample2 * coef2) >> 8, rounded down
// as the format's own decoder does, and the step adapts after each nibble.
bool DecodeMsBlock(const uint8_t* block, size_t size, const WaveStream::Format& f, std::vector<int16_t>& out)
{
    const int channels = f.channels;
    const size_t head = size_t(7 * channels);
    if (size < head)
        return true;
    std::array<int, kMaxChannels> coef1{}, coef2{}, delta{}, sample1{}, sample2{};
    const size_t pairs = f.coefficients.size() / 2;
    for (int c = 0; c < channels; ++c) {
        const size_t set = block[c];
        if (set >= pairs)
            return false;
        coef1[c] = f.coefficients[2 * set];
        coef2[c] = f.coefficients[2 * set + 1];
        delta[c] = int16_t(Get16(block + channels + 2 * c));
        sample1[c] = int16_t(Get16(block + 3 * channels + 2 * c));
        sample2[c] = int16_t(Get16(block + 5 * channels + 2 * c));
    }
    const size_t nibbles = (size - head) * 2;
    const size_t frames = std::min<size_t>(2 + nibbles / size_t(channels), f.samplesPerBlock);
    for (int c = 0; c < channels; ++c)
        out.push_back(int16_t(sample2[c]));
    if (frames > 1)
        for (int c = 0; c < channels; ++c)
            out.push_back(int16_t(sample1[c]));
    for (size_t n = 0; n < (frames > 2 ? (frames - 2) * size_t(channels) : 0); ++n) {
        const int c = int(n % size_t(channels));
        const uint8_t byte = block[head + n / 2];
        const int nibble = (n & 1) ? byte & 0x0F : byte >> 4;
        const int signedNibble = nibble >= 8 ? nibble - 16 : nibble;
        // Two products of 16-bit values can sum past INT_MAX; the shifted sum is small again.
        const int64_t weighted = int64_t(sample1[c]) * coef1[c] + int64_t(sample2[c]) * coef2[c];
        const int predicted = int(weighted >> 8) + signedNibble * delta[c];
        sample2[c] = sample1[c];
        sample1[c] = Clamp16(predicted);
        delta[c] = std::clamp((kMsAdaptation[size_t(nibble)] * delta[c]) >> 8, kMsMinDelta, kMsMaxDelta);
        out.push_back(int16_t(sample1[c]));
    }
    return true;
}

// Reads the format chunk; false for anything this stream cannot decode.
bool ParseFormat(const uint8_t* chunk, size_t size, WaveStream::Format& f)
{
    if (size < 16)
        return false;
    f.tag = Get16(chunk);
    f.channels = Get16(chunk + 2);
    f.rate = Get32(chunk + 4);
    f.blockAlign = Get16(chunk + 12);
    f.bits = Get16(chunk + 14);
    const size_t extra = size >= 18 ? std::min<size_t>(Get16(chunk + 16), size - 18) : 0;
    const uint8_t* more = chunk + 18;
    if (f.tag == kExtensible) {
        if (extra < 22)
            return false;
        f.tag = Get16(more + 6);  // the first two bytes of the sub-format's GUID
    }
    if (f.channels < 1 || f.channels > kMaxChannels || f.rate < 1 || f.rate > kMaxRate)
        return false;
    switch (f.tag) {
    case kPcm:
        return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    case kFloat:
        return f.bits == 32 || f.bits == 64;
    case kALaw:
    case kMuLaw:
        return f.bits == 8;
    case kImaAdpcm: {
        const int head = 4 * f.channels;
        if (f.bits != 4 || f.blockAlign < head || (f.blockAlign - head) % head != 0)
            return false;
        f.samplesPerBlock = uint16_t(1 + (f.blockAlign - head) / head * 8);
        return true;
    }
    case kMsAdpcm: {
        if (f.bits != 4 || extra < 4 || f.blockAlign < 7 * f.channels)
            return false;
        f.samplesPerBlock = Get16(more);
        const size_t count = Get16(more + 2);
        if (f.samplesPerBlock < 2 || count < 1 || extra < 4 + 4 * count)
            return false;
        f.coefficients.resize(2 * count);
        for (size_t i = 0; i < 2 * count; ++i)
            f.coefficients[i] = int16_t(Get16(more + 4 + 2 * i));
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

std::unique_ptr<WaveStream> WaveStream::Open(const std::string& path, int deviceRate)
{
    return Adopt(::open(path.c_str(), O_RDONLY | O_CLOEXEC), deviceRate);
}

std::unique_ptr<WaveStream> WaveStream::OpenMemory(const std::vector<uint8_t>& waveFile, int deviceRate)
{
    // An anonymous file holding the bytes, read like any other.
    const int fd = ::memfd_create("wave", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    for (size_t at = 0; at < waveFile.size();) {
        const ssize_t wrote = ::write(fd, waveFile.data() + at, waveFile.size() - at);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            ::close(fd);
            return nullptr;
        }
        at += size_t(wrote);
    }
    return Adopt(fd, deviceRate);
}

std::unique_ptr<WaveStream> WaveStream::Adopt(int fd, int deviceRate)
{
    std::unique_ptr<WaveStream> stream(new WaveStream);
    stream->fd = fd;
    if (deviceRate < 1 || uint32_t(deviceRate) > kMaxRate)
        return nullptr;
    stream->deviceRate = uint32_t(deviceRate);
    struct stat st {};
    if (stream->fd < 0 || ::fstat(stream->fd, &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr;
    const uint64_t fileSize = uint64_t(st.st_size);
    uint8_t riff[12];
    if (!stream->ReadAt(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return nullptr;
    // Walk the chunks until both the format and the data are found; only
    // chunk headers and the format are read.
    bool haveFormat = false;
    bool haveData = false;
    uint64_t at = 12;
    while ((!haveFormat || !haveData) && at + 8 <= fileSize) {
        uint8_t head[8];
        if (!stream->ReadAt(at, head, sizeof head))
            return nullptr;
        const uint64_t size = Get32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0 && !haveFormat) {
            std::vector<uint8_t> chunk(size_t(std::min<uint64_t>(size, 4096)));
            if (!stream->ReadAt(at + 8, chunk.data(), chunk.size()) ||
                !ParseFormat(chunk.data(), chunk.size(), stream->format))
                return nullptr;
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0 && !haveData) {
            stream->dataStart = at + 8;
            stream->dataLength = std::min(size, fileSize - stream->dataStart);
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return nullptr;
    return stream;
}

WaveStream::~WaveStream()
{
    if (fd >= 0)
        ::close(fd);
}

bool WaveStream::ReadAt(uint64_t at, uint8_t* into, size_t count)
{
    while (count > 0) {
        const ssize_t got = ::pread(fd, into, count, off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        at += uint64_t(got);
        count -= size_t(got);
    }
    return true;
}

void WaveStream::Rewind()
{
    dataRead = 0;
    decoded.clear();
    decodedAt = 0;
    started = false;
    ended = false;
    haveNext = false;
    phase = 0;
    partialAt = 4;
}

bool WaveStream::DecodeMore()
{
    const Format& f = format;
    const bool adpcm = f.tag == kImaAdpcm || f.tag == kMsAdpcm;
    const size_t unit = adpcm ? f.blockAlign : size_t(f.channels) * f.bits / 8;
    const uint64_t left = dataLength - dataRead;
    // Whole frames or blocks, except that a short last ADPCM block is decoded
    // as far as it goes.
    size_t count = size_t(std::min<uint64_t>(left, adpcm ? unit : kPieceBytes / unit * unit));
    if (!adpcm)
        count -= count % unit;
    if (count == 0)
        return false;
    raw.resize(count);
    if (!ReadAt(dataStart + dataRead, raw.data(), count))
        return false;  // a file that fails part-way ends the sound there
    dataRead += count;
    decoded.clear();
    decodedAt = 0;
    const uint8_t* p = raw.data();
    switch (f.tag) {
    case kPcm:
        decoded.resize(count * 8 / f.bits);
        for (size_t i = 0; i < decoded.size(); ++i) {
            const uint8_t* s = p + i * f.bits / 8;
            switch (f.bits) {
            case 8: decoded[i] = int16_t((s[0] - 128) * 256); break;
            case 16: decoded[i] = int16_t(Get16(s)); break;
            case 24: decoded[i] = int16_t(Get16(s + 1)); break;
            default: decoded[i] = int16_t(Get16(s + 2)); break;
            }
        }
        break;
    case kFloat:
        decoded.resize(count * 8 / f.bits);
        for (size_t i = 0; i < decoded.size(); ++i) {
            double v;
            if (f.bits == 32) {
                const uint32_t bits = Get32(p + 4 * i);
                float value;
                std::memcpy(&value, &bits, sizeof value);
                v = value;
            } else {
                const uint64_t bits = uint64_t(Get32(p + 8 * i)) | (uint64_t(Get32(p + 8 * i + 4)) << 32);
                std::memcpy(&v, &bits, sizeof v);
            }
            decoded[i] = std::isnan(v) ? 0 : Clamp16(int(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)));
        }
        break;
    case kALaw:
    case kMuLaw:
        decoded.resize(count);
        for (size_t i = 0; i < count; ++i)
            decoded[i] = f.tag == kALaw ? FromALaw(p[i]) : FromMuLaw(p[i]);
        break;
    case kImaAdpcm:
        DecodeImaBlock(p, count, f.channels, decoded);
        break;
    case kMsAdpcm:
        if (!DecodeMsBlock(p, count, f, decoded))
            return false;
        break;
    }
    return true;
}

bool WaveStream::NextFrame(Stereo& frame)
{
    const size_t channels = format.channels;
    // Every decoder yields whole frames; a piece may yield none (a short
    // ADPCM block), and each piece read moves on through the data.
    while (decoded.size() - decodedAt < channels)
        if (!DecodeMore())
            return false;
    const int16_t* s = decoded.data() + decodedAt;
    decodedAt += channels;
    if (channels == 1) {
        frame = {s[0], s[0]};
    } else if (channels == 2) {
        frame = {s[0], s[1]};
    } else {
        // The first two channels are front left and right; every other one
        // goes to both sides at half their weight.
        int rest = 0;
        for (size_t c = 2; c < channels; ++c)
            rest += s[c];
        const int weights = int(channels);  // 2 halves for the side's own channel, 1 for each other
        frame = {(2 * s[0] + rest) / weights, (2 * s[1] + rest) / weights};
    }
    return true;
}

bool WaveStream::MakeFrame(Stereo& frame)
{
    if (ended)
        return false;
    const uint32_t rate = format.rate;
    if (rate >= 2 * deviceRate) {
        // Down to less than half the rate: the mean of the frames that fall
        // within this device frame, so what lies above the device's range
        // is mostly averaged away.
        phase += rate;
        std::array<int64_t, 2> sum{};
        int64_t count = 0;
        while (phase >= deviceRate) {
            phase -= deviceRate;
            Stereo input;
            if (!NextFrame(input)) {
                ended = true;
                break;
            }
            sum[0] += input[0];
            sum[1] += input[1];
            ++count;
        }
        if (count == 0)
            return false;
        frame = {int(sum[0] / count), int(sum[1] / count)};
        return true;
    }
    // Otherwise the straight line between the two decoded frames around
    // this device frame; at the device's own rate every frame is passed on
    // as it is.
    if (!started) {
        started = true;
        if (!NextFrame(current)) {
            ended = true;
            return false;
        }
        haveNext = NextFrame(next);
    }
    const Stereo& to = haveNext ? next : current;
    for (size_t c = 0; c < 2; ++c)
        frame[c] = current[c] + int(int64_t(to[c] - current[c]) * phase / deviceRate);
    phase += rate;
    while (phase >= deviceRate) {
        phase -= deviceRate;
        if (!haveNext) {
            ended = true;
            break;
        }
        current = next;
        haveNext = NextFrame(next);
    }
    return true;
}

int WaveStream::Fill(uint8_t* out, int bytes)
{
    int written = 0;
    // Whole frames straight into `out`, then a frame split at the end.
    while (partialAt == int(partial.size()) && bytes - written >= int(partial.size())) {
        Stereo frame;
        if (!MakeFrame(frame))
            return written;
        const int16_t samples[2] = {int16_t(frame[0]), int16_t(frame[1])};
        std::memcpy(out + written, samples, sizeof samples);
        written += int(sizeof samples);
    }
    while (written < bytes) {
        if (partialAt == int(partial.size())) {
            Stereo frame;
            if (!MakeFrame(frame))
                break;
            const int16_t samples[2] = {int16_t(frame[0]), int16_t(frame[1])};
            std::memcpy(partial.data(), samples, sizeof samples);
            partialAt = 0;
        }
        const int take = std::min(int(partial.size()) - partialAt, bytes - written);
        std::memcpy(out + written, partial.data() + partialAt, size_t(take));
        partialAt += take;
        written += take;
    }
    return written;
}
