// SDL2 and SDL2_mixer loaded at the first sound instead of at start-up: the
// functions the wave player calls, each resolved from the libraries on its first call.
//
// Linking the two libraries pulls in some forty codec and sound-server
// libraries, whose loading and relocation cost more start-up time than the
// window itself. Each function below answers as SDL does when its subsystem
// is unavailable if the libraries cannot be loaded.
#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

namespace {

// SDL2_mixer and, through its dependencies, SDL2; null when not installed.
void* Libraries()
{
    static void* const handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template <typename Function>
Function* Find(const char* name)
{
    void* const handle = Libraries();
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

}  // namespace

#define DUVO_SDL_FUNCTION(name) static auto* const real = Find<decltype(name)>(#name)

extern "C" {

SDL_bool SDL_SetHint(const char* name, const char* value)
{
    DUVO_SDL_FUNCTION(SDL_SetHint);
    return real ? real(name, value) : SDL_FALSE;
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

size_t SDL_RWread(SDL_RWops* context, void* ptr, size_t size, size_t maxnum)
{
    DUVO_SDL_FUNCTION(SDL_RWread);
    return real ? real(context, ptr, size, maxnum) : 0;
}

Sint64 SDL_RWseek(SDL_RWops* context, Sint64 offset, int whence)
{
    DUVO_SDL_FUNCTION(SDL_RWseek);
    return real ? real(context, offset, whence) : -1;
}

int SDL_RWclose(SDL_RWops* context)
{
    DUVO_SDL_FUNCTION(SDL_RWclose);
    return real ? real(context) : -1;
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

SDL_AudioStream* SDL_NewAudioStream(const SDL_AudioFormat srcFormat, const Uint8 srcChannels, const int srcRate,
                                    const SDL_AudioFormat dstFormat, const Uint8 dstChannels, const int dstRate)
{
    DUVO_SDL_FUNCTION(SDL_NewAudioStream);
    return real ? real(srcFormat, srcChannels, srcRate, dstFormat, dstChannels, dstRate) : nullptr;
}

int SDL_AudioStreamPut(SDL_AudioStream* stream, const void* buf, int len)
{
    DUVO_SDL_FUNCTION(SDL_AudioStreamPut);
    return real ? real(stream, buf, len) : -1;
}

int SDL_AudioStreamGet(SDL_AudioStream* stream, void* buf, int len)
{
    DUVO_SDL_FUNCTION(SDL_AudioStreamGet);
    return real ? real(stream, buf, len) : -1;
}

int SDL_AudioStreamAvailable(SDL_AudioStream* stream)
{
    DUVO_SDL_FUNCTION(SDL_AudioStreamAvailable);
    return real ? real(stream) : 0;
}

int SDL_AudioStreamFlush(SDL_AudioStream* stream)
{
    DUVO_SDL_FUNCTION(SDL_AudioStreamFlush);
    return real ? real(stream) : -1;
}

void SDL_AudioStreamClear(SDL_AudioStream* stream)
{
    DUVO_SDL_FUNCTION(SDL_AudioStreamClear);
    if (real)
        real(stream);
}

void SDL_FreeAudioStream(SDL_AudioStream* stream)
{
    DUVO_SDL_FUNCTION(SDL_FreeAudioStream);
    if (real)
        real(stream);
}

}  // extern "C"
