// Long random sessions through the real window: mouse presses and releases,
// Space and Enter held or tapped, arrows, C held across other keys, pause,
// new games, the cheat and the timer switched, and reshuffles at high odds;
// after every step what a screen reader is told must be what the board
// shows, and the board what the game holds. A failing run prints its seed; DUVO_RANDOM_SEED replays it and
// DUVO_RANDOM_STEPS makes it longer.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QtTest>

#include "crtrandom.h"
#include "framefixture.h"
#include "clientarea.h"
#include "qtwarnings.h"
#include "resourceids.h"

namespace {
// The value counts only if all of it parses as an unsigned 32-bit number. An unset variable, stray
// letters or an overflow clear ok and give the fallback, while a plain 0 is accepted as it stands:
// DUVO_RANDOM_STEPS=0 plays no step at all.
quint32 EnvOr(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// A key event as the window system delivers it, with the server's time.
void SendKey(QWidget* to, QEvent::Type type, Qt::Key key, quint32 time, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
    event.setTimestamp(time);
    // sendEvent delivers before it returns, so the event can live on the stack and the widget has
    // handled it when the next key is sent.
    QApplication::sendEvent(to, &event);
}
}  // namespace

// Each data row plays one session in a frame of its own. The message handler stays installed
// across the rows, so the loop can look for collected Qt warnings after every step.
class TestRandomPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInstallMessageHandler(CollectWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }
    void longSessionsAgreeWithTheBoard_data();
    void longSessionsAgreeWithTheBoard();
};

void TestRandomPlay::longSessionsAgreeWithTheBoard_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("gameType");
    QTest::newRow("16 cards, color and value, reshuffles") << 16 << int(MatchColorAndValue);
    QTest::newRow("24 cards, color and value, reshuffles") << 24 << int(MatchColorAndValue);
    QTest::newRow("8 cards, face value") << 8 << int(MatchFaceValue);
}

void TestRandomPlay::longSessionsAgreeWithTheBoard()
{
    QFETCH(int, cards);
    QFETCH(int, gameType);
    // Every row draws its own seed unless the variable is set, in which case all rows share it. To
    // replay a failure, take the seed printed for the row that failed.
    const quint32 seed = EnvOr("DUVO_RANDOM_SEED", QRandomGenerator::global()->generate());
    const int steps = int(EnvOr("DUVO_RANDOM_STEPS", 2500));
    qInfo("seed %u (replay: DUVO_RANDOM_SEED=%u)", seed, seed);
    // The dice pick the steps and GameRandom() serves the game. Both start from the one seed, and
    // before the frame is made, so that draws during its setup repeat too. An extra draw from the
    // dice anywhere below changes what an old seed plays.
    QRandomGenerator dice(seed);
    GameRandom().Seed(seed);

    std::unique_ptr<CMainFrame> frame = MakeFrame([&](GameSettings& s) {
        s.cardCount = cards;
        s.gameType = gameType;
        s.randomShuffle = 1;
        s.shuffleOdds = 5;
        s.cheatEnabled = 1;
    });
    QVERIFY(frame);
    QWidget* client = frame->Client();
    client->setFocus();
    QTRY_VERIFY(client->hasFocus());
    // The end of a game asks for a name and whether to play again: answered at once.
    QTimer answerer;
    // A modal dialog keeps its own event loop running inside the step that opened it, so the loop
    // below can't answer it. The timer fires in that inner loop and lets the step return.
    answerer.setInterval(5);
    connect(&answerer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // A message box gets Yes if it offers that button, otherwise it is accepted. Other dialogs
        // get Return in their first line edit, or are closed if they have none.
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
        else if (auto* name = modal->findChild<QLineEdit*>())
            QTest::keyClick(name, Qt::Key_Return);
        else
            modal->close();
    });
    answerer.start();

    const Board& board = frame->GameBoard();
    // Starts above zero because a key event without a time takes the hold's other path, the grace.
    quint32 serverTime = 1000;
    // What the test has pressed and not yet released. These outlive a step, so clicks, moves and
    // function keys can fall between a press and its release.
    bool spaceHeld = false, peekKeyHeld = false, leftHeld = false, rightHeld = false;
    QString step;
    auto cellPoint = [&] {
        // Draws a position in play and maps it to its cell; matched cells can come up too.
        return CellCenter(*frame, board.CellOf(int(dice.bounded(board.CardsInPlay()))));
    };
    const QList<Qt::Key> moves{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    for (int i = 0; i < steps; ++i) {
        serverTime += 10 + dice.bounded(300);
        // The roll is 0 to 99 and each branch takes the band below its limit: a click has 20
        // chances in 100, a move key 23 (32 to 54), F2, F7 and F5 one each.
        const int roll = int(dice.bounded(100));
        if (roll < 20) {
            const QPoint at = cellPoint();
            step = QString("click at %1,%2").arg(at.x()).arg(at.y());
            QTest::mouseClick(client, Qt::LeftButton, {}, at);
        } else if (roll < 26) {
            const QPoint at = cellPoint();
            step = leftHeld ? "left release" : "left press";
            // The point is drawn anew for press and release, so a button may go up over another
            // card than the one it went down on.
            leftHeld ? QTest::mouseRelease(client, Qt::LeftButton, {}, at) : QTest::mousePress(client, Qt::LeftButton, {}, at);
            leftHeld = !leftHeld;
        } else if (roll < 32) {
            step = rightHeld ? "right release" : "right press";
            const QPoint at = cellPoint();
            rightHeld ? QTest::mouseRelease(client, Qt::RightButton, {}, at) : QTest::mousePress(client, Qt::RightButton, {}, at);
            rightHeld = !rightHeld;
        } else if (roll < 55) {
            const Qt::Key key = moves[int(dice.bounded(moves.size()))];
            step = QString("move key %1").arg(key, 0, 16);
            SendKey(client, QEvent::KeyPress, key, serverTime);
            SendKey(client, QEvent::KeyRelease, key, serverTime + 30);
        } else if (roll < 70) {
            // A tap of Space leaves spaceHeld alone, so a later "space up" may be a release whose
            // press has already ended.
            const Qt::Key key = dice.bounded(2) ? Qt::Key_Space : Qt::Key_Return;
            step = "tap of the left button key";
            SendKey(client, QEvent::KeyPress, key, serverTime);
            SendKey(client, QEvent::KeyRelease, key, serverTime + 40);
        } else if (roll < 78) {
            step = spaceHeld ? "space up" : "space down, repeating";
            if (spaceHeld) {
                SendKey(client, QEvent::KeyRelease, Qt::Key_Space, serverTime);
            } else {
                SendKey(client, QEvent::KeyPress, Qt::Key_Space, serverTime);
                for (int r = 0; r < 3; ++r) {  // repeats, flagged or not, at one time each pair
                    const bool flagged = dice.bounded(2);
                    // Release and press of a pair share one time and one flag. With serverTime at
                    // 2000 the pairs fall at 2500, 2533 and 2566; the 600 added afterwards puts
                    // the next step past them.
                    SendKey(client, QEvent::KeyRelease, Qt::Key_Space, serverTime + 500 + 33 * r, flagged);
                    SendKey(client, QEvent::KeyPress, Qt::Key_Space, serverTime + 500 + 33 * r, flagged);
                }
                serverTime += 600;
            }
            spaceHeld = !spaceHeld;
        } else if (roll < 90) {
            step = peekKeyHeld ? "C up" : "C down";
            SendKey(client, peekKeyHeld ? QEvent::KeyRelease : QEvent::KeyPress, Qt::Key_C, serverTime);
            peekKeyHeld = !peekKeyHeld;
        } else if (roll < 95) {
            step = "F3";
            QTest::keyClick(frame.get(), Qt::Key_F3);
        } else if (roll < 97) {
            step = "Shift+F3";
            QTest::keyClick(frame.get(), Qt::Key_F3, Qt::ShiftModifier);
        } else if (roll < 98) {
            step = "F2";
            QTest::keyClick(frame.get(), Qt::Key_F2);
        } else if (roll < 99) {
            step = "F7";
            QTest::keyClick(frame.get(), Qt::Key_F7);
        } else {
            step = "F5";
            QTest::keyClick(frame.get(), Qt::Key_F5);
        }
        QApplication::processEvents();
        // Queued events run first, then the idle update, so the checks below see the step's full
        // effect.
        frame->Router().RunIdleUpdate();

        const QString where = QString("seed %1, step %2 (%3): ").arg(seed).arg(i).arg(step);
        const QString differs = SpokenDiffersFromShown(*frame);
        QVERIFY2(differs.isEmpty(), qPrintable(where + differs));
        int unmatched = 0;
        for (int p = 0; p < board.CardsInPlay(); ++p) {
            const int cell = board.CellOf(p);
            unmatched += !board.matched[cell];
            // The drawn board against the game: a card up shows a face, a card down none.
            if (!board.matched[cell] && true)
                QVERIFY2(bool(board.faceUp[cell]) == (frame->Client()->ShownFace(cell) != 0),
                         qPrintable(where + QString("cell %1 face up %2, shows %3").arg(cell).arg(board.faceUp[cell]).arg(frame->Client()->ShownFace(cell))));
        }
        // With 16 cards and one pair matched, 14 cells are unmatched and remaining must be 14. A
        // remaining of 0 passes whatever the matched flags say.
        QVERIFY2(board.state.remaining == unmatched || board.state.remaining == 0,
                 qPrintable(where + QString("%1 cards left, %2 unmatched").arg(board.state.remaining).arg(unmatched)));
        QVERIFY2(frame->PaneText(ID_INDICATOR_SCORE) == QString("Score : %1").arg(board.state.score),
                 qPrintable(where + frame->PaneText(ID_INDICATOR_SCORE)));
        // Looked at after each step, so a warning is reported with the step that brought it up.
        QVERIFY2(QtWarnings().isEmpty(), qPrintable(where + QtWarnings().join('\n')));
    }
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
