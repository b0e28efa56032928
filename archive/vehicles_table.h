#pragma once

// All vehicles of the archive, indexed by vehicle key, each kept in its own file in the vehicles
// folder of the first data folder.

#include "acquisition/card_decoder.h"
#include "archive/owned_tree.h"
#include "archive/vehicle_data.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

class TVehiclesTable : public TCardVehicleSink {
public:
    TVehiclesTable() = default;
    TVehiclesTable(const TVehiclesTable&) = delete;
    TVehiclesTable& operator=(const TVehiclesTable&) = delete;

    void Clear();
    void Reload();
    // Reads every vehicle file of the vehicles folder. A file that cannot be read or is no valid
    // vehicle file is skipped, named in SkippedFiles, and never overwritten by a later save.
    void LoadAll();

    TVehicleData* Find(std::string_view key) const { return FVehicles.Find(key); }
    int Count() const { return FVehicles.Count(); }
    // Takes a record whose key is new; none, the record freed, for a key already there.
    TVehicleData* Add(std::unique_ptr<TVehicleData> record);
    std::unique_ptr<TVehicleData> Delete(std::string_view key) { return FVehicles.Take(key); }
    void BeginUpdate() {}
    void SaveModified();

    bool AddMFile(std::string_view vehicleKey, const std::string& fileName, int day,
                  const std::vector<TMFileDriver>& drivers);
    void AddFromVehicleUnitFile(const TMFileData& summary);
    // A vehicles-used record of a card; the registration is in the card's code page.
    void AddFromCard(const std::string& vehicleKey, int nation, int codePage, const std::string& registration,
                     const std::string& driverKey, double firstUse, double lastUse) override;

    int CountDownloadsDue(int days) const;
    int CountInCompany(std::string_view id) const;
    int CountWithProfile(int id) const;
    void ForEach();
    // Every vehicle, active or not.
    void ForEach(const std::function<void(TVehicleData&)>& visit);
    void ForEachInCompany(std::string_view id);
    void Anonymize();

    bool IsUnloadedFile(const std::string& fileName) const { return FUnloadedFiles.contains(fileName); }
    const std::vector<std::string>& SkippedFiles() const { return FSkippedFiles; }

    std::function<void(TVehicleData&)> OnVehicleAdded;
    std::function<void(TVehicleData&)> OnVehicleChanged;
    std::function<void(int percent)> OnLoadProgress;
    std::function<void(TVehicleData&)> OnEnumerate;

private:
    bool LoadFile(const std::string& path);
    TVehicleData* Index(std::unique_ptr<TVehicleData> record);
    void Skip(const std::string& path);

    TOwnedStringTree<TVehicleData> FVehicles;
    std::set<std::string> FUnloadedFiles;
    std::vector<std::string> FSkippedFiles;
};

// The one table, created by the data provider.
extern std::unique_ptr<TVehiclesTable> VehiclesTable;

} // namespace qelm
