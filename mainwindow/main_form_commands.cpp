// The commands of the main menu, the status bar and the title bar: the window side of the windows
// they open, the help of the page on screen, and the desktop's view of the data folder.
#include "chrome/kuvo_list_view.h"
#include "dialogs/calc_form.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/help_topics.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/test_trace.h"
#include "mainwindow/usage_color_strip.h"
#include "platform/shell/shell_open.h"
#include "reports/report_job_run.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "ui/xelt_help.h"

namespace qelm {

// Gives TMainCommands its view of the main window: the commands ask for keys and announce wishes
// through TMainCommandsUi, and these overrides pass them to the form, the master lists or the
// loop. The adapter keeps no state of its own, so each answer is read from the window at the
// moment of the call. As a nested class it may reach the private members of TParts.
class THobixMainForm_2934::TParts::TCommandWindow final : public TMainCommandsUi {
public:
    explicit TCommandWindow(TParts& parts) : F(parts) {}

    QWidget* Owner() override { return &F.Form; }
    std::string SelectedDriverKey() override { return F.Masters().ActiveDrivers->SelectedKey(); }
    std::string SelectedVehicleKey() override { return F.Masters().ActiveVehicles->SelectedKey(); }
    // One row in either active list is enough for false; rows of other lists do not count. With 0
    // drivers and 3 vehicles the result is false.
    bool ActiveListsEmpty() override {
        return F.Masters().ActiveDrivers->GetItemCount() == 0 && F.Masters().ActiveVehicles->GetItemCount() == 0;
    }
    std::string ShownDriverKey() override { return F.ShownDriverKey(); }
    std::string ShownVehicleKey() override { return F.ShownVehicleKey(); }
    TShownDriver ShownDriverForReports() override { return F.ShownDriverForReports(); }
    void FirstBranchWanted() override { F.FLoop->RequestFirstBranch(); }
    void ApplySettings() override {
        F.Form.ApplySettings(true);
        F.Form.UpdateStatusBarTexts();
    }
    void MessageFolderChanged() override { F.Form.MessageFolderChanged(); }
    void FolderImportWanted(int folder) override { F.FLoop->RequestFolderImport(folder); }
    void ViewsResetWanted(bool evaluationChanged, bool zoneChanged) override {
        F.FLoop->RequestViewsReset(evaluationChanged, zoneChanged);
    }
    void OutdatedCheckWanted() override { F.FLoop->RequestOutdatedCheck(); }
    void ReloadMasterData() override { F.ReloadMasterData(); }
    void StartBackupCopies() override { F.StartBackupCopies(); }

private:
    // The parts own this object through FCommandWindow, so the reference stays valid as long as
    // the adapter exists.
    TParts& F;
};

// The adapter has to exist first, because TMainCommands is built on a reference to it.
// FCommandWindow must therefore also stay alive for as long as FCommands is used.
void THobixMainForm_2934::TParts::CreateCommands() {
    FCommandWindow = std::make_unique<TCommandWindow>(*this);
    FCommands = std::make_unique<TMainCommands>(*FCommandWindow);
}

bool THobixMainForm_2934::TParts::RunDialogCommand(const std::string& className,
                                                   const std::function<void()>& run) {
    return FCommands->RunDialog(className, run);
}

void THobixMainForm_2934::ExportCommand() {
    FParts->FCommands->Export();
}

void THobixMainForm_2934::ReportCommand() {
    FParts->FCommands->Report();
}

// Unlike its neighbours this command does not go through FCommands; it only leaves a request with
// the loop.
void THobixMainForm_2934::UpdateCommand() {
    FParts->FLoop->RequestUpdateCheck();
}

// Without a calculator form the command does nothing.
void THobixMainForm_2934::ToggleCalculator() {
    if (CalcForm)
        ToggleCalcForm(*CalcForm);
}

void THobixMainForm_2934::ShowAbout() {
    FParts->FCommands->About();
}

void THobixMainForm_2934::StartStatistics() {
    FParts->FCommands->Statistics();
}

void THobixMainForm_2934::OpenSynchronisation() {
    FParts->FCommands->Synchronise();
}

// The master data in memory are dropped and read again from the archive's Data folder.
void THobixMainForm_2934::TParts::ReloadMasterData() {
    // Clearing comes before the request: ClearAllData also sets FDataReady to false, so the window
    // already counts as empty when the loop takes over the reload.
    Form.ClearAllData();
    FLoop->RequestMasterDataReload();
}

// Builds the topic from up to three page indexes: main page, details tab and activity view. Driver
// page 0 with details tab 1 and view 2 gives HelpTopic(0, 1, 2). The company page has no activity
// views, so its third index is fixed at 0. A main page other than 0 to 2 yields an empty topic,
// which ShowHelpTopic still passes on.
std::string THobixMainForm_2934::CurrentHelpTopic() const {
    const auto page = [](const TZeqNotebook* notebook) { return notebook->GetPageIndex(); };
    const TFormNotebooks& n = FParts->FNotebooks;
    switch (page(n.Main)) {
    case 0:
        return HelpTopic(0, page(n.DriverDetails), page(FParts->DriverViews().Views));
    case 1:
        return HelpTopic(1, page(n.VehicleDetails), page(FParts->VehicleViews().Views));
    case 2:
        return HelpTopic(2, page(n.CompanyDetails), 0);
    default:
        return {};
    }
}

void THobixMainForm_2934::ShowHelpTopic() {
    const std::string topic = CurrentHelpTopic();
    TestTrace("help " + topic);
    TXeltHelp(FParts->FProgramFolder).ShowTopic(this, topic);
}

// Only an existing folder is handed to the desktop, so a changed setting never starts a program.
void THobixMainForm_2934::TParts::StatusBarDataPathClicked() {
    if (DirectoryExists(Settings->DataFolder1))
        OpenFolder(Settings->DataFolder1);
}

bool THobixMainForm_2934::ShowOptions(int startPage) {
    return FParts->FCommands->ShowOptions(startPage);
}

// Opens the options at start page 1. The result is ignored, so the strip is repainted even if the
// dialog changed nothing; update() merely queues that repaint with Qt.
void THobixMainForm_2934::VehicleUsageOptionsPaintBoxClick() {
    ShowOptions(1);
    FParts->FVehiclePage->UsageStrip()->update();
}

} // namespace qelm
