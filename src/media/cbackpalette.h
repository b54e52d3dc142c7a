// CBackPalette: the palette of a bitmap back, built from its colour table.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class CDIB;

// One entry of a logical palette: red, green, blue and flags (always 0).
struct PaletteEntry {
    uint8_t peRed;
    uint8_t peGreen;
    uint8_t peBlue;
    uint8_t peFlags;
};

// Kept as data: this program draws on true-colour surfaces, where a palette
// needs no realising.
class CBackPalette {
public:
    // Builds the palette from the image's colour table, replacing any earlier
    // one. Returns false, leaving the object as it was, when the image has no
    // colour table.
    bool CreateFromDib(const CDIB& dib);

    bool HasPalette() const { return !entries.empty(); }
    int EntryCount() const { return int(entries.size()); }
    std::span<const PaletteEntry> Entries() const { return entries; }

private:
    std::vector<PaletteEntry> entries;
};
