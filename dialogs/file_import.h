#pragma once
// The work of the import window on one file: which kind of download it is, whether its
// signatures hold, and its copy into the archive folders, read-only, with the mirror copy when
// double saving is on. Rows, counts and the summary text are plain data for the window.
#include <cstdint>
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

class TFileImport {
public:
    TFileImport(TImportTargets targets, std::vector<std::uint8_t> rootKey);

    TImportRow ImportFile(const std::string& path);
    // Counters and lists back to empty.
    void Reset();

    const TImportCounters& Counters() const { return FCounters; }
    std::vector<TArchivedImport> ArchivedFiles;
    std::vector<std::string> CopiedSources;

private:
    TImportCode Archive(const std::string& folder, const std::string& name, int kind);
    TImportCode Mirror(const std::string& folder, const std::string& name, int kind);
    void Count(const TImportRow& row);

    TImportTargets FTargets;
    std::vector<std::uint8_t> FRootKey;
    TImportCounters FCounters;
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
