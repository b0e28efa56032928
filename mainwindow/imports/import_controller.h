#pragma once
// The imports of download files into the archive: the watched import folders and the terminal's
// folder when the loop's countdowns run out, the files chosen by hand, handed over by a second
// start or found on a download key, the rescans of the archive folders that the folder watcher
// asks for, and the backup copies into the second data folder. The sending questions after new
// archive files go to the send queue; the window is reached through TImportControllerUi.

#include "mainwindow/imports/folder_import.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qelm {

class TCopyBackupFilesThread;
class TImportControllerUi;
class TMainLoop;
class TSendQueue;
class TTimer;
class TZeqAppSettings;

class TImportController {
public:
    // The event timer stops while a folder's new files are scanned.
    TImportController(TImportControllerUi& ui, TZeqAppSettings& settings, TMainLoop& loop, TSendQueue& sends,
                      TTimer& eventTimer);
    ~TImportController();

    // The loop's tasks; false when the window is busy and the task must wait.
    bool ImportFolder1Task();
    bool ImportFolder2Task();
    bool ImportRemoteDownloadFolder();
    bool RescanCardFilesTask(const std::string& driverKey);
    bool RescanVuFilesTask();
    void StartBackupCopies();

    // A watched folder's download files into the archive, with the summary and sending questions.
    void ImportFolder(const std::string& folder);
    void ImportFilesByHand();
    // The chosen files through the import window; a download key's may be deleted afterwards.
    void ImportFiles(const std::vector<std::string>& files, bool fromDownloadKey);
    // The files handed over that still exist, through the import window.
    void ImportHandedOverFiles(const std::vector<std::string>& files);
    // The import window's event after its imports: rescans and the lists re-sorted.
    void ImportFormFilesImported(int cardCount, int vuCount);
    // Deletes the files that exist, under the progress panel, which stays at least a second.
    void DeleteSourceFiles(const std::vector<std::string>& files, bool fromDownloadKey);
    // The card-file folder's files into the archive, raising an add or a change per driver.
    void ScanCardFiles();

private:
    // The names, sizes and times of a folder's files, to tell whether it changed since a scan.
    using TFolderListing = std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
    static TFolderListing ListingOf(const std::string& folder);

    bool ImportFolderTask(const std::string& folder);
    // A folder whose import would take the archive's own files as sources; said once per folder.
    bool RefusedImportFolder(const std::string& folder);
    // Text 3130, once per folder.
    void TellRefused(const std::string& folder);
    void RunFolderImport(const std::string& folder, bool remote);
    void ShowImportSummary(const TFolderImportResult& result);
    void AskSendArchived(const std::vector<TKindedFile>& files, bool ask = true);
    TFolderImportHooks FolderImportHooks();
    bool DeleteKeyFilesWanted();
    void StartBackupCopy(const std::string& source, const std::string& target);

    TImportControllerUi& FUi;
    TZeqAppSettings& FSettings;
    TMainLoop& FLoop;
    TSendQueue& FSends;
    TTimer& FEventTimer;
    TFolderListing FScannedCardFiles;
    bool FCardFilesScanned = false;
    std::vector<std::unique_ptr<TCopyBackupFilesThread>> FBackupCopies;
    std::set<std::string> FRefusedFolders;
};

} // namespace qelm
