// Wave sounds for the game's events: at most one sound device held at a time.
#pragma once

#include <cstdint>
#include <string>

// The one sound device held (a WavePlayer handle); 0 when none. Only
// PlaySoundFile writes it, so every caller's sound closes the one before.
extern uint16_t soundDeviceId;

// Opens the wave file at `path` (UTF-8) on a new device and starts it from the
// beginning without waiting. Returns the device id, or 0 when the open or the
// start failed; a device that opened but would not start is closed again.
uint16_t PlayWave(std::string path);

// Closes the device held and plays `path` in its place, returning at once.
// A missing, empty or broken path is silence. When the held device cannot be
// closed, the new sound is skipped and soundDeviceId keeps the old id, so the
// next call tries that close again. Nothing is ever reported.
void PlaySoundFile(std::string path);
