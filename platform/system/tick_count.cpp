#include "platform/system/tick_count.h"

#include <ctime>

namespace qelm {

std::uint32_t GetTickCount() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto milliseconds = std::uint64_t(now.tv_sec) * 1000 + std::uint64_t(now.tv_nsec) / 1000000;
    return static_cast<std::uint32_t>(milliseconds);
}

} // namespace qelm
