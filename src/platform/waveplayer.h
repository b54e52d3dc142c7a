// Wave files played by 16-bit handle on an audio device held only while sounds play.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <QMetaObject>

#include "wavestream.h"

struct Mix_Chunk;
class PulseOutput;

// The program's audio device and the sounds opened on it.
//
// The device is the player's own PulseAudio stream, on which a sound is
// heard a millisecond or two after it is started however deep the stream's
// queue, or SDL's output where SDL_AUDIODRIVER names another of its drivers,
// or, with none named, where no PulseAudio server answers.
//
// Two kinds of sound: a wave file opened by path is an event sound, streamed
// from its file by the audio thread as it plays (the file is never decoded
// whole), and one event sound plays at a time; a wave file held in memory is a
// short built-in sound (a beep), decoded once, on a line of its own, so a beep
// never cuts an event sound and an event sound never cuts a beep.
//
// Everything slow happens on a thread of the player's own: loading the sound
// libraries, opening and closing the device, starting and stopping sounds. A
// call only checks the file's headers and hands the work over, so it returns
// within a fraction of a millisecond. Loading the libraries maps and relocates
// some forty of them, which would slow the caller's own start-up beside it,
// so where the calling thread runs a Qt event loop they are loaded once that
// loop first has nothing to do (a start sound begins just after the window's
// first paint), or kIdleWait after the call at the latest. The device is opened when a sound is
// started and released a short time after the last sound ends, so that a
// silent program keeps no audio thread and the sound server can suspend its
// sink.
//
// Failures are known once the player's thread has met them: after a device
// that would not open (or was lost with its sound server), and while the first
// opening of a run is still under way, Play waits for its own attempt and
// answers truly, so a machine without sound is silent, never stuck, and gets
// 0 handles from PlayWave as it always did. A file by path is read by
// WaveStream, which needs nothing of SDL, so one it cannot play gets 0 at
// once. Unless SDL is loaded (the first sound of a run, or our own stream in
// use), a sound from memory whose headers pass every check made without it is
// taken on trust and refused silently later if its decoder refuses it. All public
// calls come from one thread.
class WavePlayer {
public:
    static WavePlayer& Instance();

    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    // Opens a RIFF wave file (PCM of 8 to 32 bits, float, ADPCM, A-law or
    // mu-law) for streaming; only its headers are read here. Returns its
    // handle, never 0, or 0 when the path (a file name's bytes, in whatever
    // encoding) holds no regular file or no playable wave file.
    uint16_t Open(const std::string& path);
    // Takes a short wave file held in memory, decoded at its first play. Same
    // results as Open.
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
    // The longest the first sound of a run waits for the caller's idle moment.
    static constexpr std::chrono::milliseconds kIdleWait{50};

private:
    // Filled by the caller's thread before it is handed over; after that only
    // the player's thread touches it.
    struct Sound {
        bool event = false;                  // opened by path
        std::unique_ptr<WaveStream> stream;  // an event sound, read from its file as it plays
        std::vector<uint8_t> waveFile;       // a sound from memory
        std::unique_ptr<WaveStream> memory;  // ... read by our own output
        Mix_Chunk* chunk = nullptr;          // ... or decoded whole by SDL's mixer
    };
    enum class Device { Untried, Open, Released, Failed };
    struct Request {
        enum Kind { Play, Close } kind;
        std::shared_ptr<Sound> sound;
    };

    WavePlayer();
    // Stops the player's thread, releases every sound and the device.
    ~WavePlayer();

    uint16_t Keep(std::shared_ptr<Sound> sound);
    // Keeps the player's thread from loading the libraries until the calling
    // thread's event loop is idle; with the mutex held.
    void HoldUntilIdle();
    void ReleaseHold();
    // Queues a request; returns its number.
    uint64_t Post(Request request);

    // The player's thread and what only it does.
    void Work();
    void Serve(const Request& request);
    bool OpenDevice();
    bool OpenSdlDevice();
    void CloseDevice();
    bool DeviceLost();
    void StopEventSound();
    bool Playing();
    void FreeChunk(Sound& sound);
    // Fills the mixer's output with the event sound; runs on SDL's audio thread.
    static void FeedEventSound(void* player, uint8_t* out, int bytes);

    std::mutex mutex;  // guards what both threads use: the requests, the handles, the counts
    std::condition_variable wake;    // the player's thread: a request, or stopping
    std::condition_variable served;  // a caller waiting for its request
    std::deque<Request> requests;
    uint64_t posted = 0;
    uint64_t done = 0;
    int playsQueued = 0;
    bool stopping = false;
    bool held = false;  // the libraries wait for the caller's idle moment
    std::chrono::steady_clock::time_point holdEnds;
    QMetaObject::Connection idle;
    uint16_t lastHandle = 0;
    std::unordered_map<uint16_t, std::shared_ptr<Sound>> sounds;
    std::atomic<Device> device{Device::Untried};

    // The player's thread only.
    bool deviceOpen = false;
    std::unique_ptr<PulseOutput> pulse;  // the output while the device is our own stream; else SDL's
    std::chrono::steady_clock::time_point lastHeard;
    // The event sound that plays, changed only while the audio thread is kept
    // out of it; the audio thread clears eventPlaying at the sound's end.
    WaveStream* eventSound = nullptr;
    std::atomic<bool> eventPlaying{false};

    std::thread worker;  // last: started once everything above exists
};
