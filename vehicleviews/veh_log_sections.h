#pragma once

// Which parts of a vehicle's log the log list shows: the check marks of the vehicle-view menu, kept
// in the flags the driver log list has too.

#include "driverviews/log_list_sections.h"

namespace qelm {

using TVehLogSections = TLogListSections;

} // namespace qelm
