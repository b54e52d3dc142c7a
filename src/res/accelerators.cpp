// The main window's accelerator table.
#include "accelerators.h"

#include "resourceids.h"

// Builds the table that pairs each key sequence with a command id, once on the first call, and
// hands every caller the same static vector by reference, so the reference stays valid between
// calls.
const std::vector<Accelerator>& MainAccelerators()
{
    static const std::vector<Accelerator> table = {
        {QKeySequence(Qt::Key_F1), ID_HELP},
        {QKeySequence(Qt::SHIFT | Qt::Key_F1), ID_CONTEXT_HELP},
        {QKeySequence(Qt::Key_F2), ID_GAME_NEW},
        {QKeySequence(Qt::Key_F3), ID_GAME_PAUSE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F3), ID_GAME_RESTART},
        {QKeySequence(Qt::Key_F4), ID_OPTIONS_GAME},
        {QKeySequence(Qt::Key_F5), ID_OPTIONS_TIMER},
        {QKeySequence(Qt::Key_F6), ID_OPTIONS_TIMER_BEEP},
        {QKeySequence(Qt::Key_F7), ID_OPTIONS_CHEAT},
    };
    return table;
}
