/*
 * Finds the archive files older than a cut-off and removes them from both data folders.
 * HandleOutdatedFiles collects the entries once, then either hands them to the window, which calls
 * the delete and move functions itself, or runs those over the list without asking. Both functions
 * go through BothFolders and mark names in OutdatedTable, which is saved at the end of the check.
 */
#include "dialogs/outdated_run.h"
#include "archive/archive_names.h"
#include "archive/cfile_table.h"
#include "archive/mfile_table.h"
#include "archive/outdated_table.h"
#include "dialogs/outdated_files.h"
#include "startup/settings.h"
#include "startup/tacho_time.h"

namespace qelm {

namespace {

// The file as named on disk, so that a catalogue's upper-case name finds a mixed-case file.
std::string OnDisk(const std::string& folder, const std::string& name) {
    // With no match the catalogued name is passed on, so the step still runs and decides how a
    // missing file counts.
    const std::string found = ArchivedDiskName(folder, name);
    return found.empty() ? name : found;
}

void Mark(const std::string& name) {
    if (OutdatedTable)
        OutdatedTable->MarkOutdated(name);
}

std::pair<std::string, std::string> SourceFolders(const TOutdatedEntry& entry,
                                                  const TArchiveFolders& folders) {
    return entry.IsCardFile ? std::pair(folders.CFiles, folders.CFiles2)
                            : std::pair(folders.MFiles, folders.MFiles2);
}

// Runs the step on the first folder, and on the second when `always` or the first succeeded.
template <class TStep>
bool BothFolders(const TOutdatedEntry& entry, const TArchiveFolders& folders, bool always, TStep step) {
    // An empty folder path counts as done, so a second data folder that is not set does not spoil
    // the result. When both are tried, one failure is enough for false.
    const auto [first, second] = SourceFolders(entry, folders);
    const bool firstDone = first.empty() || step(first, OnDisk(first, entry.FileName));
    if (!firstDone && !always)
        return false;
    const bool secondDone = second.empty() || step(second, OnDisk(second, entry.FileName));
    return firstDone && secondDone;
}

} // namespace

TArchiveFolders ArchiveFoldersFromSettings() {
    return {Settings->CFilesPath(), Settings->CFilesPath2(), Settings->MFilesPath(), Settings->MFilesPath2()};
}

std::vector<TOutdatedEntry> CollectOutdatedFiles(double cutOff) {
    std::vector<TOutdatedEntry> entries;
    std::vector<const TCFileData*> cards;
    if (CFileTable)
        CFileTable->CollectOutdated(&cards, cutOff);
    // The fields are copied, so the entries do not depend on the catalogue's records once this
    // returns.
    for (const TCFileData* card : cards)
        entries.push_back({card->FileName, true, card->LastActivity, card->DriverKey});
    std::vector<const TMFileData*> units;
    if (MFileTable)
        MFileTable->CollectOutdated(&units, cutOff);
    for (const TMFileData* unit : units)
        entries.push_back({unit->FileName, false, unit->LastRecord, unit->VehicleKey});
    return entries;
}

std::string OutdatedShownName(const TOutdatedEntry& entry) {
    if (entry.IsCardFile)
        return CFileTable ? CFileTable->DiskName(entry.FileName) : entry.FileName;
    return MFileTable ? MFileTable->DiskName(entry.FileName) : entry.FileName;
}

bool DeleteOutdatedEntry(const TOutdatedEntry& entry, const TArchiveFolders& folders,
                         bool secondOnlyAfterFirst) {
    // The flag is inverted here: BothFolders wants to know whether to go on after a failure.
    const bool done = BothFolders(
        entry, folders, !secondOnlyAfterFirst,
        [](const std::string& folder, const std::string& name) { return DeleteFileForced(folder + name); });
    Mark(entry.FileName);
    return done;
}

bool MoveOutdatedEntry(const TOutdatedEntry& entry, const TArchiveFolders& folders, const std::string& backup,
                       bool secondOnlyAfterFirst) {
    const bool done = BothFolders(entry, folders, !secondOnlyAfterFirst,
                                  [&](const std::string& folder, const std::string& name) {
                                      return MoveOutdatedFile(backup, folder, name, entry.IsCardFile);
                                  });
    if (done)
        Mark(entry.FileName);
    return done;
}

std::function<decltype(HandleOutdatedFiles)> HandleOutdatedFilesRunner;

bool HandleOutdatedFiles(int mode, bool selfEmployed, double today, const TShowOutdatedWindow& showWindow) {
    // A runner replaces the whole check, before the mode is looked at.
    if (HandleOutdatedFilesRunner)
        return HandleOutdatedFilesRunner(mode, selfEmployed, today, showWindow);
    // Mode 1 and unknown values end here, without a scan and without saving the table.
    if (mode != 0 && mode != 2 && mode != 3)
        return false;
    const std::vector<TOutdatedEntry> entries = CollectOutdatedFiles(HistoryStartDate(selfEmployed, today));
    bool result = false;
    if (!entries.empty()) {
        const TArchiveFolders folders = ArchiveFoldersFromSettings();
        // The window has done its work when it returns, so the loop below does nothing in mode 0.
        // An empty showWindow gives false.
        if (mode == 0)
            result = showWindow && showWindow(entries);
        for (const TOutdatedEntry& entry : entries) {
            if (mode == 2)
                DeleteOutdatedEntry(entry, folders, false);
            else if (mode == 3)
                MoveOutdatedEntry(entry, folders, Settings->DataBackupFolder, false);
        }
        // In modes 2 and 3 the outcome of the single entries is not counted: two entries that both
        // fail still give true, while an empty list gives false.
        result = result || mode != 0;
    }
    // This also saves the marks of deletions made in the window, which itself saves only after a
    // move.
    if (OutdatedTable)
        OutdatedTable->SaveIfModified();
    return result;
}

} // namespace qelm
