// The toolbar's layout and the status bar's indicators.
#include "toolbar.h"

#include "resourceids.h"

// Holds two fixed, ordered lists, built on first use and returned by reference: the toolbar's
// entries and the status bar's panes.
const std::vector<ToolbarItem>& MainToolbar()
{
    // Separators count as positions: New is 0, the gap 1, Restart 2, which is kPlayButton.
    // Inserting an entry shifts the k...Button constants after it.
    static const std::vector<ToolbarItem> items = {
        {ID_GAME_NEW, 0},  {0, -1},
        {ID_GAME_RESTART, 1}, {ID_GAME_PAUSE, 2}, {0, -1},
        {ID_OPTIONS_GAME, 3}, {ID_OPTIONS_WINDOW_COLOR, 4}, {0, -1},
        {ID_OPTIONS_TIMER, 5}, {ID_OPTIONS_TIMER_ALT, 6},
        {ID_OPTIONS_TIMER_BEEP, 7}, {ID_OPTIONS_TIMER_BEEP_ALT, 8}, {0, -1},
        {ID_HELP_FINDER, 9}, {0, -1},
        {ID_APP_ABOUT, 10}, {0, -1},
        {ID_APP_EXIT, 11},
    };
    return items;
}

const std::vector<int>& StatusIndicators()
{
    static const std::vector<int> indicators = {ID_SEPARATOR, ID_INDICATOR_GAME_TYPE, ID_INDICATOR_CARDS,
                                                ID_INDICATOR_PAUSE, ID_INDICATOR_SCORE};
    return indicators;
}
