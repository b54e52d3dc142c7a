// The board on the screen after play: exposes, partial paints and the window colour, at the screen's pixel ratio.
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "crtrandom.h"
#include "framefixture.h"
#include "pictures.h"
#include "randomdraws.h"

namespace {
constexpr QRgb kUnpainted = qRgb(255, 0, 255);

// What a paint of `rect` alone draws, in device pixels; pixels it leaves
// unpainted keep kUnpainted. The toolbar and status bar are drawn over it, as on the screen.
QImage PartialPaint(CMainFrame& frame, const QRect& rect)
{
    const qreal dpr = frame.Client()->devicePixelRatioF();
    QImage image(rect.size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(kUnpainted);
    frame.Client()->render(&image, QPoint(), QRegion(rect), QWidget::DrawChildren);
    return image;
}

QRect DevicePixels(const QRect& rect, qreal dpr)
{
    return QRectF(QPointF(rect.topLeft()) * dpr, QSizeF(rect.size()) * dpr).toRect();
}

void Click(CMainFrame& frame, int cell)
{
    QTest::mouseClick(frame.Client(), Qt::LeftButton, Qt::NoModifier, CellCenter(frame, cell));
}

// A matched pair, a missed pair turned back down and one card left face up.
void Play(CMainFrame& frame)
{
    for (auto& [key, cells] : KeyGroups(frame)) {
        if (cells.size() >= 2) {
            Click(frame, cells[0]);
            Click(frame, cells[1]);
            break;
        }
    }
    const auto [a, b] = MismatchedPair(frame);
    Click(frame, a);
    Click(frame, b);
    Click(frame, a);
}

QRgb PixelAt(const QImage& board, QPoint logical)
{
    return board.pixel(QPointF(logical * board.devicePixelRatio()).toPoint());
}

// A point in the gap between the first two cards of the first row.
QPoint Gap(CMainFrame& frame)
{
    const CellRect& r = frame.GameBoard().cellRect[0];
    return QPoint(r.right + 3, r.top + kCardHeight / 2);
}
}  // namespace

class TestBoardLooks : public QObject {
    Q_OBJECT
private slots:
    void exposesShowTheBoardAsLastDrawn_data();
    void exposesShowTheBoardAsLastDrawn();
    void faceUpCardAtTheScreenRatio();
    void windowColourShowsAtTheNextFullRedraw();
    void randomBacksDrawnOnce_data();
    void randomBacksDrawnOnce();
};

void TestBoardLooks::exposesShowTheBoardAsLastDrawn_data()
{
    QTest::addColumn<bool>("mixMatched");
    QTest::addColumn<bool>("backFromFile");
    QTest::addColumn<bool>("invisibleBack");
    QTest::newRow("standard back") << false << false << false;
    QTest::newRow("file back") << false << true << false;
    QTest::newRow("mixed backs") << true << false << false;
    QTest::newRow("mixed backs with the file back") << true << true << false;
    QTest::newRow("invisible back") << false << false << true;
}

// Paints of the whole board or of any part of it draw every pixel of that
// part as the board was last drawn, and draw no new random backs.
void TestBoardLooks::exposesShowTheBoardAsLastDrawn()
{
    QFETCH(bool, mixMatched);
    QFETCH(bool, backFromFile);
    QFETCH(bool, invisibleBack);
    QTemporaryDir dir;
    const QString backPath = dir.filePath("back.bmp");
    QImage back(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            back.setPixel(x, y, qRgb(x * 7, y * 11, 200));
    QVERIFY(back.save(backPath, "BMP"));
    auto frame = MakeFrame([&](GameSettings& s) {
        s.mixMatched = mixMatched;
        s.backFromFile = backFromFile;
        s.backFile = backFromFile ? backPath.toStdString() : std::string();
        s.invisibleBack = invisibleBack;
    });
    QVERIFY(frame);
    QCOMPARE(bool(gameSettings.backFromFile), backFromFile);
    Play(*frame);

    const QImage board = ClientDeviceImage(*frame);
    const CrtRandom generator = GameRandom();
    QCOMPARE(ClientDeviceImage(*frame), board);
    const QSize size = frame->Client()->size();
    const qreal dpr = frame->Client()->devicePixelRatioF();
    QRandomGenerator places(7);
    for (int paint = 0; paint < 60; ++paint) {
        const int width = 1 + places.bounded(160), height = 1 + places.bounded(160);
        const QRect rect(places.bounded(size.width() - width + 1), places.bounded(size.height() - height + 1), width,
                         height);
        QImage part = PartialPaint(*frame, rect);
        part.setDevicePixelRatio(1);
        QVERIFY2(part == board.copy(DevicePixels(rect, dpr)),
                 qPrintable(QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(width).arg(height)));
    }
    CrtRandom expected = generator;
    QCOMPARE(GameRandom().Rand(), expected.Rand());
}

// A face drawn outside a paint is drawn from the picture at the screen's ratio, not enlarged.
void TestBoardLooks::faceUpCardAtTheScreenRatio()
{
    auto frame = MakeFrame();
    QVERIFY(frame);
    const int cell = KeyGroups(*frame).begin()->second.front();
    Click(*frame, cell);
    QVERIFY(frame->GameBoard().faceUp[cell]);

    const qreal dpr = frame->Client()->devicePixelRatioF();
    QImage expected(QSize(kCardWidth, kCardHeight) * dpr, QImage::Format_RGB32);
    expected.setDevicePixelRatio(dpr);
    expected.fill(qRgb(128, 128, 128));
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, ResourcePicture(frame->GameBoard().cellImage[cell], dpr));
    painter.end();
    expected.setDevicePixelRatio(1);

    QImage board = ClientDeviceImage(*frame);
    board.setDevicePixelRatio(1);
    const CellRect& r = frame->GameBoard().cellRect[cell];
    QVERIFY(SamePicture(board.copy(DevicePixels(QRect(r.left, r.top, kCardWidth, kCardHeight), dpr)), expected));
}

// A window colour chosen while the board stays valid (the Game Rules page
// sets it before the sheet closes) leaves exposes showing the board as the
// player last saw it; the redraw that follows shows it everywhere.
void TestBoardLooks::windowColourShowsAtTheNextFullRedraw()
{
    auto frame = MakeFrame([](GameSettings& s) { s.invisibleBack = 1; });
    QVERIFY(frame);
    Play(*frame);
    int erased = -1, faceDown = -1, faceUp = -1;
    Board& game = frame->GameBoard();
    for (int p = 0; p < game.CardsInPlay(); ++p) {
        const int cell = Board::CellNumber(p / game.state.columns, p % game.state.columns);
        if (game.matched[cell])
            erased = cell;
        else if (game.faceUp[cell])
            faceUp = cell;
        else
            faceDown = cell;
    }
    QVERIFY(erased >= 0 && faceDown >= 0 && faceUp >= 0);
    const QImage before = ClientDeviceImage(*frame);
    const QRgb grey = qRgb(128, 128, 128), red = qRgb(255, 0, 0);
    QCOMPARE(PixelAt(before, Gap(*frame)), grey);

    gameSettings.windowColor = 0x0000FF;
    QCOMPARE(ClientDeviceImage(*frame), before);

    frame->InvalidateBoard();
    const QImage after = ClientDeviceImage(*frame);
    QCOMPARE(PixelAt(after, Gap(*frame)), red);
    QCOMPARE(PixelAt(after, CellCenter(*frame, erased)), red);
    QCOMPARE(PixelAt(after, CellCenter(*frame, faceDown)), red);
    const CellRect& r = game.cellRect[faceUp];
    QCOMPARE(PixelAt(after, QPoint(r.left, r.top)), red);  // the face's rounded corner
}

void TestBoardLooks::randomBacksDrawnOnce_data()
{
    QTest::addColumn<bool>("mixMatched");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("draws");  // -1: one for each face-down card in play
    QTest::newRow("full redraw, mixed backs") << true << "redraw" << -1;
    QTest::newRow("full redraw, standard back") << false << "redraw" << 0;
    QTest::newRow("missed pair turned back, mixed backs") << true << "miss" << 2;
    QTest::newRow("missed pair turned back, standard back") << false << "miss" << 0;
    QTest::newRow("card turned up, mixed backs") << true << "turn" << 0;
    QTest::newRow("pair matched, mixed backs") << true << "match" << 0;
}

// Each random back drawn takes one number from the game's generator; turning
// a card up, erasing a pair and painting take none.
void TestBoardLooks::randomBacksDrawnOnce()
{
    QFETCH(bool, mixMatched);
    QFETCH(QString, step);
    QFETCH(int, draws);
    auto frame = MakeFrame([&](GameSettings& s) {
        s.mixMatched = mixMatched;
        s.randomShuffle = 0;  // no reshuffle roll after a pair
    });
    QVERIFY(frame);
    Play(*frame);
    Board& game = frame->GameBoard();
    int open = -1, partner = -1, other = -1, faceDown = 0;
    for (auto& [key, cells] : KeyGroups(*frame)) {
        for (int cell : cells)
            faceDown += !game.faceUp[cell];
        const bool holdsOpen = std::any_of(cells.begin(), cells.end(), [&](int c) { return game.faceUp[c] != 0; });
        if (holdsOpen) {
            for (int cell : cells)
                (game.faceUp[cell] ? open : partner) = cell;
        } else if (other < 0) {
            other = cells.front();
        }
    }
    QVERIFY(open >= 0 && partner >= 0 && other >= 0);
    if (draws < 0)
        draws = faceDown;

    const CrtRandom before = GameRandom();
    if (step == "redraw") {
        frame->InvalidateBoard();
    } else if (step == "turn") {
        QTest::mousePress(frame->Client(), Qt::LeftButton, {}, CellCenter(*frame, other));
        QCOMPARE(game.faceUp[other], 1);
    } else {
        Click(*frame, step == "match" ? partner : other);
        QCOMPARE(game.matched[open], step == "match" ? 1 : 0);
    }
    GrabDevicePixels(*frame->Client());
    QCOMPARE(DrawsSince(before, GameRandom(), 1000), draws);
}

QTEST_MAIN(TestBoardLooks)
#include "tst_boardlooks.moc"
