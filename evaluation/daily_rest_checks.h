#pragma once

// The daily rests of EC 561/2006 article 8: how much of the rest after each shift lies within the
// shift's 24-hour (team: 30-hour) window, and the reduced rests counted between weekly rests.

#include "evaluation/activity_lines.h"
#include "evaluation/infringement.h"
#include "evaluation/shift_rest.h"

namespace qelm {

// Counts the rest after every shift and reports the team, split and ferry cases.
void CheckDailyRests(const TShiftRestList& list, const TEvalLines& lines, TInfringementList& infringements);
// Runs after the weekly rests are known: numbers the reduced daily rests and reports short ones.
void CheckReducedDailyRests(const TShiftRestList& list, TInfringementList& infringements);

} // namespace qelm
