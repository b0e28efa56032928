#include "platform/ui/wheel_steps.h"

namespace qelm {

int TWheelSteps::Add(int delta) {
    // A turn back drops what was gathered the other way.
    if ((delta > 0 && FRest < 0) || (delta < 0 && FRest > 0))
        FRest = 0;
    FRest += delta;
    const int steps = FRest / WheelDeltaPerStep;
    FRest -= steps * WheelDeltaPerStep;
    return steps;
}

} // namespace qelm
