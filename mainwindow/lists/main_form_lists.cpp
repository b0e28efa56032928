// The main window's line for the data provider's events, and the names the window keeps for the
// master lists: branch names, the lists' pages and counts, and the records found without a branch.
#include "archive/company_table.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/lists/master_list_rows.h"
#include "mainwindow/notices/status_bar_counts.h"
#include "startup/settings.h"

namespace qelm {

void THobixMainForm_2934::TParts::WireProviderEvents() {
    FMasterLoading =
        std::make_unique<TMasterLoading>(Services(), *this, *FMasterLists, *FLoop, *FDataProvider,
                                         TMasterLoadCalls{[this](QWidget* panel) { CenterPanel(panel); },
                                                          [this] {
                                                              FDataReady = true;
                                                              Form.WriteDriverCheckFiles("");
                                                          }});
}

std::string THobixMainForm_2934::BranchName(const std::string& id) const {
    return CompanyTable ? BranchDisplayName(CompanyTable->Find(id)) : std::string();
}

void THobixMainForm_2934::TParts::DriverWithoutBranch(const std::string& key, bool unlessQueued) {
    FLoop->QueueNewDriver(key, unlessQueued);
}

void THobixMainForm_2934::TParts::VehicleWithoutBranch(const std::string& key, bool unlessQueued) {
    FLoop->QueueNewVehicle(key, unlessQueued);
}

void THobixMainForm_2934::RefreshListPages() {
    FParts->FMasterLists->DriverListPageChanged();
    FParts->FMasterLists->VehicleListPageChanged();
    UpdateStatusBarCounts();
}

void THobixMainForm_2934::UpdateStatusBarCounts() {
    qelm::UpdateStatusBarCounts(*FParts->FStatusBar, *Settings);
}

} // namespace qelm
