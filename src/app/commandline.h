// The command line: --help, --help-all and --version, read before the window system is
// opened; every other argument is ignored. A start without a display ends in one line.
#pragma once

#include <QStringList>
#include <optional>

// Answers --help, --help-all or --version among the raw arguments, before any application
// object exists: prints the text to the standard output and returns the exit code, 0.
// Returns nothing when none of them was asked for. Needs no display.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// The arguments that QApplication left once it took its own options (-platform, -style, ...):
// the game knows none of them, so each is ignored, and one line on the standard error names them.
void ReportIgnoredArguments(const QStringList& arguments);

// While one lives, a window system that cannot be opened ends the process with one line on
// the standard error and exit code 1, instead of Qt's abort. What Qt says meanwhile is held
// back, and passed on when the window system was opened after all.
class DisplayRequired {
public:
    DisplayRequired();
    ~DisplayRequired();
    DisplayRequired(const DisplayRequired&) = delete;
    DisplayRequired& operator=(const DisplayRequired&) = delete;
};
