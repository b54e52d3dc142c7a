// The main menu's texts and command ids.
#include "menu.h"

#include "resourceids.h"

#include <QCoreApplication>

// Builds the table on the first call and hands out the same one afterwards, so the reference stays
// valid until the program ends. The texts are string literals, which makes the bare pointers in it
// lasting too.
const std::vector<MenuPopup>& MainMenu()
{
    // The macro only marks a text for the translation tools; the English pointer is what is
    // stored. An entry {0, nullptr} is a separator and has no text to look up.
    static const std::vector<MenuPopup> menu = {
        {QT_TRANSLATE_NOOP("Menu", "&Game"),
         {{ID_GAME_NEW, QT_TRANSLATE_NOOP("Menu", "&New\tF2")},
          {ID_GAME_PAUSE, QT_TRANSLATE_NOOP("Menu", "&Pause\tF3")},
          {0, nullptr},
          {ID_GAME_HALL_OF_FAME, QT_TRANSLATE_NOOP("Menu", "&Hall of Fame")},
          {0, nullptr},
          {ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "E&xit\tAlt+F4")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Options"),
         {{ID_OPTIONS_GAME, QT_TRANSLATE_NOOP("Menu", "&Game Options\tF4")},
          {ID_OPTIONS_WINDOW_COLOR, QT_TRANSLATE_NOOP("Menu", "&Window Color ...")},
          {0, nullptr},
          {ID_OPTIONS_TIMER, QT_TRANSLATE_NOOP("Menu", "Set &Timer\tF5")},
          {ID_OPTIONS_TIMER_BEEP, QT_TRANSLATE_NOOP("Menu", "Timer &Beep\tF6")},
          {0, nullptr},
          {ID_OPTIONS_CHEAT, QT_TRANSLATE_NOOP("Menu", "Enable &Cheat\tF7")}}},
        {QT_TRANSLATE_NOOP("Menu", "&View"), {{ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Menu", "&Toolbar")}, {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Menu", "&Status Bar")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Help"),
         {{ID_HELP_FINDER, QT_TRANSLATE_NOOP("Menu", "&Help Topics")},
          {ID_HELP_HOW_TO_PLAY, QT_TRANSLATE_NOOP("Menu", "How To &Play")},
          {ID_HELP_KEYBOARD, QT_TRANSLATE_NOOP("Menu", "&Keyboard Shortcuts")},
          {0, nullptr},
          {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menu", "&About Duvo32...")}}},
    };
    return menu;
}

// The context must be the "Menu" used in the table, and the whole text is the key, with its
// ampersand, tab and accelerator. Without a translation the English text comes back.
QString MenuText(const char* text) { return QCoreApplication::translate("Menu", text); }
