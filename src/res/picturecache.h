// Card pictures kept between runs in the user's cache folder, so that a start
// with random backs shows them without rendering them again.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <vector>

// One file per pixel ratio and window colour holds the pictures blended over
// that colour, as PictureOnColor makes them. A file counts only for the very
// build of the program and of Qt's drawing library that wrote it, for the
// same pictures, ratio and colour: anything else, a short or long file, or a
// file that cannot be read, is no file at all, and its pictures are rendered.
namespace picturecache {

// What a file must begin with to hold `numbers` at `dpr` over `background`,
// each `size` device pixels; empty when this build cannot tell itself apart
// from another (no build identity), so nothing is kept.
QByteArray Header(const std::vector<int>& numbers, qreal dpr, QRgb background, QSize size);

// The file for `dpr` and `background` in `folder` (the cache folder by default).
QString FilePath(qreal dpr, QRgb background, const QString& folder = {});

// True when the file at `path` begins with `header` and is exactly as long
// as its pictures need; reads only the header.
bool Matches(const QString& path, const QByteArray& header, int count, QSize size);

// The pictures of a file that Matches, in the order of its numbers; empty on
// any failure. Slow (megabytes at high ratios): for another thread.
std::vector<QImage> Read(const QString& path, const QByteArray& header, int count, QSize size);

// Writes the pictures after `header` to a new file that then replaces the
// one at `path`, so a reader never sees half a file. False on failure (no
// cache folder, a full disk); nothing is left behind but the old file.
bool Write(const QString& path, const QByteArray& header, const std::vector<QImage>& images);

}  // namespace picturecache
