#pragma once

// The day cells of the vehicle calendar without widgets: the operating grade of a day, its colour
// and per cent, the cell colour and the marks a day shows.

#include "platform/ui/color.h"
#include "vehicleviews/veh_use_marks.h"

#include <vector>

namespace qelm {

class TVehicleDay;
struct TCalColors;

namespace vehact {
class TActListDay;
}

// The calendar shows those of the use list's marks that fit a day cell, under the same flags.
using TVehCalSections = TVehUseSections;

// What the operating grade counts; a break limit of 15, 30, 45 or 60 adds the breaks up to it.
struct TVehUsage {
    bool Drive = true;
    bool Work = true;
    bool Avail = false;
    int BreakLimit = 0;
};

int VehGradeMinutes(const TVehicleDay& day, const TVehUsage& usage);
TColor VehGradeColor(int gradeMinutes);
int VehGradePercent(int gradeMinutes);
// Without a node the weekday of the date decides; `shaded` off for paper, which shows no selection.
TColor VehCalCellColor(const TCalColors& colors, const vehact::TActListDay* node, int dayOfWeek, bool shaded);
// The mark icon indexes of a day in drawing order.
std::vector<int> VehCalDayMarks(const TVehicleDay& day, const TVehCalSections& sections);

} // namespace qelm
