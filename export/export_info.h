#pragma once
// What one collection of the authority export found: the period, the chosen drivers with the
// vehicles they used or the chosen vehicles with their drivers, and the exported files under the
// record they belong to. The model only refers to the file entries; the wizard's collected lists
// own them.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qelm {

struct TCFileData;
struct TMFileData;

struct TExportFileInfo {
    std::uint8_t Kind = 0; // 1 driver card file, 0 vehicle unit file
    std::string FileName;  // catalogue name, upper case, no folder
    std::int64_t FileSize = 0;
    double FileDate = 0;
    int FirstDay = 0; // first and last day with activity data, whole days
    int LastDay = 0;
    bool SignatureOk = false;

    static std::unique_ptr<TExportFileInfo> CreateCFile(const TCFileData& entry);
    static std::unique_ptr<TExportFileInfo> CreateMFile(const TMFileData& entry);
    void ClipToPeriod(int fromDay, int toDay);
};

struct TPeriod {
    int DateFrom = 0;
    int DateTo = 0;
    bool operator==(const TPeriod&) const = default;
};

// The days of fromDay..toDay that none of the covered spans holds, ascending.
std::vector<TPeriod> ComputeUncoveredPeriods(std::vector<TPeriod> covered, int fromDay, int toDay);

struct TDriverInfo;
struct TVehicleInfo;
using TExportFiles = std::vector<const TExportFileInfo*>;

struct TDriverInfo {
    std::string Key;
    TExportFiles Files;
    std::vector<std::unique_ptr<TVehicleInfo>> Vehicles;
    TVehicleInfo& AddVehicle(const std::string& key);
};

struct TVehicleInfo {
    std::string Key;
    TExportFiles Files;
    std::vector<std::unique_ptr<TDriverInfo>> Drivers;
    TDriverInfo& AddDriver(const std::string& key);
};

class TExportInfo {
public:
    void Clear();
    void Init(std::uint8_t kind, int dateFrom, int dateTo);
    TDriverInfo& AddDriver(const std::string& key);
    TVehicleInfo& AddVehicle(const std::string& key);
    void RegisterDriverKey(const std::string& key) { DriverKeys.insert(key); }
    void RegisterVehicleKey(const std::string& key) { VehicleKeys.insert(key); }
    // A chosen record of that key takes the file; else every nested one of that key does.
    void AddCFile(const std::string& driverKey, const TExportFileInfo& file);
    void AddMFile(const std::string& vehicleKey, const TExportFileInfo& file);

    int DriverKeyCount() const { return static_cast<int>(DriverKeys.size()); }
    int VehicleKeyCount() const { return static_cast<int>(VehicleKeys.size()); }
    int CFileCount() const { return static_cast<int>(CFiles.size()); }
    int MFileCount() const { return static_cast<int>(MFiles.size()); }

    std::map<std::string, const TExportFileInfo*> CFiles; // lower-case name -> entry
    std::map<std::string, const TExportFileInfo*> MFiles;
    std::set<std::string> DriverKeys;
    std::set<std::string> VehicleKeys;
    std::uint8_t Kind = 1; // 1 drivers and their vehicles, 0 vehicles and their drivers
    int DateFrom = 0;
    int DateTo = 0;
    std::vector<std::unique_ptr<TDriverInfo>> Drivers;
    std::vector<std::unique_ptr<TVehicleInfo>> Vehicles;
};

// True when a chosen record, or with relatedData one of its nested records, has no file or
// leaves a day of the model's period undocumented.
bool HasIncompleteData(const TExportInfo& info, bool relatedData);

} // namespace qelm
