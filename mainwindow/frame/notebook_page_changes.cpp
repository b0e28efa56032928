/*
 * Connects page changes of six notebooks to their follow-up steps by assigning each OnPageChanged,
 * which replaces a handler set earlier. The main and branch notebooks get the caller's steps, the
 * other four refresh the no-data panel.
 */
#include "mainwindow/frame/notebook_page_changes.h"

#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/common/window_progress.h"
#include "mainwindow/frame/main_window_controls.h"

namespace qelm {

void WireNotebookPageChanges(const TFormNotebooks& notebooks, const TDriverActivityControls& driverPage,
                             const TVehicleActivityControls& vehiclePage, TWindowProgress& panels,
                             TNotebookSteps steps) {
    const auto wire = [](TZeqNotebook* notebook, std::function<void()> handler) {
        notebook->OnPageChanged = [handler = std::move(handler)](TZeqNotebook*) { handler(); };
    };
    wire(notebooks.Main, std::move(steps.MainPageChanged));
    wire(notebooks.CompanyDetails, std::move(steps.BranchDetailsChanged));
    // The handlers hold panels by reference, so it must outlive the last page change of these
    // notebooks.
    for (TZeqNotebook* notebook :
         {notebooks.DriverDetails, driverPage.Views, notebooks.VehicleDetails, vehiclePage.Views})
        wire(notebook, [&panels] { panels.UpdateNoDataPanel(); });
}

} // namespace qelm
