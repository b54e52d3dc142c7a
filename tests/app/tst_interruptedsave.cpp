// A save killed at any moment leaves either the old or the new settings file, never a broken
// one, and at most one temporary file beside it; two programs saving at once leave one of
// their two files whole.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "savevariants.h"

extern char** environ;

class TestInterruptedSave : public QObject {
    Q_OBJECT

private slots:
    void killedSaveLeavesOldOrNewFile();
    void concurrentSavesLeaveOneWholeFile();
};

namespace {
// Starts the save loop on `path`, saving only `variant` when it is 0 or 1.
pid_t SpawnSaver(const std::string& path, int variant = -1)
{
    std::string only = std::to_string(variant);
    char* argv[] = {const_cast<char*>(DUVO_SAVE_LOOP), const_cast<char*>(path.c_str()),
                    variant >= 0 ? only.data() : nullptr, nullptr};
    pid_t pid = 0;
    return ::posix_spawn(&pid, DUVO_SAVE_LOOP, nullptr, nullptr, argv, environ) == 0 ? pid : -1;
}

bool Kill(pid_t pid)
{
    int status = 0;
    return ::kill(pid, SIGKILL) == 0 && ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status);
}

// Kills the savers still running when a check fails and leaves the test early.
struct Savers {
    std::vector<pid_t> running;
    ~Savers()
    {
        for (pid_t pid : running)
            Kill(pid);
    }
    bool Stop(pid_t pid)
    {
        running.erase(std::remove(running.begin(), running.end(), pid), running.end());
        return Kill(pid);
    }
};

// The file's whole text and the inode it was read from; false when it cannot be read.
bool ReadWhole(const std::string& path, std::string& text, ino_t& inode)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    inode = st.st_ino;
    text.clear();
    char buffer[65536];
    for (ssize_t got; ok && (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
        ok = got > 0 || errno == EINTR;
        if (got > 0)
            text.append(buffer, size_t(got));
    }
    ::close(fd);
    return ok;
}

// Everything beside the settings file other than the one temporary file a save may leave.
QStringList Strays(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeOne("Duvo32.ini");
    names.removeOne(".Duvo32.ini.tmp");
    return names;
}
}  // namespace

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

    auto spawn = [&] { return SpawnSaver(path); };
    auto stop = Kill;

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
        const QStringList strays = Strays(dir.path());
        QVERIFY2(strays.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(kill).arg(strays.join(", "))));
    }
    // Both contents turned up, so kills did land between and during saves.
    QVERIFY(seenFirst > 0);
    QVERIFY(seenSecond > 0);
    qInfo("first save after %lld us; old file %d times, new file %d times; temporary file left: %s",
          qlonglong(firstSave.count()), seenFirst, seenSecond,
          QFileInfo::exists(dir.filePath(".Duvo32.ini.tmp")) ? "yes" : "no");
}

void TestInterruptedSave::concurrentSavesLeaveOneWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath("Duvo32.ini").toStdString();
    PrivateProfile start(path);
    start.SetText(InitialSettingsText());
    QVERIFY(start.Commit());
    std::string variant[2];
    for (int v = 0; v < 2; ++v) {
        PrivateProfile expected;
        expected.SetText(InitialSettingsText());
        WriteSettings(expected, SaveVariant(v));
        variant[v] = expected.Text();
    }
    QVERIFY(variant[0] != variant[1]);

    // Two programs save their own variant over and over into the same file; the
    // file is read all the while, and they are killed at random moments once
    // both have been seen saving in this round, however long a busy machine
    // takes to start them. A save replaces the file, so a text read from
    // another file than the round began with is a save of this round.
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int seen[2] = {0, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    for (int round = 0; round < 40 && (round == 0 || std::chrono::steady_clock::now() < deadline); ++round) {
        std::string text;
        ino_t startInode = 0;
        QVERIFY(ReadWhole(path, text, startInode));
        Savers savers;
        const pid_t first = SpawnSaver(path, 0);
        const pid_t second = SpawnSaver(path, 1);
        QVERIFY(first > 0 && second > 0);
        savers.running = {first, second};
        bool savedThisRound[2] = {false, false};
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        auto until = std::chrono::steady_clock::time_point::max();
        while (std::chrono::steady_clock::now() < until) {
            QVERIFY2(std::chrono::steady_clock::now() < giveUp, "the two programs did not both save within a minute");
            ino_t inode = 0;
            QVERIFY2(ReadWhole(path, text, inode), "the settings file is missing");
            // Before the first save of all, the file still holds the text it started with.
            const bool untouched = round == 0 && inode == startInode && text == start.Text();
            const int which = text == variant[0] ? 0 : text == variant[1] ? 1 : -1;
            QVERIFY2(which >= 0 || untouched, qPrintable(QStringLiteral("mixed settings file in round %1 (%2 bytes)")
                                                             .arg(round)
                                                             .arg(text.size())));
            if (which < 0)
                continue;
            ++seen[which];
            savedThisRound[which] = savedThisRound[which] || inode != startInode;
            if (savedThisRound[0] && savedThisRound[1] && until == std::chrono::steady_clock::time_point::max())
                until = std::chrono::steady_clock::now() + std::chrono::microseconds(delayUs(random));
        }
        QVERIFY(savers.Stop(first));
        QVERIFY(savers.Stop(second));
        PrivateProfile last;
        QVERIFY(last.Load(path));
        QVERIFY2(last.Text() == variant[0] || last.Text() == variant[1], "mixed settings file after the kills");
        const QStringList strays = Strays(dir.path());
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(", ")));
    }
    QVERIFY(seen[0] > 0);
    QVERIFY(seen[1] > 0);
}

QTEST_GUILESS_MAIN(TestInterruptedSave)
#include "tst_interruptedsave.moc"
