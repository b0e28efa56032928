/*
 * Enables and disables the entries and menu items of a details page to fit the record on show.
 * Both pages share one routine, which handles the common entries and reports whether the record
 * matches the tab; the driver page uses that result to decide about its message tab.
 */
#include "mainwindow/details/detail_entries.h"

#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/entry_s.h"
#include "chrome/xelt_master_data_list.h"
#include "controls/menu_item.h"

namespace qelm {

namespace {

void SetEnabled(const std::vector<TEntryS*>& entries, bool enabled) {
    for (TEntryS* entry : entries)
        entry->SetEnabled(enabled);
}

// The entries of any record and of its state; false when no record or one of the other state
// than the tab is on show.
bool ShowRecord(const TDetailPageEntries& e, bool with, bool withFiles, bool active, bool inactiveTab) {
    e.MasterData->setVisible(with);
    SetEnabled(e.OfRecord, with);
    e.CheckSelectedSignatures->setEnabled(with && withFiles);
    if (!with) {
        SetEnabled(e.OfInactive, false);
        SetEnabled(e.OfActive, false);
        e.DeactivateSelected->setEnabled(false);
        return false;
    }
    // Equal flags mean a mismatch: an active record (true) on the inactive tab (true) stops here,
    // with the entries of a state untouched.
    if (active == inactiveTab)
        return false;
    SetEnabled(e.OfInactive, !active);
    SetEnabled(e.OfActive, active);
    e.DeactivateSelected->setEnabled(active);
    return true;
}

} // namespace

void TDetailEntries::ShowDriver(const TDriverData* driver, bool inactiveTab) {
    // The null tests make a missing driver count as one without files and not active.
    const bool shown = ShowRecord(FDriver.Page, driver != nullptr, driver && !driver->CardFiles.empty(),
                                  driver && driver->Active(), inactiveTab);
    // A driver of the other state than the tab passes both steps by, so the message entries and
    // the messages stay as they were.
    if (!driver || shown)
        SetEnabled(FDriver.OfMessage, false);
    if (!driver)
        FUi.ClearDriverMessages();
    else if (shown)
        FUi.ShowDriverMessages(driver->Key);
}

void TDetailEntries::ShowVehicle(const TVehicleData* vehicle, bool inactiveTab) {
    FVehicle.Deactivate->SetEnabled(true);
    ShowRecord(FVehicle.Page, vehicle != nullptr, vehicle && !vehicle->VehicleUnitFiles.empty(),
               vehicle && vehicle->Active(), inactiveTab);
}

} // namespace qelm
