#pragma once
// The fourteen pictures, 21 pixels high, from which the page tab strip draws
// its tabs: per state (hot, normal, active) a left cap for the first tab, a
// left cap for a following tab, a 1-pixel middle strip and right caps.
#include "platform/ui/bitmap.h"

namespace qelm {

struct TPageTabPictures {
    TBitmap PageTabHotMiddle;
    TBitmap PageTabHotFirstLeft;
    TBitmap PageTabHotLeft;
    TBitmap PageTabHotRight;
    TBitmap PageTabHotRightBeforeActive;
    TBitmap PageTabNormalMiddle;
    TBitmap PageTabNormalFirstLeft;
    TBitmap PageTabNormalLeft;
    TBitmap PageTabNormalRight;
    TBitmap PageTabNormalRightBeforeActive;
    TBitmap PageTabActiveMiddle;
    TBitmap PageTabActiveFirstLeft;
    TBitmap PageTabActiveRight;
    TBitmap PageTabActiveLeft;
};

const TPageTabPictures& PageTabPictures();

// The pictures of one visible tab and where its caption goes.
struct TPageTabLook {
    const TBitmap* Left;
    const TBitmap* Middle;
    const TBitmap* Right;
    int CaptionOffset; // 21 after the first tab's cap, 12 after a following one
    TColor CaptionColor;
};

TPageTabLook PageTabLook(bool active, bool hot, bool firstVisible, bool nextVisibleIsActive);
// Caption width + caption offset + 12; the right cap does not change it.
inline int PageTabWidth(int captionWidth, const TPageTabLook& look) {
    return captionWidth + look.CaptionOffset + 12;
}

} // namespace qelm
