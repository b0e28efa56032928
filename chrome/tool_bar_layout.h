#pragma once
// How a tool bar's entries fall back when the bar is narrow: from the last
// entry backwards, full captions become short ones, then short ones icons.
#include <span>
#include <vector>

namespace qelm {

enum TEntryDisplayMode { dmIcon = 0, dmShort = 1, dmFull = 2 };

// One mode per entry for the widths of each entry in each mode (0 for hidden
// entries) and the bar's width.
std::vector<int> ToolBarModes(std::span<const int> icon, std::span<const int> shortWidth,
                              std::span<const int> full, int width);

} // namespace qelm
