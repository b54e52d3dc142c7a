// libFuzzer's entry point for the bitmap reader and decoder.
#include "fuzzbitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBitmap(data, size);
    return 0;
}
