// Sound on machines that cannot play it: no sound server, no driver, or the
// dummy driver. Playing returns at once, nothing hangs or crashes, and the
// program exits cleanly.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "wavetesting.h"

// Starts a separate probe program under environments that leave it without a usable sound server,
// without a driver or on the dummy one, and checks that it ends by itself with exit code 0. Each
// data row gives the settings and the expected device state; the test function starts the child on
// a generated tone and reads its printed output. A hang or crash in the child thus becomes a
// failed check here.
class TestSoundNoServer : public QObject {
    Q_OBJECT

private slots:
    void playingNeverHangs_data();
    void playingNeverHangs();

private:
    QTemporaryDir dir;
};

void TestSoundNoServer::playingNeverHangs_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("deviceHeld");  // 1 when the driver opens a device, 0 when not, -1 either
    // Nothing here creates the folder "none", so a connection to this socket has to fail.
    const QString noServer = "PULSE_SERVER=unix:" + dir.filePath("none/native");
    // Only the name is set here; the test function writes the file, whose autospawn line stops the
    // client library from starting a server itself.
    const QString noSpawn = "PULSE_CLIENTCONFIG=" + dir.filePath("client.conf");
    QTest::newRow("pulseaudio without a server")
        << QStringList{"SDL_AUDIODRIVER=pulseaudio", noServer, noSpawn} << 0;
    QTest::newRow("every driver, no server") << QStringList{"SDL_AUDIODRIVER=", noServer, noSpawn} << -1;
    QTest::newRow("a driver that does not exist") << QStringList{"SDL_AUDIODRIVER=nosuchdriver"} << 0;
    QTest::newRow("dummy driver") << QStringList{"SDL_AUDIODRIVER=dummy"} << 1;
}

void TestSoundNoServer::playingNeverHangs()
{
    QFETCH(QStringList, environment);
    QFETCH(int, deviceHeld);
    QVERIFY(dir.isValid());
    QVERIFY(WriteFile(dir.filePath("client.conf"), "autospawn = no\n"));
    const QString wave = dir.filePath("tone.wav");
    QVERIFY(WriteToneWave(wave, {}));

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Rows without a server setting must not reach the server of whoever runs the test.
    env.remove("PULSE_SERVER");
    env.insert("XDG_RUNTIME_DIR", dir.path());
    // Cuts at the first '=' only, so "SDL_AUDIODRIVER=" gives an empty value.
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    probe.setProcessEnvironment(env);
    probe.start(DUVO_SOUNDPROBE, {wave});
    QVERIFY(probe.waitForStarted());
    QVERIFY2(probe.waitForFinished(60000), "the probe hangs");
    const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2(probe.exitCode() == 0, qPrintable(out + probe.readAllStandardError()));

    const auto device = QRegularExpression(R"(device (\d+))").match(out);
    QVERIFY(device.hasMatch());
    if (deviceHeld >= 0)
        QCOMPARE(device.captured(1).toUInt() != 0, deviceHeld == 1);
    QString times;
    for (const auto& call : QRegularExpression(R"((play|beep) ([0-9.]+) ms)").globalMatch(out))
        times += QString(" %1 %2").arg(call.captured(1), call.captured(2));
    qInfo("call times (ms):%s", qPrintable(times));
}

QTEST_GUILESS_MAIN(TestSoundNoServer)
#include "tst_soundnoserver.moc"
