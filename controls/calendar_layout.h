#pragma once
// The six ISO weeks a month calendar shows, and where its drop-down opens.
#include <array>

namespace qelm {

// Geometry shared by the month and the week calendar.
inline constexpr int CalendarColumnWidth = 24;
inline constexpr int CalendarRowHeight = 15;
inline constexpr int CalendarRows = 6;

struct TWeekRow {
    int WeekNumber = 0;
    double Monday = 0;
};

// Row 0 holds the 1st of the month; each further row is the next ISO week.
std::array<TWeekRow, CalendarRows> MonthWeekRows(int month, int year);

struct TDropDownPlace {
    int X = 0;
    int Y = 0;
};

// Where a drop-down of width × height opens under the bottom-right corner of its box: right edges
// aligned, one pixel over the box's bottom line, kept inside the desktop's width; when it would pass
// bottomLimit it opens upOffset pixels above the corner's height instead.
TDropDownPlace DropDownPlace(int cornerX, int cornerY, int width, int height, int desktopWidth,
                             int bottomLimit, int upOffset);

} // namespace qelm
