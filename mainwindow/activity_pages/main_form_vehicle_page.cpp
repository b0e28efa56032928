// The names the window keeps for the vehicle page's commands.
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"

namespace qelm {

// A null vehicle is allowed: the page then disables its entries and leaves the contents of the
// views alone. The page itself has to exist, as none of these forwards tests FVehiclePage.
void THobixMainForm_2934::ShowVehicleViews(TVehicleData* vehicle) {
    FParts->FVehiclePage->Show(vehicle);
}
// With a null vehicle, or one that has no evaluated details, the list keeps its contents, because
// the page returns before clearing it. The use list, calendar and speed refreshes below behave the
// same way.
void THobixMainForm_2934::RefreshVehicleLogList(TVehicleData* vehicle) {
    FParts->FVehiclePage->RefreshLogList(vehicle);
}
void THobixMainForm_2934::RefreshVehicleUseList(TVehicleData* vehicle) {
    FParts->FVehiclePage->RefreshUseList(vehicle);
}
void THobixMainForm_2934::RefreshVehicleCalList(TVehicleData* vehicle) {
    FParts->FVehiclePage->RefreshCalList(vehicle);
}
void THobixMainForm_2934::RefreshVehicleSpeedList(TVehicleData* vehicle) {
    FParts->FVehiclePage->RefreshSpeedList(vehicle);
}
// Appends to the diagram without clearing it; the page adds its days through the same method while
// it refills the diagram.
void THobixMainForm_2934::AddSpeedDay(const TSpeedDay& day) {
    FParts->FVehiclePage->AddSpeedDay(day);
}
// A null vehicle leaves the colour list as it is.
void THobixMainForm_2934::FillVehicleDriverColors(const TVehicleData* vehicle) {
    FParts->FVehiclePage->FillDriverColors(vehicle);
}
int THobixMainForm_2934::VehicleUsageBreakLimit() const {
    return FParts->FVehiclePage->UsageBreakLimit();
}
void THobixMainForm_2934::VehicleExpandClicked() {
    FParts->FVehiclePage->ExpandClicked();
}
void THobixMainForm_2934::VehicleCollapseClicked() {
    FParts->FVehiclePage->CollapseClicked();
}
void THobixMainForm_2934::VehicleZoomInClicked() {
    FParts->FVehiclePage->ZoomInClicked();
}
void THobixMainForm_2934::VehicleZoomOutClicked() {
    FParts->FVehiclePage->ZoomOutClicked();
}
void THobixMainForm_2934::SpeedHeightDropDown() {
    FParts->FVehiclePage->SpeedHeightDropDown();
}
void THobixMainForm_2934::SpeedLimitDropDown() {
    FParts->FVehiclePage->SpeedLimitDropDown();
}
// The numbers match what the page's DetailLevel reports: 0 for High, 1 for Medium, 2 for Low.
void THobixMainForm_2934::VehicleHighClicked() {
    FParts->FVehiclePage->SwitchLevel(0);
}
void THobixMainForm_2934::VehicleMediumClicked() {
    FParts->FVehiclePage->SwitchLevel(1);
}
void THobixMainForm_2934::VehicleLowClicked() {
    FParts->FVehiclePage->SwitchLevel(2);
}
// The views are refilled only if the host reports that the period was edited.
void THobixMainForm_2934::VehicleIntervalClicked() {
    FParts->FVehiclePage->IntervalClicked();
}
void THobixMainForm_2934::VehicleShowAllClicked() {
    FParts->FVehiclePage->ShowAllClicked();
}
// Both interval bars get their new text even when no vehicle is selected; the refill needs a
// selected one.
void THobixMainForm_2934::VehicleIntervalChanged() {
    FParts->FVehiclePage->IntervalChanged();
}
// A reference, so writes go into the page's choice; VehicleIntervalChanged then brings the bars
// and the views in line with it.
TIntervalChoice& THobixMainForm_2934::VehicleInterval() {
    return FParts->FVehiclePage->Interval();
}
void THobixMainForm_2934::ShowSpeedReadout(const std::string& text, int x, int y) {
    FParts->FVehiclePage->ShowSpeedReadout(text, x, y);
}
void THobixMainForm_2934::HideSpeedReadout() {
    FParts->FVehiclePage->HideSpeedReadout();
}
void THobixMainForm_2934::SpeedZoomChanged(int step) {
    FParts->FVehiclePage->SpeedZoomChanged(step);
}
void THobixMainForm_2934::SpeedZoomInClick() {
    FParts->FVehiclePage->SpeedZoomInClick();
}
void THobixMainForm_2934::SpeedZoomOutClick() {
    FParts->FVehiclePage->SpeedZoomOutClick();
}
void THobixMainForm_2934::SpeedFitClick() {
    FParts->FVehiclePage->SpeedFitClick();
}
void THobixMainForm_2934::VehicleSpeedScrollBoxResize() {
    FParts->FVehiclePage->SpeedBoxResize();
}

void THobixMainForm_2934::VehicleViewOptionsClicked() {
    FParts->FVehiclePage->ViewOptionsClicked();
}
void THobixMainForm_2934::GoToVehicleDay(int day) {
    FParts->FVehiclePage->GoToDay(day);
}

} // namespace qelm
