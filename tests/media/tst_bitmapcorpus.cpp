// Replays every file of the bitmap fuzz corpus through the fuzz entry point,
// and checks that each picture drawn from a readable one is the whole image
// scaled nearest-neighbour.
#include "cdib.h"
#include "fuzzbitmap.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

namespace {

QImage Draw(CDIB& dib, int width, int height, qreal dpr)
{
    QImage target(qRound(width * dpr), qRound(height * dpr), QImage::Format_RGB32);
    target.setDevicePixelRatio(dpr);
    target.fill(Qt::magenta);
    QPainter painter(&target);
    dib.Draw(painter, 0, 0, width, height);
    return target;
}

// Each destination pixel takes the source pixel under its centre.
QImage ScaleNearest(const QImage& source, int width, int height)
{
    QImage result(width, height, QImage::Format_RGB32);
    for (int64_t y = 0; y < height; ++y)
        for (int64_t x = 0; x < width; ++x)
            result.setPixel(int(x), int(y),
                            source.pixel(int((2 * x + 1) * source.width() / (2 * width)),
                                         int((2 * y + 1) * source.height() / (2 * height))));
    return result;
}

}  // namespace

class TestBitmapCorpus : public QObject {
    Q_OBJECT

private slots:
    void replays_data();
    void replays();
    void cardsAreTheWholeImageScaled_data();
    void cardsAreTheWholeImageScaled();
};

void TestBitmapCorpus::replays_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(DUVO_BITMAP_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), "the corpus folder is missing or empty");
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TestBitmapCorpus::replays()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Passing means finishing: a crash, a hang or (in a sanitizer build) a
    // fault report fails the run.
    FuzzBitmap(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

void TestBitmapCorpus::cardsAreTheWholeImageScaled_data() { replays_data(); }

// The card is sampled from the file at each pixel ratio; it must be exactly
// what scaling the image drawn at its own size gives, however the image is
// stored (top-down, run-length, bit fields, core header).
void TestBitmapCorpus::cardsAreTheWholeImageScaled()
{
    QFETCH(QString, path);
    CDIB dib;
    if (!dib.LoadFile(path.toStdString()))
        return;  // refused files are the reader's tests' business
    const int width = dib.GetWidth();
    const int height = int(std::abs(int64_t(dib.GetHeight())));
    QVERIFY(int64_t(width) * height <= (int64_t(1) << 22));  // corpus images are small
    const QImage whole = Draw(dib, width, height, 1.0);
    for (const qreal dpr : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const QImage card = Draw(dib, 71, 96, dpr);
        QCOMPARE(card.size(), QSize(qRound(71 * dpr), qRound(96 * dpr)));
        QImage expected = ScaleNearest(whole, card.width(), card.height());
        expected.setDevicePixelRatio(dpr);
        QVERIFY2(card == expected, qPrintable(QString("at pixel ratio %1").arg(dpr)));
    }
}

QTEST_MAIN(TestBitmapCorpus)
#include "tst_bitmapcorpus.moc"
