/*
 * Builds the date field around a TZeq_IntervalEdit, gives it the skin's colours and supplies the
 * week calendar as its drop-down. The cast of Box() relies on the constructor passing exactly that
 * type.
 */
#include "controls/zeq_week_select.h"
#include "controls/skin_colors.h"
#include "controls/weeklendar_form.h"

namespace qelm {

TZeqWeekSelect::TZeqWeekSelect(QWidget* owner)
    : TDateField(owner, new TZeq_IntervalEdit(nullptr)), FEdit(static_cast<TZeq_IntervalEdit*>(Box())) {
    SetBorderColor(SkinBorderColor);
    SetBorderDisabledColor(SkinDisabledBorderColor);
    SetDisabledColor(SkinDisabledColor);
    SetDisabledFontColor(SkinDisabledTextColor);
}

TCalendarFormBase* TZeqWeekSelect::CreateDropDown() {
    return new TWeeklendarForm();
}

} // namespace qelm
