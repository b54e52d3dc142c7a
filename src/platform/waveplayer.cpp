// WavePlayer over our own PulseAudio stream, or over SDL2_mixer where the
// environment names another of SDL's drivers or no sound server answers: there
// event sounds stream through the mixer's music hook and sounds from memory
// play as chunks on one reserved channel. A thread of our own loads the
// libraries, opens, feeds and releases the device.
#include "waveplayer.h"

#include <QAbstractEventDispatcher>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include "pulseoutput.h"
#include "sdlloader.h"

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// About 23 ms per mixing pass of SDL's. Smaller buffers start a sound sooner
// on an open device, but on a loaded machine SDL's output then runs dry
// between passes and the player hears clicks.
constexpr int kBufferFrames = 1024;
constexpr int kMemoryChannel = 0;  // the one mixer channel, for sounds from memory
// How often the player's thread looks whether anything still plays, while
// the device is open (and only then).
constexpr std::chrono::milliseconds kIdlePoll{250};

// Which outputs SDL_AUDIODRIVER leaves to try, as SDL itself reads it: none
// named tries our PulseAudio stream and then every driver of SDL's;
// "pulseaudio" only our stream; any other name only SDL, with that driver.
enum class Outputs { Any, OursOnly, SdlOnly };

Outputs AllowedOutputs()
{
    const char* const driver = std::getenv("SDL_AUDIODRIVER");
    if (driver == nullptr || *driver == '\0')
        return Outputs::Any;
    return std::strcmp(driver, "pulseaudio") == 0 ? Outputs::OursOnly : Outputs::SdlOnly;
}

uint32_t Get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// True when the bytes are a RIFF file of form WAVE holding a format chunk of
// at least the plain PCM size and a data chunk. SDL_mixer would also decode
// AIFF, VOC and compressed music, which a waveaudio device refuses.
bool IsRiffWave(const std::vector<uint8_t>& file)
{
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return false;
    bool format = false;
    bool data = false;
    for (size_t at = 12; at + 8 <= file.size() && !(format && data);) {
        const uint64_t size = Get32(file.data() + at + 4);
        format = format || (std::memcmp(file.data() + at, "fmt ", 4) == 0 && size >= 16 && at + 8 + size <= file.size());
        data = data || std::memcmp(file.data() + at, "data", 4) == 0;
        at += 8 + size + (size & 1);
    }
    return format && data;
}

// True when SDL decodes the bytes as a wave; only once the libraries are loaded.
bool SdlDecodes(const std::vector<uint8_t>& file)
{
    SDL_RWops* memory = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (memory == nullptr)
        return false;
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(memory, 1, &format, &samples, &length) == nullptr)
        return false;
    SDL_FreeWAV(samples);
    return true;
}

}  // namespace

WavePlayer& WavePlayer::Instance()
{
    static WavePlayer player;
    return player;
}

WavePlayer::WavePlayer() : worker([this] { Work(); }) {}

WavePlayer::~WavePlayer()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
    for (auto& [handle, sound] : sounds)
        FreeChunk(*sound);
    for (Request& request : requests)
        if (request.sound != nullptr)
            FreeChunk(*request.sound);
    sounds.clear();
    requests.clear();
}

uint16_t WavePlayer::Keep(std::shared_ptr<Sound> sound)
{
    if (sounds.size() >= 0xFFFF)
        return 0;
    uint16_t handle = lastHandle;
    do
        ++handle;
    while (handle == 0 || sounds.count(handle) != 0);
    sounds.emplace(handle, std::move(sound));
    lastHandle = handle;
    return handle;
}

void WavePlayer::HoldUntilIdle()
{
    // Only the run's first opening loads libraries.
    if (held || device.load() != Device::Untried)
        return;
    QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr)
        return;
    held = true;
    holdEnds = std::chrono::steady_clock::now() + kIdleWait;
    idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { ReleaseHold(); });
}

void WavePlayer::ReleaseHold()
{
    QObject::disconnect(idle);
    {
        std::lock_guard lock(mutex);
        held = false;
    }
    wake.notify_all();
}

uint64_t WavePlayer::Post(Request request)
{
    HoldUntilIdle();
    requests.push_back(std::move(request));
    wake.notify_one();
    return ++posted;
}

uint16_t WavePlayer::Open(const std::string& path)
{
    // Only regular files: opening a pipe would wait for a writer, and the caller
    // must never wait.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    // Reads the format and finds the data; the samples are read as they play.
    auto sound = std::make_shared<Sound>();
    sound->event = true;
    sound->stream = WaveStream::Open(path, kDeviceRate);
    if (sound->stream == nullptr)
        return 0;
    std::lock_guard lock(mutex);
    return Keep(sound);
}

uint16_t WavePlayer::OpenMemory(const std::vector<uint8_t>& waveFile)
{
    if (!IsRiffWave(waveFile) || SdlLoader::Missing() || (SdlLoader::Loaded() && !SdlDecodes(waveFile)))
        return 0;
    auto sound = std::make_shared<Sound>();
    sound->waveFile = waveFile;
    std::lock_guard lock(mutex);
    return Keep(std::move(sound));
}

bool WavePlayer::Play(uint16_t handle)
{
    std::unique_lock lock(mutex);
    const auto found = sounds.find(handle);
    if (found == sounds.end())
        return false;
    // Wait only where the answer is not known yet and may be no: after a
    // failure, and while the run's first opening is still under way.
    const Device state = device.load();
    const bool wait = state == Device::Failed || (state == Device::Untried && playsQueued > 0);
    ++playsQueued;
    const uint64_t ticket = Post({Request::Play, found->second});
    if (!wait)
        return true;
    // The answer is wanted now: the libraries may not wait for an idle moment.
    QObject::disconnect(idle);
    held = false;
    wake.notify_all();
    served.wait(lock, [&] { return done >= ticket; });
    return device.load() == Device::Open;
}

bool WavePlayer::Close(uint16_t handle)
{
    std::lock_guard lock(mutex);
    const auto found = sounds.find(handle);
    if (found == sounds.end())
        return false;
    Post({Request::Close, std::move(found->second)});
    sounds.erase(found);
    return true;
}

bool WavePlayer::DeviceOpen() { return device.load() == Device::Open; }

void WavePlayer::Work()
{
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (held) {
            // A loop that never waits for events (or a caller stuck elsewhere)
            // only delays the first sound.
            if (wake.wait_until(lock, holdEnds) == std::cv_status::timeout)
                held = false;
            continue;
        }
        if (requests.empty()) {
            if (!deviceOpen) {
                wake.wait(lock);  // no wake-ups at all while the device is released
                continue;
            }
            wake.wait_for(lock, kIdlePoll);
            if (stopping || !requests.empty())
                continue;
            lock.unlock();
            if (DeviceLost()) {
                CloseDevice();
                device = Device::Failed;
            } else if (const auto now = std::chrono::steady_clock::now(); Playing()) {
                lastHeard = now;
            } else if (now - lastHeard >= kReleaseDelay) {
                CloseDevice();
                device = Device::Released;
            }
            lock.lock();
            continue;
        }
        Request request = std::move(requests.front());
        requests.pop_front();
        lock.unlock();
        Serve(request);
        request.sound.reset();  // a closed sound ends here, on this thread
        lock.lock();
        playsQueued -= request.kind == Request::Play;
        ++done;
        served.notify_all();
    }
    lock.unlock();
    CloseDevice();
    // SDL keeps per-thread data (its error text) for every thread that calls
    // it; only its own threads free theirs when they end.
    SDL_TLSCleanup();
}

void WavePlayer::Serve(const Request& request)
{
    Sound& sound = *request.sound;
    switch (request.kind) {
    case Request::Close:
        if (pulse != nullptr) {
            pulse->Stop(sound.stream.get());
            pulse->Stop(sound.memory.get());
        }
        if (sound.stream != nullptr && sound.stream.get() == eventSound)
            StopEventSound();
        FreeChunk(sound);  // freeing a chunk halts it where it still plays
        return;
    case Request::Play:
        if (!OpenDevice()) {
            device = Device::Failed;
            return;
        }
        device = Device::Open;
        if (pulse != nullptr) {
            if (sound.event) {
                if (sound.stream != nullptr)
                    pulse->Start(SoundMix::Event, sound.stream.get());
                return;
            }
            if (sound.memory == nullptr)
                sound.memory = WaveStream::OpenMemory(sound.waveFile, kDeviceRate);
            if (sound.memory != nullptr)
                pulse->Start(SoundMix::Memory, sound.memory.get());
            return;
        }
        if (sound.event) {
            if (sound.stream == nullptr)
                return;  // refused by the decoder once the libraries were there
            StopEventSound();
            sound.stream->Rewind();
            eventSound = sound.stream.get();
            eventPlaying = true;
            Mix_HookMusic(FeedEventSound, this);
            return;
        }
        if (sound.chunk == nullptr)
            if (SDL_RWops* memory = SDL_RWFromConstMem(sound.waveFile.data(), int(sound.waveFile.size())))
                sound.chunk = Mix_LoadWAV_RW(memory, 1);
        if (sound.chunk != nullptr)
            Mix_PlayChannel(kMemoryChannel, sound.chunk, 0);
        return;
    }
}

bool WavePlayer::OpenDevice()
{
    // A device whose server went away (a restarted sound server) plays into
    // nothing, and the driver's connection is gone with it: start the audio
    // side of SDL afresh.
    if (deviceOpen && DeviceLost())
        CloseDevice();
    if (!deviceOpen) {
        const Outputs allowed = AllowedOutputs();
        if (allowed != Outputs::SdlOnly)
            pulse = PulseOutput::Open();
        if (pulse == nullptr && (allowed == Outputs::OursOnly || !OpenSdlDevice()))
            return false;
        deviceOpen = true;
    }
    // Counted as heard from now on, so the device outlives the sound that
    // opened it by the release delay even when that sound is refused.
    lastHeard = std::chrono::steady_clock::now();
    return true;
}

bool WavePlayer::OpenSdlDevice()
{
    if (!SdlLoader::Load())
        return false;
    // SDL would otherwise take over SIGINT and SIGTERM from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // No format changes allowed: SDL converts to whatever the driver wants,
    // so sounds decoded or set up for this format stay valid across every
    // later opening of the device.
    if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMemoryChannel + 1);
    Mix_ReserveChannels(kMemoryChannel + 1);
    return true;
}

void WavePlayer::CloseDevice()
{
    if (!deviceOpen)
        return;
    StopEventSound();
    if (pulse != nullptr) {
        pulse.reset();
    } else {
        // Closing the mixer halts what plays; the whole audio subsystem goes
        // with it, so no thread of SDL's is left waiting on the sound server.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    deviceOpen = false;
}

bool WavePlayer::DeviceLost()
{
    if (pulse != nullptr)
        return pulse->Lost();
    // SDL posts a removal only for a device that is open, and only ours is.
    bool lost = false;
    SDL_Event events[8];
    int count;
    while ((count = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED)) > 0)
        for (int i = 0; i < count; ++i)
            lost = lost || (events[i].type == SDL_AUDIODEVICEREMOVED && events[i].adevice.iscapture == 0);
    return lost;
}

bool WavePlayer::Playing()
{
    if (!deviceOpen)
        return false;
    return pulse != nullptr ? pulse->Playing() : eventPlaying || Mix_Playing(kMemoryChannel) != 0;
}

void WavePlayer::StopEventSound()
{
    // Unhooking waits for a mixing pass under way, so the stream is free after it.
    if (deviceOpen && pulse == nullptr)
        Mix_HookMusic(nullptr, nullptr);
    eventSound = nullptr;
    eventPlaying = false;
}

void WavePlayer::FreeChunk(Sound& sound)
{
    if (sound.chunk != nullptr)
        Mix_FreeChunk(sound.chunk);
    sound.chunk = nullptr;
}

void WavePlayer::FeedEventSound(void* player, uint8_t* out, int bytes)
{
    // `out` holds silence; the sound is written over its start.
    auto* self = static_cast<WavePlayer*>(player);
    if (self->eventPlaying && self->eventSound->Fill(out, bytes) < bytes)
        self->eventPlaying = false;
}
