#pragma once

// The files shared with the licence-check terminal through the message folder: a check file per
// driver that tells the terminal who the driver is and which token is theirs, and the result file
// into which the terminal writes one line per check, emptied by each read.
//
// The message folder may lie on another machine, so nothing found in it is trusted: driver keys
// must be plain names, links are never written through, and the result file is read only when it
// is a regular file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

class TDriverData;

inline constexpr const char* LicenseCheckResultFile = "drvlics.vkd";

// The lines of the driver's check file, each ended by CR LF.
std::string DriverCheckFileText(const TDriverData& driver);

// The driver's folder in the message folder, created with its missing parents; empty when the key
// is no plain name, the folder cannot be made, or a link stands in its place.
std::string MakeDriverMessageFolder(const std::string& messageFolder, const std::string& key);

// Writes the check file of the driver in its folder, replacing an older file (and a link of that
// name, never its target); false when nothing was written.
bool WriteDriverCheckFileIn(const std::string& messageFolder, const TDriverData& driver);

struct TLicenseCheckResult {
    std::string DriverId;
    double CheckTime = 0;
};

// A line of the result file: key, "|", five-digit day, "|", five-digit seconds of the day. None
// for any other line and for a time not after the day 40000.
std::optional<TLicenseCheckResult> ParseLicenseCheckLine(std::string_view line);

// The text up to the first NUL, split at CR, LF and CR LF.
std::vector<std::string_view> ResultFileLines(std::string_view bytes);

enum class TResultFileTake { Missing, Busy, Taken };

// Reads the result file of the message folder whole and empties it while holding a write lock.
// Busy (the file left as it is) when it cannot be opened, is no regular file, is locked by
// another process or cannot be read whole. The valid lines go to `results` in file order.
TResultFileTake TakeLicenseCheckResults(const std::string& messageFolder,
                                        std::vector<TLicenseCheckResult>& results);

} // namespace qelm
