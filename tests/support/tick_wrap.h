#pragma once
// Runs the program's tick count up to the wrap of its 32-bit form, as on a machine that has been
// up for 49.7 days: the 32-bit count wraps the given time after construction. The count runs
// true again once the object is gone.

#include "platform/system/tick_count.h"

#include <chrono>
#include <cstdint>

namespace qelm::test {

class TTickCountWrap {
public:
    explicit TTickCountWrap(std::chrono::milliseconds wrapIn) {
        const std::int64_t now = GetTickCount64();
        ShiftTickCount((((now >> 32) + 1) << 32) - wrapIn.count() - now);
    }
    ~TTickCountWrap() { ShiftTickCount(0); }
    TTickCountWrap(const TTickCountWrap&) = delete;
    TTickCountWrap& operator=(const TTickCountWrap&) = delete;
};

} // namespace qelm::test
