// Toolbar icons drawn from the toolbar pictures at the scale they are shown at.
#include "toolbaricon.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "pictures.h"
#include "toolbar.h"

namespace {
// On a dark palette the pictures' black strokes would vanish into the bar:
// draw them, and only them, in the palette's button-text colour.
QPixmap ForPalette(const QPixmap& picture, const QPalette& palette)
{
    if (picture.isNull() || palette.color(QPalette::Button).lightness() >= 128)
        return picture;
    const QColor ink = palette.color(QPalette::ButtonText);
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
            if (qAlpha(p) != 0 && high < 90 && high - low < 24)
                line[x] = qRgba(ink.red(), ink.green(), ink.blue(), qAlpha(p));
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}
}  // namespace

QPixmap ToolbarIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    const qreal dpr = std::max(qreal(size.width()) / kToolbarPictureWidth, qreal(size.height()) / kToolbarPictureHeight);
    QPixmap picture = ForPalette(ToolbarPicture(index, dpr), QApplication::palette());
    if (mode == QIcon::Normal || picture.isNull())
        return picture;
    // Greyed and selected looks come from the style, as for any other icon.
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
}

void ToolbarIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal dpr = painter->device()->devicePixelRatioF();
    painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state));
}
