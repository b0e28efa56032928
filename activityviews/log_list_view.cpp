/*
 * Holds the two helpers of the mouse handling that don't need the list's template types: a clock
 * for spacing clicks and the hit test for expand boxes.
 */
#include "activityviews/log_list_view.h"

#include <chrono>

namespace qelm {

std::int64_t LogListTickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool InLogExpander(TLogRowKind kind, int x, int relativeY) {
    switch (kind) {
    case TLogRowKind::Year:
        // Both edges count, so the area is nine pixels wide.
        return x >= 8 && x <= 16 && relativeY >= 18 && relativeY <= 26;
    case TLogRowKind::Month:
        return x >= 24 && x <= 32 && relativeY >= 10 && relativeY <= 18;
    case TLogRowKind::Day:
        return x >= 40 && x <= 48 && relativeY >= 2 && relativeY <= 12;
    default:
        return false;
    }
}

} // namespace qelm
