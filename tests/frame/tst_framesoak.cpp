// Soak through the real window: hundreds of whole games of random clicks, peeks, clock
// ticks and pauses, the end-of-game dialogs answered, the board checked after every step.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <fstream>
#include <random>
#include <unistd.h>

#include "framefixture.h"

namespace {

constexpr int kGames = 300;

// The address sanitizer holds freed memory in quarantine, so resident memory
// grows without a leak there; its leak checker reports leaks at exit instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentMemoryMeaningful = false;
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif

// Resident memory in bytes, from the kernel's page counts.
long long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// Null, or the first board invariant that does not hold. `peekHeld`: the
// right button is down, so the peeked card may be up as well.
const char* Violation(CMainFrame& frame, bool peekHeld)
{
    Board& board = frame.GameBoard();
    const BoardState& s = board.state;
    int unmatched = 0, upAndUnmatched = 0;
    for (int p = 0; p < board.CardsInPlay(); ++p) {
        const int cell = Board::CellNumber(p / s.columns, p % s.columns);
        if (!board.matched[cell]) {
            ++unmatched;
            upAndUnmatched += board.faceUp[cell] != 0;
        }
    }
    if (s.remaining % 2 != 0)
        return "remaining is odd";
    if (s.remaining != unmatched)
        return "remaining is not the number of unmatched cells in play";
    for (const auto& [key, cells] : KeyGroups(frame))
        if (cells.size() % 2 != 0)
            return "an unmatched key group of odd size";
    // Between steps no pair is being judged: only the open first card and a held peek are up.
    const int allowed = (s.firstPickNext == 0 ? 1 : 0) + (peekHeld && s.peekShown ? 1 : 0);
    if (upAndUnmatched > allowed || upAndUnmatched > 2)
        return "more cards face up than the open first card and the peek";
    if (s.peekShown && !peekHeld)
        return "a peek still shown after its release";
    return nullptr;
}

// The settings of game number `game`: 8 or 16 cards, every rule, the clock on
// every third game and random reshuffles on every fourth.
void SetUpGame(int game)
{
    gameSettings.cardCount = game % 2 ? 16 : 8;
    gameSettings.gameType = game % 3;
    gameSettings.timerEnabled = game % 3 == 1;
    gameSettings.randomShuffle = game % 4 == 3;
    gameSettings.shuffleOdds = 5;
}

}  // namespace

class TestFrameSoak : public QObject {
    Q_OBJECT
private slots:
    void hundredsOfGamesThroughTheWindow();
};

void TestFrameSoak::hundredsOfGamesThroughTheWindow()
{
    std::unique_ptr<CMainFrame> frame = MakeFrame([](GameSettings& s) {
        s.cheatEnabled = 1;
        s.cardCount = 8;
    });
    QVERIFY(frame);
    SetUpGame(0);
    frame->NewGame();
    QApplication::processEvents();

    // Every end of a game asks for a name (a high score) and whether to play
    // again: a name is typed, and the answer is always Yes, with the next
    // game's settings in place before its deal.
    int gamesEnded = 0, namesGiven = 0;
    QString unexpected;
    QTimer answerer;
    answerer.setInterval(2);
    connect(&answerer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!box->button(QMessageBox::Yes)) {
                unexpected = box->text();
                box->reject();
                return;
            }
            SetUpGame(++gamesEnded);
            box->button(QMessageBox::Yes)->click();
        } else if (auto* name = modal->findChild<QLineEdit*>()) {
            ++namesGiven;
            name->setText(QString("Soak %1").arg(namesGiven));
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            unexpected = modal->windowTitle();
            modal->close();
        }
    });
    answerer.start();

    // A fixed run unless DUVO_SOAK_SEED asks for another.
    const unsigned seed = qEnvironmentVariableIsSet("DUVO_SOAK_SEED") ? qEnvironmentVariableIntValue("DUVO_SOAK_SEED") : 20261222u;
    std::mt19937 random(seed);
    auto chance = [&](int percent) { return int(random() % 100) < percent; };
    auto within = [&](int cell) {
        const CellRect& r = frame->GameBoard().cellRect[cell];
        return QPoint(r.left + int(random() % (r.right - r.left)), r.top + int(random() % (r.bottom - r.top)));
    };
    ClientArea* client = frame->Client();
    long long residentAfterWarmUp = 0;
    int steps = 0, peeks = 0, ticks = 0, pauses = 0, peeksShown = 0, pausedSteps = 0;

    while (gamesEnded < kGames) {
        Board& board = frame->GameBoard();
        const BoardState& s = board.state;
        const int inPlay = board.CardsInPlay();
        const int gridCells = s.rows * s.columns;
        bool peekHeld = false;
        const int action = int(random() % 100);
        if (action < 70) {
            // A left click: mostly on a card, sometimes on the open card's
            // partner, a gap, a cell out of play or anywhere in the window.
            QPoint point;
            const int where = int(random() % 100);
            if (where < 35 && s.firstPickNext == 0) {
                const int open = Board::CellNumber(s.firstPickRow, s.firstPickCol);
                const int key = board.matchKey[board.CurrentGameType()][open];
                const std::vector<int> group = KeyGroups(*frame)[key];
                const int partner = group[random() % group.size()];
                point = within(partner);
            } else if (where < 80) {
                const int p = int(random() % inPlay);
                point = within(Board::CellNumber(p / s.columns, p % s.columns));
            } else if (where < 88) {
                // Just left of a cell: the gap between columns, or the margin.
                const int p = int(random() % inPlay);
                const CellRect& r = board.cellRect[Board::CellNumber(p / s.columns, p % s.columns)];
                point = QPoint(r.left - 1 - int(random() % 6), r.top + int(random() % (r.bottom - r.top)));
            } else if (where < 94 && inPlay < gridCells) {
                const int p = inPlay + int(random() % (gridCells - inPlay));
                point = within(Board::CellNumber(p / s.columns, p % s.columns));
            } else {
                point = QPoint(int(random() % client->width()), int(random() % client->height()));
            }
            QTest::mouseClick(client, Qt::LeftButton, {}, point);
        } else if (action < 80) {
            // The cheat peek, checked while the button is held.
            ++peeks;
            QTest::mousePress(client, Qt::RightButton, {}, within(0));
            peekHeld = true;
            peeksShown += s.peekShown != 0;
            if (const char* broken = Violation(*frame, peekHeld))
                QFAIL(qPrintable(QString("%1 (during a peek, step %2, seed %3)").arg(broken).arg(steps).arg(seed)));
            QTest::mouseRelease(client, Qt::RightButton, {}, within(0));
            peekHeld = false;
        } else if (action < 95) {
            ++ticks;
            frame->OnTimer();
        } else {
            ++pauses;
            QTest::keyClick(frame.get(), Qt::Key_F3);
        }
        // Paint what the step drew, as the event loop would between messages.
        QApplication::processEvents();
        ++steps;
        // The offscreen platform leaves no window active when a dialog
        // closes; a desktop gives the activation back to the main window.
        if (!frame->isActiveWindow()) {
            frame->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected dialog: " + unexpected));
        if (const char* broken = Violation(*frame, peekHeld))
            QFAIL(qPrintable(QString("%1 (step %2, game %3, seed %4)").arg(broken).arg(steps).arg(gamesEnded).arg(seed)));
        pausedSteps += s.gamePaused != 0;
        if (residentAfterWarmUp == 0 && gamesEnded >= 20)
            residentAfterWarmUp = ResidentBytes();
        // A long pause would only stall the soak: play resumes soon.
        if (s.gamePaused && chance(50))
            QTest::keyClick(frame.get(), Qt::Key_F3);
    }
    answerer.stop();

    const long long residentAtEnd = ResidentBytes();
    qInfo("%d games (%d names given), %d steps, %d peeks (%d shown), %d ticks, %d pauses; resident %.1f MB after "
          "20 games, %.1f MB at the end; seed %u",
          gamesEnded, namesGiven, steps, peeks, peeksShown, ticks, pauses, residentAfterWarmUp / 1048576.0,
          residentAtEnd / 1048576.0, seed);
    // The soak reached every part it means to: names, shown peeks and pauses.
    QVERIFY(namesGiven > 0);
    QVERIFY(peeksShown > 0);
    QVERIFY(pausedSteps > 0);
    if (kResidentMemoryMeaningful)
        QVERIFY2(residentAtEnd - residentAfterWarmUp < 20LL * 1024 * 1024, "resident memory grew by 20 MB or more");
}

QTEST_MAIN(TestFrameSoak)
#include "tst_framesoak.moc"
