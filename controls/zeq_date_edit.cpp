#include "controls/zeq_date_edit.h"
#include "controls/zeq_calendar_form.h"

namespace qelm {

TZeqDateEdit::TZeqDateEdit(QWidget* owner)
    : TDateField(owner, new TZeq_DatEdit(nullptr)), FEdit(static_cast<TZeq_DatEdit*>(Box())) {
    FEdit->OnDateChanged = [this](double) { ReportStep(); };
}

TCalendarFormBase* TZeqDateEdit::CreateDropDown() {
    return new TZeqCalendarForm();
}

void TZeqDateEdit::AfterClose() {
    FEdit->deselect();
    FEdit->end(false);
}

} // namespace qelm
