// CDIB: a Windows bitmap read from a file, drawn stretched by sampling only the pixels shown.
#pragma once

#include <QIODevice>
#include <QImage>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QPainter;

// The header block: the 40-byte info header followed by room for 256 colour
// entries of blue, green, red and a reserved byte.
inline constexpr int kInfoHeaderSize = 40;
inline constexpr int kCoreHeaderSize = 12;
inline constexpr int kMaxColors = 256;
inline constexpr int kHeaderBlockSize = kInfoHeaderSize + 4 * kMaxColors;

// Largest image accepted: 64 Mi pixels (8192 x 8192, or any shape of that
// area up to 32768 on a side); anything bigger is no sensible card back.
inline constexpr int64_t kMaxImageSide = 32768;
inline constexpr int64_t kMaxImagePixels = int64_t(1) << 26;

// Compression values of the bitmap format that this program can draw.
enum BitmapCompression : uint32_t {
    CompressionRgb = 0,
    CompressionRle8 = 1,
    CompressionRle4 = 2,
    CompressionBitFields = 3,
};

// A header is an info header unless its size field says 12 (a core header).
bool HasInfoHeader(std::span<const uint8_t> header);
// Entries in the colour table that follows the header: colours used when an
// info header sets it, else 2, 16 or 256 for 1, 4 or 8 bits and 0 otherwise.
int ColorCount(std::span<const uint8_t> header);

class CDIB {
public:
    CDIB();  // a blank 16 x 16 image
    CDIB(const CDIB&) = delete;
    CDIB& operator=(const CDIB&) = delete;

    // Opens a regular file by its path, read-only, and reads it. The path is
    // bytes, as the file system has them: a name that is not valid UTF-8
    // opens like any other.
    bool LoadFile(std::string path);
    // Reads the headers and colour table of a bitmap file from a random-access
    // device positioned at its file header, and keeps the device open: its
    // pixels are read when they are drawn, only those that a drawing samples.
    // On any failure the previous image stays as it was.
    bool ReadFrom(std::unique_ptr<QIODevice> file);

    int GetWidth() const;
    int GetHeight() const;  // negative for rows stored top-down

    // Lets the player pick a bitmap file; `current` when cancelled.
    std::string ChooseFile(std::string current);

    // Draws the whole image stretched nearest-neighbour into the logical
    // rectangle, sharp at the device pixel ratio of the painter's device.
    // Each size is sampled from the file once and kept at that size only.
    // Returns the number of image rows drawn, 0 when nothing was drawn (also
    // when the file can no longer be read).
    int Draw(QPainter& painter, int x, int y, int width, int height);

    // Replaces the image by a black 8-bit one with a grey-ramp colour table.
    // On failure the object holds no image.
    bool CreateBlank(unsigned width, unsigned height);

    // The header block (kHeaderBlockSize bytes), empty when there is no image.
    std::span<const uint8_t> HeaderBlock() const;

private:
    void Replace(std::unique_ptr<uint8_t[]> header, std::unique_ptr<QIODevice> pixels, qint64 pixelStart,
                 uint64_t pixelSize, const std::array<uint32_t, 3>& masks);

    struct ScaledImage {
        int width;
        int height;
        qreal dpr;
        QImage image;
    };

    std::unique_ptr<uint8_t[]> headerBlock;
    // Where the pixel data lies: `pixelSize` bytes from `pixelStart` of the
    // file, as stored; only what the header's size and depth need is counted.
    std::unique_ptr<QIODevice> pixelFile;
    qint64 pixelStart = 0;
    uint64_t pixelSize = 0;
    // Red, green and blue masks of a bit-field image.
    std::array<uint32_t, 3> bitMasks{};
    // Sampled once per destination size and pixel ratio.
    std::vector<ScaledImage> scaled;
};
