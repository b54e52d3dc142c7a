// The C run time's generator, bit for bit, and the settable time source.
#include <QtTest>

#include <ctime>

#include "crtrandom.h"

// Pins the generator's exact draws for fixed seeds, then the replaceable clock. The sequence tests
// use local CrtRandom objects, so they leave the shared generator alone.
class TestCrtRandom : public QObject {
    Q_OBJECT
private slots:
    void sequence_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("seed 1") << 1u << QList<int>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
        QTest::newRow("seed 0") << 0u << QList<int>{38, 7719, 21238};
        // With x * 214013 + 2531011 taken modulo 2^32, this seed acts as -1: 2531011 - 214013 is
        // 2316998, and dropping its low 16 bits gives 35.
        QTest::newRow("state wraps at 2^32") << 0xFFFFFFFFu << QList<int>{35, 29739, 3374};
    }
    void sequence()
    {
        QFETCH(quint32, seed);
        QFETCH(QList<int>, expected);
        CrtRandom random;
        random.Seed(seed);
        QList<int> drawn;
        for (qsizetype i = 0; i < expected.size(); ++i)
            drawn << random.Rand();
        QCOMPARE(drawn, expected);
    }

    void unseededStartsAsSeedOne()
    {
        CrtRandom fresh;
        QCOMPARE(fresh.Rand(), 41);
    }

    void reseedRestartsTheSequence()
    {
        CrtRandom random;
        random.Seed(12345);
        const int first = random.Rand();
        random.Rand();
        random.Seed(12345);
        QCOMPARE(random.Rand(), first);
    }

    void programWideGeneratorIsOne() { QCOMPARE(&GameRandom(), &GameRandom()); }

    void timeSource()
    {
        SetTimeSource([] { return int64_t{1234567}; });
        QCOMPARE(CurrentTimeSeconds(), int64_t{1234567});
        // An empty function brings the system clock back. The slack of two seconds below lets the
        // clock tick between the two reads.
        SetTimeSource({});
        const int64_t now = static_cast<int64_t>(std::time(nullptr));
        QVERIFY(qAbs(CurrentTimeSeconds() - now) <= 2);
    }
};

QTEST_APPLESS_MAIN(TestCrtRandom)
#include "tst_crtrandom.moc"
