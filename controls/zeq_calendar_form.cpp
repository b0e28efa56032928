/*
 * Ties the calendar's OnDayPicked to close(), so a click on a day outside the limits leaves the
 * drop-down open.
 */
#include "controls/zeq_calendar_form.h"

namespace qelm {

TZeqCalendarForm::TZeqCalendarForm() : FCalendar(new TZeq_Calendar(this)) {
    Hold(FCalendar);
    FCalendar->OnDayPicked = [this] { close(); };
}

} // namespace qelm
