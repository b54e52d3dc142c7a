// One held key however its events arrive, without a window, when the events
// carry no time (the timed cases are played through the frame): repeats at
// many rhythms are one hold, a release ends it after the grace, another key
// or a lost focus ends it sooner.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QtTest>

#include "keyboardplay.h"

namespace {
// A key event as a synthetic source sends it: no time stamp, no key code,
// so the hold falls back on its grace.
QKeyEvent Key(QEvent::Type type, bool autoRepeat)
{
    return QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
}
QKeyEvent Down(bool autoRepeat = false) { return Key(QEvent::KeyPress, autoRepeat); }
QKeyEvent Up(bool autoRepeat = false) { return Key(QEvent::KeyRelease, autoRepeat); }

struct Hold {
    QObject context;
    int begins = 0, ends = 0;
    KeyHold hold{&context, [this] { ++begins; }, [this] { ++ends; }};
};

// Plays events written as in the frame's key tests (P press, p press flagged
// as auto-repeat, R release, r release flagged), `gapMs` apart, turning the
// event loop between them as the window system does. Returns the longest time
// any release waited for the next press.
qint64 Play(KeyHold& hold, const QString& events, int gapMs)
{
    QElapsedTimer sinceRelease;
    qint64 longest = 0;
    for (const QChar e : events) {
        if (e == ' ')
            continue;
        if (e.toLower() == 'p') {
            if (sinceRelease.isValid())
                longest = std::max(longest, sinceRelease.elapsed());
            hold.Press(Down(e.isLower()));
        } else {
            hold.Release(Up(e.isLower()));
            sinceRelease.start();
        }
        QTest::qWait(gapMs);
    }
    return longest;
}
}  // namespace

class TestKeyHold : public QObject {
    Q_OBJECT
private slots:
    void repeatsAtAnyRhythmAreOneHold_data();
    void repeatsAtAnyRhythmAreOneHold();
    void releaseEndsTheHoldOnlyAfterTheGrace();
    void anotherKeySettlesAWaitingRelease();
    void cancelEndsAHoldOnTheNextTurn();
};

void TestKeyHold::repeatsAtAnyRhythmAreOneHold_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("gapMs");
    const QList<int> rhythms{0, 3, 15, 33, 60, 110};
    const QList<std::pair<const char*, QString>> holds{
        {"flagged repeats", "P rp rp rp rp R"},
        {"unflagged repeats", "P RP RP RP RP R"},
        {"mixed repeats", "P rp RP rp Rp R"},
        {"a stray repeat before the press", "p r P rp R"},
    };
    for (const auto& [name, events] : holds)
        for (int gap : rhythms)
            QTest::addRow("%s, %d ms apart", name, gap) << events << gap;
}

// One begin at the first real press and one end after the last release: a
// repeat in between, flagged or not, never ends or restarts the hold.
void TestKeyHold::repeatsAtAnyRhythmAreOneHold()
{
    QFETCH(QString, events);
    QFETCH(int, gapMs);
    // A run counts only when every release really met its press inside the
    // grace: on a machine too loaded to keep the rhythm, the run is played again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        Hold h;
        const qint64 longest = Play(h.hold, events, gapMs);
        QTRY_COMPARE(h.ends, h.begins);
        if (longest >= KeyHold::kGraceMs * 9 / 10)
            continue;
        QCOMPARE(h.begins, 1);
        QCOMPARE(h.ends, 1);
        QVERIFY(!h.hold.Held());
        return;
    }
    QFAIL("the machine never kept a gap inside the grace");
}

void TestKeyHold::releaseEndsTheHoldOnlyAfterTheGrace()
{
    Hold h;
    h.hold.Press(Down());
    QCOMPARE(h.begins, 1);
    QVERIFY(h.hold.Held());
    QElapsedTimer sinceRelease;
    h.hold.Release(Up());
    sinceRelease.start();
    QCOMPARE(h.ends, 0);
    QTRY_COMPARE(h.ends, 1);
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY(sinceRelease.elapsed() >= KeyHold::kGraceMs * 95 / 100);
    QVERIFY(!h.hold.Held());
    // A repeat flagged as such after the end starts nothing; a real press does.
    h.hold.Press(Down(true));
    QCOMPARE(h.begins, 1);
    h.hold.Press(Down());
    QCOMPARE(h.begins, 2);
}

void TestKeyHold::anotherKeySettlesAWaitingRelease()
{
    Hold h;
    h.hold.Settle();  // nothing held: nothing happens
    h.hold.Press(Down());
    h.hold.Settle();  // held, no release waiting: the hold goes on
    QCOMPARE(h.ends, 0);
    QVERIFY(h.hold.Held());
    h.hold.Release(Up());
    h.hold.Settle();
    QCOMPARE(h.ends, 1);
    QVERIFY(!h.hold.Held());
    QTest::qWait(KeyHold::kGraceMs * 3 / 2);
    QCOMPARE(h.ends, 1);
}

// The end may open a dialog, so it never runs inside the call that lost the keys.
void TestKeyHold::cancelEndsAHoldOnTheNextTurn()
{
    Hold h;
    h.hold.Cancel();
    QCoreApplication::processEvents();
    QCOMPARE(h.ends, 0);
    h.hold.Press(Down());
    h.hold.Cancel();
    QVERIFY(!h.hold.Held());
    QCOMPARE(h.ends, 0);
    QTRY_COMPARE(h.ends, 1);
    QTest::qWait(KeyHold::kGraceMs * 3 / 2);
    QCOMPARE(h.ends, 1);
    // With its release already waiting, the hold still ends once.
    h.hold.Press(Down());
    h.hold.Release(Up());
    h.hold.Cancel();
    QTRY_COMPARE(h.ends, 2);
    QTest::qWait(KeyHold::kGraceMs * 3 / 2);
    QCOMPARE(h.ends, 2);
}

QTEST_MAIN(TestKeyHold)
#include "tst_keyhold.moc"
