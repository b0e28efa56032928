/*
 * Turns the progress within single files into one position for the whole card. PartStarted sets a
 * file's share, and Progress places a percentage inside it.
 */
#include "mainwindow/card_archiving/card_read_progress.h"

#include <cmath>

namespace qelm {

namespace {

// Halves to even, as the bar's arithmetic has always rounded.
int RoundedPercent(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

int TCardReadProgress::PartStarted(int done, int size, int total) {
    if (total <= 0)
        return FPosition;
    FStart = RoundedPercent(done * 100.0 / total);
    FSpan = RoundedPercent(size * 100.0 / total);
    return Progress(RoundedPercent(double(done) / total));
}

int TCardReadProgress::Progress(int percent) {
    // With 250 of 1000 bytes done and a file of 500, the start is 25 and the span 50, so 40
    // percent gives 45.
    const int position = RoundedPercent(percent * FSpan / 100.0) + FStart;
    if (position > FPosition || position == 0)
        FPosition = position;
    return FPosition;
}

} // namespace qelm
