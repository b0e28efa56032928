#pragma once

// The heights of the vehicle log list's rows, from the row's key, its node's flags and the shown
// sections: what the screen and the printout share, without drawing.

#include "vehicleviews/veh_log_sections.h"

#include <string>

namespace qelm {

class TActListEntry;

inline constexpr int VehEmptyRowHeight = 16;

// The co-driver heading between the two slot blocks of a day.
inline bool IsCoDriverHeading(const std::string& key) {
    return !key.empty() && key[0] == '4';
}

// `print` gives the hour scale the three lines of scale, diagram and ticks, and the diagram and
// tick rows none.
int VehLogRowHeight(const std::string& key, const TActListEntry* node, const TVehLogSections& sections,
                    bool print = false);

} // namespace qelm
