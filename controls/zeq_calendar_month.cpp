/*
 * Moves the selection in one pass over the cells, so the old mark goes as the new one is set.
 */
#include "controls/zeq_calendar_month.h"

namespace qelm {

void TZeq_Month::SelectDate(double date) {
    if (!Shows(date))
        return;
    int y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    // InMonth keeps out neighbouring months' days that carry the same number.
    for (TZeq_Week& week : Weeks)
        for (TZeq_Day& day : week.Days)
            day.SetSelected(day.Day == d && day.InMonth);
}

} // namespace qelm
