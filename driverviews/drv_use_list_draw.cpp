// How the driver use list draws its rows: years and months with their boxes, the hour scale of a
// month, and a day's bar with its segments, grid, symbols, distance and sums.
#include "activityviews/canvas_texts.h"
#include "activityviews/view_canvas.h"
#include "archive/attest_kinds.h"
#include "controls/skin_images.h"
#include "driverviews/bar_rows.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/nation_flags.h"
#include "activityviews/use_list_borders.h"
#include "evaluation/driver_day.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "ui/activity_symbols.h"

#include <algorithm>
#include <cmath>

namespace qelm {
namespace {

constexpr TColor SundayColor = 0xE8E8FF;
constexpr int RowIndent = BarRowIndent;

} // namespace

// Returns the width the row needs on every path, also for a row that is out of view or out of
// range and draws nothing.
int TDrvUseList::PaintRow(TCanvas& c, int row, const TRect& r) {
    const int needed = RowWidth();
    if (r.Bottom < 0 || r.Top > height() || row < 0 || row >= int(Rows.size()))
        return needed;
    // The band stands white already: the row only draws over it.
    c.Font = Font;
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clWhite, 1, psSolid};
    if (DrawBarTreeRow(c, Rows, row, r))
        return needed;
    // An empty key reads as the terminating zero here and falls to the default, which draws
    // nothing.
    switch (Rows[std::size_t(row)].Key[0]) {
    case 'x':
        DrawScaleRow(c, r);
        break;
    case '|':
        DrawDayRow(c, row, r);
        break;
    default:
        break;
    }
    return needed;
}

void TDrvUseList::DrawScaleRow(TCanvas& c, const TRect& r) {
    const int l = r.Left + RowIndent;
    // The sum boxes and the hour scale share this top, 16 pixels below the row's own.
    const int t = r.Top + 16;
    DrawScaleSumBoxes(c, Font, 5, FColorByActivity, l, t, r.Bottom);
    DrawHourScale(c, FZoomStep, l, t, r.Bottom, {ScrollX(), ScrollWidth()});
}

// Draws from back to front: frame and background, segments, sums, hour grid, symbols. The grid has
// to follow the segments, which would cover it, and the symbols come last so that nothing hides
// them.
void TDrvUseList::DrawDayRow(TCanvas& c, int row, const TRect& r) {
    const auto& node = *static_cast<const TActListDay*>(Rows[std::size_t(row)].Node);
    const TDriverDay& day = *node.Day;
    const int l = r.Left + RowIndent;
    DrawDayFrame(c, day, l, r.Top, r.Bottom);
    // Entries without duration get no segment, but the symbol pass below still looks at them.
    for (const auto& activity : node.Rows)
        if (IsBarSegment(*activity->Entry) && activity->Entry->DurationSeconds > 0)
            DrawSegment(c, *activity, l, r);
    if (!day.IsBlank())
        DrawDaySums(c, day, l, r.Top);
    DrawHourGrid(c, FZoomStep, l, r.Top, r.Bottom, {ScrollX(), ScrollWidth()});
    for (const auto& activity : node.Rows)
        DrawSymbol(c, *activity->Entry, l, r);
}

void TDrvUseList::DrawDayFrame(TCanvas& c, const TDriverDay& day, int l, int t, int bottom) {
    const TBorders& b = UseListBorders;
    DrawBarDayFrame(c, day, l, t, bottom, {FClipLeft, FClipRight - FClipLeft}, false);
    // The Sunday tint goes under the lines, so it must be filled before the outlines below are
    // drawn.
    if (day.DayOfWeek == 7) {
        Fill(c, SundayColor, l + b.KmLeft, t, l + b.KmRight, bottom);
        if (FColorByActivity)
            Fill(c, SundayColor, l + b.Sum1Left, t, l + b.Sum5Right, bottom);
    }
    c.Pen = {clGray, 1, psSolid};
    // Top and bottom are both drawn one pixel up, so neighbouring rows share a line: a row from 32
    // to 48 has lines at 31 and 47, and the next row starts with 47.
    Outline(c, l + b.KmLeft, t - 1, l + b.KmRight, bottom - 1);
    if (FColorByActivity) {
        HLine(c, bottom - 1, l + b.Sum1Left, l + b.Sum5Right + 1);
        VLine(c, l + b.Sum1Left - 1, bottom - 1, t - 1);
        VLine(c, l + b.Sum5Right, bottom - 1, t - 1);
        c.Pen = {clSilver, 1, psSolid};
        for (int x : {b.Sum4Right, b.Sum3Right, b.Sum2Right, b.Sum1Right, b.KmRight})
            VLine(c, l + x, bottom - 1, t - 1);
    }
}

void TDrvUseList::DrawDaySums(TCanvas& c, const TDriverDay& day, int l, int t) {
    const TBorders& b = UseListBorders;
    c.Font.Color = clBlack;
    // Numbers are written without a background, which keeps the Sunday tint behind them.
    c.Brush.Style = bsClear;
    if (day.Distance > 0)
        TextRight(c, l + b.KmRight - 4, t, QString::number(day.Distance));
    if (!FColorByActivity)
        return;
    // The pairs follow the order of the columns, not that of the activity kinds used in
    // SegmentColor. A sum of zero leaves its column empty.
    const std::pair<int, int> sums[5] = {{day.DrivingMinutes, b.Sum1Right},
                                         {day.WorkMinutes, b.Sum2Right},
                                         {day.AvailabilityMinutes, b.Sum3Right},
                                         {day.RestMinutes, b.Sum4Right},
                                         {day.UnknownMinutes, b.Sum5Right}};
    for (const auto& [minutes, right] : sums)
        if (minutes > 0)
            TextRight(c, l + right - 4, t, ToQString(MinutesToHourText(minutes, 2)));
}

// Gives the colour through color and returns whether the entry is drawn. An attestation depends on
// its section alone, whatever the colouring mode.
bool TDrvUseList::SegmentColor(const TActListActivity& node, TColor& color) const {
    const TDriverEventData& e = *node.Entry;
    if (e.Kind == dekAttested) {
        color = AttestKindColor(e.AttestationReason);
        return FSections.ShowAttests;
    }
    // Later kinds have no colour on the bar; this test also keeps the kind within the five-element
    // arrays below.
    if (e.Kind > dekUnknown)
        return false;
    if (!FColorByActivity) {
        // When colouring by vehicle the colour is read from the node's tag, and neither selection
        // nor scope changes it.
        color = static_cast<TColor>(node.Tag);
        return true;
    }
    // Indexed by the kind, so all three arrays must keep the order of the kind values, from break
    // at 0 to unknown at 4.
    const TColor plain[5] = {BreakColor, AvailColor, WorkColor, DriveColor, UnknownColor};
    const TColor selected[5] = {SelBreakColor, SelAvailColor, SelWorkColor, SelDriveColor, SelUnknownColor};
    const TColor scope[5] = {ScopeBreakColor, ScopeAvailColor, ScopeWorkColor, ScopeDriveColor,
                             ScopeUnknownColor};
    // Selection goes before scope: a selected out-of-scope segment shows the selected colour.
    if (node.Selected)
        color = selected[e.Kind];
    else if (e.OutOfScope && FSections.ShowOutOfScope)
        color = scope[e.Kind];
    else
        color = plain[e.Kind];
    return true;
}

void TDrvUseList::DrawSegment(TCanvas& c, const TActListActivity& node, int l, const TRect& r) {
    TColor color = 0;
    if (!node.Visible || !SegmentColor(node, color))
        return;
    const TBorders& b = UseListBorders;
    const TDriverEventData& e = *node.Entry;
    const int x1 = l + b.BarLeft + MinuteToX(e.StartMinute);
    // The end is computed from its minute, not from a scaled width, so neighbours meet without a
    // gap: an entry from 480 lasting 60 ends at the x where one from 540 begins.
    const int x2 = l + b.BarLeft + MinuteToX(e.StartMinute + e.DurationMinutes);
    const int shown = DrawBarSegment(c, color, x1, x2, r, {FClipLeft, FClipRight - FClipLeft});
    // The icon needs more than 15 pixels of the segment to be shown: 16 get one, 15 do not.
    if (e.Kind == dekAttested && shown > 15)
        ActivityImages().Draw(c, x1 + 1, r.Top, AttestKindImageIndex(e.AttestationReason));
}

void TDrvUseList::DrawSymbol(TCanvas& c, const TDriverEventData& e, int l, const TRect& r) {
    DrawBarSymbol(c, e, FSections, l + UseListBorders.BarLeft, MinuteToX(e.StartMinute), r.Top);
}

void TDrvUseList::RedrawRow(int row) {
    repaint(0, RowTop(row), width(), RowHeight(row));
}

} // namespace qelm
