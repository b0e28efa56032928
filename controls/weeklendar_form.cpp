/*
 * Closes the drop-down as soon as its calendar reports a picked week.
 */
#include "controls/weeklendar_form.h"

namespace qelm {

TWeeklendarForm::TWeeklendarForm() : FCalendar(new TZeq_Weeklendar(this)) {
    Hold(FCalendar);
    FCalendar->OnWeekPicked = [this] { close(); };
}

} // namespace qelm
