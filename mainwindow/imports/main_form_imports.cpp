// The main window's side of the imports: the import controller over its window, and the form's
// import operations handed to it.
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/imports/import_controller.h"
#include "mainwindow/imports/import_window.h"
#include "startup/settings.h"

namespace qelm {

// Dereferences the lists, caption bars, data provider, commands, settings, loop and sending part,
// so all of them must exist before this runs. The window side is made first because the controller
// is built on a reference to it.
void THobixMainForm_2934::TParts::WireImports() {
    FImportWindow = std::make_unique<TImportWindow>(
        Services(), TImportWindowParts{.Lists = *FMasterLists,
                                       .DriverBar = *FDriverCaptionBar,
                                       .VehicleBar = *FVehicleCaptionBar,
                                       .Provider = *FDataProvider,
                                       .Commands = *FCommands,
                                       .EnsureDataFolders = [this] { return EnsureDataFolders(); },
                                       .SetMonitoredFolders = [this] { Form.SetMonitoredFolders(); }});
    // The controller keeps references to what it gets here, so the import window must not be
    // replaced or destroyed while the controller may still use it.
    FImports = std::make_unique<TImportController>(*FImportWindow, *Settings, *FLoop, FSending->Queue(),
                                                   FEventTimer);
}

// Works once WireImports has made the controller, which is dereferenced without a check; the same
// holds for the other forwards below.
void THobixMainForm_2934::ImportFilesByHand() {
    FParts->FImports->ImportFilesByHand();
}

void THobixMainForm_2934::ImportFiles(const std::vector<std::string>& files, bool fromDownloadKey) {
    FParts->FImports->ImportFiles(files, fromDownloadKey);
}

void THobixMainForm_2934::ImportHandedOverFiles(const std::vector<std::string>& files) {
    FParts->FImports->ImportHandedOverFiles(files);
}

void THobixMainForm_2934::TParts::StartBackupCopies() {
    FImports->StartBackupCopies();
}

} // namespace qelm
