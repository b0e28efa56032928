#include "platform/instance/instance_mutex.h"

#include "platform/instance/instance_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qelm {

TInstanceMutex::TInstanceMutex(const std::string& name) {
    const std::string folder = InstanceFolder();
    if (folder.empty())
        return;
    const std::string path = folder + name + ".lock";
    FHandle = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (FHandle < 0)
        return;
    if (flock(FHandle, LOCK_EX | LOCK_NB) != 0) {
        FAlreadyExists = errno == EWOULDBLOCK;
        if (!FAlreadyExists)
            Release();
    }
}

TInstanceMutex::~TInstanceMutex() {
    Release();
}

void TInstanceMutex::Release() {
    if (FHandle < 0)
        return;
    close(FHandle); // closing the last descriptor of the file drops the lock
    FHandle = -1;
}

} // namespace qelm
