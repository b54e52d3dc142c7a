// Held keys on a real X server, pressed and released through XTest: the
// release of a repeat that reaches the board before the press that pairs
// with it has been read (the accessibility bridge hands on all it holds at
// once when the screen reader is slow to answer) leaves the hold on while
// the server still holds the key down; the key's real release ends it.
#include <QtTest>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "framefixture.h"
#include "keyeventtimes.h"

namespace {
// The X key codes of Space and C on the tests' X server.
constexpr std::uint8_t kSpaceCode = 65, kCCode = 54;

void FakeKey(std::uint8_t type, std::uint8_t code)
{
    xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_test_fake_input(connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
}

// A release of `key` as the bridge delivers it, a copy without its time,
// whose event the server sent with no press after it yet.
void DeliverEarlyRelease(QWidget* board, Qt::Key key, std::uint8_t code)
{
    KeyEventTimes::Instance().Record(false, code, 1);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, code, 0, 0,
                      key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    release.setTimestamp(0);
    QApplication::sendEvent(board, &release);
}
}  // namespace

class TestKeyHoldServer : public QObject {
    Q_OBJECT
private slots:
    void earlyRepeatReleaseKeepsTheHold_data();
    void earlyRepeatReleaseKeepsTheHold();
};

void TestKeyHoldServer::earlyRepeatReleaseKeepsTheHold_data()
{
    QTest::addColumn<bool>("peek");
    QTest::newRow("Space holds the second card of a miss") << false;
    QTest::newRow("C holds the peek") << true;
}

void TestKeyHoldServer::earlyRepeatReleaseKeepsTheHold()
{
    QFETCH(bool, peek);
    auto frame = MakeFrame([](GameSettings& s) { s.cardCount = 16; });
    QVERIFY(frame);
    frame->Client()->setFocus();
    QTRY_VERIFY(frame->Client()->hasFocus());
    const Board& board = frame->GameBoard();
    const auto [a, b] = MismatchedPair(*frame);

    QVERIFY(NavigateTo(*frame, a));
    FakeKey(XCB_KEY_PRESS, kSpaceCode);
    FakeKey(XCB_KEY_RELEASE, kSpaceCode);
    QTRY_COMPARE(board.faceUp[a], 1);

    // Shown while the key is held: the second card of a miss, or the peek.
    const Qt::Key key = peek ? Qt::Key_C : Qt::Key_Space;
    const std::uint8_t code = peek ? kCCode : kSpaceCode;
    auto shown = [&] { return peek ? frame->State().peekShown == 1 : board.faceUp[b] == 1; };
    if (!peek)
        QVERIFY(NavigateTo(*frame, b));
    FakeKey(XCB_KEY_PRESS, code);
    QTRY_VERIFY(shown());

    DeliverEarlyRelease(frame->Client(), key, code);
    QTest::qWait(2 * KeyHold::kGraceMs);
    QVERIFY(shown());

    FakeKey(XCB_KEY_RELEASE, code);
    QTRY_VERIFY(!shown());
    QCOMPARE(frame->State().score, peek ? 20 - 10 : 20 - 1);
}

QTEST_MAIN(TestKeyHoldServer)
#include "tst_keyholdserver.moc"
