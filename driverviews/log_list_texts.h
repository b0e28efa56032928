#pragma once

// The texts and cells of a day band in the log lists: the distance, the average speed, the share
// of the day, the week line and the five time cells with their colours.

#include "activityviews/log_list_paint.h"
#include "platform/ui/color.h"

#include <string>
#include <vector>

namespace qelm {

class TCanvas;
class TDriverDay;
struct TDrvLogColumns;

// "??? km" when not known, else the distance right-aligned in six places.
std::string DayDistanceText(int distance);
// "75 km/h", or empty when either value is not positive or the speed is 120 or more.
std::string AverageSpeedText(int distance, int drivingMinutes);
// "100 %" for a whole day, else the share with two decimals in the locale's notation.
std::string DaySharePercent(int minutes);
// "Wk 09": the ISO week of the day number.
std::string WeekText(int dayNumber);

// A day's distance right-aligned at right and, on an open day, its average speed below, in white
// on the open day's band and black on a closed day.
void DrawLogDayDistance(TCanvas& c, int right, int distance, int drivingMinutes, bool expanded, int top);

// Each time cell's total right-aligned in its column; on an open day in the cell's text colour,
// with the share of the day below.
void DrawLogDayTimes(TCanvas& c, const std::vector<TLogTimeCell>& cells, bool expanded, int top);

// A day band's totals columns: their background, the distance with the average speed and the time
// cells; captionEnd is where the day's caption ends.
template <class TColumns>
void DrawLogDayTotals(TCanvas& c, const TColumns& k, int captionEnd, const std::vector<TLogTimeCell>& cells,
                      int distance, int drivingMinutes, bool expanded, const TRect& rect) {
    DrawLogDayBack(c, k, captionEnd, expanded, cells, rect);
    DrawLogDayDistance(c, k.DistanceRight, distance, drivingMinutes, expanded, rect.Top);
    DrawLogDayTimes(c, cells, expanded, rect.Top);
}

// Driving, break, work, availability and unknown, in the order of the columns.
std::vector<TLogTimeCell> DayTimeCells(const TDriverDay& day, const TDrvLogColumns& columns);

} // namespace qelm
