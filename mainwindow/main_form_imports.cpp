// Imports from the watched folders and the terminal's folder, the rescans of the archive
// folders, the backup copies into the second data folder, the due-date and anniversary counts.
#include "acquisition/file_types.h"
#include "acquisition/folder_monitors.h"
#include "archive/data_provider.h"
#include "archive/jubel_table.h"
#include "archive/termin_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_status_bar.h"
#include "controls/xelt_question.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/notify_message.h"
#include "mainwindow/folder_import.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/import_summary.h"
#include "mainwindow/test_trace.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/settings.h"

#include <QApplication>
#include <cmath>
#include <filesystem>

namespace qelm {

namespace {

constexpr int DaysAhead = 30;

// Asks a yes-or-no question with a "don't ask again" box; `ask` follows the box, `answer` the reply.
void AskStanding(bool& ask, bool& answer, const std::string& text, QWidget* owner) {
    if (!ask)
        return;
    const std::vector<std::string> captions = {LangText(1001), LangText(1002), LangText(1003),
                                               LangText(1141)};
    answer = QuestionBox.Ask(text, 3, owner, 0, qbYes | qbNo, &captions, true) == 0;
    ask = QuestionBox.AskAgain;
}

} // namespace

bool THobixMainForm_2934::IsBusy() {
    return IsAnyDialogOpen();
}

void THobixMainForm_2934::ShowImportSummary(int cardsImported, int tachoImported, int notCopied,
                                            int cardsPresent, int tachoPresent, int incorrect,
                                            bool cancelled) {
    const std::string text = ImportSummaryText(
        {cardsImported, tachoImported, notCopied, cardsPresent, tachoPresent, incorrect, cancelled});
    if (!text.empty())
        NotifyBox.ShowText(text, this);
}

// The FTP and e-mail questions after new archive files, asked only where a server or recipient
// was entered, and their queues.
void THobixMainForm_2934::AskSendArchived(const std::vector<TKindedFile>& files) {
    if (files.empty())
        return;
    TSendQueue& sends = FSending->Queue();
    const TSendQueue::THold hold(sends);
    const bool several = files.size() > 1;
    if (Settings->FtpSetUp())
        AskStanding(Settings->AskSendFTP, Settings->AutoSendFTP, LangText(several ? 3017 : 3003), this);
    if (Settings->AutoSendFTP)
        for (const TKindedFile& file : files)
            sends.QueueUpload(file.Path, file.Kind);
    if (Settings->EmailSetUp())
        AskStanding(Settings->AskSendEmail, Settings->AutoSendEmail, LangText(several ? 3018 : 1241), this);
    if (Settings->AutoSendEmail)
        for (const TKindedFile& file : files)
            sends.QueueMail(file.Path, file.Kind);
}

void THobixMainForm_2934::ResortAndReshow(bool drivers) {
    (drivers ? Masters().ActiveDrivers : Masters().ActiveVehicles)->Resort();
    if (drivers)
        FDriverCaptionBar->SetDriver(FDriverCaptionBar->Driver());
    else
        FVehicleCaptionBar->SetVehicle(FVehicleCaptionBar->Vehicle());
}

TFolderImportHooks THobixMainForm_2934::FolderImportHooks() {
    TFolderImportHooks hooks;
    hooks.AskProceed = [this](const std::string& name) {
        return QuestionBox.Ask(Format(LangText(1353), name), 2, this, 0, qbYes | qbNo) == 0;
    };
    hooks.Found = [this](int count) { FInitProgressBar->SetMax(ProgressValue(count)); };
    hooks.CopyStarted = [this](int count) {
        if (count > 5)
            ShowProgressPanel(LangText(1461));
        FInitProgressBar->SetMax(ProgressValue(FInitProgressBar->Position() + count));
        setEnabled(false);
    };
    hooks.Step = [this] {
        FInitProgressBar->SetPosition(ProgressValue(FInitProgressBar->Position() + 1));
        QApplication::processEvents();
    };
    return hooks;
}

void THobixMainForm_2934::ImportFolder(const std::string& folder) {
    RunFolderImport(folder, false);
}

// The terminal's folder differs only in its first caption and in deleting the sources after the
// sending questions.
void THobixMainForm_2934::RunFolderImport(const std::string& folder, bool remote) {
    TestTrace("import folder " + folder);
    HideNoDataPanel();
    if (!IsAnyDialogOpen())
        setEnabled(false);
    if (remote)
        ShowProgressPanel(LangText(2746));
    FInitProgressLabel->SetCaption(LangText(1758));
    QApplication::processEvents();
    QApplication::processEvents();
    const bool eventTimer = FEventTimer.Enabled();
    const TFolderImportResult result =
        ImportFolderFiles(folder, *Settings, TachoFileKind, FolderImportHooks());
    if (result.Imported) {
        FEventTimer.SetEnabled(false);
        ScanCardFiles();
        FDataProvider->ScanMFiles();
        FEventTimer.SetEnabled(eventTimer);
        HideProgressPanel();
        setEnabled(true);
        if (result.CardsCopied > 0)
            ResortAndReshow(true);
        if (result.VuCopied > 0)
            ResortAndReshow(false);
        if (!remote)
            DeleteFilesForced(result.Archived);
        RefreshListPages();
        FLoop->State().FDriverRescanCountdown = FLoop->State().VuFilesRescanCountdown = -1;
    }
    ShowImportSummary(result.CardsCopied, result.VuCopied, result.Failed, result.AlreadyCards,
                      result.AlreadyVu, result.Others, result.Stopped);
    AskSendArchived(result.Copied);
    if (remote)
        DeleteFilesForced(result.Archived);
    if (!IsAnyDialogOpen())
        setEnabled(true);
    HideProgressPanel();
    UpdateNoDataPanel();
}

void THobixMainForm_2934::ImportFolderTask(int& countdown, const std::string& folder) {
    if (IsBusy()) {
        countdown = 10;
        return;
    }
    if (DirectoryExists(folder))
        ImportFolder(folder);
}

void THobixMainForm_2934::ImportRemoteDownloadFolder() {
    if (IsBusy()) {
        FLoop->State().RemoteFolderImportCountdown = 10;
        return;
    }
    if (DirectoryExists(Settings->VantorTempFolder))
        RunFolderImport(Settings->VantorTempFolder, true);
}

void THobixMainForm_2934::ImportFolder1Task() {
    ImportFolderTask(FLoop->State().ImportFolder1Countdown, Settings->ImportFolder);
}

void THobixMainForm_2934::ImportFolder2Task() {
    ImportFolderTask(FLoop->State().ImportFolder2Countdown, Settings->ImportFolder2);
}

void THobixMainForm_2934::ScanCardFiles() {
    TestTrace("scan card files");
    FDataProvider->ScanCFiles();
}

void THobixMainForm_2934::RescanCardFilesTask(const std::string& driverKey) {
    if (IsBusy()) {
        FLoop->State().FDriverRescanCountdown = 10;
        return;
    }
    TestTrace("rescan card folder");
    ScanCardFiles();
    UpdateStatusBarCounts();
    if (auto copy = StartBackupCopy(Settings->CFilesPath(), Settings->CFilesPath2()))
        FBackupCopies.push_back(std::move(copy));
    RefreshListPages();
    Masters().ActiveDrivers->Resort();
    GoToDriver(driverKey);
}

void THobixMainForm_2934::RescanVuFilesTask() {
    if (IsBusy()) {
        FLoop->State().VuFilesRescanCountdown = 10;
        return;
    }
    FDataProvider->ScanMFiles();
    UpdateStatusBarCounts();
    if (auto copy = StartBackupCopy(Settings->MFilesPath(), Settings->MFilesPath2()))
        FBackupCopies.push_back(std::move(copy));
    RefreshListPages();
}

void THobixMainForm_2934::StartBackupCopies() {
    TestTrace("start backup copies");
    const std::filesystem::path first = Settings->DataFolder1, second = Settings->DataFolder2;
    for (const char* folder : {"C_Files/", "M_Files/", "Data/", "Data/drv/", "Data/veh/", "Data/att/",
                               "Data/com/", "Data/images/"})
        if (auto copy = StartBackupCopy((first / folder).string(), (second / folder).string()))
            FBackupCopies.push_back(std::move(copy));
}

void THobixMainForm_2934::UpdateDueDatesCount() {
    if (!TerminTable)
        return;
    const double today = std::floor(Now());
    std::vector<TTerminEvent*> due;
    FStatusBar->SetDatesCount(TerminTable->DueUntil(&due, today, today + DaysAhead));
}

void THobixMainForm_2934::UpdateAnniversariesCount() {
    if (!JubelTable)
        return;
    const double today = std::floor(Now());
    std::vector<TJubelEvent*> anniversaries;
    FStatusBar->SetAnniesCount(JubelTable->ListBetween(&anniversaries, today, today + DaysAhead));
}

} // namespace qelm
