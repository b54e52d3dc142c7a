// The spoken warnings of a timed game whose clock runs the score down.
#pragma once

#include <QString>

// Each threshold is said once per game, when a clock tick takes the score
// from above it to it or below: a score that was already below when the game
// started, or that a miss or a peek took below, is not warned of again by the
// clock. A tick that crosses several thresholds says only the lowest.
class LowScoreWarning {
public:
    static constexpr int kThresholds[] = {20, 10, 5};

    // A new game: every threshold may be warned of again.
    void Reset() { warned = 0; }
    // The words for a tick that took the score from `before` to `after`;
    // empty when no threshold is newly crossed.
    QString Tick(int before, int after);

private:
    unsigned warned = 0;  // bit i: kThresholds[i] has been said this game
};
