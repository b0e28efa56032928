#pragma once
// The collection of the authority and raw-file exports: which archived files are candidates for a
// period, which of them cover it, the vehicles a driver used and the drivers of a vehicle, and
// the size text of the data-verification page. The archive is reached through TExportSources so
// that the rules run on fixtures.
#include "export/export_info.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TVehicleData;

// A period read from two edits: the earlier date is From, whatever order they were entered in.
TPeriod OrderedPeriod(int a, int b);

// One archived file that may be exported.
struct TCandidate {
    std::string Path; // as the file is named on disk
    std::string FileName;
    int FirstDay = 0;
    int LastDay = 0;
};

// The files that cover fromDay..toDay, the latest first. A single file for the whole period
// wins (the one of smallest excess); else a backward walk from toDay picks, for each cursor day,
// the file ending earliest among those that reach it.
std::vector<TCandidate> SelectCoveringFiles(std::vector<TCandidate> files, int fromDay, int toDay);

// Keys of the vehicles the driver used in fromDay..toDay, in order of first use, each once.
std::vector<std::string> CollectUsedVehicles(const TDriverData& driver, int fromDay, int toDay);
std::vector<std::string> CollectUsedDrivers(const TVehicleData& vehicle, int fromDay, int toDay);

// "999 Bytes", "1.5 kB", "2.0 MB" ... in decimal units.
std::string FileSizeText(std::int64_t size);

// What the collection reads from the archive.
struct TExportSources {
    std::function<const TCFileData*(const std::string& name)> FindCFile;
    std::function<const TMFileData*(const std::string& name)> FindMFile;
    // The path of a catalogued name as the file lies on disk; empty when it is missing.
    std::function<std::string(const std::string& name)> CFilePath;
    std::function<std::string(const std::string& name)> MFilePath;
    std::function<TDriverData*(const std::string& key)> FindDriver;
    std::function<TVehicleData*(const std::string& key)> FindVehicle;

    // The program's catalogues and tables.
    static TExportSources FromArchive();
};

struct TCollectedFile {
    std::string Path;
    std::unique_ptr<TExportFileInfo> Info;
};
using TCollectedFiles = std::vector<TCollectedFile>;

// One collection run and its result; the model refers to the entries of the two lists.
class TExportCollection {
public:
    explicit TExportCollection(TExportSources sources) : FSources(std::move(sources)) {}

    void Clear();
    // "AutDrv" (drivers true) or "AutVeh" over the common period; related adds the vehicles the
    // drivers used, or the drivers of the vehicles.
    bool CollectPeriodFiles(bool drivers, const std::vector<std::string>& keys, TPeriod period, bool related);
    // "AutSmp": each record over its own ExportFrom..ExportTo; the model stays empty.
    bool CollectSimpleExportFiles(const std::vector<std::string>& driverKeys,
                                  const std::vector<std::string>& vehicleKeys);
    // "FilDrv" / "FilVeh": every archived file of the records, whatever its dates.
    bool CollectDriverRawFiles(const std::vector<std::string>& keys);
    bool CollectVehicleRawFiles(const std::vector<std::string>& keys);

    std::vector<TCandidate> DriverCandidateFiles(const TDriverData& driver, int fromDay, int toDay) const;
    std::vector<TCandidate> VehicleCandidateFiles(const TVehicleData& vehicle, int fromDay, int toDay) const;

    int FileCount() const { return static_cast<int>(CFiles.size() + MFiles.size()); }
    // The size of the first count files, card files first.
    std::int64_t SizeOfFirst(int count) const;
    std::vector<const TExportFileInfo*> MFileInfos() const;

    TCollectedFiles CFiles;
    TCollectedFiles MFiles;
    TExportInfo Info;

private:
    void AddDriverFiles(const std::string& key, TPeriod period, bool route);
    void AddVehicleFiles(const std::string& key, TPeriod period, bool route);

    TExportSources FSources;
};

} // namespace qelm
