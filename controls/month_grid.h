#pragma once
// The six-week grid both calendars lay a month out in: ISO week rows from the
// one holding the 1st, each day with its cell in grid coordinates.
#include "controls/calendar_layout.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/geometry.h"
#include <array>

namespace qelm {

struct TGridDay {
    int Day = 0;
    int DayOfWeek = 0; // 1 Monday to 7 Sunday
    bool IsWeekend = false;
    bool InMonth = true;
    int Month = 0; // the displayed month
    double Date = 0;
    // Left and top inclusive, right and bottom exclusive; the origin is the first day cell's corner.
    TRect Bounds;

    void LayOut(double date, int column, int month) {
        int y = 0, m = 0, d = 0;
        DecodeDate(date, y, m, d);
        Date = date;
        Day = d;
        DayOfWeek = column + 1;
        IsWeekend = DayOfWeek > 5;
        InMonth = m == month;
        Month = month;
    }
};

// TWeek has WeekNumber, Days (seven) and Reset(month, monday, row), called after its days are laid out.
template <class TWeek> class TMonthGrid {
public:
    int Month = 0;
    int Year = 0;
    std::array<TWeek, CalendarRows> Weeks;

    TMonthGrid() {
        for (int r = 0; r < CalendarRows; ++r)
            for (int c = 0; c < 7; ++c)
                Weeks[std::size_t(r)].Days[std::size_t(c)].Bounds = {
                    c * CalendarColumnWidth, r * CalendarRowHeight, (c + 1) * CalendarColumnWidth,
                    (r + 1) * CalendarRowHeight};
    }

    // True when month or year differ from the ones shown before.
    bool SetMonth(int month, int year) {
        const bool changed = month != Month || year != Year;
        Month = month;
        Year = year;
        const auto rows = MonthWeekRows(month, year);
        for (int r = 0; r < CalendarRows; ++r) {
            TWeek& week = Weeks[std::size_t(r)];
            week.WeekNumber = rows[std::size_t(r)].WeekNumber;
            for (int c = 0; c < 7; ++c)
                week.Days[std::size_t(c)].LayOut(rows[std::size_t(r)].Monday + c, c, month);
            week.Reset(month, rows[std::size_t(r)].Monday, r);
        }
        return changed;
    }

    bool Shows(double date) const {
        int y = 0, m = 0, d = 0;
        DecodeDate(date, y, m, d);
        return y == Year && m == Month;
    }
};

} // namespace qelm
