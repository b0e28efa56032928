#pragma once

// The one entry of the driving, rest and working-time evaluation of a driver: raw activity lines
// into evaluation lines, shifts and rests with their figures, and the rule checks in a fixed order.
// It keeps no state between runs.

#include "evaluation/activity_lines.h"
#include "evaluation/infringement.h"
#include "evaluation/shift_rest.h"

namespace qelm {

class TDriverDayList;
class TProfilesData;

// Infringements and the shift and rest list are filled; both belong to the caller. `vehicleType`
// answers the type of a vehicle for the 12-day rule of coach drivers.
void EvaluateDriver(const TProfilesData& profile, const TDriverDayList& days, const TActivityLines& rawLines,
                    TInfringementList& infringements, TShiftRestList& shiftRestList,
                    const TVehicleTypeLookup& vehicleType = {});
// The same from the lines' values (AppendEvalLines).
void EvaluateDriver(const TProfilesData& profile, const TDriverDayList& days, const TEvalLines& rawLines,
                    TInfringementList& infringements, TShiftRestList& shiftRestList,
                    const TVehicleTypeLookup& vehicleType = {});

void ShiftNightMinutes(TShiftData2& shift, const TEvalLines& lines, int nightFrom, int nightTo,
                       bool availNotWork);
void ShiftSums(TShiftData2& shift, const TEvalLines& lines, bool availNotWork);
void LastShiftBreakState(TShiftData2& shift, const TEvalLines& lines, bool availNotWork);

} // namespace qelm
