// Benchmark: one audio callback's pull (1024 stereo frames at 44.1 kHz) from WaveStream for headers
// at the edges of what plays, beside the floor of reading the same 4096 bytes from a file.
#include "benchsupport.h"
#include "wavestream.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kPullBytes = 4096;
constexpr int kPulls = 200;

void Put(QByteArray& out, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.append(char(value >> (8 * i)));
}

// A wave file of `dataBytes` bytes of busy samples under the given format chunk.
QByteArray Wave(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t blockAlign, uint16_t bits,
                const QByteArray& extra, int dataBytes)
{
    QByteArray format;
    Put(format, tag, 2);
    Put(format, channels, 2);
    Put(format, rate, 4);
    Put(format, rate * blockAlign, 4);
    Put(format, blockAlign, 2);
    Put(format, bits, 2);
    if (!extra.isNull()) {
        Put(format, uint32_t(extra.size()), 2);
        format.append(extra);
    }
    QByteArray data(dataBytes, '\0');
    uint32_t noise = 12345;
    for (char& byte : data) {
        noise = noise * 1103515245u + 12345u;
        byte = char(noise >> 16);
    }
    if (tag == 2)  // Microsoft ADPCM: every block names coefficient set 0 for each channel
        for (int block = 0; block + channels <= data.size(); block += blockAlign)
            for (int c = 0; c < channels; ++c)
                data[block + c] = 0;
    QByteArray file("RIFF");
    Put(file, uint32_t(4 + 8 + format.size() + 8 + data.size()), 4);
    file.append("WAVEfmt ");
    Put(file, uint32_t(format.size()), 4);
    file.append(format);
    file.append("data");
    Put(file, uint32_t(data.size()), 4);
    file.append(data);
    return file;
}

QByteArray MsExtra(uint16_t samplesPerBlock)
{
    QByteArray extra;
    Put(extra, samplesPerBlock, 2);
    Put(extra, 7, 2);
    for (const int c : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232})
        Put(extra, uint32_t(c), 2);
    return extra;
}

// The median time of one pull, in microseconds, over kPulls pulls of a stream opened afresh.
double PullMicroseconds(const std::string& path)
{
    auto stream = WaveStream::Open(path, kDeviceRate);
    if (!stream)
        std::exit(1);
    std::vector<uint8_t> out(kPullBytes);
    std::vector<double> times;
    for (int i = 0; i < kPulls; ++i) {
        int got = 0;
        times.push_back(1000.0 * Milliseconds([&] { got = stream->Fill(out.data(), kPullBytes); }));
        if (got < kPullBytes)
            stream->Rewind();
    }
    return Median(times);
}

// The floor: reading 4096 bytes of the file, as a reader of samples already in the device's format would.
double ReadMicroseconds(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        std::exit(1);
    std::vector<uint8_t> out(kPullBytes);
    std::vector<double> times;
    for (int i = 0; i < kPulls; ++i)
        times.push_back(1000.0 * Milliseconds([&] {
                            if (::pread(fd, out.data(), kPullBytes, off_t(44 + (i % 64) * kPullBytes)) != kPullBytes)
                                std::exit(1);
                        }));
    ::close(fd);
    return Median(times);
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const struct {
        const char* name;
        QByteArray file;
    } rows[] = {
        {"pcm16_stereo_44100", Wave(1, 2, 44100, 4, 16, {}, 1 << 20)},
        {"pcm16_mono_1hz", Wave(1, 1, 1, 2, 16, {}, 1 << 16)},
        {"pcm8_mono_8000", Wave(1, 1, 8000, 1, 8, {}, 1 << 20)},
        {"ima_mono_22050_65532_byte_blocks", Wave(0x11, 1, 22050, 65532, 4, QByteArray(2, '\x7f'), 1 << 20)},
        {"ms_adpcm_stereo_22050", Wave(2, 2, 22050, 512, 4, MsExtra(500), 1 << 20)},
        {"float64_8ch_768000", Wave(3, 8, 768000, 64, 64, {}, 1 << 24)},
    };
    const QString floorPath = dir.filePath("floor.wav");
    QFile floorFile(floorPath);
    if (!floorFile.open(QIODevice::WriteOnly) || floorFile.write(rows[0].file) != rows[0].file.size())
        return 1;
    floorFile.close();
    const double floor = ReadMicroseconds(floorPath.toStdString());
    for (const auto& row : rows) {
        const QString path = dir.filePath(QString::fromLatin1(row.name) + ".wav");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(row.file) != row.file.size())
            return 1;
        file.close();
        const double pull = PullMicroseconds(path.toStdString());
        std::printf("%s: one pull of 1024 device frames %.2f us (median of %d), a plain 4096-byte read %.2f us\n",
                    row.name, pull, kPulls, floor);
        std::printf("BENCH wave_pull_%s_us %.3f %.3f %.1f -\n", row.name, pull, floor, pull / floor);
    }
    return 0;
}
