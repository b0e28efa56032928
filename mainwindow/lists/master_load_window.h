#pragma once
// The data provider's events on the main window: records and branches it adds or changes reach
// the master lists, and its load shows on the window's progress panel until the loop, the lists
// and the status bar have taken the loaded data up.

#include "mainwindow/common/main_window_services.h"
#include "mainwindow/lists/master_load_progress.h"

#include <functional>

namespace qelm {

class TMainLoop;
class TMasterListsPage;
class TXeltDataProvider;
struct TMainWindowControls;

// The window's calls the load makes beyond the lists and the loop.
struct TMasterLoadCalls {
    std::function<void(QWidget* panel)> CenterPanel;
    // Once the panel is gone.
    std::function<void()> Ready;
};

class TMasterLoadWindow final : public TMasterLoadProgressUi {
public:
    TMasterLoadWindow(const TMainWindowServices& window, TMasterListsPage& lists, TMainLoop& loop,
                      TMasterLoadCalls calls)
        : FWindow(window), FLists(lists), FLoop(loop), FCalls(std::move(calls)) {}

    bool IsAnyDialogOpen() override { return FWindow.Boxes.AnyDialogOpen(); }
    void SetWindowEnabled(bool enabled) override { FWindow.Boxes.SetWindowEnabled(enabled); }
    void CenterPanel(QWidget* panel) override { FCalls.CenterPanel(panel); }
    void HideProgressPanel() override { FWindow.Progress.HideProgressPanel(); }
    void ProcessMessages() override { FWindow.Boxes.ProcessMessages(); }
    void MasterDataLoaded() override;
    void MasterDataReady() override { FCalls.Ready(); }

private:
    TMainWindowServices FWindow;
    TMasterListsPage& FLists;
    TMainLoop& FLoop;
    TMasterLoadCalls FCalls;
};

// Takes over the provider's record and load events while both live.
class TMasterLoading {
public:
    TMasterLoading(const TMainWindowServices& window, const TMainWindowControls& controls,
                   TMasterListsPage& lists, TMainLoop& loop, TXeltDataProvider& provider,
                   TMasterLoadCalls calls);
    TMasterLoading(const TMasterLoading&) = delete;
    TMasterLoading& operator=(const TMasterLoading&) = delete;

private:
    TMasterLoadWindow FWindow;
    TMasterLoadProgress FProgress;
};

} // namespace qelm
