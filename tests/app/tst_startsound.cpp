// Wave files with extreme headers as the start sound of the real program, on
// a real sound server: the game comes up, stays within a few MiB of the memory
// it takes with no sound, and leaves cleanly by Game > Exit.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "files.h"
#include "wavetesting.h"

namespace {

struct Run {
    bool exited = false;  // a normal exit, not a crash or a kill
    int exitCode = -1;
    bool started = false;  // the start sound was started
    long peakKiB = -1;
    QString output;
};

// Runs the game with `settings` as its settings file until the scenario's
// player has left by Game > Exit.
Run Start(const QString& configHome, const QByteArray& settings)
{
    Run run;
    if (!WriteFile(QDir(configHome).filePath("Duvo32.ini"), settings))
        return run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(APP_SCENARIO, {"start-sound"});
    if (!process.waitForFinished(90000)) {
        process.kill();
        process.waitForFinished();
    }
    run.exited = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch started = QRegularExpression("sound=(\\d)").match(run.output);
    const QRegularExpressionMatch peak = QRegularExpression("peak=(\\d+)").match(run.output);
    run.started = started.hasMatch() && started.captured(1) == "1";
    run.peakKiB = peak.hasMatch() ? peak.captured(1).toLong() : -1;
    return run;
}

QByteArray StartSoundSettings(const QString& path, bool enabled)
{
    return QByteArray("[Sounds]\nStart=") + path.toUtf8() + "\nStart Enable=" + (enabled ? "1" : "0") + "\n";
}

// Microsoft ADPCM's extra format bytes: samples per block and the usual seven coefficient pairs.
QByteArray MsAdpcmExtra(uint16_t samplesPerBlock)
{
    QByteArray extra;
    PutLittleEndian(extra, samplesPerBlock, 2);
    PutLittleEndian(extra, 7, 2);
    for (const int c : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232})
        PutLittleEndian(extra, static_cast<uint32_t>(c), 2);
    return extra;
}

// What a start sound may add to the peak memory of a game that plays an
// ordinary one: the sound libraries and the device's buffers (some 6 MiB
// beside no sound at all) come with any sound, the file's header adds nothing.
constexpr long kAllowanceKiB = 2 * 1024;

}  // namespace

class TestStartSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void extremeHeaders_data();
    void extremeHeaders();

private:
    QTemporaryDir dir;
    long silentPeakKiB = -1;
    long tonePeakKiB = -1;
};

void TestStartSound::initTestCase()
{
    QVERIFY(dir.isValid());
    // The game with its start sound switched off, and with an ordinary one:
    // the memory every other run is held to.
    QVERIFY(QDir(dir.path()).mkpath("silent"));
    const Run silent = Start(dir.filePath("silent"), StartSoundSettings("", false));
    QVERIFY2(silent.exited && silent.exitCode == 0, qPrintable(silent.output));
    QVERIFY(!silent.started);
    QVERIFY(silent.peakKiB > 0);
    silentPeakKiB = silent.peakKiB;
    QVERIFY(QDir(dir.path()).mkpath("tone"));
    const QString tone = WriteFile(QDir(dir.filePath("tone")), "tone.wav", ToneWaveBytes({8000, 16, 1, 440.0, 1.0, 0.5}));
    const Run ordinary = Start(dir.filePath("tone"), StartSoundSettings(tone, true));
    QVERIFY2(ordinary.exited && ordinary.exitCode == 0, qPrintable(ordinary.output));
    QVERIFY(ordinary.started);
    tonePeakKiB = ordinary.peakKiB;
    qInfo("peak memory with no sound: %ld KiB, with a tone at 8 kHz: %ld KiB", silentPeakKiB, tonePeakKiB);
}

void TestStartSound::extremeHeaders_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("plays");
    const QByteArray ramp16k = RampSamples(8192);
    QTest::newRow("16 KB at 1 Hz") << WaveFileBytes({1, 1, 1, 2, 16, {}, -1}, ramp16k) << true;
    QTest::newRow("4 KB at 1 Hz") << WaveFileBytes({1, 1, 1, 2, 16, {}, -1}, ramp16k.left(4096)) << true;
    QTest::newRow("16 KB of 8 bits at 1 Hz") << WaveFileBytes({1, 1, 1, 1, 8, {}, -1}, ramp16k) << true;
    QTest::newRow("16 KB at 3 Hz") << WaveFileBytes({1, 1, 3, 2, 16, {}, -1}, ramp16k) << true;
    QTest::newRow("16 KB at 10 Hz") << WaveFileBytes({1, 1, 10, 2, 16, {}, -1}, ramp16k) << true;
    QTest::newRow("16 KB of stereo at 100 Hz") << WaveFileBytes({1, 2, 100, 4, 16, {}, -1}, ramp16k) << true;
    QTest::newRow("8 channels at 1 Hz") << WaveFileBytes({1, 8, 1, 8, 8, {}, -1}, ramp16k) << true;
    QTest::newRow("8 channels of 64-bit float at 768 kHz")
        << WaveFileBytes({3, 8, 768000, 64, 64, {}, -1}, ramp16k) << true;
    QTest::newRow("768 kHz, data past the end") << WaveFileBytes({1, 2, 768000, 4, 16, {}, 0xFFFFFFFF}, ramp16k)
                                                << true;
    QTest::newRow("IMA ADPCM, 64 KB blocks at 1 Hz")
        << WaveFileBytes({0x11, 1, 1, 65532, 4, QByteArray(2, '\x7f'), -1}, ramp16k) << true;
    QTest::newRow("Microsoft ADPCM, largest blocks at 2 Hz")
        << WaveFileBytes({2, 2, 2, 65535, 4, MsAdpcmExtra(65535), -1}, ramp16k) << true;
    QByteArray growing(1, '\0');  // coefficient set 0, the largest step, nibbles that grow it
    PutLittleEndian(growing, 32767, 2);
    PutLittleEndian(growing, 32767, 2);
    PutLittleEndian(growing, 32768, 2);
    growing.append(QByteArray(70, '\x77'));
    QTest::newRow("Microsoft ADPCM, a step that grows past 32 bits")
        << WaveFileBytes({2, 1, 8000, uint16_t(growing.size()), 4, MsAdpcmExtra(142), -1}, growing.repeated(200))
        << true;
    QTest::newRow("0 Hz") << WaveFileBytes({1, 1, 0, 2, 16, {}, -1}, ramp16k) << false;
    QTest::newRow("768001 Hz") << WaveFileBytes({1, 1, 768001, 2, 16, {}, -1}, ramp16k) << false;
    QTest::newRow("4 GHz") << WaveFileBytes({1, 1, 0xFFFFFFFF, 2, 16, {}, -1}, ramp16k) << false;
    QTest::newRow("0 channels") << WaveFileBytes({1, 0, 8000, 0, 16, {}, -1}, ramp16k) << false;
    QTest::newRow("65535 channels") << WaveFileBytes({1, 65535, 8000, 65534, 16, {}, -1}, ramp16k) << false;
    QTest::newRow("IMA ADPCM, blocks of 0 bytes")
        << WaveFileBytes({0x11, 1, 8000, 0, 4, QByteArray(2, '\0'), -1}, ramp16k) << false;
    QTest::newRow("Microsoft ADPCM, blocks of 0 bytes")
        << WaveFileBytes({2, 1, 8000, 0, 4, MsAdpcmExtra(2), -1}, ramp16k) << false;
}

void TestStartSound::extremeHeaders()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, plays);
    const QString home = dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(home));
    const QString wave = WriteFile(QDir(home), "start.wav", file);
    QVERIFY(!wave.isEmpty());
    const Run run = Start(home, StartSoundSettings(wave, true));
    QVERIFY2(run.exited, "the game crashed or hung");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.started, plays);
    QVERIFY(run.peakKiB > 0);
    qInfo("peak memory: %ld KiB, %+ld KiB beside no sound, %+ld KiB beside a tone", run.peakKiB,
          run.peakKiB - silentPeakKiB, run.peakKiB - tonePeakKiB);
    QVERIFY2(run.peakKiB <= tonePeakKiB + kAllowanceKiB,
             qPrintable(QString("%1 KiB more than with a tone").arg(run.peakKiB - tonePeakKiB)));
}

QTEST_GUILESS_MAIN(TestStartSound)
#include "tst_startsound.moc"
