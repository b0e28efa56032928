// The commands of the main menu, the status bar and the title bar: the window side of the windows
// they open, the help of the page on screen, and the desktop's view of the data folder.
#include "dialogs/calc_form.h"
#include "mainwindow/activity_pages/usage_color_strip.h"
#include "mainwindow/commands/main/command_window.h"
#include "mainwindow/commands/main/help_topics.h"
#include "mainwindow/commands/main/main_commands.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "platform/shell/shell_open.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

namespace qelm {
void THobixMainForm_2934::TParts::CreateCommands() {
    FCommandWindow = std::make_unique<TCommandWindow>(
        Services(), *FMasterLists, *FLoop,
        TCommandWindowCalls{.ShownDriverForReports = [this] { return ShownDriverForReports(); },
                            .ApplySettings =
                                [this] {
                                    Form.ApplySettings(true);
                                    Form.UpdateStatusBarTexts();
                                },
                            .MessageFolderChanged = [this] { Form.MessageFolderChanged(); },
                            .ReloadMasterData = [this] { ReloadMasterData(); },
                            .StartBackupCopies = [this] { StartBackupCopies(); }});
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

void THobixMainForm_2934::UpdateCommand() {
    FParts->FLoop->RequestUpdateCheck();
}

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
    Form.ClearAllData();
    FLoop->RequestMasterDataReload();
}

THelpPages THobixMainForm_2934::TParts::HelpPages() const {
    return {.Main = FNotebooks.Main,
            .DriverDetails = FNotebooks.DriverDetails,
            .DriverViews = DriverViews().Views,
            .VehicleDetails = FNotebooks.VehicleDetails,
            .VehicleViews = VehicleViews().Views,
            .CompanyDetails = FNotebooks.CompanyDetails};
}

std::string THobixMainForm_2934::CurrentHelpTopic() const {
    return HelpTopicInFront(FParts->HelpPages());
}

void THobixMainForm_2934::ShowHelpTopic() {
    ShowHelpInFront(this, FParts->FProgramFolder, FParts->HelpPages());
}

// Only an existing folder is handed to the desktop, so a changed setting never starts a program.
void THobixMainForm_2934::TParts::StatusBarDataPathClicked() {
    if (DirectoryExists(Settings->DataFolder1))
        OpenFolder(Settings->DataFolder1);
}

bool THobixMainForm_2934::ShowOptions(int startPage) {
    return FParts->FCommands->ShowOptions(startPage);
}

void THobixMainForm_2934::VehicleUsageOptionsPaintBoxClick() {
    ShowOptions(1);
    FParts->FVehiclePage->UsageStrip()->update();
}

} // namespace qelm
