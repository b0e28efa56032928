/*
 * Gives the user's folders from Qt's standard locations and makes a temporary folder closed to
 * other users. That folder is first sought under names fixed for the user, so that several runs
 * can share it, and is otherwise made new by mkdtemp. Folder paths come back with a final slash,
 * or empty when there is none.
 */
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

std::string TempBase() {
    const std::string base = QDir::tempPath().toStdString();
    return WithSlash(base.empty() || base.front() != '/' ? std::string("/tmp") : base);
}

std::string MakePrivateTempFolder() {
    const std::string shared = SharedPrivateTempFolder();
    if (!shared.empty())
        return shared;
    // mkdtemp replaces the six X in place, so `pattern` holds the real name afterwards.
    std::string pattern = TempBase() + "qelm-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

} // namespace

std::string DocumentsFolder() {
    return Location(QStandardPaths::DocumentsLocation);
}

std::string UserDataFolder() {
    return Location(QStandardPaths::GenericDataLocation);
}

std::string UserCacheFolder() {
    return Location(QStandardPaths::GenericCacheLocation);
}

bool IsPrivateFolder(const std::string& folder) {
    struct stat info {};
    // lstat does not follow a symbolic link, so a link is refused even when its target would pass.
    // Mode 0700 passes and 0750 does not.
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::string SharedPrivateTempFolder() {
    constexpr int kAlternatives = 64;
    const std::string base = TempBase() + "qelm-" + std::to_string(geteuid());
    for (int number = 0; number <= kAlternatives; ++number) {
        const std::string folder = number == 0 ? base : base + "." + std::to_string(number);
        // The result is not needed, because a folder left by an earlier run must pass the same
        // check as a new one. User 1000 gets qelm-1000, then qelm-1000.1 up to qelm-1000.64.
        mkdir(folder.c_str(), S_IRWXU);
        if (IsPrivateFolder(folder))
            return folder + "/";
    }
    return {};
}

std::string PrivateTempFolder() {
    // Chosen on the first call and kept while the process runs; an empty result is kept too.
    static const std::string folder = MakePrivateTempFolder();
    return folder;
}

} // namespace qelm
