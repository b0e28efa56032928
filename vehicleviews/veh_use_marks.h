#pragma once

// What the vehicle use list shows of a day: its section flags (those of the driver use list), the
// mark or flag of a vehicle unit entry on the bar and the hint line of a mark. Screen, paper and
// hover choose alike.

#include "driverviews/use_list_symbols.h"

#include <string>

namespace qelm {

class TVehicleEventData;

using TVehUseSections = TUseListSections;

// The kind of a card withdrawal whose insertion is missing; the unit's list names no such kind.
inline constexpr int CardWithdrawalMissing = 28;

// Driving, work, availability and rest lie on the bar as segments.
bool IsVehActivity(const TVehicleEventData& entry);
// The section flag of an activity kind; other kinds are never shown.
bool VehActivityShown(const TVehUseSections& sections, int kind);
TBarSymbol VehBarMark(const TVehicleEventData& entry, const TVehUseSections& sections);
// As VehBarMark, but every country entry counts, whatever its nation.
bool VehHoverMark(const TVehicleEventData& entry, const TVehUseSections& sections);
// The calendar mark whose hint lists an entry of that kind, ends and out-of-scope changes among
// them; -1 for kinds the calendar does not list.
int VehCalMarkOf(int kind);
// Card events name the holder of the slot shown; a country without a flag gives an empty line.
std::string VehMarkHintLine(const TVehicleEventData& entry, bool coDriverSlot);

} // namespace qelm
