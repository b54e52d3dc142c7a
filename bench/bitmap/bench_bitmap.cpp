// Benchmark: a file back loaded and drawn for the first time beside Qt's BMP reader and a scale, a small
// image in a 4 GiB sparse file beside the same image in a small one, and later draws beside a blit.
#include "benchbitmap.h"
#include "benchsupport.h"
#include "cdib.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A card of 71 x 96 logical pixels at `dpr`, to draw into.
QImage Card(qreal dpr)
{
    QImage card(qRound(71 * dpr), qRound(96 * dpr), QImage::Format_RGB32);
    card.setDevicePixelRatio(dpr);
    card.fill(Qt::white);
    return card;
}

// What the program does with a file back before it is seen: read it and draw it once.
void LoadAndDraw(const QString& path, qreal dpr)
{
    CDIB dib;
    if (!dib.LoadFile(path.toStdString()))
        std::exit(1);
    QImage card = Card(dpr);
    QPainter painter(&card);
    if (dib.Draw(painter, 0, 0, 71, 96) == 0)
        std::exit(1);
}

// The floor: Qt's own BMP reader and a nearest-neighbour scale to the card, drawn once.
void QtReadAndScale(const QString& path, qreal dpr)
{
    QImageReader reader(path, "bmp");
    reader.setAllocationLimit(0);
    const QImage image = reader.read();
    if (image.isNull())
        std::exit(1);
    QImage card = Card(dpr);
    QImage scaled = image.scaled(card.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(dpr);
    QPainter painter(&card);
    painter.drawImage(QRect(0, 0, 71, 96), scaled);
}

// Medians of two runs taken in alternating order over `rounds`.
std::pair<double, double> Alternate(int rounds, const std::function<void()>& a, const std::function<void()>& b)
{
    std::vector<double> ta, tb;
    a();
    b();
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) {
            tb.push_back(Milliseconds(b));
            ta.push_back(Milliseconds(a));
        } else {
            ta.push_back(Milliseconds(a));
            tb.push_back(Milliseconds(b));
        }
    }
    return {Median(ta), Median(tb)};
}

void BenchFirstDraw(const QString& dir)
{
    const QString back24 = dir + "/back24.bmp", back8 = dir + "/back8.bmp";
    if (WriteGradientBitmap(back24, 4000, 4000) < 0 || WriteIndexedBitmap(back8, 4000, 4000) < 0)
        std::exit(1);
    for (const auto& [path, name] : {std::pair{back24, "24bit"}, std::pair{back8, "8bit"}}) {
        for (const qreal dpr : {1.0, 2.0, 3.0}) {
            const auto [product, floor] =
                Alternate(9, [&, p = path] { LoadAndDraw(p, dpr); }, [&, p = path] { QtReadAndScale(p, dpr); });
            std::printf("4000x4000 %s back, load and first draw at dpr %.0f: %.2f ms, Qt's reader and a scale "
                        "%.2f ms, ratio %.3f\n",
                        name, dpr, product, floor, product / floor);
            std::printf("BENCH file_back_%s_load_first_draw_dpr%.0f_ms %.3f %.3f %.3f 1.0\n", name, dpr, product,
                        floor, product / floor);
        }
    }
}

void BenchSparse(const QString& dir)
{
    const QString sparse = dir + "/sparse.bmp", small = dir + "/small.bmp";
    if (!WriteSparseBitmap(sparse, 300, 300) || WriteGradientBitmap(small, 300, 300) < 0)
        std::exit(1);
    const auto [product, floor] = Alternate(41, [&] { LoadAndDraw(sparse, 1.0); }, [&] { LoadAndDraw(small, 1.0); });
    std::printf("300x300 back in a 4 GiB sparse file, load and first draw: %.3f ms, the same in a small file %.3f ms, "
                "ratio %.3f (target <= 1.1)\n",
                product, floor, product / floor);
    std::printf("BENCH file_back_sparse_4GiB_load_first_draw_ms %.4f %.4f %.3f 1.1\n", product, floor,
                product / floor);
}

void BenchLaterDraws(const QString& dir)
{
    const QString path = dir + "/back24.bmp";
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
        dib.Draw(painter, 8, 40, 71, 96);
        std::vector<double> later, floor;
        for (int i = 0; i < 300; ++i) {
            later.push_back(Milliseconds([&] { dib.Draw(painter, 8, 40, 71, 96); }));
            floor.push_back(Milliseconds([&] { painter.drawImage(QRect(8, 40, 71, 96), card); }));
        }
        const double l = Median(later), f = Median(floor);
        std::printf("draw 4000x4000 back at 71x96 after the first, dpr %.0f: %.4f ms, standard back blit %.4f ms, "
                    "ratio %.2f\n",
                    dpr, l, f, l / f);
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
    BenchFirstDraw(dir.path());
    BenchSparse(dir.path());
    BenchLaterDraws(dir.path());
    return 0;
}
