#pragma once
// What follows a page change of the main window's notebooks: the main notebook's own step, the
// branch page's tools on the branch details, and the no-data panel on the driver's and vehicle's
// details and activity notebooks.

#include <functional>

namespace qelm {

class TWindowProgress;
struct TDriverActivityControls;
struct TFormNotebooks;
struct TVehicleActivityControls;

struct TNotebookSteps {
    std::function<void()> MainPageChanged;
    std::function<void()> BranchDetailsChanged;
};

void WireNotebookPageChanges(const TFormNotebooks& notebooks, const TDriverActivityControls& driverPage,
                             const TVehicleActivityControls& vehiclePage, TWindowProgress& panels,
                             TNotebookSteps steps);

} // namespace qelm
