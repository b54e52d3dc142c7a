// The reshuffle roll after a pair and the exchange of unmatched pairs.
#include <QtTest>

#include <algorithm>

#include "boardtesting.h"

namespace {
// A fresh pair is asked for on each pass, because the two clicks before it changed which cards are
// still open to match. The caller must leave at least this many unmatched pairs on the board.
void MatchPairs(Board& b, int pairs)
{
    for (int i = 0; i < pairs; ++i) {
        const auto [p, q] = MatchingPair(b);
        Click(b, p);
        Click(b, q);
    }
}

// Scans positions upwards and returns the lowest other one whose cell carries the same key, or -1.
// Matched cards are not skipped, so it finds the partner of a removed card too. Under the
// colour-and-value rule the answer is unique; with larger key groups it is just the first hit.
int Partner(const Board& b, int position)
{
    for (int p = 0; p < b.CardsInPlay(); ++p) {
        if (p != position && Key(b, Cell(b, p)) == Key(b, Cell(b, position)))
            return p;
    }
    return -1;
}

// The board model's invariants under the colour-and-value rule.
void CheckPairs(const Board& b)
{
    const int n = b.CardsInPlay();
    // A sorted copy must read 0, 1, 2 up to n-1, which rules out a lost card and a doubled one at
    // once. A failing QCOMPARE returns from this helper alone, so a caller that loops has to ask
    // QTest whether the test has failed.
    std::vector<int> cards(b.state.dealtCards, b.state.dealtCards + n);
    std::sort(cards.begin(), cards.end());
    for (int i = 0; i < n; ++i)
        QCOMPARE(cards[i], i);
    int matched = 0;
    for (int p = 0; p < n; ++p) {
        const int cell = Cell(b, p);
        const int card = b.state.dealtCards[p];
        // Images are numbered one above cards: card 0 shows image 1. The key table is indexed by
        // that image number as well, hence card + 1 on the next line.
        QCOMPARE(b.cellImage[cell], card + 1);
        QCOMPARE(Key(b, cell), b.state.keyTable[card + 1]);
        const int partner = Partner(b, p);
        QVERIFY(partner >= 0);
        // Cards 2k and 2k+1 are partners, so 6 and 7 both halve to 3.
        QCOMPARE(b.state.dealtCards[partner] / 2, card / 2);  // same rank, same colour
        QCOMPARE(b.matched[Cell(b, partner)], b.matched[cell]);
        matched += b.matched[cell];
    }
    // Partner stops at its first hit, so a key shared by four cards would pass the loop above.
    // Counting the positions under each key catches that.
    for (const auto& [key, positions] : KeyGroups(b))
        QCOMPARE(positions.size(), size_t(2));
    QCOMPARE(b.state.remaining, n - matched);
}
}  // namespace

class TestReshuffle : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The reset comes first so that it cannot undo the odds set after it. Qt Test calls init
        // before each data row, not just once per test.
        ResetGame();
        gameSettings.shuffleOdds = 5;
    }

    // A roll follows every completed pair that leaves a multiple of 4 cards,
    // but not the last one, and only under the colour-and-value rule.
    void rollAtMultiplesOfFour_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shuffle");
        // Counts pairs, not cards: 22 takes the 50 cards down to 6, so one more match leaves 4 and
        // a mismatch leaves the 6 as they are.
        QTest::addColumn<int>("matchedBefore");
        QTest::addColumn<bool>("match");
        QTest::addColumn<bool>("roll");
        const int cv = MatchColorAndValue;
        QTest::newRow("mismatch at 50") << cv << 1 << 0 << false << false;
        QTest::newRow("match leaving 48") << cv << 1 << 0 << true << true;
        // What counts is the number of cards left after the turn, whether or not the turn matched.
        // One pair gone leaves 48, and a mismatch keeps it there, so it rolls.
        QTest::newRow("mismatch at 48") << cv << 1 << 1 << false << true;
        QTest::newRow("match leaving 46") << cv << 1 << 1 << true << false;
        QTest::newRow("mismatch at 46") << cv << 1 << 2 << false << false;
        QTest::newRow("match leaving 44") << cv << 1 << 2 << true << true;
        QTest::newRow("match leaving 4") << cv << 1 << 22 << true << true;
        QTest::newRow("mismatch at 4") << cv << 1 << 23 << false << true;
        QTest::newRow("match leaving 2") << cv << 1 << 23 << true << false;
        QTest::newRow("mismatch at 6") << cv << 1 << 22 << false << false;
        // With 24 pairs gone this match leaves 0, which is a multiple of 4 too, so the finished
        // board needs its own exception.
        QTest::newRow("the last pair") << cv << 1 << 24 << true << false;
        QTest::newRow("reshuffles off") << cv << 0 << 1 << false << false;
        QTest::newRow("face value") << int(MatchFaceValue) << 1 << 1 << false << false;
        QTest::newRow("suit") << int(MatchSuit) << 1 << 1 << false << false;
    }
    void rollAtMultiplesOfFour()
    {
        QFETCH(int, type);
        QFETCH(int, shuffle);
        QFETCH(int, matchedBefore);
        QFETCH(bool, match);
        QFETCH(bool, roll);
        gameSettings.gameType = type;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        MatchPairs(b, matchedBefore);
        // Set after the preparing matches, so the row's value governs the turn under test.
        gameSettings.randomShuffle = shuffle;
        const auto [p, q] = match ? MatchingPair(b) : MismatchedPair(b);
        QVERIFY(p >= 0);
        // A copy of the generator, not a reference. DrawsSince measures how far the real one has
        // moved on from it.
        CrtRandom before = GameRandom();
        Click(b, p);
        QCOMPARE(DrawsSince(before, GameRandom()), 0);  // the first card never rolls
        Press(b, q);
        b.LeftRelease();
        const int draws = DrawsSince(before, GameRandom());
        // A count of -1 would pass for "no roll" in the comparison below, so it has to fail here
        // first.
        QVERIFY(draws != -1);
        QCOMPARE(draws > 0, roll);
    }

    // The roll reshuffles when rand() mod odds is (2 x odds) div 5.
    void rollTarget_data()
    {
        QTest::addColumn<int>("odds");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("warn");
        QTest::newRow("1 in 5") << 5 << 2 << 1;
        QTest::newRow("1 in 10") << 10 << 4 << 0;
        QTest::newRow("1 in 25") << 25 << 10 << 1;
        QTest::newRow("1 in 50") << 50 << 20 << 1;
    }
    void rollTarget()
    {
        QFETCH(int, odds);
        QFETCH(int, target);
        QFETCH(int, warn);
        gameSettings.shuffleOdds = odds;
        gameSettings.warnOnShuffle = warn;
        for (const bool hit : {true, false}) {
            // Picks a seed whose first draw decides the roll as wanted. With odds 5 and target 2,
            // a first draw of 7 hits because 7 mod 5 is 2, and a draw of 8 misses.
            const uint32_t seed = SeedWhere([&](CrtRandom& r) { return (r.Rand() % odds == target) == hit; });
            // Off while the first pair is matched, since that pair leaves 48 cards and would
            // itself qualify for a roll. It goes on again before the mismatch.
            gameSettings.randomShuffle = 0;
            TestBoard t;
            Board& b = t.board;
            NewGame(b);
            MatchPairs(b, 1);
            gameSettings.randomShuffle = 1;
            const auto [p, q] = MismatchedPair(b);
            Click(b, p);
            Press(b, q);
            // Seeded between press and release, so the first number drawn by the release is the
            // one SeedWhere tested.
            GameRandom().Seed(seed);
            CrtRandom before = GameRandom();
            t.view.calls.clear();
            const TurnResult result = b.LeftRelease();
            QCOMPARE(result.outcome, Outcome::None);
            QCOMPARE(result.reshuffled, hit);
            const int draws = DrawsSince(before, GameRandom());
            const int marked = int(std::count(b.state.reshuffleMark, b.state.reshuffleMark + kCellCount, 1));
            if (hit) {
                // A hit costs the roll itself plus the draws of the exchange, while a miss costs
                // exactly the one draw checked below.
                QVERIFY(draws > 1);
                QVERIFY(marked > 0);
                QCOMPARE(t.view.Count(ViewCall::Beep), warn);
                if (warn)
                    QCOMPARE(t.view.calls.back().beep, BeepKind::Warning);
            } else {
                QCOMPARE(draws, 1);
                QCOMPARE(marked, 0);
                QCOMPARE(t.view.Count(ViewCall::Beep), 0);
            }
            QCOMPARE(t.view.Count(ViewCall::Draw), 2);  // the mismatch; the exchange redraws nothing
            CheckPairs(b);
        }
    }

    // The first cell that takes part draws the row, then the column, of its
    // candidate; A, its partner P, the candidate B and its partner Q trade cards.
    void firstExchange_data()
    {
        QTest::addColumn<bool>("firstMatched");
        QTest::newRow("first cell unmatched") << false;
        QTest::newRow("first cell matched") << true;
    }
    void firstExchange()
    {
        QFETCH(bool, firstMatched);
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        if (firstMatched) {
            Click(b, 0);
            Click(b, Partner(b, 0));
        }
        int a = 0;
        while (b.matched[Cell(b, a)])
            ++a;
        // Overwritten each time the lambda tries a seed, so it is meaningful when the accepted
        // seed was the last one tried.
        int candidate = -1;
        const uint32_t seed = SeedWhere([&](CrtRandom& r) {
            const int row = r.Rand() % 5;
            const int column = r.Rand() % 10;
            candidate = row * 10 + column;
            // Guards the order of the two draws. Row 1, column 7 gives 17 against 21, but row 2,
            // column 2 gives 22 both ways and could not tell row first from column first, so such
            // a seed is passed over.
            const int transposed = column % 5 * 10 + row;
            return !b.matched[Cell(b, candidate)] && Key(b, Cell(b, candidate)) != Key(b, Cell(b, a)) &&
                   transposed != candidate;
        });
        const std::vector<int> old(b.state.dealtCards, b.state.dealtCards + 50);
        // Partners are looked up before the exchange, because keys travel with the cards. The
        // candidate's key differs from that of a, so these are four distinct positions.
        const int p = Partner(b, a), q = Partner(b, candidate);
        GameRandom().Seed(seed);
        t.view.calls.clear();
        b.ReshuffleUnmatched();
        QVERIFY(t.view.calls.empty());  // nothing is redrawn
        QCOMPARE(b.state.dealtCards[a], old[candidate]);
        QCOMPARE(b.state.dealtCards[p], old[q]);
        QCOMPARE(b.state.dealtCards[candidate], old[a]);
        QCOMPARE(b.state.dealtCards[q], old[p]);
        for (int cell : {a, p, candidate, q})
            QCOMPARE(b.state.reshuffleMark[Cell(b, cell)], 1);
        CheckPairs(b);
    }

    void matchedCellsStay()
    {
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        MatchPairs(b, 10);
        const std::vector<int> images(b.cellImage, b.cellImage + kCellCount);
        for (uint32_t seed = 0; seed < 200; ++seed) {
            GameRandom().Seed(seed);
            b.ReshuffleUnmatched();
            for (int cell = 0; cell < kCellCount; ++cell) {
                if (b.matched[cell])
                    QCOMPARE(b.cellImage[cell], images[cell]);
            }
        }
    }

    // After thousands of reshuffles every card still has exactly one
    // partner, and the board can be cleared.
    void thousandsOfReshuffles_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::newRow("50 cards") << 1024 << 50;
        QTest::newRow("32 on the small grid") << 640 << 32;
        QTest::newRow("8 cards") << 1024 << 8;
    }
    void thousandsOfReshuffles()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        gameSettings.cardCount = count;
        TestBoard t;
        Board& b = t.board;
        NewGame(b, width);
        int moves = 0;
        for (uint32_t round = 0; round < 3000; ++round) {
            // Rounds 999, 1999 and 2999 each remove a pair, so the exchange also runs among
            // matched cells. The 8-card game goes 8, 6, 4, 2 and keeps its last pair for
            // ClearBoard.
            if (round % 1000 == 999 && b.state.remaining > 2)
                MatchPairs(b, 1);
            const std::vector<int> old(b.state.dealtCards, b.state.dealtCards + count);
            // The product wraps at 32 bits. As the multiplier is odd, no two rounds get the same
            // seed.
            GameRandom().Seed(round * 2654435761u);
            b.ReshuffleUnmatched();
            for (int p = 0; p < count; ++p)
                moves += b.state.dealtCards[p] != old[p];
            CheckPairs(b);
            // CheckPairs can only leave itself when it fails; without this the remaining rounds
            // would run on a broken board.
            if (QTest::currentTestFailed())
                return;
        }
        // A reshuffle that moved nothing would satisfy the checks above, so real movement is
        // demanded as well.
        QVERIFY(moves > 1000);
        QCOMPARE(ClearBoard(b), Outcome::Won);
    }
};

QTEST_APPLESS_MAIN(TestReshuffle)
#include "tst_reshuffle.moc"
