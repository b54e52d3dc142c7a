// A save killed at any moment leaves either the old or the new settings file, never a broken one.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <random>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "savevariants.h"

extern char** environ;

class TestInterruptedSave : public QObject {
    Q_OBJECT

private slots:
    void killedSaveLeavesOldOrNewFile();
};

void TestInterruptedSave::killedSaveLeavesOldOrNewFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath("Duvo32.ini").toStdString();

    // The child alternates between the two variants, so the file always holds one of these.
    const std::string first = InitialSettingsText();
    PrivateProfile second;
    second.SetText(first);
    WriteSettings(second, SaveVariant(1));
    QVERIFY(second.Text() != first);
    PrivateProfile start(path);
    start.SetText(first);
    QVERIFY(start.Commit());

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int seenFirst = 0;
    int seenSecond = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int kill = 0; kill < 400 && std::chrono::steady_clock::now() < deadline; ++kill) {
        char* argv[] = {const_cast<char*>(DUVO_SAVE_LOOP), const_cast<char*>(path.c_str()), nullptr};
        pid_t pid = 0;
        QCOMPARE(::posix_spawn(&pid, DUVO_SAVE_LOOP, nullptr, nullptr, argv, environ), 0);
        ::usleep(useconds_t(delayUs(random)));
        QCOMPARE(::kill(pid, SIGKILL), 0);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFSIGNALED(status), "the save loop ended by itself");

        PrivateProfile now;
        QVERIFY2(now.Load(path), "the settings file is missing");
        if (now.Text() == first)
            ++seenFirst;
        else if (now.Text() == second.Text())
            ++seenSecond;
        else
            QFAIL(qPrintable(QStringLiteral("broken settings file after kill %1 (%2 bytes)")
                                 .arg(kill)
                                 .arg(now.Text().size())));
    }
    // Both contents turned up, so kills did land between and during saves.
    QVERIFY(seenFirst > 0);
    QVERIFY(seenSecond > 0);
    qInfo("old file %d times, new file %d times; %lld unfinished temporary files left",
          seenFirst, seenSecond,
          qlonglong(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() - 1));
}

QTEST_GUILESS_MAIN(TestInterruptedSave)
#include "tst_interruptedsave.moc"
