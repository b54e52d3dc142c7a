// COptionsSheet: the "Game Options" property sheet that holds the Game Rules, Select Deck and Sounds pages.
#pragma once

#include "cpropertysheet.h"

class CMainFrame;

class COptionsSheet : public CPropertySheet {
public:
    // Owned by the main window; its Help button, there while that window handles
    // the help command, opens the help topic of the page on show.
    COptionsSheet(const QString& caption, CMainFrame* owner, int firstPage = 0);
};
