// The string table, exactly as the program shows it.
#include "stringtable.h"

#include <map>

#include "resourceids.h"

namespace {
const std::map<int, const char*>& Table()
{
    static const std::map<int, const char*> table = {
        {IDR_MAINFRAME, "Duvo32"},
        {AFX_IDS_APP_TITLE, "Duvo32"},
        {AFX_IDS_IDLEMESSAGE, "For Help, press F1"},
        {AFX_IDS_HELPMODEMESSAGE, "Select an object on which to get Help"},
        {ID_GAME_NEW, "Start a new game (F2)\nNew Game (F2)"},
        {ID_OPTIONS_WINDOW_COLOR, "Change the background color\nWindow Color"},
        {ID_OPTIONS_GAME, "Select the game options (F4)\nGame Options (F4)"},
        {ID_GAME_PAUSE, "Pause the current game (F3)\nPause Game (F3)"},
        {ID_GAME_PAUSE_OFF, "Pause the current game (F3)\nPause Game (F3)"},
        {ID_OPTIONS_TIMER, "Toggle game timer (F5)\n Toggle Timer (F5)"},
        {ID_OPTIONS_TIMER_ALT, "Toggle game timer (F5)\n Toggle Timer (F5)"},
        {ID_OPTIONS_TIMER_BEEP, "Toggle timer beeper (F6)\nToggle Beeper (F6)"},
        {ID_OPTIONS_TIMER_BEEP_ALT, "Toggle timer beeper (F6)\nToggle Beeper (F6)"},
        {ID_OPTIONS_TIMER_BEEP_NONE, "Toggle timer beeper (F6)\nToggle Beeper (F6)"},
        {ID_OPTIONS_CHEAT, "Enable / Disable cheat mode (F7)\n Toggle Cheat Mode (F7)"},
        {ID_GAME_HALL_OF_FAME, "Display Hall of Fame Information"},
        {ID_GAME_RESTART, "Restart paused game (Shift+F3)\nRestart Game (Shift+F3)"},
        {ID_GAME_RESTART_OFF, "Restart paused game (Shift+F3)\nRestart Game (Shift+F3)"},
        {ID_HELP_HOW_TO_PLAY, "Gets you started on a game of Duvo\nGet Started"},
        {ID_HELP_KEYBOARD, "Shows keyboard shortcuts\nKeyboard Help"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Exit Duvo32\nExit"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
        {ID_HELP, "Display help for current task or command\nHelp"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        // Status pane sizing strings
        {ID_INDICATOR_GAME_TYPE, "  Match Color and Value  "},
        {ID_INDICATOR_CARDS, "  Cards :  50   -   Remaining :  50    "},
        {ID_INDICATOR_PAUSE, "  Game Paused  "},
        {ID_INDICATOR_SCORE, "  Score : 3000  "},
    };
    return table;
}
}  // namespace

QString LoadString(int id)
{
    const auto it = Table().find(id);
    return it == Table().end() ? QString() : QString::fromUtf8(it->second);
}

QString CommandPrompt(int id) { return LoadString(id).section('\n', 0, 0); }

QString CommandTooltip(int id)
{
    const QString s = LoadString(id);
    return s.contains('\n') ? s.section('\n', 1) : QString();
}
