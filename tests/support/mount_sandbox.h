#pragma once
// Mounts for the time of a test, in a mount namespace of the test process's own, so that the
// machine's mounts stay as they are and a crashed test leaves none behind. Needs root: without
// the right, `Usable` is false with the reason in `Why`.

#include <string>
#include <vector>

namespace qelm::test {

class TMountSandbox {
public:
    TMountSandbox();
    ~TMountSandbox();
    TMountSandbox(const TMountSandbox&) = delete;
    TMountSandbox& operator=(const TMountSandbox&) = delete;

    bool Usable() const { return FWhy.empty(); }
    const std::string& Why() const { return FWhy; }

    // Each mounts at an existing folder; true on success. Small disks of another source are
    // other file systems to the mount table.
    bool MountTmpfs(const std::string& folder, const std::string& source = "qelm");
    bool Bind(const std::string& source, const std::string& folder);
    bool Overlay(const std::string& lower, const std::string& upper, const std::string& work,
                 const std::string& folder);
    // A FUSE view of `source` at the folder through bindfs: its own device, the same files.
    bool BindFs(const std::string& source, const std::string& folder);
    bool Unmount(const std::string& folder);
    // A FUSE file system of the type ("fuse.sshfs") and source that never answers, as a share
    // whose server is gone: every look-up in it waits until the sandbox ends or `Unhang` runs.
    bool MountHungFuse(const std::string& folder, const std::string& type, const std::string& source);
    // Cuts the hung file systems off: their waiting look-ups fail.
    void Unhang();

    // Why no FUSE view can be mounted here (no /dev/fuse to open, no bindfs); empty when one can.
    std::string FuseMissing() const;

private:
    bool Mounted(bool ok, const std::string& folder);

    std::string FWhy;
    std::vector<std::string> FMounts;
    std::vector<int> FFuseDevices;
};

} // namespace qelm::test
