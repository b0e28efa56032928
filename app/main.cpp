// Entry of Qelm3: one instance per user, then the main window and its message loop.
#include "archive/company_table.h"
#include "archive/mime_message.h"
#include "dialogs/about_form.h"
#include "dialogs/archive_dialogs.h"
#include "dialogs/calc_form.h"
#include "dialogs/cfile_form.h"
#include "dialogs/comment_form.h"
#include "dialogs/create_message_form.h"
#include "dialogs/interval_form.h"
#include "dialogs/mfile_form.h"
#include "dialogs/notify_message.h"
#include "dialogs/optionen_form.h"
#include "dialogs/outdated_run.h"
#include "dialogs/sig_error_form.h"
#include "export/branch_workbook.h"
#include "export/company_list_print.h"
#include "export/export_form.h"
#include "export/statistics_form.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_window_hooks.h"
#include "mainwindow/test_trace.h"
#include "masterdata/ask_assign_form.h"
#include "masterdata/assign_picker_form.h"
#include "masterdata/config_form.h"
#include "masterdata/edit_driver_form.h"
#include "masterdata/edit_vehicle_form.h"
#include "masterdata/edit_company_form.h"
#include "platform/media/wave_player.h"
#include "platform/rtl/date_time.h"
#include "platform/system/build_info.h"
#include "reports/branch_list_printer.h"
#include "reports/print_form.h"
#include "reportforms/vehicle_locks_form.h"
#include "startup/entry/program_entry.h"
#include "startup/tone_player.h"

#include <QApplication>

namespace {

// The tones of the program go to the default audio output.
class TAudioOutput final : public qelm::TSoundSink {
public:
    void Play(std::span<const std::uint8_t> wave) override { qelm::PlayWaveFromMemory(wave); }
};

// The branch page's editor, pickers, assignment question and workbook.
void InstallBranchHooks(qelm::TMainWindowHooks& hooks) {
    hooks.ExecuteEditBranch = [](QWidget* owner, qelm::TCompanyData* branch, bool prefill,
                                 std::unique_ptr<qelm::TCompanyData>& created) {
        qelm::TEditCompanyForm editor;
        if (!editor.Execute(owner, branch, prefill))
            return false;
        created = std::move(editor.NewCompany);
        return true;
    };
    hooks.ExecuteAssignDrivers = [](QWidget* owner, std::vector<std::string>& keys) {
        qelm::TAssignDriverForm picker;
        return picker.Execute(owner, keys);
    };
    hooks.ExecuteAssignVehicles = [](QWidget* owner, std::vector<std::string>& keys) {
        qelm::TAssignVehicleForm picker;
        return picker.Execute(owner, keys);
    };
    hooks.ExecuteAskAssign = [](QWidget* owner, const std::vector<std::string>& driverKeys,
                                const std::vector<std::string>& vehicleKeys,
                                const qelm::TAssignEvents& events) {
        qelm::TAskAssignForm question;
        question.OnBeginAssign = events.BeginUpdate;
        question.OnEndAssign = events.EndUpdate;
        question.OnDriverAssigned = events.DriverAssigned;
        question.OnVehicleAssigned = events.VehicleAssigned;
        return question.Execute(owner, driverKeys, vehicleKeys);
    };
    hooks.ExportBranchWorkbook = [](const std::string& branchId, bool drivers, const std::string& file) {
        qelm::TCompanyListExportData data = qelm::TCompanyListExportData::CreateForBranch(branchId);
        return drivers ? data.ExportDrivers(file) : data.ExportVehicles(file);
    };
}

// The windows of the higher folders that the main window opens; the rest answer as cancelled.
void InstallWindowHooks(qelm::THobixMainForm_2934& mainForm) {
    qelm::TMainWindowHooks& hooks = qelm::MainWindowHooks();
    hooks.ExecuteConfigWizard = [](QWidget* owner) {
        qelm::TConfigForm wizard;
        return wizard.Execute(owner);
    };
    hooks.ExecuteOptions = [](QWidget* owner, int startPage, qelm::TOptionsOutFlags& flags) {
        qelm::TOptionsChanges changes;
        if (!qelm::ShowOptionenForm(owner, std::uint8_t(startPage), changes))
            return false;
        flags.DataLocationChanged = changes.DataFolder1Changed;
        flags.DriverViewsChanged = changes.EvaluationChanged || changes.ZoneChanged;
        flags.VehicleViewsChanged = changes.ZoneChanged;
        return true;
    };
    hooks.ExecuteImport = [](QWidget* owner, const std::vector<std::string>& files,
                             const std::function<void(int, int)>& onImported,
                             std::vector<qelm::TKindedFile>& archived, std::vector<std::string>& sources) {
        std::vector<qelm::TArchivedImport> made;
        qelm::RunImportWindow(owner, files, onImported, made, sources);
        for (const qelm::TArchivedImport& file : made)
            archived.push_back({file.Path, file.Kind});
    };
    hooks.AskDeleteKeyFiles = [](QWidget* owner, int value) { return qelm::AskDeleteKeyFiles(owner, value); };
    hooks.HandleOutdatedFiles = [](QWidget* owner, int mode, bool selfEmployedDriver) {
        return qelm::HandleOutdatedFiles(mode, selfEmployedDriver, qelm::Date(),
                                         [owner](const std::vector<qelm::TOutdatedEntry>& entries) {
                                             return qelm::ShowOutdatedFiles(owner, entries);
                                         });
    };
    hooks.AskSaveCard = [](QWidget* owner, int days) { return qelm::AskSaveCard(owner, days); };
    hooks.ShowNotification = [](const std::string& text, QWidget* owner) {
        qelm::NotifyBox.ShowText(text, owner);
    };
    hooks.ExecutePrintPreview = [](QWidget* owner,
                                   const std::function<void(qelm::TPrintPreview&)>& buildPages,
                                   std::uint8_t orientation) {
        qelm::RunPrintForm(owner, {buildPages, {}, orientation, {}});
    };
    hooks.ExecuteExport = qelm::ExecuteExportWizard;
    hooks.ExecuteStatistics = qelm::ExecuteStatistics;
    hooks.ExecuteSignatureErrors = qelm::ShowSignatureErrors;
    hooks.ExecuteCardFiles = qelm::ShowCardFileWindow;
    hooks.SelectOtherDataFolder = qelm::SelectOtherDataFolder;
    qelm::ShowOptions = [&mainForm](int category) { return mainForm.ShowOptions(category); };
    hooks.ExecuteIntervalForm = [](QWidget* owner, qelm::TIntervalChoice& choice) {
        return qelm::ExecuteIntervalForm(owner, choice, qelm::Date());
    };
    hooks.ToggleCalculator = [] { qelm::ToggleCalcForm(*qelm::CalcForm); };
    hooks.ExecuteEditDriver = qelm::ExecuteEditDriver;
    hooks.ExecuteEditVehicle = qelm::ExecuteEditVehicle;
    hooks.ExecuteComment = qelm::ExecuteCommentForm;
    InstallBranchHooks(hooks);
    hooks.ExecuteVuFiles = qelm::ShowVuFileWindow;
    hooks.ExecuteVehicleLocks = qelm::ShowVehicleLocksWindow;
    hooks.ExecuteCreateMessage = qelm::ExecuteCreateMessageForm;
    hooks.BuildDriverMessageMime = qelm::BuildDriverMessageMime;
    hooks.ExecuteAbout = [](QWidget* owner) {
        qelm::ExecuteAboutForm(owner, qelm::VersionNumbersOf(qelm::ProgramFileVersion()),
                               qelm::ProgramBuildTime());
    };
    qelm::BranchListPrinter() = qelm::PrintCompanyList;
    hooks.BranchListPages = qelm::CompanyListPages;
}

} // namespace

int main(int argc, char** argv) {
    TAudioOutput audio;
    qelm::SetSoundSink(&audio);
    return qelm::ProgramEntry(argc, argv, qelm::MainWindowClassName, [] {
        qelm::InstallWindowTrace();
        qelm::THobixMainForm_2934 mainForm;
        qelm::HobixMainForm = &mainForm;
        qelm::TCalcForm calculator;
        qelm::CalcForm = &calculator;
        InstallWindowHooks(mainForm);
        mainForm.StartUp();
        // A halt before the loop runs has no loop to leave.
        if (!qelm::ProgramHalted)
            QApplication::exec();
    });
}
