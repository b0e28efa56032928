#pragma once
// The read-only box of the week select: the two weeks from a Monday, with their ISO week numbers.
#include "controls/date_box.h"

namespace qelm {

class TZeq_IntervalEdit : public TDateBox {
public:
    explicit TZeq_IntervalEdit(QWidget* owner);
    // Moved to the Monday of its ISO week, then limited.
    void SetADate(double value) override;
};

} // namespace qelm
