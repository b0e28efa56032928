/*
 * Mounts one folder over another and undoes it on destruction; a failure is kept as a reason, not
 * thrown.
 */
#include "tests/support/bind_mount.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qelm::test {

TBindMount::TBindMount(const std::filesystem::path& source, const std::filesystem::path& target)
    : FTarget(target) {
    if (geteuid() != 0) {
        FReason = "the tests do not run as root";
        return;
    }
    FMounted = mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (!FMounted)
        FReason = std::strerror(errno);
}

TBindMount::~TBindMount() {
    // MNT_DETACH removes the mount from the tree even while something still uses it.
    if (FMounted)
        umount2(FTarget.c_str(), MNT_DETACH);
}

} // namespace qelm::test
