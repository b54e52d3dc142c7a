// What the help window gives assistive technology: the topic's text without
// the document's own marker characters, and each link the keyboard moves to.
#pragma once

class QTextEdit;
class QString;
class QWidget;

// The text of the help window's browser, named `helpText`, for screen readers:
// the same characters at the same offsets as the document, except that its
// frame and table cell markers and paragraph separators read as line breaks.
void InstallHelpTextAccessibility();

// Says `words` through a notification object inside `window`, created on first use.
void AnnounceInHelp(QWidget* window, const QString& words);
