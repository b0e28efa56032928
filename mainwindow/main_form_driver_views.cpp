/*
 * Fills, empties and scrolls the views that show one driver's details. ShowDriverViews decides
 * whether a driver may be shown and hands it to FillDriverViews or EmptyDriverViews. A fill runs
 * the single refresh methods, and those for the log, use, cal and shift lists go through
 * RefillDriverView, which builds one TDriverRefill and passes it to the Refill template. Scroll
 * positions are held twice, in TDriverData and in TDriverDetailsData, so StoreDriverViewPositions
 * has to run while the boxes still stand where the user left them.
 */
#include "mainwindow/hobix_main_form_2934.h"

#include "activityviews/log_list_header.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/xelt_color_list.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/driver_view_sections.h"
#include "mainwindow/scroll_box_keeper.h"
#include "platform/rtl/date_time.h"
#include "reportforms/drv_rem_times_list.h"

#include <exception>
#include <type_traits>

namespace qelm {

// What every refill of a driver view hands to it.
struct TDriverRefill {
    // Both references point at data owned elsewhere, so a refill is only good for the call that
    // built it and must not be stored.
    const TDriverData& Driver;
    TDriverDetailsData& Details;
    // The same range goes to the data and to the print info, so a printout names the period its
    // view was filled with.
    int From = 0;
    int To = 0;
    bool OldestTop = false;
    // True when the chosen interval has Kind 0. The log list is the one view of the four that is
    // not given it.
    bool AllData = false;
    std::string Branch{};
    // Answers whether a menu item is checked, by item name, so the section functions need no
    // access to the form.
    TItemChecked Checked{};
};

namespace {

// One body for the four list types. The order is fixed: old content goes first, then the sections
// are set from the menu, then the data arrives, and the print info comes last.
template <class TView>
void Refill(TView& view, const TDriverRefill& r, void (*sections)(TView&, const TItemChecked&)) {
    view.Clear();
    sections(view, r.Checked);
    // SetDriverData takes five arguments here and six on the other views. The choice must be made
    // with if constexpr, because a plain if would compile both calls for each view type and one of
    // them would not fit.
    if constexpr (std::is_same_v<TView, TDrvLogList>)
        view.SetDriverData(r.Driver, r.Details, r.From, r.To, r.OldestTop);
    else
        view.SetDriverData(r.Driver, r.Details, r.From, r.To, r.OldestTop, r.AllData);
    // Only the use list has this extra step, and it needs the new data in place first.
    if constexpr (std::is_same_v<TView, TDrvUseList>)
        view.RefreshSegments();
    view.SetPrintInfo(r.From, r.To, r.Driver.FirstNames, r.Driver.Surname, r.Branch);
}

} // namespace

// Switches the commands of the driver views together, on after a fill and off when the views are
// emptied.
void THobixMainForm_2934::EnableDriverViewEntries(bool enabled) {
    for (TEntryS* entry : std::initializer_list<TEntryS*>{FDrvHighEntry, FDrvMediumEntry, FDrvLowEntry,
                                                          FDrvExpandEntry, FDrvCollapseEntry, FDrvZoomInEntry,
                                                          FDrvZoomOutEntry, FDrvPrintEntry, FDrvReportEntry})
        entry->SetEnabled(enabled);
    // These entries are looked up by name and the result is used at once, so a name here has to
    // match an existing entry exactly. The compiler does not catch a misspelling.
    for (const char* entry :
         {"FShiftsExpandEntry", "FShiftsCollapseEntry", "FShiftsZoomInEntry", "FShiftsZoomOutEntry",
          "FShiftsPrintEntry", "FShiftsReportEntry", "FRemTimesReportEntry"})
        Entry(entry)->SetEnabled(enabled);
}

// The caption bar holds the shown driver, so no second pointer has to be kept in step with it.
TDriverData* THobixMainForm_2934::ShownDriver() const {
    return FDriverCaptionBar->Driver();
}

// The common frame of the list refreshes. The caller gives the scroll box, the details field that
// belongs to it as a member pointer, and the step that fills its view. A null driver or a missing
// details list leaves the view as it is.
void THobixMainForm_2934::RefillDriverView(TDriverData* driver, TScrollBox* box,
                                           int TDriverDetailsData::*position,
                                           const std::function<void(const TDriverRefill&)>& fill) {
    if (!driver || !DriverDetailsList)
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(driver->Key);
    // Set before the fill, so the key names this driver even when the fill breaks off.
    FDriverViewsKey = driver->Key;
    // Has to be created before the fill, while the box still stands at its old position. It is
    // destroyed when the function returns, which is after the catch block too.
    TScrollBoxKeeper keeper(box, details.*position);
    TDriverRefill refill{*driver, details};
    // From and To are written by this call. Date() is passed in, so the result can depend on the
    // current day.
    IntervalChoiceToDates(FDriverInterval, Date(), refill.From, refill.To);
    refill.OldestTop = MenuChecked("MenuDUseOldestTop");
    refill.AllData = FDriverInterval.Kind == 0;
    refill.Branch = BranchName(driver->CompanyId());
    refill.Checked = [this](const char* item) { return MenuChecked(item); };
    // An error in one view ends here, so FillDriverViews still goes on to the next ones. Only
    // exceptions derived from std::exception are held back.
    try {
        fill(refill);
    } catch (const std::exception&) {
        // The view keeps what it received so far; the keeper brings the box back either way.
    }
}

// This and the three refreshes below differ in three things that belong together: the box, the
// position field and the section function. A mismatch would mix up the scroll positions of two
// views.
void THobixMainForm_2934::RefreshDriverLogList(TDriverData* driver) {
    RefillDriverView(driver, FScrollBoxes.DriverHigh, &TDriverDetailsData::LogListPos,
                     [this](const TDriverRefill& r) { Refill(*FDriverLogList, r, &SetLogSections); });
}

void THobixMainForm_2934::RefreshDriverUseList(TDriverData* driver) {
    RefillDriverView(driver, FScrollBoxes.DriverMedium, &TDriverDetailsData::UseListPos,
                     [this](const TDriverRefill& r) { Refill(*FDriverUseList, r, &SetUseSections); });
}

void THobixMainForm_2934::RefreshDriverCalList(TDriverData* driver) {
    RefillDriverView(driver, FScrollBoxes.DriverLow, &TDriverDetailsData::CalListPos,
                     [this](const TDriverRefill& r) { Refill(*FDriverCalList, r, &SetCalSections); });
}

void THobixMainForm_2934::RefreshDriverShiftList(TDriverData* driver) {
    RefillDriverView(driver, FScrollBoxes.DriverShifts, &TDriverDetailsData::ShiftListPos,
                     [this](const TDriverRefill& r) { Refill(*FDriverShiftList, r, &SetShiftSections); });
}

// A driver of the other list tab than the one on screen is not shown.
void THobixMainForm_2934::ShowDriverViews(TDriverData* driver) {
    if (!driver)
        return;
    // Page 1 of the list notebook holds the inactive drivers. An active driver gives true, so on
    // page 1 the comparison is true == true and nothing is shown, while on page 0 it is true ==
    // false and the views are filled.
    const bool inactivePage = FNotebooks.DriverList->GetPageIndex() == 1;
    if (bool(driver->Active()) == inactivePage)
        return;
    if (driver->HasCardData())
        FillDriverViews(*driver);
    else
        EmptyDriverViews(*driver);
}

void THobixMainForm_2934::FillDriverViews(TDriverData& driver) {
    RefreshDriverLogList(&driver);
    FillDriverVehicleColors(&driver);
    RefreshDriverUseList(&driver);
    RefreshDriverCalList(&driver);
    RefreshDriverShiftList(&driver);
    // The remaining times are worked out before the view that shows them is refreshed.
    RecalcRemainingTimes();
    RefreshDriverRemTimes(&driver);
    // The refreshes worked with the positions in TDriverDetailsData. These lines come after them,
    // so the positions stored in the driver itself win. The remaining times have no stored
    // position and start at the top.
    FScrollBoxes.DriverHigh->VertScrollBar.SetPosition(driver.LogListPos);
    FScrollBoxes.DriverMedium->VertScrollBar.SetPosition(driver.UseListPos);
    FScrollBoxes.DriverLow->VertScrollBar.SetPosition(driver.CalListPos);
    FScrollBoxes.DriverRemTimes->VertScrollBar.SetPosition(0);
    FScrollBoxes.DriverShifts->VertScrollBar.SetPosition(driver.ShiftListPos);
    FScrollBoxes.DriverHigh->show();
    EnableDriverViewEntries(true);
}

void THobixMainForm_2934::EmptyDriverViews(TDriverData& driver) {
    for (TScrollBox* box : {FScrollBoxes.DriverHigh, FScrollBoxes.DriverMedium, FScrollBoxes.DriverLow,
                            FScrollBoxes.DriverRemTimes})
        box->hide();
    EnableDriverViewEntries(false);
    ClearDriverActivityViews();
    FDriverLogListHeader->ClearTotals();
    FDriverVehicleColors->ClearItems();
    // Without this, positions from earlier content would be applied at the next fill. With zeros
    // it starts at the top.
    driver.LogListPos = driver.UseListPos = driver.CalListPos = driver.ShiftListPos = 0;
}

void THobixMainForm_2934::ClearDriverActivityViews() {
    FDriverLogList->Clear();
    FDriverUseList->Clear();
    FDriverShiftList->Clear();
    FDriverCalList->Clear();
    FRemTimesList->Clear();
}

// The driver the use list shows keeps where its views stood for when it is shown again.
void THobixMainForm_2934::StoreDriverViewPositions() {
    // The driver is looked up by key instead of through a kept pointer, so a missing table or a
    // driver that is not found ends in null and nothing is stored.
    TDriverData* shown = DriversTable ? DriversTable->Find(FDriverUseList->DriverKey) : nullptr;
    if (!shown)
        return;
    // These are the four fields that FillDriverViews reads back, so a new scroll box with a
    // remembered position needs a line in both places.
    shown->LogListPos = FScrollBoxes.DriverHigh->VertScrollBar.Position();
    shown->UseListPos = FScrollBoxes.DriverMedium->VertScrollBar.Position();
    shown->CalListPos = FScrollBoxes.DriverLow->VertScrollBar.Position();
    shown->ShiftListPos = FScrollBoxes.DriverShifts->VertScrollBar.Position();
}

// The views keep the shown driver until the main loop reloads it after the attestation list.
void THobixMainForm_2934::DriverAttestsChanged(const std::string& driverKey, const TAttestData*) {
    DriverDataChanged(driverKey);
}

} // namespace qelm
