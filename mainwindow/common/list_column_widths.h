#pragma once
// A list's column widths between runs: one value per column, named prefix + column number from 1.

#include <string>
#include <vector>

namespace qelm {

class TKuvoListView;

// A stored width outside 0..500 reads as the column's default.
void LoadColumnWidths(TKuvoListView& list, const std::string& prefix, const std::vector<int>& defaults);
// The widths of as many columns as there are defaults.
void SaveColumnWidths(const TKuvoListView& list, const std::string& prefix, std::size_t columns);

} // namespace qelm
