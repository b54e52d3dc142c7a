/*
 * Take writes each line's samples into that line's own ring and Sum adds the two rings, so Start
 * can redo one line from an earlier frame while the other is only read back.
 */
#include "soundmix.h"

#include <algorithm>
#include <cstring>

#include "wavestream.h"

void SoundMix::Mix(int16_t* out, int frames)
{
    for (LineState& line : lines)
        Take(line, mixed, frames);
    Sum(mixed, frames, out);
    mixed += frames;
}

int64_t SoundMix::Start(Line line, WaveStream* sound, int64_t from, std::vector<int16_t>& out)
{
    // With 40000 frames mixed, a `from` of 5000 becomes 7232, the oldest frame still held.
    from = std::clamp(from, std::max<int64_t>(0, mixed - kHistory), mixed);
    LineState& state = lines[line];
    state.sound = sound;
    if (sound != nullptr)
        sound->Rewind();
    // Refilling up to `mixed` leaves the sound where the next Mix continues it.
    Take(state, from, mixed - from);
    out.resize(size_t(2 * (mixed - from)));
    Sum(from, mixed - from, out.data());
    return from;
}

void SoundMix::Take(LineState& line, int64_t at, int64_t frames)
{
    // In at most two runs, where the history wraps around.
    while (frames > 0) {
        const int64_t slot = at % kHistory;
        const int64_t run = std::min(frames, kHistory - slot);
        int16_t* const into = line.history.data() + 2 * slot;
        const int bytes = int(run * 4);
        const int filled = line.sound != nullptr ? line.sound->Fill(reinterpret_cast<uint8_t*>(into), bytes) : 0;
        // A short fill means the sound has ended; later runs then overwrite old samples with
        // silence.
        if (filled < bytes) {
            line.sound = nullptr;
            std::memset(reinterpret_cast<uint8_t*>(into) + filled, 0, size_t(bytes - filled));
        }
        at += run;
        frames -= run;
    }
}

void SoundMix::Sum(int64_t at, int64_t frames, int16_t* out) const
{
    for (int64_t i = 0; i < 2 * frames; ++i) {
        const size_t slot = size_t((2 * at + i) % (2 * kHistory));
        // Added as int, so 30000 + 10000 clips to 32767 instead of wrapping.
        const int sum = lines[Event].history[slot] + lines[Memory].history[slot];
        out[i] = int16_t(std::clamp(sum, -32768, 32767));
    }
}
