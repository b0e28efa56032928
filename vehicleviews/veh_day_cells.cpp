/*
 * Turns the minutes of a vehicle day, its co-driver slot or a set of totals into time cells, and
 * decides which icons and diagram bars appear. The time functions put their values in one fixed
 * order and pass them to LogTimeCells with matching column edges. The icon and bar functions
 * combine what the day or entry holds with the sections switched on, and keep no state.
 */
#include "vehicleviews/veh_day_cells.h"

#include "evaluation/vehicle_act_list.h"
#include "evaluation/vehicle_day.h"
#include "startup/look_values.h"

#include <array>

namespace qelm {

namespace {

// The order driving, break, work, availability, unknown is shared with Rights and with the value
// lists below; changing it in one place would put times in the wrong column.
std::array<int, 5> BoxLefts(const TVehLogColumns& k) {
    return {k.DrivingBoxX, k.BreakBoxX, k.WorkBoxX, k.AvailBoxX, k.UnknownBoxX};
}

std::array<int, 5> Rights(const TVehLogColumns& k) {
    return {k.DrivingRight, k.BreakRight, k.WorkRight, k.AvailRight, k.UnknownRight};
}

} // namespace

std::vector<TLogTimeCell> VehDayTimeCells(const TVehicleDay& day, const TVehLogColumns& k) {
    // What the four kinds leave of the day's 1440 minutes: 300, 600, 120 and 60 add up to 1080 and
    // leave 360.
    const int unknown = 1440 - day.DriveMinutes - day.RestMinutes - day.WorkMinutes - day.AvailMinutes;
    return LogTimeCells({day.DriveMinutes, day.RestMinutes, day.WorkMinutes, day.AvailMinutes, unknown}, BoxLefts(k),
                        Rights(k));
}

std::vector<TLogTimeCell> TotalsTimeCells(const TActTotals& t, const TVehLogColumns& k) {
    return LogTimeCells({t.Driving, t.Rest, t.Work, t.Availability, t.Unknown}, BoxLefts(k), Rights(k));
}

std::vector<TLogTimeCell> CoDriverTimeCells(const TVehicleDay& day, const TVehLogColumns& k) {
    const int known = day.CoRestMinutes + day.CoWorkMinutes + day.CoAvailMinutes;
    // The leading 0 holds the driving column's place so that the others meet their own edges; that
    // cell is then removed.
    std::vector<TLogTimeCell> cells = LogTimeCells(
        {0, day.CoRestMinutes, day.CoWorkMinutes, day.CoAvailMinutes, 1440 - known}, BoxLefts(k), Rights(k));
    cells.erase(cells.begin());
    cells.back().TextShown = known != 1440;
    return cells;
}

bool VehDayIconShown(const TVehicleDay& day, const TVehLogSections& s, int slot) {
    switch (slot) {
    case 0:
        // A day without any activity data also shows the fault icon, even if no fault is recorded.
        return s.Faults && (day.HasFaults || day.HasNoActivityData());
    case 1:
        return s.Events && day.HasEvents;
    case 2:
        return s.Overspeedings && day.HasOverspeeds;
    case 3:
        return s.Controls && day.HasControl;
    case 4:
        return s.Locks && day.HasLocks;
    case 5:
        return s.FerryTrain && day.HasFerryTrain;
    case 6:
        return s.Downloads && day.HasDownload;
    case 7:
        return s.Comments && day.HasComment;
    default:
        return false;
    }
}

int DayIconImage(int slot) {
    constexpr int images[] = {1, 0, 4, 3, 2, 7, 6, 10};
    // An unknown slot gives 0, which is also the picture of slot 1, so callers cannot detect a
    // wrong slot from the result.
    return slot >= 0 && slot < 8 ? images[slot] : 0;
}

int ActivitySymbolImage(int kind) {
    constexpr int symbols[] = {1, 3, 2, 0, 5}; // break, availability, work, driving, unknown
    return kind >= 0 && kind < 5 ? symbols[kind] : 5;
}

bool VehDiagramBarColor(const vehact::TActListActivity& row, const TVehLogSections& s,
                        const std::array<TColor, 4>* selected, TColor& color) {
    const TVehicleEventData& e = *row.Entry;
    // Kinds above vekUnknown are turned away before the kind is used as an index into the five
    // colours.
    if (!e.IsActivity || !row.Visible || e.DurationSeconds <= 0 || e.Kind > vekUnknown ||
        !s.ShowsActivity(e.Kind))
        return false;
    const TColor plain[] = {BreakColor, AvailColor, WorkColor, DriveColor, UnknownColor};
    color = plain[e.Kind];
    if (selected && e.Kind != vekUnknown) {
        // The selected colours run in the opposite order to the kinds, so kind 0, the break, takes
        // entry 3.
        const int darker[] = {3, 2, 1, 0}; // break, availability, work, driving in SelectedColors
        color = (*selected)[std::size_t(darker[e.Kind])];
    }
    return true;
}

} // namespace qelm
