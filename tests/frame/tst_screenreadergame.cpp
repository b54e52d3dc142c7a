// A whole 50-card game won by ear: real X key events with Orca running, and a
// player that knows only what Orca said and what it remembers of it. It moves
// by the arrows, turns by Space, and never asks Orca where it is.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <chrono>
#include <map>
#include <optional>
#include <set>

#include "crtrandom.h"
#include "framefixture.h"
#include "speechtranscript.h"

using namespace speech;

namespace {
constexpr qint64 kVerdictUsec = 150000;  // a verdict is heard within 150 ms of its key

qint64 NowUsec()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Counts the key presses that reach the board, after the accessibility bridge,
// so that a key the bridge lost is typed again; the player learns nothing else from it.
class KeyCounter : public QObject {
public:
    int presses = 0;
    qint64 releaseUsec = 0;       // when the last release reached the board
    qint64 announcementUsec = 0;  // when the last announcement was made

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::KeyPress;
        if (event->type() == QEvent::KeyRelease)
            releaseUsec = NowUsec();
        if (event->type() == QEvent::ChildAdded)
            announcementUsec = NowUsec();
        return false;
    }
};

const QRegularExpression kCellWords(R"(^Row (\d+), column (\d+), (.+)\.$)");
const QRegularExpression kCardWords(R"(^((?:ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king) of (?:clubs|spades|diamonds|hearts))\.?$)");
const QRegularExpression kVerdictWords(R"(^(No match|Match): (\w+ of \w+), (\w+ of \w+)\.)");
const QRegularExpression kTableWords(R"(table with (\d+) rows (\d+) columns)");

// Under the colour-and-value rule a card's partner has its rank and its colour.
bool Partners(const QString& a, const QString& b)
{
    auto rank = [](const QString& card) { return card.section(' ', 0, 0); };
    auto red = [](const QString& card) { return card.endsWith("diamonds") || card.endsWith("hearts"); };
    return a != b && rank(a) == rank(b) && red(a) == red(b);
}
}  // namespace

class TestScreenReaderGame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aWholeGameIsWonByEar();

private:
    // Types `key` until it reaches the board, then waits until Orca has said,
    // since the key, a line that `heard` accepts; returns the lines said.
    std::vector<Utterance> Press(const QString& key, const std::function<bool(const std::vector<Utterance>&)>& heard);
    // Arrows to `position`, learning where the ring is from each cell Orca names.
    void MoveTo(int position);
    int Distance(int a, int b) const { return std::abs(a / columns - b / columns) + std::abs(a % columns - b % columns); }
    std::optional<int> Nearest(const std::function<bool(int)>& wanted) const;

    // After "Cards reshuffled." every card not matched may lie elsewhere: all
    // seen before it is forgotten (and what was seen after, if it is heard late).
    void ForgetOnReshuffle();

    std::unique_ptr<CMainFrame> frame;
    KeyCounter keys;
    int reshuffles = 0;
    qint64 keyUsec = 0;  // when the last key was typed

    // The player's knowledge: the board's size, the ring's place, and the cards seen.
    int rows = 0, columns = 0;
    int ring = 0;
    std::map<int, QString> seen;  // face-down cards whose faces were heard, by deal position
    std::set<int> matched;
};

void TestScreenReaderGame::initTestCase()
{
    QVERIFY2(!TranscriptPath().isEmpty(), "run inside screenreader-session.sh");
    SetTimeSource([] { return int64_t(7654321); });  // the same deal and reshuffles every run
}

void TestScreenReaderGame::cleanupTestCase()
{
    qInfo("transcript: %s", qPrintable(Transcript()));
    frame.reset();
    SetTimeSource({});
}

void TestScreenReaderGame::ForgetOnReshuffle()
{
    const int heard = int(Transcript().count("Cards reshuffled."));
    if (heard > reshuffles)
        seen.clear();
    reshuffles = heard;
}

std::vector<Utterance> TestScreenReaderGame::Press(const QString& key,
                                                   const std::function<bool(const std::vector<Utterance>&)>& heard)
{
    ForgetOnReshuffle();
    const qint64 mark = TranscriptSize();
    const int before = keys.presses;
    keyUsec = NowUsec();
    if (!speech::Key(key, [&] { return keys.presses > before; }))
        return {};
    std::vector<Utterance> said;
    WaitFor(
        [&] {
            said = Utterances(mark);
            return heard(said);
        },
        kSpeechWaitMs);
    if (keys.presses - before != 1)
        qWarning("%s reached the board %d times", qPrintable(key), keys.presses - before);
    if (!heard(said)) {
        QStringList lines;
        for (const Utterance& u : said)
            lines << '[' + u.text + ']';
        qWarning("after %s, not heard what was awaited: %s", qPrintable(key), qPrintable(lines.join(' ')));
    }
    return said;
}

void TestScreenReaderGame::MoveTo(int position)
{
    auto cellNamed = [](const std::vector<Utterance>& said) {
        return std::any_of(said.begin(), said.end(), [](const Utterance& u) { return kCellWords.match(u.text).hasMatch(); });
    };
    for (int step = 0; step < 40 && ring != position; ++step) {
        const QString key = ring / columns != position / columns ? (ring / columns < position / columns ? "Down" : "Up")
                                                                 : (ring % columns < position % columns ? "Right" : "Left");
        const std::vector<Utterance> said = Press(key, cellNamed);
        QVERIFY2(cellNamed(said), qPrintable(key));
        // The first thing heard after a move is the ring's cell.
        const QRegularExpressionMatch cell = kCellWords.match(said.front().text);
        QVERIFY2(cell.hasMatch(), qPrintable(said.front().text));
        ring = (cell.captured(1).toInt() - 1) * columns + cell.captured(2).toInt() - 1;
    }
    QCOMPARE(ring, position);
}

std::optional<int> TestScreenReaderGame::Nearest(const std::function<bool(int)>& wanted) const
{
    std::optional<int> best;
    for (int p = 0; p < rows * columns; ++p)
        if (!matched.count(p) && wanted(p) && (!best || Distance(ring, p) < Distance(ring, *best)))
            best = p;
    return best;
}

void TestScreenReaderGame::aWholeGameIsWonByEar()
{
    frame = MakeFrame([](GameSettings& s) {
        s.cardCount = 50;
        s.gameType = MatchColorAndValue;
        s.randomShuffle = 1;
        s.shuffleOdds = 10;
    });
    QVERIFY(frame);
    frame->Client()->installEventFilter(&keys);
    frame->StatusBar()->installEventFilter(&keys);
    frame->Client()->setFocus();

    // The board takes the focus: its size, then the ring's cell.
    QVERIFY(Heard("Row 1, column 1, face down.", 0));
    const QRegularExpressionMatch size = kTableWords.match(Transcript(0));
    QVERIFY(size.hasMatch());
    rows = size.captured(1).toInt();
    columns = size.captured(2).toInt();
    ring = 0;
    QVERIFY(Quiet());

    // The dialogs of the won game: the name asked for, then Yes to another game.
    int answered = 0;
    QTimer answerer;
    answerer.setInterval(50);
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || answered > 1)
            return;
        if (auto* name = modal->findChild<QLineEdit*>(); name && answered == 0) {
            ++answered;
            name->setText("Ear");
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && answered == 1) {
            ++answered;
            box->button(QMessageBox::Yes)->click();
        }
    });
    answerer.start();

    // For each verdict, from its key: when the program made its announcement
    // and when the voice was given it; the program's part, from the key's
    // release reaching the board to the announcement; and Orca's, from the
    // announcement to the voice.
    std::vector<qint64> announcedUsec, heardUsec, madeUsec, readerUsec;
    bool won = false;
    auto faceDown = [&](int p) { return !seen.count(p); };
    while (!won) {
        // A pair already known, or else the nearest card not yet seen.
        ForgetOnReshuffle();
        std::optional<int> first, second;
        for (const auto& [p, card] : seen)
            for (const auto& [q, other] : seen)
                if (!first && Partners(card, other))
                    first = Distance(ring, p) <= Distance(ring, q) ? p : q, second = *first == p ? q : p;
        if (!first)
            first = Nearest(faceDown);
        QVERIFY(first);
        MoveTo(*first);
        if (QTest::currentTestFailed())
            return;
        const std::vector<Utterance> turned = Press("space", [](const std::vector<Utterance>& said) {
            return std::any_of(said.begin(), said.end(), [](const Utterance& u) { return kCardWords.match(u.text).hasMatch(); });
        });
        auto card = std::find_if(turned.begin(), turned.end(), [](const Utterance& u) { return kCardWords.match(u.text).hasMatch(); });
        QVERIFY(card != turned.end());
        const QString firstCard = kCardWords.match(card->text).captured(1);
        ForgetOnReshuffle();
        seen[*first] = firstCard;
        if (second && !seen.count(*second))  // forgotten meanwhile
            second.reset();
        if (!second)
            for (const auto& [q, other] : seen)
                if (q != *first && Partners(firstCard, other))
                    second = q;
        if (!second)
            second = Nearest([&](int p) { return p != *first && faceDown(p); });
        QVERIFY(second);
        MoveTo(*second);
        if (QTest::currentTestFailed())
            return;

        // The second card: its verdict, and the ring's cell before it.
        const std::vector<Utterance> judged = Press("space", [](const std::vector<Utterance>& said) {
            auto verdict = std::find_if(said.begin(), said.end(), [](const Utterance& u) { return kVerdictWords.match(u.text).hasMatch(); });
            // The verdict and its score, which the voice may be given apart.
            return std::any_of(verdict, said.end(), [](const Utterance& u) { return u.text.contains("Score "); });
        });
        const qint64 typed = keyUsec;
        auto verdict = std::find_if(judged.begin(), judged.end(), [](const Utterance& u) { return kVerdictWords.match(u.text).hasMatch(); });
        QVERIFY(verdict != judged.end());
        heardUsec.push_back(verdict->usec - typed);
        announcedUsec.push_back(keys.announcementUsec - typed);
        madeUsec.push_back(keys.announcementUsec - keys.releaseUsec);
        readerUsec.push_back(verdict->usec - keys.announcementUsec);
        const QRegularExpressionMatch words = kVerdictWords.match(verdict->text);
        QCOMPARE(words.captured(2), firstCard);
        const QString secondCard = words.captured(3);
        const bool match = words.captured(1) == "Match";
        if (match) {
            seen.erase(*first);
            seen.erase(*second);
            matched.insert(*first);
            matched.insert(*second);
            won = std::any_of(verdict, judged.end(), [](const Utterance& u) { return u.text.contains(", 0 cards left."); });
        } else {
            seen[*second] = secondCard;
        }
        if (won)
            break;
        // The first thing heard after the verdict's key is where the ring is.
        auto cardWords = std::find_if(judged.begin(), judged.end(), [](const Utterance& u) { return !kCardWords.match(u.text).hasMatch(); });
        QVERIFY(cardWords != judged.end());
        const QRegularExpressionMatch cell = kCellWords.match(cardWords->text);
        QVERIFY2(cell.hasMatch(), qPrintable(cardWords->text));
        QVERIFY(cardWords < verdict);
        ring = (cell.captured(1).toInt() - 1) * columns + cell.captured(2).toInt() - 1;
    }

    // Won: the name asked for, the Hall of Fame written, another game dealt.
    QVERIFY(WaitFor([&] { return answered == 2; }, kSpeechWaitMs));
    QCOMPARE(gameSettings.hallOfFame[0].name, std::string("Ear"));
    QCOMPARE(int(matched.size()), 50);

    auto median = [](std::vector<qint64> usec) {
        std::sort(usec.begin(), usec.end());
        return usec[usec.size() / 2];
    };
    auto figures = [&](const std::vector<qint64>& usec) {
        return QString("median %1 ms, worst %2 ms")
            .arg(median(usec) / 1000.0)
            .arg(*std::max_element(usec.begin(), usec.end()) / 1000.0);
    };
    qInfo("%zu verdicts, %d reshuffles", heardUsec.size(), reshuffles);
    qInfo("verdict heard after its key: %s", qPrintable(figures(heardUsec)));
    qInfo("verdict announced after its key: %s", qPrintable(figures(announcedUsec)));
    qInfo("the program, from the release at the board to the announcement: %s", qPrintable(figures(madeUsec)));
    qInfo("Orca, from the announcement to the voice: %s", qPrintable(figures(readerUsec)));
    // The program answers for its part: a release decides at once, where a
    // hold that waited to tell a repeat from a release took 250 ms each time.
    // The key's way through the X server and Orca, and Orca's speech after the
    // announcement, are the machine's and Orca's: on a busy machine Orca alone
    // may take longer than the whole allowance, and a loaded machine may hold
    // any process back for a while now and then, so the typical turn is judged.
    QVERIFY2(median(madeUsec) <= kVerdictUsec,
             qPrintable(QString("verdicts announced after their releases: %1").arg(figures(madeUsec))));
}

QTEST_MAIN(TestScreenReaderGame)
#include "tst_screenreadergame.moc"
