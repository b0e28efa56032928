/*
 * Finds the archived files for an export and gathers them, with their descriptions, in the two
 * lists of TExportCollection. For exports over a period, a record's file list is reduced to
 * candidates that overlap it, SelectCoveringFiles picks those needed to cover it, and the picks
 * are added to the lists and, if wanted, to the model in Info. The raw exports skip that choice
 * and take each file that has a catalogue entry and a path. Every collecting method clears the
 * earlier result first and returns whether any file was found.
 */
#include "export/export_collect.h"
#include "acquisition/file_records.h"
#include "archive/cfile_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/mfile_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "startup/languages.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qelm {

namespace {

int WholeDay(double date) {
    return static_cast<int>(std::floor(date));
}

// The leading zeros make texts sort like numbers: 42 becomes "000042" and stands before "000100".
// This holds from 0 to 999999 only.
std::string Padded6(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%06d", value);
    return text;
}

// Not through printf: the locale of the running program could change the separator.
std::string OneDecimal(double value) {
    // Rounds to whole tenths first and then splits them: 1.54 becomes 15 and reads "1.5 ". The
    // blank at the end separates the unit that the caller appends.
    auto tenths = static_cast<std::int64_t>(std::llround(value * 10));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " ";
}

// Both ends count, so a file that shares a single day with the period overlaps it.
bool Overlaps(const TCandidate& file, int fromDay, int toDay) {
    return file.LastDay >= fromDay && file.FirstDay <= toDay;
}

// The one candidate that holds the whole period with the least excess; none when none holds it.
const TCandidate* WholePeriodFile(const std::vector<TCandidate>& files, int fromDay, int toDay) {
    // The score is the number of days a file has beyond the period at both ends. For the period
    // 100 to 110, a file from 98 to 113 scores 3 + 2 = 5. The pointers lead into the caller's
    // vector, which must stay unchanged while the result is used.
    std::vector<std::pair<std::string, const TCandidate*>> scored;
    for (const TCandidate& file : files)
        if (file.FirstDay <= fromDay && file.LastDay >= toDay)
            scored.emplace_back(Padded6(file.LastDay - toDay + fromDay - file.FirstDay), &file);
    if (scored.empty())
        return nullptr;
    // The stable sort keeps the list order among equal scores, so the first file of the list wins
    // a tie.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return scored.front().second;
}

// The position of the candidate ending earliest among those that reach the cursor; the one ending
// latest when none does. Ties go by the position written as text, as the keys sort.
std::size_t PickAt(const std::vector<TCandidate>& files, int cursor) {
    // The offset of 500000 keeps the number positive for files that end before the cursor: three
    // days short gives 499997, ending on the cursor gives 500000. Without it, minus signs would
    // spoil the text order. In a tie, position 10 comes before position 2, because "|10" sorts
    // before "|2".
    std::vector<std::pair<std::string, std::size_t>> keys;
    for (std::size_t i = 0; i < files.size(); ++i)
        keys.emplace_back(Padded6(files[i].LastDay - cursor + 500000) + "|" + std::to_string(i), i);
    std::sort(keys.begin(), keys.end());
    // The keys run from the earliest end to the latest, so the first file that reaches the cursor
    // is the one ending soonest after it.
    for (const auto& [key, i] : keys)
        if (files[i].LastDay >= cursor)
            return i;
    // Needs at least one file, as back() on an empty vector is undefined; the loop in
    // SelectCoveringFiles tests for that.
    return keys.back().second;
}

// Serves both directions of use, vehicles of a driver and drivers of a vehicle; the three
// functions read start, end and key from a use.
template <class TUse, class FBegin, class FEnd, class FKey>
std::vector<std::string> UsedKeys(const TUse& uses, int fromDay, int toDay, FBegin begin, FEnd end,
                                  FKey key) {
    std::vector<std::string> keys;
    uses.ForEach([&](std::int32_t, const auto& use) {
        // The ends are moments with a time of day, so the start is compared with toDay + 1: a use
        // that begins at 18:00 on the last day, toDay + 0.75, still counts.
        if (begin(use) < toDay + 1 && end(use) >= fromDay &&
            std::find(keys.begin(), keys.end(), key(use)) == keys.end())
            keys.push_back(key(use));
    });
    return keys;
}

// Candidates of a record's file list, latest first; names without catalogue entry or file are left out.
template <class TSummary>
std::vector<TCandidate> CandidatesOf(const std::vector<TArchivedFile>& list,
                                     const std::function<const TSummary*(const std::string&)>& find,
                                     const std::function<std::string(const std::string&)>& pathOf,
                                     int fromDay, int toDay, double TSummary::*first,
                                     double TSummary::*last) {
    std::vector<TCandidate> candidates;
    // The walk from the back sets the order of the candidates, and with it which file wins a tie
    // in the selection.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const TSummary* entry = find(it->FileName);
        if (!entry)
            continue;
        // The member pointers name the date fields, so one template serves both file types. The
        // dates are cut to whole days before the overlap is tested.
        TCandidate file{pathOf(entry->FileName), entry->FileName, WholeDay(entry->*first),
                        WholeDay(entry->*last)};
        if (Overlaps(file, fromDay, toDay) && !file.Path.empty())
            candidates.push_back(std::move(file));
    }
    return candidates;
}

} // namespace

TPeriod OrderedPeriod(int a, int b) {
    return {std::min(a, b), std::max(a, b)};
}

// Example for the period 100 to 130 with files 120 to 135, 105 to 125 and 90 to 108: none holds
// the whole period. The cursor starts at 130 and takes the first file, moves to 120 and takes the
// second, then to 105 and takes the third, which starts before 100 and ends the walk.
std::vector<TCandidate> SelectCoveringFiles(std::vector<TCandidate> files, int fromDay, int toDay) {
    // A single file is returned as it is, without a test whether it covers or even touches the
    // period.
    if (files.size() < 2)
        return files;
    if (const TCandidate* whole = WholePeriodFile(files, fromDay, toDay))
        return {*whole};
    // Files outside the period must go before the walk, because PickAt falls back to the latest
    // ending file when none reaches the cursor.
    std::erase_if(files, [&](const TCandidate& file) { return !Overlaps(file, fromDay, toDay); });
    std::vector<TCandidate> chosen;
    int cursor = toDay;
    while (cursor >= fromDay && !files.empty()) {
        // If no file reaches the cursor, the pick jumps over the gap, so days without any file do
        // not stop the walk.
        std::size_t at = PickAt(files, cursor);
        // The pick is moved out before the erase, which shifts the later elements. Each pass
        // removes one file, so the loop comes to an end even when the cursor stays where it is.
        TCandidate pick = std::move(files[at]);
        files.erase(files.begin() + static_cast<std::ptrdiff_t>(at));
        // A pick that starts after the cursor lies inside the span already covered: skip it.
        if (pick.FirstDay > cursor)
            continue;
        // A file that starts on toDay itself does not move the cursor, yet it holds the last day,
        // so it is accepted as the first pick. Later on, a file starting on the cursor day adds
        // nothing, as the previous pick already holds that day.
        bool firstOnLastDay = pick.FirstDay == cursor && chosen.empty() && cursor == toDay;
        if (pick.FirstDay < cursor || firstOnLastDay) {
            cursor = pick.FirstDay;
            chosen.push_back(pick);
        }
        // Once a pick starts before fromDay, no earlier day of the period is left to cover.
        if (fromDay > pick.FirstDay)
            break;
    }
    return chosen;
}

std::vector<std::string> CollectUsedVehicles(const TDriverData& driver, int fromDay, int toDay) {
    return UsedKeys(
        driver.VehicleUses, fromDay, toDay, [](const TCFileVehicleUseData& use) { return use.FirstUse; },
        [](const TCFileVehicleUseData& use) { return use.LastUse; },
        [](const TCFileVehicleUseData& use) { return use.VehicleKey; });
}

// The same search from the vehicle's side, with Inserted and Withdrawn as the ends of a use.
std::vector<std::string> CollectUsedDrivers(const TVehicleData& vehicle, int fromDay, int toDay) {
    return UsedKeys(
        vehicle.DriverUses, fromDay, toDay, [](const TMFileDriverUseData& use) { return use.Inserted; },
        [](const TMFileDriverUseData& use) { return use.Withdrawn; },
        [](const TMFileDriverUseData& use) { return use.DriverKey; });
}

std::string FileSizeText(std::int64_t size) {
    if (size < 1000)
        return std::to_string(size) + " " + LangText(1767);
    static constexpr struct {
        double Limit;
        int Text;
    } units[] = {{1e6, 1768}, {1e9, 1769}, {1e12, 1770}};
    // The divisor stays a factor of 1000 below the limit being tested. 2500000 bytes fail the
    // limit 1e6, the divisor grows to 1e6, and the limit 1e9 then gives 2.5 with text 1769.
    double divisor = 1000;
    for (const auto& unit : units) {
        if (static_cast<double>(size) < unit.Limit)
            return OneDecimal(static_cast<double>(size) / divisor) + LangText(unit.Text);
        divisor *= 1000;
    }
    // Reached from 1e12 bytes upwards; the divisor has by then grown to 1e12.
    return OneDecimal(static_cast<double>(size) / divisor) + LangText(1771);
}

TExportSources TExportSources::FromArchive() {
    // The tables may not exist yet (no data folder): then nothing is found.
    TExportSources sources;
    // These functions capture nothing and look at the table pointers on each call, so a table
    // created after this object is found as well.
    sources.FindCFile = [](const std::string& name) -> const TCFileData* {
        return CFileTable ? CFileTable->Find(name) : nullptr;
    };
    sources.FindMFile = [](const std::string& name) -> const TMFileData* {
        return MFileTable ? MFileTable->Find(name) : nullptr;
    };
    sources.CFilePath = [](const std::string& name) {
        return CFileTable ? CFileTable->FilePath(name) : std::string();
    };
    sources.MFilePath = [](const std::string& name) {
        return MFileTable ? MFileTable->FilePath(name) : std::string();
    };
    sources.FindDriver = [](const std::string& key) {
        return DriversTable ? DriversTable->Find(key) : nullptr;
    };
    sources.FindVehicle = [](const std::string& key) {
        return VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    };
    return sources;
}

void TExportCollection::Clear() {
    // The model refers to entries owned by the two lists, so it is emptied before they are.
    Info.Clear();
    CFiles.clear();
    MFiles.clear();
}

std::vector<TCandidate> TExportCollection::DriverCandidateFiles(const TDriverData& driver, int fromDay,
                                                                int toDay) const {
    return CandidatesOf<TCFileData>(driver.CardFiles, FSources.FindCFile, FSources.CFilePath, fromDay, toDay,
                                    &TCFileData::FirstActivity, &TCFileData::LastActivity);
}

std::vector<TCandidate> TExportCollection::VehicleCandidateFiles(const TVehicleData& vehicle, int fromDay,
                                                                 int toDay) const {
    return CandidatesOf<TMFileData>(vehicle.VehicleUnitFiles, FSources.FindMFile, FSources.MFilePath, fromDay,
                                    toDay, &TMFileData::FirstRecord, &TMFileData::LastRecord);
}

// Adds the files that cover the period for one driver; an unknown key adds nothing. With route
// false the files are only listed and the model is left alone.
void TExportCollection::AddDriverFiles(const std::string& key, TPeriod period, bool route) {
    const TDriverData* driver = FSources.FindDriver(key);
    if (!driver)
        return;
    auto chosen = SelectCoveringFiles(DriverCandidateFiles(*driver, period.DateFrom, period.DateTo),
                                      period.DateFrom, period.DateTo);
    for (TCandidate& file : chosen) {
        // The lookup is used without a test because a candidate exists only if the same name was
        // found in the catalogue before.
        CFiles.push_back({file.Path, TExportFileInfo::CreateCFile(*FSources.FindCFile(file.FileName))});
        // The model gets the object behind the unique_ptr. That object stays in place when CFiles
        // grows and moves its elements, so earlier references remain valid.
        if (route)
            Info.AddCFile(key, *CFiles.back().Info);
    }
}

void TExportCollection::AddVehicleFiles(const std::string& key, TPeriod period, bool route) {
    const TVehicleData* vehicle = FSources.FindVehicle(key);
    if (!vehicle)
        return;
    auto chosen = SelectCoveringFiles(VehicleCandidateFiles(*vehicle, period.DateFrom, period.DateTo),
                                      period.DateFrom, period.DateTo);
    for (TCandidate& file : chosen) {
        // As for card files, the name was already found when the candidate was made, and the list
        // owns the description that the model refers to.
        MFiles.push_back({file.Path, TExportFileInfo::CreateMFile(*FSources.FindMFile(file.FileName))});
        if (route)
            Info.AddMFile(key, *MFiles.back().Info);
    }
}

// Works in two passes: first the model entries and the keys of both kinds are gathered, then the
// files are fetched per key. A vehicle used by two drivers is thus linked to both, but its files
// are collected once.
bool TExportCollection::CollectPeriodFiles(bool drivers, const std::vector<std::string>& keys, TPeriod period,
                                           bool related) {
    Clear();
    Info.Init(drivers ? 1 : 0, period.DateFrom, period.DateTo);
    std::vector<std::string> driverKeys, vehicleKeys;
    auto addOnce = [](std::vector<std::string>& list, const std::string& key) {
        if (std::find(list.begin(), list.end(), key) == list.end())
            list.push_back(key);
    };
    for (const std::string& key : keys) {
        if (drivers) {
            TDriverInfo& entry = Info.AddDriver(key);
            addOnce(driverKeys, key);
            const TDriverData* driver = FSources.FindDriver(key);
            // An unknown driver keeps its entry in the model; it merely brings no vehicles and no
            // files.
            if (!related || !driver)
                continue;
            for (const std::string& vehicle : CollectUsedVehicles(*driver, period.DateFrom, period.DateTo)) {
                // The entry is used again after each RegisterVehicleKey call, so registering a key
                // must not move the driver entries.
                entry.AddVehicle(vehicle);
                Info.RegisterVehicleKey(vehicle);
                addOnce(vehicleKeys, vehicle);
            }
        } else {
            TVehicleInfo& entry = Info.AddVehicle(key);
            addOnce(vehicleKeys, key);
            const TVehicleData* vehicle = FSources.FindVehicle(key);
            if (!related || !vehicle)
                continue;
            for (const std::string& driver : CollectUsedDrivers(*vehicle, period.DateFrom, period.DateTo)) {
                entry.AddDriver(driver);
                Info.RegisterDriverKey(driver);
                addOnce(driverKeys, driver);
            }
        }
    }
    for (const std::string& key : driverKeys)
        AddDriverFiles(key, period, true);
    for (const std::string& key : vehicleKeys)
        AddVehicleFiles(key, period, true);
    // False means only that no file was found; the model still holds the entries made above.
    return FileCount() > 0;
}

bool TExportCollection::CollectSimpleExportFiles(const std::vector<std::string>& driverKeys,
                                                 const std::vector<std::string>& vehicleKeys) {
    Clear();
    // Each record brings its own period, so the files are selected per key and not over one common
    // span.
    for (const std::string& key : driverKeys)
        if (const TDriverData* driver = FSources.FindDriver(key))
            AddDriverFiles(key, OrderedPeriod(WholeDay(driver->ExportFrom), WholeDay(driver->ExportTo)),
                           false);
    for (const std::string& key : vehicleKeys)
        if (const TVehicleData* vehicle = FSources.FindVehicle(key))
            AddVehicleFiles(key, OrderedPeriod(WholeDay(vehicle->ExportFrom), WholeDay(vehicle->ExportTo)),
                            false);
    return FileCount() > 0;
}

namespace {

// Keeps the order of the record's list and applies no dates. A name without a catalogue entry gets
// an empty path, so the one test below also guards the use of entry.
template <class TSummary, class FCreate>
void CollectRaw(const std::vector<TArchivedFile>& list,
                const std::function<const TSummary*(const std::string&)>& find,
                const std::function<std::string(const std::string&)>& pathOf, FCreate create,
                TCollectedFiles& into) {
    for (const TArchivedFile& file : list) {
        const TSummary* entry = find(file.FileName);
        std::string path = entry ? pathOf(entry->FileName) : std::string();
        if (!path.empty())
            into.push_back({path, create(*entry)});
    }
}

} // namespace

bool TExportCollection::CollectDriverRawFiles(const std::vector<std::string>& keys) {
    Clear();
    for (const std::string& key : keys)
        if (const TDriverData* driver = FSources.FindDriver(key))
            CollectRaw<TCFileData>(driver->CardFiles, FSources.FindCFile, FSources.CFilePath,
                                   &TExportFileInfo::CreateCFile, CFiles);
    return FileCount() > 0;
}

bool TExportCollection::CollectVehicleRawFiles(const std::vector<std::string>& keys) {
    Clear();
    for (const std::string& key : keys)
        if (const TVehicleData* vehicle = FSources.FindVehicle(key))
            CollectRaw<TMFileData>(vehicle->VehicleUnitFiles, FSources.FindMFile, FSources.MFilePath,
                                   &TExportFileInfo::CreateMFile, MFiles);
    return FileCount() > 0;
}

// The count runs on from the first list into the second: with three card files and a count of 4,
// the first vehicle file is added too. A count above the number of files gives the total, and zero
// or less gives 0.
std::int64_t TExportCollection::SizeOfFirst(int count) const {
    std::int64_t size = 0;
    for (const TCollectedFiles* list : {&CFiles, &MFiles})
        for (const TCollectedFile& file : *list)
            if (count-- > 0)
                size += file.Info->FileSize;
    return size;
}

// The pointers stay owned by MFiles and are valid only until the collection is cleared or filled
// again.
std::vector<const TExportFileInfo*> TExportCollection::MFileInfos() const {
    std::vector<const TExportFileInfo*> infos;
    for (const TCollectedFile& file : MFiles)
        infos.push_back(file.Info.get());
    return infos;
}

} // namespace qelm
