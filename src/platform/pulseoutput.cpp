// PulseOutput over libpulse's threaded main loop, with libpulse loaded by
// dlopen: linking it would map a dozen libraries at every start-up, sound or not.
#include "pulseoutput.h"

#include <pulse/pulseaudio.h>

#include <mutex>

#include <dlfcn.h>

namespace {

constexpr int kRate = 44100;
constexpr int kFrameBytes = 4;  // 16-bit stereo
// The server asks for sound in pieces of kRequestMs once that much of the
// stream's queue has played, so the queue holds between about 70 and 140 ms:
// the stream's thread may be held up 70 ms before the sound breaks up. The
// sink takes only kSinkMs of it ahead of time, so what is written over the
// queue is heard that soon. With ADJUST_LATENCY the server gives the sink
// (tlength - 2 minreq) / 2 and the stream the rest of tlength.
constexpr int kSinkMs = 4;
constexpr int kRequestMs = 70;
constexpr int kTargetMs = 2 * kSinkMs + 2 * kRequestMs;
// How far past the first frame the sink has not yet taken a new sound
// begins: the sink goes on taking frames while the new ones are on their way.
constexpr int64_t kGuardFrames = 64;

#define DUVO_PULSE_FUNCTIONS(X)                                                                                 \
    X(pa_threaded_mainloop_new) X(pa_threaded_mainloop_free) X(pa_threaded_mainloop_start)                      \
    X(pa_threaded_mainloop_stop) X(pa_threaded_mainloop_lock) X(pa_threaded_mainloop_unlock)                    \
    X(pa_threaded_mainloop_wait) X(pa_threaded_mainloop_signal) X(pa_threaded_mainloop_get_api)                 \
    X(pa_context_new) X(pa_context_unref) X(pa_context_connect) X(pa_context_disconnect)                        \
    X(pa_context_get_state) X(pa_context_set_state_callback) X(pa_stream_new) X(pa_stream_unref)                \
    X(pa_stream_connect_playback) X(pa_stream_disconnect) X(pa_stream_get_state)                                \
    X(pa_stream_set_state_callback) X(pa_stream_set_write_callback) X(pa_stream_write)                          \
    X(pa_stream_update_timing_info) X(pa_operation_get_state) X(pa_operation_unref) X(pa_stream_get_timing_info)

// libpulse's functions, found once.
struct Pulse {
#define DUVO_PULSE_SLOT(name) decltype(&::name) name = nullptr;
    DUVO_PULSE_FUNCTIONS(DUVO_PULSE_SLOT)
#undef DUVO_PULSE_SLOT
};

// Null when libpulse or one of its functions is missing.
const Pulse* Library()
{
    static Pulse pulse;
    static const Pulse* loaded = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        // Bound at once, so the stream's thread never stops to resolve a symbol.
        void* const handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return;
        bool complete = true;
#define DUVO_PULSE_FIND(name)                                                    \
    pulse.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    complete = complete && pulse.name != nullptr;
        DUVO_PULSE_FUNCTIONS(DUVO_PULSE_FIND)
#undef DUVO_PULSE_FIND
        if (complete)
            loaded = &pulse;
    });
    return loaded;
}

uint32_t Bytes(int ms) { return uint32_t(kRate * ms / 1000 * kFrameBytes); }

}  // namespace

std::unique_ptr<PulseOutput> PulseOutput::Open()
{
    const Pulse* const pa = Library();
    if (pa == nullptr)
        return nullptr;
    std::unique_ptr<PulseOutput> output(new PulseOutput);
    output->loop = pa->pa_threaded_mainloop_new();
    if (output->loop == nullptr)
        return nullptr;
    output->context = pa->pa_context_new(pa->pa_threaded_mainloop_get_api(output->loop), "Duvo32");
    if (output->context == nullptr)
        return nullptr;
    pa->pa_context_set_state_callback(
        output->context, [](pa_context*, void* self) { StateChanged(self); }, output.get());
    if (pa->pa_context_connect(output->context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return nullptr;
    pa->pa_threaded_mainloop_lock(output->loop);
    const bool started = pa->pa_threaded_mainloop_start(output->loop) == 0;
    bool ready = started && output->WaitReady();
    if (ready) {
        const pa_sample_spec format{PA_SAMPLE_S16NE, kRate, 2};
        output->stream = pa->pa_stream_new(output->context, "Sounds", &format, nullptr);
        ready = output->stream != nullptr;
    }
    if (ready) {
        pa->pa_stream_set_state_callback(
            output->stream, [](pa_stream*, void* self) { StateChanged(self); }, output.get());
        pa->pa_stream_set_write_callback(output->stream, Requested, output.get());
        // Never waits for a full buffer before playing, and never stops when
        // the buffer runs dry: the stream's frames stay the sink's clock.
        const pa_buffer_attr buffer{uint32_t(-1), Bytes(kTargetMs), 0, Bytes(kRequestMs), uint32_t(-1)};
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
        ready = pa->pa_stream_connect_playback(output->stream, nullptr, &buffer, flags, nullptr, nullptr) == 0 &&
                output->WaitReady();
    }
    pa->pa_threaded_mainloop_unlock(output->loop);
    if (!ready)
        return nullptr;
    return output;
}

PulseOutput::~PulseOutput()
{
    const Pulse* const pa = Library();
    if (loop == nullptr)
        return;
    pa->pa_threaded_mainloop_lock(loop);
    if (stream != nullptr) {
        pa->pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa->pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa->pa_stream_disconnect(stream);
        pa->pa_stream_unref(stream);
    }
    if (context != nullptr) {
        pa->pa_context_set_state_callback(context, nullptr, nullptr);
        pa->pa_context_disconnect(context);
        pa->pa_context_unref(context);
    }
    pa->pa_threaded_mainloop_unlock(loop);
    pa->pa_threaded_mainloop_stop(loop);
    pa->pa_threaded_mainloop_free(loop);
}

bool PulseOutput::WaitReady()
{
    const Pulse* const pa = Library();
    for (;;) {
        const pa_context_state_t connection = pa->pa_context_get_state(context);
        if (!PA_CONTEXT_IS_GOOD(connection))
            return false;
        const pa_stream_state_t playback = stream != nullptr ? pa->pa_stream_get_state(stream) : PA_STREAM_READY;
        if (!PA_STREAM_IS_GOOD(playback))
            return false;
        if (connection == PA_CONTEXT_READY && playback == PA_STREAM_READY)
            return true;
        pa->pa_threaded_mainloop_wait(loop);
    }
}

void PulseOutput::StateChanged(void* self)
{
    auto* const output = static_cast<PulseOutput*>(self);
    const Pulse* const pa = Library();
    const bool connected = PA_CONTEXT_IS_GOOD(pa->pa_context_get_state(output->context));
    const bool playing = output->stream == nullptr || PA_STREAM_IS_GOOD(pa->pa_stream_get_state(output->stream));
    if (!connected || !playing)
        output->lost = true;
    pa->pa_threaded_mainloop_signal(output->loop, 0);
}

void PulseOutput::Requested(pa_stream* stream, size_t bytes, void* self)
{
    auto* const output = static_cast<PulseOutput*>(self);
    const int frames = int(bytes / kFrameBytes);
    output->samples.resize(size_t(2 * frames));
    output->mix.Mix(output->samples.data(), frames);
    Library()->pa_stream_write(stream, output->samples.data(), size_t(frames) * kFrameBytes, nullptr, 0,
                               PA_SEEK_RELATIVE);
}

int64_t PulseOutput::UntakenFrame()
{
    const Pulse* const pa = Library();
    // Fresh figures from the server: the automatic ones may be 100 ms old.
    if (pa_operation* const update = pa->pa_stream_update_timing_info(
            stream,
            [](pa_stream*, int, void* loop) {
                Library()->pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
            },
            loop)) {
        while (pa->pa_operation_get_state(update) == PA_OPERATION_RUNNING)
            pa->pa_threaded_mainloop_wait(loop);
        pa->pa_operation_unref(update);
    }
    const pa_timing_info* const timing = pa->pa_stream_get_timing_info(stream);
    if (timing == nullptr || timing->read_index_corrupt)
        return mix.Mixed();  // no figures: after everything queued
    return timing->read_index / kFrameBytes;
}

void PulseOutput::Start(SoundMix::Line line, WaveStream* sound)
{
    const Pulse* const pa = Library();
    pa->pa_threaded_mainloop_lock(loop);
    Replace(line, sound);
    pa->pa_threaded_mainloop_unlock(loop);
}

void PulseOutput::Stop(const WaveStream* sound)
{
    const Pulse* const pa = Library();
    pa->pa_threaded_mainloop_lock(loop);
    for (const SoundMix::Line line : {SoundMix::Event, SoundMix::Memory})
        if (sound != nullptr && mix.Playing(line) == sound)
            Replace(line, nullptr);
    pa->pa_threaded_mainloop_unlock(loop);
}

void PulseOutput::Replace(SoundMix::Line line, WaveStream* sound)
{
    if (lost) {
        mix.Start(line, sound, mix.Mixed(), samples);
        return;
    }
    const int64_t from = mix.Start(line, sound, UntakenFrame() + kGuardFrames, samples);
    if (!samples.empty())
        Library()->pa_stream_write(stream, samples.data(), samples.size() * sizeof(int16_t), nullptr,
                                   from * kFrameBytes, PA_SEEK_ABSOLUTE);
}

bool PulseOutput::Playing()
{
    const Pulse* const pa = Library();
    pa->pa_threaded_mainloop_lock(loop);
    const bool playing = mix.Playing(SoundMix::Event) != nullptr || mix.Playing(SoundMix::Memory) != nullptr;
    pa->pa_threaded_mainloop_unlock(loop);
    return playing;
}
