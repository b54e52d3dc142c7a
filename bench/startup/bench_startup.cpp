// Benchmark: process start to the first painted board, and peak resident memory, beside an empty main window.
#include "benchsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Run {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

long long Now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

std::string Directory(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The environment of every child: ours, with the display, sound and settings folder fixed.
std::vector<std::string> ChildEnvironment(const std::string& dir)
{
    const char* fixed[] = {"QT_QPA_PLATFORM=", "QT_QPA_OFFSCREEN_NO_GLX=", "XDG_CONFIG_HOME=", "SDL_AUDIODRIVER=", "XDG_RUNTIME_DIR="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const bool replaced = std::any_of(std::begin(fixed), std::end(fixed),
                                          [e](const char* f) { return std::strncmp(*e, f, std::strlen(f)) == 0; });
        if (!replaced)
            env.emplace_back(*e);
    }
    const char* platform = std::getenv("DUVO_BENCH_PLATFORM");
    env.push_back(std::string("QT_QPA_PLATFORM=") +
                  (platform ? platform : "offscreen:configfile=" + dir + "/screen1024.json"));
    env.push_back("QT_QPA_OFFSCREEN_NO_GLX=1");
    env.push_back("XDG_CONFIG_HOME=" + dir + "/config");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("XDG_RUNTIME_DIR=" + dir + "/runtime");
    return env;
}

// Starts `program`, reads the time of its first painted frame from its
// standard output and its peak resident memory from its resource usage.
Run Measure(const std::string& program, const std::vector<std::string>& env)
{
    int out[2];
    if (::pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const long long start = Now();
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(1);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    ::close(out[0]);
    int status = 0;
    rusage usage = {};
    ::wait4(pid, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::fprintf(stderr, "%s did not report a painted frame (status %d)\n", program.c_str(), status);
        std::exit(1);
    }
    const long long painted = std::atoll(text.c_str());
    return {double(painted - start) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    const std::string bin = Directory(self);
    const std::string program = bin + "/bench_startup_duvo", floor = bin + "/bench_startup_floor";

    std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/duvo-bench-startup-XXXXXX";
    if (!::mkdtemp(dir.data()))
        return 1;
    if (FILE* f = std::fopen((dir + "/screen1024.json").c_str(), "w")) {
        std::fputs("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":1024,\"height\":768,\"logicalDpi\":96}]}\n", f);
        std::fclose(f);
    }
    ::mkdir((dir + "/runtime").c_str(), 0700);
    const std::vector<std::string> env = ChildEnvironment(dir);

    Measure(program, env);  // warm the page cache and the font cache for both
    Measure(floor, env);
    std::vector<double> time, timeFloor, memory, memoryFloor;
    for (int i = 0; i < rounds; ++i) {
        // Alternating order, so both meet the machine in the same state.
        Run a, b;
        if (i % 2) {
            b = Measure(floor, env);
            a = Measure(program, env);
        } else {
            a = Measure(program, env);
            b = Measure(floor, env);
        }
        time.push_back(a.milliseconds);
        memory.push_back(a.peakMegabytes);
        timeFloor.push_back(b.milliseconds);
        memoryFloor.push_back(b.peakMegabytes);
    }
    const double t = Median(time), tf = Median(timeFloor), m = Median(memory), mf = Median(memoryFloor);
    std::printf("start-up to the first painted board, median of %d runs (process start to end of first paint)\n",
                rounds);
    std::printf("  Duvo32 %.1f ms, empty main window %.1f ms, ratio %.2f (target <= 1.3)\n", t, tf, t / tf);
    std::printf("  peak resident memory: Duvo32 %.1f MB, empty main window %.1f MB, ratio %.2f (target <= 1.3)\n", m,
                mf, m / mf);
    std::printf("BENCH startup_ms %.2f %.2f %.3f 1.3\n", t, tf, t / tf);
    std::printf("BENCH startup_peak_rss_MB %.2f %.2f %.3f 1.3\n", m, mf, m / mf);

    std::filesystem::remove_all(dir);
    return 0;
}
