// One input of the bitmap fuzz target: read it as a bitmap file, then draw it.
#pragma once

#include <cstddef>
#include <cstdint>

// Feeds the bytes to CDIB::ReadFrom and, when they are accepted, builds the
// palette and draws the image at card size at pixel ratios 1 and 2.
void FuzzBitmap(const uint8_t* data, size_t size);
