#include "dialogs/outdated_files.h"
#include "acquisition/folder_monitors.h"
#include "archive/save_failures.h"
#include "startup/file_identity.h"
#include "startup/file_tools.h"
#include <filesystem>

namespace qelm {
namespace fs = std::filesystem;

bool DeleteFileForced(const std::string& path) {
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found)
        return true;
    if (status.type() != fs::file_type::directory) {
        ClearReadOnly(path);
        fs::remove(path, error);
    }
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

bool MoveOutdatedFile(const std::string& target, const std::string& sourceFolder, const std::string& name,
                      bool isCardFile) {
    const std::string source = sourceFolder + name;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(source, error)))
        return true;
    if (target.empty() || !fs::path(target).is_absolute())
        return false;
    const std::string folder = IncludeTrailingPathDelimiter(target) + (isCardFile ? "C/" : "M/");
    if (!ForceDirectories(folder, error)) {
        // A backup folder on a gone drive fails every move alike: told once, by that folder.
        ReportSaveFailure(target, "", error.value());
        return false;
    }
    if (fs::is_regular_file(folder + name, error)) {
        // Only a backup that holds these very bytes, in a file of its own in a folder that is no
        // view of the source's, replaces the source.
        if (!SameFileIdentity(source, folder + name) && SameFileBytes(source, folder + name) &&
            ProbeFolders(folder, sourceFolder) == TFolderSight::Apart)
            return DeleteFileForced(source);
        ReportBothKept(folder, name);
        return false;
    }
    if (!CopyFileData(source, folder + name, false))
        return false;
    return DeleteFileForced(source);
}

} // namespace qelm
