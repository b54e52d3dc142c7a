// The Hall of Fame value of a won game and the insertion into the five rows.
#include <QtTest>

#include "board.h"

using Table = std::array<HallOfFameEntry, kHallOfFameRows>;

namespace {
// Names each row after its starting index, so the names still tell rows with equal scores apart
// once they have moved. The list must hold at least kHallOfFameRows scores.
Table Make(const QList<int>& scores)
{
    Table table;
    for (int row = 0; row < kHallOfFameRows; ++row)
        table[row] = HallOfFameEntry{"player " + std::to_string(row), scores[row]};
    return table;
}
}  // namespace

class TestHallOfFame : public QObject {
    Q_OBJECT
private slots:
    // The rows agree with 10 for a point, 100 for a card and 50 more for a card when timed: 73
    // points with 50 timed cards give 730 + 5000 + 2500 = 8230. A negative score adds nothing, so
    // 16 timed cards give 1600 + 800 = 2400.
    void value_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("cardCount");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("value");
        QTest::newRow("8 cards untimed, 10 points") << 10 << 8 << 0 << 900;
        QTest::newRow("50 cards timed, 73 points") << 73 << 50 << 1 << 8230;
        QTest::newRow("the smallest") << 0 << 8 << 0 << 800;
        QTest::newRow("50 cards timed, 0 points") << 0 << 50 << 1 << 7500;
        QTest::newRow("32 cards untimed") << 45 << 32 << 0 << 3650;
        QTest::newRow("a negative score counts as 0") << -12 << 16 << 1 << 2400;
    }
    void value()
    {
        QFETCH(int, score);
        QFETCH(int, cardCount);
        QFETCH(int, timer);
        QFETCH(int, value);
        QCOMPARE(HallOfFameValue(score, cardCount, timer), value);
    }

    // A value goes in above the first row it strictly beats; that row and those below it move down
    // one and the last drops out. Row -1 means that no row was beaten.
    void insertion_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("after");  // index of the old row in each place, -1: the new one
        QTest::newRow("fresh table") << QList<int>{0, 0, 0, 0, 0} << 800 << 0 << QList<int>{-1, 0, 1, 2, 3};
        QTest::newRow("best of all") << QList<int>{5000, 4000, 3000, 2000, 1000} << 5001 << 0
                                     << QList<int>{-1, 0, 1, 2, 3};
        QTest::newRow("equal to row 2, above row 3") << QList<int>{5000, 4000, 3000, 2000, 1000} << 3000 << 3
                                                     << QList<int>{0, 1, 2, -1, 3};
        QTest::newRow("between rows 1 and 2") << QList<int>{5000, 4000, 3000, 2000, 1000} << 3500 << 2
                                              << QList<int>{0, 1, -1, 2, 3};
        QTest::newRow("only above the last") << QList<int>{5000, 4000, 3000, 2000, 1000} << 1001 << 4
                                             << QList<int>{0, 1, 2, 3, -1};
        QTest::newRow("equal to the last") << QList<int>{5000, 4000, 3000, 2000, 1000} << 1000 << -1
                                           << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("below every row") << QList<int>{9000, 9000, 9000, 9000, 9000} << 8230 << -1
                                         << QList<int>{0, 1, 2, 3, 4};
        // 900 beats only the 800 in row 4; the four equal rows stay above the newcomer, and the
        // old row 4 falls off.
        QTest::newRow("ties keep their place") << QList<int>{900, 900, 900, 900, 800} << 900 << 4
                                               << QList<int>{0, 1, 2, 3, -1};
    }
    void insertion()
    {
        QFETCH(QList<int>, scores);
        QFETCH(int, value);
        QFETCH(int, row);
        QFETCH(QList<int>, after);
        // The untouched copy is what the expected rows are read from, since the insertion changes
        // table in place.
        const Table before = Make(scores);
        Table table = before;
        QCOMPARE(InsertHallOfFame(table, value), row);
        for (int i = 0; i < kHallOfFameRows; ++i) {
            // For after = {0, 1, -1, 2, 3}, place 3 must hold the old row 2 and place 2 the new
            // value.
            const HallOfFameEntry expected = after[i] < 0 ? HallOfFameEntry{"", value} : before[after[i]];
            QCOMPARE(table[i].name, expected.name);
            QCOMPARE(table[i].score, expected.score);
        }
    }
};

QTEST_APPLESS_MAIN(TestHallOfFame)
#include "tst_halloffameentry.moc"
