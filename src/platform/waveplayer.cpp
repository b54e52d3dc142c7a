// WavePlayer over SDL2_mixer: each sound is decoded whole into a chunk and
// played on one of two reserved mixer channels.
#include "waveplayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include <sys/stat.h>

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms per mixing pass
constexpr int kMixerChannels = 2;

int MixerChannel(WaveChannel channel) { return channel == WaveChannel::Event ? 0 : 1; }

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

// Decodes a wave file into a chunk in the device's format and closes the
// stream; null when the stream is null or holds no playable wave.
Mix_Chunk* LoadWave(SDL_RWops* stream)
{
    if (stream == nullptr)
        return nullptr;
    if (!IsRiffWave(stream)) {
        SDL_RWclose(stream);
        return nullptr;
    }
    return Mix_LoadWAV_RW(stream, 1);
}

}  // namespace

WavePlayer& WavePlayer::Instance()
{
    static WavePlayer player;
    return player;
}

WavePlayer::~WavePlayer()
{
    for (auto& [handle, chunk] : chunks)
        Mix_FreeChunk(chunk);
    chunks.clear();
    if (deviceOpen)
        Mix_CloseAudio();
    if (sdlAudioStarted)
        SDL_Quit();
}

bool WavePlayer::OpenDevice()
{
    // A device whose server went away (a restarted sound server) plays into
    // nothing, and the driver's connection is gone with it: start the audio
    // side of SDL afresh. The chunks keep their format and stay valid.
    if (deviceOpen && DeviceLost()) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen = false;
        sdlAudioStarted = false;
    }
    if (deviceOpen)
        return true;
    if (!sdlAudioStarted) {
        // SDL would otherwise take over SIGINT and SIGTERM from the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        sdlAudioStarted = true;
    }
    // No format changes allowed: SDL converts to whatever the server wants, so
    // chunks decoded for this format stay valid for the life of the device.
    if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames, nullptr, 0) != 0)
        return false;
    Mix_AllocateChannels(kMixerChannels);
    Mix_ReserveChannels(kMixerChannels);
    deviceOpen = true;
    return true;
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

uint16_t WavePlayer::NextFreeHandle() const
{
    if (chunks.size() >= 0xFFFF)
        return 0;
    uint16_t handle = lastHandle;
    do
        ++handle;
    while (handle == 0 || chunks.count(handle) != 0);
    return handle;
}

uint16_t WavePlayer::Keep(Mix_Chunk* chunk)
{
    const uint16_t handle = NextFreeHandle();
    if (handle == 0) {
        Mix_FreeChunk(chunk);
        return 0;
    }
    chunks.emplace(handle, chunk);
    lastHandle = handle;
    return handle;
}

uint16_t WavePlayer::Open(const std::string& utf8Path)
{
    // Only regular files: opening a pipe would wait for a writer, and the caller
    // must never wait.
    struct stat st {};
    if (::stat(utf8Path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    if (!OpenDevice())
        return 0;
    Mix_Chunk* chunk = LoadWave(SDL_RWFromFile(utf8Path.c_str(), "rb"));
    return chunk == nullptr ? 0 : Keep(chunk);
}

uint16_t WavePlayer::OpenMemory(const std::vector<uint8_t>& waveFile)
{
    if (!OpenDevice())
        return 0;
    Mix_Chunk* chunk = LoadWave(SDL_RWFromConstMem(waveFile.data(), static_cast<int>(waveFile.size())));
    return chunk == nullptr ? 0 : Keep(chunk);
}

bool WavePlayer::Play(uint16_t handle, WaveChannel channel)
{
    const auto found = chunks.find(handle);
    if (found == chunks.end() || !OpenDevice())
        return false;
    return Mix_PlayChannel(MixerChannel(channel), found->second, 0) >= 0;
}

bool WavePlayer::Close(uint16_t handle)
{
    const auto found = chunks.find(handle);
    if (found == chunks.end())
        return false;
    Mix_FreeChunk(found->second);  // halts every channel still playing it
    chunks.erase(found);
    return true;
}
