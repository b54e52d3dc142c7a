// Toolbar icons drawn from the toolbar pictures at the scale they are shown at.
#include "toolbaricon.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "pictures.h"
#include "toolbar.h"

QPixmap ToolbarIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    const qreal dpr = std::max(qreal(size.width()) / kToolbarPictureWidth, qreal(size.height()) / kToolbarPictureHeight);
    // Drawn afresh for the palette in use, so a dark bar gets light strokes where they sit on it.
    QPixmap picture = ToolbarPicture(index, dpr, ToolbarInk(QApplication::palette()));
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

QImage HelpToolbarPicture(const QString& name, qreal dpr, const QPalette& palette)
{
    static const QString prefix = QStringLiteral("toolbar/");
    bool number = false;
    const int index = name.startsWith(prefix) ? name.mid(prefix.size()).toInt(&number) : -1;
    if (!number)
        return {};
    QPalette ground = palette;
    ground.setColor(QPalette::Button, palette.color(QPalette::Base));
    ground.setColor(QPalette::ButtonText, palette.color(QPalette::Text));
    return RenderToolbarPicture(index, dpr, ToolbarInk(ground));
}
