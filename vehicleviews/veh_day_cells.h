#pragma once

// The values of a vehicle day's band and of its co-driver heading, the icons of a collapsed day and
// the bars of a slot's diagram: which are shown and in which colour, for the screen and the paper.

#include "activityviews/log_list_paint.h"
#include "evaluation/act_list_entry.h"
#include "platform/ui/color.h"
#include "vehicleviews/veh_log_columns.h"
#include "vehicleviews/veh_log_sections.h"

#include <array>
#include <vector>

namespace qelm {

class TVehicleDay;
namespace vehact {
class TActListActivity;
}

// Driving, break, work, availability and unknown (1440 less the four), in the order of the columns.
std::vector<TLogTimeCell> VehDayTimeCells(const TVehicleDay& day, const TVehLogColumns& columns);
std::vector<TLogTimeCell> TotalsTimeCells(const TActTotals& totals, const TVehLogColumns& columns);
// Break, work, availability and unknown of the co-driver slot; the unknown time has no text when
// the three add up to a whole day.
std::vector<TLogTimeCell> CoDriverTimeCells(const TVehicleDay& day, const TVehLogColumns& columns);

// Faults, events, overspeedings, controls, company locks, ferry/train, downloads, comments.
bool VehDayIconShown(const TVehicleDay& day, const TVehLogSections& sections, int slot);
// The index of a slot's picture in the mark icon lists.
int DayIconImage(int slot);
// The index of an activity kind's picture in the symbol lists.
int ActivitySymbolImage(int kind);

// The colour of a diagram bar; false when the entry draws none. Selected bars take the darker
// colours (driving, work, availability, break) when given, unknown ones keep UnknownColor.
bool VehDiagramBarColor(const vehact::TActListActivity& row, const TVehLogSections& sections,
                        const std::array<TColor, 4>* selected, TColor& color);

} // namespace qelm
