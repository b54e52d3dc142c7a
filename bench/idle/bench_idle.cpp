// Benchmark: wake-ups per second of the idle program after a start sound, beside an idle empty main window.
#include "benchsupport.h"
#include "benchwave.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Context switches of every thread of a process so far: each wake-up costs one.
long long Switches(pid_t pid)
{
    long long total = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + "/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

// Starts `program` with `config` as its settings folder, waits for its first
// painted frame, lets it settle for `settle`, then counts its wake-ups per
// second over `window`.
double IdleWakeUps(const std::string& program, const QString& config, const QString& runtime,
                   std::chrono::milliseconds settle, std::chrono::milliseconds window)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back("XDG_CONFIG_HOME=" + config.toStdString());
    env.push_back("XDG_RUNTIME_DIR=" + runtime.toStdString());
    env.push_back("DUVO_BENCH_STAY=1");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
        std::exit(1);
    ::close(out[1]);
    char buffer[64];
    if (::read(out[0], buffer, sizeof buffer) <= 0) {
        std::fprintf(stderr, "%s did not paint\n", program.c_str());
        std::exit(1);
    }
    std::this_thread::sleep_for(settle);
    const long long before = Switches(pid);
    std::this_thread::sleep_for(window);
    const long long after = Switches(pid);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(out[0]);
    posix_spawn_file_actions_destroy(&actions);
    return double(after - before) / std::chrono::duration<double>(window).count();
}

}  // namespace

int main()
{
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    const std::string bin = std::string(self).substr(0, std::string(self).rfind('/')) + "/../startup";
    const std::string program = bin + "/bench_startup_duvo", floor = bin + "/bench_startup_floor";
    QTemporaryDir dir;
    const QString wave = dir.filePath("start.wav");
    if (!dir.isValid() || !WriteToneWave(wave, 1) || !QDir(dir.path()).mkpath("sound") ||
        !QDir(dir.path()).mkpath("silent") || !QDir(dir.path()).mkpath("runtime") ||
        !QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return 1;
    QFile ini(dir.filePath("sound/Duvo32.ini"));
    if (!ini.open(QIODevice::WriteOnly) || ini.write(("[Sounds]\nStart=" + wave + "\nStart Enable=1\n").toUtf8()) < 0)
        return 1;
    ini.close();

    // The sound lasts 1 s and the device is released 1.5 s after it: 4 s is well after.
    const auto settle = std::chrono::milliseconds(4000), window = std::chrono::milliseconds(5000);
    std::vector<double> sound, silent, bare, playing;
    for (int round = 0; round < 3; ++round) {
        // While the sound plays, as a check that the count sees the audio thread.
        playing.push_back(IdleWakeUps(program, dir.filePath("sound"), dir.filePath("runtime"),
                                      std::chrono::milliseconds(100), std::chrono::milliseconds(600)));
        sound.push_back(IdleWakeUps(program, dir.filePath("sound"), dir.filePath("runtime"), settle, window));
        silent.push_back(IdleWakeUps(program, dir.filePath("silent"), dir.filePath("runtime"), settle, window));
        bare.push_back(IdleWakeUps(floor, dir.filePath("silent"), dir.filePath("runtime"), settle, window));
    }
    const double s = Median(sound), q = Median(silent), b = Median(bare), p = Median(playing);
    std::printf("idle wake-ups per second, 4 s after start-up, over 5 s, median of 3 runs\n");
    std::printf("  after a 1-second start sound %.2f, no sound played %.2f, empty main window %.2f "
                "(target <= the window's + 1); while the sound plays %.1f\n", s, q, b, p);
    // The ratio column holds the excess over the empty window here.
    std::printf("BENCH idle_after_sound_wakeups_per_s %.2f %.2f %.2f 1\n", s, b, s - b);
    std::printf("BENCH idle_no_sound_wakeups_per_s %.2f %.2f %.2f 1\n", q, b, q - b);
    return 0;
}
