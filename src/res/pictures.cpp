// Rendering and caching of the numbered pictures at a device pixel ratio.
#include "pictures.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <future>
#include <thread>

#include "artwork.h"
#include "resourceids.h"
#include "toolbar.h"

namespace {

QImage BlankImage(qreal width, qreal height, qreal dpr)
{
    QImage image(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    return image;
}

void Prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The negative of every colour, alpha kept, so the rounded corners stay transparent.
QImage Negative(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    image.invertPixels(QImage::InvertRgb);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

quint64 CacheKey(int number, qreal dpr)
{
    return (quint64(quint32(number)) << 32) | quint32(qRound(dpr * 1000));
}

bool IsResourcePicture(int number) { return number >= kFirstFacePicture && number <= kLastCardPicture; }

QHash<quint64, QPixmap>& PictureCache()
{
    static QHash<quint64, QPixmap> cache;
    return cache;
}

// A picture being rendered on another thread: one of the images a group's render returns.
struct PendingPicture {
    std::shared_future<std::vector<QImage>> images;
    size_t index = 0;
};

QHash<quint64, PendingPicture>& PendingPictures()
{
    static QHash<quint64, PendingPicture> pending;
    return pending;
}

}  // namespace

QImage RenderResourcePicture(int number, qreal dpr)
{
    if (number < kFirstFacePicture || number > kLastCardPicture || dpr <= 0)
        return {};
    if (number >= kFirstSelectedBackPicture)
        return Negative(RenderResourcePicture(number - kStandardBackCount, dpr));
    QImage image = BlankImage(kCardPictureWidth, kCardPictureHeight, dpr);
    QPainter painter(&image);
    Prepare(painter);
    if (number < kFirstBackPicture)
        artwork::PaintCardFace(painter, number - kFirstFacePicture);
    else
        artwork::PaintCardBack(painter, number - kFirstBackPicture);
    painter.end();
    return image;
}

QString BackDesignName(int number)
{
    static const char* const designs[kStandardBackCount] = {
        QT_TRANSLATE_NOOP("BackDesign", "red and blue basket weave"),
        QT_TRANSLATE_NOOP("BackDesign", "green, yellow and blue lattice weave"),
        QT_TRANSLATE_NOOP("BackDesign", "red toy robot on blue"),
        QT_TRANSLATE_NOOP("BackDesign", "red roses on black"),
        QT_TRANSLATE_NOOP("BackDesign", "vines with fruit on black"),
        QT_TRANSLATE_NOOP("BackDesign", "vines with fruit on blue"),
        QT_TRANSLATE_NOOP("BackDesign", "five clownfish"),
        QT_TRANSLATE_NOOP("BackDesign", "clownfish among sea grass"),
        QT_TRANSLATE_NOOP("BackDesign", "spiral seashell on a rainbow"),
        QT_TRANSLATE_NOOP("BackDesign", "castle on a hill at night"),
        QT_TRANSLATE_NOOP("BackDesign", "palm tree on a beach"),
        QT_TRANSLATE_NOOP("BackDesign", "hand holding playing cards"),
    };
    const int k = number - kFirstBackPicture;
    return k >= 0 && k < kStandardBackCount ? QCoreApplication::translate("BackDesign", designs[k]) : QString();
}

QPixmap ResourcePicture(int number, qreal dpr)
{
    QHash<quint64, QPixmap>& cache = PictureCache();
    const quint64 key = CacheKey(number, dpr);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QImage image;
    if (const auto pending = PendingPictures().find(key); pending != PendingPictures().end()) {
        image = pending->images.get()[pending->index];
        PendingPictures().erase(pending);
    } else {
        image = RenderResourcePicture(number, dpr);
    }
    QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    cache.insert(key, pixmap);
    return pixmap;
}

void PrerenderPictures(const std::vector<int>& numbers, qreal dpr)
{
    std::vector<int> wanted;
    for (int number : numbers) {
        const quint64 key = CacheKey(number, dpr);
        if (IsResourcePicture(number) && dpr > 0 && !PictureCache().contains(key) && !PendingPictures().contains(key) &&
            std::find(wanted.begin(), wanted.end(), number) == wanted.end())
            wanted.push_back(number);
    }
    if (wanted.empty())
        return;
    // A few threads, one core left to the caller; each renders its share in turn.
    const size_t threads = std::max<size_t>(std::thread::hardware_concurrency(), 2) - 1;
    const size_t groups = std::min(threads, wanted.size());
    for (size_t g = 0; g < groups; ++g) {
        std::vector<int> group;
        for (size_t i = g; i < wanted.size(); i += groups)
            group.push_back(wanted[i]);
        const std::shared_future<std::vector<QImage>> images =
            std::async(std::launch::async, [group, dpr] {
                std::vector<QImage> made;
                for (int number : group)
                    made.push_back(RenderResourcePicture(number, dpr));
                return made;
            }).share();
        for (size_t i = 0; i < group.size(); ++i)
            PendingPictures().insert(CacheKey(group[i], dpr), {images, i});
    }
}

QColor ToolbarInk(const QPalette& palette)
{
    return palette.color(QPalette::Button).lightness() < 128 ? palette.color(QPalette::ButtonText)
                                                         : artwork::kToolbarBlack;
}

QImage RenderToolbarPicture(int index, qreal dpr, const QColor& ink)
{
    if (index < 0 || index >= kToolbarPictureCount || dpr <= 0)
        return {};
    QImage image = BlankImage(kToolbarPictureWidth, kToolbarPictureHeight, dpr);
    QPainter painter(&image);
    Prepare(painter);
    artwork::PaintToolbarPicture(painter, index, ink);
    painter.end();
    return image;
}

QPixmap ToolbarPicture(int index, qreal dpr, const QColor& ink)
{
    const QImage image = RenderToolbarPicture(index, dpr, ink);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
