// The data provider's events reach the master lists, and the load's progress is shown meanwhile.
#include "archive/company_table.h"
#include "archive/data_provider.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/xelt_status_bar.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/master_list_rows.h"
#include "startup/languages.h"
#include "startup/settings.h"

#include <QApplication>

namespace qelm {

namespace {

int StageText(int stage) {
    static const int texts[] = {2581, 2582, 2583, 2584, 2585, 2586, 2870};
    return stage >= 1 && stage <= 7 ? texts[stage - 1] : 0;
}

} // namespace

void THobixMainForm_2934::WireProviderEvents() {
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

std::string THobixMainForm_2934::BranchName(const std::string& id) const {
    return CompanyTable ? BranchDisplayName(CompanyTable->Find(id)) : std::string();
}

void THobixMainForm_2934::DriverWithoutBranch(const std::string& key, bool unlessQueued) {
    FLoop->QueueNewDriver(key, unlessQueued);
}

void THobixMainForm_2934::VehicleWithoutBranch(const std::string& key, bool unlessQueued) {
    FLoop->QueueNewVehicle(key, unlessQueued);
}

void THobixMainForm_2934::RefreshListPages() {
    FMasterLists->DriverListPageChanged();
    FMasterLists->VehicleListPageChanged();
    UpdateStatusBarCounts();
}

void THobixMainForm_2934::UpdateStatusBarCounts() {
    if (DriversTable) {
        FStatusBar->SetDriversCount(DriversTable->CountDownloadsDue(Settings->CRemindAfter));
        FStatusBar->SetLicensesCount(
            DriversTable->CountLicenceChecksDue(Settings->DrvLicenseControlInterval));
    }
    if (VehiclesTable)
        FStatusBar->SetVehiclesCount(VehiclesTable->CountDownloadsDue(Settings->MRemindAfter));
}

void THobixMainForm_2934::LoadStarted() {
    if (!IsAnyDialogOpen())
        setEnabled(false);
    CenterPanel(FInitPanel);
    FInitPanel->show();
    FInitPanel->raise();
    FInitProgressBar->SetMax(100);
    FInitProgressBar->SetPosition(0);
    FInitProgressLabel->SetCaption("");
    FInitCaptionLabel->SetCaption(LangText(2587) + "...");
    QApplication::processEvents();
}

void THobixMainForm_2934::LoadProgress(int value, int stage) {
    FInitProgressBar->SetPosition(ProgressValue(value));
    if (stage > 0)
        FInitProgressLabel->SetCaption(StageText(stage) ? LangText(StageText(stage)) : std::string());
    QApplication::processEvents();
}

void THobixMainForm_2934::LoadFinished() {
    FLoop->LoadFinished();
    FMasterLists->RefreshCounts();
    UpdateStatusBarCounts();
    Delay(200);
    if (!IsAnyDialogOpen())
        setEnabled(true);
    HideProgressPanel();
    FDataReady = true;
    WriteDriverCheckFiles("");
    QApplication::processEvents();
}

} // namespace qelm
