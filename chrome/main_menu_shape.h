#pragma once
// The rounded outlines of the main menu bar and of its drop-down, as window
// regions: corner pixels of a 6 × 6 mask are cut out.
#include <QRegion>

namespace qelm {

// The bar: the top-left corner always rounded, the bottom-left one while the drop-down is closed.
QRegion MainMenuBarRegion(int width, int height, bool dropDownOpen);
// The drop-down: the bar part of full width on top, the entry column of menuWidth below it.
QRegion MainMenuDropDownRegion(int width, int height, int menuWidth, int barHeight);

} // namespace qelm
