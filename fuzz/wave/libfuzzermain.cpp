// libFuzzer's entry point for the wave reader, its decoders and its rate conversion.
#include "fuzzwave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWave(data, size);
    return 0;
}
