/*
 * Brings an attached device and the local folders into step. Tachograph files go one way, from the
 * device into the archive, and stay on the device. In the message folder the licence checks are
 * gathered into the local list, the known drivers are merged on both sides, and each driver's
 * messages are exchanged both ways. What to do follows from the files and lists found on each
 * side. Run calls the steps in order; the first one to report failure ends it, and what was copied
 * until then stays.
 */
#include "acquisition/quillo_sync.h"

#include "acquisition/download_key.h"
#include "acquisition/folder_monitors.h"
#include "acquisition/outside_names.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

namespace qelm {

namespace fs = std::filesystem;

namespace {

using TLines = std::vector<std::string>;

constexpr const char* kLicenceChecks = "drvlics.vkd";
constexpr const char* kKnownDrivers = "KnownDrivers.txt";
constexpr const char* kDeleted = "Deleted.txt";
// Three characters, an underscore and fourteen more; folder names and the lines of both lists use
// this length.
constexpr std::size_t kDriverKeyLength = 18;
// The 18 characters of a driver key and the 6 of .vkdrv.
constexpr std::size_t kDriverListNameLength = 24;

// A path that cannot be examined counts as absent instead of raising an exception.
bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A subfolder of the device or of the message folder, whatever case the other side wrote it in.
std::string SubFolder(const std::string& folder, const char* name) {
    return IncludeTrailingPathDelimiter(EntryNoCase(folder, name));
}

// No value means that the file could not be opened, which is not the same as an empty file: the
// merges neither overwrite nor delete a device list they could not open. Lines may end in LF or CR
// LF.
std::optional<TLines> LoadLines(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    TLines lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Every line, the last included, ends in CR LF, so LoadLines gives the same list back.
bool SaveLines(const std::string& file, const TLines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    ClearReadOnly(file);
    return WriteFileAtomic(file, text);
}

// The read-only mark goes first, as it can block the removal. False also when there was no such
// file.
bool DeleteFile(const std::string& file) {
    ClearReadOnly(file);
    std::error_code error;
    return fs::remove(file, error);
}

// Item 5 of 10 with base 6 and span 24 gives 6 + 12 = 18. `n` must not be 0, which holds for
// callers inside a loop over n items. The last item can stay below base + span, so the end is
// reported separately.
int Steps(int base, std::size_t i, std::size_t n, int span) {
    return base + static_cast<int>(std::nearbyint(static_cast<double>(i) * span / static_cast<double>(n)));
}

std::vector<std::string> TachoFilesIn(const std::string& folder) {
    std::vector<std::string> names = ListFolderFiles(folder);
    std::erase_if(names, [](const std::string& name) { return !IsTachoFileName(name); });
    return names;
}

std::vector<std::string> MessageFilesIn(const std::string& folder) {
    std::vector<std::string> names = ListFolderFiles(folder);
    std::erase_if(names, [](const std::string& name) { return !IsMessageName(name); });
    return names;
}

// The length is tested first, which makes name[3] valid.
bool IsDriverFolderName(const std::string& name) {
    return name.size() == kDriverKeyLength && name[3] == '_' && IsPlainName(name);
}

// A folder that cannot be read gives an empty list, and an error midway ends the list with the
// names found so far.
std::vector<std::string> DriverFoldersIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The test sees the name in upper case, but the list keeps it as written on disk.
        if (it->is_directory(error) && IsDriverFolderName(UpperCase(name)))
            names.push_back(name);
    }
    return names;
}

// The driving-licence check number in characters 20..24; a non-number counts as 0.
int CheckNumber(const std::string& line) {
    // A shorter line must not reach substr, which throws when the start lies beyond the end. A
    // line with 00042 from index 19 gives 42.
    return line.size() > 19 ? StrToIntDef(Trim(line.substr(19, 5)), 0) : 0;
}

// Copies the file of one side to the other when only one side has it; true when both lack it, or
// when the copy succeeded. `both` is set when each side has it.
bool CopyMissingSide(const std::string& a, const std::string& b, bool& both) {
    const bool hasA = Exists(a), hasB = Exists(b);
    both = hasA && hasB;
    if (hasA && !hasB)
        return CopyFileData(a, b, false);
    if (hasB && !hasA)
        return CopyFileData(b, a, false);
    return true;
}

// Deletes the entry of that name in the folder, whatever its case.
void DeleteEntry(const std::string& folder, const std::string& name) {
    const std::string path = EntryNoCase(folder, name);
    if (Exists(path))
        DeleteFile(path);
}

} // namespace

void TSyncQuillo::ReportProgress(int percent) {
    if (OnProgress)
        OnProgress(percent);
}

// The two file steps fill progress 0 to 30 and 30 to 60. Without a message folder the run succeeds
// there, and 60 is the last value reported.
bool TSyncQuillo::Run(const std::string& drive) {
    const std::string device = IncludeTrailingPathDelimiter(drive);
    const bool doubleSave = Settings->DoubleSave;
    if (!CopyTachoFiles(SubFolder(device, "C_Files"), Settings->CFilesPath(),
                        doubleSave ? Settings->CFilesPath2() : std::string(), 0))
        return false;
    if (!CopyTachoFiles(SubFolder(device, "M_Files"), Settings->MFilesPath(),
                        doubleSave ? Settings->MFilesPath2() : std::string(), 30))
        return false;
    if (Trim(Settings->MessageFolder).empty())
        return true;
    const bool synced = SyncMessageFolder(SubFolder(device, "Messages"),
                                          IncludeTrailingPathDelimiter(Settings->MessageFolder));
    if (synced)
        ReportProgress(100);
    return synced;
}

// Copies what the archive lacks; an empty `local2` means no second copy. Only files new to `local`
// are considered for `local2`, so turning on double saving does not bring over older ones.
// Progress covers 30 points from `base`.
bool TSyncQuillo::CopyTachoFiles(const std::string& deviceFolder, const std::string& local,
                                 const std::string& local2, int base) {
    if (!local2.empty())
        ForceDirectories(local2);
    ForceDirectories(deviceFolder);
    std::vector<std::string> names = TachoFilesIn(deviceFolder);
    ReportProgress(base + 3);
    const std::vector<std::string> present = ListFolderFiles(local);
    ReportProgress(base + 6);
    // The archive's names ignore case: a file it holds in other letters is not copied again.
    std::erase_if(names, [&](const std::string& name) {
        return std::any_of(present.begin(), present.end(),
                           [&](const std::string& p) { return SameText(p, name); });
    });
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (!CopyFileData(deviceFolder + name, local + name, false))
            return false;
        // Marked only once the copy is complete, as the mark would hinder writing.
        SetReadOnly(local + name);
        if (!local2.empty() && !Exists(EntryNoCase(local2, name))) {
            if (!CopyFileData(deviceFolder + name, local2 + name, false))
                return false;
            SetReadOnly(local2 + name);
        }
        ReportProgress(Steps(base + 6, i, names.size(), 24));
    }
    ReportProgress(base + 30);
    return true;
}

bool TSyncQuillo::SyncMessageFolder(const std::string& deviceFolder, const std::string& localFolder) {
    ForceDirectories(deviceFolder);
    ForceDirectories(localFolder);
    return MergeLicenceChecks(deviceFolder, localFolder) && MergeKnownDrivers(deviceFolder, localFolder) &&
           ExchangeDriverFolders(deviceFolder, localFolder);
}

// Moves the device's lines into the local list, one line per driver key. The higher check number
// wins and a tie keeps the local line: local 3 against device 5 takes the device's line, local 5
// against device 3 changes nothing.
bool TSyncQuillo::MergeLicenceChecks(const std::string& deviceFolder, const std::string& localFolder) {
    const std::string local = localFolder + kLicenceChecks;
    const std::string device = EntryNoCase(deviceFolder, kLicenceChecks);
    ClearReadOnly(local);
    if (!Exists(device))
        return true;
    // The device keeps its file this time; a later run finds both files, merges them and deletes
    // the device's.
    if (!Exists(local))
        return CopyFileData(device, local, false);
    const std::optional<TLines> deviceLines = LoadLines(device);
    // Lines that could not be read stay on the device for the next run.
    if (!deviceLines)
        return true;
    TLines lines = LoadLines(local).value_or(TLines{});
    for (const std::string& line : *deviceLines) {
        if (line.empty())
            continue;
        const std::string key = line.substr(0, kDriverKeyLength);
        // Only the first 18 characters identify a driver, so lines with different check numbers
        // still match.
        auto match = std::find_if(lines.begin(), lines.end(),
                                  [&](const std::string& own) { return own.substr(0, kDriverKeyLength) == key; });
        if (match == lines.end())
            lines.push_back(line);
        else if (CheckNumber(*match) < CheckNumber(line))
            *match = line;
    }
    // The device's file is deleted only after the merged list is saved; otherwise its lines would
    // be lost with a failed save.
    if (SaveLines(local, lines))
        DeleteFile(device);
    return true;
}

// Leaves both sides with the same list, the local lines first. Lines are only added, so a driver
// removed on one side comes back from the other.
bool TSyncQuillo::MergeKnownDrivers(const std::string& deviceFolder, const std::string& localFolder) {
    const std::string local = localFolder + kKnownDrivers;
    const std::string device = EntryNoCase(deviceFolder, kKnownDrivers);
    bool both = false;
    if (!CopyMissingSide(local, device, both))
        return false;
    if (!both)
        return true;
    const std::optional<TLines> deviceLines = LoadLines(device);
    TLines lines = LoadLines(local).value_or(TLines{});
    // Starts at 1 because the first line is not treated as a driver; the local file's first line
    // is the one kept.
    for (std::size_t i = 1; deviceLines && i < deviceLines->size(); ++i) {
        const std::string& line = (*deviceLines)[i];
        // The search skips the local first line too. The minimum keeps the start within the list
        // when the local file is empty or could not be opened.
        if (line.size() == kDriverKeyLength && std::find(lines.begin() + std::min<std::size_t>(1, lines.size()),
                                                         lines.end(), line) == lines.end())
            lines.push_back(line);
    }
    SaveLines(local, lines);
    // If the device's list could not be opened, overwriting it would lose drivers known only
    // there.
    if (deviceLines)
        SaveLines(device, lines);
    return true;
}

// Handles each driver folder found on either side once, comparing names without case. A folder
// that one side lacks is created by ExchangeMessages. Three folders report 94, 96 and 98; Run adds
// the 100.
bool TSyncQuillo::ExchangeDriverFolders(const std::string& deviceFolder, const std::string& localFolder) {
    std::vector<std::string> names = DriverFoldersIn(deviceFolder);
    ReportProgress(93);
    for (const std::string& name : DriverFoldersIn(localFolder))
        if (std::none_of(names.begin(), names.end(), [&](const std::string& known) { return SameText(known, name); }))
            names.push_back(name);
    ReportProgress(94);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string device = IncludeTrailingPathDelimiter(EntryNoCase(deviceFolder, names[i]));
        const std::string local = IncludeTrailingPathDelimiter(EntryNoCase(localFolder, names[i]));
        if (!ExchangeMessages(device, local))
            return false;
        ReportProgress(Steps(94, i, names.size(), 6));
    }
    return true;
}

// A message's state is where its file lies: in the driver's folder while unread, in Read
// afterwards. Deletions are applied first, or a message deleted on one side would be copied back
// from the other.
bool TSyncQuillo::ExchangeMessages(const std::string& deviceFolder, const std::string& localFolder) {
    const std::string& d = deviceFolder;
    const std::string& l = localFolder;
    ForceDirectories(d);
    ForceDirectories(l);
    const std::string dRead = SubFolder(d, "Read");
    const std::string lRead = SubFolder(l, "Read");
    ForceDirectories(dRead);
    ForceDirectories(lRead);

    const std::string lDeleted = l + kDeleted;
    const std::string dDeleted = EntryNoCase(d, kDeleted);
    ClearReadOnly(lDeleted);
    ClearReadOnly(dDeleted);
    bool both = false;
    // When one side alone has the list, this copy brings it to the other, so the local file read
    // next is complete in either case.
    if (!CopyMissingSide(lDeleted, dDeleted, both))
        return false;
    TLines deleted = LoadLines(lDeleted).value_or(TLines{});
    // Both sides end up with the union of the two lists, so names deleted on either side stay
    // known to both.
    if (both) {
        const std::optional<TLines> deviceLines = LoadLines(dDeleted);
        for (const std::string& line : deviceLines.value_or(TLines{}))
            if (std::find(deleted.begin(), deleted.end(), line) == deleted.end())
                deleted.push_back(line);
        SaveLines(lDeleted, deleted);
        if (deviceLines)
            SaveLines(dDeleted, deleted);
    }
    for (const std::string& name : deleted) {
        // A line that fails the name test deletes nothing, though it stays in the saved lists.
        if (!IsMessageName(name))
            continue;
        for (const std::string& folder : {l, lRead, d, dRead})
            DeleteEntry(folder, name);
    }

    // Driver list files go only from the local folder to the device.
    for (const std::string& name : ListFolderFiles(l))
        if (name.size() == kDriverListNameLength && SameText(ExtractFileExt(name), ".vkdrv") &&
            !CopyFileData(l + name, d + name, false))
            return false;

    // Unread on one side: a copy read on the other side goes, otherwise it is copied across.
    auto exchangeUnread = [](const std::string& from, const std::string& to, const std::string& toRead) {
        for (const std::string& name : MessageFilesIn(from)) {
            ClearReadOnly(from + name);
            if (Exists(to + name))
                continue;
            // Read wins over unread, so the unread copy is dropped here and exchangeRead later
            // brings the read one across.
            if (Exists(toRead + name))
                DeleteFile(from + name);
            else if (!CopyFileData(from + name, to + name, false))
                return false;
        }
        return true;
    };
    // Read on one side: the unread copy on the other side goes and the read one is copied across.
    auto exchangeRead = [](const std::string& fromRead, const std::string& to, const std::string& toRead) {
        for (const std::string& name : MessageFilesIn(fromRead)) {
            ClearReadOnly(fromRead + name);
            if (Exists(to + name))
                DeleteFile(to + name);
            if (!Exists(toRead + name) && !CopyFileData(fromRead + name, toRead + name, false))
                return false;
        }
        return true;
    };
    // Unread messages go first, in both directions, then read ones. A message unread on the device
    // but read locally is deleted from the device's folder by the first call and copied into its
    // Read folder by the third.
    return exchangeUnread(d, l, lRead) && exchangeUnread(l, d, dRead) && exchangeRead(lRead, d, dRead) &&
           exchangeRead(dRead, l, lRead);
}

} // namespace qelm
