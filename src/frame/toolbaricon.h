// A toolbar button's icon drawn from its picture on demand, at the pixel ratio it is shown at.
#pragma once

#include <QIconEngine>
#include <QImage>
#include <QPalette>

// Renders toolbar picture `index` only when a button first shows it at a
// given scale, so start-up draws no picture for a ratio no screen uses.
class ToolbarIconEngine : public QIconEngine {
public:
    explicit ToolbarIconEngine(int index) : index(index) {}

    // `size` is in device pixels; the picture is drawn at the ratio of that size to its own.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new ToolbarIconEngine(index); }
    QString key() const override { return QStringLiteral("ToolbarIconEngine"); }

private:
    int index;
};

// The help file's toolbar pictures, named "toolbar/<index in the strip>", drawn on the help
// text's ground: the ink for strokes on it follows the palette's base and text colours.
QImage HelpToolbarPicture(const QString& name, qreal dpr, const QPalette& palette);
