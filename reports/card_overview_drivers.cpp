/*
 * Defines the shared set of preselected drivers, empty at start.
 */
#include "reports/card_overview_drivers.h"

namespace qelm {

std::set<std::string> CardOverviewDrivers;

} // namespace qelm
