#pragma once
// The skin's progress bar: border-colour frame, orange bar.
#include "controls/flat_progress_bar.h"
#include "controls/skin_colors.h"

namespace qelm {

class TZeqProgressBar : public TFlatProgressBar {
public:
    explicit TZeqProgressBar(QWidget* owner) : TFlatProgressBar(owner, SkinBorderColor, SkinPressedColor) {}
    TColor FrameColor() const { return FFrameColor; }
    TColor BarColor() const { return FBarColor; }
};

} // namespace qelm
