// SDL2 and SDL2_mixer loaded when the wave player first needs them instead of
// at start-up: the functions the wave player calls, each resolved from the
// libraries on its first call after they are loaded.
//
// Linking the two libraries pulls in some forty codec and sound-server
// libraries, whose loading and relocation cost more start-up time than the
// window itself, so they are loaded on the wave player's own thread. Until they
// are loaded, and when they cannot be, each function below answers as SDL does
// when its subsystem is unavailable.
#include "sdlloader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <mutex>

#include <dlfcn.h>

namespace {

enum class State { NotLoaded, Loaded, Missing };

// SDL2_mixer and, through its dependencies, SDL2; set once by Load.
std::atomic<void*> libraries{nullptr};
std::atomic<State> state{State::NotLoaded};

template <typename Function>
Function* Find(std::atomic<Function*>& slot, const char* name)
{
    Function* found = slot.load(std::memory_order_acquire);
    if (found != nullptr)
        return found;
    void* const handle = libraries.load(std::memory_order_acquire);
    if (handle == nullptr)
        return nullptr;
    found = reinterpret_cast<Function*>(dlsym(handle, name));
    slot.store(found, std::memory_order_release);
    return found;
}

}  // namespace

namespace SdlLoader {

bool Load()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Bound at once, so SDL's audio thread never stops to resolve a symbol.
        void* const handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        libraries.store(handle, std::memory_order_release);
        state.store(handle != nullptr ? State::Loaded : State::Missing, std::memory_order_release);
    });
    return Loaded();
}

bool Loaded() { return state.load(std::memory_order_acquire) == State::Loaded; }

bool Missing() { return state.load(std::memory_order_acquire) == State::Missing; }

}  // namespace SdlLoader

#define DUVO_SDL_FUNCTION(name)                           \
    static std::atomic<decltype(&name)> slot{nullptr};    \
    auto* const real = Find(slot, #name)

extern "C" {

SDL_bool SDL_SetHint(const char* name, const char* value)
{
    DUVO_SDL_FUNCTION(SDL_SetHint);
    return real ? real(name, value) : SDL_FALSE;
}

void SDL_TLSCleanup(void)
{
    DUVO_SDL_FUNCTION(SDL_TLSCleanup);
    if (real)
        real();
}

int SDL_InitSubSystem(Uint32 flags)
{
    DUVO_SDL_FUNCTION(SDL_InitSubSystem);
    return real ? real(flags) : -1;
}

void SDL_QuitSubSystem(Uint32 flags)
{
    DUVO_SDL_FUNCTION(SDL_QuitSubSystem);
    if (real)
        real(flags);
}

int SDL_PeepEvents(SDL_Event* events, int count, SDL_eventaction action, Uint32 minType, Uint32 maxType)
{
    DUVO_SDL_FUNCTION(SDL_PeepEvents);
    return real ? real(events, count, action, minType, maxType) : -1;
}

SDL_RWops* SDL_RWFromConstMem(const void* mem, int size)
{
    DUVO_SDL_FUNCTION(SDL_RWFromConstMem);
    return real ? real(mem, size) : nullptr;
}

SDL_AudioSpec* SDL_LoadWAV_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* format, Uint8** audioBuf, Uint32* audioLen)
{
    DUVO_SDL_FUNCTION(SDL_LoadWAV_RW);
    return real ? real(src, freesrc, format, audioBuf, audioLen) : nullptr;
}

void SDL_FreeWAV(Uint8* audioBuf)
{
    DUVO_SDL_FUNCTION(SDL_FreeWAV);
    if (real)
        real(audioBuf);
}

int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                        int allowedChanges)
{
    DUVO_SDL_FUNCTION(Mix_OpenAudioDevice);
    return real ? real(frequency, format, channels, chunksize, device, allowedChanges) : -1;
}

void Mix_CloseAudio(void)
{
    DUVO_SDL_FUNCTION(Mix_CloseAudio);
    if (real)
        real();
}

int Mix_AllocateChannels(int numchans)
{
    DUVO_SDL_FUNCTION(Mix_AllocateChannels);
    return real ? real(numchans) : 0;
}

int Mix_ReserveChannels(int num)
{
    DUVO_SDL_FUNCTION(Mix_ReserveChannels);
    return real ? real(num) : 0;
}

Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc)
{
    DUVO_SDL_FUNCTION(Mix_LoadWAV_RW);
    return real ? real(src, freesrc) : nullptr;
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops)
{
    DUVO_SDL_FUNCTION(Mix_PlayChannel);
    return real ? real(channel, chunk, loops) : -1;
}

void Mix_FreeChunk(Mix_Chunk* chunk)
{
    DUVO_SDL_FUNCTION(Mix_FreeChunk);
    if (real)
        real(chunk);
}

void Mix_HookMusic(void (*mixFunction)(void*, Uint8*, int), void* arg)
{
    DUVO_SDL_FUNCTION(Mix_HookMusic);
    if (real)
        real(mixFunction, arg);
}

int Mix_Playing(int channel)
{
    DUVO_SDL_FUNCTION(Mix_Playing);
    return real ? real(channel) : 0;
}

}  // extern "C"
