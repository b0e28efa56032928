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

void THobixMainForm_2934::TParts::CreateServices() {
    FDataProvider = std::make_unique<TXeltDataProvider>();
    FDataProvider->OnLoadEnd = [this](TXeltDataProvider&) { FDataReady = true; };
    // The archive's vehicle files hold no state of their own: one serves the cache for the whole run.
    static const TArchiveVehicleFiles vehicleFiles;
    VehicleDetailsList = std::make_unique<TVehicleDetailsDataList>(vehicleFiles, ConfiguredTimeZone());
    DriverDetailsList = std::make_unique<TDriverDetailsDataList>();

    FNewsHandler = std::make_unique<TNewsHandler>(Settings->MessageFolder);
    FClosing = false;
    CreateDevices();
}

void THobixMainForm_2934::TParts::CreateMonitors() {
    auto post = [this](unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
        PostMessage(&Form, msg, wParam, lParam);
    };
    FMessageFilesMonitor = std::make_unique<TMessageFilesMonitorThread>(post, Settings->MessageFolder);
    FFileSystemMonitor = std::make_unique<TFileSystemMonitorThread>(post, std::vector<TWatchedFolder>{});
}

bool THobixMainForm_2934::TParts::StartUpQuitRequested() {
    return RunStartUpChecks(*Settings, Now(), RunningProgramFile(),
                            [](const std::string& question) { return qelm::AskYesNo(nullptr, question); });
}

void THobixMainForm_2934::TParts::ResetLoop() {
    FLoop->Reset(RegReadBool("Configured", false), DirectoryExists(Settings->ImportFolder),
                 DirectoryExists(Settings->ImportFolder2), DirectoryExists(Settings->VantorTempFolder));
    FDevices->Reset();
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
void THobixMainForm_2934::TParts::FreeMainWindow() {
    FClosing = true;
    FEventTimer.SetEnabled(false);
    FCallsTimer.SetEnabled(false);
    FDevices.reset();
    FDataProvider.reset();
    FNewsHandler.reset();
    if (FLoop) {
        FSending->Queue().Clear();
        FLoop->DropQueuedWork();
    }
    DriverDetailsList.reset();
    VehicleDetailsList.reset();
    FMessageFilesMonitor.reset();
    FFileSystemMonitor.reset();
    FRemoteDownload.reset();
}

} // namespace qelm
