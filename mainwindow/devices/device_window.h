/*
 * Implements the controller's callback interface by forwarding to the window's services or to the
 * parts handed over at construction. It holds no device state of its own, so the controller stays
 * the one place that knows the current card, key and drive. The loop, the sending controller and
 * the tokens are only declared here, which is why the calls into them stand in the source file.
 */
#pragma once
// The window side of the devices: the progress panel, the window's state and boxes while keys,
// download devices and cards are read, and where what they bring goes.

#include "mainwindow/common/main_window_services.h"
#include "mainwindow/devices/device_controller_ui.h"

#include <functional>
#include <memory>

namespace qelm {

class TLicenceTokens;
class TMainLoop;
class TSendingController;

// The loop, the sending controller and the pointer behind Tokens are held by reference and must
// outlive the device window. Tokens refers to the pointer itself, not to what it points at, so an
// object put there later is found by the next call.
struct TDeviceWindowParts {
    TMainLoop& Loop;
    TSendingController& Sending;
    // The tokens, made after the devices.
    const std::unique_ptr<TLicenceTokens>& Tokens;
    std::function<void(const std::vector<std::string>&)> ImportKeyFiles;
    // Asked anew on each call, so the controller sees the state of that moment and not that of
    // construction.
    std::function<bool()> MasterDataLoaded;
};

class TDeviceWindow final : public TDeviceControllerUi {
public:
    // The services are copied and the parts moved in, so both arguments may be temporaries, as
    // they are in CreateDevices.
    TDeviceWindow(const TMainWindowServices& window, TDeviceWindowParts parts)
        : FWindow(window), F(std::move(parts)) {}

    void ShowWaitingPanel(int caption) override { FWindow.Progress.ShowWaitingPanel(caption); }
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    void HideProgressPanel() override { FWindow.Progress.HideProgressPanel(); }
    void HideNoDataPanel() override;
    void UpdateNoDataPanel() override { FWindow.Progress.UpdateNoDataPanel(); }
    bool WindowEnabled() override { return FWindow.Boxes.WindowEnabled(); }
    void SetWindowEnabled(bool enabled) override { FWindow.Boxes.SetWindowEnabled(enabled); }
    void ProcessMessages() override { FWindow.Boxes.ProcessMessages(); }
    bool AskYesNo(const std::string& text) override { return FWindow.Boxes.Confirm(text); }
    void ShowInfo(const std::string& text) override { FWindow.Boxes.ShowInfo(text); }
    void ShowError(const std::string& text) override { FWindow.Boxes.ShowError(text); }
    void ShowWarning(const std::string& text) override { FWindow.Boxes.ShowWarning(text); }
    void ImportKeyFiles(const std::vector<std::string>& files) override { F.ImportKeyFiles(files); }
    bool MasterDataLoaded() override { return F.MasterDataLoaded(); }
    void RequestCardArchive(const std::string& reader) override;
    bool SendingBusy() override;
    void TokenCardInserted(const std::string& reader, const std::string& atr, TPCSCCard& card) override;
    void TokenReadersChanged() override;
    void TokenCardFailed() override;

private:
    TMainWindowServices FWindow;
    TDeviceWindowParts F;
};

} // namespace qelm
