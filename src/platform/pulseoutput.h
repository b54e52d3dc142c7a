// The player's own stream on a PulseAudio server, for sounds that start as
// soon as they are asked for.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "soundmix.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

// A playback stream whose queue on the server is kept 70 to 140 ms deep, so
// that a loaded machine may delay the stream's thread that long before the
// sound breaks up, yet a sound started (or halted) on it is heard a few
// milliseconds later: what is queued from the first frame the sink has not
// taken on is mixed again and written over the queue, and the sink takes only
// a few milliseconds ahead. libpulse is loaded at the first opening, on the
// caller's thread.
// Every call comes from one thread; the stream's own thread only mixes.
class PulseOutput {
public:
    // Connects to the sound server the environment names (or the user's own)
    // and opens the stream; null when libpulse is missing, no server answers,
    // or it refuses the stream.
    static std::unique_ptr<PulseOutput> Open();
    // Closes the stream and the connection; the stream's thread ends.
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Starts `sound` from its beginning on `line`; null halts the line.
    void Start(SoundMix::Line line, WaveStream* sound);
    // Halts whichever line plays `sound`, so that it may be freed.
    void Stop(const WaveStream* sound);
    // True while a line has not reached the end of its sound.
    bool Playing();
    // True once the server or the stream has gone.
    bool Lost() const { return lost.load(); }

private:
    PulseOutput() = default;
    // Waits, with the loop locked, until the connection and the stream are
    // ready; false when either failed.
    bool WaitReady();
    // The first frame of the queue that the sink has not taken yet, as the
    // server tells it now; with the loop locked.
    int64_t UntakenFrame();
    // Starts `sound` on `line` and writes what changed over the queue; with the loop locked.
    void Replace(SoundMix::Line line, WaveStream* sound);
    // The connection's or the stream's state changed; on the stream's thread.
    static void StateChanged(void* self);
    // Mixes what the server asks for; on the stream's thread.
    static void Requested(pa_stream* stream, size_t bytes, void* self);

    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    std::atomic<bool> lost{false};
    // The stream's thread mixes into these with the loop locked; Start too.
    SoundMix mix;
    std::vector<int16_t> samples;
};
