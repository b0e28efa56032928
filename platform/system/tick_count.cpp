#include "platform/system/tick_count.h"

#include <ctime>

namespace qelm {

std::int64_t GetTickCount64() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + std::int64_t(now.tv_nsec) / 1000000;
}

std::uint32_t GetTickCount() {
    return static_cast<std::uint32_t>(GetTickCount64());
}

} // namespace qelm
