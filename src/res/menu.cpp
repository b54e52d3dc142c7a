// The main menu's texts and command ids.
#include "menu.h"

#include "resourceids.h"

const std::vector<MenuPopup>& MainMenu()
{
    static const std::vector<MenuPopup> menu = {
        {"&Game",
         {{ID_GAME_NEW, "&New\tF2"},
          {ID_GAME_PAUSE, "&Pause\tF3"},
          {0, nullptr},
          {ID_GAME_HALL_OF_FAME, "&Hall of Fame"},
          {0, nullptr},
          {ID_APP_EXIT, "E&xit\tAlt+F4"}}},
        {"&Options",
         {{ID_OPTIONS_GAME, "&Game Options\tF4"},
          {ID_OPTIONS_WINDOW_COLOR, "&Window Color ..."},
          {0, nullptr},
          {ID_OPTIONS_TIMER, "Set &Timer\tF5"},
          {ID_OPTIONS_TIMER_BEEP, "Timer &Beep\tF6"},
          {0, nullptr},
          {ID_OPTIONS_CHEAT, "Enable &Cheat\tF7"}}},
        {"&View", {{ID_VIEW_TOOLBAR, "&Toolbar"}, {ID_VIEW_STATUS_BAR, "&Status Bar"}}},
        {"&Help",
         {{ID_HELP_FINDER, "&Help Topics"},
          {ID_HELP_HOW_TO_PLAY, "How To &Play"},
          {ID_HELP_KEYBOARD, "&Keyboard Shortcuts"},
          {0, nullptr},
          {ID_APP_ABOUT, "&About Duvo32..."}}},
    };
    return menu;
}
