#pragma once

// Tells of volume changes: a udev monitor on block devices and the mount table, watched by one
// thread. The thread only wakes the owner, who then compares the mounted volumes on its own thread.

#include <functional>
#include <thread>

struct udev;
struct udev_monitor;

namespace qelm {

class TVolumeMonitor {
public:
    // `wake` runs on the monitor's thread after each change of block devices or mounts that
    // follows the construction.
    explicit TVolumeMonitor(std::function<void()> wake);
    ~TVolumeMonitor();
    TVolumeMonitor(const TVolumeMonitor&) = delete;
    TVolumeMonitor& operator=(const TVolumeMonitor&) = delete;

private:
    void Run(const std::stop_token& stop);

    std::function<void()> FWake;
    // Opened before the thread starts, so that no change after construction is missed.
    udev* FContext = nullptr;
    udev_monitor* FMonitor = nullptr;
    int FMounts = -1;
    std::jthread FThread;
};

} // namespace qelm
