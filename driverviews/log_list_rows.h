#pragma once

// The rows of a log list as its keys tell them, and their heights: what every log view of a day
// table shares, without drawing.

#include "activityviews/log_row_kind.h"
#include "driverviews/log_list_sections.h"
#include "evaluation/driver_act_list.h"

#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TProfilesData;

// One line of a log list row: 16 pixels on screen, one printed line on paper.
inline constexpr int LogLineHeight = 16;

// Lines of an infringement row for a wrapping width; the view measures them on its canvas.
using TInfringementLineCount = std::function<int(const TDriverEventData& entry)>;

// The caption line of an infringement, then its detail lines when asked for and a profile is known.
std::vector<std::string> InfringementLines(const TDriverEventData& entry, const TProfilesData* profile,
                                           bool details);
// The multi-driver note of code 8, with the moment it refers to.
std::string InfringementNoteText(const TDriverEventData& entry);
// The one-line texts of note codes 1 to 7; empty for others.
std::string NoteCodeText(int code);

// Height of one entry of an expanded, visible day.
int DriverEntryHeight(const TDriverEventData& entry, const TLogListSections& sections,
                      const TInfringementLineCount& infringementLines);

// Height of a driver log row; `print` gives the hour scale the whole diagram's three lines.
int DriverLogRowHeight(const TActTreeRow& row, const TLogListSections& sections,
                       const TInfringementLineCount& infringementLines, bool print = false);

} // namespace qelm
