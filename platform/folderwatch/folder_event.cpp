/*
 * Keeps the signal in an eventfd counter: Signal adds one and makes the handle readable, Reset
 * reads the counter back to zero, so several signals before a Reset count as one.
 */
#include "platform/folderwatch/folder_event.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace qelm {

TFolderEvent::TFolderEvent() : FHandle(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

TFolderEvent::~TFolderEvent() {
    if (FHandle >= 0)
        close(FHandle);
}

void TFolderEvent::Signal() {
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(FHandle, &one, sizeof one);
}

// The descriptor is non-blocking, so a Reset with nothing signalled returns at once.
void TFolderEvent::Reset() {
    std::uint64_t count = 0;
    [[maybe_unused]] ssize_t got = read(FHandle, &count, sizeof count);
}

} // namespace qelm
