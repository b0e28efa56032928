// The commands of the main menu, the status bar and the title bar: the windows they open, the
// help of the page on screen, and the settings applied after the options dialog.
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "dialogs/about_form.h"
#include "dialogs/calc_form.h"
#include "dialogs/optionen_form.h"
#include "dialogs/synchronize_form.h"
#include "driverviews/zeq_notebook.h"
#include "export/export_form.h"
#include "export/statistics_form.h"
#include "mainwindow/help_topics.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/test_trace.h"
#include "mainwindow/usage_color_strip.h"
#include "platform/shell/shell_open.h"
#include "platform/system/build_info.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/report_form.h"
#include "reports/card_overview_drivers.h"
#include "reports/report_data.h"
#include "reports/report_job_run.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "startup/versions.h"
#include "ui/xelt_help.h"
#include "ui/xelt_message.h"

namespace qelm {
namespace {} // namespace

bool THobixMainForm_2934::TParts::RunDialogCommand(const std::string& className,
                                                   const std::function<void()>& run) {
    if (FRunningDialogs.contains(className) || TOpenDialogs::Instance().IsOpen(className))
        return false;
    FRunningDialogs.insert(className);
    run();
    FRunningDialogs.erase(className);
    return true;
}

bool THobixMainForm_2934::TParts::ActiveListsEmpty() const {
    return Masters().ActiveDrivers->GetItemCount() == 0 && Masters().ActiveVehicles->GetItemCount() == 0;
}

void THobixMainForm_2934::ExportCommand() {
    if (FParts->ActiveListsEmpty()) {
        MsgBox.ShowError(LangText(1940), this);
        return;
    }
    FParts->RunDialogCommand("TExportForm", [this] {
        ExecuteExportWizard(this, FParts->ShownDriverKey(), FParts->ShownVehicleKey());
    });
}

void THobixMainForm_2934::ReportCommand() {
    if (FParts->ActiveListsEmpty()) {
        MsgBox.ShowError(LangText(1941), this);
        return;
    }
    FParts->RunDialogCommand("TReportForm", [this] {
        TReportData job;
        bool needsBranch = false;
        if (RunReportWizard(this, job, FParts->Masters().ActiveDrivers->SelectedKey(),
                            FParts->Masters().ActiveVehicles->SelectedKey(), needsBranch)) {
            RunReportJob(this, job, FParts->ShownDriverForReports());
            if (job.ReportKey == "DrvOvv")
                CardOverviewDrivers.clear();
        } else if (needsBranch) {
            FParts->FLoop->RequestFirstBranch();
        }
    });
}

void THobixMainForm_2934::UpdateCommand() {
    FParts->FLoop->RequestUpdateCheck();
}

void THobixMainForm_2934::ToggleCalculator() {
    if (CalcForm)
        ToggleCalcForm(*CalcForm);
}

void THobixMainForm_2934::ShowAbout() {
    FParts->RunDialogCommand(AboutFormClass, [this] {
        ExecuteAboutForm(this, VersionNumbersOf(ProgramFileVersion()), ProgramBuildTime());
    });
}

void THobixMainForm_2934::StartStatistics() {
    if (FParts->ActiveListsEmpty()) {
        MsgBox.ShowError(LangText(1941), this);
        return;
    }
    const std::string driverKey = FParts->Masters().ActiveDrivers->SelectedKey();
    const std::string vehicleKey = FParts->Masters().ActiveVehicles->SelectedKey();
    FParts->RunDialogCommand("TStatisticsForm", [&] { ExecuteStatistics(this, driverKey, vehicleKey); });
}

void THobixMainForm_2934::OpenSynchronisation() {
    bool dataChanged = false;
    FParts->RunDialogCommand("TSynchronizeForm",
                             [this, &dataChanged] { dataChanged = ExecuteSynchronisation(this); });
    if (dataChanged)
        FParts->ReloadMasterData();
}

// The master data in memory are dropped and read again from the archive's Data folder.
void THobixMainForm_2934::TParts::ReloadMasterData() {
    Form.ClearAllData();
    FLoop->RequestMasterDataReload();
}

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
    if (FParts->FRunningDialogs.contains("TOptionenForm") || TOpenDialogs::Instance().IsOpen("TOptionenForm"))
        return false;
    const std::string messageFolder = Settings->MessageFolder;
    const std::string importFolder = Settings->ImportFolder;
    const std::string importFolder2 = Settings->ImportFolder2;
    const int handleOutdated = Settings->HandleOutdatedFiles;
    TOptionsChanges changes;
    bool confirmed = false;
    FParts->RunDialogCommand("TOptionenForm", [this, startPage, &changes, &confirmed] {
        confirmed = ShowOptionenForm(this, std::uint8_t(startPage), changes);
    });
    if (!confirmed)
        return false;
    Settings->Save();
    ApplySettings(true);
    UpdateStatusBarTexts();
    if (changes.DataFolder1Changed) {
        FParts->ReloadMasterData();
    } else {
        if (Settings->MessageFolder != messageFolder)
            MessageFolderChanged();
        if (Settings->ImportFolder != importFolder && DirectoryExists(Settings->ImportFolder))
            FParts->FLoop->RequestFolderImport(1);
        if (Settings->ImportFolder2 != importFolder2 && DirectoryExists(Settings->ImportFolder2))
            FParts->FLoop->RequestFolderImport(2);
        FParts->FLoop->RequestViewsReset(changes.EvaluationChanged || changes.ZoneChanged,
                                         changes.ZoneChanged);
        if (Settings->HandleOutdatedFiles != handleOutdated && Settings->HandleOutdatedFiles != 1)
            FParts->FLoop->RequestOutdatedCheck();
    }
    if (Settings->DoubleSave)
        FParts->StartBackupCopies();
    return true;
}

void THobixMainForm_2934::VehicleUsageOptionsPaintBoxClick() {
    ShowOptions(1);
    FParts->FVehiclePage->UsageStrip()->update();
}

} // namespace qelm
