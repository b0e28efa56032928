#pragma once
// The company locks of a vehicle's units: each lock-in and lock-out with its time, company and
// card, narrowed to a period and printed.
#include "reportforms/period_list_form.h"
#include <vector>

namespace qelm {

class TVehicleData;
class TVehicleDetailsData;
struct TVehicleLockEntry;
using TVehicleLockList = std::vector<TVehicleLockEntry>;
struct TVehicleLocksData;

class TVehicleLocksForm : public TPeriodListForm {
public:
    TVehicleLocksForm();

    // True when closed by the Close button, Escape or the title's close; no rows without locks.
    bool Execute(QWidget* owner, const TVehicleData& vehicle, const TVehicleLockList* locks);
    void BuildPages(TPrintPreview& preview) override;
    void ApplyPeriod(int fromDay, int toDay) override;

private:
    void ApplyLanguage(const TVehicleData& vehicle);
    void AddLockRow(const TVehicleLocksData& lock);
};

// The window once at a time; nothing while one is open.
void ShowVehicleLocksWindow(QWidget* owner, TVehicleData& vehicle, TVehicleDetailsData& details);
// Tests answer the window in its place while set.
extern std::function<decltype(ShowVehicleLocksWindow)> ShowVehicleLocksWindowRunner;

} // namespace qelm
