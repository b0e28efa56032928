#pragma once

// Where the columns of a 24-hour row lie at a zoom step: day of month, weekday, the bar, the
// distance and the five time sums, all in pixels from the row's drawing origin. One instance serves
// every 24-hour view; each view applies its own step before it reads the values.

namespace qelm {

inline constexpr int UseListMaxZoom = 10;
// Where the rows of a 24-hour view start drawing, right of the tree lines.
inline constexpr int BarRowIndent = 35;

class TBorders {
public:
    TBorders();

    // Nothing happens when the step is already in force; steps outside 1-10 take step 1's values.
    void SetZoom(int step);

    int Step = -1;
    int DayLeft = 0, DayWidth = 0, DayRight = 0;
    int WeekdayLeft = 0, WeekdayWidth = 0, WeekdayRight = 0;
    int BarLeft = 0, BarWidth = 0, BarRight = 0;
    int Sum1Left = 0, Sum1Width = 0, Sum1Right = 0;
    int Sum2Left = 0, Sum2Width = 0, Sum2Right = 0;
    int Sum3Left = 0, Sum3Width = 0, Sum3Right = 0;
    int Sum4Left = 0, Sum4Width = 0, Sum4Right = 0;
    int Sum5Left = 0, Sum5Width = 0, Sum5Right = 0;
    int KmLeft = 0, KmWidth = 0, KmRight = 0;
    int HourWidth = 0;
};

// Lives for the whole run, so no view ever finds it missing.
extern TBorders UseListBorders;

// Pixels from the bar's left edge of a minute of the day; steps outside 1-10 as step 1.
int UseListMinuteToX(int step, int minute);
// The minute of the day under a bar position; steps outside 1-10 as step 1.
int UseListMinuteAt(int step, int position);

} // namespace qelm
