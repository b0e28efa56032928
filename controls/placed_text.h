#pragma once
// One piece of a rich-text label's caption as its layout placed it.
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include <QString>

namespace qelm {

struct TPlacedText {
    QString Text;
    TRect Rect;
    TFont Font;
    TColor Background = clNone;
    int Link = 0; // the number of the link the piece belongs to, 0 outside links
};

} // namespace qelm
