// The vehicle use list on paper: every expanded month on a page of its own, with the header band,
// a table of the month's days with their bars, marks and sums, and by driver a legend of the drivers.
#include "activityviews/view_print_header.h"
#include "archive/drivers_table.h"
#include "driverviews/use_list_print.h"
#include "evaluation/vehicle_day.h"
#include "platform/print/print_preview.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_strings.h"
#include "vehicleviews/veh_use_list.h"

#include <algorithm>

namespace qelm {

namespace {

// The co-driver slot knows no unknown time, so the vehicle shows four of the five sums.
constexpr int SumCount = 4;

// The kind first: a year row's node is no month.
const vehact::TActListMonth* PrintedMonth(const std::string& key, const TActListEntry* node) {
    if (!key.starts_with('1') || !node)
        return nullptr;
    const auto* month = static_cast<const vehact::TActListMonth*>(node);
    // Collapsed and hidden months stay off the paper, so what is expanded on the screen decides
    // what is printed.
    return month->Expanded && month->Visible ? month : nullptr;
}

} // namespace

// Uses the same test as PrintPages, so true means at least one month page will come out.
bool TVehUseList::CanPrint() const {
    return std::any_of(Rows.begin(), Rows.end(),
                       [](const auto& row) { return PrintedMonth(row.Key, row.Node) != nullptr; });
}

void TVehUseList::PrintPages(TPrintPreview& preview) {
    TUsePrintLayout p;
    StartUsePrint(preview, p, Font, 1685);
    bool first = true;
    for (const auto& row : Rows) {
        const vehact::TActListMonth* month = PrintedMonth(row.Key, row.Node);
        if (!month)
            continue;
        // StartUsePrint has already opened the first page; a new one is asked for from the second
        // month on. Three months call NewUsePrintPage twice.
        if (!first)
            NewUsePrintPage(preview, p);
        first = false;
        // Each month starts from the whole print area again, whatever the month before left of it.
        p.R = p.Area;
        PrintUseMonthHeader(preview.Canvas(), p, 1685, month->Month, month->Year, FPrint.Name,
                            FPrint.Company);
        PrintMonthTable(preview.Canvas(), p, *month);
    }
}

void TVehUseList::PrintMonthTable(TCanvas& c, TUsePrintLayout& p, const vehact::TActListMonth& month) {
    // Rows are one and a half times the font height, so 40 gives 60. Without the sum columns the
    // larger measure is passed and the sum count is 0.
    StartUseMonthTable(p, PrintFontHeight(c) * 150 / 100, FColorActivities ? 2272 : 2656,
                       FColorActivities ? SumCount : 0);
    PrintUseScaleRow(c, p);
    for (int i = 1; i <= month.DayCount; ++i) {
        // Days count from 1 and the array from 0. Newest first in a month of 31 days, i = 1 gives
        // d = 31 and reads Days[30]. Days without an entry are null and take no row.
        const int d = OldestFirst ? i : month.DayCount + 1 - i;
        if (const vehact::TActListDay* day = month.Days[std::size_t(d - 1)].get())
            PrintDay(c, p, *day);
    }
    // The legend must follow the days, because PrintDayBar collects its entries while the bars are
    // printed.
    if (!FColorActivities)
        PrintLegend(c, p);
}

void TVehUseList::PrintDay(TCanvas& c, TUsePrintLayout& p, const vehact::TActListDay& node) {
    const TVehicleDay& day = *node.Day;
    TUsePrintDay row;
    row.DayOfMonth = day.DayOfMonth;
    row.DayOfWeek = day.DayOfWeek;
    row.HasData = !day.HasNoActivityData();
    if (!FPaintCoDrivers && day.Distance > 0)
        row.Distance = QString::number(day.Distance);
    else if (!FPaintCoDrivers && (day.StartOdometer == -1 || day.EndOdometer == -1))
        row.Distance = "???";
    // The print layout takes five sums, in the order of the columns; the last is a plain 0, as
    // SumCount keeps it out of the table.
    row.Sums = {FPaintCoDrivers ? day.CoDriveMinutes : day.DriveMinutes,
                FPaintCoDrivers ? day.CoWorkMinutes : day.WorkMinutes,
                FPaintCoDrivers ? day.CoAvailMinutes : day.AvailMinutes,
                FPaintCoDrivers ? day.CoRestMinutes : day.RestMinutes, 0};
    // The day's background is known only inside PrintUseDay, so the bar is drawn from a callback
    // that receives it.
    PrintUseDay(c, p, row, [&](TColor background) { PrintDayBar(c, p, node, background); });
}

// Hands PrintUseBar two painters, one for the coloured strip and one for the marks. Both read the
// shown slot and the current sections, so the paper follows the settings of the screen.
void TVehUseList::PrintDayBar(TCanvas& c, TUsePrintLayout& p, const vehact::TActListDay& node,
                              TColor background) {
    const auto paintStrip = [&](TBitmap& strip) {
        for (const auto& activity : SlotRows(node)) {
            const TVehicleEventData& e = *activity->Entry;
            TColor color = 0;
            // The same three tests as in PaintSegment, so an activity that draws nothing on the
            // screen adds neither colour nor legend entry here.
            if (!activity->Visible || e.DurationSeconds <= 0 || !SegmentColor(*activity, color))
                continue;
            // The legend gets the Tag, not the colour just worked out: the two agree by driver,
            // which is the colouring that prints a legend.
            AddUseLegendEntry(p, SlotKey(*activity), static_cast<TColor>(activity->Tag));
            PaintUseStrip(strip, e.StartMinute, e.StartMinute + e.DurationSeconds / 60, color);
        }
    };
    const auto paintBar = [&](TBitmap& bar, int barWidth) {
        for (const TVehicleDayEntry& entry : SlotEvents(*node.Day)) {
            const TBarSymbol mark = VehBarMark(*entry.Event, FSections);
            if (mark.Index >= 0)
                DrawUseBarSymbol(bar, mark, entry.Event->StartMinute, barWidth);
        }
    };
    PrintUseBar(c, p, background, paintStrip, paintBar);
}

void TVehUseList::PrintLegend(TCanvas& c, TUsePrintLayout& p) {
    // Gives nullopt when the key has no driver or the table is not there. A name without a surname
    // is printed without the comma.
    PrintUseLegend(c, p, [](const std::string& key) -> std::optional<QString> {
        if (const TDriverData* d = DriversTable ? DriversTable->Find(key) : nullptr)
            return ToQString(d->Surname.empty() ? d->FirstNames : d->Surname + ", " + d->FirstNames);
        return std::nullopt;
    });
}

} // namespace qelm
