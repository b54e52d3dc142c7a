// Rendering and caching of the numbered pictures at a device pixel ratio.
#include "pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <future>

#include "artwork.h"
#include "picturecache.h"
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

// The faces and the hand of cards show letters, whose shapes come from the
// installed fonts rather than the program: they are never kept between runs.
bool DrawnWithText(int number)
{
    constexpr int kHandOfCards = 11;
    return number < kFirstBackPicture || number == kFirstBackPicture + kHandOfCards ||
           number == kFirstSelectedBackPicture + kHandOfCards;
}

QHash<quint64, QPixmap>& PictureCache()
{
    static QHash<quint64, QPixmap> cache;
    return cache;
}

// A picture being rendered over a colour on another thread: one of the images a group's render returns.
struct PendingPicture {
    std::shared_future<std::vector<QImage>> images;
    size_t index = 0;
    QRgb background = 0;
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

namespace {

// `picture` (at `dpr`) blended over `background` into an opaque image in device pixels.
QImage OnColor(const QImage& picture, qreal dpr, const QColor& background)
{
    if (picture.isNull())
        return {};
    QImage image(picture.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(background);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    painter.end();
    // Kept in device pixels: the board copies it pixel for pixel.
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace

QImage RenderPictureOnColor(int number, qreal dpr, const QColor& background)
{
    return OnColor(RenderResourcePicture(number, dpr), dpr, background);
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
    const QImage image = RenderResourcePicture(number, dpr);
    QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap PictureOnColor(int number, qreal dpr, const QColor& background)
{
    static QHash<quint64, QPixmap> cache;
    static QRgb cachedBackground = 0;
    if (background.rgb() != cachedBackground) {
        cache.clear();
        cachedBackground = background.rgb();
    }
    const quint64 key = CacheKey(number, dpr);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QImage image;
    const auto pending = PendingPictures().find(key);
    if (pending != PendingPictures().end() && pending->background == background.rgb())
        image = pending->images.get()[pending->index];
    else
        image = OnColor(ResourcePicture(number, dpr).toImage(), dpr, background);
    if (pending != PendingPictures().end())
        PendingPictures().erase(pending);
    const QPixmap blended = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    cache.insert(key, blended);
    return blended;
}

void PrerenderPictures(const std::vector<int>& numbers, qreal dpr, const QColor& background)
{
    std::vector<int> kept, drawn;  // from the cache file, rendered afresh
    for (int number : numbers) {
        const quint64 key = CacheKey(number, dpr);
        if (!IsResourcePicture(number) || dpr <= 0 || PendingPictures().contains(key) ||
            std::find(kept.begin(), kept.end(), number) != kept.end() ||
            std::find(drawn.begin(), drawn.end(), number) != drawn.end())
            continue;
        (DrawnWithText(number) ? drawn : kept).push_back(number);
    }
    const QSize size(qRound(kCardPictureWidth * dpr), qRound(kCardPictureHeight * dpr));
    const QByteArray header = picturecache::Header(kept, dpr, background.rgb(), size);
    const QString path = picturecache::FilePath(dpr, background.rgb());
    const auto render = [dpr, background](const std::vector<int>& group) {
        std::vector<QImage> made;
        for (int number : group)
            made.push_back(RenderPictureOnColor(number, dpr, background));
        return made;
    };
    const auto pend = [dpr, background](const std::vector<int>& group, std::shared_future<std::vector<QImage>> images) {
        for (size_t i = 0; i < group.size(); ++i)
            PendingPictures().insert(CacheKey(group[i], dpr), {images, i, background.rgb()});
    };
    const bool fromFile = !kept.empty() && picturecache::Matches(path, header, int(kept.size()), size);
    std::vector<int> wanted = drawn;
    if (fromFile) {
        // One read on another thread; should the file change under it, its
        // pictures are rendered there instead.
        pend(kept, std::async(std::launch::async, [=] {
                       std::vector<QImage> images = picturecache::Read(path, header, int(kept.size()), size);
                       return images.size() == kept.size() ? images : render(kept);
                   }).share());
    } else {
        wanted.insert(wanted.begin(), kept.begin(), kept.end());
    }
    if (wanted.empty())
        return;
    // A thread for each core the process may run on but one, left to the
    // caller; each renders its share in turn.
    const size_t threads = size_t(std::max(QThread::idealThreadCount(), 2) - 1);
    const size_t count = std::min(threads, wanted.size());
    // Where each kept picture is being made: its group's render and its place in it.
    std::vector<std::pair<std::shared_future<std::vector<QImage>>, size_t>> keptRenders(kept.size());
    for (size_t g = 0; g < count; ++g) {
        std::vector<int> group;
        for (size_t i = g; i < wanted.size(); i += count)
            group.push_back(wanted[i]);
        const std::shared_future<std::vector<QImage>> images = std::async(std::launch::async, render, group).share();
        pend(group, images);
        for (size_t at = 0; at < group.size(); ++at)
            if (const auto k = std::find(kept.begin(), kept.end(), group[at]); k != kept.end())
                keptRenders[size_t(k - kept.begin())] = {images, at};
    }
    if (fromFile || kept.empty() || header.isEmpty())
        return;
    // The pictures that go to the cache file are written there once all are
    // made, for the next start; at exit the program waits for the writing.
    static std::vector<std::future<void>> writings;
    writings.push_back(std::async(std::launch::async, [=] {
        std::vector<QImage> images;
        for (const auto& [made, at] : keptRenders)
            images.push_back(made.get()[at]);
        picturecache::Write(path, header, images);
    }));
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
