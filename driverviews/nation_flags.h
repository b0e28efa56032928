#pragma once

// The flags that the 24-hour views draw at a country entry: 56 images of 16 × 16 for the screen and
// 56 of 39 × 39 for paper, indexed by the tachograph nation code. Images 0, 51 and 52 are empty,
// 53 and 54 the European Union, 55 the rest of the world. Built at first use, read-only afterwards.

#include "platform/ui/image_list.h"

namespace qelm {

inline constexpr int FirstFlagNation = 1;
inline constexpr int LastFlagNation = 50;

const TImageList& NationFlagImages();
const TImageList& NationFlagImagesLarge();

// True for the codes whose flag the views draw.
inline bool HasNationFlag(int nation) {
    return nation >= FirstFlagNation && nation <= LastFlagNation;
}

} // namespace qelm
