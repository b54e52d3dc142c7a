// Menu 128: the popups of the main window's menu bar and their items.
#pragma once

#include <QString>
#include <vector>

struct MenuItem {
    int id;            // 0: separator
    const char* text;  // "&New\tF2": the accelerator shown after the tab
};

struct MenuPopup {
    const char* text;
    std::vector<MenuItem> items;
};

const std::vector<MenuPopup>& MainMenu();
// A popup's or item's text in the program's language.
QString MenuText(const char* text);
