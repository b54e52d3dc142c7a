// Benchmark: loading a 64 MB bitmap beside a raw read of it, and drawing a 4000 x 4000 back.
#include "benchbitmap.h"
#include "benchsupport.h"
#include "cdib.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The floor: `expected` bytes of the file from `offset` read into a block of their size.
std::unique_ptr<uint8_t[]> RawRead(const QString& path, qint64 expected, qint64 offset = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        std::exit(1);
    std::unique_ptr<uint8_t[]> block(new uint8_t[size_t(expected)]);
    if (file.read(reinterpret_cast<char*>(block.get()), expected) != expected)
        std::exit(1);
    return block;
}

void BenchLoad(const QString& dir)
{
    const QString path = dir + "/large.bmp";
    const qint64 size = WriteGradientBitmap(path, 4736, 4724);
    if (size < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    RawRead(path, size);  // warm the page cache for both
    std::vector<double> load, raw, rawPixels;
    // Each result is released outside the timing, and the order alternates,
    // so both readers meet the allocator in the same state.
    for (int round = 0; round < 10; ++round) {
        std::unique_ptr<uint8_t[]> block;
        auto dib = std::make_unique<CDIB>();
        std::unique_ptr<uint8_t[]> pixels;
        auto timeRaw = [&] {
            raw.push_back(Milliseconds([&] { block = RawRead(path, size); }));
            rawPixels.push_back(Milliseconds([&] { pixels = RawRead(path, size - 54, 54); }));
        };
        auto timeLoad = [&] {
            load.push_back(Milliseconds([&] {
                if (!dib->LoadFile(path.toStdString()))
                    std::exit(1);
            }));
        };
        if (round % 2) {
            timeRaw();
            timeLoad();
        } else {
            timeLoad();
            timeRaw();
        }
    }
    const double l = Median(load), r = Median(raw), p = Median(rawPixels);
    std::printf("load 4736x4724 24-bit bitmap (%.1f MB): LoadFile %.2f ms, raw read of the file %.2f ms, ratio %.2f "
                "(target <= 1.5)\n",
                double(size) / (1 << 20), l, r, l / r);
    // Linux copies a read from an unaligned file offset faster; this floor reads what LoadFile reads.
    std::printf("  raw read of the pixel bytes from offset 54: %.2f ms, ratio %.2f\n", p, l / p);
    std::printf("BENCH bitmap_load_64MB_ms %.3f %.3f %.3f 1.5\n", l, r, l / r);
}

void BenchDraw(const QString& dir)
{
    const QString path = dir + "/back4000.bmp";
    if (WriteGradientBitmap(path, 4000, 4000) < 0)
        std::exit(1);
    CDIB dib;
    if (!dib.LoadFile(path.toStdString()))
        std::exit(1);

    QImage standardBack(71, 96, QImage::Format_RGB32);  // a plain blit of a card picture: the floor
    standardBack.fill(Qt::darkBlue);
    for (const qreal dpr : {1.0, 2.0}) {
        QImage board(int(200 * dpr), int(200 * dpr), QImage::Format_RGB32);
        board.setDevicePixelRatio(dpr);
        QImage card = standardBack.scaled(int(71 * dpr), int(96 * dpr));
        card.setDevicePixelRatio(dpr);
        QPainter painter(&board);
        const double first = Milliseconds([&] { dib.Draw(painter, 8, 40, 71, 96); });
        std::vector<double> later, floor;
        for (int i = 0; i < 300; ++i) {
            later.push_back(Milliseconds([&] { dib.Draw(painter, 8, 40, 71, 96); }));
            floor.push_back(Milliseconds([&] { painter.drawImage(QRect(8, 40, 71, 96), card); }));
        }
        const double l = Median(later), f = Median(floor);
        std::printf("draw 4000x4000 back at 71x96, dpr %.0f: first %.2f ms (%s), later %.4f ms, "
                    "standard back blit %.4f ms, later/blit %.2f\n",
                    dpr, first, dpr == 1.0 ? "decode + scale" : "scale only", l, f, l / f);
        std::printf("BENCH file_back_draw_dpr%.0f_ms %.5f %.5f %.3f -\n", dpr, l, f, l / f);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    BenchLoad(dir.path());
    BenchDraw(dir.path());
    return 0;
}
