// Soak: thousands of whole games through the core with random clicks, cheats,
// clock ticks, pauses and reshuffles, the board's invariants checked after every step.
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <random>

#include "boardtesting.h"

namespace {

// The buttons as a player holds them, and what the held left press did.
struct Hands {
    bool left = false, right = false;
    bool secondCardHeld = false;  // the held left press turned the second card of a pair
};

// Returns null or the first invariant that does not hold.
const char* Violation(const Board& b, const Hands& hands)
{
    // The checks run in an order that protects the later ones: a card or key is tested for range
    // before it serves as an index, and the face-up rules come after the deal itself has proved
    // sound.
    const BoardState& s = b.state;
    const int n = b.CardsInPlay();
    const int type = b.CurrentGameType();
    bool seen[kCellCount] = {};
    // groups counts the cards under a key, open just the unmatched ones among them.
    int groups[kCellCount] = {}, open[kCellCount] = {};  // a deal numbers fewer than 50 keys
    int matched = 0;
    int upAndUnmatched[kCellCount], upCount = 0;
    for (int p = 0; p < n; ++p) {
        const int cell = Cell(b, p);
        const int card = s.dealtCards[p];
        if (card < 0 || card >= n || seen[card])
            return "dealtCards is not a permutation";
        seen[card] = true;
        // Under MatchSuit card 49 shows image 49, the same as card 48 with its 48 + 1. Under the
        // other rules card 49 shows image 50 like its neighbours' pattern, card + 1.
        const bool shownKing = type == MatchSuit && card == 49;
        if (b.cellImage[cell] != (shownKing ? 49 : card + 1))
            return "a cell does not show its card";
        const int key = Key(b, cell);
        if (key != s.keyTable[shownKing ? 49 : card + 1])
            return "a cell does not carry its card's key";
        if (key < 0 || key >= kCellCount)
            return "a key out of the deal's numbering";
        ++groups[key];
        if (b.matched[cell]) {
            ++matched;
            if (!b.faceUp[cell])
                return "a matched card is face down";
        } else {
            ++open[key];
            if (b.faceUp[cell])
                upAndUnmatched[upCount++] = cell;
        }
    }
    if (s.remaining != n - matched)
        return "remaining is not the number of unmatched cards";
    if (s.remaining % 2 != 0)
        return "remaining is odd";
    // An odd number of open cards under one key would leave a card that can never be matched. Four
    // cards with two still open is fine for the wider rules; four with one open is not.
    for (int key = 0; key < kCellCount; ++key) {
        if (groups[key] % 2 != 0 || open[key] % 2 != 0)
            return "a key group of odd size";
        if (type == MatchColorAndValue && groups[key] != 0 && groups[key] != 2)
            return "a colour-and-value key group that is not a pair";
    }
    // Face up and unmatched: only the open first card, the peeked card, and
    // the second card while its press is held.
    int allowed[3], allowedCount = 0;
    // firstPickNext is 0 while one card lies open and waits for its partner. Turning the second
    // card sets it back to 1 before the release settles the pair, so the held press has to be
    // asked about separately to keep the first card allowed.
    if (s.firstPickNext == 0 || hands.secondCardHeld)
        allowed[allowedCount++] = Board::CellNumber(s.firstPickRow, s.firstPickCol);
    if (hands.secondCardHeld)
        allowed[allowedCount++] = Board::CellNumber(s.secondPickRow, s.secondPickCol);
    if (s.peekShown) {
        const int peek = Board::CellNumber(s.peekRow, s.peekCol);
        if (!b.faceUp[peek] || b.matched[peek])
            return "the peeked card is not up";
        allowed[allowedCount++] = peek;
    }
    for (int i = 0; i < upCount; ++i) {
        if (std::find(allowed, allowed + allowedCount, upAndUnmatched[i]) == allowed + allowedCount)
            return "a card is face up for no reason";
    }
    // The reverse of the loop above: that one forbids extra face-up cards, this one demands the
    // open first card.
    if (s.firstPickNext == 0 && !b.faceUp[Board::CellNumber(s.firstPickRow, s.firstPickCol)])
        return "the open first card is face down";
    if (s.gameWon && s.remaining != 0)
        return "won with cards left";
    return nullptr;
}

// Plays a copy of the board, every open card turned back, to the end.
bool Clearable(const Board& b)
{
    TestBoard copy;
    Board& c = copy.board;
    // The state is one struct, but the cell arrays live beside it in Board and are copied one by
    // one. An array added to Board that affects play needs its own copy here.
    c.state = b.state;
    std::memcpy(c.cellImage, b.cellImage, sizeof c.cellImage);
    std::memcpy(c.faceUp, b.faceUp, sizeof c.faceUp);
    std::memcpy(c.matched, b.matched, sizeof c.matched);
    std::memcpy(c.matchKey, b.matchKey, sizeof c.matchKey);
    std::copy(std::begin(b.cellRect), std::end(b.cellRect), std::begin(c.cellRect));
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!c.matched[cell])
            c.faceUp[cell] = 0;
    }
    // With all unmatched cards turned back there is no open first card and no peek, so the flags
    // must agree. A paused or won state is cleared as well, so that the copy can be played.
    c.state.firstPickNext = 1;
    c.state.peekShown = 0;
    c.state.gamePaused = 0;
    c.state.gameWon = 0;
    // A game is lost when its score reaches 0. About a million points keep the trial from ending
    // that way before the board is cleared.
    c.state.score = 1 << 20;
    const CrtRandom saved = GameRandom();  // the copy's reshuffles must not change the real game
    const Outcome outcome = c.state.remaining == 0 ? Outcome::Won : ClearBoard(c);
    GameRandom() = saved;
    return outcome == Outcome::Won && c.state.remaining == 0;
}

class Player {
public:
    // All choices come from this one seeded generator, so the same seed replays the same run.
    // Adding, removing or reordering a draw changes everything after it.
    explicit Player(uint32_t seed) : rng(seed) {}

    // n must be at least 1, since 0 would give the distribution an upper bound below its lower
    // one.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(int percent) { return Below(100) < percent; }

    // A point for the next left press: a card that matches the open one, any
    // face-down card, or anywhere at all.
    std::pair<int, int> Aim(const Board& b)
    {
        const int n = b.CardsInPlay();
        const BoardState& s = b.state;
        std::vector<int> targets;
        // With a card open, 60 percent of presses go for a match. When this branch is skipped or
        // finds nothing, the list stays empty and the wider choice below takes over.
        if (s.firstPickNext == 0 && Chance(60)) {
            const int first = Board::CellNumber(s.firstPickRow, s.firstPickCol);
            for (int p = 0; p < n; ++p) {
                const int cell = Cell(b, p);
                if (cell != first && !b.faceUp[cell] && Key(b, cell) == Key(b, first))
                    targets.push_back(cell);
            }
        }
        if (targets.empty() && Chance(85)) {
            for (int p = 0; p < n; ++p) {
                if (!b.faceUp[Cell(b, p)])
                    targets.push_back(Cell(b, p));
            }
        }
        // Reached on 15 percent of the wider choices and when no card is face down. The point may
        // hit a gap, a face-up card or nothing.
        if (targets.empty())
            return {Below(800), Below(540)};
        const CellRect& r = b.cellRect[targets[Below(int(targets.size()))]];
        // The offsets run from 0 to one less than the card's size, so the point stays on the card.
        // Braces fix the order of the draws: x first, then y.
        return {r.left + Below(kCardWidth), r.top + Below(kCardHeight)};
    }

private:
    std::mt19937 rng;
};

struct Totals {
    int won = 0, lost = 0, steps = 0, reshuffles = 0, peeks = 0;
};
}  // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void wholeGames_data()
    {
        QTest::addColumn<uint32_t>("seed");
        QTest::addColumn<int>("games");
        QTest::newRow("first run") << 1u << 1500;
        QTest::newRow("second run") << 20261222u << 1500;
    }
    void wholeGames()
    {
        QFETCH(uint32_t, seed);
        QFETCH(int, games);
        // Player and board live through all games of the row, so game 700 depends on the 699
        // before it, and a failure is reproduced by running the row from its start.
        Player player(seed);
        int64_t now = 1766361600;
        ResetGame(now);
        // The clock reads now by reference, so adding to the variable moves the game's time.
        SetTimeSource([&now] { return now; });
        Totals totals;
        TestBoard t;
        Board& b = t.board;
        for (int game = 0; game < games; ++game) {
            const int width = std::array{640, 800, 1024}[player.Below(3)];
            gameSettings.cardCount = kOfferedCardCounts[player.Below(width < kWideScreen ? 4 : 6)];
            gameSettings.gameType = player.Chance(50) ? MatchColorAndValue : 1 + player.Below(2);
            gameSettings.timerEnabled = player.Chance(50);
            gameSettings.timerBeep = player.Chance(30);
            gameSettings.cheatEnabled = player.Chance(80);
            gameSettings.randomShuffle = player.Chance(80);
            gameSettings.warnOnShuffle = 1;
            gameSettings.shuffleOdds = player.Chance(50) ? 5 : kOfferedShuffleOdds[player.Below(4)].value;
            gameSettings.soundEnabled[SoundCheat] = player.Chance(50);
            // Adds 0 or 1 second, so two games in a row may start within the same second.
            now += player.Below(2);
            t.view.calls.clear();
            // The first game must lay out the board. Later ones mostly keep the old grid, whatever
            // width was drawn, so the card count is capped at its cells: a 4 by 8 grid cuts 50 to
            // 32.
            if (game == 0 || player.Chance(5))
                b.Layout(width);
            else
                gameSettings.cardCount = std::min(gameSettings.cardCount, b.state.rows * b.state.columns);
            b.ClearForNewGame();
            b.DealCards(gameSettings.cardCount);

            Hands hands;
            Outcome outcome = Outcome::None;
            int step = 0;
            // The step limit turns a game that cannot end into a failure below instead of an
            // endless loop.
            for (; outcome == Outcome::None && step < 100000; ++step) {
                // Out of 1000: 560 left button, 120 right button, 280 clock ticks, 30 pauses, 5
                // stray releases and 5 new deals.
                const int roll = player.Below(1000);
                const int scoreBefore = b.state.score;
                if (roll < 560) {
                    if (!hands.left) {
                        const auto [x, y] = player.Aim(b);
                        const int up = int(std::count(b.faceUp, b.faceUp + kCellCount, 1));
                        b.LeftPress(x, y);
                        const bool turned = std::count(b.faceUp, b.faceUp + kCellCount, 1) > up;
                        // A press that raised the face-up count turned a card. If the next pick is
                        // then a first one again, the card just turned was the second of a pair.
                        hands.secondCardHeld = turned && b.state.firstPickNext == 1;
                    } else {
                        outcome = b.LeftRelease().outcome;
                        hands.secondCardHeld = false;
                    }
                    hands.left = !hands.left;
                } else if (roll < 680) {
                    if (!hands.right) {
                        b.RightPress();
                        totals.peeks += b.state.peekShown;
                    } else {
                        outcome = b.RightRelease().outcome;
                    }
                    hands.right = !hands.right;
                } else if (roll < 960) {
                    b.ClockTick(player.Chance(90));
                } else if (roll < 990) {
                    b.state.gamePaused = !b.state.gamePaused;  // as the pause and restart commands do
                } else if (roll < 995) {
                    outcome = b.LeftRelease().outcome;  // a release whose press never reached the board
                    // The stray release settles a held pair, but hands.left keeps its value, so
                    // the next left step may release once more.
                    hands.secondCardHeld = false;
                } else {
                    b.ClearForNewGame();  // F2 with or without a button held
                    b.DealCards(gameSettings.cardCount);
                    // The new deal has no picked pair. A flag left standing would let Violation
                    // excuse cards at the old pick positions.
                    hands.secondCardHeld = false;
                }
                if (const char* violation = Violation(b, hands))
                    QFAIL(qPrintable(QString("game %1 step %2: %3").arg(game).arg(step).arg(violation)));
                // A game may be lost from 10 points or fewer and must end at exactly 0: a loss
                // from 10 passes, one from 11 fails.
                if (outcome == Outcome::Lost && (b.state.score != 0 || scoreBefore > 10))
                    QFAIL(qPrintable(QString("game %1 step %2: lost from %3 points").arg(game).arg(step).arg(scoreBefore)));
                if (outcome == Outcome::Won && (b.state.remaining != 0 || b.state.gameWon != 1 || b.state.score < 0))
                    QFAIL(qPrintable(QString("game %1 step %2: won with cards left").arg(game).arg(step)));
                // Playing a whole copy is costly, so it is done on steps 0, 64, 128 and so on, and
                // once more after the game has ended.
                if (step % 64 == 0 && !Clearable(b))
                    QFAIL(qPrintable(QString("game %1 step %2: the board cannot be cleared").arg(game).arg(step)));
            }
            QVERIFY2(outcome != Outcome::None, "a game that never ended");
            if (!Clearable(b))
                QFAIL(qPrintable(QString("game %1 ended on a board that cannot be cleared").arg(game)));
            totals.steps += step;
            totals.won += outcome == Outcome::Won;
            totals.lost += outcome == Outcome::Lost;
            // Reshuffles are counted by their warning beep, which is why warnOnShuffle stays 1 in
            // this test. The view's calls were emptied at the start of the game, so none is
            // counted twice.
            totals.reshuffles += int(std::count_if(t.view.calls.begin(), t.view.calls.end(), [](const ViewCall& call) {
                return call.kind == ViewCall::Beep && call.beep == BeepKind::Warning;
            }));
        }
        qInfo("%d won, %d lost, %d steps, %d reshuffles, %d peeks", totals.won, totals.lost,
              totals.steps, totals.reshuffles, totals.peeks);
        // Both endings, reshuffles and peeks must really have been exercised.
        QVERIFY(totals.won > games / 10);
        QVERIFY(totals.lost > games / 10);
        QVERIFY(totals.reshuffles > games / 2);
        QVERIFY(totals.peeks > games);
    }
};

// No application object is created, so the board code must run without an event loop or widgets.
QTEST_APPLESS_MAIN(TestSoak)
#include "tst_soak.moc"
