// The record commands' tool entries, menu items and caption-bar links.
#include "mainwindow/commands/records/record_commands.h"

#include "chrome/driver_details_caption_bar.h"
#include "chrome/menu_entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "controls/menu_item.h"
#include "mainwindow/common/test_trace.h"

#include <functional>
#include <utility>

namespace qelm {

// The click and drop-down handlers set here capture this, so the command object must outlive any
// event from these entries, items and bars. Their pointers are used without a test, so they must
// be set before the call.
void TRecordCommands::WireCommands(const TRecordEntries& e) {
    const std::pair<TEntryS*, std::function<void()>> clicks[] = {
        {e.DeactivateDrivers, [this] { DeactivateDrivers(false, 0); }},
        {e.ReactivateDriver, [this] { ReactivateDriver(); }},
        {e.DeleteDriver, [this] { DeleteDriver(); }},
        {e.DeactivateVehicles, [this] { DeactivateVehicles(false); }},
        {e.ReactivateVehicle, [this] { ReactivateVehicle(); }},
        {e.DeleteVehicle, [this] { DeleteVehicle(); }},
    };
    // The buttons go through TracedClick with the entry's name, while the menu items and
    // caption-bar links below are assigned directly.
    for (const auto& [entry, click] : clicks)
        entry->OnClick = TracedClick(entry->Name, click);
    const std::pair<TMenuEntryS*, TXPExActionMenu*> dropDowns[] = {
        {e.DeactivateDrivers, e.DriverDeactivationMenu}, {e.DeactivateVehicles, e.VehicleDeactivationMenu}};
    // The entry and menu pointers are captured by value, because the loop's bindings are gone by
    // the time a drop-down opens.
    for (const auto& [entry, menu] : dropDowns)
        entry->OnDropDown = [this, entry, menu](TEntryS*) { FUi.PopupBelow(menu, entry); };
    // This does the same as a click on the tool entry itself: false restricts the command to the
    // selection, true takes the records without data.
    e.DeactivateSelectedDriver->OnClick = [this] { DeactivateDrivers(false, 0); };
    e.DeactivateDriversWithoutData->OnClick = [this] { DeactivateDrivers(true, 0); };
    e.DeactivateDriversByAge->OnClick = [this] { DeactivateDriversByAge(); };
    e.DeactivateSelectedVehicle->OnClick = [this] { DeactivateVehicles(false); };
    e.DeactivateVehiclesWithoutData->OnClick = [this] { DeactivateVehicles(true); };
    FLists.DriverBar->OnNameClick = [this](TDriverData* driver) { EditDriver(driver); };
    FLists.VehicleBar->OnNameClick = [this](TVehicleData* vehicle) { EditVehicle(vehicle); };
    // The files of the driver on show.
    FLists.DriverBar->OnFilesClick = [this](TDriverData*) { ShowCardFiles(FLists.DriverBar->Driver()); };
    // ShowVuFiles needs a vehicle to refer to, so a click while the bar shows none does nothing.
    FLists.VehicleBar->OnFilesClick = [this](TVehicleData* vehicle) {
        if (vehicle)
            ShowVuFiles(*vehicle);
    };
    // As with the files link, a null vehicle is dropped before it is dereferenced.
    FLists.VehicleBar->OnLocksClick = [this](TVehicleData* vehicle) {
        if (vehicle)
            ShowVehicleLocks(*vehicle);
    };
}

} // namespace qelm
