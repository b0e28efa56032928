/*
 * Answers from the main window for the details side: selected keys are read from the active lists
 * at each call, and reload wishes are passed to the main loop as requests.
 */
#include "mainwindow/detail_window.h"

#include "chrome/kuvo_list_view.h"
#include "mainwindow/main_loop.h"
#include "mainwindow/master_lists_page.h"

namespace qelm {

std::string TDetailWindow::SelectedDriverKey() {
    return FLists.Controls().ActiveDrivers->SelectedKey();
}

std::string TDetailWindow::SelectedVehicleKey() {
    return FLists.Controls().ActiveVehicles->SelectedKey();
}

void TDetailWindow::DriverReloadWanted() {
    FLoop.RequestDriverReload();
}

void TDetailWindow::VehicleReloadWanted() {
    FLoop.RequestVehicleReload();
}

} // namespace qelm
