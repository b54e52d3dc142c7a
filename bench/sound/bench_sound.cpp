// Benchmark: the longest a sound call holds the calling (GUI) thread, the first call of a run included, and
// how soon after its call a sound is heard on a PulseAudio null sink, with the device open or released; and
// how soon after the first painted frame the start sound is heard.
#include "benchsupport.h"
#include "benchwave.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sound.h"
#include "waveplayer.h"

extern char** environ;

namespace {

constexpr int kRate = 44100;  // of the recording
constexpr long long kMs = 1000000;

long long Now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // its standard output
};

Child Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv)
{
    // Ours, each extra setting replacing the one of the same name.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string setting = *e;
        const std::string name = setting.substr(0, setting.find('=') + 1);
        if (std::none_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) { return x.rfind(name, 0) == 0; }))
            env.push_back(setting);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Child child;
    if (posix_spawn(&child.pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", args[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    child.out = out[0];
    return child;
}

// The first line a child writes.
std::string ReadLine(int fd)
{
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

// Records the null sink's monitor with parecord, as the sound tests do, and
// maps each sample to the instant it was played: data arriving at time a with
// n samples in all says sample i was played at a - (n - i) / rate or earlier,
// and the tightest of these bounds is taken. The times are upper bounds, late
// by at most the monitor's delivery delay.
class Recorder {
public:
    bool Start(const std::string& sink)
    {
        child = Spawn({"/usr/bin/parecord", "--raw", "--device=" + sink + ".monitor", "--format=s16le",
                       "--rate=" + std::to_string(kRate), "--channels=1", "--latency-msec=10"},
                      {});
        reader = std::thread([this] { Read(); });
        // An idle monitor delivers its first data late and unevenly; let it settle.
        for (int i = 0; i < 200 && Count() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return Count() > 0;
    }

    void Stop()
    {
        ::kill(child.pid, SIGTERM);
        ::waitpid(child.pid, nullptr, 0);
        reader.join();
        ::close(child.out);
    }

    // Time of the first sample louder than 1% of full scale played at or after
    // `fromNs`, once the recording has reached `fromNs + waitNs`; -1 if none.
    long long Onset(long long fromNs, long long waitNs)
    {
        while (LastArrival() < fromNs + waitNs)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::lock_guard lock(mutex);
        std::vector<long long> suffixMin(arrivals.size());
        long long least = std::numeric_limits<long long>::max();
        for (size_t j = arrivals.size(); j-- > 0;) {
            least = std::min(least, arrivals[j].ns - arrivals[j].count * 1000000000LL / kRate);
            suffixMin[j] = least;
        }
        size_t j = 0;
        for (long long i = 0; !arrivals.empty() && i < arrivals.back().count; ++i) {
            while (arrivals[j].count <= i)
                ++j;
            const long long played = suffixMin[j] + i * 1000000000LL / kRate;
            if (played < fromNs)
                continue;
            const int16_t sample = int16_t(uint8_t(data[2 * i]) | uint8_t(data[2 * i + 1]) << 8);
            if (std::abs(int(sample)) > 328)
                return played;
        }
        return -1;
    }

private:
    struct Arrival {
        long long ns;
        long long count;
    };

    void Read()
    {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(child.out, buffer, sizeof buffer)) > 0) {
            const long long at = Now();
            std::lock_guard lock(mutex);
            data.append(buffer, size_t(n));
            arrivals.push_back({at, (long long)(data.size() / 2)});
        }
    }

    long long Count()
    {
        std::lock_guard lock(mutex);
        return (long long)data.size() / 2;
    }

    long long LastArrival()
    {
        std::lock_guard lock(mutex);
        return arrivals.empty() ? 0 : arrivals.back().ns;
    }

    Child child;
    std::thread reader;
    std::mutex mutex;
    std::string data;
    std::vector<Arrival> arrivals;
};

struct Figures {
    std::vector<double> callMs;
    std::vector<double> heardMs;
};

void Report(const char* what, const Figures& f)
{
    std::vector<double> calls = f.callMs, heard = f.heardMs;
    std::sort(calls.begin(), calls.end());
    std::sort(heard.begin(), heard.end());
    std::printf("  %s: call min %.3f, median %.3f, max %.3f ms; heard after min %.1f, median %.1f, max %.1f ms "
                "(%zu sounds)\n",
                what, calls.front(), Median(calls), calls.back(), heard.front(), Median(heard), heard.back(),
                heard.size());
}

// A child that makes the first sound call of its run and reports when it
// began and how long it took.
int FirstCall(const char* wave)
{
    const long long start = Now();
    PlaySoundFile(wave);
    const long long end = Now();
    std::printf("%lld %lld\n", start, end);
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // heard before the process goes
    _exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--first-call") == 0)
        return FirstCall(argv[2]);
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 10;
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    const std::string selfPath = self;
    const std::string duvo = selfPath.substr(0, selfPath.rfind('/')) + "/../startup/bench_startup_duvo";

    std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/duvo-bench-sound-XXXXXX";
    if (!::mkdtemp(dir.data()))
        return 1;
    // A private server with one null sink; a short path, as a socket's must be.
    const std::string pulse = dir + "/p", sink = "duvo_bench_sink";
    if (std::system(("sh " DUVO_PULSE_SCRIPTS "/pulse-start.sh " + pulse + " " + sink + " >/dev/null").c_str()) != 0) {
        std::fprintf(stderr, "cannot start a PulseAudio server (scripts/deps.sh --tests installs it)\n");
        return 1;
    }
    ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    ::setenv("PULSE_SERVER", ("unix:" + pulse + "/pulse/native").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", pulse.c_str(), 1);
    ::setenv("PULSE_RUNTIME_PATH", (pulse + "/pulse").c_str(), 1);
    ::setenv("PULSE_CLIENTCONFIG", DUVO_PULSE_SCRIPTS "/pulse-client.conf", 1);

    const std::string click = dir + "/click.wav", start = dir + "/start.wav";
    if (!WriteToneWave(QString::fromStdString(click), 1) || !WriteToneWave(QString::fromStdString(start), 1))
        return 1;
    Recorder recorder;
    if (!recorder.Start(sink)) {
        std::fprintf(stderr, "no data from the null sink's monitor\n");
        return 1;
    }

    // The first call of a run: a fresh process each time, so the libraries
    // and the device are loaded and opened after its call.
    Figures first;
    for (int i = 0; i < rounds; ++i) {
        Child child = Spawn({selfPath, "--first-call", click}, {});
        const std::string line = ReadLine(child.out);
        ::waitpid(child.pid, nullptr, 0);
        ::close(child.out);
        long long called = 0, returned = 0;
        if (std::sscanf(line.c_str(), "%lld %lld", &called, &returned) != 2)
            return 1;
        const long long heard = recorder.Onset(called - 5 * kMs, 600 * kMs);
        first.callMs.push_back(double(returned - called) / kMs);
        if (heard > 0)
            first.heardMs.push_back(double(heard - called) / kMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    // In this process: alternately a sound that cuts into one still playing
    // (the device open) and one after the device has been released.
    Figures open, released;
    WavePlayer& player = WavePlayer::Instance();
    PlaySoundFile(click);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < rounds; ++i) {
        // Silence first, so the onset found is this sound's.
        if (soundDeviceId != 0)
            player.Close(soundDeviceId);
        soundDeviceId = 0;
        PlaySoundFile("");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        long long call = Now();
        PlaySoundFile(click);
        open.callMs.push_back(double(Now() - call) / kMs);
        if (const long long heard = recorder.Onset(call - 2 * kMs, 300 * kMs); heard > 0)
            open.heardMs.push_back(double(heard - call) / kMs);

        PlaySoundFile("");
        while (player.DeviceOpen())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        call = Now();
        PlaySoundFile(click);
        released.callMs.push_back(double(Now() - call) / kMs);
        if (const long long heard = recorder.Onset(call - 2 * kMs, 300 * kMs); heard > 0)
            released.heardMs.push_back(double(heard - call) / kMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    PlaySoundFile("");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The game with a start sound: the first painted frame, then the sound.
    Figures startSound;
    const std::string config = dir + "/config";
    ::mkdir(config.c_str(), 0700);
    if (FILE* f = std::fopen((config + "/Duvo32.ini").c_str(), "w")) {
        std::fprintf(f, "[Sounds]\nStart=%s\nStart Enable=1\n", start.c_str());
        std::fclose(f);
    }
    for (int i = 0; i < rounds; ++i) {
        Child child = Spawn({duvo}, {"XDG_CONFIG_HOME=" + config, "DUVO_BENCH_STAY=1", "QT_QPA_PLATFORM=offscreen",
                                     "QT_QPA_OFFSCREEN_NO_GLX=1"});
        const long long painted = std::atoll(ReadLine(child.out).c_str());
        const long long heard = recorder.Onset(painted - 200 * kMs, 700 * kMs);
        ::kill(child.pid, SIGKILL);
        ::waitpid(child.pid, nullptr, 0);
        ::close(child.out);
        if (painted > 0 && heard > 0)
            startSound.heardMs.push_back(double(heard - painted) / kMs);
        startSound.callMs.push_back(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    recorder.Stop();
    if (std::system(("sh " DUVO_PULSE_SCRIPTS "/pulse-stop.sh " + pulse).c_str()) != 0)
        std::fprintf(stderr, "the PulseAudio server did not stop cleanly\n");
    std::filesystem::remove_all(dir);
    if (first.heardMs.empty() || open.heardMs.empty() || released.heardMs.empty() || startSound.heardMs.empty()) {
        std::fprintf(stderr, "a sound was not heard: %zu of %d first calls, %zu open, %zu released, %zu start sounds\n",
                     first.heardMs.size(), rounds, open.heardMs.size(), released.heardMs.size(),
                     startSound.heardMs.size());
        return 1;
    }

    std::printf("sound calls on the calling thread and the sound heard on a null sink's monitor (times heard are "
                "upper bounds)\n");
    Report("first call of a run (loads the libraries)", first);
    Report("device open (cuts into a sound)", open);
    Report("device released", released);
    std::vector<double> afterPaint = startSound.heardMs;
    std::sort(afterPaint.begin(), afterPaint.end());
    std::printf("  start sound heard after the first painted frame: min %.1f, median %.1f, max %.1f ms\n",
                afterPaint.front(), Median(afterPaint), afterPaint.back());
    // Absolute figures: the ratio column holds the figure itself, against the target in ms.
    const auto longest = [](const Figures& f) { return *std::max_element(f.callMs.begin(), f.callMs.end()); };
    const double stall = std::max({longest(first), longest(open), longest(released)});
    std::printf("BENCH sound_call_longest_ms %.3f 0 %.3f 2\n", stall, stall);
    const double heardOpen = *std::min_element(open.heardMs.begin(), open.heardMs.end());
    const double heardReleased = *std::min_element(released.heardMs.begin(), released.heardMs.end());
    std::printf("BENCH sound_heard_open_min_ms %.2f 0 %.2f 10\n", heardOpen, heardOpen);
    std::printf("BENCH sound_heard_open_median_ms %.2f 0 %.2f -\n", Median(open.heardMs), Median(open.heardMs));
    std::printf("BENCH sound_heard_released_min_ms %.2f 0 %.2f 10\n", heardReleased, heardReleased);
    std::printf("BENCH sound_heard_released_median_ms %.2f 0 %.2f -\n", Median(released.heardMs),
                Median(released.heardMs));
    std::printf("BENCH sound_heard_first_of_run_median_ms %.2f 0 %.2f -\n", Median(first.heardMs),
                Median(first.heardMs));
    std::printf("BENCH start_sound_after_paint_max_ms %.2f 0 %.2f 50\n", afterPaint.back(), afterPaint.back());
    return 0;
}
