/*
 * Shows the interval that starts on the Monday of a date's week; a date whose whole part is 0
 * clears the box.
 */
#include "controls/zeq_interval_edit.h"
#include "platform/rtl/date_time.h"
#include <cmath>

namespace qelm {

TZeq_IntervalEdit::TZeq_IntervalEdit(QWidget* owner) : TDateBox(owner) {
    setReadOnly(true);
}

void TZeq_IntervalEdit::SetADate(double value) {
    double date = std::trunc(value);
    if (date == 0) {
        Clear();
        return;
    }
    // Wednesday is day 3, so it moves back 2 days.
    date = Limited(date - (DayOfTheWeek(date) - 1));
    Show(date, IntervalText(date, DateFormat()));
}

} // namespace qelm
