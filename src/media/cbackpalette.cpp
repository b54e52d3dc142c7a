// Building a back's palette from the colour table of its bitmap.
#include "cbackpalette.h"

#include "cdib.h"

bool CBackPalette::CreateFromDib(const CDIB& dib)
{
    const std::span<const uint8_t> header = dib.HeaderBlock();
    const int n = ColorCount(header);
    if (n <= 0 || n > kMaxColors)
        return false;
    std::vector<PaletteEntry> made(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const uint8_t* e = header.data() + kInfoHeaderSize + 4 * i;
        made[size_t(i)] = {e[2], e[1], e[0], 0};
    }
    entries = std::move(made);
    return true;
}
