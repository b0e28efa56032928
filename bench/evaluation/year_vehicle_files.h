#pragma once

// A year of monthly vehicle unit downloads of one vehicle, each holding the 35 days before it (so
// that neighbouring files overlap), with both slots in use, card insertions, places, events and
// ten hours of detailed speed per file, served from memory as the catalogue would list them.

#include "evaluation/vehicle_details.h"

#include <map>
#include <string>
#include <vector>

namespace qelm::bench {

inline constexpr int YearFiles = 13;
// Five years of the same downloads, for the views that must stay fast far down.
inline constexpr int FiveYearFiles = 66;
inline constexpr int DownloadStep = 28;
inline const std::string YearVehicle = "013_BXY123";

class TMemoryFiles : public TVehicleFileSource {
public:
    std::vector<std::string> VehicleUnitFiles(const std::string& vehicleKey) const override;
    std::optional<std::vector<std::uint8_t>> ReadVehicleUnitFile(const std::string& fileName) const override;
    bool VehicleUnitFileExists(const std::string& fileName) const override;
    std::vector<TCommentData> VehicleComments(const std::string&) const override { return {}; }

    std::vector<std::string> Names; // oldest first, as the catalogue registers them
    std::map<std::string, std::vector<std::uint8_t>> Images;
};

// The first download is on this day; the others follow every DownloadStep days.
int FirstYearDownload();
// The first count files: the thirteen of the year unless told.
void FillYearFiles(TMemoryFiles& files, int count = YearFiles);

} // namespace qelm::bench
