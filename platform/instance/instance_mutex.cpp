#include "platform/instance/instance_mutex.h"

#include "platform/instance/instance_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qelm {
namespace {

// Another process holds the lock file; a file that is not there is held by nobody.
bool HeldElsewhere(const std::string& path) {
    const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0)
        return false;
    const bool held = flock(handle, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(handle);
    return held;
}

} // namespace

TInstanceMutex::TInstanceMutex(const std::string& name) {
    const std::vector<std::string> folders = InstanceFolders();
    for (const std::string& folder : folders)
        if (TakeOrFind(folder + name + ".lock")) {
            FFolder = folder;
            break;
        }
    // A start that saw the folders otherwise, before one of them was made or mended, holds its
    // lock in another of them.
    for (const std::string& folder : folders)
        if (Held() && folder != FFolder && HeldElsewhere(folder + name + ".lock")) {
            CloseLock();
            FAlreadyExists = true;
            FFolder = folder;
        }
    if (!FFolder.empty())
        HoldInstanceFolder(FFolder);
}

TInstanceMutex::~TInstanceMutex() {
    Release();
}

bool TInstanceMutex::TakeOrFind(const std::string& path) {
    FHandle = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (FHandle >= 0 && flock(FHandle, LOCK_EX | LOCK_NB) == 0)
        return true;
    FAlreadyExists = FHandle >= 0 && errno == EWOULDBLOCK;
    CloseLock();
    return FAlreadyExists;
}

void TInstanceMutex::CloseLock() {
    if (FHandle < 0)
        return;
    close(FHandle); // closing the last descriptor of the file drops the lock
    FHandle = -1;
}

void TInstanceMutex::Release() {
    CloseLock();
    if (!FFolder.empty()) {
        FFolder.clear();
        LetGoInstanceFolder();
    }
}

} // namespace qelm
