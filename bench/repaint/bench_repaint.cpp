// Benchmark: repaints of the real main window's board at device pixel ratios 1, 2 and 3, beside plain blit loops.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backimages.h"
#include "benchbitmap.h"
#include "benchsupport.h"
#include "board.h"
#include "cbackpalette.h"
#include "cdib.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "gamesettings.h"
#include "screenwidth.h"

extern char** environ;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// A shown main window with a fresh 50-card deal on default settings, as the program makes it.
std::unique_ptr<CMainFrame> MakeFrame(const std::function<void(GameSettings&)>& setup = {})
{
    gameSettings = GameSettings();
    gameSettings.cardCount = 50;
    if (setup)
        setup(gameSettings);
    screenWidth = ScreenWidth();
    delete backDib;
    backDib = new CDIB;
    delete backPalette;
    backPalette = new CBackPalette;
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->Create(QRect(30, 30, 800, 620)))
        return nullptr;
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        return nullptr;
    QApplication::processEvents();
    return frame;
}

// Shows what the repaint left pending, as the event loop would.
void Flush(QWidget& window) { QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest); }

void FullRepaint(CMainFrame& frame)
{
    frame.InvalidateBoard();
    frame.Client()->repaint();
}

// The floor of every figure: pixels written into an image the size of the
// client area in device pixels, with nothing else done. For the whole board
// each pixel is written once from a colour by Qt's own fill, reading nothing
// (a copy of a prepared board reads as much again and is slower than the
// program at ratio 2): the least any repaint of the whole area can cost.
class BlitFloor {
public:
    BlitFloor(QSize size, qreal dpr)
        : target(size * dpr, QImage::Format_RGB32), card(QSize(kCardWidth, kCardHeight) * dpr, QImage::Format_RGB32),
          dpr(dpr)
    {
        card.fill(QColor(0, 0, 128));
        target.fill(QColor(128, 128, 128));
    }

    // Writes every pixel of the area once.
    void Board() { target.fill(QColor(128, 128, 128)); }

    // The pixels a board of 50 face-down cards holds: the area filled, then
    // each card copied into place with memcpy.
    void BoardOfCards(int top)
    {
        Board();
        for (int row = 0; row < kMaxRows; ++row)
            for (int column = 0; column < kMaxColumns; ++column)
                Card(8 + 78 * column, top + 100 * row);
    }

    // Copies one card picture to its place, given in logical pixels.
    void Card(int x, int y)
    {
        const int left = qRound(x * dpr), top = qRound(y * dpr);
        const size_t bytes = size_t(card.width()) * sizeof(QRgb);
        for (int line = 0; line < card.height() && top + line < target.height(); ++line)
            std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(top + line)) + left, card.constScanLine(line),
                        std::min(bytes, size_t(target.width() - left) * sizeof(QRgb)));
    }

    // Paints one card's rectangle over with a colour.
    void Erase(int x, int y)
    {
        const int left = qRound(x * dpr), top = qRound(y * dpr);
        for (int line = 0; line < card.height() && top + line < target.height(); ++line) {
            QRgb* row = reinterpret_cast<QRgb*>(target.scanLine(top + line)) + left;
            std::fill(row, row + std::min(card.width(), target.width() - left), qRgb(0, 128, 0));
        }
    }

private:
    QImage target, card;
    qreal dpr;
};

QPoint CellCentre(CMainFrame& frame, int cell)
{
    const CellRect& r = frame.GameBoard().cellRect[cell];
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Two unmatched cells in play that match under the current rule; {-1, -1} when none.
std::pair<int, int> MatchingPair(CMainFrame& frame)
{
    Board& board = frame.GameBoard();
    const int type = board.CurrentGameType();
    std::vector<int> open;
    for (int p = 0; p < board.CardsInPlay(); ++p) {
        const int cell = Board::CellNumber(p / board.state.columns, p % board.state.columns);
        if (!board.matched[cell])
            open.push_back(cell);
    }
    for (size_t i = 0; i < open.size(); ++i)
        for (size_t j = i + 1; j < open.size(); ++j)
            if (board.matchKey[type][open[i]] == board.matchKey[type][open[j]])
                return {open[i], open[j]};
    return {-1, -1};
}

void Fail(const char* what)
{
    std::fprintf(stderr, "bench_repaint: %s\n", what);
    std::exit(1);
}

int RunAtRatio(int argc, char** argv, int dpr)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        Fail("no temporary folder");
    // A 1024-pixel screen in logical pixels at the asked ratio.
    const QString screen = dir.filePath("screen.json");
    QFile config(screen);
    if (!config.open(QIODevice::WriteOnly))
        Fail("cannot write the screen file");
    config.write(QString("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,\"logicalDpi\":96}]}\n")
                     .arg(1024 * dpr)
                     .arg(768 * dpr)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toUtf8());
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(dpr));
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    QApplication app(argc, argv);

    std::unique_ptr<CMainFrame> frame = MakeFrame();
    if (!frame)
        Fail("no main window");
    ClientArea& client = *frame->Client();
    if (client.devicePixelRatioF() != dpr)
        Fail("the window is not at the asked pixel ratio");
    BlitFloor blit(client.size(), dpr);

    // A full repaint of 50 face-down cards against writing the area once, and
    // against raw copies of the cards into a filled area: what the pixels of
    // a board cost without any drawing library, the least a repaint that
    // copies the cards can cost. The three take turns in every order, so that
    // a change in the machine's load reaches each alike.
    const int top = frame->State().topOffset;
    FullRepaint(*frame);
    blit.Board();
    std::vector<double> full, fullFloor, fullCards;
    const std::function<void()> measures[3] = {
        [&] {
            full.push_back(Milliseconds([&] { FullRepaint(*frame); }));
            Flush(*frame);
        },
        [&] { fullFloor.push_back(Milliseconds([&] { blit.Board(); })); },
        [&] { fullCards.push_back(Milliseconds([&] { blit.BoardOfCards(top); })); },
    };
    int order[3] = {0, 1, 2};
    for (int round = 0; round < 600; ++round) {
        for (const int m : order)
            measures[m]();
        std::next_permutation(order, order + 3);
    }
    const double f = Median(full), ff = Median(fullFloor), fc = Median(fullCards);
    std::printf("dpr %d: full repaint of 50 cards %.3f ms, a loop writing every pixel once %.3f ms, ratio %.2f "
                "(target <= 1.5)\n",
                dpr, f, ff, f / ff);

    // F2 as the player presses it, to the new deal shown: the key event, the
    // new game, the full redraw and the paint.
    std::vector<double> newGame;
    for (int round = 0; round < 100; ++round) {
        newGame.push_back(Milliseconds([&] {
            QTest::keyClick(frame.get(), Qt::Key_F2);
            Flush(*frame);
        }));
    }
    const double ng = Median(newGame);
    std::printf("dpr %d: F2 to the new deal painted %.3f ms (%.3f of a 60 Hz frame)\n", dpr, ng, ng / kFrameMs);

    // A press that turns a card, to its face shown; a release that matches a pair, to both cells erased.
    std::vector<double> turn, match, turnFloor, matchFloor;
    for (int pairs = 0; pairs < 200; ++pairs) {
        if (frame->State().remaining <= 2) {
            // The last pair would end the game; deal afresh instead.
            frame->NewGame();
            FullRepaint(*frame);
        }
        const auto [a, b] = MatchingPair(*frame);
        if (a < 0)
            Fail("no matching pair on the board");
        turn.push_back(Milliseconds([&] {
            frame->OnLButtonDown(CellCentre(*frame, a));
            Flush(*frame);
        }));
        turnFloor.push_back(Milliseconds([&] { blit.Card(8, 40); }));
        matchFloor.push_back(Milliseconds([&] {
            blit.Erase(8, 40);
            blit.Erase(86, 40);
        }));
        frame->OnLButtonUp();
        Flush(*frame);
        turn.push_back(Milliseconds([&] {
            frame->OnLButtonDown(CellCentre(*frame, b));
            Flush(*frame);
        }));
        const int remaining = frame->State().remaining;
        match.push_back(Milliseconds([&] {
            frame->OnLButtonUp();
            Flush(*frame);
        }));
        if (!frame->GameBoard().faceUp[a] || !frame->GameBoard().matched[b] || frame->State().remaining != remaining - 2)
            Fail("a turn or a match did not happen");
    }
    const double t = Median(turn), m = Median(match), tf = Median(turnFloor), mf = Median(matchFloor);
    std::printf("dpr %d: turned card %.3f ms (%.3f of a 60 Hz frame), matched pair %.3f ms (%.3f of a frame)\n", dpr, t,
                t / kFrameMs, m, m / kFrameMs);

    // A full repaint with a 4000 x 4000 file back against one with a standard back.
    const QString backPath = dir.filePath("back4000.bmp");
    if (WriteGradientBitmap(backPath, 4000, 4000) < 0)
        Fail("cannot write the file back");
    frame->NewGame();
    FullRepaint(*frame);
    std::unique_ptr<CMainFrame> fileFrame = MakeFrame([&](GameSettings& s) {
        s.backFromFile = 1;
        s.backFile = backPath.toStdString();
    });
    if (!fileFrame || !gameSettings.backFromFile)
        Fail("the file back was not taken");
    // Which back is drawn is read from the settings at each draw.
    auto standardRepaint = [&] {
        gameSettings.backFromFile = 0;
        FullRepaint(*frame);
    };
    auto fileRepaint = [&] {
        gameSettings.backFromFile = 1;
        FullRepaint(*fileFrame);
    };
    const double first = Milliseconds(fileRepaint);
    std::vector<double> fileBack, standardBack;
    for (int round = 0; round < 200; ++round) {
        if (round % 2) {
            standardBack.push_back(Milliseconds(standardRepaint));
            fileBack.push_back(Milliseconds(fileRepaint));
        } else {
            fileBack.push_back(Milliseconds(fileRepaint));
            standardBack.push_back(Milliseconds(standardRepaint));
        }
        Flush(*frame);
        Flush(*fileFrame);
    }
    const double fb = Median(fileBack), sb = Median(standardBack);
    std::printf("dpr %d: full repaint with a 4000x4000 file back %.3f ms (first %.1f ms), standard back %.3f ms, "
                "ratio %.2f (target <= 1.2)\n",
                dpr, fb, first, sb, fb / sb);

    std::printf("BENCH repaint_50_dpr%d_ms %.4f %.4f %.3f 1.5\n", dpr, f, ff, f / ff);
    std::printf("BENCH repaint_50_vs_raw_cards_dpr%d_ms %.4f %.4f %.3f -\n", dpr, f, fc, f / fc);
    // The raw copies against the floor: where this passes 1.5, no repaint
    // that copies the cards can meet the repaint's target.
    std::printf("BENCH raw_cards_50_dpr%d_ms %.4f %.4f %.3f -\n", dpr, fc, ff, fc / ff);
    // Against the blit of one card and the erasing of two: the work itself,
    // beside which the event handling and the window's update show.
    // The ratio column holds the figure itself, against the target in ms.
    std::printf("BENCH new_game_f2_dpr%d_ms %.4f %.4f %.4f %s\n", dpr, ng, ff, ng, dpr == 3 ? "8" : "-");
    std::printf("BENCH turn_card_dpr%d_ms %.4f %.4f %.1f -\n", dpr, t, tf, t / tf);
    std::printf("BENCH match_pair_dpr%d_ms %.4f %.4f %.1f -\n", dpr, m, mf, m / mf);
    std::printf("BENCH file_back_repaint_dpr%d_ms %.4f %.4f %.3f 1.2\n", dpr, fb, sb, fb / sb);
    std::fflush(stdout);
    fileFrame.reset();
    frame.reset();
    delete backDib;
    backDib = nullptr;
    delete backPalette;
    backPalette = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return RunAtRatio(argc, argv, std::clamp(std::atoi(argv[1]), 1, 4));
    // Each ratio in a process of its own: Qt fixes the scale at start-up.
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    for (const char* dpr : {"1", "2", "3"}) {
        char* args[] = {self, const_cast<char*>(dpr), nullptr};
        pid_t pid;
        int status = 0;
        if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0 || ::waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
    }
    return 0;
}
