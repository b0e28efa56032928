/*
 * Holds the one definition of the list the header declares.
 */
#include "acquisition/overview_report_drivers.h"

namespace qelm {

std::vector<std::string> OverviewReportDrivers;

} // namespace qelm
