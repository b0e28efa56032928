#include "platform/drives/volume_monitor.h"

#include <fcntl.h>
#include <libudev.h>
#include <poll.h>
#include <unistd.h>

namespace qelm {

namespace {

constexpr int kPollMs = 100;

} // namespace

TVolumeMonitor::TVolumeMonitor(std::function<void()> wake)
    : FWake(std::move(wake)), FThread([this](const std::stop_token& stop) { Run(stop); }) {}

TVolumeMonitor::~TVolumeMonitor() = default;

void TVolumeMonitor::Run(const std::stop_token& stop) {
    udev* context = udev_new();
    udev_monitor* monitor = context ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
    if (monitor) {
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "block", nullptr);
        udev_monitor_enable_receiving(monitor);
    }
    // The mount table signals a change as an exceptional condition.
    const int mounts = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    while (!stop.stop_requested()) {
        pollfd polls[2] = {{monitor ? udev_monitor_get_fd(monitor) : -1, POLLIN, 0},
                           {mounts, POLLPRI, 0}};
        if (poll(polls, 2, kPollMs) <= 0)
            continue;
        if (polls[0].revents & POLLIN)
            if (udev_device* device = udev_monitor_receive_device(monitor))
                udev_device_unref(device);
        if (polls[1].revents & (POLLPRI | POLLERR))
            lseek(mounts, 0, SEEK_SET);
        FWake();
    }
    if (mounts >= 0)
        close(mounts);
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

} // namespace qelm
