#pragma once

// The weekly rests of EC 561/2006 article 8(6) and (6a): which rests are weekly rests, the six
// 24-hour periods between them, the double weeks, the 12-day rule of coach drivers on a trip abroad,
// and the compensation of reduced weekly rests.

#include "evaluation/activity_lines.h"
#include "evaluation/infringement.h"
#include "evaluation/shift_rest.h"

namespace qelm {

class TDriverDayList;

void CheckWeeklyRests(const TShiftRestList& list, const TDriverDayList& days, const TEvalLines& lines,
                      const TVehicleTypeLookup& vehicleType, TInfringementList& infringements);

struct TTwelveDayResult {
    bool Applies = false;
    int Reason = -1; // reason code of the information record, -1 none
};
// Whether the 12-day rule applies to the trip from the first to the last evaluation line.
TTwelveDayResult TwelveDayCheck(const TEvalLines& lines, int firstLine, int lastLine,
                                const TDriverDayList& days, const TVehicleTypeLookup& vehicleType);

} // namespace qelm
