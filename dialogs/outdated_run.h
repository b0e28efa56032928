#pragma once
// Archive files past their retention: which they are, and their removal from both data folders,
// deleted or moved into the backup folder, each name marked in the outdated set.
#include <functional>
#include <string>
#include <vector>

namespace qelm {

struct TOutdatedEntry {
    std::string FileName; // upper-case, as catalogued
    bool IsCardFile = true;
    double LastActivity = 0;
    std::string OwnerKey; // driver key of a card file, vehicle key of a vehicle unit file
};

struct TArchiveFolders {
    std::string CFiles, CFiles2, MFiles, MFiles2;
};

TArchiveFolders ArchiveFoldersFromSettings();

// The card files, then the vehicle unit files, of the catalogues older than the cut-off.
std::vector<TOutdatedEntry> CollectOutdatedFiles(double cutOff);

// The entry's name as the first data folder spells it on disk, for showing.
std::string OutdatedShownName(const TOutdatedEntry& entry);

// Deletes the entry's file from both data folders and marks the name, whatever the outcome.
// With `secondOnlyAfterFirst` the second copy is tried only when the first is gone, as the
// window does; true when both are gone.
bool DeleteOutdatedEntry(const TOutdatedEntry& entry, const TArchiveFolders& folders,
                         bool secondOnlyAfterFirst);
// Moves the entry's file from both data folders into the backup folder. The name is marked only
// when both moves succeeded, so that a file whose backup failed is not deleted by the next scan.
bool MoveOutdatedEntry(const TOutdatedEntry& entry, const TArchiveFolders& folders, const std::string& backup,
                       bool secondOnlyAfterFirst);

// The outdated-files window's entry: true when it deleted or moved files. Until it is set the
// check answers as if the user cancelled.
using TShowOutdatedWindow = std::function<bool(const std::vector<TOutdatedEntry>& entries)>;

// The main loop's outdated check by "HandleOutdatedFiles" (0 ask, 1 keep, 2 delete, 3 move into
// "DataBackupFolder"), counted back from `today`; true when files were deleted or moved.
bool HandleOutdatedFiles(int mode, bool selfEmployed, double today, const TShowOutdatedWindow& showWindow);
// Tests answer the window in its place while set.
extern std::function<decltype(HandleOutdatedFiles)> HandleOutdatedFilesRunner;

} // namespace qelm
