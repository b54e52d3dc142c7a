// Playing with the keyboard alone, and the board as assistive technology sees it.
#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtTest>

#include "framefixture.h"

namespace {
int PositionOf(CMainFrame& frame, int cell) { return cell / 10 * frame.State().columns + cell % 10; }

// Moves the focus ring to `cell` with the arrow keys.
bool NavigateTo(CMainFrame& frame, int cell)
{
    for (int step = 0; step < 100 && frame.FocusedCell() != cell; ++step) {
        const int here = frame.FocusedCell();
        const Qt::Key across = here % 10 < cell % 10 ? Qt::Key_Right : Qt::Key_Left;
        if (here / 10 != cell / 10) {
            QTest::keyClick(frame.Client(), here / 10 < cell / 10 ? Qt::Key_Down : Qt::Key_Up);
            if (frame.FocusedCell() == here)  // blocked: go across first
                QTest::keyClick(frame.Client(), across);
        } else {
            QTest::keyClick(frame.Client(), across);
        }
    }
    return frame.FocusedCell() == cell;
}

QString Name(QAccessibleInterface* table, int index) { return table->child(index)->text(QAccessible::Name); }

// Any rank or suit as a whole word.
const QRegularExpression kCardWords(
    "\\b(ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king|clubs|spades|diamonds|hearts)\\b");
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
    void peekByHoldingC();
    void arrowsSkipMatchedAndStayInPlay();
    void focusRingNeverTouchesCardPixels();
    void pausedGameIgnoresPlayKeys();
    void cellNamesNeverRevealFaceDownCards();
    void matchIsAnnounced();

private:
    std::unique_ptr<CMainFrame> frame;
};

void TestKeyboardPlay::wholeGameWithKeyboardAlone()
{
    // Eight cards lie in one row, so left and right reach every card.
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
    for (auto& [key, cells] : KeyGroups(*frame)) {
        for (size_t i = 0; i + 1 < cells.size(); i += 2) {
            for (int cell : {cells[i], cells[i + 1]}) {
                if (frame->State().gameWon)
                    break;
                QVERIFY(NavigateTo(*frame, cell));
                QTest::keyClick(frame->Client(), i % 4 == 0 ? Qt::Key_Space : Qt::Key_Return);
            }
        }
    }
    QCOMPARE(gameSettings.hallOfFame[0].name, std::string("Keys"));
    QCOMPARE(gameSettings.hallOfFame[0].score, 10 * (10 + 4 * 5) + 100 * 8);
    QCOMPARE(frame->State().remaining, 8);  // a new game is dealt
}

void TestKeyboardPlay::peekByHoldingC()
{
    QTest::keyClick(frame->Client(), Qt::Key_Home);
    QTest::keyClick(frame->Client(), Qt::Key_Space);
    QTest::keyPress(frame->Client(), Qt::Key_C);
    QCOMPARE(frame->State().peekShown, 1);
    const int peeked = Board::CellNumber(frame->State().peekRow, frame->State().peekCol);
    QCOMPARE(frame->GameBoard().faceUp[peeked], 1);
    QCOMPARE(frame->State().score, 20);
    QTest::keyRelease(frame->Client(), Qt::Key_C);
    QCOMPARE(frame->State().peekShown, 0);
    QCOMPARE(frame->GameBoard().faceUp[peeked], 0);
    QCOMPARE(frame->State().score, 10);
}

void TestKeyboardPlay::arrowsSkipMatchedAndStayInPlay()
{
    // 16 cards on the 5 x 10 grid: row 0 and the first six cells of row 1.
    QTest::keyClick(frame->Client(), Qt::Key_End);
    QCOMPARE(frame->FocusedCell(), 15);
    QTest::keyClick(frame->Client(), Qt::Key_Right);
    QCOMPARE(frame->FocusedCell(), 15);
    QVERIFY(NavigateTo(*frame, 8));
    QTest::keyClick(frame->Client(), Qt::Key_Down);  // cell 18 is not in play
    QCOMPARE(frame->FocusedCell(), 8);
    QTest::keyClick(frame->Client(), Qt::Key_Up);
    QCOMPARE(frame->FocusedCell(), 8);

    // Match the cards at 1 and 2 as a mouse player would, then cross them.
    Board& board = frame->GameBoard();
    const int type = board.CurrentGameType();
    for (int cell = 0; cell < 16; ++cell)
        board.matchKey[type][cell] = cell / 2 + 100;  // pairs (0,1), (2,3), ...
    board.matchKey[type][1] = board.matchKey[type][2] = 99;
    board.matchKey[type][0] = board.matchKey[type][3] = 98;
    ClickCell(*frame, 1);
    ClickCell(*frame, 2);
    QCOMPARE(board.matched[1], 1);
    QTest::keyClick(frame->Client(), Qt::Key_Home);
    QCOMPARE(frame->FocusedCell(), 0);
    QTest::keyClick(frame->Client(), Qt::Key_Right);
    QCOMPARE(frame->FocusedCell(), 3);
    QTest::keyClick(frame->Client(), Qt::Key_Left);
    QCOMPARE(frame->FocusedCell(), 0);
    Q_UNUSED(PositionOf);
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

void TestKeyboardPlay::pausedGameIgnoresPlayKeys()
{
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QCOMPARE(frame->State().gamePaused, 1);
    QTest::keyClick(frame->Client(), Qt::Key_Space);
    QTest::keyClick(frame->Client(), Qt::Key_C);
    for (int cell = 0; cell < kCellCount; ++cell)
        QCOMPARE(frame->GameBoard().faceUp[cell], 0);
    QCOMPARE(frame->State().score, 20);
}

void TestKeyboardPlay::cellNamesNeverRevealFaceDownCards()
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(frame->Client());
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->childCount(), 16);
    QCOMPARE(Name(table, 0), QString("Row 1, column 1, face down"));
    QCOMPARE(Name(table, 12), QString("Row 2, column 3, face down"));
    QCOMPARE(table->child(12)->role(), QAccessible::Cell);

    QTest::keyClick(frame->Client(), Qt::Key_Home);
    QTest::keyClick(frame->Client(), Qt::Key_Space);
    const QString face = Name(table, 0);
    QVERIFY2(face.startsWith("Row 1, column 1, ") && face.endsWith(", face up"), qPrintable(face));
    QVERIFY(table->child(0)->state().focused);
    for (int i = 1; i < 16; ++i) {
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
            const QString text = table->child(i)->text(t);
            QVERIFY2(!text.contains(kCardWords), qPrintable(text));
        }
    }
    // A miss turns both back down, and the names say so again.
    const auto [a, b] = MismatchedPair(*frame);
    Q_UNUSED(a);
    const int first = 0;
    int other = b;
    if (frame->GameBoard().matchKey[frame->GameBoard().CurrentGameType()][other] ==
        frame->GameBoard().matchKey[frame->GameBoard().CurrentGameType()][first])
        other = a;
    ClickCell(*frame, other);
    QCOMPARE(Name(table, 0), QString("Row 1, column 1, face down"));
}

// The board's description carries the last announcement, which assistive
// technology reads out when the description changes.
void TestKeyboardPlay::matchIsAnnounced()
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(frame->Client());
    const auto [a, b] = MatchingPair(*frame);
    ClickCell(*frame, a);
    ClickCell(*frame, b);
    QCOMPARE(table->text(QAccessible::Description), QString("Match. Score 25."));
    QCOMPARE(Name(table, PositionOf(*frame, a)), QString("Row %1, column %2, matched").arg(a / 10 + 1).arg(a % 10 + 1));
    const auto [c, d] = MismatchedPair(*frame);
    ClickCell(*frame, c);
    QVERIFY(table->text(QAccessible::Description).endsWith(", face up"));
    ClickCell(*frame, d);
    QCOMPARE(table->text(QAccessible::Description), QString("No match. Score 24."));
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
