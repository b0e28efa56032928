/*
 * Computes the pixel columns of a 24-hour row for a zoom step and converts between minutes and bar
 * positions. Step 1 draws the day 720 pixels wide, half a pixel a minute, and the other steps
 * scale that by their factor. The columns left of the bar stay fixed; those right of it shift with
 * its width.
 */
#include "activityviews/use_list_borders.h"

#include <cmath>

namespace qelm {
namespace {

// Indexed by step; slot 0 is filler, as KnownStep turns 0 away.
constexpr double ZoomFactors[UseListMaxZoom + 1] = {1, 1, 1.5, 2, 3, 4, 8, 16, 30, 60, 120};

bool KnownStep(int step) {
    return step >= 1 && step <= UseListMaxZoom;
}

// Halves go to the even neighbour in the default rounding mode: minute 30 at step 2 gives 22.5 and
// so 22.
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

TBorders UseListBorders;

TBorders::TBorders() {
    // Step starts at -1, so this call passes the early return and fills the columns.
    SetZoom(1);
}

void TBorders::SetZoom(int step) {
    if (step == Step)
        return;
    Step = step;
    const double factor = ZoomFactors[KnownStep(step) ? step : 1];
    const int w = RoundEven(720 * factor);
    DayLeft = 4, DayWidth = 18, DayRight = 22;
    WeekdayLeft = 23, WeekdayWidth = 25, WeekdayRight = 48;
    BarLeft = 49, BarWidth = w, BarRight = 49 + w;
    int* const sums[5][3] = {{&Sum1Left, &Sum1Width, &Sum1Right},
                             {&Sum2Left, &Sum2Width, &Sum2Right},
                             {&Sum3Left, &Sum3Width, &Sum3Right},
                             {&Sum4Left, &Sum4Width, &Sum4Right},
                             {&Sum5Left, &Sum5Width, &Sum5Right}};
    // At step 1, w is 720: the first sum spans 820 to 856, the second 857 to 893.
    for (int i = 0; i < 5; ++i) {
        *sums[i][0] = w + 100 + 37 * i;
        *sums[i][1] = 36;
        *sums[i][2] = w + 136 + 37 * i;
    }
    KmLeft = w + 59, KmWidth = 40, KmRight = w + 99;
    HourWidth = RoundEven(30 * factor);
}

int UseListMinuteToX(int step, int minute) {
    if (step == 2)
        return RoundEven(3.0 * minute / 4);
    if (step == 4)
        return RoundEven(1.5 * minute);
    // Step 3 and steps 5 to 10 give a minute a whole number of pixels.
    if (KnownStep(step) && step >= 3)
        return static_cast<int>(minute * (ZoomFactors[step] / 2));
    return minute / 2;
}

// Division drops the remainder, so a minute may not survive the round trip: at step 1 minute 31
// lies at pixel 15, which reads back as 30.
int UseListMinuteAt(int step, int position) {
    if (step == 2)
        return 4 * position / 3;
    if (step == 4)
        return 2 * position / 3;
    if (KnownStep(step) && step >= 3)
        return position / static_cast<int>(ZoomFactors[step] / 2);
    return 2 * position;
}

} // namespace qelm
