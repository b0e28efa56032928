/*
 * Answers the vehicle loader's questions from the global vehicle and file tables, the files on
 * disk and the comment list. A table that is not there, an unknown key or an unreadable file gives
 * an empty result instead of an error.
 */
#include "evaluation/archive_vehicle_files.h"

#include "archive/comments.h"
#include "archive/mfile_table.h"
#include "archive/vehicles_table.h"
#include "startup/file_tools.h"

#include <filesystem>

namespace qelm {

std::vector<std::string> TArchiveVehicleFiles::VehicleUnitFiles(const std::string& vehicleKey) const {
    std::vector<std::string> names;
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(vehicleKey) : nullptr;
    if (vehicle != nullptr)
        for (const TArchivedFile& file : vehicle->VehicleUnitFiles)
            names.push_back(file.FileName);
    return names;
}

std::optional<std::vector<std::uint8_t>>
TArchiveVehicleFiles::ReadVehicleUnitFile(const std::string& fileName) const {
    const TMFileData* summary = MFileTable ? MFileTable->Find(fileName) : nullptr;
    // A size of 0 or less is refused here, since a negative one would turn into a huge buffer in
    // the cast below.
    if (summary == nullptr || summary->FileSize <= 0)
        return std::nullopt;
    const std::string path = MFileTable->FilePath(fileName);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(summary->FileSize));
    if (path.empty() || !ReadFileBytes(path, bytes))
        return std::nullopt;
    return bytes;
}

bool TArchiveVehicleFiles::VehicleUnitFileExists(const std::string& fileName) const {
    const std::string path = MFileTable ? MFileTable->FilePath(fileName) : std::string();
    // Taking the error code keeps is_regular_file from throwing; a failed check counts as a
    // missing file.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::vector<TCommentData> TArchiveVehicleFiles::VehicleComments(const std::string& vehicleKey) const {
    TCommentList list(vehicleKey);
    list.Load();
    std::vector<TCommentData> comments;
    // Copied, because the list and its comments end with this method.
    for (const std::unique_ptr<TCommentData>& comment : list.Comments())
        comments.push_back(*comment);
    return comments;
}

} // namespace qelm
