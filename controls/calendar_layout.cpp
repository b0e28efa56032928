/*
 * Computes the six ISO weeks of a month page and the top-left corner of a drop-down, as plain
 * numbers without any widget.
 */
#include "controls/calendar_layout.h"
#include "platform/rtl/date_time.h"
#include <algorithm>

namespace qelm {

std::array<TWeekRow, CalendarRows> MonthWeekRows(int month, int year) {
    int weekYear = 0;
    int week = WeekOfTheYear(EncodeDate(year, month, 1), weekYear);
    std::array<TWeekRow, CalendarRows> rows;
    for (TWeekRow& row : rows) {
        // 1 January 2021 lies in week 53 of 2020; the next row rolls over to week 1 of 2021.
        if (week > WeeksInAYear(weekYear)) {
            ++weekYear;
            week = 1;
        }
        row = {week, EncodeDateWeek(weekYear, week, 1)};
        ++week;
    }
    return rows;
}

TDropDownPlace DropDownPlace(int cornerX, int cornerY, int width, int height, int desktopWidth,
                             int bottomLimit, int upOffset) {
    int x = std::max(cornerX - width, 0);
    if (x + width > desktopWidth)
        x = desktopWidth - width;
    int y = cornerY - 1;
    // Corner 500, height 200 and offset 21 give 279, so the popup ends right above a 21-pixel box.
    if (y + height > bottomLimit)
        y = cornerY - height - upOffset;
    return {x, y};
}

} // namespace qelm
