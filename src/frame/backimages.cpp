// Storage and drawing of the back images, and pictures blended over the window colour.
#include "backimages.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include "pictures.h"
#include "resourceids.h"

CBitmap standardBackBitmap;
CDIB* backDib = nullptr;
CBackPalette* backPalette = nullptr;

bool CBitmap::LoadBitmap(int picture)
{
    if (picture < kFirstFacePicture || picture >= kFirstSelectedBackPicture + kStandardBackCount)
        return false;
    number = picture;
    return true;
}

QPixmap PictureOnColor(int number, qreal dpr, const QColor& background)
{
    static QHash<quint64, QPixmap> cache;
    static QRgb cachedBackground = 0;
    if (background.rgb() != cachedBackground) {
        cache.clear();
        cachedBackground = background.rgb();
    }
    const quint64 key = (quint64(quint32(number)) << 32) | quint32(qRound(dpr * 1000));
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QPixmap picture = ResourcePicture(number, dpr);
    QPixmap blended;
    if (!picture.isNull()) {
        QImage image(picture.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(background);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, picture);
        painter.end();
        // Kept in device pixels: the board copies it pixel for pixel.
        image.setDevicePixelRatio(1);
        blended = QPixmap::fromImage(image);
    }
    cache.insert(key, blended);
    return blended;
}
