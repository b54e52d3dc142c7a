// The system beeps, as short built-in tones on their own mixer channel.
#pragma once

#include "messagebox.h"  // MB_ICONWARNING and the other icon types

// The simple beep of the original platform's MessageBeep.
inline constexpr unsigned int kSimpleBeep = 0xFFFFFFFF;

// Plays a short beep and returns at once: MB_ICONWARNING (MB_ICONEXCLAMATION)
// the two-tone warning beep, any other type the simple beep. A beep cuts off
// only a beep still sounding, never an event sound. Silent when there is no
// audio device; nothing is reported.
void MessageBeep(unsigned int type);
