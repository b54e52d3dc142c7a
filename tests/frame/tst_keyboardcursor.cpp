// The focus ring's cell on a board of its own, without a window: moves on the
// narrow grid, keeping off matched cards, and where the ring is drawn.
#include <QtTest>

#include "../game/boardtesting.h"
#include "keyboardplay.h"

namespace {
// A dealt board of `cards` cards on the grid of a screen `width` pixels wide.
struct CursorBoard {
    TestBoard t;
    // Built from t.board, so t must stay declared above it: members are initialised in the order
    // they are declared.
    KeyboardCursor cursor{t.board};
    CursorBoard(int cards, int width)
    {
        // The count reaches the deal only through this global, so it is set before NewGame.
        gameSettings.cardCount = cards;
        NewGame(t.board, width);
    }
    // Sets the matched flags without playing a turn or calling the cursor, which can so be left
    // standing on a matched card.
    void Match(const QList<int>& positions)
    {
        for (int p : positions)
            t.board.matched[t.board.CellOf(p)] = 1;
    }
};
}  // namespace

class TestKeyboardCursor : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetGame(); }

    void movesOnTheNarrowGrid_data();
    void movesOnTheNarrowGrid();
    void skipMatchedGoesToTheNearestCard_data();
    void skipMatchedGoesToTheNearestCard();
    void moveToOnlyCardsInPlay();
    void ringLiesInTheGapsAroundItsCard_data();
    void ringLiesInTheGapsAroundItsCard();
};

// Positions count along the rows, row * 8 + column, so a step down adds 8: from 5 to 13.
void TestKeyboardCursor::movesOnTheNarrowGrid_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<QList<int>>("matched");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");  // deal position
    // 4 x 8: 32 cards fill the grid; 24 leave the last row empty.
    QTest::newRow("down a column") << 32 << QList<int>{} << 5 << int(Qt::Key_Down) << 13;
    QTest::newRow("down from the third to the last row") << 32 << QList<int>{} << 17 << int(Qt::Key_Down) << 25;
    QTest::newRow("down on the last row stays") << 32 << QList<int>{} << 29 << int(Qt::Key_Down) << 29;
    // The card below 20 would be 28, but 24 cards end at position 23.
    QTest::newRow("down past the last dealt row stays") << 24 << QList<int>{} << 20 << int(Qt::Key_Down) << 20;
    QTest::newRow("right ends at the eighth column") << 32 << QList<int>{} << 7 << int(Qt::Key_Right) << 7;
    QTest::newRow("left at a row's start stays") << 32 << QList<int>{} << 8 << int(Qt::Key_Left) << 8;
    QTest::newRow("right skips matched") << 32 << QList<int>{9, 10} << 8 << int(Qt::Key_Right) << 11;
    QTest::newRow("right with only matched to its right stays") << 32 << QList<int>{14, 15} << 13
                                                                << int(Qt::Key_Right) << 13;
    // 19 is in column 3, counted from 0. Row 1 (8 to 15) is all matched, and so is 3 in the row
    // above; 2 and 4 are then equally near, and the left one wins.
    QTest::newRow("up over a matched row to the nearest") << 32 << QList<int>{8, 9, 10, 11, 12, 13, 14, 15, 3}
                                                          << 19 << int(Qt::Key_Up) << 2;
    QTest::newRow("end on the full grid") << 32 << QList<int>{} << 0 << int(Qt::Key_End) << 31;
    // Home goes to the first card in play on the whole board, not to the start of the ring's own
    // row, which is 16.
    QTest::newRow("home skips matched") << 32 << QList<int>{0} << 20 << int(Qt::Key_Home) << 1;
    QTest::newRow("not a move key") << 32 << QList<int>{} << 12 << int(Qt::Key_Space) << 12;
}

void TestKeyboardCursor::movesOnTheNarrowGrid()
{
    QFETCH(int, cards);
    QFETCH(QList<int>, matched);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    CursorBoard b(cards, 640);
    // The expected positions hold only for eight columns.
    QCOMPARE(b.t.board.state.columns, 8);
    QVERIFY(b.cursor.MoveTo(start));
    b.Match(matched);
    // Move tells whether the key is a move key, not whether the ring moved: Right at 7 returns
    // true and stays at 7.
    QCOMPARE(b.cursor.Move(key), key != Qt::Key_Space);
    QCOMPARE(b.cursor.Position(), expected);
    // Position 13, for example, is row 13 / 8 = 1, column 13 % 8 = 5.
    QCOMPARE(b.cursor.Cell(), Board::CellNumber(expected / 8, expected % 8));
}

void TestKeyboardCursor::skipMatchedGoesToTheNearestCard_data()
{
    QTest::addColumn<QList<int>>("matched");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::newRow("an unmatched card stays") << QList<int>{3} << 4 << 4;
    QTest::newRow("the next card first") << QList<int>{4} << 4 << 5;
    QTest::newRow("the one before when the next is matched") << QList<int>{4, 5} << 4 << 3;
    // 7 and 11 are both two steps from 9, and the later one wins. Steps are counted along the
    // deal, so a row's end does not matter.
    QTest::newRow("over a row's end") << QList<int>{8, 9, 10} << 9 << 11;
    QTest::newRow("the last card matched") << QList<int>{15, 14} << 15 << 13;
    QTest::newRow("far along the deal") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 0 << 11;
}

// After a match the ring leaves the pair for the nearest card still in play,
// the next one when two are as near.
void TestKeyboardCursor::skipMatchedGoesToTheNearestCard()
{
    QFETCH(QList<int>, matched);
    QFETCH(int, start);
    QFETCH(int, expected);
    CursorBoard b(16, 1024);
    // Placed before the cards are matched, because a row may match the start card itself, as {4}
    // from 4 does.
    QVERIFY(b.cursor.MoveTo(start));
    b.Match(matched);
    b.cursor.SkipMatched();
    QCOMPARE(b.cursor.Position(), expected);
}

void TestKeyboardCursor::moveToOnlyCardsInPlay()
{
    CursorBoard b(24, 1024);
    QVERIFY(b.cursor.MoveTo(23));
    // 24 cards have positions 0 to 23; a refused move returns false and leaves the ring where it
    // was.
    QVERIFY(!b.cursor.MoveTo(24));
    QVERIFY(!b.cursor.MoveTo(-1));
    QCOMPARE(b.cursor.Position(), 23);
    // Moving does not show the ring; Use does.
    QVERIFY(!b.cursor.Shown());
    b.cursor.Use();
    QVERIFY(b.cursor.Shown());
}

void TestKeyboardCursor::ringLiesInTheGapsAroundItsCard_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("width");
    QTest::newRow("5 x 10") << 50 << 1024;
    QTest::newRow("5 x 10 at 800") << 50 << 800;
    QTest::newRow("4 x 8") << 32 << 640;
}

// The ring encloses its card with a gap, and never reaches a neighbour's card.
void TestKeyboardCursor::ringLiesInTheGapsAroundItsCard()
{
    QFETCH(int, cards);
    QFETCH(int, width);
    CursorBoard b(cards, width);
    const Board& board = b.t.board;
    for (int p = 0; p < cards; ++p) {
        QVERIFY(b.cursor.MoveTo(p));
        const QRect ring = b.cursor.RingBounds();
        const CellRect& r = board.cellRect[b.cursor.Cell()];
        // QRect takes a width and a height, and right and bottom lie one past the card's last
        // pixel: left 10 and right 81 make 71 pixels, 10 to 80.
        const QRect card(r.left, r.top, r.right - r.left, r.bottom - r.top);
        // The card grown by a pixel on each side must still fit, so the bounds leave a gap all
        // round.
        QVERIFY(ring.contains(card.adjusted(-1, -1, 1, 1)));
        QVERIFY(ring.left() >= 0 && ring.top() >= 0);
        for (int q = 0; q < cards; ++q) {
            // The ring's bounds enclose its own card, so that one would always intersect.
            if (q == p)
                continue;
            const CellRect& o = board.cellRect[board.CellOf(q)];
            QVERIFY2(!ring.intersects(QRect(o.left, o.top, o.right - o.left, o.bottom - o.top)),
                     qPrintable(QString("ring of %1 on card %2").arg(p).arg(q)));
        }
    }
}

QTEST_MAIN(TestKeyboardCursor)
#include "tst_keyboardcursor.moc"
