/*
 * Builds, replaces and tears down the objects that work behind the main window. CreateServices
 * fills the provider, the news handler and two detail lists that are not fields of the class.
 * CreateMonitors adds the two folder watchers, of which FFileSystemMonitor starts with an empty
 * list and gets its folders through SetMonitoredFolders. Teardown runs StopServices, then
 * StopMonitors, which also releases the two detail lists.
 */
#include "mainwindow/loop/main_services.h"

#include "acquisition/field_values.h"
#include "acquisition/vantor_download.h"
#include "archive/data_provider.h"
#include "archive/driver_messages.h"
#include "evaluation/archive_vehicle_files.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/common/test_trace.h"
#include "startup/settings.h"

namespace qelm {

// Constructor and destructor are defined here because the header only forward-declares three of
// the types its unique_ptr fields hold, and deleting those needs the complete types.
TMainServices::TMainServices() = default;
TMainServices::~TMainServices() = default;

void TMainServices::CreateServices(const std::string& messageFolder) {
    FDataProvider = std::make_unique<TXeltDataProvider>();
    // The archive's vehicle files hold no state of their own: one serves the cache for the whole run.
    static const TArchiveVehicleFiles vehicleFiles;
    VehicleDetailsList = std::make_unique<TVehicleDetailsDataList>(vehicleFiles, &ConfiguredTimeZone);
    DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
    FNewsHandler = std::make_unique<TNewsHandler>(messageFolder);
}

void TMainServices::CreateMonitors(const TPostMessageProc& post, const std::string& messageFolder) {
    FMessageFilesMonitor = std::make_unique<TMessageFilesMonitorThread>(post, messageFolder);
    FFileSystemMonitor = std::make_unique<TFileSystemMonitorThread>(post, std::vector<TWatchedFolder>{});
}

void TMainServices::RestartMessageMonitor(const TPostMessageProc& post, const std::string& messageFolder,
                                          const std::string& driverKey) {
    if (!FMessageFilesMonitor)
        return;
    // The old monitor is destroyed first; a plain assignment would build the new one while the old
    // one still exists.
    FMessageFilesMonitor.reset();
    FMessageFilesMonitor = std::make_unique<TMessageFilesMonitorThread>(post, messageFolder);
    if (!driverKey.empty())
        FMessageFilesMonitor->SetSubFolder(driverKey);
}

void TMainServices::SetMonitoredFolders(const TZeqAppSettings& settings) {
    if (!FFileSystemMonitor)
        return;
    // Each path carries its own number, so the second import folder is 6 although the first is 2.
    FFileSystemMonitor->SetFolders({{settings.CFilesPath(), 0},
                                    {settings.MFilesPath(), 1},
                                    {settings.ImportFolder, 2},
                                    {settings.OutsideProgramFolder, 3},
                                    {settings.MessageFolder, 4},
                                    {settings.VantorTempFolder, 5},
                                    {settings.ImportFolder2, 6}});
}

void TMainServices::StartRemoteDownload(const TPostMessageProc& post, const std::string& targetFolder,
                                        int port, const std::string& server) {
    TestTrace("remote download " + server);
    FRemoteDownload.reset();
    FRemoteDownload = std::make_unique<TDownloadVantorFilesThread>(post, targetFolder, port, server);
}

void TMainServices::StopServices() {
    FDataProvider.reset();
    FNewsHandler.reset();
}

void TMainServices::StopMonitors() {
    // These two are not fields, so the destructor would leave them alive.
    DriverDetailsList.reset();
    VehicleDetailsList.reset();
    FMessageFilesMonitor.reset();
    FFileSystemMonitor.reset();
    FRemoteDownload.reset();
}

} // namespace qelm
