#pragma once

// Vehicle unit files in a temporary folder, listed per vehicle as the M-file catalogue would.

#include "evaluation/vehicle_details.h"
#include "tests/support/temp_dir.h"

#include <map>

namespace qelm::test {

class TVehicleFileFolder : public TVehicleFileSource {
public:
    // Writes the file and lists it last for the vehicle.
    void AddFile(const std::string& vehicleKey, const std::string& fileName,
                 const std::vector<std::uint8_t>& bytes);
    // Lists a file that is not in the folder.
    void ListMissingFile(const std::string& vehicleKey, const std::string& fileName);
    void AddComment(const std::string& vehicleKey, const TCommentData& comment);

    std::vector<std::string> VehicleUnitFiles(const std::string& vehicleKey) const override;
    std::optional<std::vector<std::uint8_t>> ReadVehicleUnitFile(const std::string& fileName) const override;
    bool VehicleUnitFileExists(const std::string& fileName) const override;
    std::vector<TCommentData> VehicleComments(const std::string& vehicleKey) const override;

private:
    TTempDir FFolder;
    std::map<std::string, std::vector<std::string>> FFiles;
    std::map<std::string, std::vector<TCommentData>> FComments;
};

} // namespace qelm::test
