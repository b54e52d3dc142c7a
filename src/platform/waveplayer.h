// Wave files played by 16-bit handle on one audio device, in place of the waveaudio device.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

// The mixer channel a sound plays on: a new sound halts the one before it on
// the same channel only, so a beep never cuts an event sound.
enum class WaveChannel { Event, Beep };

// The program's one audio device and the sounds opened on it. The device is
// opened at the first Open and kept; when it cannot be opened, Open fails and
// the next Open tries again, so a machine without sound is silent, never stuck.
// A device lost with its sound server is replaced at the next Open or Play.
// All calls come from the GUI thread.
class WavePlayer {
public:
    static WavePlayer& Instance();

    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    // Loads a RIFF wave file (PCM of 8 to 32 bits, float, ADPCM, A-law or
    // mu-law). Returns its handle, never 0, or 0 when the path holds no regular
    // file or no wave file, or when no audio device can be opened.
    uint16_t Open(const std::string& utf8Path);
    // The same for a wave file held in memory.
    uint16_t OpenMemory(const std::vector<uint8_t>& waveFile);
    // Starts the sound from its beginning on `channel` and returns at once,
    // halting what that channel played. False for a handle that is not open.
    bool Play(uint16_t handle, WaveChannel channel = WaveChannel::Event);
    // Stops the sound if it still plays and releases it. False for a handle
    // that is not open.
    bool Close(uint16_t handle);

private:
    WavePlayer() = default;
    // Releases every sound, closes the device and shuts SDL down at exit.
    ~WavePlayer();

    bool OpenDevice();
    bool DeviceLost();
    uint16_t NextFreeHandle() const;
    uint16_t Keep(Mix_Chunk* chunk);

    bool sdlAudioStarted = false;
    bool deviceOpen = false;
    uint16_t lastHandle = 0;
    std::unordered_map<uint16_t, Mix_Chunk*> chunks;
};
