#pragma once
// The activity symbols: six grey pictures at 15 × 15 and six at 40 × 40 in the
// order sickness, holiday, driving, other work, break, availability, tinted
// with the activity colours into two image lists.
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"
#include <array>
#include <cstdint>
#include <span>

namespace qelm {

enum TActivitySymbol { asSickness, asHoliday, asDriving, asWork, asBreak, asAvailability };

// The twelve grey pictures: the six small ones, then the six large ones.
const std::array<TBitmap, 12>& ActivitySymbols();
// Mask 0 gives black, 255 the colour, m each channel × m / 255, truncated.
void TintMask(TBitmap& bitmap, std::span<const std::uint8_t> mask, TColor color);
// Rebuilds both lists from the current activity colours.
void BuildActivityIcons();
const TImageList& ActivityImages();
const TImageList& ActivityImagesLarge();

} // namespace qelm
