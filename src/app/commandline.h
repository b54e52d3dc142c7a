// The program's own command-line options: --help, --help-all and --version.
#pragma once

#include <QStringList>

// The exit code after an unknown option or an unexpected argument.
constexpr int kUsageErrorExit = 2;

// Reads the arguments that QApplication left: it has already taken Qt's own options
// (-platform, -style, -reverse, ...). Asked for the help or the version, prints it and
// ends the process with 0. Returns false after printing one line that names an unknown
// option or an unexpected argument, followed by the usage, to the standard error.
bool ReadCommandLine(const QStringList& arguments);
