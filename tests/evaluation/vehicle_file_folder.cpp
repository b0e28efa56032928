/*
 * Keeps vehicle unit files for tests in a real temporary folder, with the listing per vehicle held
 * separately in memory. Writing a file also lists it, while a name can be listed with nothing on
 * disk, so the listing and the folder may differ on purpose. Listing goes by vehicle key, but
 * reading and the existence check go by file name alone, so vehicles share one name space.
 */
#include "tests/evaluation/vehicle_file_folder.h"

#include "tests/support/samples.h"

#include <fstream>

namespace qelm::test {

void TVehicleFileFolder::AddFile(const std::string& vehicleKey, const std::string& fileName,
                                 const std::vector<std::uint8_t>& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the name is listed.
    std::ofstream(FFolder / fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    FFiles[vehicleKey].push_back(fileName);
}

void TVehicleFileFolder::ListMissingFile(const std::string& vehicleKey, const std::string& fileName) {
    FFiles[vehicleKey].push_back(fileName);
}

void TVehicleFileFolder::AddComment(const std::string& vehicleKey, const TCommentData& comment) {
    FComments[vehicleKey].push_back(comment);
}

std::vector<std::string> TVehicleFileFolder::VehicleUnitFiles(const std::string& vehicleKey) const {
    // A lookup with find adds no entry, so an unknown vehicle gives an empty list.
    const auto found = FFiles.find(vehicleKey);
    return found != FFiles.end() ? found->second : std::vector<std::string>{};
}

std::optional<std::vector<std::uint8_t>>
TVehicleFileFolder::ReadVehicleUnitFile(const std::string& fileName) const {
    return ReadFileBytes(FFolder / fileName);
}

bool TVehicleFileFolder::VehicleUnitFileExists(const std::string& fileName) const {
    return std::filesystem::exists(FFolder / fileName);
}

std::vector<TCommentData> TVehicleFileFolder::VehicleComments(const std::string& vehicleKey) const {
    const auto found = FComments.find(vehicleKey);
    return found != FComments.end() ? found->second : std::vector<TCommentData>{};
}

} // namespace qelm::test
