#include "mainwindow/imports/folder_import.h"

#include "acquisition/download_key.h"
#include "acquisition/file_types.h"
#include "acquisition/folder_monitors.h"
#include "acquisition/outside_names.h"
#include "archive/archive_names.h"
#include "startup/file_identity.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

#include <filesystem>

namespace qelm {

namespace fs = std::filesystem;

namespace {

bool IsCardKind(int kind) {
    return kind == tfkCard || kind == tfkCardExt;
}

std::string NameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string FolderOf(const std::string& path) {
    return fs::path(path).parent_path().string() + "/";
}

std::string ArchiveFolder(int kind, const TZeqAppSettings& settings, bool second) {
    if (kind == tfkVehicleUnit)
        return second ? settings.MFilesPath2() : settings.MFilesPath();
    return second ? settings.CFilesPath2() : settings.CFilesPath();
}

// The archived file of the source's name, whatever its case there; empty when there is none.
std::string ArchivedFileOf(const TKindedFile& file, const TZeqAppSettings& settings) {
    return ArchivedFilePath(ArchiveFolder(file.Kind, settings, false), NameOf(file.Path));
}

// The mirror in the second data folder, made only when that folder exists and lacks the file.
bool MirrorCopy(const TKindedFile& file, const TZeqAppSettings& settings) {
    const std::string folder = ArchiveFolder(file.Kind, settings, true);
    if (!settings.DoubleSave || !DirectoryExists(folder) ||
        !ArchivedDiskName(folder, NameOf(file.Path)).empty())
        return true;
    const bool done = file.Kind == tfkCardExt
                          ? SaveNormalizedCardFile(NameOf(file.Path), FolderOf(file.Path), folder)
                          : CopyFileData(file.Path, folder + NameOf(file.Path), false);
    if (done)
        SetReadOnly(folder + NameOf(file.Path));
    return done;
}

// How the file's folder is seen from each archive folder of its kind (the first data folder's,
// and with double saving the second's): Same when it is one of them.
TFolderSight SightOf(const TKindedFile& file, const TZeqAppSettings& settings, TFolderProbes& probes) {
    TFolderSight sight = TFolderSight::Apart;
    for (const bool second : {false, true}) {
        if (second && !settings.DoubleSave)
            continue;
        const TFolderSight seen =
            probes.Sight(ArchiveFolder(file.Kind, settings, second), FolderOf(file.Path));
        if (seen == TFolderSight::Same)
            return seen;
        if (seen == TFolderSight::Unknown)
            sight = seen;
    }
    return sight;
}

// A card is archived in its rewritten form, so the same download is found by that form.
bool SameDownload(const std::string& path, int kind, const std::string& archived) {
    return kind == tfkCardExt ? SameNormalizedCardFile(path, archived) : SameFileBytes(path, archived);
}

enum class TCopyOutcome { Copied, Present, Failed, FailedSilently };

// `target` is the new archive file. A name the archive holds in other letters (a twin copied
// earlier in the run) is present, for a card to be rewritten too.
TCopyOutcome CopyOne(const TKindedFile& file, const TZeqAppSettings& settings, std::string& target) {
    // Archived, such a name would reach FTP commands, mails and lists: the source stays.
    if (HoldsControlCharacter(NameOf(file.Path)))
        return TCopyOutcome::Failed;
    if (!ArchivedFileOf(file, settings).empty())
        return TCopyOutcome::Present;
    const std::string folder = ArchiveFolder(file.Kind, settings, false);
    target = folder + NameOf(file.Path);
    if (file.Kind == tfkCardExt) {
        if (!SaveNormalizedCardFile(NameOf(file.Path), FolderOf(file.Path), folder))
            return TCopyOutcome::FailedSilently;
    } else if (!CopyFileData(file.Path, target, false)) {
        return TCopyOutcome::Failed;
    }
    SetReadOnly(target);
    return TCopyOutcome::Copied;
}

} // namespace

bool CopyFilesToArchive(std::vector<TKindedFile>& files, std::vector<TKindedFile>& copied, int& failedCount,
                        int& vuCount, int& cardCount, const TZeqAppSettings& settings,
                        const TFolderImportHooks& hooks) {
    copied.clear();
    failedCount = vuCount = cardCount = 0;
    if (files.empty())
        return false;
    hooks.CopyStarted(int(files.size()));
    for (std::size_t i = files.size(); i-- > 0;) {
        const TKindedFile file = files[i];
        hooks.Step();
        if (file.Kind != tfkVehicleUnit && !IsCardKind(file.Kind)) {
            files.erase(files.begin() + std::ptrdiff_t(i));
            continue;
        }
        std::string target;
        const TCopyOutcome outcome = CopyOne(file, settings, target);
        if (outcome == TCopyOutcome::FailedSilently) {
            ++failedCount;
            continue;
        }
        if (outcome == TCopyOutcome::Failed) {
            ++failedCount;
            if (!hooks.AskProceed(NameOf(file.Path)))
                return false;
            files.erase(files.begin() + std::ptrdiff_t(i));
            continue;
        }
        // A twin of a file copied in this run (another spelling of its name) is not its source:
        // it stays for the next import to compare.
        if (outcome == TCopyOutcome::Present) {
            files.erase(files.begin() + std::ptrdiff_t(i));
            continue;
        }
        copied.push_back({target, file.Kind});
        ++(file.Kind == tfkVehicleUnit ? vuCount : cardCount);
        // The rewrite of a card file into the mirror is not asked about, as its first rewrite is not.
        if (!MirrorCopy(file, settings) && file.Kind != tfkCardExt && !hooks.AskProceed(NameOf(file.Path)))
            return false;
    }
    return true;
}

TFolderImportResult
ImportFolderFiles(const std::string& folder, const TZeqAppSettings& settings,
                  const std::function<int(const std::string&, const std::string&)>& kindOf,
                  const TFolderImportHooks& hooks) {
    TFolderImportResult result;
    std::vector<std::string> found;
    CollectTachoFiles(found, folder);
    result.Found = int(found.size());
    hooks.Found(result.Found);
    // Each source folder is proven apart from the archive folders before a file leaves it.
    TFolderProbes probes;
    std::vector<TKindedFile> toImport, present;
    for (const std::string& path : found) {
        const int kind = kindOf(FolderOf(path), NameOf(path));
        const bool card = IsCardKind(kind) && settings.AutoSaveMCFiles;
        const bool vehicleUnit = kind == tfkVehicleUnit && settings.AutoSaveMFiles;
        if (kind == tfkNone || kind == tfkByExtension)
            ++result.Others;
        if (!card && !vehicleUnit)
            continue;
        result.Refused = result.Refused || SightOf({path, kind}, settings, probes) == TFolderSight::Same;
        const std::string archived = ArchivedFileOf({path, kind}, settings);
        if (!archived.empty()) {
            // A source that is the archived file itself, through a link or a bind mount, stays.
            if (!result.Refused && SameDownload(path, kind, archived) && !SameFileIdentity(path, archived))
                present.push_back({path, kind});
            ++(card ? result.AlreadyCards : result.AlreadyVu);
        } else {
            toImport.push_back({path, kind});
        }
        hooks.Step();
    }
    if (result.Refused)
        return result;
    for (const TKindedFile& file : present)
        if (SightOf(file, settings, probes) == TFolderSight::Apart)
            DeleteFilesForced({file.Path});
    if (toImport.empty())
        return result;
    result.Imported = true;
    result.Stopped = !CopyFilesToArchive(toImport, result.Copied, result.Failed, result.VuCopied,
                                         result.CardsCopied, settings, hooks);
    for (const TKindedFile& file : toImport)
        if (const std::string archived = ArchivedFileOf(file, settings);
            !archived.empty() && !SameFileIdentity(file.Path, archived) &&
            SightOf(file, settings, probes) == TFolderSight::Apart)
            result.Archived.push_back(file.Path);
    return result;
}

bool ImportFolderHoldsArchive(const std::string& folder, const TZeqAppSettings& settings) {
    return FoldersShareFiles(folder, settings.DataFolder1) ||
           (settings.DoubleSave && FoldersShareFiles(folder, settings.DataFolder2));
}

void DeleteFilesForced(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(file, error);
        if (error || !(fs::is_regular_file(status) || fs::is_symlink(status)))
            continue;
        if (fs::is_regular_file(status))
            ClearReadOnly(file);
        fs::remove(file, error);
    }
}

} // namespace qelm
