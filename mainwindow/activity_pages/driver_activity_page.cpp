// The driver page's views filled from the shown driver: the log list, the use list, the calendar,
// the shift list and the remaining times, each from the period and the check marks of the driver
// menus. A refill keeps the view's scroll position in the driver's evaluated data.
#include "mainwindow/activity_pages/driver_activity_page.h"

#include "activityviews/log_list_header.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/xelt_options_list.h"
#include "controls/interval_panel.h"
#include "controls/menu_item.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/activity_pages/activity_levels.h"
#include "mainwindow/activity_pages/color_list_rows.h"
#include "mainwindow/activity_pages/driver_view_sections.h"
#include "mainwindow/activity_pages/interval_bar_text.h"
#include "mainwindow/activity_pages/scroll_box_keeper.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/drv_rem_times_list.h"

#include <exception>
#include <type_traits>

namespace qelm {

// What every refill of a driver view hands to it.
struct TDriverRefill {
    // Both references point at objects owned elsewhere, so a refill record is good only for the
    // one fill call it is built for.
    const TDriverData& Driver;
    TDriverDetailsData& Details;
    const TDriverViewMenu& Menu;
    int From = 0;
    int To = 0;
    bool OldestTop = false;
    bool AllData = false;
    std::string Branch{};
};

namespace {

// The view is emptied and told its sections before the data arrives, so the data meets a view that
// already knows what to show. The sections function is passed in because each view reads other
// check marks of the same menu.
template <class TView>
void RefillView(TView& view, const TDriverRefill& r, void (*sections)(TView&, const TDriverViewMenu&)) {
    view.Clear();
    sections(view, r.Menu);
    // The log list's SetDriverData has no parameter for all data; the other views take it as their
    // last one.
    if constexpr (std::is_same_v<TView, TDrvLogList>)
        view.SetDriverData(r.Driver, r.Details, r.From, r.To, r.OldestTop);
    else
        view.SetDriverData(r.Driver, r.Details, r.From, r.To, r.OldestTop, r.AllData);
    if constexpr (std::is_same_v<TView, TDrvUseList>)
        view.RefreshSegments();
    view.SetPrintInfo(r.From, r.To, r.Driver.FirstNames, r.Driver.Surname, r.Branch);
}

} // namespace

TDriverActivityPage::TDriverActivityPage(QWidget* parent, TDriverActivityPageHost& host)
    : QWidget(parent), FHost(host) {}

// The controls are stored first because the wiring reads them. Both interval bars get the same
// handlers and thereby work on one shared period, so a change made on the shifts page also applies
// to the activity views.
void TDriverActivityPage::Wire(const TDriverActivityControls& controls) {
    F = controls;
    WireEntries();
    WireMenus();
    WireViews();
    for (TIntervalPanel* bar : {F.IntervalBar, F.ShiftsIntervalBar}) {
        bar->OnIntervalClick = [this] { IntervalClicked(); };
        bar->OnShowAllClick = [this] { ShowAllClicked(); };
    }
}

// The common frame of the four period-dependent views: it looks up the evaluated details, resolves
// the period and the menu settings, and leaves the actual filling to the callback. The member
// pointer names the field of the details that holds this view's scroll position.
void TDriverActivityPage::Refill(TDriverData* driver, TScrollBox* box, int TDriverDetailsData::*position,
                                 const std::function<void(const TDriverRefill&)>& fill) {
    if (!driver || !DriverDetailsList)
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(driver->Key);
    // Noted before the fill, so that DetailsDropping recognises these details even when the fill
    // stops halfway with some rows already pointing into them.
    FViewsKey = driver->Key;
    // Lives until the function returns and so spans the whole fill, including one that throws.
    TScrollBoxKeeper keeper(box, details.*position);
    TDriverRefill refill{*driver, details, F.Menu};
    // The stored choice is turned into days at every refill with the current date, so nothing here
    // relies on days worked out earlier.
    IntervalChoiceToDates(FInterval, Date(), refill.From, refill.To);
    refill.OldestTop = F.Menu.MenuDUseOldestTop->Checked;
    // Kind 0 is the unlimited period, the value ShowAllClicked sets.
    refill.AllData = FInterval.Kind == 0;
    refill.Branch = FHost.BranchName(driver->CompanyId());
    try {
        fill(refill);
    } catch (const std::exception&) {
        // The view keeps what it received so far; the keeper brings the box back either way.
    }
}

void TDriverActivityPage::RefreshLogList(TDriverData* driver) {
    Refill(driver, F.HighBox, &TDriverDetailsData::LogListPos,
           [this](const TDriverRefill& r) { RefillView(*F.LogList, r, &SetLogSections); });
}

void TDriverActivityPage::RefreshUseList(TDriverData* driver) {
    Refill(driver, F.MediumBox, &TDriverDetailsData::UseListPos,
           [this](const TDriverRefill& r) { RefillView(*F.UseList, r, &SetUseSections); });
}

void TDriverActivityPage::RefreshCalList(TDriverData* driver) {
    Refill(driver, F.LowBox, &TDriverDetailsData::CalListPos,
           [this](const TDriverRefill& r) { RefillView(*F.CalList, r, &SetCalSections); });
}

void TDriverActivityPage::RefreshShiftList(TDriverData* driver) {
    Refill(driver, F.ShiftsBox, &TDriverDetailsData::ShiftListPos,
           [this](const TDriverRefill& r) { RefillView(*F.ShiftList, r, &SetShiftSections); });
}

// Does not go through Refill because the remaining times ignore the chosen period. Unlike there,
// an exception from loading reaches the caller.
void TDriverActivityPage::RefreshRemTimes(TDriverData* driver) {
    if (!driver || !DriverDetailsList)
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(driver->Key);
    {
        // The inner block ends the keeper's life before the options list is refreshed.
        TScrollBoxKeeper keeper(F.RemTimesBox, details.RemTimesPos);
        F.RemTimesList->Clear();
        F.RemTimesList->LoadTimes(*driver, details, F.Menu.DRemCalcActivity->Checked);
        // Told only after the list has loaded the times, so whoever reacts finds the new ones.
        FHost.RemainingTimesComputed();
        F.RemTimesList->SetPrintInfo(driver->FirstNames, driver->Surname, FHost.BranchName(driver->CompanyId()));
    }
    F.RemTimesOptions->Refresh();
}

void TDriverActivityPage::ShowDriver(const std::string& key) {
    Show(DriversTable ? DriversTable->Find(key) : nullptr);
}

// A driver of the other list tab than the one on screen is not shown. Without a driver no entry
// of the page's toolbars has anything to act on.
void TDriverActivityPage::Show(TDriverData* driver) {
    // The views keep their present contents; just the entries are switched off.
    if (!driver) {
        EnableEntries(false);
        F.ViewEntry->SetEnabled(false);
        return;
    }
    // Equal flags mean the wrong tab: an active driver (true) while inactive ones are shown (true)
    // stops here, while an active driver with false goes on. The cast makes this a comparison of
    // truth values.
    if (bool(driver->Active()) == FHost.InactiveDriversShown())
        return;
    // Stays enabled for a driver without card data too, which is why EnableEntries leaves this
    // entry out.
    F.ViewEntry->SetEnabled(true);
    if (driver->HasCardData())
        FillViews(*driver);
    else
        EmptyViews(*driver);
}

void TDriverActivityPage::FillViews(TDriverData& driver) {
    RefreshLogList(&driver);
    FillVehicleColors(&driver);
    RefreshUseList(&driver);
    RefreshCalList(&driver);
    RefreshShiftList(&driver);
    RecalcRemainingTimes();
    RefreshRemTimes(&driver);
    // The driver's own positions are set after all refills and so override what the keepers
    // restored. They are the ones StorePositions saved when the driver was last on screen; the
    // remaining times start at the top.
    F.HighBox->VertScrollBar.SetPosition(driver.LogListPos);
    F.MediumBox->VertScrollBar.SetPosition(driver.UseListPos);
    F.LowBox->VertScrollBar.SetPosition(driver.CalListPos);
    F.RemTimesBox->VertScrollBar.SetPosition(0);
    F.ShiftsBox->VertScrollBar.SetPosition(driver.ShiftListPos);
    F.HighBox->show();
    EnableEntries(true);
}

void TDriverActivityPage::EmptyViews(TDriverData& driver) {
    for (TScrollBox* box : {F.HighBox, F.MediumBox, F.LowBox, F.RemTimesBox})
        box->hide();
    EnableEntries(false);
    ClearActivityViews();
    F.LogHeader->ClearTotals();
    F.VehicleColors->ClearItems();
    // Old positions would mean nothing once card data arrives, so the views then begin at the top.
    driver.LogListPos = driver.UseListPos = driver.CalListPos = driver.ShiftListPos = 0;
}

void TDriverActivityPage::EnableEntries(bool enabled) {
    // The entries are of several classes, and the casts bring them to the one pointer type that
    // the braced list needs.
    for (TEntryS* entry : {static_cast<TEntryS*>(F.High), static_cast<TEntryS*>(F.Medium),
                           static_cast<TEntryS*>(F.Low), F.Expand, static_cast<TEntryS*>(F.Collapse), F.ZoomIn,
                           F.ZoomOut, F.Print, static_cast<TEntryS*>(F.Report), F.ShiftsExpand, F.ShiftsCollapse,
                           F.ShiftsZoomIn, F.ShiftsZoomOut, F.ShiftsPrint, F.ShiftsReport, F.RemTimesReport})
        entry->SetEnabled(enabled);
}

// Only empties the views. The log header's totals and the vehicle colours are not included, so
// EmptyViews clears those itself.
void TDriverActivityPage::ClearActivityViews() {
    F.LogList->Clear();
    F.UseList->Clear();
    F.ShiftList->Clear();
    F.CalList->Clear();
    F.RemTimesList->Clear();
}

void TDriverActivityPage::ClearVehicleColors() {
    F.VehicleColors->ClearItems();
}

// The driver the use list shows keeps where its views stood for when it is shown again.
void TDriverActivityPage::StorePositions() {
    // Asks the use list for its driver rather than the selection, which may already have moved on.
    // It therefore has to run before the views are refilled for another driver. A key no longer in
    // the table stores nothing.
    TDriverData* shown = DriversTable ? DriversTable->Find(F.UseList->DriverKey) : nullptr;
    if (!shown)
        return;
    shown->LogListPos = F.HighBox->VertScrollBar.Position();
    shown->UseListPos = F.MediumBox->VertScrollBar.Position();
    shown->CalListPos = F.LowBox->VertScrollBar.Position();
    shown->ShiftListPos = F.ShiftsBox->VertScrollBar.Position();
}

// The views' rows point into the cached details, so they empty before the details go; the
// caller's refill (if any) fills them again.
void TDriverActivityPage::DetailsDropping(const std::string& key) {
    // Details of another driver can go without touching the views, as no row points into them.
    if (key != FViewsKey)
        return;
    FViewsKey.clear();
    ClearActivityViews();
}

void TDriverActivityPage::FillVehicleColors(const TDriverData* driver) {
    if (!driver)
        return;
    std::vector<TColorListRecord> records;
    // A vehicle without a key, or with one the table does not know, gets no row of its own. The
    // two pseudo keys always follow the sorted vehicles.
    for (const TCFileVehicle& vehicle : driver->Vehicles)
        if (const TVehicleData* record =
                vehicle.VehicleKey.empty() ? nullptr : VehiclesTable->Find(vehicle.VehicleKey))
            records.push_back({record->DisplayName(), vehicle.VehicleKey});
    FillColorList(*F.VehicleColors, SortedColorListKeys(std::move(records)),
                  {UnknownVehicleKey, ManualVehicleKey});
    for (TMenuItem* item : {F.Menu.MenuDUseActivities, F.Menu.N12_})
        item->setVisible(true);
    F.UseOptions->UpdateCaptions();
}

// High is the answer when neither of the other two entries is down, so a level always results. The
// numbers are those of the notebook pages.
int TDriverActivityPage::DetailLevel() const {
    return F.Medium->Down ? 1 : F.Low->Down ? 2 : 0;
}

void TDriverActivityPage::SwitchLevel(int level) {
    SwitchActivityLevel(F, level);
}

// The dialog edits the page's own choice in place, and the views are refilled only when it returns
// true.
void TDriverActivityPage::IntervalClicked() {
    if (FHost.EditDriverInterval(FInterval))
        IntervalChanged();
}

void TDriverActivityPage::ShowAllClicked() {
    // Only the kind changes; the rest of the choice stays as it was.
    FInterval.Kind = 0;
    IntervalChanged();
}

void TDriverActivityPage::ShowIntervalTexts() {
    ShowIntervalChoice(*F.IntervalBar, FInterval);
    ShowIntervalChoice(*F.ShiftsIntervalBar, FInterval);
}

// The bars are updated before the driver is looked up, so they show the new period even with
// nobody selected. The remaining times are left out because they do not depend on it. The host is
// told last, when the refilled views can be judged for having data.
void TDriverActivityPage::IntervalChanged() {
    ShowIntervalTexts();
    TDriverData* driver = FHost.SelectedDriver();
    if (!driver)
        return;
    RefreshLogList(driver);
    RefreshUseList(driver);
    RefreshCalList(driver);
    RefreshShiftList(driver);
    FHost.DriverViewsRefilled();
}

} // namespace qelm
