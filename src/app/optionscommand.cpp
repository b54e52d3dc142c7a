// The Game Options command: runs the options sheet, then brings the game in line with what changed.
#include "cgameapp.h"

#include <QCoreApplication>
#include <memory>

#include "cbackdlg.h"
#include "cmainframe.h"
#include "coptionssheet.h"
#include "cruledlg.h"
#include "csounddlg.h"
#include "gamesettings.h"

void CGameApp::OnOptionsGame()
{
    CMainFrame* frame = m_pMainFrame.data();
    if (!frame)
        return;

    newGameRequired = 0;
    auto backPage = std::make_unique<CBackDlg>(frame);
    auto rulePage = std::make_unique<CRuleDlg>(frame, gameSettings);
    auto soundPage = std::make_unique<CSoundDlg>();

    COptionsSheet sheet(QCoreApplication::translate("COptionsSheet", "Duvo32 - Game Options"), frame, 0);
    sheet.AddPage(rulePage.get());
    sheet.AddPage(backPage.get());
    sheet.AddPage(soundPage.get());
    // The pages commit and restore their settings themselves; the result says nothing more.
    sheet.DoModal();

    // Deleting the Game Rules page raises newGameRequired if the rule or the card count changed.
    rulePage.reset();
    backPage.reset();
    soundPage.reset();

    if (screenWidth < kWideScreen && gameSettings.cardCount > kNarrowMaxCards)
        gameSettings.cardCount = kNarrowMaxCards;
    if (newGameRequired)
        frame->NewGame();
    else
        frame->InvalidateBoard();
    frame->UpdateToggleControls();
}
