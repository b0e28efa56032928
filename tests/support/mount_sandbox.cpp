/*
 * Gives a test its own mount namespace and makes tmpfs, bind, overlay and FUSE mounts in it. Each
 * mounting method first asks Usable(), then passes its result through Mounted(), which records the
 * folder on success. The destructor works through that record, so a mount made without Mounted()
 * would not be undone there.
 */
#include "tests/support/mount_sandbox.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qelm::test {

TMountSandbox::TMountSandbox() {
    if (geteuid() != 0)
        FWhy = "mounting needs root";
    else if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        FWhy = std::string("no mount namespace of our own: ") + std::strerror(errno);
}

TMountSandbox::~TMountSandbox() {
    // Closing the FUSE devices comes first, since it ends requests that nobody will answer and the
    // unmounts then have nothing to wait for.
    Unhang();
    // Newest first, because a later mount may lie on top of or inside an earlier one.
    for (auto it = FMounts.rbegin(); it != FMounts.rend(); ++it)
        umount2(it->c_str(), MNT_DETACH);
}

bool TMountSandbox::Mounted(bool ok, const std::string& folder) {
    if (ok)
        FMounts.push_back(folder);
    return ok;
}

bool TMountSandbox::MountTmpfs(const std::string& folder, const std::string& source) {
    return Usable() && Mounted(mount(source.c_str(), folder.c_str(), "tmpfs", 0, "size=4m") == 0, folder);
}

// Nobody reads the device: the file system's first request stays unanswered, and so does every
// look-up after it.
bool TMountSandbox::MountHungFuse(const std::string& folder, const std::string& type,
                                  const std::string& source) {
    const int device = Usable() ? open("/dev/fuse", O_RDWR | O_CLOEXEC) : -1;
    if (device < 0)
        return false;
    // Recorded before the mount is tried, so Unhang() closes the device even if mounting fails.
    FFuseDevices.push_back(device);
    // The kernel reads rootmode as octal, and 40000 is the file type of a directory.
    const std::string options = "fd=" + std::to_string(device) + ",rootmode=40000,user_id=0,group_id=0";
    return Mounted(
        mount(source.c_str(), folder.c_str(), type.c_str(), MS_NOSUID | MS_NODEV, options.c_str()) == 0,
        folder);
}

void TMountSandbox::Unhang() {
    for (int device : FFuseDevices)
        close(device);
    FFuseDevices.clear();
}

bool TMountSandbox::Bind(const std::string& source, const std::string& folder) {
    // Usable() stands first so that mount is not even called when the sandbox could not be set up.
    return Usable() && Mounted(mount(source.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0, folder);
}

bool TMountSandbox::Overlay(const std::string& lower, const std::string& upper, const std::string& work,
                            const std::string& folder) {
    const std::string options = "lowerdir=" + lower + ",upperdir=" + upper + ",workdir=" + work;
    return Usable() && Mounted(mount("overlay", folder.c_str(), "overlay", 0, options.c_str()) == 0, folder);
}

// bindfs returns once the view is mounted, leaving its server behind, which ends at the unmount.
bool TMountSandbox::BindFs(const std::string& source, const std::string& folder) {
    if (!Usable() || !FuseMissing().empty())
        return false;
    const char* argv[] = {"bindfs", source.c_str(), folder.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "bindfs", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    int status = 0;
    // The status is only meaningful if waitpid returned this child, so that is checked before the
    // exit code.
    const bool ended = waitpid(child, &status, 0) == child;
    return Mounted(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0, folder);
}

std::string TMountSandbox::FuseMissing() const {
    // Opening the device shows more than its presence: it also fails when access is refused or no
    // driver answers.
    const int fuse = open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0)
        return std::string("no FUSE: ") + std::strerror(errno);
    close(fuse);
    if (access("/usr/bin/bindfs", X_OK) != 0 && access("/usr/local/bin/bindfs", X_OK) != 0)
        return "no bindfs";
    return {};
}

bool TMountSandbox::Unmount(const std::string& folder) {
    // Searched from the back, because the same folder may be mounted twice and umount2 takes the
    // topmost, newest mount.
    const auto found = std::find(FMounts.rbegin(), FMounts.rend(), folder);
    // Without MNT_DETACH a busy mount is refused. Its entry then stays in the list for the
    // destructor.
    if (found == FMounts.rend() || umount2(folder.c_str(), 0) != 0)
        return false;
    // The base of a reverse iterator points one element past the one it names, so it is moved on
    // by one before the conversion to erase the right entry.
    FMounts.erase(std::next(found).base());
    return true;
}

} // namespace qelm::test
