// Reading and writing the settings record through the INI profile, and where the file lives.
#include "settingsio.h"

#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <functional>
#include <limits>
#include <span>
#include <variant>
#include <vector>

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

// What a stored integer may hold. A value below `min` or above `max` takes the
// default; a value between them becomes the nearest `offered` one, if any are given.
struct Allowed {
    int32_t min = std::numeric_limits<int32_t>::min();
    int32_t max = std::numeric_limits<int32_t>::max();
    std::vector<int32_t> offered{};
};

std::vector<int32_t> Values(std::span<const OfferedValue> offered)
{
    std::vector<int32_t> values;
    for (const OfferedValue& o : offered)
        values.push_back(o.value);
    return values;
}

// An integer key: its default, what it may hold, and the field it fills.
struct IntKey {
    int32_t defaultValue;
    Allowed allowed;
    std::function<int32_t(const GameSettings&)> get;
    std::function<void(GameSettings&, int32_t)> set;
};

// A text key: its default and the field it fills.
struct StringKey {
    std::string defaultValue;
    std::function<std::string(const GameSettings&)> get;
    std::function<void(GameSettings&, std::string)> set;
};

// One stored key.
struct SettingRow {
    std::string section;
    std::string key;
    std::variant<IntKey, StringKey> value;
};

// The defaults of every key: those of a record made afresh.
const GameSettings& Defaults()
{
    static const GameSettings defaults{};
    return defaults;
}

IntKey Int(int32_t GameSettings::*field, Allowed allowed = {})
{
    return {Defaults().*field, std::move(allowed), [field](const GameSettings& s) { return s.*field; },
            [field](GameSettings& s, int32_t v) { s.*field = v; }};
}

StringKey Text(std::string GameSettings::*field)
{
    return {Defaults().*field, [field](const GameSettings& s) { return s.*field; },
            [field](GameSettings& s, std::string v) { s.*field = std::move(v); }};
}

std::string PlayerKey(int row) { return "Player " + std::to_string(row); }
std::string ScoreKey(int row) { return "Score " + std::to_string(row); }

// Every stored key, in the order of a new file, with what it may hold; its
// default is the field's in a fresh record. The sound and Hall of Fame rows
// are made from their counts.
const std::vector<SettingRow>& SettingsTable()
{
    static const std::vector<SettingRow> table = [] {
        using G = GameSettings;
        std::vector<SettingRow> rows = {
            // A count the board cannot deal becomes the nearest one it can.
            {kDeck, "Cards", Int(&G::cardCount, {.offered = {std::begin(kOfferedCardCounts), std::end(kOfferedCardCounts)}})},
            {kDeck, "Standard Back", Int(&G::standardBack, {.min = kFirstStandardBack, .max = kLastStandardBack})},
            {kDeck, "Back From File", Int(&G::backFromFile)},
            {kDeck, "Window Color", Int(&G::windowColor)},
            {kDeck, "Back File", Text(&G::backFile)},
            {kStandardOptions, "Game type", Int(&G::gameType, {.min = MatchColorAndValue, .max = MatchSuit})},
            {kStandardOptions, "Cheat Enable", Int(&G::cheatEnabled)},
            {kStandardOptions, "Timer", Int(&G::timerEnabled)},
            {kStandardOptions, "Timer Beep", Int(&G::timerBeep)},
            {kExtendedOptions, "Invisible Back", Int(&G::invisibleBack)},
            {kExtendedOptions, "Mix Matched", Int(&G::mixMatched)},
            {kExtendedOptions, "Random Shuffle", Int(&G::randomShuffle)},
            {kExtendedOptions, "Warn On Shuffle", Int(&G::warnOnShuffle)},
            // The odds are a divisor: 0 or below has no nearest meaning and takes the default.
            {kExtendedOptions, "Odds", Int(&G::shuffleOdds, {.min = 1, .offered = Values(kOfferedShuffleOdds)})},
        };
        const G& defaults = Defaults();
        for (int e = 0; e < kSoundEventCount; ++e) {
            rows.push_back({kSounds, kSoundFileKeys[e],
                            StringKey{defaults.soundFile[e], [e](const G& s) { return s.soundFile[e]; },
                                      [e](G& s, std::string v) { s.soundFile[e] = std::move(v); }}});
            rows.push_back({kSounds, kSoundEnableKeys[e],
                            IntKey{defaults.soundEnabled[e], {}, [e](const G& s) { return s.soundEnabled[e]; },
                                   [e](G& s, int32_t v) { s.soundEnabled[e] = v; }}});
        }
        for (int row = 1; row <= kHallOfFameRows; ++row) {
            const int k = row - 1;
            rows.push_back({kHallOfFame, PlayerKey(row),
                            StringKey{defaults.hallOfFame[k].name, [k](const G& s) { return s.hallOfFame[k].name; },
                                      [k](G& s, std::string v) { s.hallOfFame[k].name = std::move(v); }}});
            rows.push_back({kHallOfFame, ScoreKey(row),
                            IntKey{defaults.hallOfFame[k].score, {}, [k](const G& s) { return s.hallOfFame[k].score; },
                                   [k](G& s, int32_t v) { s.hallOfFame[k].score = v; }}});
        }
        return rows;
    }();
    return table;
}

// The offered value nearest to `value`; of two equally near, the smaller.
int32_t Nearest(std::span<const int32_t> offered, int32_t value)
{
    int32_t best = offered[0];
    for (int32_t candidate : offered) {
        if (std::llabs(int64_t{candidate} - value) < std::llabs(int64_t{best} - value))
            best = candidate;
    }
    return best;
}

int32_t Corrected(int32_t value, const IntKey& key)
{
    if (value < key.allowed.min || value > key.allowed.max)
        return key.defaultValue;
    return key.allowed.offered.empty() ? value : Nearest(key.allowed.offered, value);
}

}  // namespace

void ReadSettings(const PrivateProfile& profile, GameSettings& settings, int screenWidth)
{
    for (const SettingRow& row : SettingsTable()) {
        if (const auto* key = std::get_if<IntKey>(&row.value))
            key->set(settings, Corrected(profile.GetInt(row.section, row.key, key->defaultValue), *key));
        else if (const auto* text = std::get_if<StringKey>(&row.value))
            text->set(settings, profile.GetString(row.section, row.key, text->defaultValue));
    }

    // Rules between keys: the narrow board holds at most 32 cards, and a row
    // without a positive score is an empty row whatever name is stored for it.
    if (screenWidth < kWideScreen && settings.cardCount > kNarrowMaxCards)
        settings.cardCount = kNarrowMaxCards;
    for (HallOfFameEntry& entry : settings.hallOfFame)
        if (entry.score < 1)
            entry.name = kAnonymous;
}

void WriteSettings(PrivateProfile& profile, const GameSettings& settings)
{
    for (const SettingRow& row : SettingsTable()) {
        if (const auto* key = std::get_if<IntKey>(&row.value))
            profile.WriteInt(row.section, row.key, key->get(settings));
        else if (const auto* text = std::get_if<StringKey>(&row.value))
            profile.WriteString(row.section, row.key, text->get(settings));
    }
}

std::string SettingsFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (folder + QStringLiteral("/Duvo32.ini")).toStdString();
}
