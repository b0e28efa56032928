#pragma once
// The three activity pictograms of the manual entry form, 48 x 48 pixels, black on white.
#include "platform/ui/bitmap.h"

namespace qelm {

inline constexpr int PictogramSize = 48;

// A steering wheel.
const TBitmap& DrivingPictogram();
// A bed.
const TBitmap& RestPictogram();
// A square crossed by a diagonal from its lower left to its upper right corner.
const TBitmap& AvailabilityPictogram();

} // namespace qelm
