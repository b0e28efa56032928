#pragma once
// The work of the import window on one file: which kind of download it is, whether its
// signatures hold, and its copy into the archive folders, read-only, with the mirror copy when
// double saving is on. Rows, counts and the summary text are plain data for the window.
#include "startup/atomic_file.h"
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace qelm {

enum TImportCode : std::uint8_t {
    icImported = 0,
    icIgnored = 1,
    icBadSignature = 2,
    icNoFolder = 3,
    icPresent = 4,
    icCopyFailed = 5,
    icMirrorFailed = 6,
};

struct TImportTargets {
    std::string CFiles, MFiles;   // the first data folder's, with a final "/"
    std::string CFiles2, MFiles2; // the second data folder's
    bool DoubleSave = false;
};

// The archive folders of the settings.
TImportTargets ImportTargetsFromSettings();

struct TImportCounters {
    int Cards = 0;
    int VehicleUnits = 0;
    int Present = 0;
    int BadSignature = 0;
    int NotCopied = 0;
    int Ignored = 0;
};

struct TImportRow {
    std::string FileName;
    int Kind = 0; // 1 card, 2 vehicle unit, 3 card written in standard form, else unknown
    TImportCode Code = icIgnored;
    std::string Problems; // the signature problems of code 2
};

struct TArchivedImport {
    std::string Path;
    int Kind = 0;
};

// Files are checked as they are queued; their copies are written together when the queue is
// flushed (see TAtomicWriteBatch), and only then are their rows, lists and counts known.
class TFileImport {
public:
    TFileImport(TImportTargets targets, std::vector<std::uint8_t> rootKey);

    // Queues and flushes the one file.
    TImportRow ImportFile(const std::string& path);
    void Queue(const std::string& path);
    std::size_t Queued() const { return FQueue.size(); }
    // The rows of the queued files in their order, their copies written.
    std::vector<TImportRow> Flush();
    // Counters and lists back to empty.
    void Reset();

    const TImportCounters& Counters() const { return FCounters; }
    std::vector<TArchivedImport> ArchivedFiles;
    std::vector<std::string> CopiedSources;

private:
    struct TQueued {
        TImportRow Row;
        std::string Folder;    // the source's, with a final "/"
        bool Written = false;  // a copy waits in FCopies
        bool Archived = false; // the copy in the first data folder was made
    };
    void Stage(TQueued& queued);
    bool AddCopy(const std::string& source, const std::string& target);
    void SaveNormalized(TQueued& queued);
    void WriteMirrors(std::vector<TQueued*>& written);
    const std::string& TargetFolder(int kind) const;
    const std::string& MirrorFolder(int kind) const;
    bool NamePresent(const std::string& folder, const std::string& name);
    void Count(const TImportRow& row);

    TImportTargets FTargets;
    std::vector<std::uint8_t> FRootKey;
    TImportCounters FCounters;
    std::vector<TQueued> FQueue;
    TAtomicWriteBatch FCopies;
    // The upper-cased names of each target folder, listed once a run: a look at the whole folder
    // for every file would make the run grow with the square of the files.
    std::map<std::string, std::set<std::string>> FFolderNames;
};

// The status column: the code's text, for code 2 followed by ": " and the problems.
std::string ImportStatusText(const TImportRow& row);
// "Driver card", "Vehicle unit" or "Unknown".
std::string ImportKindText(int kind);
// The row's text colour as a colour value 0x00BBGGRR.
std::uint32_t ImportRowColor(TImportCode code);
// The six counts as lines joined by "<br>", those of 0 left out.
std::string ImportSummaryText(const TImportCounters& counters);

} // namespace qelm
