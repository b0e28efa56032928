#include "controls/zeq_date_edit.h"
#include "controls/zeq_calendar_form.h"

namespace qelm {

TZeqDateEdit::TZeqDateEdit(QWidget* owner)
    : TDateField(owner, new TZeq_DatEdit(nullptr)), FEdit(static_cast<TZeq_DatEdit*>(Box())) {
    FEdit->OnDateChanged = [this](double) { ReportStep(); };
}

// A box that has the focus while its window is destroyed loses it only after this object is gone;
// its handlers would then reach into the half-destroyed field and the window around it.
TZeqDateEdit::~TZeqDateEdit() {
    FEdit->OnDateChanged = nullptr;
    FEdit->OnExit = nullptr;
    FEdit->OnEnter = nullptr;
    FEdit->OnReturn = nullptr;
}

TCalendarFormBase* TZeqDateEdit::CreateDropDown() {
    return new TZeqCalendarForm();
}

void TZeqDateEdit::AfterClose() {
    FEdit->deselect();
    FEdit->end(false);
}

} // namespace qelm
