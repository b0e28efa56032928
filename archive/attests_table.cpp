/*
 * Keeps the attestations in memory by driver and mirrors each driver's list in one file. LoadAll
 * reads the files and LoadFromLines sorts their blocks into the lists by the key in the header,
 * not by the file name. Add and Delete change a list, mark it modified and save it at once,
 * rewriting the driver's whole file. The lists own their attestations, so pointers handed out by
 * the find methods hold only until the attestation is deleted or the table is cleared.
 */
#include "archive/attests_table.h"

#include "archive/record_file.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "startup/text_tools.h"

#include <algorithm>
#include <filesystem>

namespace qelm {

std::unique_ptr<TAttestsTable> AttestsTable;

namespace {

constexpr std::string_view Header = "<ZEQATT_";
constexpr std::size_t DriverKeyLength = 18;

std::string FileNameOf(const std::string& driverKey) {
    return SafeFileName(driverKey) + ".zqatt";
}

// Replaces the driver's file in one folder: the lines when there are any, else no file at all.
bool ReplaceFile(const std::string& folder, const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = IncludeTrailingPathDelimiter(folder) + name;
    if (!lines.empty())
        return WriteArchiveFile(IncludeTrailingPathDelimiter(folder), name, JoinCrLf(lines));
    std::error_code error;
    ClearReadOnly(path);
    // Removing a file that does not exist sets no error, so an empty list that never had a file
    // also counts as saved.
    std::filesystem::remove(path, error);
    return !error;
}

} // namespace

void TAttestList::Add(std::unique_ptr<TAttestData> attestation) {
    FAttestations.push_back(std::move(attestation));
}

std::unique_ptr<TAttestData> TAttestList::Remove(const TAttestData* attestation) {
    // The search compares addresses, not contents, so the caller must pass the very object the
    // list holds.
    const auto found = std::ranges::find(FAttestations, attestation, &std::unique_ptr<TAttestData>::get);
    if (found == FAttestations.end())
        return nullptr;
    std::unique_ptr<TAttestData> removed = std::move(*found);
    FAttestations.erase(found);
    return removed;
}

TAttestData* TAttestList::FindById(std::string_view id) const {
    for (const auto& attestation : FAttestations)
        if (attestation->Id == id)
            return attestation.get();
    return nullptr;
}

TAttestData* TAttestList::FindOverlapping(double from, double to) const {
    // Both ends are inclusive: a period from 10 to 12 is found for a query from 12 to 14.
    for (const auto& attestation : FAttestations)
        if (attestation->PeriodTo >= from && attestation->PeriodFrom <= to)
            return attestation.get();
    return nullptr;
}

void TAttestList::Insert(std::size_t index, std::unique_ptr<TAttestData> attestation) {
    // An index past the end is cut to the size, so the attestation is then appended.
    FAttestations.insert(FAttestations.begin() + std::ptrdiff_t(std::min(index, FAttestations.size())),
                         std::move(attestation));
}

bool TAttestList::Save() {
    // An unchanged list, or a program without settings, has nothing to write and counts as
    // success.
    if (!Modified || !Settings)
        return true;
    std::vector<std::string> lines;
    for (const auto& attestation : FAttestations)
        attestation->WriteLines(lines);
    const std::string name = FileNameOf(DriverKey);
    const bool saved = ReplaceFile(Settings->AttestsPath(), name, lines);
    // After a failed write the mark stays, so the next Save tries again.
    if (saved)
        Modified = false;
    // The second copy is attempted even when the main file failed, and its outcome does not change
    // the result.
    if (Settings->DoubleSave && ForceDirectories(Settings->AttestsPath2()))
        ReplaceFile(Settings->AttestsPath2(), name, lines);
    return saved;
}

void TAttestsTable::Reload() {
    // LoadAll only adds to the lists; without this step each attestation on disk would appear
    // twice.
    Clear();
    LoadAll();
}

void TAttestsTable::Clear() {
    FLists.clear();
}

TAttestList* TAttestsTable::FindList(std::string_view driverKey) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = FLists.find(driverKey);
    return found == FLists.end() ? nullptr : found->second.get();
}

int TAttestsTable::CountFor(std::string_view driverKey) const {
    const TAttestList* list = FindList(driverKey);
    return list ? static_cast<int>(list->Attestations().size()) : 0;
}

TAttestList& TAttestsTable::ListOf(const std::string& driverKey) {
    // The lookup creates an empty slot for an unknown driver, which is filled right away so that
    // no null list stays in the map.
    auto& list = FLists[driverKey];
    if (!list)
        list = std::make_unique<TAttestList>(driverKey);
    return *list;
}

void TAttestsTable::Add(const std::string& driverKey, std::unique_ptr<TAttestData> attestation) {
    TAttestList& list = ListOf(driverKey);
    list.Add(std::move(attestation));
    list.Modified = true;
    list.Save();
}

std::unique_ptr<TAttestData> TAttestsTable::Delete(std::string_view driverKey,
                                                   const TAttestData* attestation) {
    TAttestList* list = FindList(driverKey);
    if (!list)
        return nullptr;
    const auto& items = list->Attestations();
    // The place must be taken before Remove closes the gap, so that a failed save can put the
    // attestation back where it was.
    const std::size_t index = std::size_t(
        std::ranges::find(items, attestation, &std::unique_ptr<TAttestData>::get) - items.begin());
    std::unique_ptr<TAttestData> removed = list->Remove(attestation);
    if (!removed)
        return nullptr;
    list->Modified = true;
    if (list->Save())
        return removed;
    list->Insert(index, std::move(removed));
    list->Modified = false;
    return nullptr;
}

TAttestData* TAttestsTable::Find(std::string_view driverKey, std::string_view id) const {
    const TAttestList* list = FindList(driverKey);
    return list ? list->FindById(id) : nullptr;
}

void TAttestsTable::LoadAll() {
    if (!Settings)
        return;
    std::vector<std::string> files = ListRecordFiles(Settings->AttestsPath(), ".zqatt");
    // A fixed order, so that the attestations of a driver found in several files keep their order.
    std::ranges::sort(files, [](const std::string& a, const std::string& b) {
        // Upper case decides first and the bytes break ties, so files that differ only in letter
        // case also have a definite order.
        const std::string upperA = UpperCase(a), upperB = UpperCase(b);
        return upperA != upperB ? upperA < upperB : a < b;
    });
    auto load = [this](const std::string& file) {
        std::vector<std::string> lines;
        // A file that cannot be read adds nothing, and load returns true all the same.
        if (ReadFileLines(file, lines))
            LoadFromLines(lines);
        return true;
    };
    LoadRecordFiles(
        files, load, [](const std::string&) {}, OnLoadProgress);
}

void TAttestsTable::LoadFromLines(const std::vector<std::string>& lines) {
    // The pointer stays valid while the list grows, because the vector moves the owning pointers
    // and not the attestations. It is null until the first header, so lines before it are ignored.
    TAttestData* current = nullptr;
    for (const std::string& line : lines) {
        // Three letters and a colon without a value carry nothing; the test also makes the access
        // to line[3] below valid.
        if (line.size() <= 4)
            continue;
        if (line.starts_with(Header)) {
            const std::string driverKey = line.substr(Header.size(), DriverKeyLength);
            // The constructor gives an id made from the current time, which the block's "fid" line
            // then replaces. Modified stays false, as the list only repeats what is on disk.
            auto attestation = std::make_unique<TAttestData>(driverKey);
            current = attestation.get();
            ListOf(driverKey).Add(std::move(attestation));
        } else if (current && line[3] == ':') {
            const std::string value = Trim(std::string_view(line).substr(4));
            if (!value.empty())
                current->SetValue(LowerCase(line.substr(0, 3)), value);
        }
    }
}

} // namespace qelm
