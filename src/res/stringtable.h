// The string table: command prompts and tooltips, titles, status pane texts.
#pragma once

#include <QString>

// The string resource of that number, empty when there is none.
QString LoadString(int id);
// A command's status-bar prompt (before the newline) and tooltip (after it).
QString CommandPrompt(int id);
QString CommandTooltip(int id);
