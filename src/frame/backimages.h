// The back images of the running program: the chosen standard back, and the
// back read from a bitmap file with its palette.
#pragma once

class CDIB;
class CBackPalette;

// A picture resource loaded by number, like the original's bitmap objects:
// empty until loaded, and loading a new picture releases the previous one.
class CBitmap {
public:
    bool LoadBitmap(int number);
    void DeleteObject() { number = 0; }
    bool IsEmpty() const { return number == 0; }
    int Number() const { return number; }

private:
    int number = 0;
};

extern CBitmap standardBackBitmap;
// Created and deleted by the application; replaced by the Select Deck page.
extern CDIB* backDib;
extern CBackPalette* backPalette;

// Where the board's backs come from: the chosen standard back, and the file
// back through the pointer that the Select Deck page may replace.
struct BackSources {
    const CBitmap& standard;
    CDIB* const& file;
};
// The program's own back images above.
inline BackSources ProgramBacks() { return BackSources{standardBackBitmap, backDib}; }
