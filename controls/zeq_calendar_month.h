#pragma once
// The month calendar's model: days that can be selected, in six week rows.
#include "controls/month_grid.h"

namespace qelm {

struct TZeq_Day : TGridDay {
    bool Selected = false;
    // Selected changed since the cell was last painted.
    bool Dirty = false;
    void SetSelected(bool value) {
        if (value != Selected) {
            Selected = value;
            Dirty = true;
        }
    }
};

struct TZeq_Week {
    int WeekNumber = 0;
    std::array<TZeq_Day, 7> Days;
    void Reset(int, double, int) {
        for (TZeq_Day& day : Days)
            day.SetSelected(false);
    }
};

class TZeq_Month : public TMonthGrid<TZeq_Week> {
public:
    // Marks the day of date when its month is shown; else leaves the grid as it is.
    void SelectDate(double date);
};

} // namespace qelm
