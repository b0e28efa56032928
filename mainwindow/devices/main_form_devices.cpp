// The window's side of the devices: the device controller reads keys, download devices and cards
// through its window's progress panel and boxes; the loop's device steps go to the controller.
#include "mainwindow/card_archiving/card_archive_window.h"
#include "mainwindow/card_archiving/card_driver_refresh.h"
#include "mainwindow/commands/licences/licence_tokens.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/devices/device_window.h"
#include "mainwindow/devices/main_window_drives.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/imports/import_controller.h"
#include "startup/settings.h"

namespace qelm {

// The order of steps counts: the device window must stand before the controller that is built on
// it. FLoop, FSending and FMasterLists are dereferenced here and must exist already, while FTokens
// may still be empty, because only a reference to the pointer is passed on.
void THobixMainForm_2934::TParts::CreateDevices() {
    FDeviceWindow = std::make_unique<TDeviceWindow>(
        Services(), TDeviceWindowParts{
                        .Loop = *FLoop,
                        .Sending = *FSending,
                        .Tokens = FTokens,
                        .ImportKeyFiles =
                            [this](const std::vector<std::string>& files) { Form.ImportFiles(files, true); },
                        .MasterDataLoaded = [this] { return FDataReady; }});
    // The controller keeps references to the device window, the settings and the drive source, so
    // these must outlive it. Its constructor already scans for keys.
    FDevices = std::make_unique<TDeviceController>(*FDeviceWindow, *Settings, MainWindowDrives());
    FCardArchiveWindow = std::make_unique<TCardArchiveWindow>(Services(), FSending->Queue(), [this] {
        if (EnsureDataFolders())
            Form.SetMonitoredFolders();
    });
    // ScanCardFiles reaches FImports through this only when it is called, so the import controller
    // may be made after this step.
    FCardDriverRefresh = std::make_unique<TCardDriverRefresh>(TCardDriverViews{
        .Pages = *this,
        .Lists = *FMasterLists,
        .Loop = *FLoop,
        .ScanCardFiles = [this] { FImports->ScanCardFiles(); },
        .ReloadDriverDetails = [this](const std::string& key) { Form.ShowDriverDetails(key, true); }});
}

} // namespace qelm
