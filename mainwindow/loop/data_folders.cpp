/*
 * Guards the archive's folders. Creation is refused while their drive is gone and a check is
 * requested instead; a newly chosen base folder is stored and saved before the monitors are set on
 * it. Dialogs and monitoring are reached through FUi, the paths through FSettings.
 */
#include "mainwindow/loop/data_folders.h"

#include "dialogs/outdated_run.h"
#include "mainwindow/common/test_trace.h"
#include "platform/rtl/date_time.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

namespace qelm {

// Creating the folders would move the archive of a gone drive to the default folder.
bool TDataFolders::EnsureDataFolders() {
    if (DataFolderDriveMissing()) {
        FUi.RequestDataFolderCheck();
        return false;
    }
    return FSettings.EnsureDataFolders();
}

bool TDataFolders::DataFolderDriveMissing() const {
    return FSettings.DataFolderDriveMissing();
}

bool TDataFolders::SelectBaseFolder() {
    // A second call can arrive while the dialog is open. It gets true, because the main loop takes
    // false as the wish to end the program and halts.
    if (FSelecting)
        return true;
    std::string folder = FSettings.DataFolder1;
    FSelecting = true;
    const bool chosen = FUi.ChooseDataFolder(folder);
    FSelecting = false;
    if (!chosen)
        return false;
    FSettings.DataFolder1 = folder;
    AdoptDriveOf(folder);
    FSettings.Save();
    FUi.SetMonitoredFolders();
    return true;
}

bool TDataFolders::HandleOutdatedFiles(int mode, bool selfEmployedDriver) {
    TestTrace("outdated check " + std::to_string(mode));
    return qelm::HandleOutdatedFiles(mode, selfEmployedDriver, Date(),
                                     [this](const auto& entries) { return FUi.ShowOutdatedFiles(entries); });
}

} // namespace qelm
