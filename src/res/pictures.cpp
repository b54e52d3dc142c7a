// Rendering and caching of the numbered pictures at a device pixel ratio.
#include "pictures.h"

#include <QHash>

#include "artwork.h"
#include "resourceids.h"
#include "toolbar.h"

namespace {

QImage BlankImage(qreal width, qreal height, qreal dpr)
{
    QImage image(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    return image;
}

void Prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The negative of every colour, alpha kept, so the rounded corners stay transparent.
QImage Negative(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    image.invertPixels(QImage::InvertRgb);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

quint64 CacheKey(int number, qreal dpr)
{
    return (quint64(quint32(number)) << 32) | quint32(qRound(dpr * 1000));
}

}  // namespace

QImage RenderResourcePicture(int number, qreal dpr)
{
    if (number < kFirstFacePicture || number > kLastCardPicture || dpr <= 0)
        return {};
    if (number >= kFirstSelectedBackPicture)
        return Negative(RenderResourcePicture(number - kStandardBackCount, dpr));
    QImage image = BlankImage(kCardPictureWidth, kCardPictureHeight, dpr);
    QPainter painter(&image);
    Prepare(painter);
    if (number < kFirstBackPicture)
        artwork::PaintCardFace(painter, number - kFirstFacePicture);
    else
        artwork::PaintCardBack(painter, number - kFirstBackPicture);
    painter.end();
    return image;
}

QPixmap ResourcePicture(int number, qreal dpr)
{
    static QHash<quint64, QPixmap> cache;
    const quint64 key = CacheKey(number, dpr);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QImage image = RenderResourcePicture(number, dpr);
    QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    cache.insert(key, pixmap);
    return pixmap;
}

QColor ToolbarInk(const QPalette& palette)
{
    return palette.color(QPalette::Button).lightness() < 128 ? palette.color(QPalette::ButtonText)
                                                         : artwork::kToolbarBlack;
}

QImage RenderToolbarPicture(int index, qreal dpr, const QColor& ink)
{
    if (index < 0 || index >= kToolbarPictureCount || dpr <= 0)
        return {};
    QImage image = BlankImage(kToolbarPictureWidth, kToolbarPictureHeight, dpr);
    QPainter painter(&image);
    Prepare(painter);
    artwork::PaintToolbarPicture(painter, index, ink);
    painter.end();
    return image;
}

QPixmap ToolbarPicture(int index, qreal dpr, const QColor& ink)
{
    const QImage image = RenderToolbarPicture(index, dpr, ink);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
