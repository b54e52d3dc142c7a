// Message boxes with the original's type flags and answer ids, over QMessageBox.
#pragma once

#include <QString>

class QWidget;

// Buttons (low four bits of the type)
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
// Icons (next four bits)
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// Answers, and the standard dialog button ids of every dialog of the program.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows a modal message box owned by `owner` and returns the button pressed.
// "\r\n" and "\n" in `text` break the line. The first button is the default.
// Escape and the close box answer Cancel where there is one, OK in a box with
// OK alone, and do nothing in a Yes/No box, which must be answered.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned type);
