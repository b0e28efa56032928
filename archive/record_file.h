#pragma once

// The archive's text files of three-letter keys: lines ended by CR LF when written, by CR, LF or
// CR LF when read; after a header line every line is a key, ":" and a value.

#include "startup/atomic_file.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

std::vector<std::string> SplitFileLines(std::string_view bytes);
// False when the file cannot be read.
bool ReadFileText(const std::string& file, std::string& bytes);
// False when the file cannot be read.
bool ReadFileLines(const std::string& file, std::vector<std::string>& lines);
// Each line followed by CR LF.
std::string JoinCrLf(std::span<const std::string> lines);

// Values looked up by key over the lines after the header: the first line whose fourth character
// is its first ":" and whose first three characters are the key gives the value, trimmed.
class TRecordLines {
public:
    explicit TRecordLines(std::span<const std::string> lines) : FLines(lines) {}

    bool Has(std::string_view key) const;
    std::string Text(std::string_view key) const;
    // The default when the key is missing or its value is no decimal integer.
    int Int(std::string_view key, int defaultValue = 0) const;
    double Date(std::string_view key) const { return Int(key); }

private:
    const std::string* Line(std::string_view key) const;

    std::span<const std::string> FLines;
};

// Appends "key:value".
void AddValue(std::vector<std::string>& lines, std::string_view key, std::string_view value);
void AddValue(std::vector<std::string>& lines, std::string_view key, std::int64_t value);
// Only when the text is not empty or the number not 0.
void AddOptional(std::vector<std::string>& lines, std::string_view key, std::string_view value);
void AddOptional(std::vector<std::string>& lines, std::string_view key, std::int64_t value);
// A date as its day number, only when it has one.
void AddOptionalDate(std::vector<std::string>& lines, std::string_view key, double date);
// The svd, svt and svu lines that close a record file: day, second of the day and user of the save.
void AddSaveStamp(std::vector<std::string>& lines);

// Writes the bytes whole to folder + name, creating the folder with its parents; false when the
// folder cannot be made, the name would leave the folder, or the write fails, and errno then
// tells why. The file it replaces stays as it was until the new one is complete.
bool WriteArchiveFile(const std::string& folder, const std::string& name, std::string_view bytes,
                      const TWrittenFileCheck& check = {});

// Keeps a copy of each of the files that exists as "<file>.damaged", replacing an older copy, so
// that a save over a file that was read only in part loses nothing; false when a copy failed.
bool KeepDamagedCopies(std::initializer_list<std::string> files);

// The number of a text as StrToIntDef reads it; none when it is no number.
std::optional<int> TryStrToInt(std::string_view text);

// The key of a record file's header line "<prefix" key ">"; none when the file is shorter than
// five lines, its first line does not begin with the prefix, or it is not closed by its save stamp.
std::optional<std::string> HeaderKey(std::span<const std::string> lines, std::string_view prefix);
// True when an "svd:" line follows the content, with nothing after it but the svt and svu lines:
// every save writes them last, so a file without them was cut short.
bool EndsWithSaveStamp(std::span<const std::string> lines);

// The files of the folder whose names end in the extension and that are larger than 5 bytes, in
// the order the file system lists them.
std::vector<std::string> ListRecordFiles(const std::string& folder, std::string_view extension);
// Loads each file in turn, handing those that `load` refuses to `skip`, and reports the progress
// in percent: 0 first, a new value after each file, 100 last. Nothing at all for no files.
void LoadRecordFiles(const std::vector<std::string>& files,
                     const std::function<bool(const std::string&)>& load,
                     const std::function<void(const std::string&)>& skip,
                     const std::function<void(int)>& progress);

// The first line from `position` on that begins with the prefix; `position` moves past it when
// one is found.
const std::string* FindPrefixedLine(std::span<const std::string> lines, std::size_t& position,
                                    std::string_view prefix);
// The value when it lies in 0..high, else 0.
std::uint8_t ByteInRange(int value, int high);
// Eight decimal digits with leading zeros.
std::string Digits8(std::int64_t value);

// Writes a record file, closed by its save stamp, into the first folder and, with DoubleSave
// on, into the second; true when the first was written. Nothing is written when the first
// folder cannot be made; a failure in the second does not change the result. Every failure is
// reported to the save-failure sink.
bool SaveRecordFile(const std::string& folder, const std::string& folder2, const std::string& name,
                    std::vector<std::string> lines);
// Deletes the record file from both folders, write-protected or not; errors are ignored.
void DeleteRecordFiles(const std::string& folder, const std::string& folder2, const std::string& name);

// A day number of a date: its whole part.
inline std::int32_t DayNumber(double date) {
    return static_cast<std::int32_t>(date);
}
// A minute number as files hold it: the date-time times 1440, rounded.
std::int64_t MinuteNumber(double date);

} // namespace qelm
