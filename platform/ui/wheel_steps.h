#pragma once
// Turns wheel deltas into whole steps. Linux mice and touchpads deliver parts of
// a notch, so deltas are summed and each full 120 in either direction is a step.

namespace qelm {

inline constexpr int WheelDeltaPerStep = 120;

class TWheelSteps {
public:
    // The whole steps the delta completes: positive away from the user, negative towards.
    int Add(int delta);
    void Reset() { FRest = 0; }

private:
    int FRest = 0;
};

} // namespace qelm
