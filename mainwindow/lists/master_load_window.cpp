/*
 * Connects the data provider to the main window. Record events go straight to the lists page,
 * while load events pass through the progress object, which calls back into the window adapter for
 * everything it needs from the window.
 */
#include "mainwindow/lists/master_load_window.h"

#include "archive/data_provider.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/loop/main_loop.h"

namespace qelm {

// The counts are refreshed after the loop has closed the load.
void TMasterLoadWindow::MasterDataLoaded() {
    FLoop.LoadFinished();
    FLists.RefreshCounts();
    FWindow.Pages.UpdateStatusBarCounts();
}

// FWindow is built before FProgress, which keeps a reference to it.
TMasterLoading::TMasterLoading(const TMainWindowServices& window, const TMainWindowControls& controls,
                               TMasterListsPage& lists, TMainLoop& loop, TXeltDataProvider& provider,
                               TMasterLoadCalls calls)
    : FWindow(window, lists, loop, std::move(calls)),
      FProgress(FWindow, {controls.FInitPanel, controls.FInitProgressBar, controls.FInitCaptionLabel,
                          controls.FInitProgressLabel}) {
    provider.OnDriverAdded = [&lists](TDriverData& driver) { lists.DriverAdded(driver); };
    provider.OnDriverChanged = [&lists](TDriverData& driver) { lists.DriverChanged(driver); };
    provider.OnVehicleAdded = [&lists](TVehicleData& vehicle) { lists.VehicleAdded(vehicle); };
    provider.OnVehicleChanged = [&lists](TVehicleData& vehicle) { lists.VehicleChanged(vehicle); };
    provider.OnCompanyAdded = [&lists](TCompanyData& branch) { lists.BranchAdded(branch); };
    // These handlers capture this, and those above the lists page, so both must outlive the
    // provider's last event.
    provider.OnLoadStart = [this](TXeltDataProvider&) { FProgress.LoadStarted(); };
    provider.OnProgress = [this](int value, int stage) { FProgress.LoadProgress(value, stage); };
    provider.OnLoadEnd = [this](TXeltDataProvider&) { FProgress.LoadFinished(); };
}

} // namespace qelm
