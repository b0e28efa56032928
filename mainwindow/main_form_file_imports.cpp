// Imports of chosen files through the import window: by hand, handed over by a second start or
// from a download key, with the deletion of the key's files and the sending questions after it.
#include "archive/data_provider.h"
#include "controls/xelt_question.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/archive_dialogs.h"
#include "mainwindow/folder_import.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/test_trace.h"
#include "platform/shell/open_file_dialog.h"
#include "platform/system/special_folders.h"
#include "platform/ui/window_messages.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <filesystem>

namespace qelm {

namespace {

// The deletion panel stays this long, so the user sees what happens to the key's files.
constexpr int DeletionPanelMinimumMs = 1000;

} // namespace

// Starts the file dialog in the folder of the last import, or in the documents folder when none is
// stored.
void THobixMainForm_2934::ImportFilesByHand() {
    TOpenFileRequest request;
    request.Filter = LangText(1460);
    request.StartFolder = RegReadString("ImportBaseDir", DocumentsFolder());
    std::vector<std::string> files;
    // A cancelled dialog leaves the remembered folder unchanged.
    if (!ExecuteOpenFilesDialog(this, request, files) || files.empty())
        return;
    // The first file decides the folder: for C:/in/a.x the value C:/in is stored.
    RegWriteString("ImportBaseDir", std::filesystem::path(files.front()).parent_path().string());
    ImportFiles(files, false);
}

// Runs one import from start to end: folders, import window, deletion of the key's files, sending
// question, lists. An empty list returns before any of this, so the running flag is not touched.
void THobixMainForm_2934::ImportFiles(const std::vector<std::string>& files, bool fromDownloadKey) {
    if (files.empty())
        return;
    TestTrace(fromDownloadKey ? "import files from key" : "import files");
    if (EnsureDataFolders())
        SetMonitoredFolders();
    TMainLoopState& state = FLoop->State();
    // Stays set through the deletion and the questions as well, and is cleared only after the
    // lists are refreshed.
    state.ImportRunning = true;
    // Both vectors are filled by the import window and read after it has closed, so they have to
    // live outside the lambda.
    std::vector<TArchivedImport> made;
    std::vector<std::string> keyFiles;
    RunDialogCommand("TImportForm", [&] {
        RunImportWindow(
            this, files, [this](int cards, int units) { ImportFormFilesImported(cards, units); }, made,
            keyFiles);
        PostMessage(this, WM_ACTIVATE, WA_ACTIVE, 0);
    });
    // The conditions are checked from left to right, so the user is asked only when files came
    // from a key and there is something to delete.
    if (fromDownloadKey && !keyFiles.empty() && DeleteKeyFilesWanted())
        DeleteSourceFiles(keyFiles, true);
    std::vector<TKindedFile> archived;
    for (const TArchivedImport& file : made)
        archived.push_back({file.Path, file.Kind});
    AskSendArchived(archived);
    UpdateNoDataPanel();
    RefreshListPages();
    state.ImportRunning = false;
}

// AskDelKey outranks AutoDelKey: with both set, a "no" in the question gives false although
// automatic deletion is on.
bool THobixMainForm_2934::DeleteKeyFilesWanted() {
    bool wanted = Settings->AutoDelKey;
    if (Settings->AskDelKey) {
        wanted = AskDeleteKeyFiles(this, 1);
    }
    // The second round also handles events that were queued during the first, before the deletion
    // starts.
    QApplication::processEvents();
    QApplication::processEvents();
    return wanted;
}

// One imported file of either kind is enough for both catalogues to be scanned, and the scans come
// before the lists are sorted and shown again.
void THobixMainForm_2934::ImportFormFilesImported(int cardCount, int vuCount) {
    if (cardCount + vuCount <= 0)
        return;
    ScanCardFiles();
    FDataProvider->ScanMFiles();
    ResortAndReshow(true);
    ResortAndReshow(false);
}

void THobixMainForm_2934::DeleteSourceFiles(const std::vector<std::string>& files, bool fromDownloadKey) {
    // Started before the panel appears, so the time spent deleting counts towards the minimum.
    QElapsedTimer shown;
    shown.start();
    ShowWaitingPanel(fromDownloadKey ? 2736 : 2743);
    FInitProgressBar->SetMax(ProgressValue(std::int64_t(files.size())));
    // Files are deleted one by one, so the bar can move and the window can repaint after each.
    for (const std::string& file : files) {
        DeleteFilesForced({file});
        FInitProgressBar->SetPosition(ProgressValue(FInitProgressBar->Position() + 1));
        QApplication::processEvents();
    }
    // After 300 ms of deleting about 700 ms are waited, after 1200 ms none. The loop waits again
    // if a delay ends too early.
    while (shown.elapsed() < DeletionPanelMinimumMs)
        Delay(int(DeletionPanelMinimumMs - shown.elapsed()));
    HideProgressPanel();
}

} // namespace qelm
