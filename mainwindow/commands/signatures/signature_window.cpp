/*
 * Connects the signature checks to the main window: progress calls are passed to the window's
 * shared progress panel, and card files to be mailed go to the sending controller. The function at
 * the end builds this adapter first, then the checks over the active driver and vehicle lists, and
 * finally wires the checks to their entries and menu items. Adapter and checks are returned as a
 * pair, since the checks are constructed on the adapter.
 */
#include "mainwindow/commands/signatures/signature_window.h"

#include "chrome/entry_s.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/sending/sending_controller.h"

namespace qelm {

void TSignatureWindow::ShowProgressPanel(const std::string& caption) {
    FWindow.Progress.ShowProgressPanel(caption);
}

void TSignatureWindow::HideProgressPanel() {
    FWindow.Progress.HideProgressPanel();
}

// The checks count files, never more than the bar holds: the values go in as they are.
void TSignatureWindow::SetProgressMax(int max) {
    // The cast keeps only the low 16 bits, so the count has to stay within 0..65535; 65536 would
    // arrive as 0.
    FWindow.Progress.SetProgressMax(std::uint16_t(max));
}

void TSignatureWindow::SetProgressPosition(int position) {
    FWindow.Progress.SetProgressPosition(std::uint16_t(position));
}

void TSignatureWindow::SetProgressText(const std::string& text) {
    FWindow.Progress.SetProgressText(text);
}

void TSignatureWindow::MailCardFiles(const std::vector<std::string>& paths) {
    FSending.MailFiles(paths);
}

std::pair<std::unique_ptr<TSignatureChecksUi>, std::unique_ptr<TSignatureChecks>>
MakeSignatureChecks(const TMainWindowServices& window, const TMainWindowControls& controls,
                    TMasterListsPage& lists, TSendingController& sending) {
    // The adapter copies a struct of references, not the services themselves, so the window's
    // services and the sending controller must outlive it.
    auto ui = std::make_unique<TSignatureWindow>(window, sending);
    auto checks = std::make_unique<TSignatureChecks>(*ui, *lists.Controls().ActiveDrivers,
                                                     *lists.Controls().ActiveVehicles);
    const TMainMenuItems& m = controls.FMenuItems;
    checks->WireCommands({.Drivers = MenuEntry(controls.FEntries.DrvSignature),
                          .DriverMenu = controls.FMenus.DrvSignature,
                          .Vehicles = MenuEntry(controls.FEntries.VehSignature),
                          .VehicleMenu = controls.FMenus.VehSignature,
                          .SelectedDriver = m.DrvCheckSignatureSelected,
                          .AllDrivers = m.DrvCheckSignatureAll,
                          .DriverAnyFile = m.DrvCheckSignatureAnyFile,
                          .SelectedVehicle = m.VehCheckSignatureSelected,
                          .AllVehicles = m.VehCheckSignatureAll,
                          .VehicleAnyFile = m.VehCheckSignatureAnyFile});
    // Moving the pointers leaves both objects in place, so the adapter reference given to the
    // checks stays valid. A pair destroys its second member first: the checks go before the
    // adapter.
    return {std::move(ui), std::move(checks)};
}

} // namespace qelm
