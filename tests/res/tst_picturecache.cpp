// The card pictures kept between runs: files that hold them for this build
// are read back pixel for pixel and taken by a start with random backs; any
// other file at the place is no file at all, and the pictures are rendered.
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <vector>

#include <sys/stat.h>

#include "picturecache.h"
#include "pictures.h"
#include "resourceids.h"

namespace {

const QColor kGreen(0, 128, 0);

// The standard backs that are kept between runs: all but the hand of cards.
std::vector<int> KeptBacks()
{
    std::vector<int> numbers;
    // The hand of cards is the last standard back, so stopping one short leaves it out.
    for (int k = 0; k < kStandardBackCount - 1; ++k)
        numbers.push_back(kFirstBackPicture + k);
    return numbers;
}

// Rounded to whole pixels. Headers, reads and test images all take their size from here, so they
// agree at fractional ratios such as 1.25.
QSize CardSize(qreal dpr) { return {qRound(kCardPictureWidth * dpr), qRound(kCardPictureHeight * dpr)}; }

// Pictures of one colour each, unlike anything rendered.
std::vector<QImage> Marked(int count, QSize size)
{
    std::vector<QImage> images;
    for (int i = 0; i < count; ++i) {
        QImage image(size, QImage::Format_RGB32);
        // The green part tells the pictures apart: picture 3 has 30. It also shows up pictures
        // read back in the wrong order. The colour stays valid up to 25 pictures.
        image.fill(QColor(200, 10 * i, 90));
        images.push_back(image);
    }
    return images;
}

QImage Taken(int number, qreal dpr, const QColor& background)
{
    // Images of different formats need not compare equal, so this is brought to the format that
    // Marked uses.
    return PictureOnColor(number, dpr, background).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestPictureCache : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writtenFileReadsBack();
    void otherFilesAreNone_data();
    void otherFilesAreNone();
    void startTakesTheFile();
    void startWritesTheFile();

private:
    QTemporaryDir dir;
};

void TestPictureCache::initTestCase()
{
    QVERIFY(dir.isValid());
    // The cache folder of this run, away from the user's.
    qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
    // The other tests tell files apart by their header, so the run stops here if none can be made.
    QVERIFY(!picturecache::Header(KeptBacks(), 1, kGreen.rgb(), CardSize(1)).isEmpty());
}

void TestPictureCache::writtenFileReadsBack()
{
    const QSize size = CardSize(2);
    const QByteArray header = picturecache::Header(KeptBacks(), 2, kGreen.rgb(), size);
    // A folder of its own keeps this file away from the cache folder that the start tests use.
    const QString path = picturecache::FilePath(2, kGreen.rgb(), dir.filePath("round"));
    const std::vector<QImage> images = Marked(11, size);
    QVERIFY(picturecache::Write(path, header, images));
    // Matches and Read must agree about a file, here on a good one and in otherFilesAreNone on bad
    // ones.
    QVERIFY(picturecache::Matches(path, header, 11, size));
    const std::vector<QImage> read = picturecache::Read(path, header, 11, size);
    QCOMPARE(read.size(), images.size());
    for (size_t i = 0; i < read.size(); ++i)
        QVERIFY2(read[i] == images[i], qPrintable(QString("picture %1").arg(i)));
}

void TestPictureCache::otherFilesAreNone_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"none", "another ratio", "another colour", "other pictures", "a byte short",
                             "a byte long", "empty", "only the header", "a folder", "a pipe", "unreadable"})
        QTest::newRow(kind) << QString(kind);
}

void TestPictureCache::otherFilesAreNone()
{
    QFETCH(QString, kind);
    const qreal dpr = 1.5;
    const QSize size = CardSize(dpr);
    const std::vector<int> numbers = KeptBacks();
    const QByteArray header = picturecache::Header(numbers, dpr, kGreen.rgb(), size);
    // Each row has its own folder, such as other-a-byte-short, so what one row leaves behind, a
    // pipe or a folder included, cannot affect the next.
    const QString folder = dir.filePath("other-" + QString(QTest::currentDataTag()).replace(' ', '-'));
    const QString path = picturecache::FilePath(dpr, kGreen.rgb(), folder);
    const std::vector<QImage> images = Marked(int(numbers.size()), size);
    std::vector<int> others = numbers;
    // Just the last number differs, so the count and the size of the pictures stay right and only
    // the header can give the file away.
    others.back() = kFirstSelectedBackPicture;
    // The first three kinds are complete files put at the path being read but with a header for
    // something else. The remaining kinds, apart from none, start as a good file and are spoiled
    // below, so each differs from a valid file in one respect.
    if (kind == "another ratio")
        QVERIFY(picturecache::Write(path, picturecache::Header(numbers, 2, kGreen.rgb(), size), images));
    else if (kind == "another colour")
        QVERIFY(picturecache::Write(path, picturecache::Header(numbers, dpr, qRgb(0, 0, 128), size), images));
    else if (kind == "other pictures")
        QVERIFY(picturecache::Write(path, picturecache::Header(others, dpr, kGreen.rgb(), size), images));
    else if (kind != "none")
        QVERIFY(picturecache::Write(path, header, images));
    QFile file(path);
    if (kind == "a byte short") {
        QVERIFY(file.resize(file.size() - 1));
    } else if (kind == "a byte long") {
        QVERIFY(file.open(QIODevice::Append) && file.write("x", 1) == 1);
        // Closing writes out the buffered byte, so the file has its extra length before it is
        // read.
        file.close();
    } else if (kind == "empty") {
        QVERIFY(file.resize(0));
    } else if (kind == "only the header") {
        // Cuts the file to the length of the header, leaving no room for pixels.
        QVERIFY(file.resize(header.size()));
    } else if (kind == "a folder") {
        // The file has to go first, since a folder cannot be made where a file of the same name
        // stands.
        QVERIFY(file.remove() && QDir().mkpath(path));
    } else if (kind == "a pipe") {
        QVERIFY(file.remove());
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "unreadable") {
        // Permission bits do not stop the superuser from reading, so the row would find a valid
        // file and fail.
        if (::geteuid() == 0)
            QSKIP("the superuser reads every file");
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    }
    // A pipe with no writer must not hold the reader up.
    auto read = std::async(std::launch::async, [&] { return picturecache::Read(path, header, 11, size); });
    QVERIFY2(read.wait_for(std::chrono::seconds(10)) == std::future_status::ready, "the reader waits");
    QVERIFY(read.get().empty());
    QVERIFY(!picturecache::Matches(path, header, 11, size));
}

void TestPictureCache::startTakesTheFile()
{
    // A file of marked pictures for this build: a start takes them as they are,
    // but renders the hand of cards, which is never kept.
    const qreal dpr = 2.5;
    const QSize size = CardSize(dpr);
    const std::vector<int> numbers = KeptBacks();
    const std::vector<QImage> images = Marked(int(numbers.size()), size);
    // FilePath without a folder gives the place where a start looks, under the cache folder set in
    // initTestCase. The ratio is part of the path, and the start tests use different ones, so
    // neither finds the other's file.
    QVERIFY(picturecache::Write(picturecache::FilePath(dpr, kGreen.rgb()),
                                picturecache::Header(numbers, dpr, kGreen.rgb(), size), images));
    std::vector<int> backs = numbers;
    backs.push_back(kFirstBackPicture + kStandardBackCount - 1);
    PrerenderPictures(backs, dpr, kGreen);
    // Rendering could not produce these plain colours, so finding them proves that the pictures
    // came from the file.
    for (size_t i = 0; i < numbers.size(); ++i)
        QVERIFY2(Taken(numbers[i], dpr, kGreen) == images[i], qPrintable(QString("picture %1").arg(numbers[i])));
    // The hand of cards was asked for in the same call but has no picture in the file, so it must
    // equal a fresh rendering.
    QVERIFY(Taken(backs.back(), dpr, kGreen) == RenderPictureOnColor(backs.back(), dpr, kGreen));
}

void TestPictureCache::startWritesTheFile()
{
    // With no file, the pictures are rendered and then written for the next start.
    const qreal dpr = 1.25;
    const QSize size = CardSize(dpr);
    const std::vector<int> numbers = KeptBacks();
    const QString path = picturecache::FilePath(dpr, kGreen.rgb());
    const QByteArray header = picturecache::Header(numbers, dpr, kGreen.rgb(), size);
    // Makes sure the pictures below are not simply taken from an earlier file.
    QVERIFY(!QFile::exists(path));
    PrerenderPictures(numbers, dpr, kGreen);
    // The file may not be complete when PrerenderPictures returns, so the check is repeated for up
    // to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(picturecache::Matches(path, header, int(numbers.size()), size), 20000);
    const std::vector<QImage> read = picturecache::Read(path, header, int(numbers.size()), size);
    QCOMPARE(read.size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Both the file and the pictures handed out in this run must equal a fresh rendering, so
        // the next start shows the same pixels as this one.
        QVERIFY(read[i] == RenderPictureOnColor(numbers[i], dpr, kGreen));
        QVERIFY(Taken(numbers[i], dpr, kGreen) == read[i]);
    }
}

QTEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
