// The program's pictures by resource number: card faces and backs, toolbar buttons, cursor and icon.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <vector>

inline constexpr int kCardPictureWidth = 71, kCardPictureHeight = 96;
inline constexpr int kLastCardPicture = 76;
// Every card picture has rounded corners of this radius, transparent outside them.
inline constexpr qreal kCardCornerRadius = 3.5;

// Resource picture `number` (1..52 faces by CardId, 53..64 backs, 65..76 selected looks)
// at device pixel ratio dpr: 71 x 96 logical pixels with devicePixelRatio set.
// Cached per (number, dpr); a number outside 1..76 gives a null pixmap.
QPixmap ResourcePicture(int number, qreal dpr);
// The same picture rendered afresh, for tools and tests.
QImage RenderResourcePicture(int number, qreal dpr);
// Resource picture `number` at `dpr` already blended over `background`: an
// opaque copy that a paint blits without blending, and that leaves the same
// pixels however often the cell is drawn. Its size is in device pixels (its
// own pixel ratio is 1), so it is copied pixel for pixel. Cached for the last
// background.
QPixmap PictureOnColor(int number, qreal dpr, const QColor& background);
// The same image rendered afresh, on any thread.
QImage RenderPictureOnColor(int number, qreal dpr, const QColor& background);
// Starts rendering resource pictures `numbers` at `dpr` over `background` on
// other threads, so that PictureOnColor later finds them made, blended, or
// waits only for what is left. Pictures under way are skipped. GUI thread
// only, like PictureOnColor.
void PrerenderPictures(const std::vector<int>& numbers, qreal dpr, const QColor& background);

// The design of standard back `number` (53..64) in a few words, as a screen reader says it.
QString BackDesignName(int number);

// Toolbar button picture `index` (0 .. kToolbarPictureCount - 1, the strip order), 16 x 15 logical pixels.
// Its strokes that sit on the window are drawn in `ink`; the rest keeps its own colours.
QPixmap ToolbarPicture(int index, qreal dpr, const QColor& ink);
QImage RenderToolbarPicture(int index, qreal dpr, const QColor& ink);
// The ink for pictures shown on buttons of `palette`: black, or the button text's colour when the
// button face is dark.
QColor ToolbarInk(const QPalette& palette);

// Cursor 261: a white pointing hand with a black outline, 32 x 32 logical, hot spot (0, 0).
QCursor PointingHandCursor();
QImage RenderPointingHand(qreal dpr);

// Icon 128: a pair of cards, one face up and one showing its back.
QIcon AppIcon();                // at 16, 24, 32, 48, 64, 128 and 256 pixels, each drawn when first asked for
QImage RenderAppIcon(int size); // size x size pixels, for the installed icon themes
// The icon painted onto size x size units of `painter`, for a vector rendering of it.
void PaintAppIcon(QPainter& painter, int size);
