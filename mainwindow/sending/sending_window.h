#pragma once
// The window side of the sends: questions, messages and the progress panel of the main window,
// and the options dialog a missing login leads to.

#include "mainwindow/common/main_window_services.h"
#include "mainwindow/sending/sending_controller.h"

namespace qelm {

class TOptionsOpener;

class TSendingWindow final : public TSendingUi {
public:
    TSendingWindow(const TMainWindowServices& window, TOptionsOpener& options)
        : FWindow(window), FOptions(options) {}

    bool AskYesNo(const std::string& text) override;
    bool ShowOptions(int page) override;
    void ShowError(const std::string& text) override;
    void ShowProgress(const std::string& caption) override;
    void SetProgressText(const std::string& text) override;
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    void HideProgress() override;
    void ProcessMessages() override;
    void Delay(int ms) override;

private:
    TMainWindowServices FWindow;
    TOptionsOpener& FOptions;
};

} // namespace qelm
