#pragma once
// The 11 × 11 expand/collapse buttons of the status bar: a framed box with a
// triangle pointing down (expanded) or up (collapsed), per face state.
#include "platform/ui/bitmap.h"

namespace qelm {

enum TStatusButtonState { sbNormal, sbHot, sbPressed };

const TBitmap& StatusBarButton(bool expanded, TStatusButtonState state);

} // namespace qelm
