#include "platform/system/special_folders.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm {
namespace {

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string Location(QStandardPaths::StandardLocation location) {
    return WithSlash(QStandardPaths::writableLocation(location).toStdString());
}

// A folder another user made, or a link planted in its place, must not take our files.
bool IsOwnPrivateFolder(const std::string& folder) {
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return false;
    return (info.st_mode & 0077) == 0 || chmod(folder.c_str(), 0700) == 0;
}

std::string MakePrivateTempFolder() {
    std::string base = WithSlash(QDir::tempPath().toStdString());
    std::string folder = base + "qelm-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    if (IsOwnPrivateFolder(folder))
        return folder + "/";
    std::string pattern = base + "qelm-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

} // namespace

std::string DocumentsFolder() {
    return Location(QStandardPaths::DocumentsLocation);
}

std::string UserDataFolder() {
    return Location(QStandardPaths::GenericDataLocation);
}

std::string PrivateTempFolder() {
    static const std::string folder = MakePrivateTempFolder();
    return folder;
}

} // namespace qelm
