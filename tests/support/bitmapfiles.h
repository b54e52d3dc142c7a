// Test helpers: bitmap files as players come by them: written by ImageMagick's convert, or
// with the larger header of a later version of the format.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A small picture of six colours in blocks, each colour held exactly by a palette and by 16 bits.
inline QImage SixColourPicture()
{
    QImage picture(37, 23, QImage::Format_RGB32);
    const QRgb colours[] = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFF00};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, colours[(x / 3 + y / 4 * 2) % 6]);
    return picture;
}

// Converts `picture` to the bitmap file `output` with Debian's ImageMagick (scripts/deps.sh --tests),
// `format` ("BMP3", "BMP2"; empty for its default) as the output's prefix and `options` before it.
// Returns an empty string, or what went wrong.
inline QString ConvertWithImageMagick(const QImage& picture, const QString& output, const QString& format = {},
                                      const QStringList& options = {})
{
    // Debian's own convert, not any stand-in earlier on the path.
    const QString convert = QStandardPaths::findExecutable("convert", {"/usr/bin"});
    if (convert.isEmpty())
        return "ImageMagick's convert is needed (scripts/deps.sh --tests)";
    const QString source = output + ".png";
    if (!picture.save(source))
        return "cannot write " + source;
    QProcess process;
    process.start(convert, QStringList{source} + options
                               + QStringList{format.isEmpty() ? output : format + ":" + output});
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0 && QFileInfo(output).isFile();
    QFile::remove(source);
    return done ? QString() : "convert failed: " + QString::fromLocal8Bit(process.readAllStandardError());
}

// The size field of a bitmap file's image header, -1 when the file cannot be read.
inline int BitmapHeaderSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(14))
        return -1;
    const QByteArray field = file.read(4);
    if (field.size() != 4)
        return -1;
    return int(uint8_t(field[0]) | (uint8_t(field[1]) << 8) | (uint8_t(field[2]) << 16) | (uint8_t(field[3]) << 24));
}

// The bitmap file `bytes` (with a 40-byte header) as it would lie with a header of `size` bytes:
// the header padded with zeros, the file size and pixel offset moved on by the padding.
inline QByteArray WithLongerHeader(QByteArray bytes, int size)
{
    const int grow = size - 40;
    auto put = [&bytes](int at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    auto get = [&bytes](int at) {
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | uint8_t(bytes[at + i]);
        return value;
    };
    put(2, get(2) + uint32_t(grow));
    put(10, get(10) + uint32_t(grow));
    put(14, uint32_t(size));
    bytes.insert(54, QByteArray(grow, '\0'));
    return bytes;
}
