#pragma once
// The date field of the dialogs: a keyboard date entry with a drop-down month calendar.
#include "controls/date_field.h"
#include "controls/zeq_dat_edit.h"

namespace qelm {

class TZeqDateEdit : public TDateField {
public:
    explicit TZeqDateEdit(QWidget* owner);
    ~TZeqDateEdit() override;

    TZeq_DatEdit* Edit() const { return FEdit; }
    bool ReadOnly() const { return FEdit->isReadOnly(); }
    void SetReadOnly(bool value) { FEdit->setReadOnly(value); }
    void SetOnReturn(std::function<void()> handler) { FEdit->OnReturn = std::move(handler); }
    void SetOnEnter(std::function<void()> handler) { FEdit->OnEnter = std::move(handler); }
    void SetOnExit(std::function<void()> handler) { FEdit->OnExit = std::move(handler); }

protected:
    bool CanOpen() const override { return isEnabled() && !ReadOnly(); }
    TCalendarFormBase* CreateDropDown() override;
    // Typed text is parsed and committed before the calendar shows it.
    void BeforeOpen() override { FEdit->ExitProcessing(); }
    void AfterClose() override;

private:
    TZeq_DatEdit* FEdit;
};

} // namespace qelm
