// The window's side of the devices: the device controller reads keys, download devices and cards
// through this window's progress panel and boxes.
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/device_controller_ui.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_tokens.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/main_window_drives.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <QApplication>

namespace qelm {

class THobixMainForm_2934::TParts::TDeviceWindow final : public TDeviceControllerUi {
public:
    explicit TDeviceWindow(TParts& parts) : F(parts) {}

    void ShowWaitingPanel(int caption) override { F.ShowWaitingPanel(caption); }
    void SetProgressMax(int max) override { F.FInitProgressBar->SetMax(ProgressValue(max)); }
    void SetProgressPosition(int position) override {
        F.FInitProgressBar->SetPosition(ProgressValue(position));
    }
    void HideProgressPanel() override { F.Form.HideProgressPanel(); }
    void HideNoDataPanel() override {
        if (F.FNoDataPanel->isVisible())
            F.Form.HideNoDataPanel();
    }
    void UpdateNoDataPanel() override { F.Form.UpdateNoDataPanel(); }
    bool WindowEnabled() override { return F.Form.isEnabled(); }
    void SetWindowEnabled(bool enabled) override { F.Form.setEnabled(enabled); }
    void ProcessMessages() override { QApplication::processEvents(); }
    bool AskYesNo(const std::string& text) override { return qelm::AskYesNo(&F.Form, text); }
    void ShowInfo(const std::string& text) override { MsgBox.ShowInfo(text, &F.Form); }
    void ShowError(const std::string& text) override { MsgBox.ShowError(text, &F.Form); }
    void ImportKeyFiles(const std::vector<std::string>& files) override { F.Form.ImportFiles(files, true); }
    bool MasterDataLoaded() override { return F.FDataReady; }
    void RequestCardArchive(const std::string& reader) override { F.FLoop->RequestCardArchive(reader); }
    bool SendingBusy() override { return F.FSending->Busy(); }
    void TokenCardInserted(const std::string& reader, const std::string&, TPCSCCard& card) override {
        F.FTokens->TokenCardInserted(reader, card);
    }
    void TokenReadersChanged() override { F.FTokens->ReadersChanged(); }
    void TokenCardFailed() override { F.FTokens->CardFailed(); }

private:
    TParts& F;
};

void THobixMainForm_2934::TParts::CreateDevices() {
    FDeviceWindow = std::make_unique<TDeviceWindow>(*this);
    FDevices = std::make_unique<TDeviceController>(*FDeviceWindow, *Settings, MainWindowDrives());
}

void THobixMainForm_2934::TParts::ShowWaitingPanel(int caption) {
    FFloatingPanels.ShowWaiting(caption);
}

} // namespace qelm
