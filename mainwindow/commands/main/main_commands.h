#pragma once
// The commands of the main menu, the status bar and the title bar that open windows: the export,
// report and statistics wizards, the synchronisation, the about box and the options dialog with
// the settings it changed put into effect. Each window runs once at a time. The window names the
// selected and shown records and applies the settings through TMainCommandsUi.

#include <functional>
#include <set>
#include <string>

class QWidget;

namespace qelm {

struct TShownDriver;

class TMainCommandsUi {
public:
    virtual ~TMainCommandsUi() = default;
    virtual QWidget* Owner() = 0;
    // The selected rows of the active driver and vehicle lists; empty for none.
    virtual std::string SelectedDriverKey() = 0;
    virtual std::string SelectedVehicleKey() = 0;
    // Both active lists are empty: the wizards have nothing to work on.
    virtual bool ActiveListsEmpty() = 0;
    virtual std::string ShownDriverKey() = 0;
    virtual std::string ShownVehicleKey() = 0;
    virtual TShownDriver ShownDriverForReports() = 0;
    // The report wizard needs a branch: the loop asks for the first one.
    virtual void FirstBranchWanted() = 0;
    // The saved settings take effect in the window and its status bar.
    virtual void ApplySettings() = 0;
    virtual void MessageFolderChanged() = 0;
    virtual void FolderImportWanted(int folder) = 0;
    virtual void ViewsResetWanted(bool evaluationChanged, bool zoneChanged) = 0;
    virtual void OutdatedCheckWanted() = 0;
    // The master data in memory are dropped and read again.
    virtual void ReloadMasterData() = 0;
    virtual void StartBackupCopies() = 0;
};

class TMainCommands {
public:
    explicit TMainCommands(TMainCommandsUi& ui) : FUi(ui) {}

    // Runs a window's entry unless a window of that class is open; false when it did not run.
    bool RunDialog(const std::string& className, const std::function<void()>& run);
    void Export();
    void Report();
    void Statistics();
    void Synchronise();
    void About();
    // False when the dialog is open already or was cancelled.
    bool ShowOptions(int startPage);

private:
    // The box of that text while no record is listed; true when there is one.
    bool RecordsListed(int noRecordsText);

    TMainCommandsUi& FUi;
    std::set<std::string> FRunningDialogs;
};

} // namespace qelm
