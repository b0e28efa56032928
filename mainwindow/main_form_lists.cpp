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
#include "mainwindow/main_form_parts.h"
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
    TMasterListsPage& lists = *FParts->FMasterLists;
    FParts->FDataProvider->OnDriverAdded = [&lists](TDriverData& driver) { lists.DriverAdded(driver); };
    FParts->FDataProvider->OnDriverChanged = [&lists](TDriverData& driver) { lists.DriverChanged(driver); };
    FParts->FDataProvider->OnDriverFilesChanged = [](TDriverData&) {};
    FParts->FDataProvider->OnVehicleAdded = [&lists](TVehicleData& vehicle) { lists.VehicleAdded(vehicle); };
    FParts->FDataProvider->OnVehicleChanged = [&lists](TVehicleData& vehicle) {
        lists.VehicleChanged(vehicle);
    };
    FParts->FDataProvider->OnCompanyAdded = [&lists](TCompanyData& branch) { lists.BranchAdded(branch); };
    FParts->FDataProvider->OnLoadStart = [this](TXeltDataProvider&) { LoadStarted(); };
    FParts->FDataProvider->OnProgress = [this](int value, int stage) { LoadProgress(value, stage); };
    FParts->FDataProvider->OnLoadEnd = [this](TXeltDataProvider&) { LoadFinished(); };
}

std::string THobixMainForm_2934::BranchName(const std::string& id) const {
    return CompanyTable ? BranchDisplayName(CompanyTable->Find(id)) : std::string();
}

void THobixMainForm_2934::DriverWithoutBranch(const std::string& key, bool unlessQueued) {
    FParts->FLoop->QueueNewDriver(key, unlessQueued);
}

void THobixMainForm_2934::VehicleWithoutBranch(const std::string& key, bool unlessQueued) {
    FParts->FLoop->QueueNewVehicle(key, unlessQueued);
}

void THobixMainForm_2934::RefreshListPages() {
    FParts->FMasterLists->DriverListPageChanged();
    FParts->FMasterLists->VehicleListPageChanged();
    UpdateStatusBarCounts();
}

void THobixMainForm_2934::UpdateStatusBarCounts() {
    if (DriversTable) {
        FParts->FStatusBar->SetDriversCount(DriversTable->CountDownloadsDue(Settings->CRemindAfter));
        FParts->FStatusBar->SetLicensesCount(
            DriversTable->CountLicenceChecksDue(Settings->DrvLicenseControlInterval));
    }
    if (VehiclesTable)
        FParts->FStatusBar->SetVehiclesCount(VehiclesTable->CountDownloadsDue(Settings->MRemindAfter));
}

void THobixMainForm_2934::LoadStarted() {
    if (!IsAnyDialogOpen())
        setEnabled(false);
    CenterPanel(FParts->FInitPanel);
    FParts->FInitPanel->show();
    FParts->FInitPanel->raise();
    FParts->FInitProgressBar->SetMax(100);
    FParts->FInitProgressBar->SetPosition(0);
    FParts->FInitProgressLabel->SetCaption("");
    FParts->FInitCaptionLabel->SetCaption(LangText(2587) + "...");
    QApplication::processEvents();
}

void THobixMainForm_2934::LoadProgress(int value, int stage) {
    FParts->FInitProgressBar->SetPosition(ProgressValue(value));
    if (stage > 0)
        FParts->FInitProgressLabel->SetCaption(StageText(stage) ? LangText(StageText(stage)) : std::string());
    QApplication::processEvents();
}

void THobixMainForm_2934::LoadFinished() {
    FParts->FLoop->LoadFinished();
    FParts->FMasterLists->RefreshCounts();
    UpdateStatusBarCounts();
    Delay(200);
    if (!IsAnyDialogOpen())
        setEnabled(true);
    HideProgressPanel();
    FParts->FDataReady = true;
    WriteDriverCheckFiles("");
    QApplication::processEvents();
}

} // namespace qelm
