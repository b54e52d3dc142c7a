// Toolbar 128: the buttons left to right with their first command ids, and
// the status bar's indicator list.
#pragma once

#include <vector>

struct ToolbarItem {
    int id;       // 0: separator
    int picture;  // index of the button's picture in the strip, -1 for a separator
};

const std::vector<ToolbarItem>& MainToolbar();

// Toolbar positions of the three toggle pairs.
inline constexpr int kPlayButton = 2, kPauseButton = 3;
inline constexpr int kClockButton = 8, kCrossedClockButton = 9;
inline constexpr int kSpeakerButton = 10, kCrossedSpeakerButton = 11;
inline constexpr int kToolbarPictureCount = 12;
inline constexpr int kToolbarPictureWidth = 16, kToolbarPictureHeight = 15;

// Status bar panes left to right: the message pane, then the four indicators.
const std::vector<int>& StatusIndicators();
