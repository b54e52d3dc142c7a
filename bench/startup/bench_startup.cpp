// Benchmark: process start to the first painted board, and peak resident memory, beside an empty main
// window; and the same with a large file back or a long start sound beside the standard back and a short sound.
#include "benchbitmap.h"
#include "benchsupport.h"
#include "benchwave.h"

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
std::vector<std::string> ChildEnvironment(const std::string& dir, const std::string& config)
{
    const char* fixed[] = {"QT_QPA_PLATFORM=", "QT_QPA_OFFSCREEN_NO_GLX=", "XDG_CONFIG_HOME=", "SDL_AUDIODRIVER=",
                           "XDG_RUNTIME_DIR=", "XDG_CACHE_HOME="};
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
    env.push_back("XDG_CONFIG_HOME=" + config);
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("XDG_RUNTIME_DIR=" + dir + "/runtime");
    env.push_back("XDG_CACHE_HOME=" + dir + "/cache");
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

struct Medians {
    Run a;
    Run b;
};

// Runs two programs (or one in two set-ups) in alternating order, so both
// meet the machine in the same state, after one warming run of each that
// lives on half a second, as a player's earlier start would.
Medians Compare(const std::string& a, std::vector<std::string> envA, const std::string& b,
                std::vector<std::string> envB, int rounds)
{
    for (auto [program, env] : {std::pair{&a, &envA}, std::pair{&b, &envB}}) {
        env->push_back("DUVO_BENCH_LINGER_MS=500");
        Measure(*program, *env);
        env->pop_back();
    }
    std::vector<double> timeA, timeB, memoryA, memoryB;
    for (int i = 0; i < rounds; ++i) {
        Run ra, rb;
        if (i % 2) {
            rb = Measure(b, envB);
            ra = Measure(a, envA);
        } else {
            ra = Measure(a, envA);
            rb = Measure(b, envB);
        }
        timeA.push_back(ra.milliseconds);
        memoryA.push_back(ra.peakMegabytes);
        timeB.push_back(rb.milliseconds);
        memoryB.push_back(rb.peakMegabytes);
    }
    // The fastest run of each: on a shared machine the others measure the
    // neighbours as much as the program. Memory does not depend on them.
    return {{*std::min_element(timeA.begin(), timeA.end()), Median(memoryA)},
            {*std::min_element(timeB.begin(), timeB.end()), Median(memoryB)}};
}

// A settings folder holding `ini` as the program's settings file.
std::string Settings(const std::string& dir, const std::string& name, const std::string& ini)
{
    const std::string folder = dir + "/" + name;
    ::mkdir(folder.c_str(), 0700);
    if (FILE* f = std::fopen((folder + "/Duvo32.ini").c_str(), "w")) {
        std::fputs(ini.c_str(), f);
        std::fclose(f);
    }
    return folder;
}

std::string BackFile(const std::string& path) { return "[Deck]\nBack From File=1\nBack File=" + path + "\n"; }
std::string StartSound(const std::string& path) { return "[Sounds]\nStart=" + path + "\nStart Enable=1\n"; }

// A set-up beside its floor set-up: start-up time within `timeTarget` times
// the floor's, peak memory within `memoryTarget` MiB of it (no target when either is negative).
void CompareSetups(const std::string& program, const std::string& dir, const char* name, const char* what,
                   const std::string& ini, const std::string& floorIni, double timeTarget, double memoryTarget,
                   int rounds, const std::vector<std::string>& extraEnv = {})
{
    auto env = ChildEnvironment(dir, Settings(dir, std::string(name) + "-a", ini));
    auto floorEnv = ChildEnvironment(dir, Settings(dir, std::string(name) + "-b", floorIni));
    // Each extra setting replaces the one of the same name.
    for (const std::string& extra : extraEnv) {
        const std::string name = extra.substr(0, extra.find('=') + 1);
        for (auto* e : {&env, &floorEnv}) {
            std::erase_if(*e, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
            e->push_back(extra);
        }
    }
    const Medians m = Compare(program, env, program, floorEnv, rounds);
    std::printf("  %s: %.1f ms, %.1f MB peak, against %.1f ms, %.1f MB\n", what, m.a.milliseconds,
                m.a.peakMegabytes, m.b.milliseconds, m.b.peakMegabytes);
    char timeLimit[16] = "-";
    if (timeTarget >= 0)
        std::snprintf(timeLimit, sizeof timeLimit, "%.2f", timeTarget);
    std::printf("BENCH %s_ms %.2f %.2f %.3f %s\n", name, m.a.milliseconds, m.b.milliseconds,
                m.a.milliseconds / m.b.milliseconds, timeLimit);
    // The ratio column holds the excess in MiB here.
    const std::string target = memoryTarget < 0 ? "-" : std::to_string(int(memoryTarget));
    std::printf("BENCH %s_rss_plus_MiB %.2f %.2f %.2f %s\n", name, m.a.peakMegabytes, m.b.peakMegabytes,
                m.a.peakMegabytes - m.b.peakMegabytes, target.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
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
    // The same screen at scale 3: 1024 x 768 logical pixels.
    if (FILE* f = std::fopen((dir + "/screen3072.json").c_str(), "w")) {
        std::fputs("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":3072,\"height\":2304,\"logicalDpi\":96}]}\n",
                   f);
        std::fclose(f);
    }
    ::mkdir((dir + "/runtime").c_str(), 0700);
    // Under a real window system (DUVO_BENCH_PLATFORM=xcb under Xvfb) only
    // the program beside the empty window is measured, named for it.
    const char* platform = std::getenv("DUVO_BENCH_PLATFORM");
    const bool x11 = platform && std::string(platform).rfind("xcb", 0) == 0;
    const std::string suffix = x11 ? "_x11" : "";
    const std::vector<std::string> env = ChildEnvironment(dir, Settings(dir, "standard", ""));

    const Medians m = Compare(program, env, floor, env, rounds);
    const double t = m.a.milliseconds, tf = m.b.milliseconds, mem = m.a.peakMegabytes, mf = m.b.peakMegabytes;
    const double timeTarget = x11 ? 1.1 : 1.3;
    std::printf("start-up to the first painted board%s, fastest of %d runs, peak memory their median (process start "
                "to end of first paint)\n",
                x11 ? " on X11" : "", rounds);
    std::printf("  Duvo32 %.1f ms, empty main window %.1f ms, ratio %.2f (target <= %.1f)\n", t, tf, t / tf,
                timeTarget);
    std::printf("  peak resident memory: Duvo32 %.1f MB, empty main window %.1f MB, ratio %.2f (target <= 1.1)\n",
                mem, mf, mem / mf);
    std::printf("BENCH startup%s_ms %.2f %.2f %.3f %.1f\n", suffix.c_str(), t, tf, t / tf, timeTarget);
    std::printf("BENCH startup%s_peak_rss_MB %.2f %.2f %.3f 1.1\n", suffix.c_str(), mem, mf, mem / mf);

    if (!x11) {
        const QString files = QString::fromStdString(dir);
        const std::string back24 = dir + "/back24.bmp", back8 = dir + "/back8.bmp", sparse = dir + "/sparse.bmp",
                          small = dir + "/small.bmp", wave1 = dir + "/start1s.wav", wave600 = dir + "/start10min.wav";
        if (WriteGradientBitmap(files + "/back24.bmp", 4000, 4000) < 0 ||
            WriteIndexedBitmap(files + "/back8.bmp", 4000, 4000) < 0 ||
            !WriteSparseBitmap(files + "/sparse.bmp", 300, 300) ||
            WriteGradientBitmap(files + "/small.bmp", 300, 300) < 0 || !WriteToneWave(files + "/start1s.wav", 1) ||
            !WriteToneWave(files + "/start10min.wav", 600)) {
            std::fprintf(stderr, "cannot write the bench files in %s\n", dir.c_str());
            return 1;
        }
        std::printf("start-up with a file back or a start sound, beside the same start-up without\n");
        CompareSetups(program, dir, "startup_back_4000_24bit", "4000 x 4000 24-bit back vs the standard back",
                      BackFile(back24), "", 1.3, 10, rounds);
        CompareSetups(program, dir, "startup_back_4000_8bit", "4000 x 4000 8-bit back vs the standard back",
                      BackFile(back8), "", 1.3, 10, rounds);
        CompareSetups(program, dir, "startup_back_sparse_4GiB", "300 x 300 back in a 4 GiB sparse file vs a small file",
                      BackFile(sparse), BackFile(small), 1.1, 1, rounds);
        CompareSetups(program, dir, "startup_sound", "1-second start sound vs none", StartSound(wave1), "", 1.05, -1,
                      rounds);
        const std::string mixMatched = "[Extended Options]\nMix Matched=1\n";
        CompareSetups(program, dir, "startup_mix_matched", "random backs vs the standard back", mixMatched, "", 1.1, -1,
                      rounds);
        CompareSetups(program, dir, "startup_mix_matched_scale3", "random backs vs the standard back at scale 3",
                      mixMatched, "", 1.1, -1, rounds,
                      {"QT_SCALE_FACTOR=3", "QT_QPA_PLATFORM=offscreen:configfile=" + dir + "/screen3072.json"});
        // The first start after an installation or an update: no pictures kept
        // from an earlier run. The program's own cache folder is a file there,
        // so nothing is read or written, while the libraries' caches beside it
        // (fonts) work as in the other rows.
        const std::string noPictures = dir + "/cache-without-pictures";
        ::mkdir(noPictures.c_str(), 0700);
        if (FILE* f = std::fopen((noPictures + "/Duvo32").c_str(), "w"))
            std::fclose(f);
        CompareSetups(program, dir, "startup_mix_matched_scale3_uncached",
                      "random backs vs the standard back at scale 3, nothing kept from an earlier start", mixMatched,
                      "", -1, -1, rounds,
                      {"QT_SCALE_FACTOR=3", "QT_QPA_PLATFORM=offscreen:configfile=" + dir + "/screen3072.json",
                       "XDG_CACHE_HOME=" + noPictures});
        CompareSetups(program, dir, "startup_sound_10min", "10-minute start sound vs a 1-second one",
                      StartSound(wave600), StartSound(wave1), 1.1, 5, rounds);
    }

    std::filesystem::remove_all(dir);
    return 0;
}
