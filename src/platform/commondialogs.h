// The colour dialog and the open-file dialog, returning what the original
// common dialogs returned.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

// COLORREF: 0x00bbggrr, the high byte the colour-kind flag.
using ColorRef = uint32_t;
QColor ColorFromColorRef(ColorRef ref);
ColorRef ColorRefFromColor(const QColor& color);  // kind flag 0

// Opens a modal colour dialog preselecting `initial`.
// Returns the chosen colour after OK, `initial` unchanged after Cancel.
ColorRef ChooseColor(QWidget* parent, ColorRef initial);

// Opens a modal open-file dialog that lets only existing files be chosen.
// `patterns` are matched without regard to case. Starts on `initialPath` when
// it is not empty, else in `initialDir`. Returns the chosen file's full path,
// or an empty string when the player cancels. A file whose path holds a line
// break is refused with a message, as if cancelled: every path picked here is
// kept in the settings file, whose lines cannot hold one.
QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& filterLabel,
                       const QStringList& patterns, const QString& initialPath,
                       const QString& initialDir);
