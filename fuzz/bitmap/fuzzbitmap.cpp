// The bitmap fuzz entry shared by the libFuzzer target and the corpus replay test.
#include "fuzzbitmap.h"

#include "cbackpalette.h"
#include "cdib.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

// Runs one input through reading, palette building and drawing, each step using the same CDIB;
// input that is refused just ends the call, and no result is checked or returned.
void FuzzBitmap(const uint8_t* data, size_t size)
{
    auto file = std::make_unique<QBuffer>();
    // setData copies the bytes, so the buffer handed over to the CDIB does not depend on the
    // caller's memory.
    file->setData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!file->open(QIODevice::ReadOnly))
        return;
    CDIB dib;
    if (!dib.ReadFrom(std::move(file)))
        return;
    CBackPalette palette;
    palette.CreateFromDib(dib);
    for (const qreal dpr : {1.0, 2.0}) {
        QImage card(int(71 * dpr), int(96 * dpr), QImage::Format_RGB32);
        // At ratio 2 the image has 142 x 192 pixels, yet the painter's coordinates still span 71 x
        // 96.
        card.setDevicePixelRatio(dpr);
        card.fill(Qt::white);
        QPainter painter(&card);
        dib.Draw(painter, 0, 0, 71, 96);
        // Draws the same image again at an offset, in a smaller size of other proportions.
        dib.Draw(painter, 3, 5, 20, 30);
    }
}
