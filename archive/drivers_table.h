#pragma once

// All drivers of the archive, indexed by driver key, each kept in its own file in the drivers
// folder of the first data folder.

#include "acquisition/vu_file_summary.h"
#include "archive/driver_data.h"
#include "archive/owned_tree.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

class TDriversTable : public TVuCardHolderSink {
public:
    TDriversTable() = default;
    TDriversTable(const TDriversTable&) = delete;
    TDriversTable& operator=(const TDriversTable&) = delete;

    void Clear();
    void Reload();
    // Reads every driver file of the drivers folder. A file that cannot be read or is no valid
    // driver file is skipped, named in SkippedFiles, and never overwritten by a later save.
    void LoadAll();

    TDriverData* Find(std::string_view key) const { return FDrivers.Find(key); }
    int Count() const { return FDrivers.Count(); }
    // Takes a record whose key is new; none, the record freed, for a key already there.
    TDriverData* Add(std::unique_ptr<TDriverData> record);
    // Takes the key's record out and hands it to the caller; its file stays.
    std::unique_ptr<TDriverData> Delete(std::string_view key) { return FDrivers.Take(key); }

    // Takes the record with the card's identity when its key is new; `record` is then empty.
    void AddCardDriver(std::unique_ptr<TDriverData>& record, const TCFileData& summary);
    void AddFromCardFile(const TCFileData& summary);
    bool AddCardFile(std::string_view driverKey, const std::string& fileName, int day,
                     const std::vector<TCFileVehicle>& vehicles);
    // A card holder recorded by a vehicle unit file.
    void AddFromVehicleUnit(const std::string& driverKey, const TCardIWRecord& holder,
                            const std::string& vehicleKey, double inserted, double withdrawn) override;
    void BeginUpdate() {}
    void SaveModified();

    int CountDownloadsDue(int days) const;
    int CountLicenceChecksDue(int days) const;
    int CountInCompany(std::string_view id) const;
    int CountWithProfile(int id) const;
    void ForEachActive();
    void ForEachInCompany(std::string_view id);
    // Every driver, active or not.
    void ForEach(const std::function<void(TDriverData&)>& visit);
    void Anonymize();

    // True for the name of a driver file that exists but was not loaded.
    bool IsUnloadedFile(const std::string& fileName) const { return FUnloadedFiles.contains(fileName); }
    const std::vector<std::string>& SkippedFiles() const { return FSkippedFiles; }

    std::function<void(TDriverData&)> OnDriverAdded;
    std::function<void(TDriverData&)> OnDriverChanged;
    std::function<void(TDriverData&)> OnDriverFilesChanged;
    std::function<void(int percent)> OnLoadProgress;
    std::function<void(TDriverData&)> OnEnumerate;

private:
    // False when the file is no driver file or holds a key already loaded.
    bool LoadFile(const std::string& path);
    TDriverData* Index(std::unique_ptr<TDriverData> record);
    void Skip(const std::string& path);

    TOwnedStringTree<TDriverData> FDrivers;
    std::set<std::string> FUnloadedFiles;
    std::vector<std::string> FSkippedFiles;
};

// The one table, created by the data provider.
extern std::unique_ptr<TDriversTable> DriversTable;

} // namespace qelm
