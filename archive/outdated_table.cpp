/*
 * Keeps a set of file names in memory and stores it as text in one or two data folders. Names from
 * callers and from the file go through the same trimming and upper-casing, so lookups ignore case.
 * Marking a name only sets Modified; the disk changes on a save. The constructor works out the
 * paths but reads nothing, so stored names count only after Reload.
 */
#include "archive/outdated_table.h"

#include "archive/catalogue_folder.h"
#include "archive/record_file.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

#include <filesystem>
#include <vector>

namespace qelm {

std::unique_ptr<TOutdatedTable> OutdatedTable;

namespace {

constexpr const char* OutName = "Out.zqdb";

std::string Normalised(std::string_view fileName) {
    return UpperCase(Trim(fileName));
}

} // namespace

TOutdatedTable::TOutdatedTable() {
    ComputePaths();
}

void TOutdatedTable::ComputePaths() {
    OutFile = Settings ? DataFile(Settings->DataPath(), OutName) : std::string();
    OutFile2 = Settings ? DataFile(Settings->DataPath2(), OutName) : std::string();
}

void TOutdatedTable::Clear() {
    OutdatedNames.clear();
    Modified = false;
}

void TOutdatedTable::Reload() {
    // Marks not yet saved are lost here, since Clear drops them together with Modified.
    Clear();
    ComputePaths();
    LoadFile();
}

void TOutdatedTable::LoadFile() {
    std::error_code error;
    const std::string& file = std::filesystem::exists(OutFile, error) ? OutFile : OutFile2;
    std::vector<std::string> lines;
    if (file.empty() || !ReadFileLines(file, lines))
        return;
    OutdatedNames.clear();
    for (const std::string& line : lines) {
        std::string name = Normalised(line);
        if (IsValidName(name))
            OutdatedNames.insert(std::move(name));
    }
}

bool TOutdatedTable::IsOutdated(std::string_view fileName) const {
    return !OutdatedNames.empty() && OutdatedNames.contains(Normalised(fileName));
}

void TOutdatedTable::MarkOutdated(std::string_view fileName) {
    std::string name = Normalised(fileName);
    // A name already in the set leaves Modified alone, so marking it again causes no write.
    if (IsValidName(name) && OutdatedNames.insert(std::move(name)).second)
        Modified = true;
}

void TOutdatedTable::SaveIfModified() {
    if (Modified)
        Save();
}

bool TOutdatedTable::Save() {
    const std::vector<std::string> lines(OutdatedNames.begin(), OutdatedNames.end());
    if (!WriteFile(JoinCrLf(lines)))
        return false;
    // After a failed write Modified stays set, and the next SaveIfModified tries again.
    Modified = false;
    return true;
}

bool TOutdatedTable::WriteFile(const std::string& text) {
    if (OutFile.empty())
        return false;
    ClearReadOnly(OutFile);
    const bool written = WriteFileAtomic(OutFile, text);
    std::error_code error;
    // The second copy is written even if the first failed, but its own result is not reported.
    if (Settings && Settings->DoubleSave && std::filesystem::is_directory(Settings->DataPath2(), error)) {
        ClearReadOnly(OutFile2);
        WriteFileAtomic(OutFile2, text);
    }
    return written;
}

bool TOutdatedTable::IsValidName(std::string_view name) {
    // "ABCDEFGH1.DDD" passes with 13 characters and the dot at index 9; "ABCDEFGH.DDD" has only 12
    // and fails.
    const std::size_t dot = name.find('.');
    return name.size() >= 13 && dot != std::string_view::npos && dot >= 8;
}

} // namespace qelm
