/*
 * Waits on a udev netlink socket and on the mount table, and calls the owner's function when poll
 * reports either. The constructor starts the thread last, because the thread uses both descriptors
 * without a lock. For the same reason the destructor joins it before closing them.
 */
#include "platform/drives/volume_monitor.h"

#include <fcntl.h>
#include <libudev.h>
#include <poll.h>
#include <unistd.h>

namespace qelm {

namespace {

constexpr int kPollMs = 100;

} // namespace

TVolumeMonitor::TVolumeMonitor(std::function<void()> wake) : FWake(std::move(wake)) {
    FContext = udev_new();
    FMonitor = FContext ? udev_monitor_new_from_netlink(FContext, "udev") : nullptr;
    if (FMonitor) {
        udev_monitor_filter_add_match_subsystem_devtype(FMonitor, "block", nullptr);
        udev_monitor_enable_receiving(FMonitor);
    }
    // The mount table signals a change as an exceptional condition.
    FMounts = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    FThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

TVolumeMonitor::~TVolumeMonitor() {
    FThread.request_stop();
    if (FThread.joinable())
        FThread.join();
    if (FMounts >= 0)
        close(FMounts);
    if (FMonitor)
        udev_monitor_unref(FMonitor);
    if (FContext)
        udev_unref(FContext);
}

void TVolumeMonitor::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // poll skips a negative descriptor, so if one source could not be opened the other still
        // works. The time-out lets the loop notice a stop request.
        pollfd polls[2] = {{FMonitor ? udev_monitor_get_fd(FMonitor) : -1, POLLIN, 0}, {FMounts, POLLPRI, 0}};
        if (poll(polls, 2, kPollMs) <= 0)
            continue;
        // Takes one event; others still queued keep the socket readable, so the next pass returns
        // at once.
        if (polls[0].revents & POLLIN)
            if (udev_device* device = udev_monitor_receive_device(FMonitor))
                udev_device_unref(device);
        if (polls[1].revents & (POLLPRI | POLLERR))
            lseek(FMounts, 0, SEEK_SET);
        FWake();
    }
}

} // namespace qelm
