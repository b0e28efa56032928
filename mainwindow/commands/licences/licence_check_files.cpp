/*
 * Exchanges licence check data with another program through files in a message folder. One
 * direction writes a driver's data as text lines into a folder named after the driver's key. The
 * other takes the result file: it is locked, read, emptied and closed, and then its lines are
 * parsed. Once taken, the results exist only in the caller's vector, so the caller must keep them.
 */
#include "mainwindow/commands/licences/licence_check_files.h"

#include "acquisition/outside_names.h"
#include "archive/driver_data.h"
#include "platform/rtl/paths.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm {

namespace {

// 18 characters of identifier, a bar, 5 digits of day, a bar and 5 digits of seconds.
constexpr std::size_t kResultLineLength = 30;
constexpr double kFirstResultTime = 40000;

void AddLine(std::string& text, std::string_view line) {
    text.append(line);
    text.append("\r\n");
}

// lstat does not follow links, so a link to a folder is refused.
bool IsRealFolder(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A field of decimal digits only; false for a sign, a blank or any other character.
bool ParseDigits(std::string_view field, int& value) {
    value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        // The fields passed in have five digits, so the value stays at or below 99999 and cannot
        // overflow.
        value = value * 10 + (c - '0');
    }
    return true;
}

// Reads exactly `size` bytes from the start; false when fewer come.
bool ReadWhole(int file, std::string& bytes, std::size_t size) {
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        // One call may return fewer bytes than asked for, so the loop goes on from there; 0 means
        // the file ended early.
        const ssize_t got = pread(file, bytes.data() + done, size - done, static_cast<off_t>(done));
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool LockWhole(int file, short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET; // l_start and l_len 0: the whole file, however long it grows
    // F_SETLK does not wait: a conflicting lock of another process makes it fail at once.
    return fcntl(file, F_SETLK, &range) == 0;
}

// The file's bytes when it could be read whole and emptied; none leaves it unchanged.
std::optional<std::string> ReadAndTruncate(int file) {
    struct stat info {};
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode) || !LockWhole(file, F_WRLCK))
        return std::nullopt;
    std::string bytes;
    const bool emptied =
        ReadWhole(file, bytes, static_cast<std::size_t>(info.st_size)) && ftruncate(file, 0) == 0;
    LockWhole(file, F_UNLCK);
    return emptied ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace

std::string DriverCheckFileText(const TDriverData& driver) {
    // An unset birth date is written as 0, and a set one loses its time of day.
    const double birth = driver.BirthDate() > 0 ? std::floor(driver.BirthDate()) : 0;
    std::string text;
    AddLine(text, "<ZEQDRV_" + driver.Key + ">");
    AddLine(text, "cst:" + std::to_string(unsigned{driver.CardNation}));
    AddLine(text, "cno:" + driver.CardNumber);
    AddLine(text, "csn:" + driver.Surname);
    AddLine(text, "cfn:" + driver.FirstNames);
    AddLine(text, "cbd:" + std::to_string(static_cast<long long>(birth)));
    AddLine(text, "clg:" + driver.Language);
    if (!driver.LicenceChecks.empty())
        AddLine(text, "lcd:" + std::to_string(driver.LastLicenceCheck()));
    if (!driver.LicenceTokenId.empty())
        AddLine(text, "lti:" + driver.LicenceTokenId);
    return text;
}

std::string MakeDriverMessageFolder(const std::string& messageFolder, const std::string& key) {
    const std::string folder = PathInFolder(messageFolder, key);
    if (folder.empty())
        return {};
    if (!DirectoryExists(folder))
        ForceDirectories(folder);
    // Checking the folder itself also covers a failed creation. The delimiter is added so that
    // callers can append a file name.
    return IsRealFolder(folder) ? IncludeTrailingPathDelimiter(folder) : std::string();
}

bool WriteDriverCheckFileIn(const std::string& messageFolder, const TDriverData& driver) {
    const std::string folder = MakeDriverMessageFolder(messageFolder, driver.Key);
    return !folder.empty() && WriteFileAtomic(folder + driver.Key + ".vkdrv", DriverCheckFileText(driver));
}

std::optional<TLicenseCheckResult> ParseLicenseCheckLine(std::string_view line) {
    // The length is tested first, which makes the fixed positions that follow valid.
    if (line.size() != kResultLineLength || line[3] != '_' || line[18] != '|' || line[24] != '|')
        return std::nullopt;
    int day = 0, seconds = 0;
    if (!ParseDigits(line.substr(19, 5), day) || !ParseDigits(line.substr(25, 5), seconds))
        return std::nullopt;
    // Day 45000 with 43200 seconds gives 45000.5.
    const double time = day + seconds / 86400.0;
    if (time <= kFirstResultTime)
        return std::nullopt;
    return TLicenseCheckResult{std::string(line.substr(0, 18)), time};
}

std::vector<std::string_view> ResultFileLines(std::string_view bytes) {
    // Text from the first zero byte on is ignored; without one, the whole text is kept.
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The equal case yields a last empty line for empty text or text ending in a line break; the
    // parser drops it.
    while (start <= bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        // A CR LF pair is skipped as one break: "A", CR LF, "B" gives two lines, with B starting
        // at 3.
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

TResultFileTake TakeLicenseCheckResults(const std::string& messageFolder,
                                        std::vector<TLicenseCheckResult>& results) {
    results.clear();
    const std::string path = PathInFolder(messageFolder, LicenseCheckResultFile);
    if (path.empty() || !DirectoryExists(messageFolder))
        return TResultFileTake::Missing;
    // Write access is needed for the lock and for emptying. O_NOFOLLOW refuses a link as the file,
    // and O_NONBLOCK keeps the open from waiting on a pipe, which the regular-file test then turns
    // away.
    const int file = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // Only a file that does not exist is Missing; other failures are Busy.
    if (file < 0)
        return errno == ENOENT ? TResultFileTake::Missing : TResultFileTake::Busy;
    const std::optional<std::string> bytes = ReadAndTruncate(file);
    close(file);
    if (!bytes)
        return TResultFileTake::Busy;
    for (std::string_view line : ResultFileLines(*bytes))
        if (auto result = ParseLicenseCheckLine(line))
            results.push_back(std::move(*result));
    return TResultFileTake::Taken;
}

} // namespace qelm
