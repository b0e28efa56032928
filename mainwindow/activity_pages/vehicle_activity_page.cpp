// The vehicle page's views filled from the shown vehicle: the log list, the use list, the
// calendar and the speed diagram, each from the period and the check marks of the vehicle menus.
// A refill keeps the view's scroll position in the vehicle's evaluated data.
#include "mainwindow/activity_pages/vehicle_activity_page.h"

#include "activityviews/log_list_header.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_options_list.h"
#include "controls/interval_panel.h"
#include "controls/menu_item.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/activity_pages/activity_levels.h"
#include "mainwindow/activity_pages/color_list_rows.h"
#include "mainwindow/activity_pages/interval_bar_text.h"
#include "mainwindow/activity_pages/scroll_box_keeper.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_lineal.h"
#include "vehicleviews/xelt_speed_list.h"

#include <array>

namespace qelm {

TVehicleActivityPage::TVehicleActivityPage(QWidget* parent, TVehicleActivityPageHost& host)
    : QWidget(parent), FHost(host) {}

void TVehicleActivityPage::Wire(const TVehicleActivityControls& controls) {
    // The copy comes first because the interval bars wired below are taken from F.
    F = controls;
    WireEntries();
    WireMenus();
    WireSpeedDiagram();
    WireViews();
    // Both bars stand for the one period in FInterval, so a click on either runs the same
    // handlers.
    for (TIntervalPanel* bar : {F.IntervalBar, F.SpeedIntervalBar}) {
        bar->OnIntervalClick = [this] { IntervalClicked(); };
        bar->OnShowAllClick = [this] { ShowAllClicked(); };
    }
}

// The common frame of the four refresh methods: it finds the vehicle's evaluated details, turns
// the period into days and runs fill while the scroll box is hidden. The member pointer position
// picks the field of the details that holds this view's scroll position. Without a vehicle, a
// details list or details it returns before touching the view, so fill may rely on a non-null
// vehicle.
void TVehicleActivityPage::Refill(TVehicleData* vehicle, TScrollBox* box, int TVehicleDetailsData::*position,
                                  const std::function<void(TVehicleDetailsData&, int, int)>& fill) {
    TVehicleDetailsData* details =
        vehicle && VehicleDetailsList ? VehicleDetailsList->Get(vehicle->Key) : nullptr;
    if (!details)
        return;
    // Records whose details the views are filled from, so that DetailsDropping can tell whether it
    // has to clear them.
    FViewsKey = vehicle->Key;
    // Declared outside the try block, so it lives until the method returns. It reads the position
    // back through its reference into details, which therefore have to survive the fill.
    TScrollBoxKeeper keeper(box, details->*position);
    int fromDay = 0, toDay = 0;
    // Today's date goes in at each refill, so the day range is never older than the views.
    IntervalChoiceToDates(FInterval, Date(), fromDay, toDay);
    // A standard exception ends here, which lets RefreshAll and Show go on with the next view.
    try {
        fill(*details, fromDay, toDay);
    } catch (const std::exception&) {
        // The view keeps what it got so far; the scroll box comes back either way.
    }
}

void TVehicleActivityPage::RefreshLogList(TVehicleData* vehicle) {
    Refill(vehicle, F.LogList->ScrollBox, &TVehicleDetailsData::LogListPos,
           [this, vehicle](TVehicleDetailsData& details, int fromDay, int toDay) {
               const TVehicleViewMenu& m = F.Menu;
               F.LogList->Clear();
               // The flags are told apart by position alone and are all check marks, so a swapped
               // pair would still compile. The order has to match the list's own parameters.
               F.LogList->SetAllSections(
                   m.MenuVUseDriveTime->Checked, m.MenuVUseBreakTime->Checked, m.MenuVUseWorkTime->Checked,
                   m.MenuVUseAvailTime->Checked, m.MenuVUseUnknownTime->Checked, m.MenuVUseFaults->Checked,
                   m.MenuVUseEvents->Checked, m.MenuVUseCardEvents->Checked, m.MenuVUseOverspeedings->Checked,
                   m.MenuVUseFerryTrain->Checked, m.MenuVUseControls->Checked, m.MenuVUseDownloads->Checked,
                   m.MenuVUseLocks->Checked, m.MenuVUseDiagrams->Checked, m.MenuVUseOdometers->Checked,
                   m.MenuVUseDistances->Checked, m.MenuVUseCoDrivers->Checked, m.MenuVUseSymbols->Checked,
                   m.MenuVUseComments->Checked);
               F.LogList->SetVehicleData(*vehicle, details, fromDay, toDay, m.MenuVUseOldestTop->Checked);
               F.LogList->SetPrintInfo(fromDay, toDay, vehicle->DisplayName(),
                                       FHost.BranchName(vehicle->CompanyId()));
           });
}

// Takes mostly the same check marks as the log list, but MenuVUseOutOfScope stands where the log
// list has MenuVUseUnknownTime, and MenuVUseCountries comes last.
void TVehicleActivityPage::RefreshUseList(TVehicleData* vehicle) {
    Refill(vehicle, F.UseList->ScrollBox, &TVehicleDetailsData::UseListPos,
           [this, vehicle](TVehicleDetailsData& details, int fromDay, int toDay) {
               const TVehicleViewMenu& m = F.Menu;
               F.UseList->Clear();
               F.UseList->SetAllSections(
                   m.MenuVUseDriveTime->Checked, m.MenuVUseBreakTime->Checked, m.MenuVUseWorkTime->Checked,
                   m.MenuVUseAvailTime->Checked, m.MenuVUseOutOfScope->Checked, m.MenuVUseFaults->Checked,
                   m.MenuVUseEvents->Checked, m.MenuVUseCardEvents->Checked, m.MenuVUseOverspeedings->Checked,
                   m.MenuVUseFerryTrain->Checked, m.MenuVUseControls->Checked, m.MenuVUseDownloads->Checked,
                   m.MenuVUseLocks->Checked, m.MenuVUseCountries->Checked);
               // The oldest-on-top mark comes before the two days here and in the calendar, but
               // after them in the log list. Keep that in mind when copying a call, as a bool
               // converts silently to a number.
               F.UseList->SetVehicleData(*vehicle, details, m.MenuVUseOldestTop->Checked, fromDay, toDay);
               F.UseList->RefreshSegments();
               F.UseList->SetPrintInfo(fromDay, toDay, vehicle->DisplayName(),
                                       FHost.BranchName(vehicle->CompanyId()));
           });
}

void TVehicleActivityPage::RefreshCalList(TVehicleData* vehicle) {
    Refill(vehicle, F.CalList->ScrollBox, &TVehicleDetailsData::CalListPos,
           [this, vehicle](TVehicleDetailsData& details, int fromDay, int toDay) {
               const TVehicleViewMenu& m = F.Menu;
               F.CalList->Clear();
               // Of the three lists, the calendar alone takes the MenuVUsage marks and the break
               // limit.
               F.CalList->SetAllSections(
                   m.MenuVUseFaults->Checked, m.MenuVUseEvents->Checked, m.MenuVUseOverspeedings->Checked,
                   m.MenuVUseFerryTrain->Checked, m.MenuVUseControls->Checked, m.MenuVUseDownloads->Checked,
                   m.MenuVUseLocks->Checked, m.MenuVUsageDrive->Checked, m.MenuVUsageWork->Checked,
                   m.MenuVUsageAvail->Checked, UsageBreakLimit());
               F.CalList->SetVehicleData(*vehicle, details, m.MenuVUseOldestTop->Checked, fromDay, toDay);
               F.CalList->SetPrintInfo(fromDay, toDay, vehicle->DisplayName(),
                                       FHost.BranchName(vehicle->CompanyId()));
           });
}

void TVehicleActivityPage::AddSpeedDay(const TSpeedDay& day) {
    F.SpeedList->AddDay(day);
}

void TVehicleActivityPage::RefreshSpeedList(TVehicleData* vehicle) {
    // Both variables live outside the fill because Refill may skip it or swallow its exception;
    // they tell the code after the call how far it got.
    bool began = false;
    int days = 0;
    Refill(vehicle, F.SpeedBox, &TVehicleDetailsData::SpeedListPos,
           [&](TVehicleDetailsData& details, int fromDay, int toDay) {
               F.SpeedList->BeginUpdate();
               // Set once BeginUpdate has returned, so EndUpdate below runs exactly when there is
               // a bracket to close.
               began = true;
               // The authorised speed wins, and 0 there falls back to the manual one: 85 and 90
               // give 85, 0 and 90 give 90.
               F.SpeedList->SetVehicleSpeedLimit(vehicle->AuthorisedSpeed ? vehicle->AuthorisedSpeed
                                                                          : vehicle->ManualMaxSpeed);
               // Without this check mark the overspeed limit stays as it was set before.
               if (F.Menu.VSpeedMenuVehicle->Checked)
                   F.SpeedList->SetOverspeedLimit(-1);
               F.SpeedList->Clear();
               // Stays hidden until the count of added days is known after the fill.
               F.SpeedLineal->hide();
               F.SpeedList->SetPrintInfo(fromDay, toDay, vehicle->DisplayName(),
                                         FHost.BranchName(vehicle->CompanyId()));
               details.SpeedDays.OnSpeedDay = [this, &days](const TSpeedDay& day) {
                   AddSpeedDay(day);
                   ++days;
               };
               details.SpeedDays.IterateRange(fromDay, toDay);
           });
    // The bracket closes and the diagram fits its width also after a failed fill.
    if (!began)
        return;
    F.SpeedList->EndUpdate();
    // Days added before a failure count too, so a partly filled diagram still gets its lineal.
    F.SpeedLineal->setVisible(days > 0);
    F.SpeedList->ResetZoom();
}

// The driver colours are left out: they come from the vehicle's drivers and do not depend on the
// period.
void TVehicleActivityPage::RefreshAll(TVehicleData* vehicle) {
    RefreshLogList(vehicle);
    RefreshUseList(vehicle);
    RefreshCalList(vehicle);
    RefreshSpeedList(vehicle);
}

void TVehicleActivityPage::FillDriverColors(const TVehicleData* vehicle) {
    if (!vehicle)
        return;
    std::vector<TColorListRecord> records;
    // A driver without a key, or with a key that has no record in the table, gets no row of its
    // own. The two unknown keys are passed to FillColorList separately.
    for (const TMFileDriver& driver : vehicle->Drivers)
        if (const TDriverData* record =
                driver.DriverKey.empty() ? nullptr : DriversTable->Find(driver.DriverKey))
            records.push_back({record->Surname + record->FirstNames, driver.DriverKey});
    FillColorList(*F.DriverColors, SortedColorListKeys(std::move(records)),
                  {UnknownDriverKey, UnknownCoDriverKey});
    for (TMenuItem* item : {F.Menu.MenuVUseActivities, F.Menu.MenuVUseDrivers, F.Menu.N12})
        item->setVisible(true);
    F.UseOptions->UpdateCaptions();
}

// Saves into the vehicle record, from which Show restores the positions. Refill keeps separate
// ones in the evaluated details, and those serve a refill of the same view.
void TVehicleActivityPage::StorePositions(TVehicleData& shown) const {
    shown.LogListPos = F.LogList->ScrollBox->VertScrollBar.Position();
    shown.UseListPos = F.UseList->ScrollBox->VertScrollBar.Position();
    shown.CalListPos = F.CalList->ScrollBox->VertScrollBar.Position();
    shown.SpeedListPos = F.SpeedBox->VertScrollBar.Position();
}

void TVehicleActivityPage::ClearActivityViews() {
    F.LogList->Clear();
    F.UseList->Clear();
    F.CalList->Clear();
}

// Empties the driver colours along with the diagram; ClearActivityViews leaves both alone.
void TVehicleActivityPage::ClearSpeedView() {
    F.SpeedLineal->hide();
    F.SpeedList->Clear();
    F.DriverColors->ClearItems();
}

// Clears the views when the details they were filled from are about to go. Another vehicle's key
// changes nothing, so the views on screen survive when details not shown in them are dropped.
void TVehicleActivityPage::DetailsDropping(const std::string& key) {
    if (key != FViewsKey)
        return;
    FViewsKey.clear();
    ClearActivityViews();
    ClearSpeedView();
}

// ViewEntry is not in this array because Show switches it separately: it stays enabled for a
// vehicle without unit files, while these entries go off.
void TVehicleActivityPage::EnableEntries(bool enabled) {
    const std::array<TEntryS*, 14> entries = {
        F.SpeedZoomIn, F.SpeedZoomOut, F.SpeedFit, F.SpeedHeight, F.SpeedLimit, F.SpeedPrint, F.High,
        F.Medium,      F.Low,          F.Expand,   F.Collapse,    F.ZoomIn,     F.ZoomOut,    F.Print};
    for (TEntryS* entry : entries)
        entry->SetEnabled(enabled);
}

// Without a vehicles table Show receives null and turns the entries off.
void TVehicleActivityPage::ShowVehicle(const std::string& key) {
    Show(VehiclesTable ? VehiclesTable->Find(key) : nullptr);
}

// There are three outcomes. No vehicle disables the entries and leaves the contents of the views;
// a vehicle the active filter leaves out changes nothing at all; any other is shown, with its
// views filled if it has unit files and cleared if not.
void TVehicleActivityPage::Show(TVehicleData* vehicle) {
    if (!vehicle) {
        EnableEntries(false);
        F.ViewEntry->SetEnabled(false);
        return;
    }
    // Equal values mean the vehicle does not belong to the kind now shown: an active one while
    // inactive vehicles are shown, or an inactive one while they are not.
    if (bool(vehicle->Active()) == FHost.InactiveVehiclesShown())
        return;
    F.ViewEntry->SetEnabled(true);
    const bool withData = !vehicle->VehicleUnitFiles.empty();
    if (withData) {
        RefreshSpeedList(vehicle);
        RefreshLogList(vehicle);
        FillDriverColors(vehicle);
        RefreshUseList(vehicle);
        RefreshCalList(vehicle);
        // Each refill has put back the position its box had on entry, which may stem from the
        // vehicle shown before. The vehicle's own stored positions therefore have to be set after
        // the refills.
        F.LogList->ScrollBox->VertScrollBar.SetPosition(vehicle->LogListPos);
        F.UseList->ScrollBox->VertScrollBar.SetPosition(vehicle->UseListPos);
        F.CalList->ScrollBox->VertScrollBar.SetPosition(vehicle->CalListPos);
        F.SpeedBox->VertScrollBar.SetPosition(vehicle->SpeedListPos);
    } else {
        ClearSpeedView();
        F.LogHeader->ClearTotals();
        ClearActivityViews();
        // Reset with the cleared views, so that no old position is applied once the vehicle has
        // files.
        vehicle->LogListPos = vehicle->UseListPos = vehicle->CalListPos = vehicle->SpeedListPos = 0;
    }
    F.SpeedPanel->setVisible(withData);
    EnableEntries(withData);
    F.LogList->ScrollBox->setVisible(withData);
    F.UseList->ScrollBox->setVisible(withData);
    F.CalList->ScrollBox->setVisible(withData);
}

// The buttons are tested from High to Low and the first one down decides; -1 means none is down.
int TVehicleActivityPage::DetailLevel() const {
    return F.High->Down ? 0 : F.Medium->Down ? 1 : F.Low->Down ? 2 : -1;
}

void TVehicleActivityPage::SwitchLevel(int level) {
    SwitchActivityLevel(F, level);
}

void TVehicleActivityPage::IntervalClicked() {
    // The host edits FInterval in place; without a reported change neither bars nor views are
    // touched.
    if (FHost.EditVehicleInterval(FInterval))
        IntervalChanged();
}

void TVehicleActivityPage::ShowAllClicked() {
    // Only Kind changes, so the other fields of the choice keep their values.
    FInterval.Kind = 0;
    IntervalChanged();
}

void TVehicleActivityPage::ShowIntervalTexts() {
    ShowIntervalChoice(*F.SpeedIntervalBar, FInterval);
    ShowIntervalChoice(*F.IntervalBar, FInterval);
}

// The bar texts come first because they have to follow the period even when no vehicle is
// selected. The host is told of a refill only after the views have been through it.
void TVehicleActivityPage::IntervalChanged() {
    ShowIntervalTexts();
    TVehicleData* vehicle = FHost.SelectedVehicle();
    if (!vehicle)
        return;
    RefreshAll(vehicle);
    FHost.VehicleViewsRefilled();
}

} // namespace qelm
