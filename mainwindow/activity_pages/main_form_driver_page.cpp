// The activity pages' host and build, the main window's lines for the commands on their views,
// the overview prints and the report drop-down, and the names the window keeps for the driver
// page's commands.
#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/activity_pages/usage_color_strip.h"
#include "mainwindow/commands/messages/comment_window.h"
#include "mainwindow/commands/records/detail_window.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "platform/ui/scroll_box.h"

#include <tuple>

namespace qelm {

namespace {

// RemainingTimesLive compares this with the page index of the driver details notebook, so it has
// to follow the tab order there.
constexpr int RemainingTimesTab = 3;

} // namespace

// The order counts: the pages host is given the view printer and the interval dialog by
// dereferencing their pointers, so both have to be made before it.
void THobixMainForm_2934::TParts::CreateActivityPagesHost() {
    FViewPrinter = std::make_unique<TViewPrinter>(Form);
    // The dialog receives RunDialogCommand as its run-once gate. The lambda captures this, so the
    // dialog must not be used after these parts are gone.
    FIntervalDialog = std::make_unique<TIntervalDialog>(
        Form, [this](const std::string& className, const std::function<void()>& run) {
            return RunDialogCommand(className, run);
        });
    FPagesHost =
        std::make_unique<TActivityPagesHost>(*this, *FMasterLists, *FLoop, *FViewPrinter, *FIntervalDialog);
}

// The vehicle page first: the hint panel waits in its log list's scroll box.
void THobixMainForm_2934::TParts::BuildActivityViews() {
    FPagesHost->Attach({FDriverCaptionBar, FVehicleCaptionBar, FDetailTabs.Driver, FDetailTabs.Vehicle});
    // Both Build calls below take the hint panel by reference, so it is made before them. The High
    // list of the vehicle tab must therefore exist before the page is built.
    FActivityHint = std::make_unique<TActivityHint>(FVehiclePage->Tab().High->viewport());
    FVehiclePage->Build(FActionImageList.get(), *FActivityHint);
    FDriverPage->Build(FActionImageList.get(), *FActivityHint, FEntries);
    // Set after Build because the strip is dereferenced here; the strip knows nothing of the
    // settings and just calls OnClick.
    FVehiclePage->UsageStrip()->OnClick = [this] { Form.VehicleUsageOptionsPaintBoxClick(); };
    FDriverPage->SetPalette(FActivityColors.Palette());
    FVehiclePage->SetPalette(FActivityColors.Palette());
    WireDetailCommands();
}

// Each Make call returns a window together with its command object, and std::tie stores the two in
// their members in one step. The callbacks lead back to the form, so a changed attestation or
// comment reaches the same refresh methods that other commands use.
void THobixMainForm_2934::TParts::WireDetailCommands() {
    std::tie(FDetailWindow, FDetails) = MakeDetailCommands(
        Services(), *FMasterLists, *FLoop,
        [this](const std::string& driverKey, const TAttestData* attest) {
            Form.DriverAttestsChanged(driverKey, attest);
        },
        DriverViews());
    std::tie(FCommentWindow, FComments) = MakeCommentCommands(
        FBoxes,
        TCommentLogRefresh{[this](TDriverData& driver) { Form.RefreshDriverLogList(&driver); },
                           [this](TVehicleData& vehicle) { Form.RefreshVehicleLogList(&vehicle); }},
        DriverViews(), VehicleViews());
}

// Needs the printer from CreateActivityPagesHost, so that method has to run first.
void THobixMainForm_2934::TParts::WireViewPrinting() {
    FViewPrinter->WireOverviewPrints(*this);
}

// The menu reaches the driver details and the branch check through two callbacks; both capture
// this, so the menu must not be used after these parts are gone.
void THobixMainForm_2934::TParts::WireDriverReportMenu() {
    FDriverReports = std::make_unique<TDriverReportMenu>(
        Services(), *FMasterLists, DriverViews(),
        TDriverReportCalls{[this](const std::string& key) { Form.ShowDriverDetails(key, true); },
                           [this] { EnsureBranchExists(); }});
}

// This and the following forwards dereference FDriverPage without a test, so the page has to exist
// before a command can reach them.
void THobixMainForm_2934::ShowDriverViews(TDriverData* driver) {
    FParts->FDriverPage->Show(driver);
}
void THobixMainForm_2934::RefreshDriverLogList(TDriverData* driver) {
    FParts->FDriverPage->RefreshLogList(driver);
}
void THobixMainForm_2934::RefreshDriverShiftList(TDriverData* driver) {
    FParts->FDriverPage->RefreshShiftList(driver);
}
void THobixMainForm_2934::DriverIntervalChanged() {
    FParts->FDriverPage->IntervalChanged();
}
// The three level commands differ in the number they pass: 0 for High, 1 for Medium, 2 for Low.
void THobixMainForm_2934::DriverHighClicked() {
    FParts->FDriverPage->SwitchLevel(0);
}
void THobixMainForm_2934::DriverMediumClicked() {
    FParts->FDriverPage->SwitchLevel(1);
}
void THobixMainForm_2934::DriverLowClicked() {
    FParts->FDriverPage->SwitchLevel(2);
}
// Returns a reference, not a copy, so what the caller writes lands in the page's own choice.
TIntervalChoice& THobixMainForm_2934::DriverInterval() {
    return FParts->FDriverPage->Interval();
}
void THobixMainForm_2934::ExpandDriverActivities() {
    FParts->FDriverPage->ExpandClicked();
}
void THobixMainForm_2934::ShowCollapseMenu() {
    FParts->FDriverPage->ShowCollapseMenu();
}
void THobixMainForm_2934::GoToDriverDay(int day) {
    FParts->FDriverPage->GoToDay(day);
}
void THobixMainForm_2934::RemTimesCodeText(const std::string& code, std::string& text) {
    FParts->FDriverPage->RemTimesCodeText(code, text);
}
void THobixMainForm_2934::PrintRemainingTimes() {
    FParts->FDriverPage->PrintRemainingTimes();
}
void THobixMainForm_2934::TParts::RecalcRemainingTimes() {
    FDriverPage->RecalcRemainingTimes();
}

// The tests run from left to right, so the notebook is asked for its page only while main page 0
// is in front, and the driver page only when the remaining-times tab is open as well.
bool THobixMainForm_2934::TParts::RemainingTimesLive() {
    return MainPage() == 0 && FNotebooks.DriverDetails->GetPageIndex() == RemainingTimesTab &&
           FDriverPage->CalculatesForNow();
}

// The views keep the shown driver until the main loop reloads it after the attestation list.
void THobixMainForm_2934::DriverAttestsChanged(const std::string& driverKey, const TAttestData*) {
    // The attestation argument is unnamed and dropped: the driver's key alone says whose data
    // changed.
    DriverDataChanged(driverKey);
}

} // namespace qelm
