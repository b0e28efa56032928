/*
 * Connects the notebooks' page changes to their handlers: the main and branch notebooks run the
 * caller's steps, while the driver and vehicle ones refresh the no-data panel.
 */
#include "mainwindow/notebook_page_changes.h"

#include "driverviews/zeq_notebook.h"
#include "mainwindow/driver_activity_page.h"
#include "mainwindow/main_window_controls.h"
#include "mainwindow/vehicle_activity_page.h"
#include "mainwindow/window_progress.h"

namespace qelm {

void WireNotebookPageChanges(const TFormNotebooks& notebooks, const TDriverActivityControls& driverPage,
                             const TVehicleActivityControls& vehiclePage, TWindowProgress& panels,
                             TNotebookSteps steps) {
    // Assigning OnPageChanged replaces the handler a notebook had before; the notebook argument is
    // dropped, since no step needs it.
    const auto wire = [](TZeqNotebook* notebook, std::function<void()> handler) {
        notebook->OnPageChanged = [handler = std::move(handler)](TZeqNotebook*) { handler(); };
    };
    wire(notebooks.Main, std::move(steps.MainPageChanged));
    wire(notebooks.CompanyDetails, std::move(steps.BranchDetailsChanged));
    // The handlers keep a reference to panels, so it must outlive every page change of these four
    // notebooks.
    for (TZeqNotebook* notebook :
         {notebooks.DriverDetails, driverPage.Views, notebooks.VehicleDetails, vehiclePage.Views})
        wire(notebook, [&panels] { panels.UpdateNoDataPanel(); });
}

} // namespace qelm
