// The vehicle page's views filled from the shown vehicle: the log list, the use list, the
// calendar and the speed diagram, each from the period and the check marks of the vehicle menus.
// A refill keeps the view's scroll position in the vehicle's evaluated data.
#include "activityviews/log_list_header.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_color_list.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/scroll_box_keeper.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_lineal.h"
#include "vehicleviews/xelt_speed_list.h"

#include <array>

namespace qelm {

// Fills the log list, the use list, the calendar and the speed diagram for one vehicle.
// ShowVehicleViews chooses between filling and clearing; each Refresh method goes through
// RefillVehicleView, which finds the evaluated details, turns the chosen interval into days and
// guards the scroll position around the fill. The three lists are cleared, then given their
// sections, data and print details in that order. Scroll positions are held twice: in the details
// for a refill, and in the vehicle for showing it again. The calendar's break limit is the first
// checked of 15, 30, 45 and 60, or else 0.
int THobixMainForm_2934::VehicleUsageBreakLimit() const {
    for (int limit : {15, 30, 45, 60})
        if (MenuChecked(("MenuVUsageBreak" + std::to_string(limit)).c_str()))
            return limit;
    return 0;
}

// The common frame of the four refills. The member pointer names the field of the details that
// keeps this view's scroll position, such as LogListPos. Without a vehicle, a details list or
// details for the key, it returns before calling the fill, and the view stays as it was; a caller
// that has to know whether the fill ran must note it itself, as the speed diagram does.
void THobixMainForm_2934::RefillVehicleView(TVehicleData* vehicle, TScrollBox* box,
                                            int TVehicleDetailsData::*position,
                                            const std::function<void(TVehicleDetailsData&, int, int)>& fill) {
    TVehicleDetailsData* details =
        vehicle && VehicleDetailsList ? VehicleDetailsList->Get(vehicle->Key) : nullptr;
    if (!details)
        return;
    // Set ahead of the fill, so the key names this vehicle even if the fill breaks off.
    FVehicleViewsKey = vehicle->Key;
    // Built before the fill clears the view, and outside the try block, so that its destructor
    // runs after the fill whether that ended normally or with an exception.
    TScrollBoxKeeper keeper(box, details->*position);
    int fromDay = 0, toDay = 0;
    // Worked out from today's date on every refill, so the same choice can give other days once
    // the date has changed.
    IntervalChoiceToDates(FVehicleInterval, Date(), fromDay, toDay);
    try {
        fill(*details, fromDay, toDay);
    } catch (const std::exception&) {
        // The view keeps what it got so far; the scroll box comes back either way.
    }
}

// The fill dereferences the vehicle without a test, because RefillVehicleView calls it only after
// checking for null.
void THobixMainForm_2934::RefreshVehicleLogList(TVehicleData* vehicle) {
    RefillVehicleView(vehicle, FVehicleLogList->ScrollBox, &TVehicleDetailsData::LogListPos,
                      [this, vehicle](TVehicleDetailsData& details, int fromDay, int toDay) {
                          // Cleared first, so that a fill that fails later leaves part of the new
                          // vehicle's rows and not those of the one before.
                          FVehicleLogList->Clear();
                          // Nineteen positional switches, in an order that is not that of the menu
                          // table: the symbols are eighteenth here but sixth in VehicleSections.
                          // Two swapped arguments would still compile and switch the wrong
                          // sections.
                          FVehicleLogList->SetAllSections(
                              MenuChecked("MenuVUseDriveTime"), MenuChecked("MenuVUseBreakTime"),
                              MenuChecked("MenuVUseWorkTime"), MenuChecked("MenuVUseAvailTime"),
                              MenuChecked("MenuVUseUnknownTime"), MenuChecked("MenuVUseFaults"),
                              MenuChecked("MenuVUseEvents"), MenuChecked("MenuVUseCardEvents"),
                              MenuChecked("MenuVUseOverspeedings"), MenuChecked("MenuVUseFerryTrain"),
                              MenuChecked("MenuVUseControls"), MenuChecked("MenuVUseDownloads"),
                              MenuChecked("MenuVUseLocks"), MenuChecked("MenuVUseDiagrams"),
                              MenuChecked("MenuVUseOdometers"), MenuChecked("MenuVUseDistances"),
                              MenuChecked("MenuVUseCoDrivers"), MenuChecked("MenuVUseSymbols"),
                              MenuChecked("MenuVUseComments"));
                          // Here the order flag comes after the two days, while the use list and
                          // the calendar take it before them. As bool and int convert into each
                          // other, a mixed-up order would compile.
                          FVehicleLogList->SetVehicleData(*vehicle, details, fromDay, toDay,
                                                          MenuChecked("MenuVUseOldestTop"));
                          FVehicleLogList->SetPrintInfo(fromDay, toDay, vehicle->DisplayName(),
                                                        BranchName(vehicle->CompanyId()));
                      });
}

void THobixMainForm_2934::RefreshVehicleUseList(TVehicleData* vehicle) {
    RefillVehicleView(vehicle, FVehicleUseList->ScrollBox, &TVehicleDetailsData::UseListPos,
                      [this, vehicle](TVehicleDetailsData& details, int fromDay, int toDay) {
                          FVehicleUseList->Clear();
                          // Fourteen switches. The fifth is the out-of-scope section, where the
                          // log list has the unknown time, so the two argument lists cannot be
                          // copied from one another.
                          FVehicleUseList->SetAllSections(
                              MenuChecked("MenuVUseDriveTime"), MenuChecked("MenuVUseBreakTime"),
                              MenuChecked("MenuVUseWorkTime"), MenuChecked("MenuVUseAvailTime"),
                              MenuChecked("MenuVUseOutOfScope"), MenuChecked("MenuVUseFaults"),
                              MenuChecked("MenuVUseEvents"), MenuChecked("MenuVUseCardEvents"),
                              MenuChecked("MenuVUseOverspeedings"), MenuChecked("MenuVUseFerryTrain"),
                              MenuChecked("MenuVUseControls"), MenuChecked("MenuVUseDownloads"),
                              MenuChecked("MenuVUseLocks"), MenuChecked("MenuVUseCountries"));
                          FVehicleUseList->SetVehicleData(*vehicle, details, MenuChecked("MenuVUseOldestTop"),
                                                          fromDay, toDay);
                          // Comes after SetVehicleData, so that the segments are refreshed from
                          // the new vehicle's data.
                          FVehicleUseList->RefreshSegments();
                          FVehicleUseList->SetPrintInfo(fromDay, toDay, vehicle->DisplayName(),
                                                        BranchName(vehicle->CompanyId()));
                      });
}

void THobixMainForm_2934::RefreshVehicleCalList(TVehicleData* vehicle) {
    RefillVehicleView(vehicle, FVehicleCalList->ScrollBox, &TVehicleDetailsData::CalListPos,
                      [this, vehicle](TVehicleDetailsData& details, int fromDay, int toDay) {
                          FVehicleCalList->Clear();
                          // Seven sections, then the three kinds of use that count, then the break
                          // limit. The drive, break, work and available time sections have no
                          // switch in the calendar.
                          FVehicleCalList->SetAllSections(
                              MenuChecked("MenuVUseFaults"), MenuChecked("MenuVUseEvents"),
                              MenuChecked("MenuVUseOverspeedings"), MenuChecked("MenuVUseFerryTrain"),
                              MenuChecked("MenuVUseControls"), MenuChecked("MenuVUseDownloads"),
                              MenuChecked("MenuVUseLocks"), MenuChecked("MenuVUsageDrive"),
                              MenuChecked("MenuVUsageWork"), MenuChecked("MenuVUsageAvail"),
                              VehicleUsageBreakLimit());
                          FVehicleCalList->SetVehicleData(*vehicle, details, MenuChecked("MenuVUseOldestTop"),
                                                          fromDay, toDay);
                          FVehicleCalList->SetPrintInfo(fromDay, toDay, vehicle->DisplayName(),
                                                        BranchName(vehicle->CompanyId()));
                      });
}

void THobixMainForm_2934::AddSpeedDay(const TSpeedDay& day) {
    FSpeedList->AddDay(day);
}

// Unlike the lists, the diagram is filled inside an update bracket that has to be closed after
// RefillVehicleView returns. The two locals are captured by reference and carry the outcome out of
// the fill: whether the bracket was opened, and how many days arrived.
void THobixMainForm_2934::RefreshVehicleSpeedList(TVehicleData* vehicle) {
    bool began = false;
    int days = 0;
    RefillVehicleView(vehicle, FScrollBoxes.VehicleSpeed, &TVehicleDetailsData::SpeedListPos,
                      [&](TVehicleDetailsData& details, int fromDay, int toDay) {
                          FSpeedList->BeginUpdate();
                          // Set only once BeginUpdate has returned, so that EndUpdate below runs
                          // exactly when there is a bracket to close.
                          began = true;
                          // The authorised speed wins unless it is 0: 90 and 85 give 90, while 0
                          // and 85 give 85. If both are 0, then 0 is passed.
                          FSpeedList->SetVehicleSpeedLimit(
                              vehicle->AuthorisedSpeed ? vehicle->AuthorisedSpeed : vehicle->ManualMaxSpeed);
                          // Only the vehicle item is applied again for the new vehicle; with
                          // another item checked, the limit set by the menu's handler is left
                          // alone.
                          if (MenuChecked("VSpeedMenuVehicle"))
                              FSpeedList->SetOverspeedLimit(-1);
                          FSpeedList->Clear();
                          FSpeedLineal->hide();
                          FSpeedList->SetPrintInfo(fromDay, toDay, vehicle->DisplayName(),
                                                   BranchName(vehicle->CompanyId()));
                          details.SpeedDays.OnSpeedDay = [this, &days](const TSpeedDay& day) {
                              AddSpeedDay(day);
                              ++days;
                          };
                          // The handler must be in place before this call, which reports the days
                          // through it.
                          details.SpeedDays.IterateRange(fromDay, toDay);
                      });
    // The bracket closes and the diagram fits its width also after a failed fill.
    if (!began)
        return;
    FSpeedList->EndUpdate();
    // The count is also 0 when the fill failed before its first day, so the ruler hidden during
    // the fill then stays hidden.
    FSpeedLineal->setVisible(days > 0);
    FSpeedList->ResetZoom();
}

// Saves the scroll bars under the vehicle in the caption bar, so it has to run before the bar or
// the views change to another vehicle; otherwise the positions would go to the wrong one.
void THobixMainForm_2934::StoreVehicleViewPositions() {
    TVehicleData* shown = FVehicleCaptionBar->Vehicle();
    // The table must give this very object for its key. A vehicle that has been removed, or
    // replaced by another object with the same key, gets no positions.
    if (!shown || !VehiclesTable || VehiclesTable->Find(shown->Key) != shown)
        return;
    // These are the vehicle's own fields, not the ones of the same names in the details that
    // RefillVehicleView uses. ShowVehicleViews reads them back.
    shown->LogListPos = FVehicleLogList->ScrollBox->VertScrollBar.Position();
    shown->UseListPos = FVehicleUseList->ScrollBox->VertScrollBar.Position();
    shown->CalListPos = FVehicleCalList->ScrollBox->VertScrollBar.Position();
    shown->SpeedListPos = FScrollBoxes.VehicleSpeed->VertScrollBar.Position();
}

void THobixMainForm_2934::ClearVehicleActivityViews() {
    FVehicleLogList->Clear();
    FVehicleUseList->Clear();
    FVehicleCalList->Clear();
}

// Empties the driver colours as well, which belong to the use list and not to the diagram;
// ClearVehicleActivityViews leaves them alone.
void THobixMainForm_2934::ClearSpeedView() {
    FSpeedLineal->hide();
    FSpeedList->Clear();
    FVehicleDriverColors->ClearItems();
}

void THobixMainForm_2934::EnableVehicleViewEntries(bool enabled) {
    // The size is written out: a further entry needs a larger number, and removing one without
    // lowering it leaves a null pointer that the loop would call.
    const std::array<TEntryS*, 14> entries = {
        FSpeedZoomInEntry, FSpeedZoomOutEntry, FSpeedFitEntry,   FSpeedHeightEntry, FSpeedLimitEntry,
        FSpeedPrintEntry,  FVehHighEntry,      FVehMediumEntry,  FVehLowEntry,      FVehExpandEntry,
        FVehCollapseEntry, FVehZoomInEntry,    FVehZoomOutEntry, FVehPrintEntry};
    for (TEntryS* entry : entries)
        entry->SetEnabled(enabled);
}

void THobixMainForm_2934::ShowVehicleViews(TVehicleData* vehicle) {
    if (!vehicle)
        return;
    const bool inactivePage = FNotebooks.VehicleList->GetPageIndex() == 1;
    // Page 1 of the vehicle list is the one for inactive vehicles. An active vehicle on page 1
    // gives true == true and an inactive one on page 0 gives false == false; both return, so only
    // a vehicle that belongs to the page on show reaches the views.
    if (bool(vehicle->Active()) == inactivePage)
        return;
    const bool withData = !vehicle->VehicleUnitFiles.empty();
    if (withData) {
        RefreshVehicleSpeedList(vehicle);
        RefreshVehicleLogList(vehicle);
        // Filled ahead of the use list, which can be coloured by driver.
        FillVehicleDriverColors(vehicle);
        RefreshVehicleUseList(vehicle);
        RefreshVehicleCalList(vehicle);
        // Comes after all the refills, because each of them puts back the position from the
        // details; the vehicle's own stored positions are meant to win.
        FVehicleLogList->ScrollBox->VertScrollBar.SetPosition(vehicle->LogListPos);
        FVehicleUseList->ScrollBox->VertScrollBar.SetPosition(vehicle->UseListPos);
        FVehicleCalList->ScrollBox->VertScrollBar.SetPosition(vehicle->CalListPos);
        FScrollBoxes.VehicleSpeed->VertScrollBar.SetPosition(vehicle->SpeedListPos);
    } else {
        ClearSpeedView();
        FVehicleLogListHeader->ClearTotals();
        ClearVehicleActivityViews();
        // Reset together with the empty views, so that the vehicle starts at the top once it has
        // data.
        vehicle->LogListPos = vehicle->UseListPos = vehicle->CalListPos = vehicle->SpeedListPos = 0;
    }
    Named("VehicleDetailsSpeedPanel")->setVisible(withData);
    EnableVehicleViewEntries(withData);
    FVehicleLogList->ScrollBox->setVisible(withData);
    FVehicleUseList->ScrollBox->setVisible(withData);
    FVehicleCalList->ScrollBox->setVisible(withData);
}

} // namespace qelm
