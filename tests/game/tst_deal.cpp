// Board geometry, the new-game reset, the deal, AssignCard and FindPartner.
#include <QtTest>

#include <algorithm>

#include "boardtesting.h"

namespace {
// Takes a Board through Layout, ClearForNewGame and DealCards and compares its cells, keys, score
// and flags with values worked out here. Settings, clock and generator are shared by the whole
// program, so init puts back the default settings and a clock stopped at kSecond before a test
// changes what it needs. The deal seeds the generator from that clock, so tests move the clock to
// get other layouts. Dealt cards run by position, row by row over the current grid's columns,
// while pictures, keys and the face-up and matched flags are indexed by cell number, with Cell
// translating between the two.
constexpr int64_t kSecond = 1766361600;

// The group a card belongs to under each rule, from the card itself.
int ExpectedGroup(int card, int type)
{
    // Cards run rank by rank with four suits each, the two black suits first. Card 6 has rank 1
    // and suit 2, so its colour and value group is 1 * 2 + 1 = 3, shared with card 7. Cards 48 and
    // 49, the black kings, both get group 24. The group numbers are compared with one another, not
    // with the board's keys.
    const int rank = card / 4, suit = card % 4;
    switch (type) {
    case MatchColorAndValue: return rank * 2 + (suit >= 2);
    case MatchFaceValue: return rank;
    default: return card == 49 ? 0 : suit;  // the king of spades plays as a club
    }
}

// The dealt cards by position, cut off at the cards in play because entries beyond them are not
// part of the deal.
std::vector<int> DealtCards(const Board& board)
{
    return std::vector<int>(board.state.dealtCards, board.state.dealtCards + board.CardsInPlay());
}

// The pictures by position, so an index into the result can go back through Cell. Pictures are
// numbered from 1, one above the card, and 0 means an empty cell.
std::vector<int> Images(const Board& board)
{
    std::vector<int> images;
    for (int p = 0; p < board.CardsInPlay(); ++p)
        images.push_back(board.cellImage[Cell(board, p)]);
    return images;
}

// True when the cards are exactly 0 to n - 1, each once: after sorting, a duplicate or a gap puts
// some value off its index, as in 0, 1, 1. The vector is taken by value because it gets sorted,
// and the caller still needs the dealt order.
bool IsPermutation(std::vector<int> cards)
{
    std::sort(cards.begin(), cards.end());
    for (int i = 0; i < int(cards.size()); ++i) {
        if (cards[i] != i)
            return false;
    }
    return true;
}
}  // namespace

class TestDeal : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each of its data rows, so settings or a
    // clock changed by one row do not reach the next.
    void init() { ResetGame(kSecond); }

    void geometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("top");
        // The rows sit on both sides of the switch to the bigger grid at 800. A width of exactly
        // 800 has a top offset of its own, 37, and from 801 on it is 40.
        QTest::newRow("640") << 640 << 4 << 8 << 8;
        QTest::newRow("799") << 799 << 4 << 8 << 8;
        QTest::newRow("800") << 800 << 5 << 10 << 37;
        QTest::newRow("801") << 801 << 5 << 10 << 40;
        QTest::newRow("1024") << 1024 << 5 << 10 << 40;
        QTest::newRow("1920") << 1920 << 5 << 10 << 40;
    }
    void geometry()
    {
        QFETCH(int, width);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, top);
        TestBoard t;
        t.board.Layout(1024);  // a narrow layout must also clear the wide one's outer cells
        t.board.Layout(width);
        const BoardState& s = t.board.state;
        QCOMPARE(s.rows, rows);
        QCOMPARE(s.columns, columns);
        QCOMPARE(s.topOffset, top);

        const CellRect& first = t.board.cellRect[0];
        QCOMPARE(first.left, 8);
        QCOMPARE(first.top, top);
        // Right and bottom lie one past the card, so their distance from left and top is the full
        // card size: 79 - 8 = 71 wide and 96 high.
        QCOMPARE(first.right, 79);
        QCOMPARE(first.bottom, top + 96);
        const CellRect& second = t.board.cellRect[Board::CellNumber(1, 1)];
        QCOMPARE(second.left, 86);  // 7 pixels between columns
        QCOMPARE(second.top, top + 100);  // 4 between rows
        // The bottom right corner of the board.
        const CellRect& last = t.board.cellRect[Board::CellNumber(rows - 1, columns - 1)];
        // Columns are 71 + 7 = 78 apart and rows 96 + 4 = 100. Ten columns end at 8 + 9 * 78 + 71
        // = 781 and eight at 8 + 7 * 78 + 71 = 625; five rows end 4 * 100 + 96 = 496 below the top
        // offset, four rows 396.
        QCOMPARE(last.right, rows == 5 ? 781 : 625);
        QCOMPARE(last.bottom, rows == 5 ? 496 + top : 396 + top);
        // Goes over the largest grid, not the current one, so that a cell off the grid is seen to
        // have an empty rectangle. At 640 those are the fifth row and the last two columns, which
        // the layout for 1024 had just filled.
        for (int row = 0; row < kMaxRows; ++row) {
            for (int column = 0; column < kMaxColumns; ++column) {
                const CellRect& r = t.board.cellRect[Board::CellNumber(row, column)];
                const bool onGrid = row < rows && column < columns;
                QCOMPARE(r.right - r.left, onGrid ? kCardWidth : 0);
                QCOMPARE(r.bottom - r.top, onGrid ? kCardHeight : 0);
            }
        }
    }

    void layoutResetsTheGameFlags()
    {
        TestBoard t;
        BoardState& s = t.board.state;
        // All flags start at 1 and remaining at 3, since a layout that left them untouched would
        // otherwise pass. The 24 must then come from the settings.
        s.peekShown = s.gameStarted = s.gamePaused = s.gameWon = s.missedClick = 1;
        s.remaining = 3;
        gameSettings.cardCount = 24;
        t.board.Layout(1024);
        QCOMPARE(s.peekShown, 0);
        QCOMPARE(s.gameStarted, 0);
        QCOMPARE(s.gamePaused, 0);
        QCOMPARE(s.gameWon, 0);
        QCOMPARE(s.missedClick, 0);
        QCOMPARE(s.remaining, 24);
        QVERIFY(t.board.NeedsFirstDeal());  // the layout does not deal
        QVERIFY(t.view.calls.empty());
    }

    void dealTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("score");
        QTest::addColumn<std::vector<int>>("groupSizes");  // sorted
        const auto repeat = [](int times, int size) { return std::vector<int>(times, size); };
        // These counts take whole ranks from the deck's start, so the groups come out even: 24
        // cards are six ranks, giving 12 pairs by colour and value, 6 groups of four by face value
        // and 4 suits of six. The score is five quarters of the count, here 30.
        for (int n : {8, 16, 24, 32, 40}) {
            const int score = n * 5 / 4;
            QTest::addRow("%d colour and value", n) << n << int(MatchColorAndValue) << score << repeat(n / 2, 2);
            QTest::addRow("%d face value", n) << n << int(MatchFaceValue) << score << repeat(n / 4, 4);
            QTest::addRow("%d suit", n) << n << int(MatchSuit) << score << repeat(4, n / 4);
        }
        // Fifty cards leave the score formula, which would give 62, and break the last rank in
        // two: only the black kings are in the deck.
        QTest::newRow("50 colour and value") << 50 << int(MatchColorAndValue) << 60 << repeat(25, 2);
        std::vector<int> faceValue50 = repeat(12, 4);
        // Twelve whole ranks and the pair of kings. The pair goes in front because the sizes are
        // compared in sorted order.
        faceValue50.insert(faceValue50.begin(), 2);
        QTest::newRow("50 face value") << 50 << int(MatchFaceValue) << 60 << faceValue50;
        // Clubs have 13 cards of their own and take the king of spades, which makes 14; the other
        // three suits lack their king and have 12.
        QTest::newRow("50 suit") << 50 << int(MatchSuit) << 60 << std::vector<int>{12, 12, 12, 14};
    }
    void dealTable()
    {
        QFETCH(int, count);
        QFETCH(int, type);
        QFETCH(int, score);
        QFETCH(std::vector<int>, groupSizes);
        gameSettings.cardCount = count;
        gameSettings.gameType = type;
        // Repeats the checks for twenty seeds, as a single layout could satisfy them by chance.
        for (int second = 0; second < 20; ++second) {
            SetTimeSource([second] { return kSecond + second * 7919; });
            TestBoard t;
            Board& b = t.board;
            // Fills the keys of all three rules with a marker before the deal, so that the check
            // further down can tell keys the deal wrote from keys it left alone.
            for (auto& row : b.matchKey)
                std::fill(std::begin(row), std::end(row), -7);
            NewGame(b);

            QCOMPARE(b.state.score, score);
            QCOMPARE(b.state.remaining, count);
            const std::vector<int> cards = DealtCards(b);
            QVERIFY(IsPermutation(cards));

            // Each cell shows its card, except the king of spades under the suit rule.
            for (int p = 0; p < count; ++p) {
                // Card 49 would show picture 50 by the usual step of one. Under the suit rule it
                // shows 49 instead, the picture of card 48, the king of clubs.
                const int expected = type == MatchSuit && cards[p] == 49 ? 49 : cards[p] + 1;
                QCOMPARE(b.cellImage[Cell(b, p)], expected);
            }
            // Two cells match exactly when their cards belong to the same group.
            for (int p = 0; p < count; ++p) {
                for (int q = 0; q < count; ++q) {
                    // Compares whether keys are equal, not what they are, so the board may number
                    // its groups as it likes. Testing both outcomes catches two groups sharing a
                    // key as well as one group split over several.
                    const bool sameKey = Key(b, Cell(b, p)) == Key(b, Cell(b, q));
                    QCOMPARE(sameKey, ExpectedGroup(cards[p], type) == ExpectedGroup(cards[q], type));
                }
            }
            std::vector<int> sizes;
            for (const auto& [key, positions] : KeyGroups(b))
                sizes.push_back(int(positions.size()));
            std::sort(sizes.begin(), sizes.end());
            QCOMPARE(sizes, groupSizes);

            // Only the current rule's keys are written; no cell beyond the deal.
            for (int other = 0; other < 3; ++other) {
                if (other == type)
                    continue;
                for (int cell = 0; cell < kCellCount; ++cell)
                    QCOMPARE(b.matchKey[other][cell], -7);
            }
            // The rest of the grid must stay without pictures. With 50 cards on the 5 by 10 grid
            // nothing is left over and the loop does not run.
            for (int p = count; p < b.state.rows * b.state.columns; ++p)
                QCOMPARE(b.cellImage[Cell(b, p)], 0);
            QVERIFY(t.view.calls.empty());  // dealing draws nothing
        }
    }

    void fiftyCardKings_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("colour and value") << int(MatchColorAndValue);
        QTest::newRow("face value") << int(MatchFaceValue);
        QTest::newRow("suit") << int(MatchSuit);
    }
    void fiftyCardKings()
    {
        QFETCH(int, type);
        gameSettings.gameType = type;
        for (int second = 0; second < 50; ++second) {
            SetTimeSource([second] { return kSecond + second; });
            TestBoard t;
            NewGame(t.board);
            const std::vector<int> images = Images(t.board);
            QCOMPARE(std::count(images.begin(), images.end(), 51), 0);  // no red kings
            QCOMPARE(std::count(images.begin(), images.end(), 52), 0);
            // Finds the first cell showing a picture. A missing picture would give position 50,
            // past the grid, which is why the kings are counted before they are looked up.
            const auto at = [&](int image) {
                return Cell(t.board, int(std::find(images.begin(), images.end(), image) - images.begin()));
            };
            if (type == MatchSuit) {
                QCOMPARE(std::count(images.begin(), images.end(), 50), 0);  // no king of spades
                QCOMPARE(std::count(images.begin(), images.end(), 49), 2);
                // Both kings show picture 49 and the lookup returns whichever lies first, so over
                // the fifty layouts either one may be tested. Picture 1 is card 0, the ace of
                // clubs.
                QCOMPARE(Key(t.board, at(49)), Key(t.board, at(1)));  // a club like the ace of clubs
            } else {
                QCOMPARE(std::count(images.begin(), images.end(), 49), 1);
                QCOMPARE(std::count(images.begin(), images.end(), 50), 1);
                QCOMPARE(Key(t.board, at(49)), Key(t.board, at(50)));
            }
        }
    }

    void sameSecondSameLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("type");
        for (int n : {8, 24, 50}) {
            for (int type = 0; type < 3; ++type)
                QTest::addRow("%d cards rule %d", n, type) << n << type;
        }
    }
    void sameSecondSameLayout()
    {
        QFETCH(int, count);
        QFETCH(int, type);
        gameSettings.cardCount = count;
        gameSettings.gameType = type;
        TestBoard t;
        NewGame(t.board);
        const std::vector<int> cards = DealtCards(t.board);
        const std::vector<int> images = Images(t.board);
        // Moves the shared generator on. The next deal can repeat the cards only if it seeds from
        // the clock again instead of drawing on from here.
        GameRandom().Rand();  // whatever else drew in between
        t.board.ClearForNewGame();
        t.board.DealCards(count);
        QCOMPARE(DealtCards(t.board), cards);
        QCOMPARE(Images(t.board), images);

        SetTimeSource([] { return kSecond + 1; });
        t.board.ClearForNewGame();
        t.board.DealCards(count);
        QVERIFY(DealtCards(t.board) != cards);
    }

    // The layout follows the generator seeded with the time in seconds.
    void layoutFromTheSeed_data()
    {
        // Written-out layouts hold the seeding, the order of the draws and the way they are turned
        // into cards. A change to any of these that is merely consistent would still pass
        // sameSecondSameLayout.
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("count");
        QTest::addColumn<std::vector<int>>("cards");
        QTest::newRow("8 cards at 1") << qint64(1) << 8 << std::vector<int>{1, 3, 6, 4, 2, 0, 7, 5};
        QTest::newRow("16 cards at 1") << qint64(1) << 16
                                       << std::vector<int>{9, 3, 14, 4, 1, 12, 6, 2, 0, 11, 7, 13, 8, 15, 10, 5};
        QTest::newRow("8 cards later") << qint64(kSecond) << 8 << std::vector<int>{5, 4, 7, 0, 6, 2, 3, 1};
    }
    void layoutFromTheSeed()
    {
        QFETCH(qint64, seconds);
        QFETCH(int, count);
        QFETCH(std::vector<int>, cards);
        SetTimeSource([seconds] { return seconds; });
        gameSettings.cardCount = count;
        TestBoard t;
        NewGame(t.board);
        QCOMPARE(DealtCards(t.board), cards);
    }

    void timedDealStartsTheClock()
    {
        TestBoard t;
        NewGame(t.board);
        QCOMPARE(t.view.Count(ViewCall::Clock), 0);
        // Set after the board was built and dealt once, so the board has to read the setting at
        // the time of the deal. The single call recorded also shows that the deal draws nothing.
        gameSettings.timerEnabled = 1;
        t.board.DealCards(gameSettings.cardCount);
        QCOMPARE(t.view.calls.size(), size_t(1));
        QCOMPARE(t.view.calls[0].kind, ViewCall::Clock);
    }

    void cellsInPlay_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("dealtRows");  // cells dealt in each row
        // Cards fill the grid row by row, so 16 on ten columns give 10 and 6. The lists have an
        // entry for the fifth row even on the small grid, because the test walks the largest grid.
        QTest::newRow("8 on the big grid") << 1024 << 8 << QList<int>{8, 0, 0, 0, 0};
        QTest::newRow("16 on the big grid") << 1024 << 16 << QList<int>{10, 6, 0, 0, 0};
        QTest::newRow("50 on the big grid") << 800 << 50 << QList<int>{10, 10, 10, 10, 10};
        QTest::newRow("8 on the small grid") << 640 << 8 << QList<int>{8, 0, 0, 0, 0};
        QTest::newRow("32 fill the small grid") << 640 << 32 << QList<int>{8, 8, 8, 8, 0};
    }
    void cellsInPlay()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(QList<int>, dealtRows);
        gameSettings.cardCount = count;
        TestBoard t;
        NewGame(t.board, width);
        for (int row = 0; row < kMaxRows; ++row) {
            for (int column = 0; column < kMaxColumns; ++column) {
                const bool dealt = column < dealtRows[row];
                QCOMPARE(t.board.cellImage[Board::CellNumber(row, column)] != 0, dealt);
                QCOMPARE(t.board.InPlay(row, column), dealt);
            }
        }
    }

    // After the count drops from 50 to 8, only the eight cells in play are
    // cleared and dealt; the others keep what the old game left.
    void smallerGameKeepsTheOldCells()
    {
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        const auto [p, q] = MatchingPair(b);
        Click(b, p);
        Click(b, q);
        const int farCell = Cell(b, 30);
        // A press without its release leaves this card face up. It lies in the fourth row, beyond
        // the eight cells of the next game, and so gives that game a stale cell to leave alone.
        Press(b, 30);
        const std::vector<int> oldImages = Images(b);
        const std::vector<int> oldMatched(b.matched, b.matched + kCellCount);
        const std::vector<int> oldFaceUp(b.faceUp, b.faceUp + kCellCount);
        QCOMPARE(b.faceUp[farCell], 1);

        gameSettings.cardCount = 8;
        b.ClearForNewGame();
        BoardState& s = b.state;
        QCOMPARE(s.firstPickNext, 1);
        QCOMPARE(s.remaining, 8);
        for (int position = 0; position < 8; ++position)
            QCOMPARE(b.cellImage[Cell(b, position)], 0);
        b.DealCards(8);
        QCOMPARE(s.score, 10);
        for (int position = 0; position < 50; ++position) {
            const int cell = Cell(b, position);
            if (position < 8) {
                QCOMPARE(b.faceUp[cell], 0);
                QCOMPARE(b.matched[cell], 0);
                QVERIFY(b.cellImage[cell] >= 1 && b.cellImage[cell] <= 8);
            } else {
                QCOMPARE(b.faceUp[cell], oldFaceUp[cell]);
                QCOMPARE(b.matched[cell], oldMatched[cell]);
                // The old pictures were saved by position, the old flags by cell number, hence the
                // different index.
                QCOMPARE(b.cellImage[cell], oldImages[position]);
            }
        }
        // The stale face-up cell is out of play.
        t.view.calls.clear();
        // No new layout was made, so position 30 still has its rectangle and the press lands on
        // it. Being past the eight cards in play it counts as a missed click, and the view is
        // asked for nothing.
        Click(b, 30);
        QCOMPARE(s.missedClick, 1);
        QVERIFY(t.view.calls.empty());
    }

    void newGameResetsTheFlags()
    {
        TestBoard t;
        NewGame(t.board);
        BoardState& s = t.board.state;
        s.gameStarted = s.peekShown = s.gamePaused = s.gameWon = 1;
        s.firstPickNext = 0;
        s.remaining = 6;
        t.board.ClearForNewGame();
        QCOMPARE(s.gameStarted, 0);
        QCOMPARE(s.peekShown, 0);
        QCOMPARE(s.gamePaused, 0);
        QCOMPARE(s.gameWon, 0);
        QCOMPARE(s.firstPickNext, 1);
        QCOMPARE(s.remaining, 50);
        // The board had been dealt before, so this shows that clearing makes it undealt again and
        // a deal has to follow.
        QVERIFY(t.board.NeedsFirstDeal());
    }

    // Values the settings never deliver still give a playable, clearable board.
    void unofferedSettings_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("cardsInPlay");
        QTest::addColumn<int>("playedType");
        // Odd counts drop to a multiple of 8, 13 to 8 and 42 to 40, with 8 as the least and 50 as
        // the most. The small grid has 4 * 8 = 32 cells and caps the count there. A rule outside 0
        // to 2 is played as rule 0.
        QTest::newRow("13 cards") << 1024 << 13 << 2 << 8 << 2;
        QTest::newRow("42 cards") << 1024 << 42 << 1 << 40 << 1;
        QTest::newRow("no cards") << 1024 << 0 << 0 << 8 << 0;
        QTest::newRow("negative count") << 1024 << -16 << 2 << 8 << 2;
        QTest::newRow("more than a deck") << 1024 << 1000 << 2 << 50 << 2;
        QTest::newRow("50 on the small grid") << 640 << 50 << 2 << 32 << 2;
        QTest::newRow("40 on the small grid") << 640 << 40 << 1 << 32 << 1;
        QTest::newRow("rule 7") << 1024 << 24 << 7 << 24 << 0;
        QTest::newRow("rule -1") << 1024 << 24 << -1 << 24 << 0;
    }
    void unofferedSettings()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, type);
        QFETCH(int, cardsInPlay);
        QFETCH(int, playedType);
        gameSettings.cardCount = count;
        gameSettings.gameType = type;
        TestBoard t;
        NewGame(t.board, width);
        QCOMPARE(t.board.CardsInPlay(), cardsInPlay);
        QCOMPARE(t.board.CurrentGameType(), playedType);
        QCOMPARE(t.board.state.remaining, cardsInPlay);
        QVERIFY(IsPermutation(DealtCards(t.board)));
        for (const auto& [key, positions] : KeyGroups(t.board))
            QCOMPARE(positions.size() % 2, size_t(0));
        // Even groups let each card find a partner. With an odd group, ClearBoard would run out of
        // pairs with a card left and return None instead of Won.
        QCOMPARE(ClearBoard(t.board), Outcome::Won);
    }

    void assignCard_data()
    {
        QTest::addColumn<bool>("mark");
        QTest::newRow("deal") << false;
        QTest::newRow("reshuffle") << true;
    }
    void assignCard()
    {
        QFETCH(bool, mark);
        gameSettings.cardCount = 16;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        const int dst = Board::CellNumber(0, 2);
        // Turned up beforehand to show that assigning a card changes the cell's picture and key
        // but not which side is up.
        b.faceUp[dst] = 1;
        const int source = 13;  // row 1, column 3
        const int card = b.state.dealtCards[source];
        const std::vector<int> cards = DealtCards(b);
        // The target cell comes first, then the position the card is read from. The dealt cards
        // are only a source here: they must be the same afterwards, whether or not the cell gets
        // marked.
        b.AssignCard(0, 2, 1, 3, mark);
        QCOMPARE(b.cellImage[dst], card + 1);
        QCOMPARE(Key(b, dst), Key(b, Board::CellNumber(1, 3)));
        QCOMPARE(b.state.reshuffleMark[dst], int(mark));
        QCOMPARE(b.faceUp[dst], 1);
        QCOMPARE(b.matched[dst], 0);
        QCOMPARE(DealtCards(b), cards);
        QVERIFY(t.view.calls.empty());
    }

    void findPartner()
    {
        gameSettings.cardCount = 16;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        for (const auto& [key, positions] : KeyGroups(b)) {
            // Sixteen cards under the default rule form pairs, so the other index, 1 - i, names
            // the one possible partner.
            QCOMPARE(positions.size(), size_t(2));
            for (int i = 0; i < 2; ++i) {
                const int self = positions[i], other = positions[1 - i];
                const int32_t packed = b.FindPartner(self / 10, self % 10);
                // A partner at row 1, column 3 comes back as 3 * 65536 + 1 = 196609. Dividing
                // positions by 10 gives rows and columns because the default width lays out ten
                // columns.
                QCOMPARE(packed, (other % 10) * 65536 + other / 10);  // column high, row low
            }
        }
        // A marked partner does not count, a matched one does.
        const auto [p, q] = MatchingPair(b);
        b.matched[Cell(b, q)] = 1;
        QCOMPARE(b.FindPartner(p / 10, p % 10), (q % 10) * 65536 + q / 10);
        b.state.reshuffleMark[Cell(b, q)] = 1;
        QCOMPARE(b.FindPartner(p / 10, p % 10), -1);
        // Nor does a cell beyond the cards in play that happens to carry the key.
        b.matchKey[MatchColorAndValue][Board::CellNumber(4, 9)] = Key(b, Cell(b, p));
        QCOMPARE(b.FindPartner(p / 10, p % 10), -1);
    }
};

// Runs the tests without an application object, so nothing added here may depend on one.
QTEST_APPLESS_MAIN(TestDeal)
#include "tst_deal.moc"
