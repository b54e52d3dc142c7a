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

// Pictures: faces 1..52, standard backs 53..64, selected looks 65..76
inline constexpr int kFirstFacePicture = 1;
inline constexpr int kFirstBackPicture = 53;
inline constexpr int kFirstSelectedBackPicture = 65;
inline constexpr int kStandardBackCount = 12;
inline constexpr int IDC_POINTING_HAND = 261;
inline constexpr int IDI_MAINFRAME = 128;
inline constexpr int IDB_TOOLBAR = 128;

// The help file, opened by bare name
inline constexpr const char* kHelpFileName = "Duvo32.hlp";

// The standard dialog button ids IDOK, IDCANCEL, IDYES and IDNO are platform's (messagebox.h).
