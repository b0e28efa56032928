// The main window's side of the imports: the progress panel, and the lists and catalogues that
// follow new archive files.
#include "archive/data_provider.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/import_controller.h"
#include "mainwindow/import_controller_ui.h"
#include "mainwindow/main_form_parts.h"
#include "platform/ui/window_messages.h"
#include "startup/settings.h"

#include <QApplication>

namespace qelm {

// The import controller reaches the main window only through this adapter. It keeps no state of
// its own and passes each call on to the form or its parts, and as a nested class it can use their
// private members.
class THobixMainForm_2934::TParts::TImportWindow final : public TImportControllerUi {
public:
    // The parts are referenced, not owned, so they must outlive this object.
    explicit TImportWindow(TParts& parts) : F(parts) {}

    QWidget* Owner() override { return &F.Form; }
    // Any open dialog counts as busy, not only those of an import.
    bool IsBusy() override { return F.Form.IsAnyDialogOpen(); }
    void SetWindowEnabled(bool enabled) override { F.Form.setEnabled(enabled); }
    void ShowProgressPanel(const std::string& caption) override { F.Form.ShowProgressPanel(caption); }
    void ShowWaitingPanel(int caption) override { F.ShowWaitingPanel(caption); }
    void SetProgressText(const std::string& text) override { F.FInitProgressLabel->SetCaption(text); }
    int ProgressPosition() override { return F.FInitProgressBar->Position(); }
    void SetProgressMax(int max) override { F.FInitProgressBar->SetMax(ProgressValue(max)); }
    void SetProgressPosition(int position) override {
        F.FInitProgressBar->SetPosition(ProgressValue(position));
    }
    void HideProgressPanel() override { F.Form.HideProgressPanel(); }
    void HideNoDataPanel() override { F.Form.HideNoDataPanel(); }
    void UpdateNoDataPanel() override { F.Form.UpdateNoDataPanel(); }
    void ProcessMessages() override { QApplication::processEvents(); }
    void ScanCardCatalogue() override { F.FDataProvider->ScanCFiles(); }
    void ScanVuCatalogue() override { F.FDataProvider->ScanMFiles(); }
    // Sorts the active list only, then sets the caption bar to the record it already holds, so
    // that the shown driver or vehicle is presented again with its new data.
    void ResortAndReshow(bool drivers) override {
        (drivers ? F.Masters().ActiveDrivers : F.Masters().ActiveVehicles)->Resort();
        if (drivers)
            F.FDriverCaptionBar->SetDriver(F.FDriverCaptionBar->Driver());
        else
            F.FVehicleCaptionBar->SetVehicle(F.FVehicleCaptionBar->Vehicle());
    }
    void RefreshListPages() override { F.Form.RefreshListPages(); }
    void UpdateStatusBarCounts() override { F.Form.UpdateStatusBarCounts(); }
    // The list is sorted before the jump, so the row does not move after it was selected.
    void GoToDriver(const std::string& key) override {
        F.Masters().ActiveDrivers->Resort();
        F.Form.GoToDriver(key);
    }
    void SetMonitoredFolders() override { F.Form.SetMonitoredFolders(); }
    bool EnsureDataFolders() override { return F.EnsureDataFolders(); }
    // The result tells whether the command ran at all, not what the user chose in the dialog.
    // Answers have to come out through the callback.
    bool RunDialog(const std::string& className, const std::function<void()>& run) override {
        return F.RunDialogCommand(className, run);
    }
    void Reactivate() override { PostMessage(&F.Form, WM_ACTIVATE, WA_ACTIVE, 0); }

private:
    TParts& F;
};

// Has to run before any import method of the form is called, since those use FImports without a
// check. Settings, loop and sending must exist by then, because they are dereferenced here.
void THobixMainForm_2934::TParts::WireImports() {
    // Created first, because the controller is given a reference to it.
    FImportWindow = std::make_unique<TImportWindow>(*this);
    FImports = std::make_unique<TImportController>(*FImportWindow, *Settings, *FLoop, FSending->Queue(),
                                                   FEventTimer);
}

// This and the next methods keep the form's own interface and leave the work to the controller.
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
