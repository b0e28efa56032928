// The window's side of the vehicle page: the names the window keeps for the page's commands, and
// what the page asks of the window.
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"

namespace qelm {

namespace {

// The details tab that holds the activity views.
constexpr int ActivityDataTab = 1;

} // namespace

// Like the forwards that follow, this needs FVehiclePage to be set. The vehicle goes on as it
// came, null included, so what happens without a vehicle is for the page to decide.
void THobixMainForm_2934::ShowVehicleViews(TVehicleData* vehicle) {
    FVehiclePage->Show(vehicle);
}
void THobixMainForm_2934::RefreshVehicleLogList(TVehicleData* vehicle) {
    FVehiclePage->RefreshLogList(vehicle);
}
void THobixMainForm_2934::RefreshVehicleUseList(TVehicleData* vehicle) {
    FVehiclePage->RefreshUseList(vehicle);
}
void THobixMainForm_2934::RefreshVehicleCalList(TVehicleData* vehicle) {
    FVehiclePage->RefreshCalList(vehicle);
}
void THobixMainForm_2934::RefreshVehicleSpeedList(TVehicleData* vehicle) {
    FVehiclePage->RefreshSpeedList(vehicle);
}
void THobixMainForm_2934::AddSpeedDay(const TSpeedDay& day) {
    FVehiclePage->AddSpeedDay(day);
}
void THobixMainForm_2934::FillVehicleDriverColors(const TVehicleData* vehicle) {
    FVehiclePage->FillDriverColors(vehicle);
}
int THobixMainForm_2934::VehicleUsageBreakLimit() const {
    return FVehiclePage->UsageBreakLimit();
}
void THobixMainForm_2934::VehicleExpandClicked() {
    FVehiclePage->ExpandClicked();
}
void THobixMainForm_2934::VehicleCollapseClicked() {
    FVehiclePage->CollapseClicked();
}
void THobixMainForm_2934::VehicleZoomInClicked() {
    FVehiclePage->ZoomInClicked();
}
void THobixMainForm_2934::VehicleZoomOutClicked() {
    FVehiclePage->ZoomOutClicked();
}
void THobixMainForm_2934::SpeedHeightDropDown() {
    FVehiclePage->SpeedHeightDropDown();
}
void THobixMainForm_2934::SpeedLimitDropDown() {
    FVehiclePage->SpeedLimitDropDown();
}
// High, medium and low become the levels 0, 1 and 2, the same numbers that VehicleDetailLevel
// returns for the three entries.
void THobixMainForm_2934::VehicleHighClicked() {
    FVehiclePage->SwitchLevel(0);
}
void THobixMainForm_2934::VehicleMediumClicked() {
    FVehiclePage->SwitchLevel(1);
}
void THobixMainForm_2934::VehicleLowClicked() {
    FVehiclePage->SwitchLevel(2);
}
void THobixMainForm_2934::VehicleIntervalClicked() {
    FVehiclePage->IntervalClicked();
}
void THobixMainForm_2934::VehicleShowAllClicked() {
    FVehiclePage->ShowAllClicked();
}
void THobixMainForm_2934::VehicleIntervalChanged() {
    FVehiclePage->IntervalChanged();
}
// Hands on the page's reference and not a copy, so a caller that writes to it changes that very
// choice. Nothing here refills the views after such a write.
TIntervalChoice& THobixMainForm_2934::VehicleInterval() {
    return FVehiclePage->Interval();
}
void THobixMainForm_2934::ShowSpeedReadout(const std::string& text, int x, int y) {
    FVehiclePage->ShowSpeedReadout(text, x, y);
}
void THobixMainForm_2934::HideSpeedReadout() {
    FVehiclePage->HideSpeedReadout();
}
void THobixMainForm_2934::SpeedZoomChanged(int step) {
    FVehiclePage->SpeedZoomChanged(step);
}
void THobixMainForm_2934::SpeedZoomInClick() {
    FVehiclePage->SpeedZoomInClick();
}
void THobixMainForm_2934::SpeedZoomOutClick() {
    FVehiclePage->SpeedZoomOutClick();
}
void THobixMainForm_2934::SpeedFitClick() {
    FVehiclePage->SpeedFitClick();
}
void THobixMainForm_2934::VehicleSpeedScrollBoxResize() {
    FVehiclePage->SpeedBoxResize();
}

void THobixMainForm_2934::VehicleViewOptionsClicked() {
    FVehiclePage->ViewOptionsClicked();
}
void THobixMainForm_2934::GoToVehicleDay(int day) {
    FVehiclePage->GoToDay(day);
}

// The choice is passed by reference, so the editor can change the caller's object in place; the
// result is the editor's own.
bool THobixMainForm_2934::EditVehicleInterval(TIntervalChoice& choice) {
    return EditIntervalChoice(choice);
}

// The master list gives a key, not a pointer, and the vehicle is looked up on each call, so the
// answer follows the table as it is now. Without a vehicles table the result is null.
TVehicleData* THobixMainForm_2934::SelectedVehicle() {
    const std::string key = FMasterLists->SelectedVehicleKey();
    return VehiclesTable ? VehiclesTable->Find(key) : nullptr;
}

// The vehicle in the caption bar, which need not be the one selected in the master list. It can be
// null, so callers have to test it.
TVehicleData* THobixMainForm_2934::ShownVehicle() {
    return FVehicleCaptionBar->Vehicle();
}

bool THobixMainForm_2934::InactiveVehiclesShown() {
    return FMasterLists->InactiveVehiclesShown();
}

// The page fills its own views; what remains for the window after a refill is its no-data panel.
void THobixMainForm_2934::VehicleViewsRefilled() {
    UpdateNoDataPanel();
}

// The tab index is 1 in the numbering that LoadPages restores from "VehiclesPage", where 0 to 2
// are accepted. If the tabs are reordered, the constant has to follow, and stored values then mean
// other pages.
void THobixMainForm_2934::ShowVehicleActivitiesTab() {
    FDetailTabs.Vehicle->SetActivePage(ActivityDataTab);
}

} // namespace qelm
