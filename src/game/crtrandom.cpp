// The program-wide generator and the settable time source.
#include "crtrandom.h"

#include <ctime>

namespace {
// Hands out the program's one random generator and the current time, which comes from a source set
// through SetTimeSource or, while that is empty, from the system clock.
std::function<int64_t()>& TimeSource()
{
    static std::function<int64_t()> source;
    return source;
}
}  // namespace

CrtRandom& GameRandom()
{
    static CrtRandom generator;
    return generator;
}

int64_t CurrentTimeSeconds()
{
    if (TimeSource())
        return TimeSource()();
    return static_cast<int64_t>(std::time(nullptr));
}

void SetTimeSource(std::function<int64_t()> source) { TimeSource() = std::move(source); }
