// The board's picture on its own: a board of its own settings, generator and
// backs, drawn into a widget that is never shown, and painted into an image.
#include <QTemporaryDir>
#include <QtTest>

#include "../game/boardtesting.h"
#include "../media/bmpbuilder.h"
#include "boardpicture.h"
#include "cdib.h"
#include "framefixture.h"

namespace {
// A board whose rules draw into a picture, with every input its own: no
// global setting, generator or back takes part.
struct PictureBoard : BoardView {
    GameSettings settings;
    CrtRandom random;
    CBitmap standard;
    CDIB* file = nullptr;
    QWidget area;
    Board board{*this, settings, random};
    BoardPicture picture{board, area, settings, random, BackSources{standard, file}};

    PictureBoard()
    {
        settings.cardCount = 16;
        settings.windowColor = 0x00204060;  // COLORREF: red 0x60, green 0x40, blue 0x20
        standard.LoadBitmap(kFirstStandardBack);
        area.resize(800, 620);
    }
    void DrawCell(int row, int column) override { picture.DrawCell(row, column); }
    void EraseCell(int row, int column) override { picture.EraseCell(row, column); }
    void Beep(BeepKind) override {}
    void PlaySoundFile(const std::string&) override {}
    void StartClock() override {}

    void Deal()
    {
        board.Layout(1024);
        board.ClearForNewGame();
        board.DealCards(settings.cardCount);
    }
    // What a paint of the whole area shows, after the full redraw it may be due.
    QImage Painted()
    {
        if (picture.RedrawDue())
            picture.RedrawBoard();
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        picture.Paint(painter, area.rect());
        return image;
    }
    QImage CellImage(const QImage& painted, int cell) const
    {
        const CellRect& r = board.cellRect[cell];
        return painted.copy(r.left, r.top, kCardWidth, kCardHeight);
    }
    int Cell(int position) const { return board.CellOf(position); }
};

const QRgb kWindow = qRgb(0x60, 0x40, 0x20);

QImage Filled(QRgb colour)
{
    QImage image(kCardWidth, kCardHeight, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Two generators are in the same state when they go on alike.
bool SameState(CrtRandom a, CrtRandom b)
{
    for (int i = 0; i < 4; ++i)
        if (a.Rand() != b.Rand())
            return false;
    return true;
}
}  // namespace

class TestBoardPicture : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetGame(); }

    void faceDownCellsShowTheBackOfTheirMode_data();
    void faceDownCellsShowTheBackOfTheirMode();
    void faceUpAndErasedCells();
    void paintsDrawNoRandomBacks();
    void fileBackIsOutlinedAndFollowsTheReplacedImage();
};

void TestBoardPicture::faceDownCellsShowTheBackOfTheirMode_data()
{
    QTest::addColumn<int>("standardBack");
    QTest::addColumn<bool>("invisible");
    QTest::addColumn<int>("expectedPicture");  // 0: the window colour
    QTest::newRow("first standard back") << kFirstStandardBack << false << kFirstStandardBack;
    QTest::newRow("a middle back") << kFirstStandardBack + 5 << false << kFirstStandardBack + 5;
    QTest::newRow("last standard back") << kLastStandardBack << false << kLastStandardBack;
    QTest::newRow("invisible backs") << kFirstStandardBack << true << 0;
}

// Every face-down cell in play shows the back its settings ask for over their
// window colour; every cell out of play and the gaps show that colour.
void TestBoardPicture::faceDownCellsShowTheBackOfTheirMode()
{
    QFETCH(int, standardBack);
    QFETCH(bool, invisible);
    QFETCH(int, expectedPicture);
    PictureBoard t;
    t.standard.LoadBitmap(standardBack);
    t.settings.invisibleBack = invisible ? 1 : 0;
    t.Deal();
    const QImage painted = t.Painted();
    const QImage back = expectedPicture ? PictureOnBoard(expectedPicture, kWindow) : Filled(kWindow);
    for (int p = 0; p < t.settings.cardCount; ++p)
        QVERIFY2(SamePicture(t.CellImage(painted, t.Cell(p)), back), qPrintable(QString("position %1").arg(p)));
    for (int p = t.settings.cardCount; p < 50; ++p)
        QCOMPARE(t.CellImage(painted, t.Cell(p)), Filled(kWindow));
    QCOMPARE(painted.pixel(82, 60), kWindow);  // between two columns
    QCOMPARE(painted.pixel(20, 138), kWindow);  // between two rows
}

// A turned card shows its face; a matched one the window colour of the moment
// it was erased, along with the strip at its left and top, until the whole
// board is drawn afresh in the colour of then.
void TestBoardPicture::faceUpAndErasedCells()
{
    PictureBoard t;
    t.Deal();
    const auto [a, b] = MatchingPair(t.board);
    const int cellA = t.Cell(a), cellB = t.Cell(b);
    t.Painted();
    t.board.PressCell(cellA);
    QVERIFY(SamePicture(t.CellImage(t.Painted(), cellA), PictureOnBoard(t.board.cellImage[cellA], kWindow)));

    t.settings.windowColor = 0x00A0B0C0;
    const QRgb later = qRgb(0xC0, 0xB0, 0xA0);
    t.board.LeftRelease();
    t.board.PressCell(cellB);
    t.board.LeftRelease();
    QCOMPARE(t.board.matched[cellA], 1);
    QImage painted = t.Painted();
    QCOMPARE(t.CellImage(painted, cellA), Filled(later));
    const CellRect& r = t.board.cellRect[cellA];
    QCOMPARE(painted.pixel(r.left - 1, r.top + 10), later);
    QCOMPARE(painted.pixel(r.left + 10, r.top - 1), later);
    QCOMPARE(painted.pixel(r.left - 2, r.top + 10), kWindow);  // the rest of the gap keeps the board's colour

    t.picture.Invalidate();
    painted = t.Painted();
    QCOMPARE(painted.pixel(r.left - 2, r.top + 10), later);
    QCOMPARE(t.CellImage(painted, cellA), Filled(later));
}

// Random backs: drawing a cell takes one number from the board's generator;
// paints take none, and the program's own generator is never touched.
void TestBoardPicture::paintsDrawNoRandomBacks()
{
    PictureBoard t;
    t.settings.mixMatched = 1;
    t.Deal();
    const CrtRandom program = GameRandom();
    const CrtRandom beforeRedraw = t.random;
    t.Painted();
    CrtRandom expected = beforeRedraw;
    for (int p = 0; p < t.settings.cardCount; ++p)
        expected.Rand();
    QVERIFY(SameState(t.random, expected));
    for (int i = 0; i < 3; ++i)
        t.Painted();
    QVERIFY(SameState(t.random, expected));

    const auto [a, b] = MismatchedPair(t.board);
    t.board.PressCell(t.Cell(a));
    QVERIFY(SameState(t.random, expected));  // a face costs no draw
    t.board.LeftRelease();
    t.board.PressCell(t.Cell(b));
    t.board.LeftRelease();  // the miss turns both back: two draws
    expected.Rand();
    expected.Rand();
    QVERIFY(SameState(t.random, expected));
    t.Painted();
    QVERIFY(SameState(t.random, expected));
    QVERIFY(SameState(GameRandom(), program));
}

// The file back is the image stretched to the card inside a one-pixel black
// outline; the image the sources point to may be replaced, and the next full
// redraw shows the new one.
void TestBoardPicture::fileBackIsOutlinedAndFollowsTheReplacedImage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto image = [&](const QString& name, uint32_t colour) {
        BmpFields f;
        f.bits = 24;
        f.pixels = PackRows(24, {{colour, colour}, {colour, colour}});
        auto dib = std::make_unique<CDIB>();
        if (!dib->LoadFile(WriteFile(QDir(dir.path()), name, BuildBmp(f)).toStdString()))
            return std::unique_ptr<CDIB>();
        return dib;
    };
    const auto red = image("red.bmp", 0xFF0000);
    const auto blue = image("blue.bmp", 0x0000FF);
    QVERIFY(red && blue);

    PictureBoard t;
    t.settings.backFromFile = 1;
    t.file = red.get();
    t.Deal();
    QImage expected = Filled(qRgb(255, 0, 0));
    for (int x = 0; x < kCardWidth; ++x)
        expected.setPixel(x, 0, qRgb(0, 0, 0)), expected.setPixel(x, kCardHeight - 1, qRgb(0, 0, 0));
    for (int y = 0; y < kCardHeight; ++y)
        expected.setPixel(0, y, qRgb(0, 0, 0)), expected.setPixel(kCardWidth - 1, y, qRgb(0, 0, 0));
    QCOMPARE(t.CellImage(t.Painted(), t.Cell(3)), expected);

    t.file = blue.get();
    t.picture.Invalidate();
    for (int y = 1; y < kCardHeight - 1; ++y)
        for (int x = 1; x < kCardWidth - 1; ++x)
            expected.setPixel(x, y, qRgb(0, 0, 255));
    QCOMPARE(t.CellImage(t.Painted(), t.Cell(3)), expected);
}

QTEST_MAIN(TestBoardPicture)
#include "tst_boardpicture.moc"
