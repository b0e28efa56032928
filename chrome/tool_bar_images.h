#pragma once
// The four 12 × 12 radio pictures of the tool bars: 0 checked and hot,
// 1 unchecked and hot, 2 checked, 3 unchecked.
#include "platform/ui/image_list.h"

namespace qelm {

const TImageList& ToolBarRadioImages();

} // namespace qelm
