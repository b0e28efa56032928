// The window's side of the devices: the device controller reads keys, download devices and cards
// through this window's progress panel and boxes; the loop's device steps go to the controller.
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/device_controller_ui.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/main_window_drives.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <QApplication>

namespace qelm {

class THobixMainForm_2934::TDeviceWindow final : public TDeviceControllerUi {
public:
    explicit TDeviceWindow(THobixMainForm_2934& form) : FForm(form) {}

    void ShowWaitingPanel(int caption) override { FForm.ShowWaitingPanel(caption); }
    void SetProgressMax(int max) override { FForm.FParts->FInitProgressBar->SetMax(ProgressValue(max)); }
    void SetProgressPosition(int position) override {
        FForm.FParts->FInitProgressBar->SetPosition(ProgressValue(position));
    }
    void HideProgressPanel() override { FForm.HideProgressPanel(); }
    void HideNoDataPanel() override {
        if (FForm.FParts->FNoDataPanel->isVisible())
            FForm.HideNoDataPanel();
    }
    void UpdateNoDataPanel() override { FForm.UpdateNoDataPanel(); }
    bool WindowEnabled() override { return FForm.isEnabled(); }
    void SetWindowEnabled(bool enabled) override { FForm.setEnabled(enabled); }
    void ProcessMessages() override { QApplication::processEvents(); }
    bool AskYesNo(const std::string& text) override { return qelm::AskYesNo(&FForm, text); }
    void ShowInfo(const std::string& text) override { MsgBox.ShowInfo(text, &FForm); }
    void ShowError(const std::string& text) override { MsgBox.ShowError(text, &FForm); }
    void ImportKeyFiles(const std::vector<std::string>& files) override { FForm.ImportFiles(files, true); }
    bool MasterDataLoaded() override { return FForm.FParts->FDataReady; }
    void RequestCardArchive(const std::string& reader) override {
        FForm.FParts->FLoop->RequestCardArchive(reader);
    }
    bool SendingBusy() override { return FForm.FParts->FSending->Busy(); }
    void TokenCardInserted(const std::string& reader, const std::string& atr, TPCSCCard& card) override {
        FForm.HandleTokenCard(reader, atr, card);
    }
    void TokenReadersChanged() override { FForm.TokenReadersChanged(); }
    void TokenCardFailed() override { FForm.TokenCardFailed(); }

private:
    THobixMainForm_2934& FForm;
};

void THobixMainForm_2934::CreateDevices() {
    FParts->FDeviceWindow = std::make_unique<TDeviceWindow>(*this);
    FParts->FDevices =
        std::make_unique<TDeviceController>(*FParts->FDeviceWindow, *Settings, MainWindowDrives());
}

void THobixMainForm_2934::ShowWaitingPanel(int caption) {
    ShowProgressPanel(LangText(caption));
    FParts->FInitProgressLabel->SetCaption(LangText(1758));
}

bool THobixMainForm_2934::SmartCardServiceAvailable() {
    return FParts->FDevices && FParts->FDevices->SmartCardServiceAvailable();
}

std::string THobixMainForm_2934::KeyDrive() {
    return FParts->FDevices ? FParts->FDevices->KeyDrive() : std::string();
}

void THobixMainForm_2934::ScanKeys() {
    if (FParts->FDevices)
        FParts->FDevices->ScanKeys();
}

bool THobixMainForm_2934::DrivePresent(const std::string& drive) {
    return FParts->FDevices && FParts->FDevices->DrivePresent(drive);
}

void THobixMainForm_2934::KeyDriveGone(const std::string& drive) {
    if (FParts->FDevices)
        FParts->FDevices->KeyDriveGone(drive);
}

} // namespace qelm
