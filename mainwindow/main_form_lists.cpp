// The data provider's events reach the master lists, and the load's progress is shown meanwhile.
#include "archive/company_table.h"
#include "archive/data_provider.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/master_list_rows.h"
#include "mainwindow/status_bar_counts.h"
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

void THobixMainForm_2934::TParts::WireProviderEvents() {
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

void THobixMainForm_2934::TParts::LoadStarted() {
    if (!Form.IsAnyDialogOpen())
        Form.setEnabled(false);
    CenterPanel(FInitPanel);
    FInitPanel->show();
    FInitPanel->raise();
    FInitProgressBar->SetMax(100);
    FInitProgressBar->SetPosition(0);
    FInitProgressLabel->SetCaption("");
    FInitCaptionLabel->SetCaption(LangText(2587) + "...");
    QApplication::processEvents();
}

void THobixMainForm_2934::TParts::LoadProgress(int value, int stage) {
    FInitProgressBar->SetPosition(ProgressValue(value));
    if (stage > 0)
        FInitProgressLabel->SetCaption(StageText(stage) ? LangText(StageText(stage)) : std::string());
    QApplication::processEvents();
}

void THobixMainForm_2934::TParts::LoadFinished() {
    FLoop->LoadFinished();
    FMasterLists->RefreshCounts();
    Form.UpdateStatusBarCounts();
    Delay(200);
    if (!Form.IsAnyDialogOpen())
        Form.setEnabled(true);
    Form.HideProgressPanel();
    FDataReady = true;
    Form.WriteDriverCheckFiles("");
    QApplication::processEvents();
}

} // namespace qelm
