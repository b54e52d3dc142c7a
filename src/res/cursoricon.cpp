// Cursor 261 (the pointing hand over the board) and icon 128 (a pair of cards).
#include <algorithm>
#include <iterator>
#include <map>

#include <QApplication>
#include <QIconEngine>
#include <QStyle>
#include <QStyleOption>

#include "artwork.h"
#include "pictures.h"

namespace artwork {

void PaintPointingHand(QPainter& p)
{
    // An upright hand with the index finger's tip at the origin, turned a little to point up and
    // left so that the fingertip sits on the hot spot in the top-left corner.
    QPainterPath hand;
    hand.moveTo(-2.6, 2.6);
    hand.arcTo(QRectF(-2.6, 0, 5.2, 5.2), 180, -180);
    hand.lineTo(2.6, 10.5);
    hand.arcTo(QRectF(2.6, 8.8, 4.0, 4.2), 180, -180);
    hand.arcTo(QRectF(6.6, 9.8, 3.7, 4.2), 180, -180);
    hand.arcTo(QRectF(10.3, 11.2, 3.4, 4.2), 180, -180);
    hand.lineTo(13.7, 19.5);
    hand.quadTo(13.7, 24, 10.5, 25.5);
    hand.lineTo(1.5, 25.5);
    hand.quadTo(-0.5, 23.5, -1.5, 21.5);
    hand.lineTo(-5.6, 17.6);
    hand.cubicTo(-7.4, 15.8, -5.8, 13.6, -4, 14.6);
    hand.lineTo(-2.6, 15.8);
    hand.closeSubpath();

    p.save();
    p.translate(2.6, 1.1);
    p.rotate(-18);
    p.setPen(QPen(QColor(0, 0, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(hand);
    // Creases between the curled fingers, and the cuff.
    p.setPen(QPen(QColor(0, 0, 0), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.6, 11), QPointF(6.6, 14.2));
    p.drawLine(QPointF(10.3, 12.2), QPointF(10.3, 15.2));
    p.drawLine(QPointF(2.6, 10.6), QPointF(2.6, 13.6));
    p.drawLine(QPointF(1.2, 22.5), QPointF(12.2, 22.5));
    p.restore();
}

}  // namespace artwork

namespace {

// One design at every size: a card back tilted behind a face card showing a large heart. Only the
// edge widths follow the size, so that the two cards stay apart down to 16 pixels.
void PaintIcon(QPainter& p, int size)
{
    p.scale(size / 128.0, size / 128.0);
    const qreal pixel = 128.0 / size;  // one device pixel in the design's units
    struct Placed {
        QPointF centre;
        qreal angle;
        bool face;
    };
    for (const Placed& c : {Placed{{46, 60}, -13, false}, Placed{{80, 67}, 11, true}}) {
        p.save();
        p.translate(c.centre);
        p.rotate(c.angle);
        p.translate(-35.5, -48);
        p.fillPath(artwork::CardShape().translated(2, 2.5), QColor(0, 0, 0, 70));
        if (c.face) {
            p.fillPath(artwork::CardShape(), QColor(255, 255, 255));
            p.fillPath(QTransform::fromTranslate(35.5, 49).scale(23, 24.5).map(artwork::SuitPath(3)),
                       artwork::SuitColor(3));
        } else {
            artwork::PaintCardBack(p, 0);
        }
        p.setPen(QPen(QColor(0, 0, 0), std::max(1.5, 1.2 * pixel)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(artwork::CardShape());
        p.restore();
    }
}

}  // namespace

QImage RenderPointingHand(qreal dpr)
{
    QImage image(qRound(32 * dpr), qRound(32 * dpr), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    artwork::PaintPointingHand(painter);
    painter.end();
    return image;
}

QCursor PointingHandCursor()
{
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QCursor(QPixmap::fromImage(RenderPointingHand(dpr)), 0, 0);
}

QImage RenderAppIcon(int size)
{
    if (size <= 0)
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintIcon(painter, size);
    painter.end();
    return image;
}

void PaintAppIcon(QPainter& painter, int size)
{
    painter.save();
    PaintIcon(painter, size);
    painter.restore();
}

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Icon 128 drawn only at the sizes something asks for. A window system that
// takes every size offered (X11 does) draws them all when the icon is set.
class AppIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        // The smallest drawn size that covers the request, scaled down if it
        // is not exact: what an icon of these bitmaps would give.
        const int wanted = std::max(size.width(), size.height());
        const int* drawn = std::find_if(std::begin(kIconSizes), std::end(kIconSizes), [wanted](int s) { return s >= wanted; });
        const int side = drawn == std::end(kIconSizes) ? kIconSizes[std::size(kIconSizes) - 1] : *drawn;
        QPixmap& cached = Cache()[side];
        if (cached.isNull())
            cached = QPixmap::fromImage(RenderAppIcon(side));
        QPixmap result = side == wanted ? cached
                                        : cached.scaled(size.boundedTo(QSize(side, side)), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation);
        if (mode == QIcon::Normal || !qApp)
            return result;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int largest = kIconSizes[std::size(kIconSizes) - 1];
        return size.boundedTo(QSize(largest, largest));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kIconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state));
    }
    QIconEngine* clone() const override { return new AppIconEngine; }
    QString key() const override { return QStringLiteral("AppIconEngine"); }

private:
    // Shared by every copy of the icon; drawn pixmaps never change.
    static std::map<int, QPixmap>& Cache()
    {
        static std::map<int, QPixmap> cache;
        return cache;
    }
};

}  // namespace

QIcon AppIcon() { return QIcon(new AppIconEngine); }
