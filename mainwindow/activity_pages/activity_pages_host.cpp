/*
 * Passes the requests of both activity pages on to the window, the record selection, the main
 * loop, the printer and the period dialog, all held by reference and owned elsewhere. Selected
 * records are looked up by key in the global tables at each call, while shown records come from
 * the caption bars. The caption bars and tab headers arrive through Attach, which has to run
 * before any call that uses them.
 */
#include "mainwindow/activity_pages/activity_pages_host.h"

#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "mainwindow/activity_pages/interval_dialog.h"
#include "mainwindow/activity_pages/view_printer.h"
#include "mainwindow/lists/record_selection.h"
#include "mainwindow/loop/main_loop.h"

namespace qelm {

TActivityPagesHost::TActivityPagesHost(TActivityPagesWindow& window, const TRecordSelection& selection,
                                       TMainLoop& loop, TViewPrinter& printer, TIntervalDialog& intervals)
    : FWindow(window), FSelection(selection), FLoop(loop), FPrinter(printer), FIntervals(intervals) {}

std::string TActivityPagesHost::BranchName(const std::string& id) const {
    return FWindow.BranchName(id);
}

void TActivityPagesHost::PrintView(int level, bool canPrint, const TViewPages& pages) {
    FPrinter.PrintView(level, canPrint, pages);
}

void TActivityPagesHost::PrintPages(const TViewPages& pages, std::uint8_t orientation) {
    FPrinter.PrintPages(pages, orientation);
}

void TActivityPagesHost::ChooseListColor(int row, TColorPalette& listPalette, TColor& color) {
    FWindow.ChooseListColor(row, listPalette, color);
}

void TActivityPagesHost::ShowSelectionTip() {
    FWindow.ShowSelectionTip();
}

bool TActivityPagesHost::EditDriverInterval(TIntervalChoice& choice) {
    return FIntervals.Edit(choice);
}

// The key is read afresh each time, so the answer follows the list's selection. It is null while
// the table does not exist, and callers have to check for that.
TDriverData* TActivityPagesHost::SelectedDriver() {
    const std::string key = FSelection.SelectedDriverKey();
    return DriversTable ? DriversTable->Find(key) : nullptr;
}

// The driver in the caption bar, which can differ from the selected one while the selection is
// changing.
TDriverData* TActivityPagesHost::ShownDriver() const {
    return F.DriverCaption->Driver();
}

bool TActivityPagesHost::InactiveDriversShown() {
    return FSelection.InactiveDriversShown();
}

void TActivityPagesHost::DriverViewsRefilled() {
    FWindow.UpdateNoDataPanel();
}

// Passes the page's notice on to the main loop; nothing is calculated here.
void TActivityPagesHost::RemainingTimesComputed() {
    FLoop.RemainingTimesRecalculated();
}

void TActivityPagesHost::ShowDriverActivitiesTab() {
    F.DriverTabs->SetActivePage(ActivityDataTab);
}

bool TActivityPagesHost::EditVehicleInterval(TIntervalChoice& choice) {
    return FIntervals.Edit(choice);
}

// Works like SelectedDriver, on the vehicles' selection and table.
TVehicleData* TActivityPagesHost::SelectedVehicle() {
    const std::string key = FSelection.SelectedVehicleKey();
    return VehiclesTable ? VehiclesTable->Find(key) : nullptr;
}

TVehicleData* TActivityPagesHost::ShownVehicle() {
    return F.VehicleCaption->Vehicle();
}

bool TActivityPagesHost::InactiveVehiclesShown() {
    return FSelection.InactiveVehiclesShown();
}

void TActivityPagesHost::VehicleViewsRefilled() {
    FWindow.UpdateNoDataPanel();
}

void TActivityPagesHost::ShowVehicleActivitiesTab() {
    F.VehicleTabs->SetActivePage(ActivityDataTab);
}

} // namespace qelm
