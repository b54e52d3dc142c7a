// The rules of play: turning cards, judging pairs, the cheat peek, the clock and pauses.
#include <QtTest>

#include "boardtesting.h"

namespace {
// What a player could see change on the board.
struct Snapshot {
    BoardState state;
    std::vector<int> faceUp, matched, images;

    // The arrays are copied cell by cell over the full kCellCount, so a change in a cell beyond
    // the cards in play is noticed as well.
    explicit Snapshot(const Board& b)
        : state(b.state), faceUp(b.faceUp, b.faceUp + kCellCount), matched(b.matched, b.matched + kCellCount),
          images(b.cellImage, b.cellImage + kCellCount)
    {
    }
    // missedClick is not compared, because an ignored press sets it to 1 and the board would then
    // differ from a snapshot taken before the press. gamePaused, peekRow and peekCol are not
    // compared either, so a test that cares about them must check them itself. A new member of
    // BoardState counts only once it is added here.
    bool operator==(const Snapshot& o) const
    {
        const BoardState& a = state;
        const BoardState& b = o.state;
        return faceUp == o.faceUp && matched == o.matched && images == o.images && a.score == b.score &&
               a.remaining == b.remaining && a.firstPickNext == b.firstPickNext && a.firstPickRow == b.firstPickRow &&
               a.firstPickCol == b.firstPickCol && a.secondPickRow == b.secondPickRow &&
               a.secondPickCol == b.secondPickCol && a.peekShown == b.peekShown && a.gameWon == b.gameWon &&
               a.gameStarted == b.gameStarted;
    }
};

// A position counts the cards row by row over the columns in use: with 8 columns, position 10 is
// row 1, column 2. The board's arrays are indexed by cell number instead, which Cell() gives for a
// position.
int Row(const Board& b, int position) { return position / b.state.columns; }
int Column(const Board& b, int position) { return position % b.state.columns; }

// Mismatches until the score is `score` (no pair open afterwards).
void MissDownTo(Board& b, int score)
{
    // Each pass costs one point, so going from 10 down to 5 takes five misses. No card may be open
    // at the start, or the first click would complete a pair with it. The pair is looked up afresh
    // in each pass, and a score already at or below the target leaves the board alone.
    while (b.state.score > score) {
        const auto [p, q] = MismatchedPair(b);
        Click(b, p);
        Click(b, q);
    }
}
}  // namespace

// A test builds a board, brings it to a known state with clicks or by setting the state directly,
// and then looks at the returned result, the state or the calls the view recorded. Where calls are
// counted, the record is usually cleared just before the step under test, so that counts and
// indexes refer to that step alone. A function ending in _data supplies rows to the function of
// the same name, which runs once for each row.
class TestPlay : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and before each data row. The tests change the
    // global gameSettings and count on starting from the same settings each time.
    void init() { ResetGame(); }

    // Presses that turn nothing, and their releases, change nothing, not
    // even the check for a lost game.
    void turnsNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");  // unless the setup names a cell
        // The points fit a first card that covers x 8 to 78 and y 40 to 135, with the next column
        // 78 pixels further on: the right and bottom edges, 79 and 136, are already outside. A
        // ninth column would start at 8 + 78 * 8 = 632, so x 662 lies 30 pixels into it, where 8
        // cards leave no card to hit.
        QTest::newRow("between two columns") << "" << 82 << 60;
        QTest::newRow("right edge of a card") << "" << 79 << 60;
        QTest::newRow("bottom edge of a card") << "" << 20 << 136;
        QTest::newRow("between two rows") << "" << 20 << 138;
        QTest::newRow("above the board") << "" << 20 << 39;
        QTest::newRow("left of the board") << "" << 7 << 60;
        QTest::newRow("beyond the cards in play") << "" << 8 + 78 * 8 + 30 << 60;
        QTest::newRow("below the cards in play") << "" << 20 << 160;
        QTest::newRow("the open first card") << "first" << -1 << -1;
        QTest::newRow("a matched card") << "matched" << -1 << -1;
        QTest::newRow("the peeked card") << "peek" << -1 << -1;
    }
    void turnsNothing()
    {
        QFETCH(QString, setup);
        QFETCH(int, x);
        QFETCH(int, y);
        gameSettings.cardCount = 8;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        int target = -1;
        if (setup == "first") {
            target = 3;
            Click(b, target);
        } else if (setup == "matched") {
            const auto [p, q] = MatchingPair(b);
            Click(b, p);
            Click(b, q);
            target = q;
        } else if (setup == "peek") {
            Click(b, 0);
            b.RightPress();
            target = b.state.peekRow * b.state.columns + b.state.peekCol;
            QVERIFY(b.state.peekShown);
        }
        if (target >= 0) {
            const CellRect& r = b.cellRect[Cell(b, target)];
            x = r.left + 10;
            y = r.top + 10;
        }
        // A release that counts loses the game at 0 points, so Outcome::None below shows that the
        // ignored press switched off that check as well.
        b.state.score = 0;
        const Snapshot before(b);
        t.view.calls.clear();
        b.LeftPress(x, y);
        QCOMPARE(b.state.missedClick, 1);
        QCOMPARE(b.LeftRelease().outcome, Outcome::None);
        QVERIFY(Snapshot(b) == before);
        QVERIFY(t.view.calls.empty());
    }

    // Every press and release says what it did: the card it turned, the pair
    // it judged and its two cards, a reshuffle, the peek and its card, the
    // score and count after it, and the outcome.
    void turnResults_data()
    {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<int>("startScore");  // the score just before the turn
        QTest::addColumn<int>("pair");
        QTest::addColumn<bool>("reshuffled");
        QTest::addColumn<int>("peek");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("outcome");
        const int none = int(TurnResult::Pair::None), match = int(TurnResult::Pair::Match),
                  miss = int(TurnResult::Pair::Miss);
        const int noPeek = int(TurnResult::Peek::None), shown = int(TurnResult::Peek::Shown),
                  hidden = int(TurnResult::Peek::Hidden);
        const int going = int(Outcome::None), lost = int(Outcome::Lost), won = int(Outcome::Won);
        QTest::newRow("press beside the cards") << "beside" << 20 << none << false << noPeek << 20 << 16 << going;
        QTest::newRow("first card") << "first" << 20 << none << false << noPeek << 20 << 16 << going;
        QTest::newRow("second card") << "second" << 20 << none << false << noPeek << 20 << 16 << going;
        QTest::newRow("first card's release") << "first release" << 20 << none << false << noPeek << 20 << 16
                                              << going;
        // A match adds 5 and takes two cards out of play, 20 to 25 and 16 to 14; a miss costs 1
        // and leaves the count.
        QTest::newRow("match") << "match" << 20 << match << false << noPeek << 25 << 14 << going;
        QTest::newRow("miss") << "miss" << 20 << miss << false << noPeek << 19 << 16 << going;
        QTest::newRow("miss and reshuffle") << "reshuffle" << 20 << miss << true << noPeek << 19 << 16 << going;
        QTest::newRow("win") << "win" << 20 << match << false << noPeek << 25 << 0 << won;
        QTest::newRow("loss") << "miss" << 1 << miss << false << noPeek << 0 << 16 << lost;
        QTest::newRow("peek on") << "peek on" << 20 << none << false << shown << 20 << 16 << going;
        QTest::newRow("peek off") << "peek off" << 20 << none << false << hidden << 10 << 16 << going;
        QTest::newRow("peek off loses") << "peek off" << 5 << none << false << hidden << 0 << 16 << lost;
    }
    void turnResults()
    {
        QFETCH(QString, turn);
        QFETCH(int, startScore);
        QFETCH(int, pair);
        QFETCH(bool, reshuffled);
        QFETCH(int, peek);
        QFETCH(int, score);
        QFETCH(int, remaining);
        QFETCH(int, outcome);
        gameSettings.cardCount = 16;
        gameSettings.randomShuffle = turn == "reshuffle";
        // With odds of 5 the reshuffle row needs a roll that gives 2 modulo 5. The generator is
        // seeded for such a roll just before the turn, so that numbers drawn by the deal or the
        // setup cannot use it up.
        gameSettings.shuffleOdds = 5;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        if (turn == "win") {
            // Stops with one pair left, so that the match under test takes the count from 2 to 0
            // and wins. The points gained here do not matter, as the score is set later.
            while (b.state.remaining > 2) {
                const auto [p, q] = MatchingPair(b);
                Click(b, p);
                Click(b, q);
            }
        }
        const auto [p, q] = turn == "match" || turn == "win" ? MatchingPair(b) : MismatchedPair(b);
        const int first = Cell(b, p), second = Cell(b, q);
        // Read now because the judging release may reshuffle; afterwards cellImage could give
        // other cards for the same cells.
        const CardId firstCard = b.cellImage[first], secondCard = b.cellImage[second];
        const int partner = Cell(b, KeyGroups(b).at(Key(b, first)).back());
        if (turn != "first" && turn != "beside")
            Click(b, p);
        if (pair != int(TurnResult::Pair::None))
            Press(b, q);
        if (turn == "peek off")
            b.RightPress();
        // The roll after this pair reshuffles.
        GameRandom().Seed(SeedWhere([](CrtRandom& r) { return r.Rand() % 5 == 2; }));
        // Set after the setup, whose matches have already moved the score, so the row's number is
        // what the turn starts from.
        b.state.score = startScore;

        TurnResult result;
        if (turn == "beside")
            result = b.LeftPress(4, 60);
        else if (turn == "first")
            result = Press(b, p);
        else if (turn == "second")
            result = Press(b, q);
        else if (turn == "first release")
            result = b.LeftRelease();
        else if (turn == "peek on")
            result = b.RightPress();
        else if (turn == "peek off")
            result = b.RightRelease();
        else
            result = b.LeftRelease();

        const int turned = turn == "first" ? first : turn == "second" ? second : -1;
        QCOMPARE(result.turnedCell, turned);
        // 0 stands for no card here but is also a card number, the ace of clubs in
        // fiftyCardSuitKing, so turnedCell being -1 is what tells that nothing was turned.
        QCOMPARE(result.turnedCard, turned >= 0 ? b.cellImage[turned] : 0);
        QCOMPARE(int(result.pair), pair);
        const bool judged = pair != int(TurnResult::Pair::None);
        QCOMPARE(result.firstCell, judged ? first : -1);
        QCOMPARE(result.secondCell, judged ? second : -1);
        // The cards as judged, before a reshuffle exchanged them.
        QCOMPARE(result.firstCard, judged ? firstCard : 0);
        QCOMPARE(result.secondCard, judged ? secondCard : 0);
        QCOMPARE(result.reshuffled, reshuffled);
        QCOMPARE(int(result.peek), peek);
        const bool peeked = peek != int(TurnResult::Peek::None);
        QCOMPARE(result.peekCell, peeked ? partner : -1);
        QCOMPARE(result.peekCard, peeked ? b.cellImage[partner] : 0);
        QCOMPARE(result.score, score);
        QCOMPARE(b.state.score, score);
        QCOMPARE(result.remaining, remaining);
        QCOMPARE(b.state.remaining, remaining);
        QCOMPARE(int(result.outcome), outcome);
    }

    void cardEdges_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("top left corner") << 0 << 0;
        // The last pixel inside a card 71 wide and 96 high; one further right or down is outside,
        // as turnsNothing checks.
        QTest::newRow("bottom right corner") << 70 << 95;
    }
    void cardEdges()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        TestBoard t;
        NewGame(t.board, 800);
        const int cell = Board::CellNumber(2, 4);
        const CellRect& r = t.board.cellRect[cell];
        t.board.LeftPress(r.left + dx, r.top + dy);
        QCOMPARE(t.board.faceUp[cell], 1);
        QCOMPARE(t.board.state.missedClick, 0);
    }

    void mismatch()
    {
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        const auto [p, q] = MismatchedPair(b);
        QCOMPARE(Click(b, p).outcome, Outcome::None);
        // firstPickNext says whether the next press picks a first card. It goes to 0 when the
        // first card opens and back to 1 at the second press, before the pair is judged, so it
        // cannot tell whether a pair is waiting for its release.
        QCOMPARE(b.state.firstPickNext, 0);
        QCOMPARE(b.state.gameStarted, 1);
        t.view.calls.clear();

        // The second card is turned at the press and judged at the release.
        Press(b, q);
        QCOMPARE(b.faceUp[Cell(b, q)], 1);
        QCOMPARE(b.state.firstPickNext, 1);
        QCOMPARE(b.state.score, 60);
        QCOMPARE(t.view.calls.size(), size_t(1));
        QCOMPARE(t.view.calls[0].kind, ViewCall::Draw);
        // The flag as it stood when Draw was called: the board has to set faceUp first, or the
        // view would find the card still face down.
        QCOMPARE(t.view.calls[0].faceUpAtCall, 1);
        t.view.calls.clear();

        QCOMPARE(b.LeftRelease().outcome, Outcome::None);
        QCOMPARE(b.faceUp[Cell(b, p)], 0);
        QCOMPARE(b.faceUp[Cell(b, q)], 0);
        QCOMPARE(b.state.score, 59);
        QCOMPARE(b.state.remaining, 50);
        QCOMPARE(t.view.calls.size(), size_t(2));
        for (int i = 0; i < 2; ++i) {
            const ViewCall& call = t.view.calls[i];
            QCOMPARE(call.kind, ViewCall::Draw);
            QCOMPARE(call.faceUpAtCall, 0);  // drawn as backs
            QCOMPARE(call.row, Row(b, i == 0 ? p : q));
            QCOMPARE(call.column, Column(b, i == 0 ? p : q));
        }
    }

    void match_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("colour and value") << int(MatchColorAndValue);
        QTest::newRow("face value") << int(MatchFaceValue);
        QTest::newRow("suit") << int(MatchSuit);
    }
    void match()
    {
        QFETCH(int, type);
        gameSettings.gameType = type;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        const auto [p, q] = MatchingPair(b);
        // q is opened first, so the erase order checked below follows the order of picking and not
        // the order in which MatchingPair named the cards.
        Click(b, q);
        t.view.calls.clear();
        QCOMPARE(Click(b, p).outcome, Outcome::None);
        QCOMPARE(b.state.score, 65);
        QCOMPARE(b.state.remaining, 48);
        QCOMPARE(b.matched[Cell(b, p)], 1);
        QCOMPARE(b.matched[Cell(b, q)], 1);
        QCOMPARE(b.faceUp[Cell(b, p)], 1);  // a matched card stays face up
        QCOMPARE(b.faceUp[Cell(b, q)], 1);
        // One draw for the second card at its press, then two erases at the release. The match is
        // worth 5 points on top of 60.
        QCOMPARE(t.view.calls.size(), size_t(3));
        QCOMPARE(t.view.calls[0].kind, ViewCall::Draw);
        QCOMPARE(t.view.calls[1].kind, ViewCall::Erase);  // first pick, then second
        QCOMPARE(t.view.calls[1].row, Row(b, q));
        QCOMPARE(t.view.calls[1].column, Column(b, q));
        QCOMPARE(t.view.calls[2].kind, ViewCall::Erase);
        QCOMPARE(t.view.calls[2].row, Row(b, p));
        QCOMPARE(t.view.calls[2].column, Column(b, p));
    }

    // The king of spades shown as a king of clubs matches any club.
    void fiftyCardSuitKing()
    {
        gameSettings.gameType = MatchSuit;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        int shownKing = -1, realKing = -1, aceOfClubs = -1;
        for (int p = 0; p < 50; ++p) {
            // The conditional below chooses which variable receives p: card 49 goes to shownKing,
            // 48 to realKing and 0 to aceOfClubs. For other cards p is assigned to itself, which
            // changes nothing.
            const int card = b.state.dealtCards[p];
            (card == 49 ? shownKing : card == 48 ? realKing : card == 0 ? aceOfClubs : p) = p;
        }
        Click(b, shownKing);
        QCOMPARE(Click(b, realKing).outcome, Outcome::None);
        QCOMPARE(b.matched[Cell(b, shownKing)], 1);
        QCOMPARE(b.cellImage[Cell(b, shownKing)], 49);
        // A matched card cannot be turned again, so the second half needs a new deal before the
        // shown king can be paired with the ace.
        b.ClearForNewGame();
        b.DealCards(50);
        Click(b, aceOfClubs);
        Click(b, shownKing);
        QCOMPARE(b.matched[Cell(b, shownKing)], 1);
    }

    void firstCardReleaseChecksTheScore_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("finalScore");
        // Opening a first card costs nothing, so the score that was set is what the release
        // examines: 1 is enough to go on, 0 and -3 lose.
        QTest::newRow("1 point") << 1 << int(Outcome::None) << 1;
        QTest::newRow("0 points") << 0 << int(Outcome::Lost) << 0;
        QTest::newRow("negative, shown as 0") << -3 << int(Outcome::Lost) << 0;
    }
    void firstCardReleaseChecksTheScore()
    {
        QFETCH(int, score);
        QFETCH(int, outcome);
        QFETCH(int, finalScore);
        TestBoard t;
        NewGame(t.board);
        t.board.state.score = score;
        QCOMPARE(int(Click(t.board, 0).outcome), outcome);
        QCOMPARE(t.board.state.score, finalScore);
    }

    // The clock can take the score to 0 or below; the next release that is
    // not ignored loses the game unless it completes a matching pair.
    void lossByTheClock_data()
    {
        QTest::addColumn<int>("clockScore");
        QTest::addColumn<QString>("release");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("finalScore");
        QTest::newRow("first card at 0") << 0 << "first" << int(Outcome::Lost) << 0;
        QTest::newRow("first card below 0") << -7 << "first" << int(Outcome::Lost) << 0;
        QTest::newRow("mismatch at 0") << 0 << "mismatch" << int(Outcome::Lost) << 0;
        QTest::newRow("mismatch at 2") << 2 << "mismatch" << int(Outcome::None) << 1;
        // The 5 points are added before the check: from -4 the match reaches 1 and play goes on,
        // from -5 it only reaches 0 and the game is lost.
        QTest::newRow("match at 0") << 0 << "match" << int(Outcome::None) << 5;
        QTest::newRow("match at -4") << -4 << "match" << int(Outcome::None) << 1;
        QTest::newRow("match at -5") << -5 << "match" << int(Outcome::Lost) << 0;
    }
    void lossByTheClock()
    {
        QFETCH(int, clockScore);
        QFETCH(QString, release);
        QFETCH(int, outcome);
        QFETCH(int, finalScore);
        gameSettings.cardCount = 8;
        gameSettings.timerEnabled = 1;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        const auto [p, q] = release == "match" ? MatchingPair(b) : MismatchedPair(b);
        // Start the game and, unless the first card is the release under test, open it.
        Click(b, p);
        // For the first-card rows the miss closes p again, leaving 10 - 1 = 9 points, so that p
        // can be opened as a first card below.
        if (release == "first") {
            Click(b, q);
            QCOMPARE(b.state.score, 9);
        }
        // The clock counts only once a card has been turned. Without the click above, the score
        // would not fall and this loop would not end.
        while (b.state.score > clockScore)
            b.ClockTick(true);
        QCOMPARE(b.state.score, clockScore);
        const Outcome result = Click(b, release == "first" ? p : q).outcome;
        QCOMPARE(int(result), outcome);
        QCOMPARE(b.state.score, finalScore);
    }

    void lossByMisses()
    {
        gameSettings.cardCount = 8;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        // 8 cards start with 10 points, so the tenth miss takes the score from 1 to 0. The first
        // card of that pair still passes its own check at 1 point.
        for (int miss = 1; miss <= 10; ++miss) {
            const auto [p, q] = MismatchedPair(b);
            QCOMPARE(Click(b, p).outcome, Outcome::None);
            QCOMPARE(Click(b, q).outcome, miss < 10 ? Outcome::None : Outcome::Lost);
        }
        QCOMPARE(b.state.score, 0);
    }

    void winWithoutAMiss_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("finalScore");
        QTest::addColumn<int>("value");
        // Without a miss the final score is the starting score plus 5 for each pair: 10 + 4 * 5 =
        // 30 for 8 cards and 60 + 25 * 5 = 185 for 50. The value for 8 cards is then 30 * 10 + 8 *
        // 100 = 1100.
        QTest::newRow("8 colour and value") << 8 << int(MatchColorAndValue) << 0 << 30 << 1100;
        QTest::newRow("24 face value timed") << 24 << int(MatchFaceValue) << 1 << 90 << 4500;
        QTest::newRow("50 suit") << 50 << int(MatchSuit) << 0 << 185 << 6850;
        QTest::newRow("50 colour and value timed") << 50 << int(MatchColorAndValue) << 1 << 185 << 9350;
    }
    void winWithoutAMiss()
    {
        QFETCH(int, count);
        QFETCH(int, type);
        QFETCH(int, timer);
        QFETCH(int, finalScore);
        QFETCH(int, value);
        gameSettings.cardCount = count;
        gameSettings.gameType = type;
        gameSettings.timerEnabled = timer;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        for (int pair = 1; pair <= count / 2; ++pair) {
            const auto [p, q] = MatchingPair(b);
            QCOMPARE(Click(b, p).outcome, Outcome::None);
            QCOMPARE(Click(b, q).outcome, pair < count / 2 ? Outcome::None : Outcome::Won);
        }
        QCOMPARE(b.state.remaining, 0);
        QCOMPARE(b.state.gameWon, 1);
        QCOMPARE(b.state.score, finalScore);
        QCOMPARE(HallOfFameValue(b.state.score, count, timer), value);
        std::array<HallOfFameEntry, kHallOfFameRows> fresh = GameSettings{}.hallOfFame;
        QCOMPARE(InsertHallOfFame(fresh, value), 0);
    }

    void cheatPeek_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sound");
        QTest::newRow("colour and value") << int(MatchColorAndValue) << 1;
        QTest::newRow("face value") << int(MatchFaceValue) << 0;
        QTest::newRow("suit") << int(MatchSuit) << 1;
    }
    void cheatPeek()
    {
        QFETCH(int, type);
        QFETCH(int, sound);
        gameSettings.gameType = type;
        gameSettings.soundEnabled[SoundCheat] = sound;
        gameSettings.soundFile[SoundCheat] = "/sounds/cheat.wav";
        gameSettings.soundFile[SoundWin] = "/sounds/win.wav";
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        // In a group of four or more, match its first two cards and open its
        // last: the peek shows the first card of the group still face down.
        std::vector<int> group = KeyGroups(b).begin()->second;
        int expected = group[0];
        if (group.size() >= 4) {
            Click(b, group[0]);
            Click(b, group[1]);
            expected = group[2];
        }
        Click(b, group.back());
        const int score = b.state.score;
        t.view.calls.clear();

        b.RightPress();
        const int peek = Cell(b, expected);
        QCOMPARE(b.state.peekShown, 1);
        QCOMPARE(b.state.peekRow, Row(b, expected));
        QCOMPARE(b.state.peekCol, Column(b, expected));
        QCOMPARE(b.faceUp[peek], 1);
        QCOMPARE(b.state.score, score);  // the press costs nothing
        QCOMPARE(t.view.calls.size(), size_t(1 + sound));
        QCOMPARE(t.view.calls[0].kind, ViewCall::Draw);
        QCOMPARE(t.view.calls[0].faceUpAtCall, 1);
        if (sound) {
            QCOMPARE(t.view.calls[1].kind, ViewCall::Sound);
            QCOMPARE(t.view.calls[1].path, std::string("/sounds/cheat.wav"));
        }
        t.view.calls.clear();

        QCOMPARE(b.RightRelease().outcome, Outcome::None);
        QCOMPARE(b.state.peekShown, 0);
        QCOMPARE(b.faceUp[peek], 0);
        QCOMPARE(b.faceUp[Cell(b, group.back())], 1);  // the first card stays open
        QCOMPARE(b.state.score, score - 10);
        QCOMPARE(t.view.calls.size(), size_t(1));
        QCOMPARE(t.view.calls[0].faceUpAtCall, 0);
    }

    void peekAtFivePointsLoses()
    {
        gameSettings.cardCount = 8;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        // Five misses take the 10 points to 5, so the first card's release below does not lose
        // yet. The peek then brings the score to 5 - 10 = -5, shown as 0.
        MissDownTo(b, 5);
        Click(b, 0);
        b.RightPress();
        QCOMPARE(b.RightRelease().outcome, Outcome::Lost);
        QCOMPARE(b.state.score, 0);
    }

    // The right button shows nothing, but its release still loses a game
    // whose score is 0 or less.
    void peekShowsNothing_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("no card up") << "none";
        QTest::newRow("second card held") << "second";
        QTest::newRow("cheating off") << "off";
    }
    void peekShowsNothing()
    {
        QFETCH(QString, situation);
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        const auto [p, q] = MismatchedPair(b);
        if (situation != "none")
            Click(b, p);
        // A press without its release: both cards are up and firstPickNext is already 1, so there
        // is no single open card left for a peek to match.
        if (situation == "second")
            Press(b, q);
        if (situation == "off")
            gameSettings.cheatEnabled = 0;
        const Snapshot before(b);
        t.view.calls.clear();
        b.RightPress();
        QVERIFY(Snapshot(b) == before);
        QVERIFY(t.view.calls.empty());
        // Set only now, so that the comparison above is not disturbed by the changed score, and
        // the release then has a losing score to find.
        b.state.score = 0;
        QCOMPARE(b.RightRelease().outcome, Outcome::Lost);
        QVERIFY(t.view.calls.empty());
    }

    void clockTick_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("timer");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("paused");
        QTest::addColumn<int>("beep");
        QTest::addColumn<int>("change");
        QTest::newRow("counts") << true << 1 << true << 0 << 0 << -1;
        QTest::newRow("counts and beeps") << true << 1 << true << 0 << 1 << -1;
        QTest::newRow("before the first card") << true << 1 << false << 0 << 1 << 0;
        QTest::newRow("paused") << true << 1 << true << 1 << 1 << 0;
        QTest::newRow("window not active") << false << 1 << true << 0 << 1 << 0;
        QTest::newRow("timer off") << true << 0 << true << 0 << 1 << 0;
    }
    void clockTick()
    {
        QFETCH(bool, active);
        QFETCH(int, timer);
        QFETCH(bool, started);
        QFETCH(int, paused);
        QFETCH(int, beep);
        QFETCH(int, change);
        gameSettings.timerEnabled = timer;
        gameSettings.timerBeep = beep;
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        // Opening a first card starts the clock and costs nothing, so the score is still 60 when
        // the ticks begin.
        if (started)
            Click(b, 0);
        b.state.gamePaused = paused;
        t.view.calls.clear();
        for (int tick = 0; tick < 70; ++tick)  // on past 0: the clock never ends a game
            b.ClockTick(active);
        // 70 ticks from 60 points end at -10: the clock does not stop at 0 or lift a negative
        // score.
        QCOMPARE(b.state.score, 60 + 70 * change);
        QCOMPARE(t.view.Count(ViewCall::Beep), change ? 70 * beep : 0);
        for (const ViewCall& call : t.view.calls)
            QCOMPARE(call.beep, BeepKind::Simple);
        // No calls but beeps: a tick changes the score without asking the view to draw anything.
        QCOMPARE(int(t.view.calls.size()), t.view.Count(ViewCall::Beep));
    }

    void pausedButtonsChangeNothing()
    {
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        Click(b, 0);
        b.state.gamePaused = 1;
        // At 0 points a release that counted would lose the game, so Outcome::None for both
        // buttons shows that the pause stopped them before the check.
        b.state.score = 0;
        const Snapshot before(b);
        t.view.calls.clear();
        Press(b, 1);
        QCOMPARE(b.LeftRelease().outcome, Outcome::None);
        b.RightPress();
        QCOMPARE(b.RightRelease().outcome, Outcome::None);
        QVERIFY(Snapshot(b) == before);
        QVERIFY(t.view.calls.empty());
    }

    // A pause that comes while a button is held does not swallow the release:
    // the pair is still judged and the peek still turned back and charged.
    void pauseWhileAButtonIsHeld()
    {
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        const auto [p, q] = MismatchedPair(b);
        Click(b, p);
        Press(b, q);
        // The press came before the pause, and that is what decides: in pausedButtonsChangeNothing
        // the press comes after it and its release is ignored.
        b.state.gamePaused = 1;
        QCOMPARE(b.LeftRelease().outcome, Outcome::None);
        QCOMPARE(b.faceUp[Cell(b, p)], 0);
        QCOMPARE(b.faceUp[Cell(b, q)], 0);
        QCOMPARE(b.state.score, 59);
        b.state.gamePaused = 0;

        Click(b, p);
        b.RightPress();
        QCOMPARE(b.state.peekShown, 1);
        const int peek = Board::CellNumber(b.state.peekRow, b.state.peekCol);
        b.state.gamePaused = 1;
        QCOMPARE(b.RightRelease().outcome, Outcome::None);
        QCOMPARE(b.state.peekShown, 0);
        QCOMPARE(b.faceUp[peek], 0);
        QCOMPARE(b.state.score, 49);
    }

    // A release whose press belonged to the game before a new deal, or that
    // has no press at all, changes nothing.
    void releaseWithoutItsPress()
    {
        TestBoard t;
        Board& b = t.board;
        NewGame(b);
        const auto [p, q] = MismatchedPair(b);
        Click(b, p);
        Click(b, q);
        const Snapshot afterPair(b);
        // Click has already released the button once; this second release must not judge the pair
        // again and cost another point.
        QCOMPARE(b.LeftRelease().outcome, Outcome::None);
        QVERIFY(Snapshot(b) == afterPair);

        Click(b, p);
        Press(b, q);
        // The second card is still held here. The new deal has to forget the press, or the release
        // below would judge a pair from the old game on the new cards.
        b.ClearForNewGame();
        b.DealCards(gameSettings.cardCount);
        const Snapshot fresh(b);
        QCOMPARE(b.LeftRelease().outcome, Outcome::None);
        QVERIFY(Snapshot(b) == fresh);
    }

    // A press on a cell does exactly what a press at a point inside it does,
    // and a press beside the cards what cell -1 does.
    void pressOnACellIsAPressInsideIt_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("position");  // -1: beside the cards
        QTest::newRow("a face-down card") << "" << 5;
        QTest::newRow("the second card of a pair") << "first" << 6;
        QTest::newRow("the open first card") << "first" << 3;
        // -2 is replaced once the deal shows where a matching pair lies. The 8 in the next row
        // names a real cell that holds no card.
        QTest::newRow("a matched card") << "matched" << -2;
        QTest::newRow("a cell beyond the cards in play") << "" << 8;
        QTest::newRow("beside the cards") << "" << -1;
        QTest::newRow("a card while paused") << "paused" << 5;
    }
    void pressOnACellIsAPressInsideIt()
    {
        QFETCH(QString, setup);
        QFETCH(int, position);
        gameSettings.cardCount = 8;
        // The two boards are compared card by card at the end, so both must receive the same deal;
        // a pair found on byCell.board is also clicked on both.
        TestBoard byCell, byPoint;
        for (Board* b : {&byCell.board, &byPoint.board}) {
            NewGame(*b);
            if (setup == "first")
                Click(*b, 3);
            if (setup == "paused")
                b->Pause();
        }
        if (setup == "matched") {
            const auto [p, q] = MatchingPair(byCell.board);
            for (Board* b : {&byCell.board, &byPoint.board}) {
                Click(*b, p);
                Click(*b, q);
            }
            position = q;
        }
        byCell.view.calls.clear();
        byPoint.view.calls.clear();
        // A position of 8 still gives a cell number, so PressCell gets a cell without a card and
        // must turn nothing itself. CellAtPoint gives -1 for a point in that place.
        const int cell = position < 0 ? -1 : Cell(byCell.board, position);
        // A corner inside the card, or the gap between the first two columns.
        const CellRect& r = byPoint.board.cellRect[position < 0 ? 0 : cell];
        // right and bottom lie just outside the card: right + 3 falls in the 7-pixel gap between
        // columns, and bottom - 1 is the last pixel row inside.
        const QPoint point = position < 0 ? QPoint(r.right + 3, r.top + 20) : QPoint(r.left, r.bottom - 1);
        QCOMPARE(byPoint.board.CellAtPoint(point.x(), point.y()), position >= 0 && position < 8 ? cell : -1);
        const TurnResult a = byCell.board.PressCell(cell);
        const TurnResult b = byPoint.board.LeftPress(point.x(), point.y());
        QCOMPARE(a.turnedCell, b.turnedCell);
        QCOMPARE(a.turnedCard, b.turnedCard);
        QCOMPARE(a.score, b.score);
        QCOMPARE(byCell.board.state.missedClick, byPoint.board.state.missedClick);
        QVERIFY(Snapshot(byCell.board) == Snapshot(byPoint.board));
        QCOMPARE(byCell.view.calls.size(), byPoint.view.calls.size());
        QCOMPARE(byCell.board.LeftRelease().pair, byPoint.board.LeftRelease().pair);
        QVERIFY(Snapshot(byCell.board) == Snapshot(byPoint.board));
    }

    // Pause and resume say whether they changed the game; the first deal
    // happens once; the score clamp only lifts a negative score.
    void boardOperations()
    {
        TestBoard t;
        Board& b = t.board;
        b.Layout(1024);
        QVERIFY(b.NeedsFirstDeal());
        // Set to 0 so that the 1 found after the deal shows it was reset by the deal.
        b.state.firstPickNext = 0;
        QVERIFY(b.DealFirstGame());
        QCOMPARE(b.state.firstPickNext, 1);
        QCOMPARE(b.state.score, 60);
        QCOMPARE(t.view.Count(ViewCall::Clock), 0);
        const Snapshot dealt(b);
        // A second call has to refuse and leave the cards, or it would replace a game already
        // under way.
        QVERIFY(!b.DealFirstGame());
        QVERIFY(Snapshot(b) == dealt);

        // Each call returns true only when it changes the paused flag: a Resume without a pause
        // and a second Pause both return false.
        QVERIFY(!b.Resume());
        QVERIFY(b.Pause());
        QCOMPARE(b.state.gamePaused, 1);
        QVERIFY(!b.Pause());
        QVERIFY(b.Resume());
        QCOMPARE(b.state.gamePaused, 0);

        b.state.score = -3;
        b.ClampScore();
        QCOMPARE(b.state.score, 0);
        b.state.score = 7;
        b.ClampScore();
        QCOMPARE(b.state.score, 7);
    }

    // The rules read the settings record and the generator they were given,
    // never the program's own.
    void rulesReadTheirOwnInputs()
    {
        // The program's settings disagree with the board's own on both points, so reading the
        // wrong record would show as 50 cards and 60 points, or as a peek.
        gameSettings.cardCount = 50;
        gameSettings.cheatEnabled = 1;
        GameSettings own;
        own.cardCount = 16;
        own.cheatEnabled = 0;
        CrtRandom random;
        const CrtRandom program = GameRandom();
        RecordingView view;
        Board b(view, own, random);
        view.board = &b;
        b.Layout(1024);
        b.ClearForNewGame();
        b.DealCards(own.cardCount);
        QCOMPARE(b.CardsInPlay(), 16);
        QCOMPARE(b.state.score, 20);
        // Both are copies, so drawing from them leaves the program's generator alone. Equal next
        // numbers mean that the deal took none from it.
        CrtRandom untouched = program, now = GameRandom();
        QCOMPARE(now.Rand(), untouched.Rand());
        Click(b, 0);
        QCOMPARE(b.RightPress().peek, TurnResult::Peek::None);
        // The board sees this change without being rebuilt, so it works on own itself and not on a
        // copy; own must therefore live as long as the board.
        own.cheatEnabled = 1;
        QCOMPARE(b.RightPress().peek, TurnResult::Peek::Shown);
    }
};

QTEST_APPLESS_MAIN(TestPlay)
#include "tst_play.moc"
