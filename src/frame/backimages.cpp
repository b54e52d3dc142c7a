// Storage of the back images.
#include "backimages.h"

#include "resourceids.h"

CBitmap standardBackBitmap;
CDIB* backDib = nullptr;
CBackPalette* backPalette = nullptr;

bool CBitmap::LoadBitmap(int picture)
{
    // The upper bound is exclusive, and a number out of range leaves the picture loaded before in
    // place.
    if (picture < kFirstFacePicture || picture >= kFirstSelectedBackPicture + kStandardBackCount)
        return false;
    number = picture;
    return true;
}
