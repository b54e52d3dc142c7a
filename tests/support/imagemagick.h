// Test helpers: bitmap files written by ImageMagick's convert, as a player would make them.
#pragma once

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
