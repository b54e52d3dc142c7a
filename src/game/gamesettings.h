// The persisted options, the five event sounds and the Hall of Fame, plus the
// few run-time globals that every part of the program reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum GameType : int32_t {
    MatchColorAndValue = 0,
    MatchFaceValue = 1,
    MatchSuit = 2,
};

enum SoundEvent : int32_t {
    SoundStart = 0,
    SoundWin = 1,
    SoundLose = 2,
    SoundCheat = 3,
    SoundHighScore = 4,
};
inline constexpr int kSoundEventCount = 5;

struct HallOfFameEntry {
    std::string name;  // UTF-8
    int32_t score = 0;
};
inline constexpr int kHallOfFameRows = 5;
inline constexpr const char* kAnonymous = "Anonymous";

// Default grey 128,128,128 with the colour-kind byte 2 (nearest palette colour).
inline constexpr int32_t kDefaultWindowColor = 0x02808080;
inline constexpr int32_t kFirstStandardBack = 53;
inline constexpr int32_t kLastStandardBack = 64;

// The member initialisers are the defaults of the stored keys.
struct GameSettings {
    // [Deck]
    int32_t cardCount = 50;
    int32_t standardBack = kFirstStandardBack;
    int32_t backFromFile = 0;
    int32_t windowColor = kDefaultWindowColor;  // COLORREF: low byte red
    std::string backFile;
    // [Standard Options]
    int32_t gameType = MatchColorAndValue;
    int32_t cheatEnabled = 1;
    int32_t timerEnabled = 0;
    int32_t timerBeep = 0;
    // [Extended Options]
    int32_t invisibleBack = 0;
    int32_t mixMatched = 0;
    int32_t randomShuffle = 0;
    int32_t warnOnShuffle = 0;
    int32_t shuffleOdds = 10;
    // [Sounds], indexed by SoundEvent
    std::array<std::string, kSoundEventCount> soundFile;
    std::array<int32_t, kSoundEventCount> soundEnabled{};
    // [Hall of Fame], best first
    std::array<HallOfFameEntry, kHallOfFameRows> hallOfFame{
        {{kAnonymous, 0}, {kAnonymous, 0}, {kAnonymous, 0}, {kAnonymous, 0}, {kAnonymous, 0}}};
};

// The one record of options, read and written directly by every part.
extern GameSettings gameSettings;

// Horizontal screen resolution in pixels, measured once when the settings load.
extern int screenWidth;

// Raised by the Game Rules page when the rule or the card count changed.
extern int32_t newGameRequired;

// The name typed in the name dialog, left behind for the won game's new row.
extern std::string highScoreName;

// 1 while the Hall of Fame is open from the name dialog's "High Scores" button.
extern int32_t hallOfFameFromNameDialog;

// Marks an English text for the translation tools; the window shows it in the
// player's language. The definition is Qt's own, so the two never clash.
#define QT_TRANSLATE_NOOP(scope, x) x

// A value the options offer, with the English words the Game Rules page shows for it.
struct OfferedValue {
    int32_t value;
    const char* label;
};

// The card counts and reshuffle odds the options offer: the page shows them,
// and a stored value between them is read as the nearest one.
inline constexpr int32_t kOfferedCardCounts[] = {8, 16, 24, 32, 40, 50};
inline constexpr OfferedValue kOfferedShuffleOdds[] = {{5, QT_TRANSLATE_NOOP("CRuleDlg", "1 in 5")},
                                                        {10, QT_TRANSLATE_NOOP("CRuleDlg", "1 in 10")},
                                                        {25, QT_TRANSLATE_NOOP("CRuleDlg", "1 in 25")},
                                                        {50, QT_TRANSLATE_NOOP("CRuleDlg", "1 in 50")}};

// Screens narrower than this get the 4 x 8 board, no toolbar, at most 32 cards.
inline constexpr int kWideScreen = 800;
inline constexpr int kNarrowMaxCards = 32;
