// One input of the wave fuzz target: open it as a wave file, then play it twice.
#pragma once

#include <cstddef>
#include <cstdint>

// Opens the bytes as a wave file through WaveStream and, when they are
// accepted, pulls the sound as the audio callback does, rewinds and pulls it
// again in odd sizes; traps when the second pass differs from the first or a
// pull breaks Fill's promises.
void FuzzWave(const uint8_t* data, size_t size);
