// The signature checks' tool entries and menu items.
#include "mainwindow/commands/signatures/signature_checks.h"

#include "chrome/menu_entry_s.h"
#include "controls/menu_item.h"
#include "mainwindow/common/menu_popup.h"

#include <functional>
#include <utility>

namespace qelm {

// The click handlers capture this, so the checks object must outlive the entries' and items'
// events; the drop-down handlers need only the two pointers they copy.
void TSignatureChecks::WireCommands(const TSignatureCommands& c) {
    for (const auto& [entry, menu] :
         {std::pair{c.Drivers, c.DriverMenu}, std::pair{c.Vehicles, c.VehicleMenu}})
        entry->OnDropDown = [entry, menu](TEntryS*) { PopupBelow(menu, entry); };
    // A click on the entry itself checks the selected record, just like the first item of its
    // menu.
    c.Drivers->OnClick = [this](TEntryS*) { CheckDriverSignatures(false); };
    c.Vehicles->OnClick = [this](TEntryS*) { CheckVehicleSignatures(false); };
    // Both any-file items run the same command, since the kind of each chosen file is recognised
    // from its content.
    const std::pair<TMenuItem*, std::function<void()>> items[] = {
        {c.SelectedDriver, [this] { CheckDriverSignatures(false); }},
        {c.AllDrivers, [this] { CheckDriverSignatures(true); }},
        {c.DriverAnyFile, [this] { CheckChosenFileSignatures(); }},
        {c.SelectedVehicle, [this] { CheckVehicleSignatures(false); }},
        {c.AllVehicles, [this] { CheckVehicleSignatures(true); }},
        {c.VehicleAnyFile, [this] { CheckChosenFileSignatures(); }},
    };
    for (const auto& [item, click] : items)
        item->OnClick = click;
}

} // namespace qelm
