// Runs the real application with a scripted player, for the start-up and exit tests:
//   app_scenario geometry | exit | win-no | idle
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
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
            AnswerNextModal([](QWidget* dialog) {
                auto* name = dialog->findChild<QLineEdit*>();
                QTest::keyClicks(name, "Tester");
                AnswerNextModal([](QWidget* box) {
                    qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
                });
                QTest::keyClick(name, Qt::Key_Return);
            });
            WinGame(frame);
        } else if (scenario == "idle") {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    });
    ready->start();
    return app.Run();
}
