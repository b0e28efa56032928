#pragma once

// A decoded vehicle unit download filed into a vehicle's days: the activity change words moved from
// UTC into local time and built into days, then every card insertion, place, specific condition,
// event, fault, overspeeding, download, company lock and control of the file filed in its day.

#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_locks.h"

#include <memory>
#include <vector>

namespace qelm {

struct TMFileDetailsRaw;
struct TTimeZone;

// 2005-01-01 is index 0; empty places for days without a day object.
using TVehicleDays = std::vector<std::unique_ptr<TVehicleDay>>;

// The day of a day number, created empty when missing; nothing before 2005-01-01.
TVehicleDay* DayOf(TVehicleDays& days, int dayNumber);
// The day at a day number when it exists.
TVehicleDay* ExistingDay(const TVehicleDays& days, int dayNumber);

// Files one decoded download into the days. A day that already holds activity rows from a file
// built earlier keeps them; every file adds its other entries (the day passes remove duplicates).
// The change words of `details` are rewritten into local time.
void BuildDays(TVehicleDays& days, TVehicleLockList& locks, TMFileDetailsRaw& details, const TTimeZone& zone);

} // namespace qelm
