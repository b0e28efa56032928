#pragma once

// The vehicle loader's view of the archive: a vehicle's files from the vehicles table, their bytes
// through the M-file catalogue from the vehicle-unit-file folder, and the vehicle's comment file.

#include "evaluation/vehicle_details.h"

namespace qelm {

class TArchiveVehicleFiles : public TVehicleFileSource {
public:
    std::vector<std::string> VehicleUnitFiles(const std::string& vehicleKey) const override;
    std::optional<std::vector<std::uint8_t>> ReadVehicleUnitFile(const std::string& fileName) const override;
    bool VehicleUnitFileExists(const std::string& fileName) const override;
    std::vector<TCommentData> VehicleComments(const std::string& vehicleKey) const override;
};

} // namespace qelm
