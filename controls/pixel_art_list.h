#pragma once
// Image lists whose pictures are drawn in code, one drawing per index.
#include "controls/pixel_art.h"
#include <functional>
#include <span>

namespace qelm {

class TImageList;

using TPixelArtDrawing = std::function<void(TPixelArt&)>;

// Replaces the list's pictures by the drawings, each on a ground of the mask colour; an empty
// drawing leaves its index blank.
void FillFromPixelArt(TImageList& list, std::span<const TPixelArtDrawing> drawings, TColor mask);

} // namespace qelm
