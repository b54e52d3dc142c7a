// The C run time's linear congruential generator, bit for bit, with one
// program-wide instance, and the calendar-time source the deal seeds it from.
#pragma once

#include <cstdint>
#include <functional>

class CrtRandom {
public:
    void Seed(uint32_t seed) { state = seed; }
    // state = state * 214013 + 2531011; yields bits 16 to 30 (0 to 32767).
    int Rand()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }

private:
    uint32_t state = 1;
};

// The one generator shared by the deal, the reshuffle and the random backs.
CrtRandom& GameRandom();

// Current calendar time in whole seconds; tests may replace the source.
int64_t CurrentTimeSeconds();
void SetTimeSource(std::function<int64_t()> source);  // empty: the real clock
