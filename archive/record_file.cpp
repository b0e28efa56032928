/*
 * Reads and writes the archive's text files of short keys. Reading goes from bytes to lines, in
 * which TRecordLines then looks up values by key; writing collects lines with the Add functions,
 * joins them and hands the text to WriteArchiveFile, which keeps the name inside its folder and
 * replaces the file in one step. SaveRecordFile closes a record with the save stamp, and HeaderKey
 * accepts a file only if that stamp is there, so a file cut short is noticed. Failures travel in
 * errno until SaveRecordFile reports them.
 */
#include "archive/record_file.h"

#include "archive/save_failures.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "startup/text_tools.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qelm {

// Empty lines are kept, but a final line end adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> SplitFileLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.emplace_back(bytes.substr(start, i - start));
        // Steps over the LF of a pair, which would otherwise end a second, empty line.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

bool ReadFileText(const std::string& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ReadFileLines(const std::string& file, std::vector<std::string>& lines) {
    std::string bytes;
    if (!ReadFileText(file, bytes))
        return false;
    lines = SplitFileLines(bytes);
    return true;
}

std::string JoinCrLf(std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// The pointer leads into the caller's lines, which must outlive its use. A line such as "a:b:c"
// never matches, as its first colon is not the fourth character.
const std::string* TRecordLines::Line(std::string_view key) const {
    for (const std::string& line : FLines) {
        if (line.size() >= 4 && line.find(':') == 3 && std::string_view(line).substr(0, 3) == key)
            return &line;
    }
    return nullptr;
}

bool TRecordLines::Has(std::string_view key) const {
    return Line(key) != nullptr;
}

// A missing key and an empty value both give an empty text; Has tells them apart.
std::string TRecordLines::Text(std::string_view key) const {
    const std::string* line = Line(key);
    return line ? Trim(std::string_view(*line).substr(4)) : std::string();
}

int TRecordLines::Int(std::string_view key, int defaultValue) const {
    const std::string* line = Line(key);
    return line ? StrToIntDef(Trim(std::string_view(*line).substr(4)), defaultValue) : defaultValue;
}

void AddValue(std::vector<std::string>& lines, std::string_view key, std::string_view value) {
    std::string line(key);
    line += ':';
    line += value;
    lines.push_back(std::move(line));
}

void AddValue(std::vector<std::string>& lines, std::string_view key, std::int64_t value) {
    AddValue(lines, key, IntToStr(value));
}

// Leaving out empty texts and zeros loses nothing on reading, since Text and Int give an empty
// text and 0 for a missing key.
void AddOptional(std::vector<std::string>& lines, std::string_view key, std::string_view value) {
    if (!value.empty())
        AddValue(lines, key, value);
}

void AddOptional(std::vector<std::string>& lines, std::string_view key, std::int64_t value) {
    if (value != 0)
        AddValue(lines, key, value);
}

// The time of day is cut off first, so 0.75 becomes day 0 and writes no line.
void AddOptionalDate(std::vector<std::string>& lines, std::string_view key, double date) {
    AddOptional(lines, key, DayNumber(date));
}

// The clock is read once, so that day and second belong to the same moment even around midnight.
// Noon is the fraction 0.5 and gives 43200.
void AddSaveStamp(std::vector<std::string>& lines) {
    const double now = Now();
    AddValue(lines, "svd", DayNumber(now));
    AddValue(lines, "svt", static_cast<std::int64_t>(std::nearbyint(TimeOf(now) * 86400)));
    AddValue(lines, "svu", UserName());
}

namespace {

// The folder with its parents; false with errno set when it cannot be made.
bool MakeFolder(const std::string& folder) {
    std::error_code error;
    if (ForceDirectories(folder, error))
        return true;
    errno = error.value();
    return false;
}

} // namespace

bool WriteArchiveFile(const std::string& folder, const std::string& name, std::string_view bytes,
                      const TWrittenFileCheck& check) {
    if (folder.empty() || !MakeFolder(folder))
        return false;
    const std::string path = IncludeTrailingPathDelimiter(folder) + name;
    // Stops a name with parts such as ".." from reaching a file outside the folder.
    if (!IsPathInside(folder, path)) {
        errno = EINVAL;
        return false;
    }
    return WriteFileAtomic(path, bytes, 0644, check);
}

bool KeepDamagedCopies(std::initializer_list<std::string> files) {
    bool kept = true;
    for (const std::string& file : files) {
        std::error_code error;
        // An empty name or a file that does not exist has nothing to lose and does not count as a
        // failure.
        if (file.empty() || !std::filesystem::is_regular_file(file, error))
            continue;
        std::string bytes;
        // `kept` stands last so that an earlier failure does not keep the remaining files from
        // being copied.
        kept = ReadFileText(file, bytes) && WriteFileAtomic(file + ".damaged", bytes) && kept;
    }
    return kept;
}

std::optional<std::string> HeaderKey(std::span<const std::string> lines, std::string_view prefix) {
    // The header is left out of the stamp test, so it cannot itself pass for the stamp.
    if (lines.size() < 5 || !lines[0].starts_with(prefix) || !EndsWithSaveStamp(lines.subspan(1)))
        return std::nullopt;
    const std::string& header = lines[0];
    // Drops the prefix and the closing character: "<REC 42>" with the prefix "<REC " gives 8 - 5 -
    // 1 = 2 characters, "42". When the header is just the prefix nothing more is subtracted, as
    // the unsigned length would wrap around.
    return header.substr(prefix.size(),
                         header.size() - prefix.size() - (header.size() > prefix.size() ? 1 : 0));
}

bool EndsWithSaveStamp(std::span<const std::string> lines) {
    // Walks back from the end over empty, svt and svu lines; the first other line must be the svd
    // line.
    auto line = lines.rbegin();
    while (line != lines.rend() && (line->empty() || line->starts_with("svt:") || line->starts_with("svu:")))
        ++line;
    return line != lines.rend() && line->starts_with("svd:");
}

std::vector<std::string> ListRecordFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> files;
    if (folder.empty())
        return files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        std::error_code entryError;
        // The error is tested after the size because a failed file_size returns the largest
        // number, which would pass as more than 5. One unreadable entry is left out without ending
        // the listing.
        if (entry.path().filename().string().ends_with(extension) && entry.is_regular_file(entryError) &&
            entry.file_size(entryError) > 5 && !entryError)
            files.push_back(entry.path().string());
    }
    return files;
}

void LoadRecordFiles(const std::vector<std::string>& files,
                     const std::function<bool(const std::string&)>& load,
                     const std::function<void(const std::string&)>& skip,
                     const std::function<void(int)>& progress) {
    if (files.empty())
        return;
    int reported = 0;
    if (progress)
        progress(0);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!load(files[i]))
            skip(files[i]);
        // With three files the steps are 33, 67 and 100. With 300 files the first gives 0.33,
        // rounded to 0, which was already reported and is not repeated.
        const int percent =
            static_cast<int>(std::nearbyint((i + 1) * 100.0 / static_cast<double>(files.size())));
        if (percent != reported && progress)
            progress(percent);
        reported = percent;
    }
    if (progress)
        progress(100);
}

// Calling again with the same `position` walks through one matching line after another; without a
// match it stays where it was.
const std::string* FindPrefixedLine(std::span<const std::string> lines, std::size_t& position,
                                    std::string_view prefix) {
    for (std::size_t i = position; i < lines.size(); ++i) {
        if (lines[i].starts_with(prefix)) {
            position = i + 1;
            return &lines[i];
        }
    }
    return nullptr;
}

// The test comes before the cast, which would turn 257 into 1. `high` must not exceed 255 for the
// same reason.
std::uint8_t ByteInRange(int value, int high) {
    return value >= 0 && value <= high ? static_cast<std::uint8_t>(value) : 0;
}

std::string Digits8(std::int64_t value) {
    return IntToStrPadded(8, '0', value);
}

// For "0" both calls give 0, so 0 is returned; for "x" they give 0 and 1, so there is no number.
std::optional<int> TryStrToInt(std::string_view text) {
    // Two different defaults tell a parsed 0 from a text that is no number.
    const int number = StrToIntDef(text, 0);
    if (number == 0 && StrToIntDef(text, 1) != 0)
        return std::nullopt;
    return number;
}

bool SaveRecordFile(const std::string& folder, const std::string& folder2, const std::string& name,
                    std::vector<std::string> lines) {
    if (folder.empty())
        return false;
    // Made here first so that a missing folder ends the save before the second folder is touched.
    if (!MakeFolder(folder)) {
        ReportSaveFailure(folder, name, errno);
        return false;
    }
    // `lines` is the function's own copy, so the caller's lines stay without a stamp. Both folders
    // get the same text and thus the same stamp.
    AddSaveStamp(lines);
    const std::string text = JoinCrLf(lines);
    const bool written = WriteArchiveFile(folder, name, text);
    if (!written)
        ReportSaveFailure(folder, name, errno);
    if (Settings->DoubleSave && !folder2.empty() && !WriteArchiveFile(folder2, name, text))
        ReportSaveFailure(folder2, name, errno);
    return written;
}

void DeleteRecordFiles(const std::string& folder, const std::string& folder2, const std::string& name) {
    for (const std::string& f : {folder, folder2}) {
        const std::string file = IncludeTrailingPathDelimiter(f) + name;
        // An empty folder is skipped, as the bare name would otherwise point into the working
        // directory.
        if (f.empty() || !IsPathInside(f, file))
            continue;
        ClearReadOnly(file);
        std::error_code error;
        std::filesystem::remove(file, error);
    }
}

// Rounding makes up for fractions of a day that a double cannot hold exactly; 1.5 gives 2160.
std::int64_t MinuteNumber(double date) {
    return static_cast<std::int64_t>(std::nearbyint(date * 1440));
}

} // namespace qelm
