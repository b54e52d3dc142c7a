// What a screen-reader player hears: a short game played by real X key
// events with Orca running, checked against the transcript of its speech.
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include "boardaccessible.h"
#include "crtrandom.h"
#include "framefixture.h"
#include "qtwarnings.h"
#include "speechtranscript.h"

using namespace speech;

namespace {
constexpr int kHoldMs = 1500;

// Counts the key events that reach the board, after the accessibility bridge.
class KeyCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::KeyPress;
        return false;
    }
};
}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aGameByKeysIsSpoken();

private:
    void Key(const QString& key, const std::function<bool()>& done);
    void MoveTo(int cell);
    QImage ScreenCell(int cell);
    std::unique_ptr<CMainFrame> frame;
};

void TestScreenReader::initTestCase()
{
    QVERIFY2(!TranscriptPath().isEmpty(), "run inside screenreader-session.sh");
    qInstallMessageHandler(CollectWarnings);
    SetTimeSource([] { return int64_t(1234567); });  // the same deal every run
}

void TestScreenReader::cleanupTestCase()
{
    frame.reset();
    SetTimeSource({});
    qInstallMessageHandler(nullptr);
}

// One key typed, and the program given the time to take it.
// Types `key` until `done`. Qt's accessibility bridge loses a key now and
// then when Orca answers it late (at the start above all); a player types it
// again, and so does the test, once the bridge has surely given up on it.
void TestScreenReader::Key(const QString& key, const std::function<bool()>& done)
{
    QVERIFY2(speech::Key(key, done), qPrintable(key));
}

// Arrows to `cell`, each move waited for: the ring moves as the key arrives.
void TestScreenReader::MoveTo(int cell)
{
    for (int step = 0; step < 30 && frame->FocusedCell() != cell; ++step) {
        const int here = frame->FocusedCell();
        const QString key = here / 10 != cell / 10 ? (here / 10 < cell / 10 ? "Down" : "Up")
                                                  : (here % 10 < cell % 10 ? "Right" : "Left");
        Key(key, [&] { return frame->FocusedCell() != here; });
    }
    QCOMPARE(frame->FocusedCell(), cell);
}

QImage TestScreenReader::ScreenCell(int cell)
{
    QApplication::processEvents();
    const CellRect& r = frame->GameBoard().cellRect[cell];
    const QPoint corner = frame->Client()->mapToGlobal(QPoint(r.left, r.top));
    QImage image = frame->screen()->grabWindow(0, corner.x(), corner.y(), kCardWidth, kCardHeight).toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

void TestScreenReader::aGameByKeysIsSpoken()
{
    frame = MakeFrame([](GameSettings& s) { s.cardCount = 24; });
    QVERIFY(frame);
    frame->Client()->setFocus();
    KeyCounter keys;
    frame->Client()->installEventFilter(&keys);
    Board& board = frame->GameBoard();
    auto card = [&board](int cell) { return CardName(board.cellImage[cell]); };

    // The board takes the focus: the table and its size, then the cell under
    // the ring, alone.
    QVERIFY(Heard("Duvo32 board. table with 3 rows 10 columns Row 1, column 1, face down.", 0));
    QVERIFY(Quiet());
    QCOMPARE(Transcript(0).count("Row "), 1);

    // Moves speak the cell the ring lands on, and only it, in another row too.
    const struct {
        const char* key;
        int cell;
        const char* words;
    } moves[] = {{"Right", 1, "Row 1, column 2, face down."},
                 {"End", 23, "Row 3, column 4, face down."},
                 {"Up", 13, "Row 2, column 4, face down."},
                 {"Home", 0, "Row 1, column 1, face down."},
                 {"Down", 10, "Row 2, column 1, face down."}};
    qint64 mark = 0;
    for (const auto& move : moves) {
        mark = TranscriptSize();
        Key(move.key, [&] { return frame->FocusedCell() == move.cell; });
        QVERIFY(Heard(move.words, mark));
        QVERIFY(Quiet());
        QCOMPARE(Transcript(mark), QString(move.words));
    }

    // A miss: the first card, then the second held on Space for 1.5 s,
    // whose face shows on the screen until the key goes up.
    const auto [a, b] = MismatchedPair(*frame);
    MoveTo(a);
    mark = TranscriptSize();
    Key("space", [&] { return board.faceUp[a] == 1; });
    QVERIFY(Heard(card(a), mark));
    MoveTo(b);
    const QImage back = ScreenCell(b);
    mark = TranscriptSize();
    const int pressesBefore = keys.presses;
    QVERIFY(Xdotool({"keydown", "space"}));
    // A hold lasts from when its press reaches the board: Orca is asked about
    // every key first, and answers seconds late on a busy machine.
    QVERIFY(WaitFor([&] { return board.faceUp[b] == 1; }, kSpeechWaitMs));
    Spin(kHoldMs);
    QVERIFY(SamePicture(ScreenCell(b), PictureOnBoard(board.cellImage[b])));
    QCOMPARE(board.faceUp[b], 1);
    QVERIFY(Xdotool({"keyup", "space"}));
    QVERIFY(WaitFor([&] { return board.faceUp[b] == 0; }, kSpeechWaitMs));
    QVERIFY(keys.presses - pressesBefore > 5);  // the key did repeat while held
    QVERIFY(WaitFor([&] { return ScreenCell(b) == back; }, kSpeechWaitMs));
    QCOMPARE(frame->State().score, 29);
    QVERIFY(Heard(card(b), mark));
    QVERIFY(Heard(QString("No match: %1, %2. Score 29.").arg(card(a), card(b)), mark));

    // A peek held on C for 1.5 s shows the partner of the open card and is
    // charged once.
    const int c = MatchingPair(*frame).first;
    MoveTo(c);
    mark = TranscriptSize();
    Key("space", [&] { return board.faceUp[c] == 1; });
    QVERIFY(Heard(card(c), mark));
    mark = TranscriptSize();
    QVERIFY(Xdotool({"keydown", "c"}));
    QVERIFY(WaitFor([&] { return frame->State().peekShown == 1; }, kSpeechWaitMs));
    Spin(kHoldMs);
    QCOMPARE(frame->State().peekShown, 1);
    const int d = Board::CellNumber(frame->State().peekRow, frame->State().peekCol);
    QVERIFY(Xdotool({"keyup", "c"}));
    QVERIFY(Heard(QString("Peek: %1 at row %2, column %3.").arg(card(d)).arg(d / 10 + 1).arg(d % 10 + 1), mark));
    QVERIFY(Heard("Peek over. Score 19.", mark));
    Spin(2 * KeyHold::kGraceMs);
    QCOMPARE(frame->State().score, 19);
    QCOMPARE(Transcript(mark).count("Peek over"), 1);

    // The match: the ring leaves the pair for the next card.
    MoveTo(d);
    mark = TranscriptSize();
    Key("space", [&] { return board.matched[d] == 1; });
    QVERIFY(Heard(QString("Match: %1, %2. Score 24, 22 cards left.").arg(card(c), card(d)), mark));

    mark = TranscriptSize();
    Key("F3", [&] { return frame->State().gamePaused == 1; });
    QVERIFY(Heard("Game paused.", mark));
    mark = TranscriptSize();
    Key("F3", [&] { return frame->State().gamePaused == 0; });
    QVERIFY(Heard("Game resumed.", mark));

    // The rest of the game, pair by pair, to the end. The dialogs that ask
    // for a name and whether to play again are spoken, then answered (the X
    // server has no window manager to hand them the keyboard).
    int answered = 0;
    QTimer answerer;
    answerer.setInterval(50);
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        const QString question = answered == 0 ? "Please Enter Your Name" : "Do you want to play again";
        if (!modal || answered > 1 || !Transcript(mark).contains(question))
            return;
        if (++answered == 1) {
            QLineEdit* name = modal->findChild<QLineEdit*>();
            QVERIFY(name);
            name->setText("Keys");
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            box->button(QMessageBox::Yes)->click();
        }
    });
    for (int pairs = frame->State().remaining / 2; pairs > 0; --pairs) {
        const auto [x, y] = MatchingPair(*frame);
        MoveTo(x);
        mark = TranscriptSize();
        Key("space", [&] { return board.faceUp[x] == 1; });
        QVERIFY(Heard(card(x), mark));
        MoveTo(y);
        mark = TranscriptSize();
        const QString match = QString("Match: %1, %2.").arg(card(x), card(y));
        if (pairs == 1)
            answerer.start();
        // The last match ends the game, whose answered dialogs deal anew.
        Key("space", [&] { return board.matched[y] == 1 || answered > 0; });
        QVERIFY(Heard(match, mark));
    }
    QVERIFY(Heard("You have achieved a great score", mark));
    QVERIFY(Heard("New game, 24 cards. Score 30.", mark));
    QCOMPARE(answered, 2);
    QCOMPARE(gameSettings.hallOfFame[0].name, std::string("Keys"));

    // Qt warns of nothing about the accessible objects. (Its bridge does
    // warn when Orca answers a key late, as it does while it sets up for a
    // new program; the bridge then delivers the key all the same.)
    const QStringList accessibility = QtWarnings().filter(QRegularExpression("ccessib|Fix my children"));
    QVERIFY2(accessibility.isEmpty(), qPrintable(accessibility.join('\n')));
    // The whole game as heard, for whoever reads the log.
    qInfo("transcript: %s", qPrintable(Transcript()));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
