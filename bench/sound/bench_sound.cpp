// Benchmark: the longest a sound call holds the calling (GUI) thread, the first call of a run included, and
// how soon after its call a sound is heard on a PulseAudio null sink, with the device open or released; and
// how soon after the first painted frame the start sound is heard; and, for the player's own stream and for each
// size of SDL's mixing buffer (the output where no PulseAudio server answers), how soon a sound started on the
// open device is heard and whether the stream stays fed with every core loaded.
#include "benchsupport.h"
#include "benchwave.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <numbers>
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

#include <SDL.h>
#include <SDL_mixer.h>

#include "sdlloader.h"
#include "sound.h"
#include "waveplayer.h"
#include "wavestream.h"

extern char** environ;

namespace {

constexpr int kRate = 44100;  // of the recording
constexpr long long kMs = 1000000;
constexpr int kLongSeconds = 6;  // the loaded stretch of the mixing buffer's floor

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
        WaitFor(fromNs + waitNs);
        std::lock_guard lock(mutex);
        const std::vector<long long> played = PlayedTimes();
        for (size_t i = 0; i < played.size(); ++i)
            if (played[i] >= fromNs && std::abs(int(Sample(i))) > 328)
                return played[i];
        return -1;
    }

    // The samples played between two instants, once the recording has reached the later one.
    std::vector<int16_t> Between(long long fromNs, long long toNs)
    {
        WaitFor(toNs + 100 * kMs);
        std::lock_guard lock(mutex);
        const std::vector<long long> played = PlayedTimes();
        std::vector<int16_t> samples;
        for (size_t i = 0; i < played.size(); ++i)
            if (played[i] >= fromNs && played[i] < toNs)
                samples.push_back(Sample(i));
        return samples;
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

    void WaitFor(long long ns)
    {
        while (LastArrival() < ns)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // When each sample recorded so far was played; with the mutex held.
    std::vector<long long> PlayedTimes() const
    {
        std::vector<long long> suffixMin(arrivals.size());
        long long least = std::numeric_limits<long long>::max();
        for (size_t j = arrivals.size(); j-- > 0;) {
            least = std::min(least, arrivals[j].ns - arrivals[j].count * 1000000000LL / kRate);
            suffixMin[j] = least;
        }
        std::vector<long long> played(arrivals.empty() ? 0 : size_t(arrivals.back().count));
        size_t j = 0;
        for (long long i = 0; i < (long long)played.size(); ++i) {
            while (arrivals[j].count <= i)
                ++j;
            played[size_t(i)] = suffixMin[j] + i * 1000000000LL / kRate;
        }
        return played;
    }

    int16_t Sample(size_t i) const { return int16_t(uint8_t(data[2 * i]) | uint8_t(data[2 * i + 1]) << 8); }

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


// The floor of SDL's PulseAudio output: the mixing buffer's size sets both how
// long a sound started on an open device waits behind what is already queued
// and how much a loaded machine may delay the audio thread before the stream
// runs dry. A child opens the mixer with `frames` per pass and starts wave
// files through the music hook, read by WaveStream on SDL's audio thread, as
// the player starts an event sound: short sounds on the open device (it
// prints "call <ns>" for each), then a long one ("long <ns>" and "end <ns>")
// during which the parent loads every core.
void FeedStream(void* stream, uint8_t* out, int bytes) { static_cast<WaveStream*>(stream)->Fill(out, bytes); }

void Start(WaveStream& stream)
{
    // Unhooking waits for a mixing pass under way, so the stream is free after it.
    Mix_HookMusic(nullptr, nullptr);
    stream.Rewind();
    Mix_HookMusic(FeedStream, &stream);
}

int BufferFloor(int frames, int rounds, const char* shortWave, const char* longWave)
{
    const std::unique_ptr<WaveStream> shortSound = WaveStream::Open(shortWave, 44100);
    const std::unique_ptr<WaveStream> longSound = WaveStream::Open(longWave, 44100);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (shortSound == nullptr || longSound == nullptr || !SdlLoader::Load() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, frames, nullptr, 0) != 0)
        return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int i = 0; i < rounds; ++i) {
        std::printf("call %lld\n", Now());
        std::fflush(stdout);
        Start(*shortSound);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Mix_HookMusic(nullptr, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    std::printf("long %lld\n", Now());
    std::fflush(stdout);
    Start(*longSound);
    std::this_thread::sleep_for(std::chrono::seconds(kLongSeconds));
    std::printf("end %lld\n", Now());
    std::fflush(stdout);
    Mix_HookMusic(nullptr, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _exit(0);
}

// The player's own output under the same test: short sounds started on the
// open device, then a long one during which the parent loads every core.
int OwnStream(int rounds, const char* shortWave, const char* longWave)
{
    // The device opened first, then silence before the first sound measured.
    PlaySoundFile(shortWave);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    PlaySoundFile("");
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    for (int i = 0; i < rounds; ++i) {
        std::printf("call %lld\n", Now());
        std::fflush(stdout);
        PlaySoundFile(shortWave);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        PlaySoundFile("");
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    std::printf("long %lld\n", Now());
    std::fflush(stdout);
    PlaySoundFile(longWave);
    std::this_thread::sleep_for(std::chrono::seconds(kLongSeconds));
    std::printf("end %lld\n", Now());
    std::fflush(stdout);
    PlaySoundFile("");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    _exit(0);
}

// 20 ms windows of the benchmark's 440 Hz tone that hold more than the tone:
// the energy beside it, where the stream ran dry or skipped, is a click.
int Clicks(const std::vector<int16_t>& samples)
{
    constexpr int kWindow = kRate / 50;
    int clicks = 0;
    for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        std::complex<double> tone;
        double gain = 0, energy = 0;
        for (int n = 0; n < kWindow; ++n) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / (kWindow - 1));
            tone += hann * double(samples[start + n]) * std::polar(1.0, -2 * std::numbers::pi * 440.0 * n / kRate);
            gain += hann;
            energy += double(samples[start + n]) * samples[start + n];
        }
        const double level = 2 * std::abs(tone) / gain;  // the tone's amplitude
        const double rms = std::sqrt(energy / kWindow);
        clicks += rms > level / std::sqrt(2.0) * 1.1 + 0.01 * 32768;
    }
    return clicks;
}

struct BufferFigures {
    int frames = 0;
    std::vector<double> heardMs;
    int clicks = -1;  // in the loaded stretch
};

// Every core kept busy writing to /dev/null, as the sound tests must bear.
class Load {
public:
    Load()
    {
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            threads.emplace_back([this] {
                const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
                const std::vector<char> lines(8192, 'y');
                while (!stop)
                    if (::write(null, lines.data(), lines.size()) < 0)
                        break;
                ::close(null);
            });
    }
    ~Load()
    {
        stop = true;
        for (std::thread& t : threads)
            t.join();
    }

private:
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
};

// Runs a child of BufferFloor (`frames` per pass) or, with `frames` 0, of
// OwnStream, and measures it on the recording.
BufferFigures MeasureBuffer(const std::string& selfPath, Recorder& recorder, int frames, int rounds,
                            const std::string& shortWave, const std::string& longWave)
{
    BufferFigures figures;
    figures.frames = frames;
    Child child = frames > 0 ? Spawn({selfPath, "--buffer-floor", std::to_string(frames), std::to_string(rounds),
                                      shortWave, longWave},
                                     {})
                             : Spawn({selfPath, "--own-stream", std::to_string(rounds), shortWave, longWave}, {});
    std::vector<long long> calls;
    long long longStart = 0, longEnd = 0;
    {
        std::unique_ptr<Load> load;
        for (std::string line = ReadLine(child.out); !line.empty(); line = ReadLine(child.out)) {
            const long long at = std::atoll(line.c_str() + line.find(' ') + 1);
            if (line.rfind("call", 0) == 0) {
                calls.push_back(at);
            } else if (line.rfind("long", 0) == 0) {
                longStart = at;
                load = std::make_unique<Load>();
            } else if (line.rfind("end", 0) == 0) {
                longEnd = at;
                load.reset();
            }
        }
    }
    ::waitpid(child.pid, nullptr, 0);
    ::close(child.out);
    // The null sink renders a few milliseconds ahead of the clock, so a tone
    // can show before its call; the silence before it is long.
    for (const long long call : calls)
        if (const long long heard = recorder.Onset(call - 20 * kMs, 300 * kMs); heard > 0)
            figures.heardMs.push_back(double(heard - call) / kMs);
    if (longEnd > longStart) {
        // The tone's own start and end are left out, as is the time the hook takes to begin.
        const long long toneStart = recorder.Onset(longStart - 20 * kMs, 300 * kMs);
        if (toneStart > 0)
            figures.clicks = Clicks(recorder.Between(toneStart + 50 * kMs, longEnd - 50 * kMs));
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--first-call") == 0)
        return FirstCall(argv[2]);
    if (argc == 6 && std::strcmp(argv[1], "--buffer-floor") == 0)
        return BufferFloor(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
    if (argc == 5 && std::strcmp(argv[1], "--own-stream") == 0)
        return OwnStream(std::atoi(argv[2]), argv[3], argv[4]);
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

    const std::string click = dir + "/click.wav", start = dir + "/start.wav", longTone = dir + "/long.wav";
    if (!WriteToneWave(QString::fromStdString(click), 1) || !WriteToneWave(QString::fromStdString(start), 1) ||
        !WriteToneWave(QString::fromStdString(longTone), kLongSeconds + 1))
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

    // The mixing buffer's floor, smallest first, with every core loaded during the long tone.
    std::vector<BufferFigures> buffers;
    for (const int frames : {256, 384, 512, 768, 1024}) {
        buffers.push_back(MeasureBuffer(selfPath, recorder, frames, rounds, click, longTone));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    // The player's own stream, with every core loaded during the long tone.
    const BufferFigures own = MeasureBuffer(selfPath, recorder, 0, rounds, click, longTone);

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
    std::printf("SDL's PulseAudio output by mixing buffer: a sound started on the open device, and 20 ms windows "
                "with clicks in %d s of sound with every core loaded\n",
                kLongSeconds);
    const BufferFigures* floor = nullptr;
    for (const BufferFigures& b : buffers) {
        std::vector<double> heard = b.heardMs;
        std::sort(heard.begin(), heard.end());
        if (heard.empty() || b.clicks < 0) {
            std::printf("  %4d frames (%.1f ms): not heard\n", b.frames, b.frames * 1000.0 / 44100);
            continue;
        }
        std::printf("  %4d frames (%.1f ms): heard after min %.1f, median %.1f, max %.1f ms; %d windows with clicks\n",
                    b.frames, b.frames * 1000.0 / 44100, heard.front(), Median(heard), heard.back(), b.clicks);
        if (floor == nullptr && b.clicks == 0)
            floor = &b;
    }
    if (floor != nullptr) {
        // The smallest buffer that kept the stream fed under load, and how soon
        // a sound started on the open device is heard through it.
        const double floorMs = *std::min_element(floor->heardMs.begin(), floor->heardMs.end());
        std::printf("BENCH sound_open_floor_buffer_frames %d 0 %d -\n", floor->frames, floor->frames);
        std::printf("BENCH sound_open_floor_heard_min_ms %.2f 0 %.2f -\n", floorMs, floorMs);
    }
    std::vector<double> ownHeard = own.heardMs;
    std::sort(ownHeard.begin(), ownHeard.end());
    if (ownHeard.empty() || own.clicks < 0) {
        std::fprintf(stderr, "the player's own stream was not heard\n");
        return 1;
    }
    std::printf("the player's own stream: a sound started on the open device heard after min %.1f, median %.1f, "
                "max %.1f ms; %d windows with clicks in %d s with every core loaded\n",
                ownHeard.front(), Median(ownHeard), ownHeard.back(), own.clicks, kLongSeconds);
    std::printf("BENCH sound_own_stream_loaded_clicks %d 0 %d 0\n", own.clicks, own.clicks);
    std::printf("BENCH sound_own_stream_heard_max_ms %.2f 0 %.2f 10\n", ownHeard.back(), ownHeard.back());
    std::printf("BENCH start_sound_after_paint_max_ms %.2f 0 %.2f 50\n", afterPaint.back(), afterPaint.back());
    return 0;
}
