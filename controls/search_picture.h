#pragma once
// The 15 × 15 magnifier of the search boxes: a colour and an opacity per pixel,
// blended onto the background it is drawn on.
#include "platform/ui/color.h"
#include <array>

namespace qelm {

class TBitmap;

inline constexpr int SearchPictureSize = 15;

struct TSearchPicture {
    std::array<TColor, SearchPictureSize * SearchPictureSize> Colors{};
    std::array<int, SearchPictureSize * SearchPictureSize> Opacities{}; // 0..255
};

const TSearchPicture& SearchPicture();

// One channel of a pixel of opacity a over the background, fraction dropped.
int BlendChannel(int color, int background, int opacity);
// Fills the bitmap with the background and blends the picture onto it; grey when disabled.
void RenderSearchPicture(TBitmap& bitmap, TColor background, bool disabled);

} // namespace qelm
