#pragma once
// The archive's data folders as the main loop checks them: a folder on a gone drive is asked for
// again instead of being created anew, the choice of another base folder is stored, and files past
// their retention are kept, deleted or moved as the settings say.

#include <string>
#include <vector>

namespace qelm {

class TZeqAppSettings;
struct TOutdatedEntry;

// What the data folders ask of the window.
class TDataFoldersUi {
public:
    virtual ~TDataFoldersUi() = default;
    // The folder dialog over the window; false when the user ends the program instead.
    virtual bool ChooseDataFolder(std::string& folder) = 0;
    virtual void SetMonitoredFolders() = 0;
    // The loop asks for the folder again on its next tick.
    virtual void RequestDataFolderCheck() = 0;
    // The outdated-files window over the window; true when it deleted or moved files.
    virtual bool ShowOutdatedFiles(const std::vector<TOutdatedEntry>& entries) = 0;
};

class TDataFolders {
public:
    TDataFolders(TDataFoldersUi& ui, TZeqAppSettings& settings) : FUi(ui), FSettings(settings) {}

    // Creates the archive's folders; false while the data folder's drive is gone.
    bool EnsureDataFolders();
    bool DataFolderDriveMissing() const;
    // Asks for another base folder; true when one was chosen and stored, and at once while the
    // dialog is open already.
    bool SelectBaseFolder();
    // The check of files past their retention as of today, by the mode of the settings (0 ask,
    // 1 keep, 2 delete, 3 move); true when files were deleted or moved.
    bool HandleOutdatedFiles(int mode, bool selfEmployedDriver);

private:
    TDataFoldersUi& FUi;
    TZeqAppSettings& FSettings;
    bool FSelecting = false;
};

} // namespace qelm
