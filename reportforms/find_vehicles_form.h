#pragma once
// The vehicles a driver used: each use with its times, duration, odometer readings and the
// vehicle's status, narrowed to a period and printed.
#include "reportforms/use_list_form.h"

namespace qelm {

class TDriverData;

class TFindVehiclesForm : public TUseListForm {
public:
    TFindVehiclesForm();

    // True when closed by the Close button, Escape or the title's close.
    bool Execute(QWidget* owner, const TDriverData& driver);
    // Lists the uses whose vehicle the table holds.
    void Fill(const TDriverData& driver);
};

// The window once at a time; nothing while one is open.
void ShowVehiclesOfDriver(QWidget* owner, const TDriverData& driver);

} // namespace qelm
