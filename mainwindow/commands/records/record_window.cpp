/*
 * Connects the record commands to the main window. TRecordWindow mostly forwards what the commands
 * ask for to the master lists, the main loop, the sending controller or the signature checks, and
 * holds no record data itself. MakeRecordCommands builds this window side first, then the commands
 * that refer to it, and finally assigns the handlers of the entries and menu items.
 */
#include "mainwindow/commands/records/record_window.h"

#include "chrome/entry_s.h"
#include "mainwindow/commands/records/detail_commands.h"
#include "mainwindow/commands/signatures/signature_checks.h"
#include "mainwindow/common/menu_popup.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/loop/main_loop.h"
#include "mainwindow/sending/sending_controller.h"

namespace qelm {

void TRecordWindow::UpdateDriverBranchColumn(TDriverData& driver) {
    F.Lists.UpdateDriverBranchColumn(driver);
}

void TRecordWindow::UpdateVehicleBranchColumn(TVehicleData& vehicle) {
    F.Lists.UpdateVehicleBranchColumn(vehicle);
}

void TRecordWindow::UpdateDriverDaysColumn(TDriverData& driver) {
    F.Lists.UpdateDriverDaysColumn(driver);
}

void TRecordWindow::AddDriverRow(TDriverData& driver) {
    F.Lists.AddDriverRow(driver);
}

void TRecordWindow::AddVehicleRow(TVehicleData& vehicle) {
    F.Lists.AddVehicleRow(vehicle);
}

// The counting is a static function of the lists page, so it works only on the bar and list passed
// in, not on F.Lists.
void TRecordWindow::CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list) {
    TMasterListsPage::CountsOfShownList(bar, list);
}

void TRecordWindow::DriverReloadWanted() {
    F.Loop.RequestDriverReload();
}

void TRecordWindow::VehicleReloadWanted() {
    F.Loop.RequestVehicleReload();
}

// Card files and vehicle files take the same route, since MailFiles gets nothing but full paths.
void TRecordWindow::MailCardFiles(const std::vector<std::string>& paths) {
    F.Sending.MailFiles(paths);
}

void TRecordWindow::MailVehicleFiles(const std::vector<std::string>& paths) {
    F.Sending.MailFiles(paths);
}

void TRecordWindow::CheckCardFileSignatures(const std::vector<std::string>& names) {
    F.Signatures.CheckCardFileSignatures(names);
}

void TRecordWindow::CheckVuFileSignatures(const std::vector<std::string>& names) {
    F.Signatures.CheckVuFileSignatures(names);
}

// The qelm:: prefix is needed: the plain name would find this member again and recurse without
// end.
void TRecordWindow::PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) {
    qelm::PopupBelow(menu, entry);
}

namespace {

// Collects plain pointers from the window's controls. Ownership of the entries stays with the
// controls, so these must live as long as the commands can be triggered. The two deactivate
// entries pass through MenuEntry because they also need a drop-down. Designated initializers must
// keep the order in which TRecordEntries declares its fields.
TRecordEntries RecordEntries(const TMainWindowControls& c) {
    const TMainEntries& e = c.FEntries;
    const TMainMenuItems& m = c.FMenuItems;
    return {.DeactivateDrivers = MenuEntry(e.DrvDeactivate),
            .ReactivateDriver = e.DrvActivate.get(),
            .DeleteDriver = e.DrvDelete.get(),
            .DeactivateVehicles = MenuEntry(e.VehDeactivate),
            .ReactivateVehicle = e.VehActivate.get(),
            .DeleteVehicle = e.VehDelete.get(),
            .DriverDeactivationMenu = c.FMenus.DrvDisable,
            .VehicleDeactivationMenu = c.FMenus.VehDisable,
            .DeactivateSelectedDriver = m.DrvDisableSelected,
            .DeactivateDriversWithoutData = m.DrvDisableAllImplicite,
            .DeactivateDriversByAge = m.DrvDisableInterval,
            .DeactivateSelectedVehicle = m.VehDisableSelected,
            .DeactivateVehiclesWithoutData = m.VehDisableAllImplicite};
}

} // namespace

// The commands keep using the window side, so the caller must not destroy the first half of the
// pair before the second. A pair left whole does this by itself, as its members are destroyed in
// reverse order.
std::pair<std::unique_ptr<TRecordCommandsUi>, std::unique_ptr<TRecordCommands>>
MakeRecordCommands(const TMainWindowServices& window, const TMainWindowControls& controls,
                   TDetailCommands& details, TRecordWindowParts parts, const TRecordEntryCalls& calls) {
    // Fetched before parts is moved from. The lists page is only referenced by parts, so the move
    // does not relocate it.
    const TMasterListControls& lists = parts.Lists.Controls();
    auto ui = std::make_unique<TRecordWindow>(window, std::move(parts));
    auto commands = std::make_unique<TRecordCommands>(
        *ui, TRecordLists{lists.ActiveDrivers, lists.InactiveDrivers, lists.ActiveVehicles,
                          lists.InactiveVehicles, lists.DriverBar, lists.VehicleBar,
                          controls.FDriverCaptionBar, controls.FVehicleCaptionBar,
                          controls.FDriverMasterDataList, controls.FVehicleMasterDataList});
    commands->WireCommands(RecordEntries(controls));
    const TMainEntries& e = controls.FEntries;
    // The editor calls are copied into the table, whereas details is captured by reference and
    // must outlive the two find entries' handlers.
    const std::pair<TEntryS*, std::function<void()>> clicks[] = {
        {e.DrvOvEdit.get(), calls.EditSelectedDriver},
        {e.VehOvEdit.get(), calls.EditSelectedVehicle},
        {e.DrvFindVehicles.get(), [&details] { details.FindVehiclesOfSelectedDriver(); }},
        {e.VehFindDrivers.get(), [&details] { details.FindDriversOfSelectedVehicle(); }},
    };
    for (const auto& [entry, click] : clicks)
        entry->OnClick = TracedClick(entry->Name, click);
    // The raw pointer stays valid after the return, because moving a unique_ptr hands over the
    // object without relocating it.
    e.DrvArchived->OnClick = [records = commands.get()](TEntryS*) { records->ResetDaysSinceDownload(); };
    return {std::move(ui), std::move(commands)};
}

} // namespace qelm
