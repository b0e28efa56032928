/*
 * Reads the selected keys straight from the active lists and passes the commands' wishes for
 * branches, imports, view resets and outdated files to the main loop as requests.
 */
#include "mainwindow/commands/main/command_window.h"

#include "chrome/kuvo_list_view.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/loop/main_loop.h"
#include "reports/report_job_run.h"

namespace qelm {

std::string TCommandWindow::SelectedDriverKey() {
    return FLists.Controls().ActiveDrivers->SelectedKey();
}

std::string TCommandWindow::SelectedVehicleKey() {
    return FLists.Controls().ActiveVehicles->SelectedKey();
}

// One row in either list is enough to make this false, so a data set with vehicles but no drivers
// still lets the wizards open.
bool TCommandWindow::ActiveListsEmpty() {
    const TMasterListControls& lists = FLists.Controls();
    return lists.ActiveDrivers->GetItemCount() == 0 && lists.ActiveVehicles->GetItemCount() == 0;
}

TShownDriver TCommandWindow::ShownDriverForReports() {
    return FCalls.ShownDriverForReports();
}

void TCommandWindow::FirstBranchWanted() {
    FLoop.RequestFirstBranch();
}

void TCommandWindow::FolderImportWanted(int folder) {
    FLoop.RequestFolderImport(folder);
}

void TCommandWindow::ViewsResetWanted(bool evaluationChanged, bool zoneChanged) {
    FLoop.RequestViewsReset(evaluationChanged, zoneChanged);
}

void TCommandWindow::OutdatedCheckWanted() {
    FLoop.RequestOutdatedCheck();
}

} // namespace qelm
