/*
 * Answers the record commands' questions about the window from the active lists and passes their
 * reload wishes to the main loop. MakeDetailCommands builds this window side first, because the
 * commands keep a reference to it.
 */
#include "mainwindow/commands/records/detail_window.h"

#include "chrome/kuvo_list_view.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/loop/main_loop.h"

namespace qelm {

std::string TDetailWindow::SelectedDriverKey() {
    return FLists.Controls().ActiveDrivers->SelectedKey();
}

std::string TDetailWindow::SelectedVehicleKey() {
    return FLists.Controls().ActiveVehicles->SelectedKey();
}

void TDetailWindow::DriverReloadWanted() {
    FLoop.RequestDriverReload();
}

void TDetailWindow::VehicleReloadWanted() {
    FLoop.RequestVehicleReload();
}

TDetailCommandsParts MakeDetailCommands(const TMainWindowServices& window, TMasterListsPage& lists,
                                        TMainLoop& loop, TDetailWindow::TAttestsChanged attestsChanged,
                                        const TDriverActivityControls& page) {
    auto ui = std::make_unique<TDetailWindow>(window, lists, loop, std::move(attestsChanged));
    auto commands = std::make_unique<TDetailCommands>(*ui);
    // The reference is to the heap object, so it stays valid when the unique_ptr is moved into the
    // result. The lists must not fire the click once the commands are destroyed.
    const auto showDayAttests = [&details = *commands](const std::string& key, int day) {
        details.ShowDayAttests(key, day);
    };
    page.LogList->OnAttestClick = showDayAttests;
    page.UseList->OnAttestClick = showDayAttests;
    // The window side comes first in the pair, so the pair destroys the commands before the object
    // they refer to.
    return {std::move(ui), std::move(commands)};
}

} // namespace qelm
