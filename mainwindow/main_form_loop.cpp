// The main loop's side of the main window: the timer tick, the three worker messages, and the
// steps the loop decides on.
#include "acquisition/vantor_download.h"
#include "archive/company_table.h"
#include "archive/data_provider.h"
#include "archive/jubel_table.h"
#include "archive/termin_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_status_bar.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/archive_dialogs.h"
#include "dialogs/outdated_run.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/list_update.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/test_trace.h"
#include "masterdata/config_form.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/window_messages.h"
#include "reports/report_job_run.h"
#include "startup/entry/program_entry.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <cmath>

namespace qelm {

namespace {

// The status bar counts the due dates and anniversaries of the coming days.
constexpr int CountDaysAhead = 30;

} // namespace

void THobixMainForm_2934::EventTimerTimer() {
    FParts->FLoop->Tick();
}

// The menu may not exist yet when this is called, in which case there is nothing to reset.
void THobixMainForm_2934::ResetMenuButtons() {
    if (FParts->FMainMenu)
        FParts->FMainMenu->ResetButtons();
}

// Repaints only when the day has changed since the last painting. The whole part of a time is its
// day: 45000.2 and 45000.9 both give 45000 and cause no repaint, while 45001.1 does.
void THobixMainForm_2934::RefreshStatusBarDate(double now) {
    if (FParts->FStatusBar && std::floor(now) != std::floor(FParts->FStatusBar->LastPaintTime()))
        FParts->FStatusBar->repaint();
}

// Fills the branch list anew and returns the number of its rows. The lists of the branch's drivers
// and vehicles are emptied as well, as they would otherwise go on showing rows of a branch from
// before the reload.
int THobixMainForm_2934::ReloadCompanies() {
    TestTrace("reload branches");
    TKuvoListView* branches = Masters().Branches;
    {
        // The update object lives only in this block, so it has ended before the row is selected
        // and the rows are counted below.
        TListUpdate update(branches);
        for (TKuvoListView* list : {branches, FParts->FLists.BranchDrivers, FParts->FLists.BranchVehicles})
            list->Clear();
        FParts->FDataProvider->ReloadCompanies();
    }
    // An empty list keeps no selection; otherwise the first row is chosen, whatever was selected
    // before the reload.
    if (branches->GetItemCount() > 0)
        branches->SetItemIndex(0);
    return branches->GetItemCount();
}

// The settings would move the archive of a gone drive to the default folder: the folder is asked
// for on the next tick instead.
bool THobixMainForm_2934::EnsureDataFolders() {
    if (DataFolderDriveMissing()) {
        FParts->FLoop->RequestDataFolderCheck();
        return false;
    }
    return Settings->EnsureDataFolders();
}

bool THobixMainForm_2934::DataFolderDriveMissing() {
    return Settings->DataFolderDriveMissing();
}

// Asks for another data folder and returns whether the caller may go on. A call made while the
// question is already open returns true at once, so that no second dialog opens and the nested
// caller doesn't take it for a refusal.
bool THobixMainForm_2934::SelectBaseFolder() {
    if (FParts->FSelectingBaseFolder)
        return true;
    // The dialog works on a copy, so a cancelled choice leaves the settings untouched.
    std::string folder = Settings->DataFolder1;
    FParts->FSelectingBaseFolder = true;
    const bool chosen = SelectOtherDataFolder(this, folder);
    // Cleared before the result is looked at, since a flag left set after a cancel would make
    // later calls return true without asking.
    FParts->FSelectingBaseFolder = false;
    if (!chosen)
        return false;
    Settings->DataFolder1 = folder;
    Settings->Save();
    // The monitors are set up again only after the new folder is in the settings.
    SetMonitoredFolders();
    return true;
}

void THobixMainForm_2934::Halt() {
    HaltProgram();
}

bool THobixMainForm_2934::DataFolderIsDefault() {
    return Settings->IsDefaultDataFolder();
}

bool THobixMainForm_2934::RunConfigWizard() {
    TestTrace("wizard");
    // Kept by value, because the wizard may change the setting and the old folder is needed for
    // the comparison afterwards.
    const std::string dataFolder = Settings->DataFolder1;
    const bool finished = ExecuteConfigWizard(this);
    if (finished) {
        RegWriteBool("Configured", true);
        ApplySettings(true);
        // The tables still hold the old folder's records; left there, later saves would mix both.
        if (Settings->DataFolder1 != dataFolder)
            ReloadMasterData();
        else
            RefreshBranchNames();
    }
    // Posted, not sent, so the activation is handled after this method has returned to the message
    // loop. It is posted after a cancelled wizard too.
    PostMessage(this, WM_ACTIVATE, WA_ACTIVE, 0);
    return finished;
}

// The branch list is filled from the table again, so that the own firm of the wizard shows.
void THobixMainForm_2934::RefreshBranchNames() {
    ReloadCompanies();
}

void THobixMainForm_2934::EnsureBranchExists() {
    FParts->FBranchPage->EnsureBranchExists();
}

void THobixMainForm_2934::PrintCardOverview(const std::string& driverKey, double readTime) {
    // The print run knows nothing of the window's panel; it gets three callbacks to show it with a
    // caption, move its bar and hide it. The qualifier selects the free function over this member
    // of the same name.
    qelm::PrintCardOverview(this, driverKey, readTime,
                            {[this](const std::string& caption) { ShowProgressPanel(caption); },
                             [this](int position) { FParts->FInitProgressBar->SetPosition(position); },
                             [this] { HideProgressPanel(); }});
}

void THobixMainForm_2934::BeginMasterListsReload() {
    TestTrace("reload master lists");
    FParts->FMasterLists->BeginReload();
}

void THobixMainForm_2934::LoadAll() {
    FParts->FDataProvider->LoadAll();
}

void THobixMainForm_2934::EndMasterListsReload() {
    FParts->FMasterLists->EndReload();
    UpdateNoDataPanel();
}

// The handlers only leave a request with the loop and count nothing themselves, so a series of
// changes from the provider doesn't cost a count for each one.
void THobixMainForm_2934::RouteProviderChangeEvents() {
    FParts->FDataProvider->OnAnniversariesChanged = [this](TXeltDataProvider&) {
        FParts->FLoop->RequestAnniversariesRecount();
    };
    FParts->FDataProvider->OnDueDatesChanged = [this](TXeltDataProvider&) {
        FParts->FLoop->RequestDueDatesRecount();
    };
}

void THobixMainForm_2934::UpdateDueDatesCount() {
    if (!TerminTable)
        return;
    // The time of day is cut off, so the count doesn't depend on the hour: at 45000.7 the range
    // runs from 45000 to 45030.
    const double today = std::floor(Now());
    // The table fills this list because its interface asks for one; only the returned number is
    // used.
    std::vector<TTerminEvent*> due;
    FParts->FStatusBar->SetDatesCount(TerminTable->DueUntil(&due, today, today + CountDaysAhead));
}

void THobixMainForm_2934::UpdateAnniversariesCount() {
    if (!JubelTable)
        return;
    const double today = std::floor(Now());
    std::vector<TJubelEvent*> anniversaries;
    FParts->FStatusBar->SetAnniesCount(
        JubelTable->ListBetween(&anniversaries, today, today + CountDaysAhead));
}

// The free function does the check with today's date and calls back with the entries to be shown,
// so that the dialog gets this window as its parent.
bool THobixMainForm_2934::HandleOutdatedFiles(int mode, bool selfEmployedDriver) {
    TestTrace("outdated check " + std::to_string(mode));
    return qelm::HandleOutdatedFiles(mode, selfEmployedDriver, Date(), [this](const auto& entries) {
        return ShowOutdatedFiles(this, entries);
    });
}

void THobixMainForm_2934::ShowSmartCardWarning() {
    TestTrace("smart card warning");
    MsgBox.ShowWarning(
        "<b>" + LangText(2107) + "||" + LangText(2108) + "|" + LangText(2109) + "|" + LangText(2110), this);
}

// The index follows the order in which the pages were laid down: 0 drivers, 1 vehicles, 2 company,
// 3 calendar.
int THobixMainForm_2934::MainPage() {
    return FParts->FNotebooks.Main->GetPageIndex();
}

bool THobixMainForm_2934::CursorOverDriverPhoto() {
    return FParts->FDriverCaptionBar->IsCursorOverPhoto();
}

bool THobixMainForm_2934::CursorOverVehiclePhoto() {
    return FParts->FVehicleCaptionBar->IsCursorOverPhoto();
}

bool THobixMainForm_2934::IsDialogOpen(const std::string& className) {
    return TOpenDialogs::Instance().IsOpen(className);
}

std::string THobixMainForm_2934::ShownDriverKey() {
    return FParts->FDriverCaptionBar->GetDriverKey();
}

std::string THobixMainForm_2934::ShownVehicleKey() {
    return FParts->FVehicleCaptionBar->GetVehicleKey();
}

// Drops the kept details of this one driver before showing them with the reload flag set. The list
// may not exist yet, and the details are shown all the same.
void THobixMainForm_2934::ReloadDriverDetails(const std::string& key) {
    if (DriverDetailsList)
        DriverDetailsList->Remove(key);
    ShowDriverDetails(key, true);
}

void THobixMainForm_2934::ReloadVehicleDetails(const std::string& key) {
    if (VehicleDetailsList)
        VehicleDetailsList->Remove(key);
    ShowVehicleDetails(key, true);
}

// Drops the kept details of all drivers, unlike ReloadDriverDetails, and then shows the selected
// one again. No reload flag is passed on this way, so the clearing has to come first.
void THobixMainForm_2934::ResetDriverViews() {
    if (DriverDetailsList)
        DriverDetailsList->Clear();
    ReloadSelectedDriverDetails();
}

void THobixMainForm_2934::ResetVehicleViews() {
    if (VehicleDetailsList)
        VehicleDetailsList->Clear();
    ReloadSelectedVehicleDetails();
}

void THobixMainForm_2934::AssignNewRecordsToBranch() {
    // The records and the first branch flag are both taken before anything is assigned, and this
    // happens even when no new record is waiting.
    const auto [drivers, vehicles] = FParts->FLoop->TakeNewRecords();
    bool toFirstBranch = FParts->FLoop->TakeFirstBranchAssignment();
    FParts->FBranchPage->AssignNewRecords(drivers, vehicles, toFirstBranch, Settings->ShowAskAssign);
}

void THobixMainForm_2934::CheckForUpdate() {
    RunUpdateCheck();
}

bool THobixMainForm_2934::RefreshImportFolder() {
    return Settings->RefreshImportFolder();
}

bool THobixMainForm_2934::RefreshImportFolder2() {
    return Settings->RefreshImportFolder2();
}

bool THobixMainForm_2934::ImportFolderExists() {
    return DirectoryExists(Settings->ImportFolder);
}

bool THobixMainForm_2934::ImportFolder2Exists() {
    return DirectoryExists(Settings->ImportFolder2);
}

void THobixMainForm_2934::StartRemoteDownload(const std::string& server, int port) {
    TestTrace("remote download " + server);
    // The previous thread has posted its end already; this only joins it.
    FParts->FRemoteDownload.reset();
    // The old thread has to be gone before this line: make_unique would start the new one first
    // and only then let the assignment destroy the old. The callback can run on the worker thread,
    // so it does no more than post the message to the window.
    FParts->FRemoteDownload = std::make_unique<TDownloadVantorFilesThread>(
        [this](unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
            PostMessage(this, msg, wParam, lParam);
        },
        Settings->VantorTempFolder, port, server);
}

void THobixMainForm_2934::ProcessMessages() {
    // Handlers can run inside this call, so a caller must expect the window's state to have
    // changed when it returns.
    QApplication::processEvents();
}

} // namespace qelm
