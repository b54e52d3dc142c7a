// A paint device that writes what is painted on it as SVG paths: fills, strokes, gradients, clips.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QPaintEngine>
#include <memory>

class SvgPaintEngine;

// Painting on it records every path with its fill, stroke and clip; Svg() gives the document.
// Pictures (pixmaps, images) have no vector form here: drawing one marks the result as failed.
class SvgPaintDevice : public QPaintDevice {
public:
    explicit SvgPaintDevice(int size);
    ~SvgPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    // The SVG document of everything painted so far, `size` units square; empty when a picture
    // was drawn that it cannot hold.
    QByteArray Svg(const QString& title) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_size;
    std::unique_ptr<SvgPaintEngine> m_engine;
};
