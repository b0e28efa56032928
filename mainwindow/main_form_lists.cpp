// The data provider's events reach the master lists, and the load's progress is shown meanwhile.
#include "archive/company_table.h"
#include "archive/data_provider.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/master_list_rows.h"
#include "mainwindow/master_load_progress.h"
#include "mainwindow/status_bar_counts.h"
#include "startup/settings.h"

#include <QApplication>

namespace qelm {

// The master-data load's window side: its panel, and what takes up the loaded data.
class THobixMainForm_2934::TParts::TLoadProgressWindow final : public TMasterLoadProgressUi {
public:
    explicit TLoadProgressWindow(TParts& parts) : F(parts) {}

    bool IsAnyDialogOpen() override { return F.Form.IsAnyDialogOpen(); }
    // Disabling the form also disables its child widgets, so the user can't work in the lists
    // while the window is held.
    void SetWindowEnabled(bool enabled) override { F.Form.setEnabled(enabled); }
    void CenterPanel(QWidget* panel) override { F.CenterPanel(panel); }
    void HideProgressPanel() override { F.Form.HideProgressPanel(); }
    // Runs the waiting events in the middle of the load, so timers and other handlers can be
    // entered before the load call has returned.
    void ProcessMessages() override { QApplication::processEvents(); }
    void MasterDataLoaded() override {
        F.FLoop->LoadFinished();
        F.FMasterLists->RefreshCounts();
        F.Form.UpdateStatusBarCounts();
    }
    void MasterDataReady() override {
        // The flag is raised before the check files are written, so code reached from that call
        // already finds the data marked as ready.
        F.FDataReady = true;
        F.Form.WriteDriverCheckFiles("");
    }

private:
    TParts& F;
};

void THobixMainForm_2934::TParts::WireProviderEvents() {
    // The window adapter is made first because the progress object is built on a reference to it.
    // The init panel and its controls must exist too, as their pointers are copied here.
    FLoadProgressWindow = std::make_unique<TLoadProgressWindow>(*this);
    FLoadProgress = std::make_unique<TMasterLoadProgress>(
        *FLoadProgressWindow,
        TLoadPanelControls{FInitPanel, FInitProgressBar, FInitCaptionLabel, FInitProgressLabel});
    // The handlers below capture this reference, not the owning pointer. If FMasterLists were
    // replaced, they would still point to the old object, and this method would have to run again.
    TMasterListsPage& lists = *FMasterLists;
    FDataProvider->OnDriverAdded = [&lists](TDriverData& driver) { lists.DriverAdded(driver); };
    FDataProvider->OnDriverChanged = [&lists](TDriverData& driver) { lists.DriverChanged(driver); };
    FDataProvider->OnDriverFilesChanged = [](TDriverData&) {};
    FDataProvider->OnVehicleAdded = [&lists](TVehicleData& vehicle) { lists.VehicleAdded(vehicle); };
    FDataProvider->OnVehicleChanged = [&lists](TVehicleData& vehicle) { lists.VehicleChanged(vehicle); };
    FDataProvider->OnCompanyAdded = [&lists](TCompanyData& branch) { lists.BranchAdded(branch); };
    FDataProvider->OnLoadStart = [this](TXeltDataProvider&) { LoadStarted(); };
    FDataProvider->OnProgress = [this](int value, int stage) { LoadProgress(value, stage); };
    FDataProvider->OnLoadEnd = [this](TXeltDataProvider&) { LoadFinished(); };
}

// Gives an empty name as long as no company table exists. The result of Find goes straight to
// BranchDisplayName, which has to deal with an unknown id.
std::string THobixMainForm_2934::BranchName(const std::string& id) const {
    return CompanyTable ? BranchDisplayName(CompanyTable->Find(id)) : std::string();
}

// The record isn't assigned here; its key waits in the loop until AssignNewRecordsToBranch takes
// the queue.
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
    // The qualifier is needed: inside the class the plain name finds the member without
    // parameters, which hides the free function, and the call would not compile.
    qelm::UpdateStatusBarCounts(*FParts->FStatusBar, *Settings);
}

void THobixMainForm_2934::TParts::LoadStarted() {
    FLoadProgress->LoadStarted();
}

void THobixMainForm_2934::TParts::LoadProgress(int value, int stage) {
    FLoadProgress->LoadProgress(value, stage);
}

void THobixMainForm_2934::TParts::LoadFinished() {
    FLoadProgress->LoadFinished();
}

} // namespace qelm
