/*
 * Turns a vehicle's day into what its calendar cell shows, leaving the drawing to the caller. The
 * operating grade takes two steps: the settings decide which minutes count, and the sum then
 * becomes a colour or a per cent of the 1440 minutes of a day. The background colour and the marks
 * are decided separately from the grade.
 */
#include "vehicleviews/veh_cal_cells.h"

#include "driverviews/cal_cells.h"
#include "evaluation/vehicle_act_list.h"
#include "evaluation/vehicle_day.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"

#include <cmath>

namespace qelm {

// Only one rest total is added, and a limit other than the four adds none. With the default flags,
// 300 driving, 60 work and 20 in Rest30Minutes at limit 30 give 380.
int VehGradeMinutes(const TVehicleDay& day, const TVehUsage& usage) {
    int minutes = (usage.Drive ? day.DriveMinutes : 0) + (usage.Work ? day.WorkMinutes : 0) +
                  (usage.Avail ? day.AvailMinutes : 0);
    switch (usage.BreakLimit) {
    case 15:
        return minutes + day.Rest15Minutes;
    case 30:
        return minutes + day.Rest30Minutes;
    case 45:
        return minutes + day.Rest45Minutes;
    case 60:
        return minutes + day.Rest60Minutes;
    default:
        return minutes;
    }
}

// Two blends meet at half a day: 360 minutes pass 0.5 to the lower one, 1080 pass 0.5 to the upper
// one.
TColor VehGradeColor(int g) {
    if (g >= 720)
        return BlendColors(Usage50Color, Usage100Color, (g - 720) / 720.0);
    return BlendColors(Usage0Color, Usage50Color, g / 720.0);
}

// 720 minutes give 50. Halves go to the even number in the default rounding mode, so 36 minutes,
// 2.5 per cent, give 2.
int VehGradePercent(int g) {
    return static_cast<int>(std::nearbyint(g * 100.0 / 1440));
}

// A node without a day counts as empty too. Selection states other than 1 and 2 get the plain
// colour.
TColor VehCalCellColor(const TCalColors& k, const vehact::TActListDay* node, int dayOfWeek, bool shaded) {
    if (!node || !node->Day)
        return dayOfWeek <= 5 ? k.WeekdayEmpty : k.WeekendEmpty;
    const bool weekday = node->Day->DayOfWeek <= 5;
    if (shaded && node->SelectionState == 1)
        return weekday ? k.WeekdaySel : k.WeekendSel;
    if (shaded && node->SelectionState == 2)
        return weekday ? k.WeekdayPart : k.WeekendPart;
    return weekday ? k.Weekday : k.Weekend;
}

// The order of this table, not the icon number, is the order of the result, so it decides which
// marks survive when a caller draws only the first few. A day without activity data gets the fault
// mark even if no fault is recorded.
std::vector<int> VehCalDayMarks(const TVehicleDay& day, const TVehCalSections& s) {
    const std::pair<bool, int> marks[] = {{s.ShowEvents && day.HasEvents, 0},
                                          {s.ShowFaults && (day.HasFaults || day.HasNoActivityData()), 1},
                                          {s.ShowOverspeedings && day.HasOverspeeds, 4},
                                          {s.ShowControls && day.HasControl, 3},
                                          {s.ShowLocks && day.HasLocks, 2},
                                          {s.ShowFerryTrain && day.HasFerryTrain, 7},
                                          {s.ShowDownloads && day.HasDownload, 6}};
    std::vector<int> icons;
    for (const auto& [shown, icon] : marks)
        if (shown)
            icons.push_back(icon);
    return icons;
}

} // namespace qelm
