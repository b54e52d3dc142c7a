// Test helpers for what a widget shows: its picture grabbed as an image, and whether an image is all one colour.
#pragma once

#include <QApplication>
#include <QImage>
#include <QWidget>

// The widget as it paints itself now, in device pixels (the image keeps the pixel ratio).
inline QImage GrabDevicePixels(QWidget& widget)
{
    QApplication::processEvents();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The same in logical pixels: one pixel per logical pixel of the widget, at ratio 1.
inline QImage GrabLogicalPixels(QWidget& widget)
{
    QImage image = GrabDevicePixels(widget);
    image.setDevicePixelRatio(1);
    return image.scaled(widget.size());
}

// Every pixel has the colour's red, green and blue.
inline bool AllOneColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                return false;
    return true;
}
