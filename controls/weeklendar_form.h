#pragma once
// The drop-down of the week select: a week calendar that closes when a week is picked.
#include "controls/calendar_form_base.h"
#include "controls/zeq_weeklendar.h"

namespace qelm {

class TWeeklendarForm : public TCalendarFormBase {
public:
    TWeeklendarForm();
    TZeq_Weeklendar* Calendar() const { return FCalendar; }

private:
    TZeq_Weeklendar* FCalendar;
};

} // namespace qelm
