/*
 * Works out how a day cell of the calendar looks: its width, the places of its symbols, its
 * background, its bar colour and which symbols it shows. Apart from BeginCalRow, which paints a
 * row's background and tree line, the functions only compute values from their arguments and the
 * look settings and keep no state. The number of symbols from CalDaySymbols picks the row of the
 * offset table that places them.
 */
#include "driverviews/cal_cells.h"

#include "activityviews/view_canvas.h"
#include "evaluation/act_list_nodes.h"
#include "evaluation/driver_day.h"
#include "platform/ui/canvas.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"

#include <bit>
#include <cmath>

namespace qelm {
namespace {

constexpr TColor WeekdayBase = 0xFFFFFF;
constexpr TColor WeekendBase = 0xD7D7FF;

int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Bit k of the attested kinds: sick leave, vacation, exempted vehicle, other, holiday or rest,
// availability.
constexpr int AttestSymbols[6] = {11, 12, 13, 14, 16, 15};

} // namespace

int CalCellWidth(int zoomStep) {
    switch (zoomStep) {
    case 2:
        return 32;
    case 3:
        return 40;
    case 4:
        return 60;
    default:
        return 20;
    }
}

// Each row n is laid out for exactly n symbols. The 3 pixels taken off and the 2 added to the
// offsets keep the symbols clear of the cell's edges.
TCalIconOffsets ComputeIconOffsets(int c) {
    TCalIconOffsets offsets{};
    offsets[1][0] = (c - CalSymbolWidth) / 2;
    for (int n = 2; n <= CalMaxSymbols; ++n) {
        const int free = c - 3 - n * CalSymbolWidth;
        if (free > 0) {
            const double d = double(free) / (n + 1);
            const int e = RoundEven(d);
            // The outer gaps are rounded to e, and what that gains or loses is shared among the n
            // - 1 inner gaps so that the total still fits. For c = 60 and n = 2, free is 29, d is
            // 9.67, e is 10 and step is 23, giving offsets 12 and 35.
            const double step = d + 2 * (d - e) / (n - 1) + CalSymbolWidth;
            for (int i = 0; i < n; ++i)
                offsets[n][i] = RoundEven(i * step) + e + 2;
        } else {
            // Without free space the step shrinks and symbols overlap, the last one still ending a
            // pixel before the cell's edge. For c = 20 and n = 2, free is -11 and step is 3,
            // giving offsets 2 and 5.
            const double step = double(free) / (n - 1) + CalSymbolWidth;
            for (int i = 0; i < n; ++i)
                offsets[n][i] = RoundEven(i * step) + 2;
        }
    }
    return offsets;
}

// On paper the offsets spread over 0 to 8 whatever the count, and a single symbol stands in the
// middle at 4. Four symbols get 0, 3, 5 and 8.
TCalIconOffsets ComputePrintIconOffsets() {
    TCalIconOffsets offsets{};
    offsets[1][0] = 4;
    for (int n = 2; n <= CalMaxSymbols; ++n)
        for (int i = 0; i < n; ++i)
            offsets[n][i] = RoundEven(i * 8.0 / (n - 1));
    return offsets;
}

TCalColors CalCellColors() {
    // The values are matched by position, so their order must follow the fields of TCalColors.
    return {WeekdayBase,
            WeekendBase,
            DarkerColor(WeekdayBase),
            DarkerColor(WeekendBase),
            DimColor(WeekdayBase),
            DimColor(WeekendBase),
            0xDDDDDD,
            0xBBBBDD};
}

TColor CalCellColor(const TCalColors& k, const TActListDay* node, int dayOfWeek, bool shaded) {
    const TDriverDay* day = node ? node->Day : nullptr;
    // Without a day record the weekday comes from the caller's date; from here on the record's own
    // DayOfWeek counts.
    if (!day)
        return dayOfWeek <= 5 ? k.WeekdayEmpty : k.WeekendEmpty;
    const bool weekday = day->DayOfWeek <= 5;
    // This is tested before selection and unknown days, so an unshaded cell with a record has just
    // the plain colour.
    if (!shaded)
        return weekday ? k.Weekday : k.Weekend;
    if (node->SelectionState == 1)
        return weekday ? k.WeekdaySel : k.WeekendSel;
    if (node->SelectionState == 2)
        return weekday ? k.WeekdayPart : k.WeekendPart;
    if (day->UnknownDay && !day->Attested)
        return weekday ? k.WeekdayEmpty : k.WeekendEmpty;
    return weekday ? k.Weekday : k.Weekend;
}

// Each section adds at most one symbol, so a day has six at most, within the CalMaxSymbols rows of
// the offset tables.
std::vector<int> CalDaySymbols(const TDriverDay& day, const TCalSections& s, bool attestAsSeveral) {
    std::vector<int> symbols;
    if (s.ShowEvents && day.HasEvents)
        symbols.push_back(0);
    if (s.ShowFaults && (day.HasFaults || day.IsBlank()))
        symbols.push_back(1);
    if (s.ShowControls && day.HasControl)
        symbols.push_back(3);
    if (s.ShowFerryTrain && day.HasFerryTrain)
        symbols.push_back(7);
    if (s.ShowInfringements && day.HasInfringements)
        symbols.push_back(day.WorstSeverity == 3 ? 17 : day.WorstSeverity == 1 ? 18 : 8);
    if (s.ShowAttests && day.Attested) {
        // A single reason is turned into its table index by its lowest set bit: 1 << 4 gives index
        // 4 and so symbol 16. With no reason set, this second branch adds nothing.
        if (attestAsSeveral || day.CountFlags() >= 2)
            symbols.push_back(9);
        else if (day.AttestationReasons != 0)
            symbols.push_back(AttestSymbols[std::countr_zero(unsigned(day.AttestationReasons)) % 6]);
    }
    return symbols;
}

bool CalBarColor(const TDriverDay& day, bool showAttests, TColor& color) {
    if (day.Attested) {
        // Rest and unknown time do not count here; an attested day turns gray only through
        // driving, work or availability.
        if (day.DrivingMinutes + day.WorkMinutes + day.AvailabilityMinutes > 0) {
            color = clGray;
            return true;
        }
        // Compares the whole value, so only a single reason matches a case. Two reasons together,
        // such as 3, or none at all go to the default.
        switch (day.AttestationReasons) {
        case 1 << 0:
            color = showAttests ? SickColor : UnknownColor;
            return true;
        case 1 << 1:
            color = showAttests ? HolidayColor : UnknownColor;
            return true;
        case 1 << 2:
            color = DriveColor;
            return true;
        case 1 << 3:
            color = WorkColor;
            return true;
        case 1 << 4:
            color = BreakColor;
            return true;
        case 1 << 5:
            color = AvailColor;
            return true;
        default:
            color = showAttests ? clGray : UnknownColor;
            return true;
        }
    }
    // The first kind with any time wins, not the longest: one minute of driving outweighs 600
    // minutes of rest.
    const std::pair<int, TColor> order[5] = {{day.DrivingMinutes, DriveColor},
                                             {day.WorkMinutes, WorkColor},
                                             {day.AvailabilityMinutes, AvailColor},
                                             {day.RestMinutes, BreakColor},
                                             {day.UnknownMinutes, UnknownColor}};
    for (const auto& [minutes, c] : order)
        if (minutes > 0) {
            color = c;
            return true;
        }
    // With no minutes at all, color is left as the caller passed it.
    return false;
}

void BeginCalRow(TCanvas& c, int row, const TRect& r) {
    c.Brush = {clWhite, bsSolid};
    c.FillRect(r);
    c.Pen = {clSilver, 1, psSolid};
    c.MoveTo(12, row == 0 ? r.Top + 27 : r.Top);
    c.LineTo(12, r.Bottom);
}

} // namespace qelm
