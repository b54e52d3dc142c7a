// Event sounds and beeps heard through a real PulseAudio server: the null
// sink's monitor is recorded while the program plays, and the recording is
// measured with sox and by the tones found in it.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include <unistd.h>

#include "messagebeep.h"
#include "sound.h"
#include "waveplayer.h"
#include "wavetesting.h"

namespace {

constexpr int kRate = 44100;  // of the recording
constexpr double kFullScale = 32768.0;
constexpr int kWindow = kRate / 50;  // 20 ms analysis windows
constexpr double kWindowSeconds = 0.02;
constexpr qint64 kMs = 1000000;

constexpr double kTonePresent = 0.2;   // tone amplitude of a playing test tone (0.5)
constexpr double kToneAbsent = 0.03;
constexpr double kSilentRms = 0.002;   // the idle null sink gives exact zeros
constexpr double kHeardRms = 0.05;

// What the sink played during a stretch of the test's clock: each sample and
// the instant it was played.
struct Recording {
    std::vector<int16_t> samples;
    std::vector<qint64> times;
    qint64 TimeOf(size_t index) const { return times[index]; }
    size_t IndexOf(qint64 ns) const { return size_t(std::lower_bound(times.begin(), times.end(), ns) - times.begin()); }
    std::vector<int16_t> Slice(qint64 fromNs, qint64 toNs) const
    {
        return {samples.begin() + static_cast<std::ptrdiff_t>(IndexOf(fromNs)),
                samples.begin() + static_cast<std::ptrdiff_t>(IndexOf(toNs))};
    }
};

// Records the sink's monitor with parecord as 16-bit mono samples and maps
// them onto the test's clock. Data that arrives at time a with n samples in
// all says that sample i <= n was played at a - (n - i) / rate or earlier; the
// tightest of these bounds from the arrivals holding sample i gives its time,
// late by at most the delivery delay. Taking the bounds per sample rather than
// one origin for the whole recording keeps the times right across any stretch
// the monitor lost on a loaded machine.
class MonitorRecorder {
public:
    bool Start(const QString& sink, QString* error)
    {
        clock.start();
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] { Collect(); });
        process.start("parecord", {"--raw", "--device=" + sink + ".monitor", "--format=s16le",
                                   "--rate=" + QString::number(kRate), "--channels=1", "--latency-msec=10"});
        if (!process.waitForStarted(10000)) {
            *error = "parecord did not start: " + process.errorString();
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (data.isEmpty() && process.state() == QProcess::Running && waited.elapsed() < 20000)
            QTest::qWait(20);
        if (data.isEmpty()) {
            *error = "no data from the monitor: " + QString::fromLocal8Bit(process.readAllStandardError());
            return false;
        }
        // An idle monitor delivers its first data late and unevenly; let it settle.
        QTest::qWait(2000);
        return true;
    }

    void Stop()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
    }

    qint64 Now() const { return clock.nsecsElapsed(); }

    // The samples played between two instants of Now(), once the recording
    // has caught up with the later one.
    Recording Between(qint64 fromNs, qint64 toNs)
    {
        QElapsedTimer waited;
        waited.start();
        while ((arrivals.empty() || arrivals.back().ns < toNs + 100 * kMs) && process.state() == QProcess::Running &&
               waited.elapsed() < 20000)
            QTest::qWait(20);
        // Bound of sample i from arrival j: (a_j - n_j / rate) + i / rate; the
        // arrivals holding sample i are those from the first with n_j > i on.
        std::vector<qint64> suffixMin(arrivals.size());
        qint64 least = std::numeric_limits<qint64>::max();
        for (size_t j = arrivals.size(); j-- > 0;) {
            least = std::min(least, arrivals[j].ns - SamplesToNs(arrivals[j].count));
            suffixMin[j] = least;
        }
        Recording rec;
        size_t j = 0;
        for (qint64 i = 0; arrivals.size() > 0 && i < arrivals.back().count; ++i) {
            while (arrivals[j].count <= i)
                ++j;
            const qint64 played = suffixMin[j] + SamplesToNs(i);
            if (played < fromNs || played >= toNs)
                continue;
            const auto low = static_cast<uint8_t>(data[static_cast<qsizetype>(2 * i)]);
            const auto high = static_cast<uint8_t>(data[static_cast<qsizetype>(2 * i + 1)]);
            rec.samples.push_back(static_cast<int16_t>(low | (high << 8)));
            rec.times.push_back(played);
        }
        return rec;
    }

private:
    struct Arrival {
        qint64 ns;
        qint64 count;  // samples received so far
    };
    static qint64 SamplesToNs(qint64 count) { return count * 1000000000 / kRate; }

    void Collect()
    {
        data += process.readAllStandardOutput();
        const qint64 count = data.size() / 2;
        if (arrivals.empty() || arrivals.back().count < count)
            arrivals.push_back({clock.nsecsElapsed(), count});
    }

    QProcess process;
    QElapsedTimer clock;
    QByteArray data;
    std::vector<Arrival> arrivals;
};

// Amplitude (of full scale) of the `frequency` component in each 20 ms window,
// measured through a Hann window.
std::vector<double> ToneLevels(const std::vector<int16_t>& samples, double frequency)
{
    std::vector<double> levels;
    for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        std::complex<double> sum;
        double gain = 0.0;
        for (int n = 0; n < kWindow; ++n) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / (kWindow - 1));
            const double phase = 2.0 * std::numbers::pi * frequency * n / kRate;
            sum += hann * samples[start + n] * std::polar(1.0, -phase);
            gain += hann;
        }
        levels.push_back(2.0 * std::abs(sum) / gain / kFullScale);
    }
    return levels;
}

// RMS (of full scale) of each 20 ms window.
std::vector<double> WindowRms(const std::vector<int16_t>& samples)
{
    std::vector<double> rms;
    for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        double sum = 0.0;
        for (int n = 0; n < kWindow; ++n)
            sum += double(samples[start + n]) * samples[start + n];
        rms.push_back(std::sqrt(sum / kWindow) / kFullScale);
    }
    return rms;
}

int FirstAbove(const std::vector<double>& values, double threshold, int from = 0)
{
    for (int i = std::max(from, 0); i < int(values.size()); ++i)
        if (values[i] > threshold)
            return i;
    return -1;
}

double SecondsAbove(const std::vector<double>& values, double threshold)
{
    return kWindowSeconds * double(std::count_if(values.begin(), values.end(), [=](double v) { return v > threshold; }));
}

// True when window `w` and both its neighbours hold the tone of `levels`:
// a window where the tone starts or ends mixes it with silence.
bool Inside(const std::vector<double>& levels, size_t w)
{
    return w > 0 && w + 1 < levels.size() && levels[w - 1] > kTonePresent && levels[w] > kTonePresent &&
           levels[w + 1] > kTonePresent;
}

// Index of the first sample louder than 1% of full scale, or -1.
int Onset(const std::vector<int16_t>& samples)
{
    const auto found = std::find_if(samples.begin(), samples.end(), [](int16_t s) { return std::abs(s) > 328; });
    return found == samples.end() ? -1 : int(found - samples.begin());
}

// Context switches of every thread of this process but the calling one: each
// wake-up of a thread costs at least one.
qint64 OtherThreadsSwitches()
{
    qint64 total = 0;
    const QString self = QString::number(gettid());
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self)
            continue;
        QFile status(tasks.filePath(task + "/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;  // the thread has ended
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

// The number of streams playing into the test server's sinks.
int SinkInputs()
{
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "sink-inputs"});
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
        return -1;
    const QList<QByteArray> lines = pactl.readAllStandardOutput().trimmed().split('\n');
    return int(std::count_if(lines.begin(), lines.end(), [](const QByteArray& line) { return !line.isEmpty(); }));
}

}  // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void firstSoundIsHeard();
    void waveFormatsPlay_data();
    void waveFormatsPlay();
    void secondSoundCutsOffTheFirst();
    void unplayablePathIsSilence_data();
    void unplayablePathIsSilence();
    void failedCloseSkipsTheNewSound();
    void beepsAreHeard_data();
    void beepsAreHeard();
    void beepsDoNotCutTheEventSound();
    void startLatency();
    void deviceIsReleasedWhenSilent();
    void fileChangedWhilePlaying_data();
    void fileChangedWhilePlaying();
    void soundReturnsAfterTheServerRestarts();

private:
    QString Wave(const QString& name, const ToneWave& tone);
    // Sox's RMS amplitude of `samples`, or -1 when sox fails.
    double SoxRms(const std::vector<int16_t>& samples);

    QTemporaryDir dir;
    std::unique_ptr<MonitorRecorder> recorder = std::make_unique<MonitorRecorder>();
    MonitorRecorder& Recorder() { return *recorder; }
    QString long440;   // 3 s at 440 Hz
    QString short1000; // 0.4 s at 1000 Hz
};

QString TestSound::Wave(const QString& name, const ToneWave& tone)
{
    const QString path = dir.filePath(name);
    return WriteToneWave(path, tone) ? path : QString();
}

double TestSound::SoxRms(const std::vector<int16_t>& samples)
{
    const QString path = dir.filePath("measured.raw");
    QFile file(path);
    if (samples.empty() || !file.open(QIODevice::WriteOnly))
        return -1.0;
    file.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(int16_t)));
    file.close();
    QProcess sox;
    sox.start("sox", {"-t", "raw", "-r", QString::number(kRate), "-e", "signed-integer", "-b", "16", "-c", "1",
                      "-L", path, "-n", "stat"});
    if (!sox.waitForFinished(30000) || sox.exitCode() != 0)
        return -1.0;
    const auto match = QRegularExpression(R"(RMS\s+amplitude:\s+([0-9.eE+-]+))")
                           .match(QString::fromLocal8Bit(sox.readAllStandardError()));
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

void TestSound::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("sox").isEmpty(), "sox is needed to measure the recordings");
    const QByteArray sink = qgetenv("DUVO_TEST_SINK");
    QVERIFY2(!sink.isEmpty(), "DUVO_TEST_SINK names the null sink of the test's PulseAudio server");
    long440 = Wave("long440.wav", {22050, 16, 1, 440.0, 3.0, 0.5});
    short1000 = Wave("short1000.wav", {44100, 16, 2, 1000.0, 0.4, 0.5});
    QVERIFY(!long440.isEmpty() && !short1000.isEmpty());
    QString error;
    QVERIFY2(Recorder().Start(QString::fromLocal8Bit(sink), &error), qPrintable(error));
}

void TestSound::cleanupTestCase() { Recorder().Stop(); }

void TestSound::cleanup()
{
    // Leave silence and no device held for the next case.
    if (soundDeviceId != 0)
        WavePlayer::Instance().Close(soundDeviceId);
    soundDeviceId = 0;
    QTest::qWait(300);
}

// The first sound of the run also opens the audio device.
void TestSound::firstSoundIsHeard()
{
    const QString path = Wave("first.wav", {44100, 16, 1, 600.0, 0.5, 0.5});
    const qint64 call = Recorder().Now();
    PlaySoundFile(path.toStdString());
    const qint64 returned = Recorder().Now();
    QVERIFY(soundDeviceId != 0);

    const Recording rec = Recorder().Between(call - 300 * kMs, call + 1500 * kMs);
    const double before = SoxRms(rec.Slice(call - 300 * kMs, call));
    QVERIFY2(before >= 0 && before < kSilentRms, qPrintable(QString("RMS %1 before the call").arg(before)));
    const double rms = SoxRms(rec.samples);
    QVERIFY2(rms > kHeardRms, qPrintable(QString("RMS %1").arg(rms)));
    QVERIFY(SecondsAbove(ToneLevels(rec.samples, 600.0), kTonePresent) > 0.35);
    const int onset = Onset(rec.samples);
    QVERIFY(onset >= 0);
    qInfo("first sound (opens the device): call %.1f ms, first audio at most %.1f ms after the call",
          double(returned - call) / kMs, double(rec.TimeOf(size_t(onset)) - call) / kMs);
}

void TestSound::waveFormatsPlay_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("encoding");  // sox's name of a compressed coding, empty for PCM
    QTest::newRow("8-bit mono 11025 Hz") << 11025 << 8 << 1 << 660.0 << QString();
    QTest::newRow("8-bit stereo 22050 Hz") << 22050 << 8 << 2 << 500.0 << QString();
    QTest::newRow("16-bit mono 22050 Hz") << 22050 << 16 << 1 << 750.0 << QString();
    QTest::newRow("16-bit stereo 44100 Hz") << 44100 << 16 << 2 << 550.0 << QString();
    QTest::newRow("16-bit mono 48000 Hz") << 48000 << 16 << 1 << 850.0 << QString();
    QTest::newRow("16-bit mono 96000 Hz") << 96000 << 16 << 1 << 950.0 << QString();
    QTest::newRow("16-bit stereo 192000 Hz") << 192000 << 16 << 2 << 650.0 << QString();
    QTest::newRow("IMA ADPCM mono 22050 Hz") << 22050 << 16 << 1 << 700.0 << "ima-adpcm";
    QTest::newRow("MS ADPCM stereo 22050 Hz") << 22050 << 16 << 2 << 600.0 << "ms-adpcm";
    QTest::newRow("mu-law mono 8000 Hz") << 8000 << 16 << 1 << 450.0 << "u-law";
}

// Each format is heard at its own pitch for its own length.
void TestSound::waveFormatsPlay()
{
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(double, frequency);
    QFETCH(QString, encoding);
    QString path = Wave("format.wav", {rate, bits, channels, frequency, 0.6, 0.5});
    if (!encoding.isEmpty()) {
        const QString coded = dir.filePath("coded.wav");
        QFile::remove(coded);
        QCOMPARE(QProcess::execute("sox", {path, "-e", encoding, coded}), 0);
        path = coded;
    }
    const qint64 call = Recorder().Now();
    PlaySoundFile(path.toStdString());
    QVERIFY(soundDeviceId != 0);

    const Recording rec = Recorder().Between(call, call + 1600 * kMs);
    const double rms = SoxRms(rec.samples);
    QVERIFY2(rms > kHeardRms, qPrintable(QString("RMS %1").arg(rms)));
    const double seconds = SecondsAbove(ToneLevels(rec.samples, frequency), kTonePresent);
    QVERIFY2(seconds > 0.45 && seconds < 0.75, qPrintable(QString("%1 s of the tone").arg(seconds)));
    // Nothing but the tone: no other pitch, no noise from a wrong conversion.
    const std::vector<double> rms20 = WindowRms(rec.samples);
    const std::vector<double> levels = ToneLevels(rec.samples, frequency);
    for (size_t w = 1; w + 1 < levels.size(); ++w)
        if (Inside(levels, w))
            QVERIFY2(rms20[w] < levels[w] / std::sqrt(2.0) * 1.1 + 0.01, qPrintable(QString("window %1").arg(w)));
}

// A long 440 Hz tone, then a short 1000 Hz one: the 440 Hz tone stops when
// the second starts and does not come back after it.
void TestSound::secondSoundCutsOffTheFirst()
{
    const qint64 first = Recorder().Now();
    PlaySoundFile(long440.toStdString());
    const uint16_t firstId = soundDeviceId;
    QVERIFY(firstId != 0);
    QTest::qWait(700);
    PlaySoundFile(short1000.toStdString());
    QVERIFY(soundDeviceId != 0);

    const Recording rec = Recorder().Between(first - 200 * kMs, first + 3600 * kMs);
    const std::vector<double> low = ToneLevels(rec.samples, 440.0);
    const std::vector<double> high = ToneLevels(rec.samples, 1000.0);
    const std::vector<double> rms = WindowRms(rec.samples);
    const int lowStart = FirstAbove(low, kTonePresent);
    const int highStart = FirstAbove(high, kTonePresent);
    QVERIFY2(lowStart >= 0, "the first sound was not heard");
    QVERIFY2(highStart > lowStart, "the second sound was not heard after the first");
    for (int w = lowStart + 1; w < highStart - 1; ++w)
        QVERIFY2(low[w] > kTonePresent, qPrintable(QString("440 Hz gap in window %1").arg(w)));
    for (int w = highStart + 1; w < int(low.size()); ++w)
        QVERIFY2(low[w] < kToneAbsent, qPrintable(QString("440 Hz still heard in window %1").arg(w)));
    const double highSeconds = SecondsAbove(high, kTonePresent);
    QVERIFY2(highSeconds > 0.3 && highSeconds < 0.5, qPrintable(QString("%1 s at 1000 Hz").arg(highSeconds)));
    const int highEnd = highStart + int(std::lround(highSeconds / kWindowSeconds));
    for (int w = highEnd + 2; w < int(rms.size()); ++w)
        QVERIFY2(rms[w] < kSilentRms, qPrintable(QString("sound after the second one, window %1").arg(w)));
}

void TestSound::unplayablePathIsSilence_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("held");  // a sound is playing on a held device first
    const QString missing = dir.filePath("missing.wav");
    const QString empty;
    const QString text = dir.filePath("notes.wav");
    const QString headerOnly = dir.filePath("header.wav");
    const QString unknownCoding = dir.filePath("coding.wav");
    WriteFile(text, "These are not the samples of a sound.\n");
    WriteFile(headerOnly, ToneWaveBytes({}).left(12));
    QByteArray coding = ToneWaveBytes({});
    coding[20] = char(0x34);  // format tag 0x1234: no decoder knows it
    coding[21] = char(0x12);
    WriteFile(unknownCoding, coding);

    QTest::newRow("missing file, nothing held") << missing << false;
    QTest::newRow("empty path, nothing held") << empty << false;
    QTest::newRow("missing file") << missing << true;
    QTest::newRow("empty path") << empty << true;
    QTest::newRow("directory") << dir.path() << true;
    QTest::newRow("text file") << text << true;
    QTest::newRow("wave header only") << headerOnly << true;
    QTest::newRow("unknown coding") << unknownCoding << true;
}

// The held sound stops, nothing else is heard, and no device is held.
void TestSound::unplayablePathIsSilence()
{
    QFETCH(QString, path);
    QFETCH(bool, held);
    const qint64 start = Recorder().Now();
    if (held) {
        PlaySoundFile(long440.toStdString());
        QVERIFY(soundDeviceId != 0);
        QTest::qWait(500);
    }
    const qint64 call = Recorder().Now();
    PlaySoundFile(path.toStdString());
    QCOMPARE(soundDeviceId, uint16_t(0));

    const Recording rec = Recorder().Between(start - 100 * kMs, call + 1200 * kMs);
    if (held)
        QVERIFY2(SecondsAbove(ToneLevels(rec.Slice(start, call), 440.0), kTonePresent) > 0.2,
                 "the held sound was not heard");
    // The stop reaches the sink after what the server had already queued.
    const double rms = SoxRms(rec.Slice(call + 250 * kMs, call + 1200 * kMs));
    QVERIFY2(rms >= 0 && rms < kSilentRms, qPrintable(QString("RMS %1").arg(rms)));
}

// A held id that will not close keeps its place, and the new sound is skipped.
void TestSound::failedCloseSkipsTheNewSound()
{
    WavePlayer& player = WavePlayer::Instance();
    const uint16_t stale = player.Open(short1000.toStdString());
    QVERIFY(stale != 0);
    QVERIFY(player.Close(stale));
    soundDeviceId = stale;

    const qint64 call = Recorder().Now();
    PlaySoundFile(short1000.toStdString());
    QCOMPARE(soundDeviceId, stale);
    PlaySoundFile(long440.toStdString());
    QCOMPARE(soundDeviceId, stale);
    const double rms = SoxRms(Recorder().Between(call, call + 1200 * kMs).samples);
    QVERIFY2(rms >= 0 && rms < kSilentRms, qPrintable(QString("RMS %1").arg(rms)));
}

void TestSound::beepsAreHeard_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::newRow("simple") << kSimpleBeep;
    QTest::newRow("warning") << MB_ICONWARNING;
}

// A beep is a short sound of its own and leaves the event device alone.
void TestSound::beepsAreHeard()
{
    QFETCH(unsigned, type);
    for (int round = 0; round < 2; ++round) {  // the tone is made once and reused
        const qint64 call = Recorder().Now();
        MessageBeep(type);
        QCOMPARE(soundDeviceId, uint16_t(0));
        const Recording rec = Recorder().Between(call, call + 900 * kMs);
        const double rms = SoxRms(rec.samples);
        QVERIFY2(rms > 0.01, qPrintable(QString("round %1: RMS %2").arg(round).arg(rms)));
        const double seconds = SecondsAbove(WindowRms(rec.samples), 0.02);
        QVERIFY2(seconds >= 0.04 && seconds <= 0.3, qPrintable(QString("beep of %1 s").arg(seconds)));
    }
}

// A 440 Hz event sound goes on unbroken through both beeps, which are heard
// on top of it.
void TestSound::beepsDoNotCutTheEventSound()
{
    const QString tone = Wave("beepbed.wav", {44100, 16, 1, 440.0, 1.5, 0.5});
    const qint64 start = Recorder().Now();
    PlaySoundFile(tone.toStdString());
    const uint16_t id = soundDeviceId;
    QVERIFY(id != 0);
    QTest::qWait(400);
    MessageBeep(kSimpleBeep);
    QTest::qWait(400);
    MessageBeep(MB_ICONWARNING);
    QCOMPARE(soundDeviceId, id);

    const Recording rec = Recorder().Between(start - 100 * kMs, start + 2400 * kMs);
    const std::vector<double> low = ToneLevels(rec.samples, 440.0);
    const std::vector<double> rms = WindowRms(rec.samples);
    const double lowSeconds = SecondsAbove(low, kTonePresent);
    QVERIFY2(lowSeconds > 1.4 && lowSeconds < 1.6, qPrintable(QString("%1 s at 440 Hz").arg(lowSeconds)));
    const int lowStart = FirstAbove(low, kTonePresent);
    const int lowWindows = int(std::lround(lowSeconds / kWindowSeconds));
    for (int w = lowStart + 1; w < lowStart + lowWindows - 1; ++w)
        QVERIFY2(low[w] > kTonePresent, qPrintable(QString("440 Hz gap in window %1").arg(w)));
    // Energy beside the 440 Hz tone, in separate bursts: the two beeps.
    int bursts = 0;
    bool inBurst = false;
    for (size_t w = 1; w + 1 < rms.size(); ++w) {
        if (!Inside(low, w))
            continue;
        const double other = std::sqrt(std::max(0.0, rms[w] * rms[w] - low[w] * low[w] / 2.0));
        const bool beeping = other > 0.08;
        bursts += beeping && !inBurst;
        inBurst = beeping;
    }
    QCOMPARE(bursts, 2);
}

// Time from the call to the first sample the sink plays, over a few sounds on
// the open device. Reported, not judged: speed is the benchmarks' business.
void TestSound::startLatency()
{
    constexpr qint64 kSinkAheadNs = 50 * kMs;
    const QString click = Wave("click.wav", {44100, 16, 1, 1000.0, 0.2, 0.5});
    std::vector<double> latencies;
    std::vector<double> calls;
    for (int i = 0; i < 6; ++i) {
        const qint64 call = Recorder().Now();
        PlaySoundFile(click.toStdString());
        calls.push_back(double(Recorder().Now() - call) / kMs);
        QVERIFY(soundDeviceId != 0);
        const Recording rec = Recorder().Between(call - 100 * kMs, call + 700 * kMs);
        // The null sink renders ahead in blocks, so the monitor can show a sound a few
        // milliseconds before the clock says it was started: only sound well before the
        // call belongs to something else.
        const int before = int(rec.IndexOf(call - kSinkAheadNs));
        QVERIFY2(Onset({rec.samples.begin(), rec.samples.begin() + before}) < 0, "sound before the call");
        const int onset = Onset(rec.samples);
        QVERIFY2(onset >= 0, qPrintable(QString("sound %1 not heard").arg(i)));
        latencies.push_back(double(rec.TimeOf(size_t(onset)) - call) / kMs);
        // The click is over in the recording before the next one starts: on a busy machine a
        // late click can still sound when the next call is made, and that is not the next one's.
        qint64 quiet = Recorder().Now();
        while (Onset(Recorder().Between(quiet - 100 * kMs, quiet).samples) >= 0)
            quiet = Recorder().Now();
    }
    std::sort(latencies.begin(), latencies.end());
    std::sort(calls.begin(), calls.end());
    qInfo("start latency over %zu sounds: min %.1f ms, median %.1f ms, max %.1f ms (upper bounds)",
          latencies.size(), latencies.front(), latencies[latencies.size() / 2], latencies.back());
    qInfo("PlaySoundFile call: min %.2f ms, median %.2f ms, max %.2f ms", calls.front(), calls[calls.size() / 2],
          calls.back());
}

// After an event sound and a beep the device is held while they play and
// released soon after: no stream is left on the server, the program's other
// threads stay asleep, and the next sound still starts at once.
void TestSound::deviceIsReleasedWhenSilent()
{
    WavePlayer& player = WavePlayer::Instance();
    PlaySoundFile(short1000.toStdString());
    MessageBeep(kSimpleBeep);
    QTest::qWait(200);
    QVERIFY(player.DeviceOpen());
    QCOMPARE(SinkInputs(), 1);

    QElapsedTimer released;
    released.start();
    QTRY_VERIFY_WITH_TIMEOUT(!player.DeviceOpen(), 5000);
    const qint64 afterEnd = released.elapsed() + 200 - 400;  // the sound lasts 0.4 s
    QVERIFY2(afterEnd >= WavePlayer::kReleaseDelay.count() - 300,
             qPrintable(QString("released %1 ms after the sound ended").arg(afterEnd)));
    QTRY_COMPARE_WITH_TIMEOUT(SinkInputs(), 0, 5000);
    QVERIFY(soundDeviceId != 0);  // the handle stays held, as before

    // This thread sleeps without an event loop, so any switch counted comes
    // from a thread woken on its own.
    const qint64 before = OtherThreadsSwitches();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const qint64 wakeUps = OtherThreadsSwitches() - before;
    QVERIFY2(wakeUps <= 1, qPrintable(QString("%1 wake-ups in 2 s of silence").arg(wakeUps)));

    const qint64 call = Recorder().Now();
    PlaySoundFile(short1000.toStdString());
    const qint64 returned = Recorder().Now();
    QVERIFY(soundDeviceId != 0);
    const Recording rec = Recorder().Between(call - 100 * kMs, call + 900 * kMs);
    QVERIFY2(SecondsAbove(ToneLevels(rec.samples, 1000.0), kTonePresent) > 0.3, "the sound after the release");
    const int onset = Onset(rec.samples);
    QVERIFY(onset >= 0);
    qInfo("first sound after the release (opens the device again): call %.1f ms, first audio at most %.1f ms "
          "after the call",
          double(returned - call) / kMs, double(rec.TimeOf(size_t(onset)) - call) / kMs);
}

void TestSound::fileChangedWhilePlaying_data()
{
    QTest::addColumn<bool>("cut");  // the file is cut short; else its later samples change pitch
    QTest::newRow("later samples rewritten") << false;
    QTest::newRow("file cut short") << true;
}

// A 3 s tone at 440 Hz whose file changes 300 ms into playing: the samples
// are read from the file as they play, so a rewritten second half is heard
// at its new pitch, and a file cut to 1 s ends the sound quietly there.
void TestSound::fileChangedWhilePlaying()
{
    QFETCH(bool, cut);
    const QString path = Wave("changing.wav", {44100, 16, 2, 440.0, 3.0, 0.5});
    const QByteArray later = ToneWaveBytes({44100, 16, 2, 1000.0, 3.0, 0.5});
    const qint64 half = 44 + 4 * 44100 * 3 / 2;
    const qint64 second = 44 + 4 * 44100;
    const qint64 start = Recorder().Now();
    PlaySoundFile(path.toStdString());
    QVERIFY(soundDeviceId != 0);
    QTest::qWait(300);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (cut) {
        QVERIFY(file.resize(second));
    } else {
        QVERIFY(file.seek(half));
        QCOMPARE(file.write(later.mid(half)), later.size() - half);
    }
    file.close();

    const Recording rec = Recorder().Between(start - 100 * kMs, start + 3600 * kMs);
    const std::vector<double> low = ToneLevels(rec.samples, 440.0);
    const std::vector<double> high = ToneLevels(rec.samples, 1000.0);
    const std::vector<double> rms = WindowRms(rec.samples);
    const double lowSeconds = SecondsAbove(low, kTonePresent);
    const double highSeconds = SecondsAbove(high, kTonePresent);
    if (cut) {
        QVERIFY2(lowSeconds > 0.9 && lowSeconds < 1.1, qPrintable(QString("%1 s at 440 Hz").arg(lowSeconds)));
        QVERIFY2(highSeconds == 0.0, "a pitch the file never held");
    } else {
        QVERIFY2(lowSeconds > 1.4 && lowSeconds < 1.6, qPrintable(QString("%1 s at 440 Hz").arg(lowSeconds)));
        QVERIFY2(highSeconds > 1.4 && highSeconds < 1.6, qPrintable(QString("%1 s at 1000 Hz").arg(highSeconds)));
        QVERIFY(FirstAbove(high, kTonePresent) > FirstAbove(low, kTonePresent));
    }
    // Nothing but the tones, and silence once they are over.
    const int end = FirstAbove(low, kTonePresent) + int(std::lround((lowSeconds + highSeconds) / kWindowSeconds));
    for (int w = end + 2; w < int(rms.size()); ++w)
        QVERIFY2(rms[w] < kSilentRms, qPrintable(QString("sound after the end, window %1").arg(w)));
}

// The sound server stops and starts again while the program runs: sounds are
// silent while it is away and heard once it is back, without a restart.
void TestSound::soundReturnsAfterTheServerRestarts()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString sink = QString::fromLocal8Bit(qgetenv("DUVO_TEST_SINK"));
    PlaySoundFile(short1000.toStdString());
    QVERIFY(soundDeviceId != 0);
    QTest::qWait(600);

    Recorder().Stop();
    QCOMPARE(QProcess::execute("sh", {DUVO_PULSE_SCRIPTS "/pulse-stop.sh", runtime}), 0);
    QTest::qWait(500);
    PlaySoundFile(short1000.toStdString());  // the device is found lost here
    QCOMPARE(soundDeviceId, uint16_t(0));
    MessageBeep(kSimpleBeep);

    QCOMPARE(QProcess::execute("sh", {DUVO_PULSE_SCRIPTS "/pulse-start.sh", runtime, sink}), 0);
    recorder = std::make_unique<MonitorRecorder>();
    QString error;
    QVERIFY2(Recorder().Start(sink, &error), qPrintable(error));
    for (const unsigned beep : {0u, 1u}) {
        const qint64 call = Recorder().Now();
        if (beep)
            MessageBeep(kSimpleBeep);
        else
            PlaySoundFile(short1000.toStdString());
        const double rms = SoxRms(Recorder().Between(call, call + 900 * kMs).samples);
        QVERIFY2(rms > 0.01, qPrintable(QString("%1: RMS %2").arg(beep ? "beep" : "sound").arg(rms)));
    }
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
