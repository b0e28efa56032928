#pragma once
// The drivers whose cards a vehicle unit recorded: each insertion with its times, duration,
// odometer readings and the driver's status, narrowed to a period and printed.
#include "reportforms/use_list_form.h"

namespace qelm {

class TVehicleData;

class TFindDriversForm : public TUseListForm {
public:
    TFindDriversForm();

    // True when closed by the Close button, Escape or the title's close.
    bool Execute(QWidget* owner, const TVehicleData& vehicle);
    // Lists the uses whose driver the table holds.
    void Fill(const TVehicleData& vehicle);
};

// The window once at a time; nothing while one is open.
void ShowDriversOfVehicle(QWidget* owner, const TVehicleData& vehicle);

} // namespace qelm
