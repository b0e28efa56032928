// The main window's side of the imports: the progress panel, the lists and catalogues that
// follow new archive files, and the loop's import tasks handed to the import controller.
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

class THobixMainForm_2934::TImportWindow final : public TImportControllerUi {
public:
    explicit TImportWindow(THobixMainForm_2934& form) : F(form) {}

    QWidget* Owner() override { return &F; }
    bool IsBusy() override { return F.IsAnyDialogOpen(); }
    void SetWindowEnabled(bool enabled) override { F.setEnabled(enabled); }
    void ShowProgressPanel(const std::string& caption) override { F.ShowProgressPanel(caption); }
    void ShowWaitingPanel(int caption) override { F.ShowWaitingPanel(caption); }
    void SetProgressText(const std::string& text) override { F.FParts->FInitProgressLabel->SetCaption(text); }
    int ProgressPosition() override { return F.FParts->FInitProgressBar->Position(); }
    void SetProgressMax(int max) override { F.FParts->FInitProgressBar->SetMax(ProgressValue(max)); }
    void SetProgressPosition(int position) override {
        F.FParts->FInitProgressBar->SetPosition(ProgressValue(position));
    }
    void HideProgressPanel() override { F.HideProgressPanel(); }
    void HideNoDataPanel() override { F.HideNoDataPanel(); }
    void UpdateNoDataPanel() override { F.UpdateNoDataPanel(); }
    void ProcessMessages() override { QApplication::processEvents(); }
    void ScanCardCatalogue() override { F.FParts->FDataProvider->ScanCFiles(); }
    void ScanVuCatalogue() override { F.FParts->FDataProvider->ScanMFiles(); }
    void ResortAndReshow(bool drivers) override {
        (drivers ? F.Masters().ActiveDrivers : F.Masters().ActiveVehicles)->Resort();
        if (drivers)
            F.FParts->FDriverCaptionBar->SetDriver(F.FParts->FDriverCaptionBar->Driver());
        else
            F.FParts->FVehicleCaptionBar->SetVehicle(F.FParts->FVehicleCaptionBar->Vehicle());
    }
    void RefreshListPages() override { F.RefreshListPages(); }
    void UpdateStatusBarCounts() override { F.UpdateStatusBarCounts(); }
    void GoToDriver(const std::string& key) override {
        F.Masters().ActiveDrivers->Resort();
        F.GoToDriver(key);
    }
    void SetMonitoredFolders() override { F.SetMonitoredFolders(); }
    bool EnsureDataFolders() override { return F.EnsureDataFolders(); }
    bool RunDialog(const std::string& className, const std::function<void()>& run) override {
        return F.RunDialogCommand(className, run);
    }
    void Reactivate() override { PostMessage(&F, WM_ACTIVATE, WA_ACTIVE, 0); }

private:
    THobixMainForm_2934& F;
};

void THobixMainForm_2934::WireImports() {
    FParts->FImportWindow = std::make_unique<TImportWindow>(*this);
    FParts->FImports = std::make_unique<TImportController>(*FParts->FImportWindow, *Settings, *FParts->FLoop,
                                                           FParts->FSending->Queue(), FParts->FEventTimer);
}

void THobixMainForm_2934::ImportFilesByHand() {
    FParts->FImports->ImportFilesByHand();
}

void THobixMainForm_2934::ImportFiles(const std::vector<std::string>& files, bool fromDownloadKey) {
    FParts->FImports->ImportFiles(files, fromDownloadKey);
}

void THobixMainForm_2934::ImportHandedOverFiles(const std::vector<std::string>& files) {
    FParts->FImports->ImportHandedOverFiles(files);
}

bool THobixMainForm_2934::ImportFolder1Task() {
    return FParts->FImports->ImportFolder1Task();
}

bool THobixMainForm_2934::ImportFolder2Task() {
    return FParts->FImports->ImportFolder2Task();
}

bool THobixMainForm_2934::ImportRemoteDownloadFolder() {
    return FParts->FImports->ImportRemoteDownloadFolder();
}

bool THobixMainForm_2934::RescanCardFilesTask(const std::string& driverKey) {
    return FParts->FImports->RescanCardFilesTask(driverKey);
}

bool THobixMainForm_2934::RescanVuFilesTask() {
    return FParts->FImports->RescanVuFilesTask();
}

void THobixMainForm_2934::StartBackupCopies() {
    FParts->FImports->StartBackupCopies();
}

} // namespace qelm
