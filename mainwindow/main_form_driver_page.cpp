// The window's side of the activity pages' build and of the driver page: the names the window
// keeps for the page's commands, and what the page asks of the window.
#include "archive/drivers_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_hint.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/usage_color_strip.h"
#include "platform/ui/scroll_box.h"
#include "platform/rtl/date_time.h"

namespace qelm {

namespace {

// The details tab that holds the activity views.
constexpr int ActivityDataTab = 1;
constexpr int RemainingTimesTab = 3;

} // namespace

// The vehicle page first: the hint panel waits in its log list's scroll box.
void THobixMainForm_2934::BuildActivityViews() {
    FActivityHint = std::make_unique<TActivityHint>(FVehiclePage->Tab().High->viewport());
    FVehiclePage->Build(FActionImageList.get(), *FActivityHint);
    FDriverPage->Build(FActionImageList.get(), *FActivityHint, FEntries);
    FVehiclePage->UsageStrip()->OnClick = [this] { VehicleUsageOptionsPaintBoxClick(); };
    FDriverPage->SetPalette(FColorPalette);
    FVehiclePage->SetPalette(FColorPalette);
    WireDetailCommands();
}

void THobixMainForm_2934::ShowDriverViews(TDriverData* driver) {
    FDriverPage->Show(driver);
}
void THobixMainForm_2934::RefreshDriverLogList(TDriverData* driver) {
    FDriverPage->RefreshLogList(driver);
}
void THobixMainForm_2934::RefreshDriverShiftList(TDriverData* driver) {
    FDriverPage->RefreshShiftList(driver);
}
void THobixMainForm_2934::DriverIntervalChanged() {
    FDriverPage->IntervalChanged();
}
void THobixMainForm_2934::DriverHighClicked() {
    FDriverPage->SwitchLevel(0);
}
void THobixMainForm_2934::DriverMediumClicked() {
    FDriverPage->SwitchLevel(1);
}
void THobixMainForm_2934::DriverLowClicked() {
    FDriverPage->SwitchLevel(2);
}
TIntervalChoice& THobixMainForm_2934::DriverInterval() {
    return FDriverPage->Interval();
}
void THobixMainForm_2934::ExpandDriverActivities() {
    FDriverPage->ExpandClicked();
}
void THobixMainForm_2934::ShowCollapseMenu() {
    FDriverPage->ShowCollapseMenu();
}
void THobixMainForm_2934::GoToDriverDay(int day) {
    FDriverPage->GoToDay(day);
}
void THobixMainForm_2934::RemTimesCodeText(const std::string& code, std::string& text) {
    FDriverPage->RemTimesCodeText(code, text);
}
void THobixMainForm_2934::PrintRemainingTimes() {
    FDriverPage->PrintRemainingTimes();
}
void THobixMainForm_2934::RecalcRemainingTimes() {
    FDriverPage->RecalcRemainingTimes();
}

bool THobixMainForm_2934::RemainingTimesLive() {
    return MainPage() == 0 && FNotebooks.DriverDetails->GetPageIndex() == RemainingTimesTab &&
           FDriverPage->CalculatesForNow();
}

// The views keep the shown driver until the main loop reloads it after the attestation list.
void THobixMainForm_2934::DriverAttestsChanged(const std::string& driverKey, const TAttestData*) {
    DriverDataChanged(driverKey);
}

bool THobixMainForm_2934::EditDriverInterval(TIntervalChoice& choice) {
    return EditIntervalChoice(choice);
}

TDriverData* THobixMainForm_2934::SelectedDriver() {
    const std::string key = FMasterLists->SelectedDriverKey();
    return DriversTable ? DriversTable->Find(key) : nullptr;
}

TDriverData* THobixMainForm_2934::ShownDriver() const {
    return FDriverCaptionBar->Driver();
}

bool THobixMainForm_2934::InactiveDriversShown() {
    return FMasterLists->InactiveDriversShown();
}

void THobixMainForm_2934::DriverViewsRefilled() {
    UpdateNoDataPanel();
}

void THobixMainForm_2934::RemainingTimesComputed() {
    FLoop->RemainingTimesRecalculated();
}

void THobixMainForm_2934::ShowDriverActivitiesTab() {
    FDetailTabs.Driver->SetActivePage(ActivityDataTab);
}

} // namespace qelm
