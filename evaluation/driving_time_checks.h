#pragma once

// The driving times of EC 561/2006 articles 6 and 7 and the break rule in force before
// 2007-04-11: daily driving per shift, weekly and double-weekly driving per calendar week, and
// continuous driving with its breaks.

#include "evaluation/activity_lines.h"
#include "evaluation/infringement.h"
#include "evaluation/shift_rest.h"

namespace qelm {

// 2007-04-11, from which the break rule and the weekly limit of EC 561/2006 apply.
inline constexpr int Ec561BreakRuleDay = 39183;

void CheckDailyDriving(const TShiftRestList& list, TInfringementList& infringements);
void CheckWeeklyDriving(const TEvalLines& lines, TInfringementList& infringements);
void CheckContinuousDriving(const TEvalLines& lines, TInfringementList& infringements);

} // namespace qelm
