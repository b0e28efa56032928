#pragma once

#include <string>
#include <vector>

namespace qelm {

// Driver keys the main window collects for the driver overview report, without
// duplicates; the report pre-selects them and the main window empties the list
// after the report ran.
extern std::vector<std::string> OverviewReportDrivers;

} // namespace qelm
