// duvo_iconexport: writes the program's icon into a hicolor icon theme folder, as PNGs and a vector SVG.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "pictures.h"
#include "svgpaintdevice.h"

namespace {

constexpr int kSvgSize = 256;  // the SVG's nominal size

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return !content.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size() && file.flush();
}

// The scalable icon: the icon's own drawing, written as SVG paths.
QByteArray IconSvg()
{
    SvgPaintDevice device(kSvgSize);
    QPainter painter(&device);
    PaintAppIcon(painter, kSvgSize);
    painter.end();
    return device.Svg(QStringLiteral("Duvo32"));
}

}  // namespace

// duvo_iconexport <theme folder> <icon name> <size>...
// writes <theme folder>/<size>x<size>/apps/<icon name>.png for each size and
// <theme folder>/scalable/apps/<icon name>.svg.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");  // a build step needs no display
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: duvo_iconexport <theme folder> <icon name> <size>...\n");
        return 2;
    }
    const QDir theme(args.at(1));
    const QString name = args.at(2);
    for (const QString& sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = theme.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!ok || size <= 0 || !theme.mkpath(folder) || !RenderAppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "duvo_iconexport: cannot write the %s pixel icon to %s\n", qPrintable(sizeText),
                         qPrintable(path));
            return 1;
        }
    }
    const QString svgPath = theme.filePath(QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"));
    if (!theme.mkpath(QStringLiteral("scalable/apps")) || !WriteFile(svgPath, IconSvg())) {
        std::fprintf(stderr, "duvo_iconexport: cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    return 0;
}
