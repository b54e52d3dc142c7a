// WavePlayer on paths that hold no regular file: refused at once, whatever they lead to.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "sound.h"
#include "waveplayer.h"
#include "wavetesting.h"

class TestWavePlayerFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void linkToAWaveFilePlays();

private:
    QTemporaryDir dir;
    QString tone;
};

void TestWavePlayerFiles::initTestCase()
{
    QVERIFY(dir.isValid());
    tone = dir.filePath("tone.wav");
    QVERIFY(WriteToneWave(tone, {8000, 8, 1, 440.0, 0.01, 0.5}));
}

void TestWavePlayerFiles::refusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";  // opening it would wait for a writer
    QTest::newRow("folder") << "folder";
}

void TestWavePlayerFiles::refusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    const QString path = dir.filePath(kind + ".wav");
    if (kind == "pipe")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else
        QVERIFY(QDir().mkdir(path));
    QCOMPARE(WavePlayer::Instance().Open(path.toStdString()), uint16_t(0));

    // A game event with that path: the sound held is closed and nothing plays.
    soundDeviceId = 0;
    PlaySoundFile(tone.toStdString());
    QVERIFY(soundDeviceId != 0);
    PlaySoundFile(path.toStdString());
    QCOMPARE(soundDeviceId, uint16_t(0));
}

void TestWavePlayerFiles::linkToAWaveFilePlays()
{
    const QString link = dir.filePath("link.wav");
    QVERIFY(QFile::link(tone, link));
    const uint16_t handle = WavePlayer::Instance().Open(link.toStdString());
    QVERIFY(handle != 0);
    QVERIFY(WavePlayer::Instance().Play(handle));
    QVERIFY(WavePlayer::Instance().Close(handle));
}

QTEST_GUILESS_MAIN(TestWavePlayerFiles)
#include "tst_waveplayerfiles.moc"
