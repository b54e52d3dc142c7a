// WaveStream's decoding against sox's for files that sox writes in every
// coding the reader takes, and its rate conversion at the edges of the rates
// a header may claim.
#include "wavestream.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <vector>

#include "files.h"
#include "wavetesting.h"

namespace {

// Every stereo frame WaveStream makes of the file at `deviceRate`, pulled as
// the mixer pulls it; empty when the file is refused.
std::vector<int16_t> Pulled(const QString& path, int deviceRate, size_t maxFrames = size_t(1) << 22)
{
    // An empty result covers two cases: Open refused the file, or the file held no audio. Callers
    // that expect sound therefore check the length as well as the samples.
    std::vector<int16_t> samples;
    auto stream = WaveStream::Open(path.toStdString(), deviceRate);
    if (stream == nullptr)
        return samples;
    std::vector<uint8_t> piece(4096);
    // The size is halved because the samples are left and right interleaved. The limit is tested
    // between pieces, so the result can pass maxFrames by up to one piece of 1024 frames. It keeps
    // a stream that never runs short from filling the memory.
    while (samples.size() / 2 < maxFrames) {
        const int got = stream->Fill(piece.data(), int(piece.size()));
        const size_t at = samples.size();
        samples.resize(at + size_t(got) / 2);
        // Half of got is the number of 16-bit samples, and multiplying back by 2 gives whole
        // samples in bytes, so the copy never runs past what the resize made room for.
        std::memcpy(samples.data() + at, piece.data(), size_t(got) / 2 * 2);
        // A piece that comes back short marks the end of the stream. A file whose length is an
        // exact multiple of the piece needs one more call, which yields nothing and ends the loop.
        if (got < int(piece.size()))
            break;
    }
    return samples;
}

// A 16-bit PCM file of the given samples that claims `rate` and `channels`.
QByteArray Pcm16(uint32_t rate, uint16_t channels, const std::vector<int16_t>& samples)
{
    QByteArray data;
    // The cast keeps the bit pattern of a negative sample: -2 becomes 0xFFFE and is stored as FE
    // FF.
    for (const int16_t s : samples)
        PutLittleEndian(data, uint16_t(s), 2);
    // The leading 1 is the WAVE format tag for PCM, and 2 * channels is the size of one frame in
    // bytes. For absurd channel counts that size wraps to 16 bits: 65535 channels give 131070,
    // stored as 65534. The refusal tests use such a header on purpose.
    return WaveFileBytes({1, channels, rate, uint16_t(2 * channels), 16, {}, -1}, data);
}

}  // namespace

class TestWaveStream : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesAsSoxDoes_data();
    void decodesAsSoxDoes();
    void lowRateStretchesEachFrame_data();
    void lowRateStretchesEachFrame();
    void highRateAveragesEachDeviceFrame();
    void channelsMixToStereo_data();
    void channelsMixToStereo();
    void unplayableHeadersAreRefused_data();
    void unplayableHeadersAreRefused();

private:
    // Shared by all tests and deleted with the object. Each test writes under its own file name,
    // and the rows of one test overwrite the same file in turn.
    QTemporaryDir dir;
};

void TestWaveStream::initTestCase()
{
    // Qt Test runs no test function once initTestCase has failed, so a machine without sox gets
    // this one message instead of a failure for each row.
    QVERIFY2(!QStandardPaths::findExecutable("sox").isEmpty(), "sox writes and decodes the files compared");
    QVERIFY(dir.isValid());
}

void TestWaveStream::decodesAsSoxDoes_data()
{
    QTest::addColumn<QStringList>("coding");  // sox's options for the file it writes
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("signal");  // what sox synthesises
    const QString sweep = "sine 60-9000";
    const QString loud = "square 350";  // full-scale edges: the ADPCM steps grow and fall
    const QString noise = "whitenoise";
    const struct {
        const char* name;
        QStringList options;
    } codings[] = {
        {"u8", {"-e", "unsigned-integer", "-b", "8"}},
        {"s16", {"-e", "signed-integer", "-b", "16"}},
        {"s24", {"-e", "signed-integer", "-b", "24"}},
        {"s32", {"-e", "signed-integer", "-b", "32"}},
        {"f32", {"-e", "floating-point", "-b", "32"}},
        {"f64", {"-e", "floating-point", "-b", "64"}},
        {"a-law", {"-e", "a-law"}},
        {"mu-law", {"-e", "mu-law"}},
        {"ima-adpcm", {"-e", "ima-adpcm"}},
        {"ms-adpcm", {"-e", "ms-adpcm"}},
        {"s16-plain-header", {"-t", "wavpcm", "-e", "signed-integer", "-b", "16"}},
        {"s24-plain-header", {"-t", "wavpcm", "-e", "signed-integer", "-b", "24"}},
    };
    // Twelve codings, two channel counts and three signals make 72 rows.
    for (const auto& coding : codings)
        for (const int channels : {1, 2})
            for (const auto& [signalName, signal] : {std::pair{"sweep", sweep}, {"loud", loud}, {"noise", noise}}) {
                // Tying the rate to the channel count exercises two file rates without another
                // loop over rates.
                const int rate = channels == 1 ? 22050 : 8000;
                QTest::addRow("%s %s %d ch %d Hz", coding.name, signalName, channels, rate)
                    << coding.options << channels << rate << signal;
            }
}

// Each sample within one step of 16 bits of sox's decoding, the length exact.
void TestWaveStream::decodesAsSoxDoes()
{
    QFETCH(QStringList, coding);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QString, signal);
    const QString wave = dir.filePath("coded.wav");
    // Without this, a sox run that wrote nothing would leave the previous row's file to be
    // compared under this row's name.
    QFile::remove(wave);
    // -D turns off sox's dither, here and in the decoding run below. Dither adds random noise
    // around the lowest bit, which would eat into the single step of difference allowed. -n means
    // there is no input file, since synth makes the signal.
    QStringList write = {"-D", "-n", "-r", QString::number(rate), "-c", QString::number(channels)};
    // sox applies format options to the file name that follows them, so the coding must stand
    // directly before the output path. The signal is split into words because synth takes the type
    // and the frequency as separate arguments.
    write << coding << wave << "synth" << "0.7" << signal.split(' ');
    if (channels == 2)
        write << "sine" << "1300";  // the right channel unlike the left
    // Scaling to 98% keeps the peaks just inside full scale, so the comparison does not hinge on
    // how each decoder clips.
    write << "vol" << "0.98";
    QCOMPARE(QProcess::execute("sox", write), 0);

    QProcess sox;
    // The output is headerless 16-bit little-endian samples on standard output, whatever the
    // coding of the file.
    sox.start("sox", {"-D", wave, "-t", "raw", "-e", "signed-integer", "-b", "16", "-L", "-"});
    QVERIFY(sox.waitForFinished(30000));
    QCOMPARE(sox.exitCode(), 0);
    const QByteArray raw = sox.readAllStandardOutput();
    std::vector<int16_t> expected(size_t(raw.size()) / 2);
    // The bytes go through uint8_t first, because a negative char would spread its sign over the
    // high byte. FE FF gives 0xFFFE, which is -2 as int16_t.
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = int16_t(uint8_t(raw[qsizetype(2 * i)]) | (uint8_t(raw[qsizetype(2 * i + 1)]) << 8));
    // Guards against a truncated or empty decoding that would let the comparison pass with little
    // to compare: 0.7 seconds of mono at 22050 Hz is about 15435 samples, against the 11025 asked
    // for.
    QVERIFY(expected.size() > size_t(rate) / 2);

    // The device rate equals the file's rate, so the samples compared come from decoding and not
    // from interpolation or averaging.
    const std::vector<int16_t> ours = Pulled(wave, rate);
    // Pulled returns two samples a frame even for mono, while sox keeps the file's channel count,
    // so both lengths are turned into frames first. This also keeps the index into expected within
    // range below.
    QCOMPARE(ours.size() / 2, expected.size() / size_t(channels));
    int worst = 0;
    size_t worstAt = 0;
    for (size_t frame = 0; frame < ours.size() / 2; ++frame)
        for (int side = 0; side < 2; ++side) {
            // In a mono file both sides are compared with the one sample of the frame; in stereo,
            // frame 5 reads expected[10] for the left and expected[11] for the right.
            const int want = expected[frame * size_t(channels) + size_t(channels == 2 ? side : 0)];
            const int off = std::abs(ours[2 * frame + size_t(side)] - want);
            // The scan goes on to the end so that the message gives the largest error. The strict
            // comparison keeps the first frame at which it occurs.
            if (off > worst) {
                worst = off;
                worstAt = frame;
            }
        }
    QVERIFY2(worst <= 1, qPrintable(QString("off by %1 at frame %2").arg(worst).arg(worstAt)));
}

// The rates run from the lowest one accepted to one just below the device's. At 1 Hz the four
// frames become 176400 device frames, still far under the limit in Pulled, so the length compared
// is the stream's own.
void TestWaveStream::lowRateStretchesEachFrame_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("1 Hz") << 1;
    QTest::newRow("3 Hz") << 3;
    QTest::newRow("10 Hz") << 10;
    QTest::newRow("4000 Hz") << 4000;
    QTest::newRow("44099 Hz") << 44099;
}

// A frame at a low rate lasts 44100 / rate device frames, which go in a
// straight line to the next frame; the last frame is held to its end.
void TestWaveStream::lowRateStretchesEachFrame()
{
    QFETCH(int, rate);
    const std::vector<int16_t> frames = {0, 30000, -30000, 1000};
    const QString path = WriteFile(QDir(dir.path()), "low.wav", Pcm16(uint32_t(rate), 1, frames));
    const std::vector<int16_t> out = Pulled(path, 44100);
    // The length is rounded up, so a device frame that the file covers in part still counts. Four
    // frames at 4000 Hz last 44.1 device frames and give 45; at 44099 Hz they give 5.
    const size_t expectedFrames = (frames.size() * 44100 + size_t(rate) - 1) / size_t(rate);
    QCOMPARE(out.size() / 2, expectedFrames);
    for (size_t k = 0; k < out.size() / 2; ++k) {
        // The position is in source frames: its whole part picks the frame and its fraction says
        // how far to go towards the next. At 4000 Hz, device frame 15 lies at 1.3605, so it is
        // 30000 - 60000 * 0.3605, about 8367. Rounding the length up still leaves the last
        // position below 4, so i stays in range.
        const double at = double(k) * rate / 44100.0;
        const size_t i = size_t(at);
        const double to = i + 1 < frames.size() ? frames[i + 1] : frames[i];
        const double want = frames[i] + (to - frames[i]) * (at - double(i));
        QVERIFY2(std::abs(out[2 * k] - want) <= 1.0, qPrintable(QString("device frame %1").arg(k)));
        QCOMPARE(out[2 * k + 1], out[2 * k]);
    }
}

// At 768 kHz each device frame is the mean of the 17 or 18 frames within it.
void TestWaveStream::highRateAveragesEachDeviceFrame()
{
    // A tenth of a second, which makes exactly 4410 device frames.
    std::vector<int16_t> frames(768000 / 10);
    // A square wave that flips every 100 frames, so that many device frames straddle an edge, with
    // a small ripple of 0 to 6 on top.
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = int16_t((i / 100) % 2 ? 20000 : -20000) + int16_t(i % 7);
    const QString path = WriteFile(QDir(dir.path()), "high.wav", Pcm16(768000, 1, frames));
    const std::vector<int16_t> out = Pulled(path, 44100);
    QCOMPARE(out.size() / 2, size_t(4410));
    uint64_t first = 0;
    for (size_t k = 0; k < out.size() / 2; ++k) {
        // The end of each window is rounded down: 17, 34, 52, so the windows hold 17, 17 and 18
        // frames. The next window starts where this one ends, so no frame is skipped or counted
        // twice, and the last ends at 76800, the size of the vector.
        const uint64_t last = (uint64_t(k) + 1) * 768000 / 44100;
        int64_t sum = 0;
        for (uint64_t i = first; i < last; ++i)
            sum += frames[i];
        QVERIFY2(std::abs(out[2 * k] - double(sum) / double(last - first)) <= 1.0,
                 qPrintable(QString("device frame %1").arg(k)));
        first = last;
    }
}

void TestWaveStream::channelsMixToStereo_data()
{
    QTest::addColumn<std::vector<int16_t>>("frame");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("mono") << std::vector<int16_t>{-32768} << -32768 << -32768;
    QTest::newRow("stereo") << std::vector<int16_t>{32767, -32768} << 32767 << -32768;
    // Front left and right, then the others at half weight on both sides.
    QTest::newRow("3 channels") << std::vector<int16_t>{9000, -3000, 6000} << 8000 << 0;
    // The weights add up to 1 + 6 / 2 = 4, and the sum is divided by that. Before the division it
    // reaches -131072, beyond 16 bits, yet the result must be full scale again without wrapping.
    QTest::newRow("8 channels, full scale") << std::vector<int16_t>(8, -32768) << -32768 << -32768;
    // The other four add up to 6000, or 3000 at half weight, and the weights total 3: left (12000
    // + 3000) / 3 = 5000, right (0 + 3000) / 3 = 1000.
    QTest::newRow("6 channels") << std::vector<int16_t>{12000, 0, 6000, 0, -6000, 6000} << 5000 << 1000;
}

void TestWaveStream::channelsMixToStereo()
{
    QFETCH(std::vector<int16_t>, frame);
    QFETCH(int, left);
    QFETCH(int, right);
    std::vector<int16_t> samples;
    // Three equal frames at the device's own rate leave nothing to interpolate, so the mix can be
    // compared exactly and each output frame must be the same.
    for (int i = 0; i < 3; ++i)
        samples.insert(samples.end(), frame.begin(), frame.end());
    const QString path =
        WriteFile(QDir(dir.path()), "channels.wav", Pcm16(44100, uint16_t(frame.size()), samples));
    const std::vector<int16_t> out = Pulled(path, 44100);
    QCOMPARE(out, (std::vector<int16_t>{int16_t(left), int16_t(right), int16_t(left), int16_t(right),
                                        int16_t(left), int16_t(right)}));
}

// The rows stand on both sides of each limit: 1 to 768000 Hz and 1 to 8 channels play, and the
// values next to those are refused.
void TestWaveStream::unplayableHeadersAreRefused_data()
{
    QTest::addColumn<uint32_t>("rate");
    QTest::addColumn<uint16_t>("channels");
    QTest::addColumn<bool>("plays");
    QTest::newRow("0 Hz") << 0u << uint16_t(1) << false;
    QTest::newRow("1 Hz") << 1u << uint16_t(1) << true;
    QTest::newRow("768 kHz") << 768000u << uint16_t(2) << true;
    QTest::newRow("768001 Hz") << 768001u << uint16_t(1) << false;
    QTest::newRow("4 GHz") << 0xFFFFFFFFu << uint16_t(1) << false;
    QTest::newRow("0 channels") << 8000u << uint16_t(0) << false;
    QTest::newRow("8 channels") << 8000u << uint16_t(8) << true;
    QTest::newRow("9 channels") << 8000u << uint16_t(9) << false;
    QTest::newRow("65535 channels") << 8000u << uint16_t(65535) << false;
}

void TestWaveStream::unplayableHeadersAreRefused()
{
    QFETCH(uint32_t, rate);
    QFETCH(uint16_t, channels);
    QFETCH(bool, plays);
    // 72 samples are 9 whole frames of 8 channels and 8 whole frames of 9, so the 9-channel file
    // is refused for its channel count and not for a broken frame.
    const QString path = WriteFile(QDir(dir.path()), "header.wav", Pcm16(rate, channels, std::vector<int16_t>(72)));
    QCOMPARE(WaveStream::Open(path.toStdString(), 44100) != nullptr, plays);
}

QTEST_MAIN(TestWaveStream)
#include "tst_wavestream.moc"
