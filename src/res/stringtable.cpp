// The string table, exactly as the program shows it in English; other languages translate it.
#include "stringtable.h"

#include <QCoreApplication>
#include <map>

#include "resourceids.h"

namespace {
// Keeps the English texts in one map keyed by resource number and hands them out translated.
// LoadString looks a number up and translates the text it finds; CommandPrompt and CommandTooltip
// both go through it and then cut the result at the newline. The cut comes after translation, so a
// translated command text must keep its newline, or the whole of it becomes the prompt and the
// tooltip comes out empty.
const std::map<int, const char*>& Table()
{
    // Built on the first call and shared from then on. QT_TRANSLATE_NOOP only marks a literal for
    // the translation tools and leaves it in English here; its context must stay the same
    // "StringTable" that LoadString passes, or the lookup misses. The two titles are unmarked, so
    // the tools do not collect them.
    static const std::map<int, const char*> table = {
        {IDR_MAINFRAME, "Duvo32"},
        {AFX_IDS_APP_TITLE, "Duvo32"},
        {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("StringTable", "For Help, press F1")},
        {AFX_IDS_HELPMODEMESSAGE, QT_TRANSLATE_NOOP("StringTable", "Select an object on which to get Help")},
        {ID_GAME_NEW, QT_TRANSLATE_NOOP("StringTable", "Start a new game (F2)\nNew Game (F2)")},
        {ID_OPTIONS_WINDOW_COLOR, QT_TRANSLATE_NOOP("StringTable", "Change the background color\nWindow Color")},
        {ID_OPTIONS_GAME, QT_TRANSLATE_NOOP("StringTable", "Select the game options (F4)\nGame Options (F4)")},
        {ID_GAME_PAUSE, QT_TRANSLATE_NOOP("StringTable", "Pause the current game (F3)\nPause Game (F3)")},
        {ID_GAME_PAUSE_OFF, QT_TRANSLATE_NOOP("StringTable", "Pause the current game (F3)\nPause Game (F3)")},
        {ID_OPTIONS_TIMER, QT_TRANSLATE_NOOP("StringTable", "Toggle game timer (F5)\n Toggle Timer (F5)")},
        {ID_OPTIONS_TIMER_ALT, QT_TRANSLATE_NOOP("StringTable", "Toggle game timer (F5)\n Toggle Timer (F5)")},
        {ID_OPTIONS_TIMER_BEEP, QT_TRANSLATE_NOOP("StringTable", "Toggle timer beeper (F6)\nToggle Beeper (F6)")},
        {ID_OPTIONS_TIMER_BEEP_ALT, QT_TRANSLATE_NOOP("StringTable", "Toggle timer beeper (F6)\nToggle Beeper (F6)")},
        {ID_OPTIONS_TIMER_BEEP_NONE, QT_TRANSLATE_NOOP("StringTable", "Toggle timer beeper (F6)\nToggle Beeper (F6)")},
        {ID_OPTIONS_CHEAT, QT_TRANSLATE_NOOP("StringTable", "Enable / Disable cheat mode (F7)\n Toggle Cheat Mode (F7)")},
        {ID_GAME_HALL_OF_FAME, QT_TRANSLATE_NOOP("StringTable", "Display Hall of Fame Information")},
        {ID_GAME_RESTART, QT_TRANSLATE_NOOP("StringTable", "Restart paused game (Shift+F3)\nRestart Game (Shift+F3)")},
        {ID_GAME_RESTART_OFF, QT_TRANSLATE_NOOP("StringTable", "Restart paused game (Shift+F3)\nRestart Game (Shift+F3)")},
        {ID_HELP_HOW_TO_PLAY, QT_TRANSLATE_NOOP("StringTable", "Gets you started on a game of Duvo\nGet Started")},
        {ID_HELP_KEYBOARD, QT_TRANSLATE_NOOP("StringTable", "Shows keyboard shortcuts\nKeyboard Help")},
        {ID_APP_ABOUT, QT_TRANSLATE_NOOP("StringTable", "Display program information, version number and copyright\nAbout")},
        {ID_APP_EXIT, QT_TRANSLATE_NOOP("StringTable", "Exit Duvo32\nExit")},
        {ID_HELP_FINDER, QT_TRANSLATE_NOOP("StringTable", "List Help topics\nHelp Topics")},
        {ID_CONTEXT_HELP, QT_TRANSLATE_NOOP("StringTable", "Display help for clicked on buttons, menus and windows\nHelp")},
        {ID_HELP, QT_TRANSLATE_NOOP("StringTable", "Display help for current task or command\nHelp")},
        {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("StringTable", "Show or hide the toolbar\nToggle ToolBar")},
        {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("StringTable", "Show or hide the status bar\nToggle StatusBar")},
        // Status pane sizing strings
        {ID_INDICATOR_GAME_TYPE, QT_TRANSLATE_NOOP("StringTable", "  Match Color and Value  ")},
        {ID_INDICATOR_CARDS, QT_TRANSLATE_NOOP("StringTable", "  Cards :  50   -   Remaining :  50    ")},
        {ID_INDICATOR_PAUSE, QT_TRANSLATE_NOOP("StringTable", "  Game Paused  ")},
        {ID_INDICATOR_SCORE, QT_TRANSLATE_NOOP("StringTable", "  Score : 3000  ")},
    };
    return table;
}
}  // namespace

// Translates on every call rather than storing the result, so a translator installed later applies
// from the next call. Without a matching translation, translate gives back the English text.
QString LoadString(int id)
{
    const auto it = Table().find(id);
    return it == Table().end() ? QString() : QCoreApplication::translate("StringTable", it->second);
}

// A text without a newline is returned whole: ID_GAME_HALL_OF_FAME has a prompt but no tooltip.
QString CommandPrompt(int id) { return LoadString(id).section('\n', 0, 0); }

QString CommandTooltip(int id)
{
    const QString s = LoadString(id);
    // Section 1 runs from after the first newline to the end, so ID_GAME_NEW untranslated gives
    // "New Game (F2)".
    return s.contains('\n') ? s.section('\n', 1) : QString();
}
