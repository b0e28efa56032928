/*
 * Supplies the skin's two colours to the flat progress bar.
 */
#include "controls/zeq_progress_bar.h"
#include "controls/skin_colors.h"

namespace qelm {

TZeqProgressBar::TZeqProgressBar(QWidget* owner)
    : TFlatProgressBar(owner, SkinBorderColor, SkinPressedColor) {}

} // namespace qelm
