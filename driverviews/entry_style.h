#pragma once

// How a day-table row of the log lists looks by its entry's kind: its fill, which cells it shows,
// which column lines it draws, and the texts of its caption and details columns.

#include "platform/ui/color.h"

#include <string>
#include <vector>

namespace qelm {

class TDriverEventData;

enum class TSeparatorRule { All, KmToCardFromSecondLine, NoneFromKm };

struct TEntryStyle {
    TColor Fill = clWhite;
    bool Duration = true;
    bool VehiclePlace = false;
    TSeparatorRule Separators = TSeparatorRule::All;
};

TEntryStyle EntryStyle(const TDriverEventData& entry);
// The fill of an activity row: selected over out of scope over manually added (white).
TColor ActivityFill(const TDriverEventData& entry, bool selected);
// The whole minutes, one more when more than 30 seconds are left over.
int EntryDurationMinutes(const TDriverEventData& entry);
// "Break" or "Rest" by the minutes, the other activities by kind, with the ferry/train mark.
std::string ActivityCaption(const TDriverEventData& entry, int minutes);
// The caption of a recorded entry in the activity column; empty for kinds without one.
std::string EntryCaption(const TDriverEventData& entry);
// The text after the vehicle and country in the details column. Printed rows differ in three
// kinds: the speed is truncated, the out-of-scope prefix skips no vehicle, the odometer text has
// no midnight variant.
std::string EntryDetailText(const TDriverEventData& entry, bool print);
// The period, data and country lines of a control.
std::vector<std::string> ControlLines(const TDriverEventData& entry);
// Kinds 0 to 11, 14 to 16, 20 and 21 have a caption that adds a comment; 28 and 29 a wide one.
bool HasCaptionZone(const TDriverEventData& entry);

} // namespace qelm
