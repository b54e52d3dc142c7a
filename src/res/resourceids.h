// Resource and command numbers shared by menu, accelerators, toolbar, status bar and dialogs.
#pragma once

// Commands
inline constexpr int ID_GAME_NEW = 32771;
inline constexpr int ID_OPTIONS_WINDOW_COLOR = 32772;
inline constexpr int ID_OPTIONS_GAME = 32774;
inline constexpr int ID_GAME_PAUSE = 32776;
inline constexpr int ID_OPTIONS_TIMER = 32784;
inline constexpr int ID_OPTIONS_TIMER_BEEP = 32785;
inline constexpr int ID_OPTIONS_CHEAT = 32786;
inline constexpr int ID_GAME_HALL_OF_FAME = 32787;
inline constexpr int ID_GAME_RESTART = 32788;
inline constexpr int ID_GAME_RESTART_OFF = 32789;
inline constexpr int ID_GAME_PAUSE_OFF = 32790;
inline constexpr int ID_OPTIONS_TIMER_ALT = 32791;
inline constexpr int ID_OPTIONS_TIMER_BEEP_ALT = 32792;
inline constexpr int ID_OPTIONS_TIMER_BEEP_NONE = 32793;
inline constexpr int ID_HELP_HOW_TO_PLAY = 32797;
inline constexpr int ID_HELP_KEYBOARD = 32798;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_FINDER = 57667;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_DEFAULT_HELP = 57671;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// Status bar panes
inline constexpr int ID_SEPARATOR = 0;
inline constexpr int ID_INDICATOR_PAUSE = 59139;
inline constexpr int ID_INDICATOR_SCORE = 59140;
inline constexpr int ID_INDICATOR_GAME_TYPE = 59141;
inline constexpr int ID_INDICATOR_CARDS = 59142;

// Strings without a command
inline constexpr int IDR_MAINFRAME = 128;  // menu, accelerators, toolbar, icon, title
inline constexpr int AFX_IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr int AFX_IDS_HELPMODEMESSAGE = 57346;

// Dialog templates
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_BACK_PAGE = 280;
inline constexpr int IDD_RULE_PAGE = 281;
inline constexpr int IDD_SOUND_PAGE = 282;
inline constexpr int IDD_HALL_OF_FAME = 284;
inline constexpr int IDD_HIGH_SCORE = 285;

// Dialog controls, by template. OK is IDOK (platform's messagebox.h) wherever it appears.
// Select Deck: the twelve back pictures are IDC_FIRST_BACK_PICTURE + k for back 53 + k.
inline constexpr int IDC_FIRST_BACK_PICTURE = 5001;
inline constexpr int IDC_SELECT_FILE = 1011;
inline constexpr int IDC_FROM_FILE = 1012;
// Game Rules. The card-count radio buttons carry their count as id.
inline constexpr int IDC_MATCH_SUIT = 1018;
inline constexpr int IDC_MATCH_VALUE = 1019;
inline constexpr int IDC_MATCH_COLOR_AND_VALUE = 1020;
inline constexpr int IDC_CARDS_8 = 8;
inline constexpr int IDC_CARDS_16 = 16;
inline constexpr int IDC_CARDS_24 = 24;
inline constexpr int IDC_CARDS_32 = 32;
inline constexpr int IDC_CARDS_40 = 40;
inline constexpr int IDC_CARDS_50 = 50;
inline constexpr int IDC_TIMED_GAME = 1022;
inline constexpr int IDC_TIMER_BEEP = 1027;
inline constexpr int IDC_CHEAT_ENABLE = 1028;
inline constexpr int IDC_SHUFFLE_ENABLE = 1029;
inline constexpr int IDC_WINDOW_COLOR = 1030;
inline constexpr int IDC_SHUFFLE_GROUP = 1073;
inline constexpr int IDC_SHUFFLE_WARN = 1060;
inline constexpr int IDC_ODDS = 1065;
inline constexpr int IDC_ODDS_LABEL = 1066;
inline constexpr int IDC_INVISIBLE = 1068;
inline constexpr int IDC_MIX_MATCHED = 1069;
// Sounds: one row per sound event, in event order (start, win, lose, cheat, high score).
inline constexpr int IDC_PLAY_START = 1025;
inline constexpr int IDC_BROWSE_START = 1026;
inline constexpr int IDC_ENABLE_START = 1028;
inline constexpr int IDC_PLAY_WIN = 1029;
inline constexpr int IDC_BROWSE_WIN = 1030;
inline constexpr int IDC_ENABLE_WIN = 1032;
inline constexpr int IDC_PLAY_LOSE = 1033;
inline constexpr int IDC_BROWSE_LOSE = 1034;
inline constexpr int IDC_ENABLE_LOSE = 1036;
inline constexpr int IDC_PLAY_CHEAT = 1037;
inline constexpr int IDC_BROWSE_CHEAT = 1038;
inline constexpr int IDC_ENABLE_CHEAT = 1040;
inline constexpr int IDC_PLAY_HIGH_SCORE = 1041;
inline constexpr int IDC_BROWSE_HIGH_SCORE = 1042;
inline constexpr int IDC_ENABLE_HIGH_SCORE = 1044;
struct SoundRowControls {
    int play, browse, enable;
};
inline constexpr SoundRowControls kSoundRowControls[] = {
    {IDC_PLAY_START, IDC_BROWSE_START, IDC_ENABLE_START},
    {IDC_PLAY_WIN, IDC_BROWSE_WIN, IDC_ENABLE_WIN},
    {IDC_PLAY_LOSE, IDC_BROWSE_LOSE, IDC_ENABLE_LOSE},
    {IDC_PLAY_CHEAT, IDC_BROWSE_CHEAT, IDC_ENABLE_CHEAT},
    {IDC_PLAY_HIGH_SCORE, IDC_BROWSE_HIGH_SCORE, IDC_ENABLE_HIGH_SCORE},
};
// Hall of Fame: row k is IDC_FIRST_HALL_OF_FAME_ROW + k. Reset carries the cancel id.
inline constexpr int IDC_FIRST_HALL_OF_FAME_ROW = 10;
inline constexpr int IDC_RESET = 2;
// Name dialog.
inline constexpr int IDC_NAME = 1056;
inline constexpr int IDC_HIGH_SCORES = 1057;

// Pictures: faces 1..52, standard backs 53..64, selected looks 65..76
inline constexpr int kFirstFacePicture = 1;
inline constexpr int kFirstBackPicture = 53;
inline constexpr int kFirstSelectedBackPicture = 65;
inline constexpr int kStandardBackCount = 12;
inline constexpr int IDC_POINTING_HAND = 261;
inline constexpr int IDI_MAINFRAME = 128;
inline constexpr int IDB_TOOLBAR = 128;

// The help file, opened by bare name, and the context numbers of its topics (the
// contents topic is the help window's kHelpContentsContext).
inline constexpr const char* kHelpFileName = "Duvo32.hlp";
inline constexpr unsigned long IDH_KEYBOARD = 200;
inline constexpr unsigned long IDH_HOW_TO_PLAY = 300;
inline constexpr unsigned long IDH_RULE_PAGE = 400;
inline constexpr unsigned long IDH_BACK_PAGE = 410;
inline constexpr unsigned long IDH_SOUND_PAGE = 420;
inline constexpr unsigned long IDH_MENUS_AND_BARS = 600;

// The standard dialog button ids IDOK, IDCANCEL, IDYES and IDNO are platform's (messagebox.h).
