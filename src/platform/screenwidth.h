// The horizontal resolution of the screen, as the original's device caps gave it.
#pragma once

// Width in logical pixels of the primary screen.
int ScreenWidth();
