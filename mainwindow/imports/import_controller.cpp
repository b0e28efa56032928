/*
 * Runs the imports of download files and what follows them on the user's side: progress, catalogue
 * scans, sending questions, deletion of sources and backup copies. Watched folders go through
 * RunFolderImport and picked or handed-over files through ImportFiles; both end in AskSendArchived
 * with the new archive files. The methods named as tasks give false while the window is busy and
 * have then done nothing. Card scans leave a listing of the card folder behind, which a later
 * rescan compares to see whether it has work. Sources are deleted only after the import that read
 * them has returned.
 */
#include "mainwindow/imports/import_controller.h"

#include "acquisition/file_types.h"
#include "acquisition/folder_monitors.h"
#include "controls/xelt_question.h"
#include "dialogs/archive_dialogs.h"
#include "dialogs/notify_message.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/imports/import_controller_ui.h"
#include "mainwindow/imports/import_summary.h"
#include "mainwindow/loop/main_loop.h"
#include "mainwindow/sending/send_queue.h"
#include "platform/rtl/strings.h"
#include "platform/shell/open_file_dialog.h"
#include "platform/system/special_folders.h"
#include "platform/ui/timer.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

#include <QElapsedTimer>

namespace qelm {

namespace fs = std::filesystem;

namespace {

// The deletion panel stays this long, so the user sees what happens to the key's files.
constexpr int DeletionPanelMinimumMs = 1000;

// Asks a yes-or-no question with a "don't ask again" box; `ask` follows the box, `answer` the reply.
void AskStanding(bool& ask, bool& answer, const std::string& text, QWidget* owner) {
    // With the question switched off, the answer is left as it stands, so the stored reply keeps
    // deciding.
    if (!ask)
        return;
    const std::vector<std::string> captions = {LangText(1001), LangText(1002), LangText(1003),
                                               LangText(1141)};
    // Only a result of 0 counts as yes; every other result is stored as no.
    answer = QuestionBox.Ask(text, 3, owner, 0, qbYes | qbNo, &captions, true) == 0;
    ask = QuestionBox.AskAgain;
}

} // namespace

TImportController::TImportController(TImportControllerUi& ui, TZeqAppSettings& settings, TMainLoop& loop,
                                     TSendQueue& sends, TTimer& eventTimer)
    : FUi(ui), FSettings(settings), FLoop(loop), FSends(sends), FEventTimer(eventTimer) {}

TImportController::~TImportController() = default;

bool TImportController::ImportFolder1Task() {
    return ImportFolderTask(FSettings.ImportFolder);
}

bool TImportController::ImportFolder2Task() {
    return ImportFolderTask(FSettings.ImportFolder2);
}

// True does not mean that files were imported: a missing or refused folder gives it too. Only a
// busy window gives false.
bool TImportController::ImportFolderTask(const std::string& folder) {
    if (FUi.IsBusy())
        return false;
    if (DirectoryExists(folder) && !RefusedImportFolder(folder))
        ImportFolder(folder);
    return true;
}

bool TImportController::RefusedImportFolder(const std::string& folder) {
    if (!ImportFolderHoldsArchive(folder, FSettings))
        return false;
    TellRefused(folder);
    return true;
}

// The insertion succeeds only the first time, so a folder that is tried again and again brings up
// one message. The key is the text of the path: "/in" and "/in/" would count as two folders.
void TImportController::TellRefused(const std::string& folder) {
    if (FRefusedFolders.insert(folder).second)
        NotifyBox.ShowText(LangText(3130), FUi.Owner());
}

bool TImportController::ImportRemoteDownloadFolder() {
    if (FUi.IsBusy())
        return false;
    if (DirectoryExists(FSettings.VantorTempFolder) && !RefusedImportFolder(FSettings.VantorTempFolder))
        RunFolderImport(FSettings.VantorTempFolder, true);
    return true;
}

// Maps each entry's name to its size and write time, so two listings differ when a file was added,
// removed, renamed or written again. A folder that cannot be opened gives an empty listing, and an
// error on the way ends it early.
TImportController::TFolderListing TImportController::ListingOf(const std::string& folder) {
    TFolderListing listing;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        std::error_code fileError;
        const auto size = entry.file_size(fileError);
        const auto time = entry.last_write_time(fileError);
        listing[entry.path().filename().string()] = {fileError ? 0 : size, time};
    }
    return listing;
}

void TImportController::ScanCardFiles() {
    TestTrace("scan card files");
    // Taken before the scan: a file that comes during it makes the next rescan run.
    FScannedCardFiles = ListingOf(FSettings.CFilesPath());
    // Tells a folder never scanned from one scanned while empty, as the listing is empty in both
    // cases.
    FCardFilesScanned = true;
    FUi.ScanCardCatalogue();
}

// The watcher also reports the files that the card reader or an import just archived and scanned;
// a folder as it was at its last scan is not scanned again.
bool TImportController::RescanCardFilesTask(const std::string& driverKey) {
    if (FUi.IsBusy())
        return false;
    TestTrace("rescan card folder");
    if (!FCardFilesScanned || ListingOf(FSettings.CFilesPath()) != FScannedCardFiles) {
        ScanCardFiles();
        FUi.UpdateStatusBarCounts();
    }
    // The backup and the refresh run even when the scan was skipped: an unchanged listing says
    // nothing about the second folder or the pages shown.
    StartBackupCopy(FSettings.CFilesPath(), FSettings.CFilesPath2());
    FUi.RefreshListPages();
    FUi.GoToDriver(driverKey);
    return true;
}

// Unlike the card rescan, this one keeps no listing and scans the catalogue on every run.
bool TImportController::RescanVuFilesTask() {
    if (FUi.IsBusy())
        return false;
    FUi.ScanVuCatalogue();
    FUi.UpdateStatusBarCounts();
    StartBackupCopy(FSettings.MFilesPath(), FSettings.MFilesPath2());
    FUi.RefreshListPages();
    return true;
}

void TImportController::StartBackupCopy(const std::string& source, const std::string& target) {
    // The qualified name picks the free function; without it the lookup would stop at this member.
    // A copy that was started is kept in FBackupCopies, and an empty result is not stored.
    if (auto copy = qelm::StartBackupCopy(source, target))
        FBackupCopies.push_back(std::move(copy));
}

void TImportController::StartBackupCopies() {
    TestTrace("start backup copies");
    const fs::path first = FSettings.DataFolder1, second = FSettings.DataFolder2;
    for (const char* folder : {"C_Files/", "M_Files/", "Data/", "Data/drv/", "Data/veh/", "Data/att/",
                               "Data/com/", "Data/images/"})
        StartBackupCopy((first / folder).string(), (second / folder).string());
}

void TImportController::ShowImportSummary(const TFolderImportResult& result) {
    // The counts are passed by position, so their order must follow the fields of the summary's
    // type.
    const std::string text = ImportSummaryText({result.CardsCopied, result.VuCopied, result.Failed,
                                                result.AlreadyCards, result.AlreadyVu, result.Others,
                                                result.Stopped});
    if (!text.empty())
        NotifyBox.ShowText(text, FUi.Owner());
}

// The FTP and e-mail questions after new archive files, asked only where a server or recipient
// was entered, and their queues. Without `ask` only the sends that ask nothing go.
void TImportController::AskSendArchived(const std::vector<TKindedFile>& files, bool ask) {
    if (files.empty())
        return;
    // Lives to the end of the method, over both questions and both loops.
    const TSendQueue::THold hold(FSends);
    const bool several = files.size() > 1;
    QWidget* owner = FUi.Owner();
    if (ask && FSettings.FtpSetUp())
        AskStanding(FSettings.AskSendFTP, FSettings.AutoSendFTP, LangText(several ? 3017 : 3003), owner);
    // The question may just have changed both settings. A yes without the box ticked sends these
    // files but leaves AskSendFTP on, so a later call without `ask` queues nothing; with the box
    // ticked, that call queues its files too.
    if (FSettings.AutoSendFTP && (ask || !FSettings.AskSendFTP))
        for (const TKindedFile& file : files)
            FSends.QueueUpload(file.Path, file.Kind);
    if (ask && FSettings.EmailSetUp())
        AskStanding(FSettings.AskSendEmail, FSettings.AutoSendEmail, LangText(several ? 3018 : 1241), owner);
    if (FSettings.AutoSendEmail && (ask || !FSettings.AskSendEmail))
        for (const TKindedFile& file : files)
            FSends.QueueMail(file.Path, file.Kind);
}

TFolderImportHooks TImportController::FolderImportHooks() {
    TFolderImportHooks hooks;
    // True lets the copying go on; any reply but 0 stops the run at this file.
    hooks.AskProceed = [this](const std::string& name) {
        return QuestionBox.Ask(Format(LangText(1353), LabelLiteral(name)), 2, FUi.Owner(), 0, qbYes | qbNo) ==
               0;
    };
    hooks.Found = [this](int count) { FUi.SetProgressMax(count); };
    hooks.CopyStarted = [this](int count) {
        if (count > 5)
            FUi.ShowProgressPanel(LangText(1461));
        // Sorting has already moved the position, so the copies are added on top of it: at
        // position 8 with 3 files to copy the maximum becomes 11, and three more steps reach it.
        FUi.SetProgressMax(FUi.ProgressPosition() + count);
        FUi.SetWindowEnabled(false);
    };
    hooks.Step = [this] {
        FUi.SetProgressPosition(FUi.ProgressPosition() + 1);
        FUi.ProcessMessages();
    };
    return hooks;
}

void TImportController::ImportFolder(const std::string& folder) {
    RunFolderImport(folder, false);
}

// The terminal's folder differs only in its first caption and in deleting the sources after the
// sending questions.
void TImportController::RunFolderImport(const std::string& folder, bool remote) {
    TestTrace("import folder " + folder);
    FUi.HideNoDataPanel();
    if (!FUi.IsBusy())
        FUi.SetWindowEnabled(false);
    if (remote)
        FUi.ShowProgressPanel(LangText(2746));
    FUi.SetProgressText(LangText(1758));
    FUi.ProcessMessages();
    FUi.ProcessMessages();
    // Remembered so that a timer that was off before the import is not switched on after the
    // scans.
    const bool eventTimer = FEventTimer.Enabled();
    const TFolderImportResult result = ImportFolderFiles(folder, FSettings, TachoFileKind, FolderImportHooks());
    // Imported is set once there were new files to copy, even if the user then stopped the run, so
    // files copied before the stop still reach the catalogues.
    if (result.Imported) {
        FEventTimer.SetEnabled(false);
        ScanCardFiles();
        FUi.ScanVuCatalogue();
        FEventTimer.SetEnabled(eventTimer);
        FUi.HideProgressPanel();
        FUi.SetWindowEnabled(true);
        if (result.CardsCopied > 0)
            FUi.ResortAndReshow(true);
        if (result.VuCopied > 0)
            FUi.ResortAndReshow(false);
        if (!remote)
            DeleteFilesForced(result.Archived);
        FUi.RefreshListPages();
        // Both catalogues were scanned just above, so rescans set off by these copies would only
        // repeat that work.
        FLoop.CancelArchiveRescans();
    }
    if (result.Refused)
        TellRefused(folder);
    else
        ShowImportSummary(result);
    // Copied holds the paths in the archive, not the sources, so deleting the sources before or
    // after this call takes nothing from the queues.
    AskSendArchived(result.Copied);
    if (remote)
        DeleteFilesForced(result.Archived);
    // A run that copied nothing skipped the branch above, so the window and the panel are restored
    // here for it.
    if (!FUi.IsBusy())
        FUi.SetWindowEnabled(true);
    FUi.HideProgressPanel();
    FUi.UpdateNoDataPanel();
    TestTrace("imported folder " + folder);
}

void TImportController::ImportFilesByHand() {
    TOpenFileRequest request;
    request.Filter = LangText(1460);
    request.StartFolder = RegReadString("ImportBaseDir", DocumentsFolder());
    std::vector<std::string> files;
    if (!ExecuteOpenFilesDialog(FUi.Owner(), request, files) || files.empty())
        return;
    // Stored only after a real choice; a cancelled dialog keeps the earlier start folder.
    RegWriteString("ImportBaseDir", fs::path(files.front()).parent_path().string());
    ImportFiles(files, false);
}

// Folders, missing names and paths that cannot be checked are dropped. If none is left,
// ImportFiles returns at once.
void TImportController::ImportHandedOverFiles(const std::vector<std::string>& files) {
    std::vector<std::string> existing;
    for (const std::string& file : files) {
        std::error_code error;
        if (fs::is_regular_file(file, error))
            existing.push_back(file);
    }
    ImportFiles(existing, false);
}

void TImportController::ImportFiles(const std::vector<std::string>& files, bool fromDownloadKey) {
    if (files.empty())
        return;
    TestTrace(fromDownloadKey ? "import files from key" : "import files");
    if (FUi.EnsureDataFolders())
        FUi.SetMonitoredFolders();
    // Held until the method ends, so it covers the import window, the deletion and the sending
    // questions.
    const TMainLoop::THoldTicks hold(FLoop);
    std::vector<TArchivedImport> made;
    std::vector<std::string> keyFiles;
    bool completed = false;
    // The window fills `completed`, `made` and `keyFiles` through references to locals, so the
    // dialog must have ended before the lines below read them.
    FUi.RunDialog("TImportForm", [&] {
        completed = RunImportWindow(
            FUi.Owner(), files, [this](int cards, int units) { ImportFormFilesImported(cards, units); }, made,
            keyFiles);
        FUi.Reactivate();
    });
    // A cancelled import leaves the key as it was and asks nothing, as the user stopped it; what
    // it archived goes out by the sends that ask nothing, like any archive file.
    if (completed && fromDownloadKey && !keyFiles.empty() && DeleteKeyFilesWanted())
        DeleteSourceFiles(keyFiles, true);
    std::vector<TKindedFile> archived;
    for (const TArchivedImport& file : made)
        archived.push_back({file.Path, file.Kind});
    AskSendArchived(archived, completed);
    FUi.UpdateNoDataPanel();
    FUi.RefreshListPages();
}

bool TImportController::DeleteKeyFilesWanted() {
    // The stored AutoDelKey counts only when the question is switched off.
    const bool wanted = FSettings.AskDelKey ? AskDeleteKeyFiles(FUi.Owner(), 1) : FSettings.AutoDelKey;
    FUi.ProcessMessages();
    FUi.ProcessMessages();
    return wanted;
}

// Both catalogues are scanned and both lists sorted again even if only one count is above zero;
// with none imported nothing is touched.
void TImportController::ImportFormFilesImported(int cardCount, int vuCount) {
    if (cardCount + vuCount <= 0)
        return;
    ScanCardFiles();
    FUi.ScanVuCatalogue();
    FUi.ResortAndReshow(true);
    FUi.ResortAndReshow(false);
}

void TImportController::DeleteSourceFiles(const std::vector<std::string>& files, bool fromDownloadKey) {
    QElapsedTimer shown;
    shown.start();
    FUi.ShowWaitingPanel(fromDownloadKey ? 2736 : 2743);
    FUi.SetProgressMax(int(files.size()));
    for (const std::string& file : files) {
        // Passed one by one so that the progress moves with each file. A file that could not be
        // deleted is not reported and still counts as a step.
        DeleteFilesForced({file});
        FUi.SetProgressPosition(FUi.ProgressPosition() + 1);
        FUi.ProcessMessages();
    }
    // Waits only for the rest of the minimum: after 300 ms of deleting, 700 ms remain, and after
    // 1200 ms there is no wait. The loop checks the clock again in case the delay returns early.
    while (shown.elapsed() < DeletionPanelMinimumMs)
        Delay(int(DeletionPanelMinimumMs - shown.elapsed()));
    FUi.HideProgressPanel();
}

} // namespace qelm
