// Counting the numbers the game's one random generator gave between two moments.
#pragma once

#include <vector>

#include "crtrandom.h"

// How many numbers were drawn from `before` to reach `now` (-1: more than `limit`).
inline int DrawsSince(CrtRandom before, const CrtRandom& now, int limit = 100000)
{
    const auto next = [](CrtRandom r) {
        std::vector<int> values;
        for (int i = 0; i < 4; ++i)
            values.push_back(r.Rand());
        return values;
    };
    const std::vector<int> target = next(now);
    for (int draws = 0; draws <= limit; ++draws) {
        if (next(before) == target)
            return draws;
        before.Rand();
    }
    return -1;
}
