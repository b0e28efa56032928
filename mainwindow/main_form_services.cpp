// The non-visual objects of the main window: the data provider and the detail caches, the
// devices, the folder monitors; the start-up checks, the reset of
// the main loop, and the teardown.
#include "acquisition/field_values.h"
#include "acquisition/folder_monitors.h"
#include "acquisition/vantor_download.h"
#include "archive/data_provider.h"
#include "archive/driver_messages.h"
#include "chrome/xelt_status_bar.h"
#include "controls/xelt_question.h"
#include "evaluation/archive_vehicle_files.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/start_up_checks.h"
#include "mainwindow/test_trace.h"
#include "platform/rtl/date_time.h"
#include "platform/system/build_info.h"
#include "platform/system/tick_count.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

namespace qelm {

void THobixMainForm_2934::CreateServices() {
    FParts->FDataProvider = std::make_unique<TXeltDataProvider>();
    FParts->FDataProvider->OnLoadEnd = [this](TXeltDataProvider&) { FParts->FDataReady = true; };
    // The archive's vehicle files hold no state of their own: one serves the cache for the whole run.
    static const TArchiveVehicleFiles vehicleFiles;
    VehicleDetailsList = std::make_unique<TVehicleDetailsDataList>(vehicleFiles, ConfiguredTimeZone());
    DriverDetailsList = std::make_unique<TDriverDetailsDataList>();

    FParts->FNewsHandler = std::make_unique<TNewsHandler>(Settings->MessageFolder);
    FParts->FClosing = false;
    CreateDevices();
}

void THobixMainForm_2934::CreateMonitors() {
    auto post = [this](unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
        PostMessage(this, msg, wParam, lParam);
    };
    FParts->FMessageFilesMonitor =
        std::make_unique<TMessageFilesMonitorThread>(post, Settings->MessageFolder);
    FParts->FFileSystemMonitor =
        std::make_unique<TFileSystemMonitorThread>(post, std::vector<TWatchedFolder>{});
}

bool THobixMainForm_2934::StartUpQuitRequested() {
    return RunStartUpChecks(*Settings, Now(), RunningProgramFile(),
                            [](const std::string& question) { return qelm::AskYesNo(nullptr, question); });
}

void THobixMainForm_2934::ResetLoop() {
    FParts->FLoop->Reset(RegReadBool("Configured", false), DirectoryExists(Settings->ImportFolder),
                         DirectoryExists(Settings->ImportFolder2),
                         DirectoryExists(Settings->VantorTempFolder));
    FParts->FDevices->Reset();
}

void THobixMainForm_2934::SetMonitoredFolders() {
    if (!FParts->FFileSystemMonitor)
        return;
    const std::string outsideFolder = Settings->OutsideProgramFolder;
    FParts->FFileSystemMonitor->SetFolders({{Settings->CFilesPath(), 0},
                                            {Settings->MFilesPath(), 1},
                                            {Settings->ImportFolder, 2},
                                            {outsideFolder, 3},
                                            {Settings->MessageFolder, 4},
                                            {Settings->VantorTempFolder, 5},
                                            {Settings->ImportFolder2, 6}});
}

// The devices stop first, so that no report of a reader thread, the volume monitor or the key scan
// reaches the window once it is going.
void THobixMainForm_2934::FreeMainWindow() {
    FParts->FClosing = true;
    FParts->FEventTimer.SetEnabled(false);
    FParts->FCallsTimer.SetEnabled(false);
    FParts->FDevices.reset();
    FParts->FDataProvider.reset();
    FParts->FNewsHandler.reset();
    if (FParts->FLoop) {
        FParts->FSending->Queue().Clear();
        FParts->FLoop->DropQueuedWork();
    }
    DriverDetailsList.reset();
    VehicleDetailsList.reset();
    FParts->FMessageFilesMonitor.reset();
    FParts->FFileSystemMonitor.reset();
    FParts->FRemoteDownload.reset();
}

} // namespace qelm
