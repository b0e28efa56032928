#include "platform/instance/instance_folder.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm {
namespace {

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// A folder that only this user may enter: ours, no symbolic link, no rights for group or others.
bool IsPrivateFolder(const std::string& folder) {
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// "qelm-<uid>" in the temporary folder; when another user took that name, or it lets others in,
// the first of "qelm-<uid>.1", "qelm-<uid>.2" ... that is ours or can be made. Every start of the
// user runs through the same names, so all of them meet in the same folder.
std::string PrivateTempFolder() {
    constexpr int kAlternatives = 64;
    std::error_code error;
    const std::string base =
        WithSlash(std::filesystem::temp_directory_path(error).string()) + "qelm-" + std::to_string(geteuid());
    for (int number = 0; number <= kAlternatives; ++number) {
        const std::string folder = number == 0 ? base : base + "." + std::to_string(number);
        mkdir(folder.c_str(), S_IRWXU);
        if (IsPrivateFolder(folder))
            return folder + "/";
    }
    return {};
}

} // namespace

std::string InstanceFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/')
        return WithSlash(runtime);
    return PrivateTempFolder();
}

std::string InstanceSocketPath(const std::string& className) {
    const std::string folder = InstanceFolder();
    return folder.empty() ? std::string() : folder + className + "-" + std::to_string(geteuid());
}

} // namespace qelm
