#pragma once
// The detail caches' loads on the main window's progress panel and boxes, and the activity pages
// letting go of the cached details they show before a cache drops them.

#include "mainwindow/common/main_window_services.h"
#include "mainwindow/details/detail_load_progress.h"

namespace qelm {

class TDriverActivityPage;
class TVehicleActivityPage;
class TZeqProgressBar;

class TDetailLoadWindow final : public TDetailLoadProgressUi {
public:
    // The panel's own bar, so that a step is painted at once.
    TDetailLoadWindow(const TMainWindowServices& window, TZeqProgressBar& bar) : FWindow(window), FBar(bar) {}

    bool DialogOpen() override { return FWindow.Boxes.AnyDialogOpen(); }
    void EnableWindow(bool enabled) override { FWindow.Boxes.SetWindowEnabled(enabled); }
    void ShowProgressPanel(const std::string& caption) override {
        FWindow.Progress.ShowProgressPanel(caption);
    }
    void SetProgress(std::uint16_t position) override;
    void HideProgressPanel() override { FWindow.Progress.HideProgressPanel(); }
    void ShowError(const std::string& text) override { FWindow.Boxes.ShowError(text); }

private:
    TMainWindowServices FWindow;
    TZeqProgressBar& FBar;
};

// Takes over the caches' load and dropping events while both live.
class TDetailLoading {
public:
    TDetailLoading(const TMainWindowServices& window, TZeqProgressBar& bar, TDriverActivityPage& driverPage,
                   TVehicleActivityPage& vehiclePage, TDriverDetailsDataList& drivers,
                   TVehicleDetailsDataList& vehicles);
    TDetailLoading(const TDetailLoading&) = delete;
    TDetailLoading& operator=(const TDetailLoading&) = delete;

private:
    TDetailLoadWindow FWindow;
    TDetailLoadProgress FProgress{FWindow};
};

} // namespace qelm
