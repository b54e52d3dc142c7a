// The two lines of sound the player mixes for its own output, and what it has
// mixed lately, so that a sound started or stopped now can replace what is
// queued for the device instead of waiting behind it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class WaveStream;

// Frames are signed 16-bit native-endian stereo, numbered from the first one
// mixed. Each line plays one sound at a time: the event line (a sound opened
// by path) and the memory line (a beep); the output is their sum, clipped.
// Not thread-safe: the owner keeps every call under one lock, and keeps a
// sound alive while a line plays it.
class SoundMix {
public:
    enum Line { Event, Memory };
    // How many of the latest frames can be mixed again: more than the device
    // ever holds queued.
    static constexpr int64_t kHistory = 1 << 15;

    // Mixes the next `frames` frames into `out` (2 × frames samples).
    void Mix(int16_t* out, int frames);

    // Starts `sound` from its beginning on `line`, halting what that line
    // played, or only halts it when `sound` is null, from frame `from` on
    // (held within the frames that can be mixed again). The frames from there
    // to the last one mixed are mixed again into `out`, the other line as it
    // was; returns the first of them.
    int64_t Start(Line line, WaveStream* sound, int64_t from, std::vector<int16_t>& out);

    // The sound on `line`, while it has not reached its end.
    WaveStream* Playing(Line line) const { return lines[line].sound; }
    // The number of frames mixed so far.
    int64_t Mixed() const { return mixed; }

private:
    struct LineState {
        WaveStream* sound = nullptr;
        std::vector<int16_t> history = std::vector<int16_t>(2 * kHistory);  // by frame number modulo kHistory
    };
    // Takes `frames` frames of the line's sound into its history from frame
    // `at` on, silence once the sound has ended.
    void Take(LineState& line, int64_t at, int64_t frames);
    void Sum(int64_t at, int64_t frames, int16_t* out) const;

    std::array<LineState, 2> lines;
    int64_t mixed = 0;
};
