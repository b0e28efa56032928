#pragma once
// The main window's side of this folder's windows: each opens at most once at a time, with the
// main window as owner; a request while one is open answers as the window's cancel would.
#include "dialogs/file_import.h"
#include "dialogs/outdated_run.h"
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qelm {

class TAskDeactivateForm;
class TAskDelForm;
class TAskSaveForm;
class TImportForm;
class TOutdatedForm;
class TSelBaseFolderForm;

// The open windows, empty when none is open; the main window's close-all goes through them.
extern TImportForm* ImportForm;
extern TOutdatedForm* OutdatedForm;
extern TAskSaveForm* AskSaveForm;
extern TAskDelForm* AskDelForm;
extern TAskDeactivateForm* AskDeactivateForm;
extern TSelBaseFolderForm* SelBaseFolderForm;

// Opens the options dialog on a category; true when confirmed. The questions' settings link
// calls it; until the options dialog exists it answers false.
extern std::function<bool(int category)> ShowOptions;

// The import window over the files; nothing for an empty list or while one is open. The
// archive files made and their sources are handed back, also after a cancel.
bool RunImportWindow(QWidget* mainWindow, const std::vector<std::string>& files,
                     const std::function<void(int cardCount, int vehicleUnitCount)>& onImportDone,
                     std::vector<TArchivedImport>& archived, std::vector<std::string>& copied);
// The deactivation prompt starting at `days`; true with the typed number.
bool AskDeactivateDays(QWidget* mainWindow, int& days);
// Whether the inserted card is archived now; a confirmed answer writes the settings at once.
bool AskSaveCard(QWidget* mainWindow, int days);
// Whether the files imported from a download key are deleted there.
bool AskDeleteKeyFiles(QWidget* mainWindow, int value);
// The outdated-files window over the main window; false while one is open.
bool ShowOutdatedFiles(QWidget* mainWindow, const std::vector<TOutdatedEntry>& entries);
// False when the user ends the program instead of choosing a data folder.
bool SelectOtherDataFolder(QWidget* mainWindow, std::string& folder);

// Calls every open window's cancel or close handler.
void CloseArchiveDialogs();

} // namespace qelm
