/*
 * Carries out the import controller's requests that take more than a plain forward to the window's
 * services: catalogue scans go to the data provider, re-sorting to the active lists, and modal
 * windows through the main commands. It keeps no state of its own beyond the parts it was built
 * with.
 */
#include "mainwindow/imports/import_window.h"

#include "archive/data_provider.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "controls/flat_progress_bar.h"
#include "mainwindow/commands/main/main_commands.h"
#include "mainwindow/lists/master_lists_page.h"

namespace qelm {

void TImportWindow::SetProgressMax(int max) {
    FWindow.Progress.SetProgressMax(ProgressValue(max));
}

void TImportWindow::SetProgressPosition(int position) {
    FWindow.Progress.SetProgressPosition(ProgressValue(position));
}

void TImportWindow::ScanCardCatalogue() {
    F.Provider.ScanCFiles();
}

void TImportWindow::ScanVuCatalogue() {
    F.Provider.ScanMFiles();
}

// The caption bar shows its record again, as its files may have changed.
void TImportWindow::ResortAndReshow(bool drivers) {
    const TMasterListControls& lists = F.Lists.Controls();
    (drivers ? lists.ActiveDrivers : lists.ActiveVehicles)->Resort();
    if (drivers)
        F.DriverBar.SetDriver(F.DriverBar.Driver());
    else
        F.VehicleBar.SetVehicle(F.VehicleBar.Vehicle());
}

// The list is sorted before the page looks for the key, so the driver is selected in the final row
// order.
void TImportWindow::GoToDriver(const std::string& key) {
    F.Lists.Controls().ActiveDrivers->Resort();
    FWindow.Pages.GoToDriver(key);
}

bool TImportWindow::RunDialog(const std::string& className, const std::function<void()>& run) {
    return F.Commands.RunDialog(className, run);
}

} // namespace qelm
