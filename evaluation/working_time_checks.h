#pragma once

// Directive 2002/15/EC and the national working-time act: weekly working time and its average,
// night work, continuous working time, breaks and the profile's national daily maximum.

#include "evaluation/activity_lines.h"
#include "evaluation/infringement.h"
#include "evaluation/shift_rest.h"

namespace qelm {

// Weeks of driving and other work; `averageWeeks` is the averaging period.
void CheckWeeklyWorkingTime(const TEvalLines& lines, int averageWeeks, TInfringementList& infringements);

void CheckNightWork(const TShiftRestList& list, const TEvalLines& lines, bool availNotWork,
                    TInfringementList& infringements);

void CheckWorkingTimeAndBreaks(const TShiftRestList& list, const TEvalLines& lines, int maxDailyWork,
                               bool shortBreaksAsWork, bool availNotWork, TInfringementList& infringements);

} // namespace qelm
