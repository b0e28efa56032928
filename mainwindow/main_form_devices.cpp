// The window's side of the devices: the device controller reads keys, download devices and cards
// through its window's progress panel and boxes; the loop's device steps go to the controller.
#include "mainwindow/card_archive_window.h"
#include "mainwindow/card_driver_refresh.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/device_window.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/import_controller.h"
#include "mainwindow/licence_tokens.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/main_window_drives.h"
#include "startup/settings.h"

namespace qelm {

void THobixMainForm_2934::TParts::CreateDevices() {
    FDeviceWindow = std::make_unique<TDeviceWindow>(
        Services(), TDeviceWindowParts{
                        .Loop = *FLoop,
                        .Sending = *FSending,
                        .Tokens = FTokens,
                        .ImportKeyFiles =
                            [this](const std::vector<std::string>& files) { Form.ImportFiles(files, true); },
                        .MasterDataLoaded = [this] { return FDataReady; }});
    FDevices = std::make_unique<TDeviceController>(*FDeviceWindow, *Settings, MainWindowDrives());
    FCardArchiveWindow = std::make_unique<TCardArchiveWindow>(Services(), FSending->Queue(), [this] {
        if (EnsureDataFolders())
            Form.SetMonitoredFolders();
    });
    FCardDriverRefresh = std::make_unique<TCardDriverRefresh>(TCardDriverViews{
        .Pages = *this,
        .Lists = *FMasterLists,
        .Loop = *FLoop,
        .ScanCardFiles = [this] { FImports->ScanCardFiles(); },
        .ReloadDriverDetails = [this](const std::string& key) { Form.ShowDriverDetails(key, true); }});
}

} // namespace qelm
