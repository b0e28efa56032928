#pragma once
// The drivers the card data summary report starts with selected: the report wizard reads them,
// the main window empties the set after the report ran.
#include <set>
#include <string>

namespace qelm {

extern std::set<std::string> CardOverviewDrivers;

} // namespace qelm
