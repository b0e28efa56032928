/*
 * Fits one calendar into a popup and forwards its events through lambdas that look up the form's
 * handlers when called, so handlers may be set after Hold.
 */
#include "controls/calendar_form_base.h"

namespace qelm {

void TCalendarFormBase::Hold(TZeqCalendarBase* calendar) {
    FCalendar = calendar;
    calendar->move(0, 0);
    calendar->OnDateChanged = [this](double date) {
        if (OnDateChanged)
            OnDateChanged(date);
    };
    calendar->OnGetDayName = [this](int day, std::string& name) {
        if (OnGetDayName)
            OnGetDayName(day, name);
    };
    calendar->OnGetMonthName = [this](int month, std::string& name) {
        if (OnGetMonthName)
            OnGetMonthName(month, name);
    };
    resize(calendar->size());
}

void TCalendarFormBase::ShowAt(QPoint corner) {
    // The calendar may have been reconfigured since Hold, so its size is read again.
    resize(FCalendar->size());
    TPopupForm::ShowAt(corner, DesktopHeight(), 21);
}

} // namespace qelm
