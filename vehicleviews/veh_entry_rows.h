#pragma once

// How an entry row of the vehicle log list looks by its entry's kind: whether and how high it is
// shown, its fill, which cells it uses, and the texts of its activity and details columns. Plain
// rules, shared by the screen and the printout.

#include "platform/ui/color.h"
#include "vehicleviews/veh_log_sections.h"

#include <string>
#include <vector>

namespace qelm {

class TVehicleEventData;

inline constexpr TColor SelectionFill = 0xFFDFD2; // 210, 223, 255

struct TVehEntryLook {
    TColor Background = clWhite;
    bool Filled = true;
    bool Duration = false;
    bool Holder = false;
    // The km, single-driver and card-present separators start one line lower.
    bool TwoLine = false;
};

// 0 for a kind that is not shown, for a kind of the driver slot only in the co-driver block, and
// for every kind that has no row.
int VehEntryHeight(const TVehicleEventData& entry, const TVehLogSections& sections, bool coDriverSlot);
// `selected` is the selected flag of a driver-slot entry; the co-driver block passes false.
TVehEntryLook VehEntryLook(const TVehicleEventData& entry, bool fillActivities, bool selected);
// Whether the duration column shows a value, and the minutes it shows (0 when it shows none).
bool VehEntryDurationShown(const TVehicleEventData& entry);
int VehEntryShownMinutes(const TVehicleEventData& entry);
// The km column: an odometer row's reading, else a card's odometer or a distance; 0 shows none.
int VehEntryKm(const TVehicleEventData& entry);
// The text of the activity column; empty for kinds without one.
std::string VehEntryName(const TVehicleEventData& entry);
// The lines of the details column for the kinds that write their own details.
std::vector<std::string> VehEntryDetails(const TVehicleEventData& entry);
// "Maximum: 92 km/h,  Average: 85 km/h" and, on the screen, ",  Duration: …".
std::string OverspeedLine(const TVehicleEventData& entry, bool withDuration);
// The holder of the slot's card as "Surname, First names"; empty when unknown.
std::string CardHolderText(const TVehicleEventData& entry, bool coDriverSlot);
// The columns a click adds a comment in: the activity column for most kinds, up to the details
// column for an overspeeding; false for kinds without one.
bool VehEntryNameSpan(const TVehicleEventData& entry, int activityX, int activityWidth, int detailsX,
                      int& left, int& right);

} // namespace qelm
