// Drawing the board in each back mode, checked on the rendered pixels.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include <fcntl.h>
#include <unistd.h>

#include "files.h"
#include "framefixture.h"
#include "bitmapfiles.h"
#include "pictures.h"
#include "resourceids.h"

namespace {
// A bottom-up 24-bit bitmap file of one colour.
QByteArray SolidBitmap(int width, int height, QRgb colour)
{
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16, while 16 needs 48 and takes no padding.
    const int row = (width * 3 + 3) / 4 * 4;
    const quint32 pixels = quint32(row * height);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, but bitmap headers are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header. A 16 by
    // 16 image has 768 pixel bytes, so the file size written is 822.
    out << quint32(54 + pixels) << quint16(0) << quint16(0) << quint32(54);
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(24) << quint32(0)
        << pixels << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    for (int y = 0; y < height; ++y) {
        // Each pixel is stored in the order blue, green, red.
        for (int x = 0; x < width; ++x)
            out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour));
        for (int pad = width * 3; pad < row; ++pad)
            out << quint8(0);
    }
    return file;
}

// Writes `bytes` under a file name given as bytes, which need not be UTF-8;
// false when it cannot be written.
bool WriteFileNamed(const std::string& path, const QByteArray& bytes)
{
    // The plain system call takes the name as raw bytes; a QString on the way could alter bytes
    // that are not valid text.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool whole = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // close() stands first so that the descriptor is closed even after a short write, which counts
    // as failure.
    return ::close(fd) == 0 && whole;
}

QImage CellImage(CMainFrame& frame, int cell)
{
    QImage image = ClientDeviceImage(frame);
    const qreal dpr = image.devicePixelRatio();
    // With the ratio set to 1, copy() and scaled() work in device pixels. The cell rectangle is in
    // logical units and is multiplied instead: at ratio 2, a left edge of 10 becomes pixel 20. The
    // default fast scaling back to card size blends no colours.
    image.setDevicePixelRatio(1);
    const CellRect& r = frame.GameBoard().cellRect[cell];
    return image.copy(QRect(r.left * dpr, r.top * dpr, kCardWidth * dpr, kCardHeight * dpr))
        .scaled(kCardWidth, kCardHeight);
}

}  // namespace

// Each test builds its own frame, because the back settings must be in place when the frame is
// made. A temporary directory is declared before the frame, so it outlives it.
class TestFrameDrawing : public QObject {
    Q_OBJECT
private slots:
    void fileBackStretchedWithOutline_data();
    void fileBackStretchedWithOutline();
    void imageMagickBmp3BackDrawn();
    void unloadableBackFileFallsBackAndClears_data();
    void unloadableBackFileFallsBackAndClears();
    void mixedBacksFavourTheLastBack();
    void mixedBacksWithFileBack();
    void chosenStandardBack();
};

void TestFrameDrawing::fileBackStretchedWithOutline_data()
{
    QTest::addColumn<QByteArray>("name");  // the file's name as the file system holds it
    QTest::newRow("plain name") << QByteArray("red.bmp");
    QTest::newRow("UTF-8 name") << QByteArray("Rückseite ♣.bmp");
    // Names from a system that wrote Latin-1, or any bytes at all: the
    // settings file keeps them as they are, and so must the loading.
    QTest::newRow("Latin-1 name") << QByteArray("R\xfc" "ckseite.bmp");
    // None of these bytes forms valid UTF-8: 0xff and 0xfe never occur in it, 0x80 lacks a lead
    // byte, and 0xc3 lacks its continuation.
    QTest::newRow("name of bytes that are no text") << QByteArray("\xff\xfe\x80\xc3.bmp");
}

void TestFrameDrawing::fileBackStretchedWithOutline()
{
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/" + name.toStdString();
    QVERIFY(WriteFileNamed(path, SolidBitmap(16, 16, qRgb(255, 0, 0))));
    auto frame = MakeFrame([&](GameSettings& s) {
        s.backFromFile = 1;
        s.backFile = path;
    });
    QVERIFY(frame);
    // A file that loads leaves both settings untouched, unlike the fallback, which clears them.
    QCOMPARE(gameSettings.backFromFile, 1);
    QCOMPARE(gameSettings.backFile, path);
    const QImage cell = CellImage(*frame, 3);
    // Corners and edge points must be black and the points one pixel further in red, so the
    // outline is one pixel wide there and the 16 by 16 image fills the card. The mask drops the
    // alpha byte.
    for (QPoint p : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95), QPoint(35, 0), QPoint(0, 50)})
        QCOMPARE(cell.pixel(p) & 0xFFFFFF, 0u);
    for (QPoint p : {QPoint(1, 1), QPoint(69, 94), QPoint(35, 48)})
        QCOMPARE(cell.pixel(p) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
}

// A back made with ImageMagick's BMP3: output (a 40-byte header) is drawn at start-up.
void TestFrameDrawing::imageMagickBmp3BackDrawn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("magick.bmp");
    QImage red(20, 30, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    const QString problem = ConvertWithImageMagick(red, path, "BMP3");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Confirms the premise: with another header size, this test would say nothing about 40-byte
    // headers.
    QCOMPARE(BitmapHeaderSize(path), 40);
    auto frame = MakeFrame([&](GameSettings& s) {
        s.backFromFile = 1;
        s.backFile = path.toStdString();
    });
    QVERIFY(frame);
    QCOMPARE(gameSettings.backFromFile, 1);
    QCOMPARE(gameSettings.backFile, path.toStdString());
    QCOMPARE(CellImage(*frame, 0).pixel(35, 48) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
}

void TestFrameDrawing::unloadableBackFileFallsBackAndClears_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file gone") << "gone";
    QTest::newRow("no file named") << "none";
    QTest::newRow("ImageMagick's default bitmap, 124-byte header") << "magick";
    QTest::newRow("108-byte header") << "108";
}

// A back file that cannot be loaded at start-up gives the chosen design, silently, and is forgotten.
void TestFrameDrawing::unloadableBackFileFallsBackAndClears()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString backFile = dir.filePath("back.bmp");
    if (kind == "gone") {
        backFile = "/nonexistent/back.bmp";
    } else if (kind == "none") {
        // Leaves backFromFile set with an empty file name.
        backFile.clear();
    } else if (kind == "magick") {
        QImage green(20, 30, QImage::Format_RGB32);
        green.fill(qRgb(0, 255, 0));
        const QString problem = ConvertWithImageMagick(green, backFile);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Makes sure that ImageMagick really wrote the longer header this row is about.
        QCOMPARE(BitmapHeaderSize(backFile), 124);
    } else {
        // A sound 24-bit image behind the 108-byte header of a later version.
        QVERIFY(WriteFile(backFile, WithLongerHeader(SolidBitmap(16, 16, qRgb(0, 255, 0)), 108)));
    }
    auto frame = MakeFrame([&](GameSettings& s) {
        s.backFromFile = 1;
        s.backFile = backFile.toStdString();
        // A definite design is chosen here so that the picture check below can tell it from the
        // other backs.
        s.standardBack = 60;
    });
    QVERIFY(frame);
    QCOMPARE(gameSettings.backFromFile, 0);
    QCOMPARE(gameSettings.backFile, std::string());
    QVERIFY(SamePicture(CellImage(*frame, 0), PictureOnBoard(60)));
    QVERIFY(!QApplication::activeModalWidget());  // nothing is shown
}

void TestFrameDrawing::mixedBacksFavourTheLastBack()
{
    auto frame = MakeFrame([](GameSettings& s) { s.mixMatched = 1; });
    QVERIFY(frame);
    std::map<int, QImage> backs;
    // Keyed by picture number, so that counts can be looked up by the number of the back.
    for (int k = 0; k < kStandardBackCount; ++k)
        backs[kFirstBackPicture + k] = PictureOnBoard(kFirstBackPicture + k);
    std::map<int, int> seen;
    for (int repaint = 0; repaint < 30; ++repaint) {
        frame->InvalidateBoard();
        for (int cell = 0; cell < 50; ++cell) {
            const QImage image = CellImage(*frame, cell);
            // The loop does not stop at a match. An unknown image lowers the total and one
            // matching two backs raises it, and the check for 1500 below notices either.
            for (auto& [number, back] : backs)
                if (SamePicture(image, back))
                    ++seen[number];
        }
    }
    int total = 0;
    for (auto& [number, count] : seen)
        total += count;
    QCOMPARE(total, 30 * 50);
    // Back 64 is expected about twice as often as the average of the other 11. With 228 hits the
    // others average about 116, so the limits are about 173 and 301 and it passes; an even share
    // of 125 each would fail.
    const double others = double(total - seen[64]) / 11;
    QVERIFY2(seen[64] > 1.5 * others && seen[64] < 2.6 * others,
             qPrintable(QString("64: %1, others: %2").arg(seen[64]).arg(others)));
}

void TestFrameDrawing::mixedBacksWithFileBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("green.bmp");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(SolidBitmap(8, 8, qRgb(0, 255, 0)));
    // Closing flushes the buffered bytes, so the file is complete before the frame loads it.
    file.close();
    auto frame = MakeFrame([&](GameSettings& s) {
        s.mixMatched = 1;
        s.backFromFile = 1;
        s.backFile = path.toStdString();
    });
    QVERIFY(frame);
    // Twenty repaints of 50 cells give 1000 draws, of which about 77 should show the file. The
    // wide limits leave room for chance.
    int fileBacks = 0;
    for (int repaint = 0; repaint < 20; ++repaint) {
        frame->InvalidateBoard();
        for (int cell = 0; cell < 50; ++cell)
            if ((CellImage(*frame, cell).pixel(35, 48) & 0xFFFFFF) == (qRgb(0, 255, 0) & 0xFFFFFF))
                ++fileBacks;
    }
    // About one in 13 of 1000 draws.
    QVERIFY2(fileBacks > 40 && fileBacks < 130, qPrintable(QString::number(fileBacks)));
}

void TestFrameDrawing::chosenStandardBack()
{
    // Without mixing or a file, the chosen design is used; it is checked on the last of the 50
    // cells.
    auto frame = MakeFrame([](GameSettings& s) { s.standardBack = 57; });
    QVERIFY(frame);
    QVERIFY(SamePicture(CellImage(*frame, 49), PictureOnBoard(57)));
}

// Provides main() with a QApplication, which the frames and the image grabs need.
QTEST_MAIN(TestFrameDrawing)
#include "tst_framedrawing.moc"
