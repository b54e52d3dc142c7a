// Runs the real application with a scripted player, for the start-up and exit tests:
//   app_scenario geometry | exit | win-no | idle | start-sound
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "answermodal.h"
#include "cgameapp.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "gamesettings.h"
#include "keygroups.h"
#include "resourceids.h"
#include "sound.h"
#include "translations.h"

namespace {
void PrintGeometry(CMainFrame& frame)
{
    const QRect g = frame.frameGeometry();
    const BoardState& s = frame.State();
    const CellRect& last = frame.GameBoard().cellRect[Board::CellNumber(s.rows - 1, s.columns - 1)];
    std::printf("window=%d,%d,%d,%d content=%dx%d\n", g.x(), g.y(), g.width(), g.height(), frame.width(),
                frame.height());
    std::printf("grid=%dx%d top=%d cards=%d toolbar=%d\n", s.rows, s.columns, s.topOffset, gameSettings.cardCount,
                frame.ToolBar() ? 1 : 0);
    const int statusTop = frame.StatusBar()->geometry().top();
    const int toolbarBottom = frame.ToolBar() ? frame.ToolBar()->geometry().bottom() : -1;
    std::printf("fits=%d\n", last.right <= frame.Client()->width() && last.bottom <= statusTop &&
                                 toolbarBottom < s.topOffset);
    std::printf("resizable=%d\n", frame.minimumSize() != frame.maximumSize());
    std::fflush(stdout);
}

// The process's peak resident memory so far, in KiB; -1 when it cannot be read.
long PeakMemoryKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Leaves by Game > Exit as a player does: a click on the menu bar, then on
// the item once its menu shows.
void ExitByGameMenu(CMainFrame& frame)
{
    QMenuBar* bar = frame.menuBar();
    QAction* game = bar->actions().at(0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game).center());
    auto* shown = new QTimer(&frame);
    shown->setInterval(10);
    QObject::connect(shown, &QTimer::timeout, [&frame, game, shown] {
        QMenu* menu = game->menu();
        if (!menu->isVisible())
            return;
        shown->stop();
        QAction* exit = frame.MenuAction(ID_APP_EXIT);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(exit).center());
    });
    shown->start();
}

// Wins the dealt game by clicking every pair, as a player who remembers everything.
void WinGame(CMainFrame& frame)
{
    Board& board = frame.GameBoard();
    for (auto& [key, cells] : KeyGroups(board, CardsBy::Cell, false)) {
        for (size_t i = 0; i + 1 < cells.size(); i += 2) {
            for (int cell : {cells[i], cells[i + 1]}) {
                const CellRect& r = board.cellRect[cell];
                frame.OnLButtonDown(QPoint(r.left + 5, r.top + 5));
                frame.OnLButtonUp();
            }
        }
    }
}
}  // namespace

int main(int argc, char* argv[])
{
    const std::string scenario = argc > 1 ? argv[1] : "exit";
    int appArgc = 1;  // the scenario is this harness's argument, not the game's
    CGameApp app(appArgc, argv);
    // The player starts once the first paint has dealt the board.
    QTimer readyTimer;
    QTimer* ready = &readyTimer;
    ready->setInterval(10);
    QObject::connect(ready, &QTimer::timeout, [&app, scenario, ready] {
        CMainFrame& frame = *app.m_pMainFrame;
        if (frame.GameBoard().NeedsFirstDeal())
            return;
        ready->stop();
        if (scenario == "geometry") {
            PrintGeometry(frame);
            frame.Router().Dispatch(ID_APP_EXIT);
        } else if (scenario == "exit") {
            frame.Router().Dispatch(ID_APP_EXIT);
        } else if (scenario == "win-no") {
            std::printf("language=%s\n", qPrintable(CurrentLanguage()));
            std::fflush(stdout);
            AnswerNextModal([](QWidget* dialog) {
                auto* name = dialog->findChild<QLineEdit*>();
                QTest::keyClicks(name, "Tester");
                AnswerNextModal([](QWidget* box) {
                    qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
                });
                QTest::keyClick(name, Qt::Key_Return);
            });
            WinGame(frame);
        } else if (scenario == "start-sound") {
            // The start sound plays on while the player looks at the board for
            // two seconds; then the peak memory so far, and Game > Exit.
            std::printf("sound=%d\n", soundDeviceId != 0 ? 1 : 0);
            std::fflush(stdout);
            QTimer::singleShot(2000, &frame, [&frame] {
                std::printf("peak=%ld\n", PeakMemoryKiB());
                std::fflush(stdout);
                ExitByGameMenu(frame);
            });
        } else if (scenario == "idle") {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    });
    ready->start();
    return app.Run();
}
