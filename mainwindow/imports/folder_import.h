#pragma once
// The import of a watched folder's download files into the archive folders: the sorting by kind,
// the copies with their mirror in the second data folder, and the removal of the sources that
// reached the archive. The questions and the progress are the caller's.

#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TZeqAppSettings;

struct TKindedFile {
    std::string Path;
    int Kind = 0;
};

struct TFolderImportHooks {
    // After a failed copy, with the file's name: true to go on.
    std::function<bool(const std::string& name)> AskProceed = [](const std::string&) { return false; };
    // With the number of download files the folder holds, before they are sorted.
    std::function<void(int count)> Found = [](int) {};
    // With the number of files to copy, before the first copy.
    std::function<void(int count)> CopyStarted = [](int) {};
    // Once per file handled.
    std::function<void()> Step = [] {};
};

// Copies each file into the archive (from the last to the first). Files loses the entries of no
// archive kind, those whose copy failed before the run went on and those whose name the archive
// already holds in any spelling; false when the user stopped.
bool CopyFilesToArchive(std::vector<TKindedFile>& files, std::vector<TKindedFile>& copied, int& failedCount,
                        int& vuCount, int& cardCount, const TZeqAppSettings& settings,
                        const TFolderImportHooks& hooks);

struct TFolderImportResult {
    int Found = 0;
    int CardsCopied = 0;
    int VuCopied = 0;
    int Failed = 0;
    int AlreadyCards = 0;
    int AlreadyVu = 0;
    // Files of no archive kind.
    int Others = 0;
    bool Stopped = false;
    // A source folder is an archive folder seen another way (a view with a device of its own, a
    // bind of a data subfolder): nothing was deleted or copied, the counts say what it holds.
    bool Refused = false;
    // New files were found and copied, so the catalogues need a rescan.
    bool Imported = false;
    std::vector<TKindedFile> Copied;
    // The sources whose archive file exists, to be deleted by the caller's rule.
    std::vector<std::string> Archived;
};

// Sorts the folder's files and copies the new ones; `kindOf` gives a file's kind from its folder
// (with separator) and name. A file whose name the archive holds with the same bytes is deleted;
// with other bytes it stays, counted as present. No file leaves a folder that no probe proves
// apart from the archive folders, and a folder that is one of them refuses the whole run.
TFolderImportResult
ImportFolderFiles(const std::string& folder, const TZeqAppSettings& settings,
                  const std::function<int(const std::string&, const std::string&)>& kindOf,
                  const TFolderImportHooks& hooks);

// True when the folder is a data folder (the second one only with double saving), lies in one or
// holds one, compared by identity so that links and bind mounts count: importing it would take
// the archive's own files as sources.
bool ImportFolderHoldsArchive(const std::string& folder, const TZeqAppSettings& settings);

// Deletes the files, their read-only mark cleared first; folders and missing names are left alone.
void DeleteFilesForced(const std::vector<std::string>& files);

} // namespace qelm
