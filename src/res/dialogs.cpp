// Dialog templates: controls, ids, English texts, positions and sizes in dialog units, in tab order.
#include "dialogs.h"

#include "messagebox.h"
#include "resourceids.h"

#include <iterator>
#include <map>

namespace {

using K = ControlKind;

// Templates hold the English texts; DialogTemplate::Instantiate shows them translated.
QString Text(const char* english) { return QString::fromUtf8(english); }
// Push buttons need no flag beyond the tab stop; a button that opens a group adds kGroupStart to
// this.
constexpr unsigned kButton = kTabStop;

// Each control row reads id, kind, text, x, y, width, height, flags. Controls that share
// kNoControlId cannot be told apart by id, so whatever has to be found later needs an id of its
// own.
DialogTemplateData AboutBox()
{
    return {IDD_ABOUTBOX, Text(QT_TRANSLATE_NOOP("DialogTemplate", "About Duvo32")), 242, 46, 8, {
        {kNoControlId, K::Icon, QStringLiteral("128"), 11, 17, 18, 20, kSunken},  // icon 128
        {kNoControlId, K::StaticLeft, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Duvo32 Version 3.0")), 40, 17, 119, 8, kNoPrefix},
        {IDOK, K::DefPushButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "OK")), 175, 7, 60, 14, kGroupStart | kButton},
    }};
}

// Builds the twelve picture controls from a table of places and then appends the file controls.
// The ids run on from IDC_FIRST_BACK_PICTURE in table order, so moving an entry in the table
// changes which id sits at that place.
DialogTemplateData BackPage()
{
    DialogTemplateData d{IDD_BACK_PAGE, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Select Deck ... ")), 340, 189, 8, {}};
    struct Place { int x, y, cx, cy; };
    // The places are not a regular grid: the first is 55 by 65 instead of 50 by 62, and the tenth
    // starts at x 173 where the one above it starts at 172. They are therefore listed and not
    // computed. If kStandardBackCount grew without new entries here, the extra places would
    // silently be all zeros.
    static constexpr Place places[kStandardBackCount] = {
        {7, 7, 55, 65},    {62, 7, 50, 62},   {117, 7, 50, 62}, {172, 7, 50, 62},
        {227, 7, 50, 62},  {282, 7, 50, 62},  {7, 76, 50, 62},  {62, 76, 50, 62},
        {117, 76, 50, 62}, {173, 76, 50, 62}, {227, 76, 50, 62}, {282, 76, 50, 62},
    };
    for (int k = 0; k < kStandardBackCount; ++k) {
        const Place& p = places[k];
        // For k = 7 this gives id IDC_FIRST_BACK_PICTURE + 7 at (62, 76). Only k = 0 carries
        // kGroupStart, which keeps the pictures together in one group.
        d.controls.push_back({IDC_FIRST_BACK_PICTURE + k, K::Picture, {}, p.x, p.y, p.cx, p.cy,
                              kSunken | kTabStop | (k == 0 ? kGroupStart : 0u)});
    }
    // Appended after the loop because the order in the vector is the tab order: the pictures come
    // first, then this button, then the check box, although the check box lies to the button's
    // left.
    d.controls.push_back({IDC_SELECT_FILE, K::PushButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "&Select ...")), 257, 158, 70, 18, kButton});
    d.controls.push_back({kNoControlId, K::GroupBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "From File :")), 7, 145, 326, 37, 0});
    d.controls.push_back({IDC_FROM_FILE, K::AutoCheckBox, {}, 13, 162, 240, 10, kTabStop});
    return d;
}

// The two kGroupStart flags open the two sets of radio buttons, the game type and the number of
// cards. A radio button inserted ahead of the flagged one would fall outside its set. The digit
// labels are the same in every language and are not marked for translation, and "&&" in a label
// stands for one visible ampersand. The rows follow the tab order and not the layout, so the
// window colour button comes between two check boxes of the shuffle box.
DialogTemplateData RulePage()
{
    return {IDD_RULE_PAGE, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Game Rules ... ")), 340, 189, 8, {
        {kNoControlId, K::GroupBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Game Type")), 7, 7, 160, 67, 0},
        {IDC_MATCH_SUIT, K::AutoRadioButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Match &Suite")), 13, 21, 138, 13, kGroupStart},
        {IDC_MATCH_VALUE, K::AutoRadioButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Match &Value")), 13, 38, 138, 13, 0},
        {IDC_MATCH_COLOR_AND_VALUE, K::AutoRadioButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "&Match Color && Value")), 13, 55, 138, 13, 0},
        {kNoControlId, K::GroupBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Number of Cards")), 7, 78, 326, 35, 0},
        {IDC_CARDS_8, K::AutoRadioButton, QStringLiteral("&8"), 25, 94, 42, 10, kGroupStart},
        {IDC_CARDS_16, K::AutoRadioButton, QStringLiteral("&16"), 77, 94, 42, 10, 0},
        {IDC_CARDS_24, K::AutoRadioButton, QStringLiteral("&24"), 129, 94, 42, 10, 0},
        {IDC_CARDS_32, K::AutoRadioButton, QStringLiteral("&32"), 181, 94, 42, 10, 0},
        {IDC_CARDS_40, K::AutoRadioButton, QStringLiteral("&40"), 233, 94, 42, 10, 0},
        {IDC_CARDS_50, K::AutoRadioButton, QStringLiteral("&50"), 285, 94, 42, 10, 0},
        {IDC_TIMED_GAME, K::AutoCheckBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "&Timed Game")), 182, 21, 137, 14, kTabStop},
        {IDC_TIMER_BEEP, K::AutoCheckBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Timer &Beep")), 182, 38, 137, 14, kTabStop},
        {IDC_CHEAT_ENABLE, K::AutoCheckBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "C&heat enable")), 182, 55, 137, 14, kTabStop},
        {kNoControlId, K::GroupBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Options")), 173, 7, 160, 67, 0},
        {IDC_SHUFFLE_ENABLE, K::AutoCheckBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "E&nable")), 13, 128, 137, 14, kTabStop},
        {IDC_WINDOW_COLOR, K::PushButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Change &Window Color")), 173, 165, 160, 17, kButton},
        {IDC_SHUFFLE_GROUP, K::GroupBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Random Shuffle")), 7, 117, 160, 65, 0},
        {IDC_SHUFFLE_WARN, K::AutoCheckBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "&Warn (Play Sound)")), 13, 143, 137, 14, kTabStop},
        {IDC_ODDS, K::ListBox, {}, 68, 162, 92, 14, kTabStop},
        {IDC_ODDS_LABEL, K::StaticLeft, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Odds :")), 14, 163, 50, 13, 0},
        {kNoControlId, K::GroupBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Card Back")), 173, 117, 160, 43, 0},
        {IDC_INVISIBLE, K::AutoCheckBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "&Invisible")), 182, 128, 137, 14, kTabStop},
        {IDC_MIX_MATCHED, K::AutoCheckBox, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Mi&x Matched")), 182, 143, 137, 14, kTabStop},
    }};
}

// Lays out five rows of four controls each, taking texts and heights from the local table and ids
// from kSoundRowControls. Both tables are indexed by the same k, so their orders must agree.
DialogTemplateData SoundPage()
{
    DialogTemplateData d{IDD_SOUND_PAGE, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Sounds ... ")), 340, 189, 8, {}};
    // The titles stay plain literals, marked for translation only, so that the table can be
    // constexpr; Text turns them into strings when the controls are made.
    struct Row { const char* title; int groupY, controlY, buttonY; };
    // In SoundEvent order: start, win, lose, cheat, high score.
    static constexpr Row rows[5] = {
        {QT_TRANSLATE_NOOP("DialogTemplate", "Start Duvo"), 7, 17, 17},
        {QT_TRANSLATE_NOOP("DialogTemplate", "Win Game"), 42, 52, 52},
        {QT_TRANSLATE_NOOP("DialogTemplate", "Lose Game"), 77, 87, 87},
        {QT_TRANSLATE_NOOP("DialogTemplate", "Cheat"), 112, 122, 122},
        {QT_TRANSLATE_NOOP("DialogTemplate", "Achieve High Score"), 147, 159, 158},
    };
    // Adding a row to one table and not the other stops the build here, instead of reading past
    // the end of the shorter one. It compares lengths only, not the order.
    static_assert(std::size(rows) == std::size(kSoundRowControls));
    for (size_t k = 0; k < std::size(rows); ++k) {
        const Row& r = rows[k];
        // Boxes are 34 units high and start 35 apart, which leaves one unit between them: the
        // first ends at 41 and the second begins at 42.
        d.controls.push_back({kNoControlId, K::GroupBox, Text(r.title), 7, r.groupY, 326, 34, 0});
        // Play comes before Browse in the tab order although it stands to the right of it, at x
        // 291 against 255.
        d.controls.push_back({kSoundRowControls[k].play, K::PushButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Play")), 291, r.buttonY, 35, 18, kButton});
        d.controls.push_back({kSoundRowControls[k].browse, K::PushButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Browse")), 255, r.buttonY, 35, 18, kButton});
        // The check box starts without text. It ends at 13 + 239 = 252, just short of the Browse
        // button at 255.
        d.controls.push_back({kSoundRowControls[k].enable, K::AutoCheckBox, {}, 13, r.controlY, 239, 18, kTabStop});
    }
    return d;
}

// The buttons at the bottom come first in the list and so in the tab order; the score lines are
// appended last and take no tab stop.
DialogTemplateData HallOfFame()
{
    DialogTemplateData d{IDD_HALL_OF_FAME, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Duvo32 - Hall of Fame")), 181, 170, 8, {
        {IDOK, K::DefPushButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "OK")), 7, 143, 79, 14, kGroupStart | kButton},
        {IDC_RESET, K::PushButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "&Reset")), 95, 143, 79, 14, kButton},
        {kNoControlId, K::GroupBox, {}, 7, 7, 167, 124, 0},
    }};
    // The lines get consecutive ids and start at y 20, 42, 64, 86 and 108. The last ends at 121,
    // inside the group box, which reaches down to 131; a sixth would start at 130 and stick out.
    for (int k = 0; k < 5; ++k)
        d.controls.push_back({IDC_FIRST_HALL_OF_FAME_ROW + k, K::StaticCenter, QStringLiteral("Static"), 17, 20 + 22 * k, 148, 13, 0});
    return d;
}

// The prompt stands directly before the name field in the list, and the field comes last in the
// tab order, after both buttons.
DialogTemplateData HighScore()
{
    return {IDD_HIGH_SCORE, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Duvo32 - You have achieved a great score !!!")), 209, 69, 8, {
        {IDOK, K::DefPushButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "&OK")), 39, 48, 58, 14, kGroupStart | kButton},
        {IDC_HIGH_SCORES, K::PushButton, Text(QT_TRANSLATE_NOOP("DialogTemplate", "&High Scores")), 111, 48, 58, 14, kButton},
        {kNoControlId, K::StaticCenter, Text(QT_TRANSLATE_NOOP("DialogTemplate", "Please Enter Your Name :")), 7, 7, 195, 12, 0},
        {IDC_NAME, K::Edit, {}, 39, 23, 130, 14, kTabStop | kNoAutoHScroll},
    }};
}

}  // namespace

// The reference points into a table that lives until the program ends, so callers may keep it. All
// unknown numbers share one empty template.
const DialogTemplateData& DialogResource(int id)
{
    // Built once, on the first call, which C++ guarantees even when several threads call at the
    // same time. The texts inside are English, so the table does not depend on the language in
    // use.
    static const std::map<int, DialogTemplateData> templates = [] {
        std::map<int, DialogTemplateData> all;
        // Elements of a braced list are const, so d is a copy that can then be moved into the map.
        // If two templates had the same id, emplace would keep the first and drop the second.
        for (DialogTemplateData d : {AboutBox(), BackPage(), RulePage(), SoundPage(), HallOfFame(), HighScore()})
            all.emplace(d.id, std::move(d));
        return all;
    }();
    static const DialogTemplateData none;
    const auto it = templates.find(id);
    return it == templates.end() ? none : it->second;
}
