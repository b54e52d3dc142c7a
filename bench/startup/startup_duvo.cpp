// The program's own start-up, ended right after the first paint that drew the cards.
#include "cgameapp.h"
#include "clientarea.h"
#include "cmainframe.h"
#include "firstpaint.h"

int main(int argc, char* argv[])
{
    CGameApp app(argc, argv);
    FirstPaintReporter reporter(
        [&app]() -> QObject* { return app.m_pMainFrame ? app.m_pMainFrame->Client() : nullptr; },
        [&app] { return app.m_pMainFrame && !app.m_pMainFrame->GameBoard().NeedsFirstDeal(); });
    qApp->installEventFilter(&reporter);
    return app.Run();
}
