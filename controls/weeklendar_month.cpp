/*
 * Sets up week rows from their Monday and row number, and selects the row that holds a date.
 */
#include "controls/weeklendar_month.h"
#include <algorithm>

namespace qelm::Zeq_Weeklendar {

void TZeq_Week::Reset(int month, double monday, int row) {
    Date = monday;
    Month = month;
    // Days must be filled before this call.
    InMonth = Days[0].InMonth;
    Bounds = {0, CalendarRowHeight * row, 7 * CalendarColumnWidth, CalendarRowHeight * (row + 1)};
    Selected = false;
}

void TZeq_Month::SelectDate(double date) {
    const bool shown = Shows(date);
    int y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    for (TZeq_Week& week : Weeks)
        week.Selected = shown && std::any_of(week.Days.begin(), week.Days.end(), [d](const TZeq_Day& day) {
                            // A number such as 1 can appear twice in the grid, so days of
                            // neighbouring months don't count.
                            return day.InMonth && day.Day == d;
                        });
}

} // namespace qelm::Zeq_Weeklendar
