// WavePlayer over SDL2_mixer: event sounds stream through the mixer's music
// hook, sounds from memory play as chunks on one reserved channel, and a
// thread of our own releases the device once everything has been silent for a while.
#include "waveplayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include <sys/stat.h>

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms per mixing pass
constexpr int kMemoryChannel = 0;    // the one mixer channel, for sounds from memory
// How often the releasing thread looks whether anything still plays, while
// the device is open (and only then).
constexpr std::chrono::milliseconds kIdlePoll{250};

// True when the stream starts with a RIFF header of form WAVE; rewinds it.
// SDL_mixer would also decode AIFF, VOC and compressed music here, which a
// waveaudio device refuses.
bool IsRiffWave(SDL_RWops* stream)
{
    char header[12];
    const bool wave = SDL_RWread(stream, header, 1, sizeof header) == sizeof header &&
                      std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
    return SDL_RWseek(stream, 0, RW_SEEK_SET) == 0 && wave;
}

}  // namespace

WavePlayer& WavePlayer::Instance()
{
    static WavePlayer player;
    return player;
}

WavePlayer::~WavePlayer()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (releaser.joinable())
        releaser.join();
    CloseDevice();
    for (auto& [handle, sound] : sounds)
        if (sound.chunk != nullptr)
            Mix_FreeChunk(sound.chunk);
    sounds.clear();
}

bool WavePlayer::OpenDevice()
{
    // A device whose server went away (a restarted sound server) plays into
    // nothing, and the driver's connection is gone with it: start the audio
    // side of SDL afresh.
    if (deviceOpen && DeviceLost())
        CloseDevice();
    if (!deviceOpen) {
        // SDL would otherwise take over SIGINT and SIGTERM from the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // No format changes allowed: SDL converts to whatever the server
        // wants, so sounds decoded or set up for this format stay valid across
        // every later opening of the device.
        if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kMemoryChannel + 1);
        Mix_ReserveChannels(kMemoryChannel + 1);
        deviceOpen = true;
        if (!releaser.joinable())
            releaser = std::thread([this] { ReleaseWhenIdle(); });
    }
    // Counted as heard from now on, so the device outlives the call that
    // opened it by the release delay even when nothing is started.
    lastHeard = std::chrono::steady_clock::now();
    wake.notify_all();
    return true;
}

void WavePlayer::CloseDevice()
{
    if (!deviceOpen)
        return;
    // Closing the mixer halts what plays; the whole audio subsystem goes with
    // it, so no thread of SDL's is left waiting on the sound server.
    StopEventSound();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool WavePlayer::DeviceLost()
{
    // SDL posts a removal only for a device that is open, and only ours is.
    bool lost = false;
    SDL_Event events[8];
    int count;
    while ((count = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED)) > 0)
        for (int i = 0; i < count; ++i)
            lost = lost || (events[i].type == SDL_AUDIODEVICEREMOVED && events[i].adevice.iscapture == 0);
    return lost;
}

bool WavePlayer::Playing() { return deviceOpen && (eventPlaying || Mix_Playing(kMemoryChannel) != 0); }

void WavePlayer::StopEventSound()
{
    // Unhooking waits for a mixing pass under way, so the stream is free after it.
    Mix_HookMusic(nullptr, nullptr);
    eventSound = nullptr;
    eventPlaying = false;
}

void WavePlayer::FeedEventSound(void* player, uint8_t* out, int bytes)
{
    // `out` holds silence; the sound is written over its start.
    auto* self = static_cast<WavePlayer*>(player);
    if (self->eventPlaying && self->eventSound->Fill(out, bytes) < bytes)
        self->eventPlaying = false;
}

void WavePlayer::ReleaseWhenIdle()
{
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (!deviceOpen) {
            wake.wait(lock);  // no wake-ups at all while the device is released
            continue;
        }
        wake.wait_for(lock, kIdlePoll);
        if (stopping || !deviceOpen)
            continue;
        const auto now = std::chrono::steady_clock::now();
        if (Playing())
            lastHeard = now;
        else if (now - lastHeard >= kReleaseDelay)
            CloseDevice();
    }
}

uint16_t WavePlayer::Keep(Sound&& sound)
{
    if (sounds.size() < 0xFFFF) {
        uint16_t handle = lastHandle;
        do
            ++handle;
        while (handle == 0 || sounds.count(handle) != 0);
        sounds.emplace(handle, std::move(sound));
        lastHandle = handle;
        return handle;
    }
    if (sound.chunk != nullptr)
        Mix_FreeChunk(sound.chunk);
    return 0;
}

uint16_t WavePlayer::Open(const std::string& utf8Path)
{
    // Only regular files: opening a pipe would wait for a writer, and the caller
    // must never wait.
    struct stat st {};
    if (::stat(utf8Path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    std::lock_guard lock(mutex);
    if (!OpenDevice())
        return 0;
    // Reads the format and finds the data; the samples are read as they play.
    std::unique_ptr<WaveStream> stream = WaveStream::Open(utf8Path, kDeviceRate);
    return stream == nullptr ? 0 : Keep({std::move(stream), nullptr});
}

uint16_t WavePlayer::OpenMemory(const std::vector<uint8_t>& waveFile)
{
    std::lock_guard lock(mutex);
    if (!OpenDevice())
        return 0;
    SDL_RWops* memory = SDL_RWFromConstMem(waveFile.data(), static_cast<int>(waveFile.size()));
    if (memory == nullptr)
        return 0;
    if (!IsRiffWave(memory)) {
        SDL_RWclose(memory);
        return 0;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(memory, 1);
    return chunk == nullptr ? 0 : Keep({nullptr, chunk});
}

bool WavePlayer::Play(uint16_t handle)
{
    std::lock_guard lock(mutex);
    const auto found = sounds.find(handle);
    if (found == sounds.end() || !OpenDevice())
        return false;
    const Sound& sound = found->second;
    if (sound.stream != nullptr) {
        StopEventSound();
        sound.stream->Rewind();
        eventSound = sound.stream.get();
        eventPlaying = true;
        Mix_HookMusic(FeedEventSound, this);
        return true;
    }
    return Mix_PlayChannel(kMemoryChannel, sound.chunk, 0) >= 0;
}

bool WavePlayer::Close(uint16_t handle)
{
    std::lock_guard lock(mutex);
    const auto found = sounds.find(handle);
    if (found == sounds.end())
        return false;
    // Freeing a sound halts it where it still plays.
    if (found->second.stream != nullptr && found->second.stream.get() == eventSound)
        StopEventSound();
    if (found->second.chunk != nullptr)
        Mix_FreeChunk(found->second.chunk);
    sounds.erase(found);
    return true;
}

bool WavePlayer::DeviceOpen()
{
    std::lock_guard lock(mutex);
    return deviceOpen;
}
