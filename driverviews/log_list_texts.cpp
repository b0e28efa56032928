/*
 * Turns a day's minutes and kilometres into short texts and draws them right-aligned in a log
 * list's day band. DayTimeCells pairs the minutes with their columns, and the drawing functions
 * walk those cells. An expanded day gets a second line, 14 pixels below the first, for the average
 * speed and the shares of the day.
 */
#include "driverviews/log_list_texts.h"

#include "activityviews/canvas_texts.h"
#include "activityviews/log_list_header.h"
#include "platform/ui/qt_strings.h"

#include "driverviews/drv_log_list_columns.h"
#include "evaluation/driver_day.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/text_tools.h"

#include <cmath>
#include <cstdio>

namespace qelm {

std::string DayDistanceText(int distance) {
    return distance < 0 ? "??? km" : IntToStrPadded(6, ' ', distance) + " km";
}

std::string AverageSpeedText(int distance, int drivingMinutes) {
    if (distance <= 0 || drivingMinutes <= 0)
        return {};
    // The speed is rounded before the limit is tested: 350 km in 290 minutes is 72.4 and gives "72
    // km/h", while 119.6 becomes 120 and gives no text.
    const double speed = std::nearbyint(distance * 60.0 / drivingMinutes);
    return speed < 120 ? IntToStr(static_cast<std::int64_t>(speed)) + " km/h" : std::string();
}

std::string DaySharePercent(int minutes) {
    if (minutes == 1440)
        return "100 %";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", minutes * 100.0 / 1440);
    std::string text = buffer;
    const std::size_t point = text.find('.');
    // snprintf follows the C locale, so its point is swapped for the program's own separator: 505
    // minutes give 35.07, then "35,07 %" where that is a comma.
    if (point != std::string::npos)
        text.replace(point, 1, DecimalSeparator());
    return text + " %";
}

std::string WeekText(int dayNumber) {
    const int week = WeekOfTheYear(dayNumber);
    return LangText(2260) + (week < 10 ? "0" : "") + IntToStr(week);
}

void DrawLogDayDistance(TCanvas& c, int right, int distance, int drivingMinutes, bool expanded, int top) {
    SetLogText(c, expanded ? clWhite : clBlack, 0);
    if (distance != 0)
        TextRight(c, right, top, ToQString(DayDistanceText(distance)));
    const std::string speed = expanded ? AverageSpeedText(distance, drivingMinutes) : "";
    if (!speed.empty())
        TextRight(c, right, top + 14, ToQString(speed));
}

void DrawLogDayTimes(TCanvas& c, const std::vector<TLogTimeCell>& cells, bool expanded, int top) {
    for (const TLogTimeCell& cell : cells) {
        if (cell.Minutes == 0)
            continue;
        c.Font.Color = expanded ? cell.TextColor : clBlack;
        TextRight(c, cell.Right, top, ToQString(TimeTotalText(cell.Minutes)));
        if (expanded)
            TextRight(c, cell.Right, top + 14, ToQString(DaySharePercent(cell.Minutes)));
    }
}

std::vector<TLogTimeCell> DayTimeCells(const TDriverDay& day, const TDrvLogColumns& k) {
    // The three lists run in parallel, so a change of order in one must be made in all.
    return LogTimeCells(
        {day.DrivingMinutes, day.RestMinutes, day.WorkMinutes, day.AvailabilityMinutes, day.UnknownMinutes},
        {k.DrivingPctX, k.BreakPctX, k.WorkPctX, k.AvailPctX, k.UnknownPctX},
        {k.DrivingRight, k.BreakRight, k.WorkRight, k.AvailRight, k.UnknownRight});
}

} // namespace qelm
