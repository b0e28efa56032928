#pragma once
// The entries of this folder's windows as the main window opens them: each at most once at a
// time (listed in the open dialogs with its cancel or close handler), owned by the main window,
// which is re-activated afterwards. A request while one is open answers as a cancel would.
#include "dialogs/file_import.h"
#include "dialogs/outdated_run.h"
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qelm {

// The import window over the files; nothing for an empty list or while one is open. The
// archive files made and their sources are handed back, also after a cancel; true when the run
// went through every file.
bool RunImportWindow(QWidget* mainWindow, const std::vector<std::string>& files,
                     const std::function<void(int cardCount, int vehicleUnitCount)>& onImportDone,
                     std::vector<TArchivedImport>& archived, std::vector<std::string>& copied);
// Tests answer the import window in its place while set, as the runners below do for their windows.
extern std::function<decltype(RunImportWindow)> RunImportWindowRunner;
// The deactivation prompt starting at `days`; true with the typed number.
bool AskDeactivateDays(QWidget* mainWindow, int& days);
// Whether the inserted card is archived now; a confirmed answer writes the settings at once.
bool AskSaveCard(QWidget* mainWindow, int days);
extern std::function<decltype(AskSaveCard)> AskSaveCardRunner;
// Whether the files imported from a download key are deleted there; written at once as above.
bool AskDeleteKeyFiles(QWidget* mainWindow, int value);
extern std::function<decltype(AskDeleteKeyFiles)> AskDeleteKeyFilesRunner;
// The outdated-files window over the main window; false while one is open.
bool ShowOutdatedFiles(QWidget* mainWindow, const std::vector<TOutdatedEntry>& entries);
// False when the user ends the program instead of choosing a data folder; true at once while
// the dialog is open.
bool SelectOtherDataFolder(QWidget* mainWindow, std::string& folder);
extern std::function<decltype(SelectOtherDataFolder)> SelectOtherDataFolderRunner;

} // namespace qelm
