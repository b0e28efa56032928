/*
 * Runs the wizards and dialogs of the main menu and acts on what they report back. Export, report
 * and statistics first make sure a record is listed; every dialog then passes through RunDialog,
 * which refuses a second window of the same class. Results leave the dialogs through captured
 * locals, which keep their initial values when RunDialog refuses, so a refused dialog has no
 * after-effects. The options dialog ends in either a full reload or a set of single updates,
 * depending on whether the data folder changed.
 */
#include "mainwindow/commands/main/main_commands.h"

#include "dialogs/about_form.h"
#include "dialogs/optionen_form.h"
#include "dialogs/synchronize_form.h"
#include "export/export_form.h"
#include "export/statistics_form.h"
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
#include "ui/xelt_message.h"

namespace qelm {

namespace {

// The settings whose change the window takes up after the options dialog.
struct TTakenUpSettings {
    std::string MessageFolder;
    std::string ImportFolder;
    std::string ImportFolder2;
    int HandleOutdatedFiles;
};

TTakenUpSettings TakenUpSettings() {
    return {Settings->MessageFolder, Settings->ImportFolder, Settings->ImportFolder2, Settings->HandleOutdatedFiles};
}

// With the same data folder, each changed folder and way of evaluation is taken up on its own.
void TakeUpChanges(TMainCommandsUi& ui, const TTakenUpSettings& before, const TOptionsChanges& changes) {
    // Each setting is compared with the copy taken before the dialog, so an untouched folder
    // triggers nothing.
    if (Settings->MessageFolder != before.MessageFolder)
        ui.MessageFolderChanged();
    // A new import folder that does not exist is kept in the settings but starts no import.
    if (Settings->ImportFolder != before.ImportFolder && DirectoryExists(Settings->ImportFolder))
        ui.FolderImportWanted(1);
    if (Settings->ImportFolder2 != before.ImportFolder2 && DirectoryExists(Settings->ImportFolder2))
        ui.FolderImportWanted(2);
    // A changed zone counts as a changed evaluation too: zone alone gives (true, true), evaluation
    // alone (true, false).
    ui.ViewsResetWanted(changes.EvaluationChanged || changes.ZoneChanged, changes.ZoneChanged);
    // Changing the value to 1 asks for no check; changing it from 1 to another value does.
    if (Settings->HandleOutdatedFiles != before.HandleOutdatedFiles && Settings->HandleOutdatedFiles != 1)
        ui.OutdatedCheckWanted();
}

} // namespace

bool TMainCommands::RunDialog(const std::string& className, const std::function<void()>& run) {
    // The set covers entries whose run has not returned yet, and TOpenDialogs covers open windows
    // of that class.
    if (FRunningDialogs.contains(className) || TOpenDialogs::Instance().IsOpen(className))
        return false;
    FRunningDialogs.insert(className);
    run();
    FRunningDialogs.erase(className);
    return true;
}

bool TMainCommands::RecordsListed(int noRecordsText) {
    if (!FUi.ActiveListsEmpty())
        return true;
    MsgBox.ShowError(LangText(noRecordsText), FUi.Owner());
    return false;
}

void TMainCommands::Export() {
    if (!RecordsListed(1940))
        return;
    RunDialog("TExportForm",
              [this] { ExecuteExportWizard(FUi.Owner(), FUi.ShownDriverKey(), FUi.ShownVehicleKey()); });
}

void TMainCommands::Report() {
    if (!RecordsListed(1941))
        return;
    RunDialog("TReportForm", [this] {
        TReportData job;
        bool needsBranch = false;
        // A false result has two meanings: with needsBranch set, the loop is asked for a first
        // branch; without it, nothing follows.
        if (RunReportWizard(FUi.Owner(), job, FUi.SelectedDriverKey(), FUi.SelectedVehicleKey(), needsBranch)) {
            RunReportJob(FUi.Owner(), job, FUi.ShownDriverForReports());
            // Cleared only after the job has run, and only for this report.
            if (job.ReportKey == "DrvOvv")
                CardOverviewDrivers.clear();
        } else if (needsBranch) {
            FUi.FirstBranchWanted();
        }
    });
}

void TMainCommands::Statistics() {
    if (!RecordsListed(1941))
        return;
    const std::string driverKey = FUi.SelectedDriverKey();
    const std::string vehicleKey = FUi.SelectedVehicleKey();
    // Capturing by reference works because RunDialog calls the function before it returns.
    RunDialog("TStatisticsForm", [&] { ExecuteStatistics(FUi.Owner(), driverKey, vehicleKey); });
}

void TMainCommands::Synchronise() {
    bool dataChanged = false;
    RunDialog("TSynchronizeForm", [this, &dataChanged] { dataChanged = ExecuteSynchronisation(FUi.Owner()); });
    if (dataChanged)
        FUi.ReloadMasterData();
}

void TMainCommands::About() {
    RunDialog(AboutFormClass, [this] {
        ExecuteAboutForm(FUi.Owner(), VersionNumbersOf(ProgramFileVersion()), ProgramBuildTime());
    });
}

bool TMainCommands::ShowOptions(int startPage) {
    // Must be taken before the dialog, since the comparison afterwards reads the same global
    // Settings.
    const TTakenUpSettings before = TakenUpSettings();
    TOptionsChanges changes;
    bool confirmed = false;
    RunDialog("TOptionenForm", [this, startPage, &changes, &confirmed] {
        confirmed = ShowOptionenForm(FUi.Owner(), std::uint8_t(startPage), changes);
    });
    // Still false both after a cancel and when RunDialog refused, so nothing is saved or applied.
    if (!confirmed)
        return false;
    Settings->Save();
    FUi.ApplySettings();
    // A new data folder means reading everything again, which takes the place of the single
    // updates.
    if (changes.DataFolder1Changed)
        FUi.ReloadMasterData();
    else
        TakeUpChanges(FUi, before, changes);
    if (Settings->DoubleSave)
        FUi.StartBackupCopies();
    return true;
}

} // namespace qelm
