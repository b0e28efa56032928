// The non-visual objects of the main window: the data provider and the detail caches, the
// device-event queue and its producers, the folder monitors; the start-up checks, the reset of
// the main loop, and the teardown.
#include "acquisition/device_events.h"
#include "acquisition/download_key.h"
#include "acquisition/field_values.h"
#include "acquisition/folder_monitors.h"
#include "acquisition/pcsc.h"
#include "acquisition/vantor_download.h"
#include "archive/data_provider.h"
#include "archive/driver_messages.h"
#include "chrome/xelt_status_bar.h"
#include "controls/xelt_question.h"
#include "evaluation/archive_vehicle_files.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_window_drives.h"
#include "mainwindow/start_up_checks.h"
#include "mainwindow/test_trace.h"
#include "platform/rtl/date_time.h"
#include "platform/system/build_info.h"
#include "platform/system/tick_count.h"
#include "platform/threads/call_queue.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

namespace qelm {

void THobixMainForm_2934::CreateServices() {
    FDataProvider = std::make_unique<TXeltDataProvider>();
    FDataProvider->OnLoadEnd = [this](TXeltDataProvider&) { FDataReady = true; };
    // The archive's vehicle files hold no state of their own: one serves the cache for the whole run.
    static const TArchiveVehicleFiles vehicleFiles;
    VehicleDetailsList = std::make_unique<TVehicleDetailsDataList>(vehicleFiles, ConfiguredTimeZone());
    DriverDetailsList = std::make_unique<TDriverDetailsDataList>();

    FNewsHandler = std::make_unique<TNewsHandler>(Settings->MessageFolder);
    FClosing = false;
    FEventList = std::make_unique<TXeltEventList>();
    FEventList->OnCardInsert = [this](const std::string& reader, const std::string& atr) {
        CardInserted(reader, atr);
    };
    FEventList->OnCardRemove = [this](const std::string& reader) { CardRemoved(reader); };
    FEventList->OnCardError = [this](const std::string& reader) { CardError(reader); };
    FEventList->OnReaderFound = [this](const std::string& reader) { ReaderFound(reader); };
    FEventList->OnReaderRemoved = [this](const std::string& reader) { ReaderRemoved(reader); };
    FEventList->OnKeyInserted = [this](const std::string& drive, bool atStart) {
        DownloadKeyInserted(drive, atStart);
    };
    FEventList->OnQuilloInserted = [this](const std::string& drive, const std::string&, const std::string&) {
        QuilloInserted(drive);
    };
    // The volume monitor only wakes us; the comparison of the volumes runs on the main thread.
    FComponentUSB = std::make_unique<TComponentUSB>(
        [this] {
            MainThreadCalls().Post(&FComponentUSB, [this] {
                if (FComponentUSB)
                    FComponentUSB->HandleDeviceChange();
            });
        },
        MainWindowDrives());
    FComponentUSB->OnVolumeArrival = [this](TComponentUSB*, const std::string& drive, bool network) {
        UsbVolumeArrived(drive, network);
    };
    FComponentUSB->OnVolumeRemoval = [this](TComponentUSB*, const std::string& drive, bool) {
        UsbVolumeRemoved(drive);
    };
    FDownLoadKey = std::make_unique<TDownLoadKey>(MainWindowDrives());
    FDownLoadKey->OnKeyFound = [this](TDownLoadKey* sender, const std::string& drive, bool atStartUp) {
        FEventList->AddKeyInserted(sender, drive, atStartUp);
    };
    FDownLoadKey->OnQuilloFound = [this](TDownLoadKey* sender, const std::string& drive,
                                         const std::string& product, const std::string& text,
                                         const std::string& serial) {
        FEventList->AddQuilloInserted(sender, drive, product, text, serial);
    };
    FDownLoadKey->ScanAll();
    FPCSC = std::make_unique<TPCSC>();
    FPCSC->OnReaderFound = [this](void* sender, const std::string& reader) {
        FEventList->AddReaderFound(sender, reader);
    };
    FPCSC->OnReaderRemoved = [this](void* sender, const std::string& reader) {
        FEventList->AddReaderRemoved(sender, reader);
    };
    FPCSC->OnCardInsert = [this](void* sender, const std::string& reader, const std::string& atr) {
        FEventList->AddCardInsert(sender, reader, atr);
    };
    FPCSC->OnCardRemove = [this](void* sender, const std::string& reader) {
        FEventList->AddCardRemove(sender, reader);
    };
    FPCSC->OnCardError = [this](void* sender, const std::string& reader) {
        FEventList->AddCardError(sender, reader);
    };
    FCardState = 2;
}

void THobixMainForm_2934::CreateMonitors() {
    auto post = [this](unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
        PostMessage(this, msg, wParam, lParam);
    };
    FMessageFilesMonitor = std::make_unique<TMessageFilesMonitorThread>(post, Settings->MessageFolder);
    FFileSystemMonitor = std::make_unique<TFileSystemMonitorThread>(post, std::vector<TWatchedFolder>{});
}

bool THobixMainForm_2934::StartUpQuitRequested() {
    return RunStartUpChecks(*Settings, Now(), RunningProgramFile(),
                            [](const std::string& question) { return qelm::AskYesNo(nullptr, question); });
}

void THobixMainForm_2934::ResetLoop() {
    FLoop->Reset(RegReadBool("Configured", false), DirectoryExists(Settings->ImportFolder),
                 DirectoryExists(Settings->ImportFolder2), DirectoryExists(Settings->VantorTempFolder));
    FQuilloDrive.clear();
    FCardState = 2;
}

void THobixMainForm_2934::SetMonitoredFolders() {
    if (!FFileSystemMonitor)
        return;
    const std::string outsideFolder = Settings->OutsideProgramFolder;
    FFileSystemMonitor->SetFolders({{Settings->CFilesPath(), 0},
                                    {Settings->MFilesPath(), 1},
                                    {Settings->ImportFolder, 2},
                                    {outsideFolder, 3},
                                    {Settings->MessageFolder, 4},
                                    {Settings->VantorTempFolder, 5},
                                    {Settings->ImportFolder2, 6}});
}

// The device producers stop first and their queued calls are dropped, so that no report of a
// reader thread, the volume monitor or the key scan reaches the queue once it is gone.
void THobixMainForm_2934::FreeMainWindow() {
    FClosing = true;
    FEventTimer.SetEnabled(false);
    FCallsTimer.SetEnabled(false);
    FPCSC.reset();
    MainThreadCalls().Discard(&FComponentUSB);
    FComponentUSB.reset();
    FDownLoadKey.reset();
    FEventList.reset();
    FDataProvider.reset();
    FNewsHandler.reset();
    if (FLoop) {
        FSending->Queue().Clear();
        TMainLoopState& state = FLoop->State();
        state.FPendingImportFiles.clear();
        state.FNewDriverKeys.clear();
        state.FNewVehicleKeys.clear();
    }
    DriverDetailsList.reset();
    VehicleDetailsList.reset();
    FMessageFilesMonitor.reset();
    FFileSystemMonitor.reset();
    FRemoteDownload.reset();
}

} // namespace qelm
