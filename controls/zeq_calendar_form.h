#pragma once
// The drop-down of the date edit: a month calendar that closes when a day is picked.
#include "controls/calendar_form_base.h"
#include "controls/zeq_calendar.h"

namespace qelm {

class TZeqCalendarForm : public TCalendarFormBase {
public:
    TZeqCalendarForm();
    TZeq_Calendar* Calendar() const { return FCalendar; }

private:
    TZeq_Calendar* FCalendar;
};

} // namespace qelm
