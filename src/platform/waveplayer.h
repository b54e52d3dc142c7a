// Wave files played by 16-bit handle on an audio device held only while sounds play.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "wavestream.h"

struct Mix_Chunk;

// The program's audio device and the sounds opened on it.
//
// Two kinds of sound: a wave file opened by path is an event sound, streamed
// from its file by the audio thread as it plays (the file is never decoded
// whole), and one event sound plays at a time; a wave file held in memory is a
// short built-in sound (a beep), decoded once, on a line of its own, so a beep
// never cuts an event sound and an event sound never cuts a beep.
//
// The device is opened when a sound is opened or started and released a short
// time after the last sound ends, so that a silent program keeps no audio
// thread and the sound server can suspend its sink. When the device cannot be
// opened, Open and Play fail and the next call tries again, so a machine
// without sound is silent, never stuck. A device lost with its sound server is
// replaced at the next Open or Play. All public calls come from one thread.
class WavePlayer {
public:
    static WavePlayer& Instance();

    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    // Opens a RIFF wave file (PCM of 8 to 32 bits, float, ADPCM, A-law or
    // mu-law) for streaming; only its headers are read here. Returns its
    // handle, never 0, or 0 when the path holds no regular file or no playable
    // wave file, or when no audio device can be opened.
    uint16_t Open(const std::string& utf8Path);
    // Decodes a short wave file held in memory. Same results as Open.
    uint16_t OpenMemory(const std::vector<uint8_t>& waveFile);
    // Starts the sound from its beginning and returns at once: an event sound
    // halts the event sound playing, a sound from memory halts the one from
    // memory playing. False for a handle that is not open or when no device
    // can be had.
    bool Play(uint16_t handle);
    // Stops the sound if it still plays and releases it. False for a handle
    // that is not open.
    bool Close(uint16_t handle);

    // True while the audio device is held.
    bool DeviceOpen();

    // How long the device stays open after the last sound has ended.
    static constexpr std::chrono::milliseconds kReleaseDelay{1500};

private:
    struct Sound {
        std::unique_ptr<WaveStream> stream;  // an event sound, read from its file as it plays
        Mix_Chunk* chunk = nullptr;          // a sound from memory, decoded whole
    };

    WavePlayer() = default;
    // Stops the releasing thread, releases every sound and the device.
    ~WavePlayer();

    bool OpenDevice();
    void CloseDevice();
    bool DeviceLost();
    void StopEventSound();
    // Fills the mixer's output with the event sound; runs on SDL's audio thread.
    static void FeedEventSound(void* player, uint8_t* out, int bytes);
    bool Playing();
    void ReleaseWhenIdle();
    uint16_t Keep(Sound&& sound);

    std::mutex mutex;  // guards everything below and every mixer call
    std::condition_variable wake;
    std::thread releaser;
    bool stopping = false;
    std::chrono::steady_clock::time_point lastHeard;

    bool deviceOpen = false;
    uint16_t lastHandle = 0;
    std::unordered_map<uint16_t, Sound> sounds;
    // The event sound that plays, changed only while the audio thread is kept
    // out of it; the audio thread clears eventPlaying at the sound's end.
    WaveStream* eventSound = nullptr;
    std::atomic<bool> eventPlaying{false};
};
