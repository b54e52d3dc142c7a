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

    auto spawn = [&] {
        char* argv[] = {const_cast<char*>(DUVO_SAVE_LOOP), const_cast<char*>(path.c_str()), nullptr};
        pid_t pid = 0;
        return ::posix_spawn(&pid, DUVO_SAVE_LOOP, nullptr, nullptr, argv, environ) == 0 ? pid : -1;
    };
    auto stop = [](pid_t pid) {
        int status = 0;
        return ::kill(pid, SIGKILL) == 0 && ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status);
    };

    // How long the child takes to start and finish its first save (slow under
    // sanitizers): the kills fall anywhere from its start to a few saves later.
    const auto spawned = std::chrono::steady_clock::now();
    const pid_t probe = spawn();
    QVERIFY(probe > 0);
    std::string seen;
    while (seen != second.Text() && std::chrono::steady_clock::now() - spawned < std::chrono::seconds(10)) {
        ::usleep(200);
        PrivateProfile now;
        now.Load(path);
        seen = now.Text();
    }
    const auto firstSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - spawned);
    QVERIFY(stop(probe));
    QCOMPARE(seen, second.Text());

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, int(firstSave.count()) * 2);
    int seenFirst = 0;
    int seenSecond = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int kill = 0; kill < 400 && std::chrono::steady_clock::now() < deadline; ++kill) {
        const pid_t pid = spawn();
        QVERIFY(pid > 0);
        ::usleep(useconds_t(delayUs(random)));
        QVERIFY2(stop(pid), "the save loop ended by itself");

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
    qInfo("first save after %lld us; old file %d times, new file %d times; %lld unfinished temporary files left",
          qlonglong(firstSave.count()), seenFirst, seenSecond,
          qlonglong(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() - 1));
}

QTEST_GUILESS_MAIN(TestInterruptedSave)
#include "tst_interruptedsave.moc"
