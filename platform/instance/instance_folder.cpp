/*
 * Chooses the private folder for the instance lock and socket, and remembers the choice while a
 * lock is held or seen. InstanceFolders works out the candidates anew on each call, so its answer
 * can change while the program runs. Hold and LetGo pin one folder by counting holders, and
 * InstanceFolder prefers the pinned one, which keeps the socket path steady.
 */
#include "platform/instance/instance_folder.h"

#include "platform/system/special_folders.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm {
namespace {

// Guards both the folder and the count below.
std::mutex heldLock;
std::string heldFolder;
int holders = 0;

// An empty folder stays empty; a slash added to it would name the root folder.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// Beside the user's own files, where no other user can take the name first.
std::string PrivateCacheFolder() {
    const std::string cache = UserCacheFolder();
    if (cache.empty())
        return {};
    std::error_code ignored;
    std::filesystem::create_directories(cache, ignored);
    const std::string folder = cache + "qelm-instance";
    // The result is not checked, because the folder may exist already; IsPrivateFolder decides
    // whether it can be used.
    mkdir(folder.c_str(), S_IRWXU);
    return IsPrivateFolder(folder) ? folder + "/" : std::string();
}

} // namespace

std::vector<std::string> InstanceFolders() {
    std::vector<std::string> folders;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/' && IsPrivateFolder(runtime))
        folders.push_back(WithSlash(runtime));
    for (const std::string& folder : {SharedPrivateTempFolder(), PrivateCacheFolder()})
        if (!folder.empty())
            folders.push_back(folder);
    return folders;
}

std::string InstanceFolder() {
    {
        std::lock_guard guard(heldLock);
        if (holders > 0)
            return heldFolder;
    }
    const std::vector<std::string> folders = InstanceFolders();
    return folders.empty() ? std::string() : folders.front();
}

// Only the first holder sets the folder. With two holders, the first LetGo leaves the count at 1
// and the folder in place, and the second clears it.
void HoldInstanceFolder(const std::string& folder) {
    std::lock_guard guard(heldLock);
    if (holders++ == 0)
        heldFolder = folder;
}

void LetGoInstanceFolder() {
    std::lock_guard guard(heldLock);
    if (holders > 0 && --holders == 0)
        heldFolder.clear();
}

// For class "Main" and user 1000 in "/run/user/1000/" this gives "/run/user/1000/Main-1000"; empty
// when there is no folder.
std::string InstanceSocketPath(const std::string& className) {
    const std::string folder = InstanceFolder();
    return folder.empty() ? std::string() : folder + className + "-" + std::to_string(geteuid());
}

} // namespace qelm
