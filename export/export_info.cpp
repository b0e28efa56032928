/*
 * Builds the in-memory result of one export and judges whether its files document the whole
 * period. Init resets the model, then the Add methods create top-level and nested records. Files
 * come last, because AddCFile and AddMFile attach a file only to records that already exist.
 * HasIncompleteData then turns each record's files into day spans and looks for days left
 * uncovered. Records are owned through unique_ptr, while files are held as plain pointers, so the
 * file entries must outlive the model's use of them.
 */
#include "export/export_info.h"
#include "acquisition/file_records.h"
#include "platform/rtl/strings.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

int WholeDay(double date) {
    return static_cast<int>(std::floor(date));
}

std::unique_ptr<TExportFileInfo> CreateFileInfo(std::uint8_t kind, const std::string& name, std::int64_t size,
                                                double date, double first, double last) {
    auto info = std::make_unique<TExportFileInfo>();
    info->Kind = kind;
    info->FileName = name;
    info->FileSize = size;
    info->FileDate = date;
    info->FirstDay = WholeDay(first);
    info->LastDay = WholeDay(last);
    return info;
}

// The comparison is exact, including case, and the first match wins. The returned pointer survives
// growth of the list, since the vector moves only the unique_ptrs.
template <class TOwner>
TOwner* FindByKey(const std::vector<std::unique_ptr<TOwner>>& list, const std::string& key) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry->Key == key; });
    return found == list.end() ? nullptr : found->get();
}

// Top-level entries of that key take the file; without one, the first nested entry of that key
// under every top-level entry of the other kind does.
template <class TTop, class TOther, class TNested>
void RouteFile(std::vector<std::unique_ptr<TTop>>& tops, std::vector<std::unique_ptr<TOther>>& others,
               std::vector<std::unique_ptr<TNested>> TOther::*nested, const std::string& key,
               const TExportFileInfo& file) {
    if (TTop* top = FindByKey(tops, key)) {
        top->Files.push_back(&file);
        return;
    }
    // No break here: a driver nested under three vehicles gets the same file pointer in all three.
    // If nothing matches, the file stays only in the caller's name map.
    for (auto& other : others)
        if (TNested* entry = FindByKey((*other).*nested, key))
            entry->Files.push_back(&file);
}

bool LeavesGap(const TExportFiles& files, int from, int to) {
    if (files.empty())
        return true;
    std::vector<TPeriod> covered;
    for (const TExportFileInfo* file : files)
        covered.push_back({file->FirstDay, file->LastDay});
    return !ComputeUncoveredPeriods(std::move(covered), from, to).empty();
}

template <class TEntry, class TNested>
bool EntryIncomplete(const TEntry& entry, const std::vector<std::unique_ptr<TNested>>& nested,
                     const TExportInfo& info, bool relatedData) {
    if (LeavesGap(entry.Files, info.DateFrom, info.DateTo))
        return true;
    if (!relatedData)
        return false;
    // With related data requested, a record that has no nested records counts as incomplete, even
    // when its own files cover the period.
    if (nested.empty())
        return true;
    return std::any_of(nested.begin(), nested.end(),
                       [&](const auto& n) { return LeavesGap(n->Files, info.DateFrom, info.DateTo); });
}

} // namespace

std::unique_ptr<TExportFileInfo> TExportFileInfo::CreateCFile(const TCFileData& entry) {
    return CreateFileInfo(1, entry.FileName, entry.FileSize, entry.FileDate, entry.FirstActivity,
                          entry.LastActivity);
}

std::unique_ptr<TExportFileInfo> TExportFileInfo::CreateMFile(const TMFileData& entry) {
    return CreateFileInfo(0, entry.FileName, entry.FileSize, entry.FileDate, entry.FirstRecord,
                          entry.LastRecord);
}

// Can only narrow the span: 12..40 clipped to 10..30 becomes 12..30.
void TExportFileInfo::ClipToPeriod(int fromDay, int toDay) {
    FirstDay = std::max(FirstDay, fromDay);
    LastDay = std::min(LastDay, toDay);
}

// Both ends of a span are inclusive. Spans 1..10, 5..7 and 12..20 checked against 1..25 leave
// 11..11 and 21..25.
std::vector<TPeriod> ComputeUncoveredPeriods(std::vector<TPeriod> covered, int fromDay, int toDay) {
    std::vector<TPeriod> gaps;
    if (covered.empty()) {
        gaps.push_back({fromDay, toDay});
        return gaps;
    }
    // The single pass below relies on ascending start days.
    std::stable_sort(covered.begin(), covered.end(),
                     [](const TPeriod& a, const TPeriod& b) { return a.DateFrom < b.DateFrom; });
    if (fromDay < covered.front().DateFrom)
        gaps.push_back({fromDay, covered.front().DateFrom - 1});
    int reach = covered.front().DateTo;
    for (std::size_t i = 1; i < covered.size(); ++i) {
        // Adjacent spans leave no gap: after 1..10, a span starting on day 11 gives 10 > 10, which
        // is false.
        if (covered[i].DateFrom - 1 > reach)
            gaps.push_back({reach + 1, covered[i].DateFrom - 1});
        // The maximum keeps a short span inside a longer one from pulling the reach back, as 5..7
        // would after 1..10.
        reach = std::max(reach, covered[i].DateTo);
    }
    if (reach < toDay)
        gaps.push_back({reach + 1, toDay});
    return gaps;
}

// Leaves the model's VehicleKeys untouched; a nested key is counted only once RegisterVehicleKey
// is called for it.
TVehicleInfo& TDriverInfo::AddVehicle(const std::string& key) {
    Vehicles.push_back(std::make_unique<TVehicleInfo>());
    Vehicles.back()->Key = key;
    return *Vehicles.back();
}

TDriverInfo& TVehicleInfo::AddDriver(const std::string& key) {
    Drivers.push_back(std::make_unique<TDriverInfo>());
    Drivers.back()->Key = key;
    return *Drivers.back();
}

void TExportInfo::Clear() {
    *this = TExportInfo();
}

void TExportInfo::Init(std::uint8_t kind, int dateFrom, int dateTo) {
    // Must come first, as it also resets the kind and both dates to their defaults.
    Clear();
    Kind = kind;
    DateFrom = dateFrom;
    DateTo = dateTo;
}

// The key set counts a repeated key once, although each call appends a record. The reference stays
// valid as the list grows, until the model is cleared or destroyed.
TDriverInfo& TExportInfo::AddDriver(const std::string& key) {
    DriverKeys.insert(key);
    Drivers.push_back(std::make_unique<TDriverInfo>());
    Drivers.back()->Key = key;
    return *Drivers.back();
}

TVehicleInfo& TExportInfo::AddVehicle(const std::string& key) {
    VehicleKeys.insert(key);
    Vehicles.push_back(std::make_unique<TVehicleInfo>());
    Vehicles.back()->Key = key;
    return *Vehicles.back();
}

void TExportInfo::AddCFile(const std::string& driverKey, const TExportFileInfo& file) {
    // Lower-casing makes names that differ only in case share one entry, where the later file
    // replaces the earlier.
    CFiles[LowerCase(file.FileName)] = &file;
    RouteFile(Drivers, Vehicles, &TVehicleInfo::Drivers, driverKey, file);
}

void TExportInfo::AddMFile(const std::string& vehicleKey, const TExportFileInfo& file) {
    MFiles[LowerCase(file.FileName)] = &file;
    RouteFile(Vehicles, Drivers, &TDriverInfo::Vehicles, vehicleKey, file);
}

bool HasIncompleteData(const TExportInfo& info, bool relatedData) {
    for (const auto& driver : info.Drivers)
        if (EntryIncomplete(*driver, driver->Vehicles, info, relatedData))
            return true;
    for (const auto& vehicle : info.Vehicles)
        if (EntryIncomplete(*vehicle, vehicle->Drivers, info, relatedData))
            return true;
    // Also reached when both lists are empty, so a model without records is not reported as
    // incomplete.
    return false;
}

} // namespace qelm
