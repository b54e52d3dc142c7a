// Storage and drawing of the back images.
#include "backimages.h"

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

void CBitmap::Draw(QPainter& painter, int x, int y) const
{
    if (number != 0)
        painter.drawPixmap(x, y, ResourcePicture(number, painter.device()->devicePixelRatioF()));
}
