#pragma once
// The week calendar's model: whole week rows that can be selected. Its names
// clash with the month calendar's, so they live in a namespace of their own.
#include "controls/month_grid.h"

namespace qelm::Zeq_Weeklendar {

using TZeq_Day = TGridDay;

struct TZeq_Week {
    std::array<TZeq_Day, 7> Days;
    int WeekNumber = 0;
    int Month = 0;
    // Its Monday lies in the displayed month.
    bool InMonth = false;
    double Date = 0; // its Monday
    TRect Bounds;
    bool Selected = false;

    void Reset(int month, double monday, int row);
};

class TZeq_Month : public TMonthGrid<TZeq_Week> {
public:
    // Marks the row that holds the day of date in the shown month; no row otherwise.
    void SelectDate(double date);
};

} // namespace qelm::Zeq_Weeklendar
