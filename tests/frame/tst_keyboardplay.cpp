// Playing with the keyboard alone: moves, held keys as held buttons, the
// focus ring, and what the board announces.
#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>
#include <QMessageBox>
#include <QtTest>

#include "boardaccessible.h"
#include "commondialogs.h"
#include "crtrandom.h"
#include "framefixture.h"
#include "keyeventtimes.h"
#include "resourceids.h"

Q_DECLARE_METATYPE(TurnResult)

namespace {
// A key event as the window system delivers it, auto-repeat flag included.
void SendKey(QWidget* widget, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

// Plays a hold written as events: P press, p press flagged as auto-repeat,
// R release, r release flagged as auto-repeat; `during` runs after each event
// but the last, a few milliseconds apart as a held key repeats.
void PlayHold(QWidget* widget, Qt::Key key, const QString& events, const std::function<void()>& during)
{
    for (int i = 0; i < events.size(); ++i) {
        const QChar e = events[i];
        if (e == ' ')
            continue;
        const QEvent::Type type = e.toLower() == 'p' ? QEvent::KeyPress : QEvent::KeyRelease;
        SendKey(widget, type, key, e.isLower());
        if (i + 1 < events.size()) {
            QTest::qWait(20);
            during();
        }
    }
}

// The X key code of a key as the tests' X server would send it.
constexpr quint32 KeyCodeOf(Qt::Key key) { return key == Qt::Key_C ? 54 : key == Qt::Key_Return ? 36 : 65; }

// Plays events written with the X server's time of each: "P10" a press at
// 10 ms, "p700" a press flagged as auto-repeat, "R", "r" releases; "~300"
// waits 300 ms before delivering the next event (20 ms otherwise). Delivered
// directly, an event carries its time; `bridged`, it arrives as the
// accessibility bridge delivers it, a copy without its time, after the server
// has already sent every event of the row. `during` runs after each event but the last.
void PlayTimed(QWidget* widget, Qt::Key key, const QString& events, bool bridged, const std::function<void()>& during)
{
    struct Timed {
        QEvent::Type type;
        bool autoRepeat;
        quint32 time;
        int waitBefore;
    };
    std::vector<Timed> timed;
    int wait = 0;
    for (const QString& token : events.split(' ', Qt::SkipEmptyParts)) {
        if (token.startsWith('~')) {
            wait = token.mid(1).toInt();
            continue;
        }
        const QChar e = token[0];
        timed.push_back({e.toLower() == 'p' ? QEvent::KeyPress : QEvent::KeyRelease, e.isLower(),
                         token.mid(1).toUInt(), wait});
        wait = 0;
    }
    KeyEventTimes::Instance().Clear();
    if (bridged)
        for (const Timed& t : timed)
            KeyEventTimes::Instance().Record(t.type == QEvent::KeyPress, KeyCodeOf(key), t.time);
    for (size_t i = 0; i < timed.size(); ++i) {
        const Timed& t = timed[i];
        QTest::qWait(t.waitBefore ? t.waitBefore : i ? 20 : 0);
        QKeyEvent event(t.type, key, Qt::NoModifier, KeyCodeOf(key), 0, 0,
                        key == Qt::Key_Space ? QStringLiteral(" ") : QString(), t.autoRepeat);
        event.setTimestamp(bridged ? 0 : t.time);
        QApplication::sendEvent(widget, &event);
        if (i + 1 < timed.size())
            during();
    }
}

QImage CellPixels(CMainFrame& frame, int cell)
{
    QApplication::processEvents();
    QImage image = frame.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    const CellRect& r = frame.GameBoard().cellRect[cell];
    return image.copy(r.left, r.top, kCardWidth, kCardHeight);
}

double Luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

class TestKeyboardPlay : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        frame = MakeFrame([](GameSettings& s) { s.cardCount = 16; });
        QVERIFY(frame);
        frame->Client()->setFocus();
        QTRY_VERIFY(frame->Client()->hasFocus());
    }
    void cleanup() { frame.reset(); }

    void wholeGameWithKeyboardAlone();
    void arrowMoves_data();
    void arrowMoves();
    void spaceHeldShowsSecondCardUntilReleased_data();
    void spaceHeldShowsSecondCardUntilReleased();
    void timedHoldEndsAtItsRelease_data();
    void timedHoldEndsAtItsRelease();
    void timedTapsAreTurnsEach_data();
    void timedTapsAreTurnsEach();
    void peekChargedOncePerHold_data();
    void peekChargedOncePerHold();
    void anotherKeyEndsAWaitingRelease();
    void pausedGameIgnoresPlayKeys();
    void ringStartsAtFirstCardOfNewGame();
    void focusRingNeverTouchesCardPixels();
    void focusRingStandsOut_data();
    void focusRingStandsOut();
    void announcementWords_data();
    void announcementWords();
    void playIsAnnounced();
    void ringCellLeadsTheWords_data();
    void ringCellLeadsTheWords();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestKeyboardPlay::wholeGameWithKeyboardAlone()
{
    frame = MakeFrame([](GameSettings& s) { s.cardCount = 8; });
    QVERIFY(frame);
    frame->Client()->setFocus();
    AnswerNextModal([](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>();
        QVERIFY(name);
        QTest::keyClicks(name, "Keys");
        AnswerNextModal([](QWidget* box) {
            QVERIFY(qobject_cast<QMessageBox*>(box));
            QTest::keyClick(box, Qt::Key_Return);  // Yes, the default: play again
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    int turns = 0;
    for (auto& [key, cells] : KeyGroups(*frame)) {
        for (size_t i = 0; i + 1 < cells.size(); i += 2) {
            for (int cell : {cells[i], cells[i + 1]}) {
                QVERIFY(NavigateTo(*frame, cell));
                QTest::keyClick(frame->Client(), turns++ % 2 ? Qt::Key_Return : Qt::Key_Space);
            }
        }
    }
    QTRY_COMPARE(gameSettings.hallOfFame[0].name, std::string("Keys"));
    QCOMPARE(gameSettings.hallOfFame[0].score, 10 * (10 + 4 * 5) + 100 * 8);
    QCOMPARE(frame->State().remaining, 8);  // a new game is dealt
}

void TestKeyboardPlay::arrowMoves_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<QList<int>>("matched");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // 16 cards: the first row full, six cards in the second.
    QTest::newRow("down in the column") << 16 << QList<int>{} << 3 << int(Qt::Key_Down) << 13;
    QTest::newRow("down from column 8 to the short row's nearest") << 16 << QList<int>{} << 7 << int(Qt::Key_Down) << 15;
    QTest::newRow("down from column 10") << 16 << QList<int>{} << 9 << int(Qt::Key_Down) << 15;
    QTest::newRow("up from the short row") << 16 << QList<int>{} << 15 << int(Qt::Key_Up) << 5;
    QTest::newRow("down on the last row stays") << 16 << QList<int>{} << 13 << int(Qt::Key_Down) << 13;
    QTest::newRow("up on the first row stays") << 16 << QList<int>{} << 3 << int(Qt::Key_Up) << 3;
    QTest::newRow("right at the row's end stays") << 16 << QList<int>{} << 9 << int(Qt::Key_Right) << 9;
    QTest::newRow("left at the row's start stays") << 16 << QList<int>{} << 10 << int(Qt::Key_Left) << 10;
    QTest::newRow("right past the last card stays") << 16 << QList<int>{} << 15 << int(Qt::Key_Right) << 15;
    QTest::newRow("home") << 16 << QList<int>{} << 13 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 16 << QList<int>{} << 3 << int(Qt::Key_End) << 15;
    QTest::newRow("right skips matched") << 16 << QList<int>{4, 5} << 3 << int(Qt::Key_Right) << 6;
    QTest::newRow("down to the nearer of two neighbours, left first") << 16 << QList<int>{13} << 3 << int(Qt::Key_Down) << 12;
    QTest::newRow("down to the only card left in the row") << 16 << QList<int>{10, 12, 13, 14, 15} << 8 << int(Qt::Key_Down) << 11;
    QTest::newRow("home skips matched") << 16 << QList<int>{0, 1} << 9 << int(Qt::Key_Home) << 2;
    QTest::newRow("end skips matched") << 16 << QList<int>{14, 15} << 0 << int(Qt::Key_End) << 13;
    // 24 cards: two full rows and four in the third.
    QTest::newRow("down over a matched row") << 24 << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19} << 5
                                             << int(Qt::Key_Down) << 23;
    QTest::newRow("up over a matched row") << 24 << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19} << 21
                                           << int(Qt::Key_Up) << 1;
    QTest::newRow("down with nothing below stays") << 24 << QList<int>{20, 21, 22, 23} << 15 << int(Qt::Key_Down) << 15;
}

void TestKeyboardPlay::arrowMoves()
{
    QFETCH(int, cards);
    QFETCH(QList<int>, matched);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    frame = MakeFrame([cards](GameSettings& s) { s.cardCount = cards; });
    QVERIFY(frame);
    frame->Client()->setFocus();
    QTRY_VERIFY(frame->Client()->hasFocus());
    QVERIFY(NavigateTo(*frame, start));
    for (int cell : matched)
        frame->GameBoard().matched[cell] = 1;
    QTest::keyClick(frame->Client(), Qt::Key(key));
    QCOMPARE(frame->FocusedCell(), expected);
}

void TestKeyboardPlay::spaceHeldShowsSecondCardUntilReleased_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("hold");
    QTest::newRow("space, repeats flagged") << int(Qt::Key_Space) << "P rp rp rp rp R";
    QTest::newRow("space, repeats unflagged as replayed") << int(Qt::Key_Space) << "P RP RP RP RP R";
    QTest::newRow("enter, repeats mixed") << int(Qt::Key_Return) << "P rp RP rp Rp R";
    QTest::newRow("space, a tap") << int(Qt::Key_Space) << "P R";
}

// Holding the key on the second card of a miss shows its face for as long
// as the key is down, as holding the mouse button does; the pair is judged
// once, at the real release.
void TestKeyboardPlay::spaceHeldShowsSecondCardUntilReleased()
{
    QFETCH(int, key);
    QFETCH(QString, hold);
    Board& board = frame->GameBoard();
    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    QVERIFY(NavigateTo(*frame, b));
    const QImage back = CellPixels(*frame, b);
    const QImage face = PictureOnBoard(board.cellImage[b]);
    int shown = 0;
    PlayHold(frame->Client(), Qt::Key(key), hold, [&] {
        QCOMPARE(board.faceUp[b], 1);
        QCOMPARE(board.faceUp[a], 1);
        QCOMPARE(frame->State().score, 20);
        QVERIFY(SamePicture(CellPixels(*frame, b), face));
        ++shown;
    });
    QCOMPARE(shown, hold.count(QRegularExpression("[PpRr]")) - 1);
    QTRY_COMPARE(board.faceUp[b], 0);
    QCOMPARE(board.faceUp[a], 0);
    QCOMPARE(frame->State().score, 19);
    QCOMPARE(CellPixels(*frame, b), back);
    // Nothing more comes of the hold: no card turns under the ring.
    QTest::qWait(2 * KeyHold::kGraceMs);
    QCOMPARE(board.faceUp[b], 0);
    QCOMPARE(frame->State().firstPickNext, 1);
    QCOMPARE(frame->State().score, 19);
}

void TestKeyboardPlay::timedHoldEndsAtItsRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("bridged");
    QTest::addColumn<QString>("hold");
    QTest::newRow("space, repeats flagged") << int(Qt::Key_Space) << false << "P10 r700 p700 r740 p740 r780 p780 R800";
    QTest::newRow("enter, repeats flagged, bridged") << int(Qt::Key_Return) << true << "P10 r700 p700 r740 p740 R760";
    QTest::newRow("space, repeats unflagged, bridged") << int(Qt::Key_Space) << true << "P10 R700 P700 R740 P740 R780 P780 R790";
    QTest::newRow("space, repeats mixed, bridged") << int(Qt::Key_Space) << true << "P10 r700 p700 R740 P740 r780 p780 R800";
    // The bridge can hold a repeat's press back longer than any grace.
    QTest::newRow("a repeat's halves 400 ms apart, bridged") << int(Qt::Key_Space) << true << "P10 R700 ~400 P700 R740 ~300 P740 R900";
    QTest::newRow("a tap") << int(Qt::Key_Return) << false << "P10 R90";
    QTest::newRow("a tap, bridged") << int(Qt::Key_Space) << true << "P10 R90";
}

// With the server's time of each event known, the second card of a miss
// shows for as long as the key is down, repeats and all, and is face down as
// soon as the real release is delivered: no waiting to see whether a press follows.
void TestKeyboardPlay::timedHoldEndsAtItsRelease()
{
    QFETCH(int, key);
    QFETCH(bool, bridged);
    QFETCH(QString, hold);
    Board& board = frame->GameBoard();
    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    QVERIFY(NavigateTo(*frame, b));
    const QImage face = PictureOnBoard(board.cellImage[b]);
    int shown = 0;
    PlayTimed(frame->Client(), Qt::Key(key), hold, bridged, [&] {
        QCOMPARE(board.faceUp[b], 1);
        QCOMPARE(frame->State().score, 20);
        ++shown;
    });
    QCOMPARE(shown, hold.count(QRegularExpression("[PpRr]")) - 1);
    QCOMPARE(board.faceUp[b], 0);
    QCOMPARE(board.faceUp[a], 0);
    QCOMPARE(frame->State().score, 19);
    QTest::qWait(2 * KeyHold::kGraceMs);
    QCOMPARE(board.faceUp[b], 0);
    QCOMPARE(frame->State().firstPickNext, 1);
    QCOMPARE(frame->State().score, 19);
}

void TestKeyboardPlay::timedTapsAreTurnsEach_data()
{
    QTest::addColumn<bool>("bridged");
    QTest::addColumn<QString>("taps");
    QTest::newRow("10 ms apart") << false << "P10 R40 ~10 P50 R80";
    QTest::newRow("50 ms apart") << false << "P10 R60 ~50 P110 R160";
    QTest::newRow("150 ms apart") << false << "P10 R60 ~150 P210 R260";
    QTest::newRow("50 ms apart, bridged") << true << "P10 R60 ~50 P110 R160";
    QTest::newRow("150 ms apart, bridged") << true << "P10 R60 ~150 P210 R260";
    QTest::newRow("50 ms apart, the first press held and repeating") << false << "P10 r700 p700 R720 ~50 P770 R800";
    QTest::newRow("released and pressed in one delivery, bridged") << true << "P10 R60 ~0 P110 R160";
}

// Two taps of Space on the second card of a miss are two turns, however
// quickly they come: the first ends the miss, the second turns the card
// again as a new first pick.
void TestKeyboardPlay::timedTapsAreTurnsEach()
{
    QFETCH(bool, bridged);
    QFETCH(QString, taps);
    Board& board = frame->GameBoard();
    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    QVERIFY(NavigateTo(*frame, b));
    PlayTimed(frame->Client(), Qt::Key_Space, taps, bridged, [] {});
    QTest::qWait(2 * KeyHold::kGraceMs);
    QCOMPARE(frame->State().score, 19);
    QCOMPARE(board.faceUp[a], 0);
    QCOMPARE(board.faceUp[b], 1);
    QCOMPARE(frame->State().firstPickNext, 0);
}

void TestKeyboardPlay::peekChargedOncePerHold_data()
{
    QTest::addColumn<QString>("hold");
    QTest::newRow("repeats flagged") << "P rp rp rp rp rp R";
    QTest::newRow("repeats unflagged as replayed") << "P RP RP RP RP RP R";
    QTest::newRow("repeats mixed") << "P rp RP RP rp R";
    QTest::newRow("a stray repeat before the press") << "p r P rp R";
}

void TestKeyboardPlay::peekChargedOncePerHold()
{
    QFETCH(QString, hold);
    QTest::keyClick(frame->Client(), Qt::Key_Home);
    QTest::keyClick(frame->Client(), Qt::Key_Space);
    QTRY_COMPARE(frame->State().firstPickNext, 0);
    int peeked = -1;
    bool started = false;
    PlayHold(frame->Client(), Qt::Key_C, hold, [&] {
        if (!frame->State().peekShown) {
            QVERIFY2(!started, "the peek ended before the key went up");
            return;
        }
        started = true;
        peeked = Board::CellNumber(frame->State().peekRow, frame->State().peekCol);
        QCOMPARE(frame->GameBoard().faceUp[peeked], 1);
        QCOMPARE(frame->State().score, 20);
    });
    QVERIFY(started);
    QTRY_COMPARE(frame->State().peekShown, 0);
    QCOMPARE(frame->GameBoard().faceUp[peeked], 0);
    QCOMPARE(frame->State().score, 10);
    QTest::qWait(2 * KeyHold::kGraceMs);
    QCOMPARE(frame->State().score, 10);
}

// A release waiting to be sure it was not a repeat ends the hold at once
// when another key comes: a quick player's next move never lands first.
void TestKeyboardPlay::anotherKeyEndsAWaitingRelease()
{
    const auto [a, b] = MismatchedPair(*frame);
    QVERIFY(NavigateTo(*frame, a));
    QTest::keyClick(frame->Client(), Qt::Key_Space);
    QVERIFY(NavigateTo(*frame, b));
    QTest::keyClick(frame->Client(), Qt::Key_Space);
    QCOMPARE(frame->GameBoard().faceUp[b], 1);
    QTest::keyClick(frame->Client(), Qt::Key_Home);
    QCOMPARE(frame->GameBoard().faceUp[b], 0);
    QCOMPARE(frame->State().score, 19);
    QCOMPARE(frame->FocusedCell(), 0);
}

void TestKeyboardPlay::pausedGameIgnoresPlayKeys()
{
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QCOMPARE(frame->State().gamePaused, 1);
    QTest::keyClick(frame->Client(), Qt::Key_Space);
    QTest::keyClick(frame->Client(), Qt::Key_C);
    QTest::qWait(2 * KeyHold::kGraceMs);
    for (int cell = 0; cell < kCellCount; ++cell)
        QCOMPARE(frame->GameBoard().faceUp[cell], 0);
    QCOMPARE(frame->State().score, 20);
}

void TestKeyboardPlay::ringStartsAtFirstCardOfNewGame()
{
    QVERIFY(NavigateTo(*frame, 13));
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QCOMPARE(frame->FocusedCell(), 0);
    QVERIFY(frame->FocusRingShown());
}

void TestKeyboardPlay::focusRingNeverTouchesCardPixels()
{
    const CellRect& r = frame->GameBoard().cellRect[0];
    auto grab = [this] { return ClientImage(*frame); };
    const QImage before = grab();
    QTest::keyClick(frame->Client(), Qt::Key_Home);  // first keyboard use shows the ring
    QVERIFY(frame->FocusRingShown());
    const QImage after = grab();
    QCOMPARE(after.copy(r.left, r.top, kCardWidth, kCardHeight), before.copy(r.left, r.top, kCardWidth, kCardHeight));
    // The strip erased around a matched card stays clear of the ring too.
    QCOMPARE(after.pixel(r.left - 1, r.top + 20), before.pixel(r.left - 1, r.top + 20));
    QVERIFY(after.pixel(r.left - 3, r.top + 20) != before.pixel(r.left - 3, r.top + 20));
    QVERIFY(after.pixel(r.right + 2, r.bottom + 2) != before.pixel(r.right + 2, r.bottom + 2));
    // Without keyboard focus the ring goes.
    frame->Client()->clearFocus();
    QTRY_COMPARE(grab().pixel(r.left - 3, r.top + 20), before.pixel(r.left - 3, r.top + 20));
}

void TestKeyboardPlay::focusRingStandsOut_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("default grey") << QColor(128, 128, 128);
    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("white") << QColor(255, 255, 255);
    QTest::newRow("grey between the tones") << QColor(118, 118, 118);
    QTest::newRow("the old ring's blue") << QColor(0, 40, 160);
    QTest::newRow("yellow") << QColor(255, 215, 0);
    QTest::newRow("green") << QColor(0, 128, 0);
}

// Whatever the window colour and the back, some tone of the ring stands out
// from each colour around it by at least 3:1.
void TestKeyboardPlay::focusRingStandsOut()
{
    QFETCH(QColor, window);
    for (int back = kFirstBackPicture; back < kFirstBackPicture + kStandardBackCount; ++back) {
        frame = MakeFrame([&](GameSettings& s) {
            s.cardCount = 16;
            s.windowColor = int32_t(ColorRefFromColor(window));
            s.standardBack = back;
        });
        QVERIFY(frame);
        frame->Client()->setFocus();
        QTRY_VERIFY(frame->Client()->hasFocus());
        QVERIFY(NavigateTo(*frame, 12));
        QApplication::processEvents();
        QImage image = frame->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        const CellRect& r = frame->GameBoard().cellRect[12];
        const int midY = (r.top + r.bottom) / 2, midX = (r.left + r.right) / 2;
        // The ring's tones, on each side of the card.
        const QList<QRgb> tones = {image.pixel(r.left - 3, midY), image.pixel(r.left - 2, midY),
                                   image.pixel(midX, r.bottom + 2), image.pixel(midX, r.bottom + 1)};
        QVERIFY2(tones[0] != tones[1], "the ring has two tones");
        // Around it: the window colour outside and in the gap, and the back's edges.
        const QList<QRgb> around = {window.rgb(), image.pixel(r.left - 1, midY), image.pixel(r.left, midY),
                                    image.pixel(r.left + 2, midY), image.pixel(midX, r.top + 2),
                                    image.pixel(midX, r.bottom - 1)};
        for (QRgb colour : around) {
            double best = 0;
            for (QRgb tone : tones)
                best = std::max(best, Contrast(tone, colour));
            QVERIFY2(best >= 3.0, qPrintable(QString("back %1: %2 against %3")
                                                 .arg(back)
                                                 .arg(best)
                                                 .arg(QColor(colour).name())));
        }
    }
}

void TestKeyboardPlay::announcementWords_data()
{
    QTest::addColumn<TurnResult>("result");
    QTest::addColumn<QString>("words");
    auto result = [](auto change) {
        TurnResult r;
        r.score = 57;
        r.remaining = 14;
        change(r);
        return r;
    };
    QTest::newRow("nothing") << result([](TurnResult&) {}) << QString();
    QTest::newRow("a card turned") << result([](TurnResult& r) {
        r.turnedCell = 12;
        r.turnedCard = 28;
    }) << "seven of hearts";
    QTest::newRow("a miss") << result([](TurnResult& r) {
        r.pair = TurnResult::Pair::Miss;
        r.firstCard = 28;
        r.secondCard = 2;
    }) << "No match: seven of hearts, ace of spades. Score 57.";
    QTest::newRow("a match") << result([](TurnResult& r) {
        r.pair = TurnResult::Pair::Match;
        r.firstCard = 52;
        r.secondCard = 51;
    }) << "Match: king of hearts, king of diamonds. Score 57, 14 cards left.";
    QTest::newRow("a miss and a reshuffle") << result([](TurnResult& r) {
        r.pair = TurnResult::Pair::Miss;
        r.firstCard = 1;
        r.secondCard = 40;
        r.reshuffled = true;
    }) << "No match: ace of clubs, ten of hearts. Score 57. Cards reshuffled.";
    QTest::newRow("a peek shown") << result([](TurnResult& r) {
        r.peek = TurnResult::Peek::Shown;
        r.peekCell = 23;
        r.peekCard = 41;
    }) << "Peek: jack of clubs at row 3, column 4.";
    QTest::newRow("a peek over") << result([](TurnResult& r) { r.peek = TurnResult::Peek::Hidden; })
                                 << "Peek over. Score 57.";
}

void TestKeyboardPlay::announcementWords()
{
    QFETCH(TurnResult, result);
    QFETCH(QString, words);
    QCOMPARE(TurnAnnouncement(result), words);
}

// The frame announces what the real turns did, and the game's commands.
void TestKeyboardPlay::playIsAnnounced()
{
    const BoardAnnouncer& announcer = frame->Announcer();
    Board& board = frame->GameBoard();
    const auto [a, b] = MismatchedPair(*frame);
    ClickCell(*frame, a);
    QCOMPARE(announcer.LastAnnouncement(), CardName(board.cellImage[a]));
    ClickCell(*frame, b);
    QCOMPARE(announcer.LastAnnouncement(),
             QString("No match: %1, %2. Score 19.").arg(CardName(board.cellImage[a]), CardName(board.cellImage[b])));
    const auto [c, d] = MatchingPair(*frame);
    ClickCell(*frame, c);
    ClickCell(*frame, d);
    QCOMPARE(announcer.LastAnnouncement(), QString("Match: %1, %2. Score 24, 14 cards left.")
                                               .arg(CardName(board.cellImage[c]), CardName(board.cellImage[d])));
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QCOMPARE(announcer.LastAnnouncement(), QString("Game paused."));
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QCOMPARE(announcer.LastAnnouncement(), QString("Game resumed."));
    QTest::keyClick(frame.get(), Qt::Key_F3, Qt::ShiftModifier);  // restart while running: nothing to say
    QCOMPARE(announcer.LastAnnouncement(), QString("Game resumed."));
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QCOMPARE(announcer.LastAnnouncement(), QString("New game, 16 cards. Score 20."));
}

void TestKeyboardPlay::ringCellLeadsTheWords_data()
{
    QTest::addColumn<QString>("play");
    QTest::addColumn<bool>("ringLeads");
    QTest::newRow("a miss leaves the ring on the second card") << "miss" << true;
    QTest::newRow("a miss that reshuffles") << "reshuffle" << true;
    QTest::newRow("a match moves the ring, whose cell takes the focus") << "match" << false;
    QTest::newRow("F2 with the ring on the first card") << "new game in place" << true;
    QTest::newRow("F2 sends the ring to the first card") << "new game from afar" << false;
    QTest::newRow("a miss by the mouse, no ring shown") << "mouse miss" << false;
}

// After a verdict or a new game a player on the keys hears where the ring is
// first: the focus event of a ring that moved, or else the announcement,
// which then starts with the ring's cell.
void TestKeyboardPlay::ringCellLeadsTheWords()
{
    QFETCH(QString, play);
    QFETCH(bool, ringLeads);
    frame = MakeFrame([](GameSettings& s) {
        s.cardCount = 16;
        s.randomShuffle = 1;
        s.shuffleOdds = 5;
    });
    QVERIFY(frame);
    frame->Client()->setFocus();
    QTRY_VERIFY(frame->Client()->hasFocus());
    const BoardAnnouncer& announcer = frame->Announcer();
    const Board& board = frame->GameBoard();
    auto turnByKeys = [&](int cell) {
        QVERIFY(NavigateTo(*frame, cell));
        QTest::keyClick(frame->Client(), Qt::Key_Space);
    };
    int before = frame->FocusedPosition();
    if (play == "miss" || play == "reshuffle") {
        // Deals until a miss reshuffles, or not, as the row asks.
        for (int game = 0;; ++game) {
            QVERIFY2(game < 200, "no deal gave the miss asked for");
            GameRandom().Seed(uint32_t(game));
            const auto [a, b] = MismatchedPair(*frame);
            turnByKeys(a);
            turnByKeys(b);
            QTRY_VERIFY(announcer.LastAnnouncement().contains("No match: "));  // the release decided
            if (announcer.LastAnnouncement().endsWith("Cards reshuffled.") == (play == "reshuffle"))
                break;
            frame->NewGame();
        }
        before = frame->FocusedPosition();
    } else if (play == "match") {
        const auto [c, d] = MatchingPair(*frame);
        turnByKeys(c);
        turnByKeys(d);
        before = d;  // 16 cards: deal positions are cell numbers
        QTRY_VERIFY(announcer.LastAnnouncement().startsWith("Match: "));
    } else if (play == "new game in place" || play == "new game from afar") {
        QTest::keyClick(frame->Client(), Qt::Key_Right);
        if (play == "new game in place")
            QTest::keyClick(frame->Client(), Qt::Key_Left);
        before = frame->FocusedPosition();
        QTest::keyClick(frame.get(), Qt::Key_F2);
        QVERIFY(announcer.LastAnnouncement().endsWith("New game, 16 cards. Score 20."));
    } else {
        const auto [a, b] = MismatchedPair(*frame);
        ClickCell(*frame, a);
        ClickCell(*frame, b);
        QVERIFY(!frame->FocusRingShown());
    }
    const int ring = frame->FocusedPosition();
    QCOMPARE(ring != before, !ringLeads && play != "mouse miss");
    const QString cell = QString("Row %1, column %2, face down. ").arg(ring / 10 + 1).arg(ring % 10 + 1);
    QCOMPARE(announcer.LastAnnouncement().startsWith(cell), ringLeads);
    QVERIFY(!board.matched[frame->FocusedCell()]);
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
