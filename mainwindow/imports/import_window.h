/*
 * Adapts the main window to the interface the import controller calls, so the controller needs to
 * know none of the window's classes. Progress, dialog and page requests go to the window's common
 * services; lists, caption bars, catalogues and commands are reached through the parts struct.
 * Nothing is cached here: each answer, such as IsBusy or ProgressPosition, is asked from the
 * window at the moment of the call.
 */
#pragma once
// The window side of the imports: the progress panel, the window's state, the lists and
// catalogues that follow new archive files, and the import windows run as the commands run them.

#include "mainwindow/common/main_window_services.h"
#include "mainwindow/imports/import_controller_ui.h"

namespace qelm {

class TDriverDetailsCaptionBar;
class TMainCommands;
class TMasterListsPage;
class TVehicleDetailsCaptionBar;
class TXeltDataProvider;

// Apart from the two functions, the parts are references, so the objects behind them must outlive
// the TImportWindow that holds this struct.
struct TImportWindowParts {
    TMasterListsPage& Lists;
    TDriverDetailsCaptionBar& DriverBar;
    TVehicleDetailsCaptionBar& VehicleBar;
    TXeltDataProvider& Provider;
    TMainCommands& Commands;
    // The data folders made where missing; true when they are there.
    std::function<bool()> EnsureDataFolders;
    std::function<void()> SetMonitoredFolders;
};

class TImportWindow final : public TImportControllerUi {
public:
    // Both arguments are kept by value, so the structs themselves may be temporaries.
    TImportWindow(const TMainWindowServices& window, TImportWindowParts parts)
        : FWindow(window), F(std::move(parts)) {}

    QWidget* Owner() override { return FWindow.Boxes.Owner(); }
    bool IsBusy() override { return FWindow.Boxes.AnyDialogOpen(); }
    void SetWindowEnabled(bool enabled) override { FWindow.Boxes.SetWindowEnabled(enabled); }
    void ShowProgressPanel(const std::string& caption) override {
        FWindow.Progress.ShowProgressPanel(caption);
    }
    void ShowWaitingPanel(int caption) override { FWindow.Progress.ShowWaitingPanel(caption); }
    void SetProgressText(const std::string& text) override { FWindow.Progress.SetProgressText(text); }
    int ProgressPosition() override { return FWindow.Progress.ProgressPosition(); }
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    void HideProgressPanel() override { FWindow.Progress.HideProgressPanel(); }
    void HideNoDataPanel() override { FWindow.Progress.HideNoDataPanel(); }
    void UpdateNoDataPanel() override { FWindow.Progress.UpdateNoDataPanel(); }
    void ProcessMessages() override { FWindow.Boxes.ProcessMessages(); }
    void ScanCardCatalogue() override;
    void ScanVuCatalogue() override;
    void ResortAndReshow(bool drivers) override;
    void RefreshListPages() override { FWindow.Pages.RefreshListPages(); }
    void UpdateStatusBarCounts() override { FWindow.Pages.UpdateStatusBarCounts(); }
    void GoToDriver(const std::string& key) override;
    void SetMonitoredFolders() override { F.SetMonitoredFolders(); }
    // The function is called without a check, and an empty std::function would throw; like
    // SetMonitoredFolders, it must be set when the parts are put together.
    bool EnsureDataFolders() override { return F.EnsureDataFolders(); }
    bool RunDialog(const std::string& className, const std::function<void()>& run) override;
    void Reactivate() override { FWindow.Boxes.Reactivate(); }

private:
    TMainWindowServices FWindow;
    TImportWindowParts F;
};

} // namespace qelm
