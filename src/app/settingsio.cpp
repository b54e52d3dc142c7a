// Reading and writing the settings record through the INI profile, and where the file lives.
#include "settingsio.h"

#include <QStandardPaths>
#include <QString>

#include <cstdlib>

namespace {

const std::string kDeck = "Deck";
const std::string kStandardOptions = "Standard Options";
const std::string kExtendedOptions = "Extended Options";
const std::string kSounds = "Sounds";
const std::string kHallOfFame = "Hall of Fame";

// Keys of the Sounds section, indexed by SoundEvent: the file, then its switch.
const std::string kSoundFileKeys[kSoundEventCount] = {"Start", "Win", "Lose", "Cheat", "High Score"};
const std::string kSoundEnableKeys[kSoundEventCount] = {"Start Enable", "Win Enable", "Lose Enable",
                                                        "Cheat Enable", "High Score Enable"};

// The offered value nearest to `value`; of two equally near, the smaller.
template <size_t N>
int32_t Nearest(const int32_t (&offered)[N], int32_t value)
{
    int32_t best = offered[0];
    for (int32_t candidate : offered) {
        if (std::llabs(int64_t{candidate} - value) < std::llabs(int64_t{best} - value))
            best = candidate;
    }
    return best;
}

std::string PlayerKey(int row) { return "Player " + std::to_string(row); }
std::string ScoreKey(int row) { return "Score " + std::to_string(row); }

}  // namespace

void ReadSettings(const PrivateProfile& profile, GameSettings& settings, int screenWidth)
{
    const GameSettings defaults;
    GameSettings& s = settings;

    // A count the board cannot deal becomes the nearest one it can.
    s.cardCount = Nearest(kOfferedCardCounts, profile.GetInt(kDeck, "Cards", defaults.cardCount));
    if (screenWidth < kWideScreen && s.cardCount > kNarrowMaxCards)
        s.cardCount = kNarrowMaxCards;
    s.standardBack = profile.GetInt(kDeck, "Standard Back", defaults.standardBack);
    if (s.standardBack < kFirstStandardBack || s.standardBack > kLastStandardBack)
        s.standardBack = defaults.standardBack;
    s.backFromFile = profile.GetInt(kDeck, "Back From File", defaults.backFromFile);
    s.windowColor = profile.GetInt(kDeck, "Window Color", defaults.windowColor);
    s.backFile = profile.GetString(kDeck, "Back File", defaults.backFile);

    s.gameType = profile.GetInt(kStandardOptions, "Game type", defaults.gameType);
    if (s.gameType < MatchColorAndValue || s.gameType > MatchSuit)
        s.gameType = defaults.gameType;
    s.cheatEnabled = profile.GetInt(kStandardOptions, "Cheat Enable", defaults.cheatEnabled);
    s.timerEnabled = profile.GetInt(kStandardOptions, "Timer", defaults.timerEnabled);
    s.timerBeep = profile.GetInt(kStandardOptions, "Timer Beep", defaults.timerBeep);

    s.invisibleBack = profile.GetInt(kExtendedOptions, "Invisible Back", defaults.invisibleBack);
    s.mixMatched = profile.GetInt(kExtendedOptions, "Mix Matched", defaults.mixMatched);
    s.randomShuffle = profile.GetInt(kExtendedOptions, "Random Shuffle", defaults.randomShuffle);
    s.warnOnShuffle = profile.GetInt(kExtendedOptions, "Warn On Shuffle", defaults.warnOnShuffle);
    // The odds are a divisor: a value of 0 or below has no nearest meaning and
    // takes the default; other values become the nearest offered odds.
    s.shuffleOdds = profile.GetInt(kExtendedOptions, "Odds", defaults.shuffleOdds);
    s.shuffleOdds = s.shuffleOdds <= 0 ? defaults.shuffleOdds : Nearest(kOfferedShuffleOdds, s.shuffleOdds);

    for (int e = 0; e < kSoundEventCount; ++e) {
        s.soundFile[e] = profile.GetString(kSounds, kSoundFileKeys[e], defaults.soundFile[e]);
        s.soundEnabled[e] = profile.GetInt(kSounds, kSoundEnableKeys[e], defaults.soundEnabled[e]);
    }

    // A row without a positive score is an empty row: its stored name is not read.
    for (int row = 1; row <= kHallOfFameRows; ++row) {
        HallOfFameEntry& entry = s.hallOfFame[row - 1];
        entry.score = profile.GetInt(kHallOfFame, ScoreKey(row), 0);
        entry.name = entry.score >= 1 ? profile.GetString(kHallOfFame, PlayerKey(row), kAnonymous)
                                      : std::string(kAnonymous);
    }
}

void WriteSettings(PrivateProfile& profile, const GameSettings& settings)
{
    const GameSettings& s = settings;
    profile.WriteInt(kDeck, "Cards", s.cardCount);
    profile.WriteInt(kDeck, "Standard Back", s.standardBack);
    profile.WriteInt(kDeck, "Back From File", s.backFromFile);
    profile.WriteInt(kDeck, "Window Color", s.windowColor);
    profile.WriteString(kDeck, "Back File", s.backFile);

    profile.WriteInt(kStandardOptions, "Game type", s.gameType);
    profile.WriteInt(kStandardOptions, "Cheat Enable", s.cheatEnabled);
    profile.WriteInt(kStandardOptions, "Timer", s.timerEnabled);
    profile.WriteInt(kStandardOptions, "Timer Beep", s.timerBeep);

    profile.WriteInt(kExtendedOptions, "Invisible Back", s.invisibleBack);
    profile.WriteInt(kExtendedOptions, "Mix Matched", s.mixMatched);
    profile.WriteInt(kExtendedOptions, "Random Shuffle", s.randomShuffle);
    profile.WriteInt(kExtendedOptions, "Warn On Shuffle", s.warnOnShuffle);
    profile.WriteInt(kExtendedOptions, "Odds", s.shuffleOdds);

    for (int e = 0; e < kSoundEventCount; ++e) {
        profile.WriteString(kSounds, kSoundFileKeys[e], s.soundFile[e]);
        profile.WriteInt(kSounds, kSoundEnableKeys[e], s.soundEnabled[e]);
    }

    for (int row = 1; row <= kHallOfFameRows; ++row) {
        profile.WriteString(kHallOfFame, PlayerKey(row), s.hallOfFame[row - 1].name);
        profile.WriteInt(kHallOfFame, ScoreKey(row), s.hallOfFame[row - 1].score);
    }
}

std::string SettingsFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (folder + QStringLiteral("/Duvo32.ini")).toStdString();
}
