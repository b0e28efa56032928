/*
 * Splits the commands' needs by who can meet them. Boxes and shown keys come from the window
 * services, selections from the master lists, later work from the loop, and the rest from
 * callbacks into the main form. TMainCommands thus sees only the TMainCommandsUi interface.
 */
#pragma once
// The window side of the main menu's commands: the selected and shown records, the loop the
// commands ask for work, and what the window does after a changed setting.

#include "mainwindow/commands/main/main_commands.h"
#include "mainwindow/common/main_window_services.h"

#include <functional>

namespace qelm {

class TMainLoop;
class TMasterListsPage;

// All five must be set: they are called without a test, and an empty std::function throws
// std::bad_function_call.
struct TCommandWindowCalls {
    std::function<TShownDriver()> ShownDriverForReports;
    std::function<void()> ApplySettings;
    std::function<void()> MessageFolderChanged;
    std::function<void()> ReloadMasterData;
    std::function<void()> StartBackupCopies;
};

class TCommandWindow final : public TMainCommandsUi {
public:
    TCommandWindow(const TMainWindowServices& window, TMasterListsPage& lists, TMainLoop& loop,
                   TCommandWindowCalls calls)
        : FWindow(window), FLists(lists), FLoop(loop), FCalls(std::move(calls)) {}

    QWidget* Owner() override { return FWindow.Boxes.Owner(); }
    std::string SelectedDriverKey() override;
    std::string SelectedVehicleKey() override;
    bool ActiveListsEmpty() override;
    std::string ShownDriverKey() override { return FWindow.Pages.ShownDriverKey(); }
    std::string ShownVehicleKey() override { return FWindow.Pages.ShownVehicleKey(); }
    TShownDriver ShownDriverForReports() override;
    void FirstBranchWanted() override;
    void ApplySettings() override { FCalls.ApplySettings(); }
    void MessageFolderChanged() override { FCalls.MessageFolderChanged(); }
    void FolderImportWanted(int folder) override;
    void ViewsResetWanted(bool evaluationChanged, bool zoneChanged) override;
    void OutdatedCheckWanted() override;
    void ReloadMasterData() override { FCalls.ReloadMasterData(); }
    void StartBackupCopies() override { FCalls.StartBackupCopies(); }

private:
    TMainWindowServices FWindow;
    // The lists and the loop are held by reference, so both must exist before this object is built
    // and outlive it; the services and callbacks are its own copies.
    TMasterListsPage& FLists;
    TMainLoop& FLoop;
    TCommandWindowCalls FCalls;
};

} // namespace qelm
