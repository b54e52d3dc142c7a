// The timed game's low-score warnings.
#include "lowscorewarning.h"

#include <QCoreApplication>
#include <iterator>

// Warns once per threshold by marking its bit: a fall from 21 to 9 marks 20 and 10 together but
// returns one text, which gives the score 9.
QString LowScoreWarning::Tick(int before, int after)
{
    QString words;
    for (unsigned i = 0; i < std::size(kThresholds); ++i) {
        const int threshold = kThresholds[i];
        if (before > threshold && after <= threshold && !(warned & (1u << i))) {
            warned |= 1u << i;
            words = QCoreApplication::translate("LowScoreWarning", "Score %1 and falling.").arg(after);
        }
    }
    return words;
}
