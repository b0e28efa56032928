#pragma once
// What the drop-downs of the date edit and the week select share: a popup
// holding one calendar, its events passed on to the field that opened it.
#include "controls/calendar_base.h"
#include "controls/popup_form.h"

namespace qelm {

class TCalendarFormBase : public TPopupForm {
public:
    TZeqCalendarBase* CalendarControl() const { return FCalendar; }
    // Sized to the calendar, under the box corner (screen coordinates), within the virtual desktop.
    void ShowAt(QPoint corner);

    TOnDateChanged OnDateChanged;
    TOnGetDayName OnGetDayName;
    TOnGetMonthName OnGetMonthName;

protected:
    // Takes the calendar as its child.
    void Hold(TZeqCalendarBase* calendar);

private:
    TZeqCalendarBase* FCalendar = nullptr;
};

} // namespace qelm
