#pragma once
// The two-week field of reports and statistics: an interval box with a drop-down week calendar.
#include "controls/date_field.h"
#include "controls/zeq_interval_edit.h"

namespace qelm {

class TZeqWeekSelect : public TDateField {
public:
    explicit TZeqWeekSelect(QWidget* owner);
    TZeq_IntervalEdit* Edit() const { return FEdit; }

protected:
    TCalendarFormBase* CreateDropDown() override;
    // The week calendar has no Today link.
    bool FooterShown() const override { return false; }

private:
    TZeq_IntervalEdit* FEdit;
};

} // namespace qelm
