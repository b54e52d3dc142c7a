// Reading and writing the settings record through the INI profile, and where the file lives.
#pragma once

#include <string>

#include "gamesettings.h"
#include "privateprofile.h"

// Both walk one table of the stored keys (section, key, default, allowed values,
// the field filled), whose order is the order of the keys in a new file.

// Fills every field of `settings` from the profile: missing keys take their
// defaults, out-of-range values are corrected, and on a screen narrower than 800
// pixels at most 32 cards are dealt.
void ReadSettings(const PrivateProfile& profile, GameSettings& settings, int screenWidth);

// Writes every field of `settings` into the profile's text.
// The caller commits the profile to disk.
void WriteSettings(PrivateProfile& profile, const GameSettings& settings);

// The settings file: "Duvo32.ini" in the user's configuration folder
// ($XDG_CONFIG_HOME, normally ~/.config). The folder is not created.
std::string SettingsFilePath();
