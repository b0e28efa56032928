/*
 * Reads the monotonic clock, which setting the wall clock does not move, and adds one shared
 * atomic offset, so both counts shift together.
 */
#include "platform/system/tick_count.h"

#include <atomic>
#include <ctime>

namespace qelm {
namespace {

std::atomic<std::int64_t> shift{0};

} // namespace

std::int64_t GetTickCount64() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + std::int64_t(now.tv_nsec) / 1000000 + shift.load();
}

std::uint32_t GetTickCount() {
    return static_cast<std::uint32_t>(GetTickCount64());
}

void ShiftTickCount(std::int64_t milliseconds) {
    shift = milliseconds;
}

} // namespace qelm
