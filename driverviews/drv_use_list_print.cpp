// The driver use list on paper: every expanded month on a page of its own, with a header band, a
// table of the month's days with their bars and sums, and by vehicle a legend of the vehicles.
#include "activityviews/view_print_header.h"
#include "archive/attest_kinds.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/use_list_print.h"
#include "evaluation/driver_day.h"
#include "platform/print/print_preview.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_strings.h"
#include "ui/activity_symbols.h"

#include <algorithm>

namespace qelm {

namespace {

// The kind first: a year row's node is no month.
bool PrintedMonth(const TActTreeRow& row) {
    if (!row.Key.starts_with('1') || !row.Node)
        return false;
    const auto* month = static_cast<const TActListMonth*>(row.Node);
    // Both flags are needed: a collapsed or hidden month gets no page even though its row is still
    // in Rows.
    return month->Expanded && month->Visible;
}

} // namespace

// Applies the same test as PrintPages, so true means that at least one month will be drawn. An
// empty Rows gives false.
bool TDrvUseList::CanPrint() const {
    return std::any_of(Rows.begin(), Rows.end(), PrintedMonth);
}

void TDrvUseList::PrintPages(TPrintPreview& preview) {
    TUsePrintLayout p;
    StartUsePrint(preview, p, Font, 1681);
    bool first = true;
    for (const TActTreeRow& row : Rows) {
        if (!PrintedMonth(row))
            continue;
        const auto& month = *static_cast<const TActListMonth*>(row.Node);
        // The break comes before a printed month, not after it, so skipped rows cost no page and
        // no empty page follows the last month.
        if (!first)
            NewUsePrintPage(preview, p);
        first = false;
        p.R = p.Area;
        PrintUseMonthHeader(preview.Canvas(), p, 1681, month.Month, month.Year,
                            FPrint.FirstNames + " " + FPrint.Name, FPrint.Company);
        PrintMonthTable(preview.Canvas(), p, month);
    }
}

// Draws the scale row, then the days from top to bottom. The legend has to come last, because
// PrintDayBar enters the vehicles into p while the days are drawn.
void TDrvUseList::PrintMonthTable(TCanvas& c, TUsePrintLayout& p, const TActListMonth& month) {
    // The 5 matches the five sums that PrintDay fills in; by vehicle the call passes 0 and a
    // legend follows the table instead.
    StartUseMonthTable(p, PrintLineHeight(c), FColorByActivity ? 2180 : 2656, FColorByActivity ? 5 : 0);
    p.BarEndTick = true;
    PrintUseScaleRow(c, p);
    for (int i = 1; i <= month.DayCount; ++i) {
        // With 31 days and the newest on top, i = 1 gives day 31 and i = 31 gives day 1. A day
        // without a node gets no row.
        const int d = OldestTop ? i : month.DayCount + 1 - i;
        if (const TActListDay* day = month.DayNode(d))
            PrintDay(c, p, *day);
    }
    if (!FColorByActivity)
        PrintLegend(c, p);
}

// Fills the text cells from the day's totals and leaves the bar to a callback, since PrintUseDay
// supplies the background the bar needs. node.Day must not be null.
void TDrvUseList::PrintDay(TCanvas& c, TUsePrintLayout& p, const TActListDay& node) {
    const TDriverDay& day = *node.Day;
    TUsePrintDay row;
    row.DayOfMonth = day.DayOfMonth;
    row.DayOfWeek = day.DayOfWeek;
    row.HasData = !day.IsBlank();
    // A distance of zero leaves the cell's text at its default instead of printing a 0.
    if (day.Distance > 0)
        row.Distance = QString::number(day.Distance);
    row.Sums = {day.DrivingMinutes, day.WorkMinutes, day.AvailabilityMinutes, day.RestMinutes,
                day.UnknownMinutes};
    PrintUseDay(c, p, row, [&](TColor background) { PrintDayBar(c, p, node, background); });
}

void TDrvUseList::PrintDayBar(TCanvas& c, TUsePrintLayout& p, const TActListDay& node, TColor background) {
    const auto paintStrip = [&](TBitmap& strip) {
        for (const auto& activity : node.Rows) {
            const TDriverEventData& e = *activity->Entry;
            if (!IsBarSegment(e) || e.DurationSeconds <= 0)
                continue;
            // The legend entry comes before the visibility test, so a vehicle whose segments are
            // hidden is still entered.
            AddUseLegendEntry(p, activity->VehicleKey, static_cast<TColor>(activity->Tag));
            TColor color = 0;
            if (!activity->Visible || !SegmentColor(*activity, color))
                continue;
            PaintUseStrip(strip, e.StartMinute, e.StartMinute + e.DurationMinutes, color);
        }
    };
    const auto paintBar = [&](TBitmap& bar, int barWidth) {
        for (const auto& activity : node.Rows) {
            const TDriverEventData& e = *activity->Entry;
            if (e.Kind != dekAttested || !FSections.ShowAttests)
                continue;
            const TImageList& icons = ActivityImagesLarge();
            const int x = UseBarX(e.StartMinute, barWidth);
            // UseBarX also turns the duration into a width here: the icon is left out when the
            // period is narrower than the icon. At the left edge it moves in to 2.
            if (UseBarX(e.DurationMinutes, barWidth) >= icons.Width())
                icons.Draw(bar.Canvas(), x == 0 ? 2 : x, 1, AttestKindImageIndex(e.AttestationReason));
        }
        // A second loop, so that these symbols are drawn after all the attest icons and not
        // between them.
        for (const auto& activity : node.Rows) {
            const TBarSymbol symbol = BarSymbol(*activity->Entry, FSections);
            if (symbol.Index >= 0)
                DrawUseBarSymbol(bar, symbol, activity->Entry->StartMinute, barWidth);
        }
    };
    PrintUseBar(c, p, background, paintStrip, paintBar);
}

void TDrvUseList::PrintLegend(TCanvas& c, TUsePrintLayout& p) {
    // A missing vehicles table and an unknown key both end in nullopt, so the lambda handles them
    // alike.
    PrintUseLegend(c, p, [](const std::string& key) -> std::optional<QString> {
        if (const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr)
            return ToQString(vehicle->DisplayName());
        return std::nullopt;
    });
}

} // namespace qelm
