// The two alternating settings that the interrupted-save test and its child save.
#pragma once

#include <string>

#include "gamesettings.h"
#include "privateprofile.h"
#include "settingsio.h"

// Settings that differ in size and content from one variant to the other.
inline GameSettings SaveVariant(int variant)
{
    GameSettings s;
    s.cardCount = variant ? 24 : 16;
    s.backFile = variant ? "/home/zoë/Bilder/Rückseite sehr lang.bmp" : "/b.bmp";
    for (int row = 0; row < kHallOfFameRows; ++row) {
        s.hallOfFame[row].name = (variant ? "Bob the Builder " : "Ann ") + std::to_string(row);
        s.hallOfFame[row].score = (variant ? 9000 : 500) - row * 10;
    }
    return s;
}

// The file the test starts from: the first variant after a section of the
// user's own that makes the file large enough for a write to take a while.
inline std::string InitialSettingsText()
{
    std::string text = "; kept by hand\n[Notes]\n";
    for (int i = 0; i < 300; ++i)
        text += "note" + std::to_string(i) + "=a line the program does not own\n";
    PrivateProfile profile;
    profile.SetText(text);
    WriteSettings(profile, SaveVariant(0));
    return profile.Text();
}
