// WavePlayer's handles and PlayWave's results, on SDL's dummy audio driver:
// what is opened, played and closed, with nobody listening.
#include <QTemporaryDir>
#include <QtTest>

#include <set>

#include "sound.h"
#include "waveplayer.h"
#include "wavetesting.h"

// Checks the life of a wave handle, from opening through playing to closing, and that 0 stands for
// every refusal. The tests share one short tone file, written once before they run, and the single
// player instance, so each test closes the handles it was given.
class TestWavePlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openRefusesWhatIsNoWave_data();
    void openRefusesWhatIsNoWave();
    void closedHandleIsGone();
    void handlesWrapPastOpenOnes();
    void playWaveReturnsTheDevice();

private:
    QTemporaryDir dir;
    QString tone;
};

void TestWavePlayer::initTestCase()
{
    QVERIFY(dir.isValid());
    tone = dir.filePath("tone.wav");
    QVERIFY(WriteToneWave(tone, {8000, 8, 1, 440.0, 0.01, 0.5}));
}

void TestWavePlayer::openRefusesWhatIsNoWave_data()
{
    QTest::addColumn<QByteArray>("content");  // written to a file; null for no file
    // A complete wave with bytes 0 to 3 and 8 to 11 replaced: only the two form tags make it
    // wrong.
    QByteArray aiff = ToneWaveBytes({});
    aiff.replace(0, 4, "FORM");
    aiff.replace(8, 4, "AIFF");
    QTest::newRow("missing") << QByteArray();
    // Empty but not null, so a file of no bytes is written, unlike the "missing" row.
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("text") << QByteArray("RIFF, but only in words\n");
    QTest::newRow("header only") << ToneWaveBytes({}).left(12);
    QTest::newRow("another RIFF form") << aiff;
}

void TestWavePlayer::openRefusesWhatIsNoWave()
{
    QFETCH(QByteArray, content);
    const QString path = dir.filePath("refused.wav");
    // The rows share one path, so the file of the row before must go or "missing" would find it.
    QFile::remove(path);
    if (!content.isNull())
        QVERIFY(WriteFile(path, content));
    QCOMPARE(WavePlayer::Instance().Open(path.toStdString()), uint16_t(0));
    // A null and an empty array both become an empty vector here.
    const std::vector<uint8_t> bytes(content.begin(), content.end());
    QCOMPARE(WavePlayer::Instance().OpenMemory(bytes), uint16_t(0));
}

void TestWavePlayer::closedHandleIsGone()
{
    WavePlayer& player = WavePlayer::Instance();
    QCOMPARE(player.Open(""), uint16_t(0));
    const uint16_t handle = player.Open(tone.toStdString());
    QVERIFY(handle != 0);
    QVERIFY(player.Play(handle));
    QVERIFY(player.Play(handle));
    QVERIFY(player.Close(handle));
    QVERIFY(!player.Close(handle));
    QVERIFY(!player.Play(handle));
    QVERIFY(!player.Close(0));
    QVERIFY(!player.Play(0));
}

// Over more than 65535 opens, no handle is 0 and none is given twice while
// it is open.
void TestWavePlayer::handlesWrapPastOpenOnes()
{
    WavePlayer& player = WavePlayer::Instance();
    std::set<uint16_t> kept;
    for (int i = 0; i < 3; ++i)
        kept.insert(player.Open(tone.toStdString()));
    QCOMPARE(kept.size(), size_t(3));
    QVERIFY(kept.count(0) == 0);
    // A 16-bit handle has 65535 values besides 0, so 70000 opens must come round to the numbers in
    // `kept`, which are still in use and have to be skipped. Closing at once keeps at most four
    // open.
    for (int i = 0; i < 70000; ++i) {
        const uint16_t handle = player.Open(tone.toStdString());
        if (handle == 0 || kept.count(handle) != 0)
            QFAIL(qPrintable(QString("open %1 gave handle %2").arg(i).arg(handle)));
        QVERIFY(player.Close(handle));
    }
    for (uint16_t handle : kept)
        QVERIFY(player.Close(handle));
}

void TestWavePlayer::playWaveReturnsTheDevice()
{
    const uint16_t deviceId = PlayWave(tone.toStdString());
    QVERIFY(deviceId != 0);
    // The close succeeds only if the number PlayWave returned is an open handle of the player.
    QVERIFY(WavePlayer::Instance().Close(deviceId));
    QCOMPARE(PlayWave(dir.filePath("missing.wav").toStdString()), uint16_t(0));
    QCOMPARE(PlayWave(""), uint16_t(0));
}

QTEST_GUILESS_MAIN(TestWavePlayer)
#include "tst_waveplayer.moc"
