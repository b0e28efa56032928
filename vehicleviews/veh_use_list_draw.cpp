// How the vehicle use list draws its rows: years and months with their boxes, the hour scale of a
// month, and a day's bar with the shown slot's activities, grid, marks, distance and sums.
#include "activityviews/canvas_texts.h"
#include "activityviews/view_canvas.h"
#include "controls/skin_images.h"
#include "driverviews/bar_rows.h"
#include "driverviews/nation_flags.h"
#include "activityviews/use_list_borders.h"
#include "evaluation/vehicle_day.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "vehicleviews/veh_use_list.h"

#include <algorithm>

namespace qelm {
namespace {

constexpr TColor SundayColor = 0xE8E8FF;
constexpr int RowIndent = BarRowIndent;

// The total block's outline and the silver lines between its columns.
void SumBlockLines(TCanvas& c, int l, int t, int bottom) {
    const TBorders& b = UseListBorders;
    c.Pen = {clGray, 1, psSolid};
    // The outline already closes the block on the right at Sum4Right, so the loop below needs just
    // the three inner edges.
    Outline(c, l + b.Sum1Left - 1, t - 1, l + b.Sum4Right, bottom - 1);
    c.Pen = {clSilver, 1, psSolid};
    for (int x : {b.Sum1Right, b.Sum2Right, b.Sum3Right})
        VLine(c, l + x, t, bottom);
}

} // namespace

// Returns the width the row needs, even when it lies outside the view or has no kind, so the
// caller gets the same answer whether or not anything was drawn. The row index must be valid, as
// Rows is read without a check.
int TVehUseList::PaintRow(TCanvas& c, int row, const TRect& r) {
    const int needed = RowWidth();
    if (r.Bottom < 0 || r.Top > height())
        return needed;
    // The band stands white already: the row only draws over it.
    c.Font = Font;
    c.Brush = {clWhite, bsSolid};
    const char kind = Rows[row].Key.empty() ? 0 : Rows[row].Key[0];
    if (kind == 0)
        return needed;
    // True for the top row and for a month directly below its year. With a year in row 4 and a
    // month in row 5, row 5 gets true; a day in row 6 gets false.
    const bool afterYear = row == 0 || (kind == '1' && row > 0 && Rows[row - 1].Key.starts_with('2'));
    DrawBarTreeLines(c, row == 0, kind, afterYear, r);
    // The first character of the key tells what Node really is: '2' a year, '1' a month, 'x' the
    // hour scale, '|' a day. The casts below rest on that alone.
    switch (kind) {
    case '2': {
        const auto& year = *static_cast<const vehact::TActListYear*>(Rows[row].Node);
        DrawBarYearBand(c, year.Expanded, year.Year, r);
        break;
    }
    case '1': {
        const auto& month = *static_cast<const vehact::TActListMonth*>(Rows[row].Node);
        DrawBarMonthBand(c, month.Expanded, month.Month, month.Year, r);
        break;
    }
    case 'x':
        PaintScaleRow(c, r);
        break;
    case '|':
        // DayAt cannot give null here, since it tests the same row and the same '|' that led to
        // this case.
        PaintDayRow(c, *DayAt(row), r);
        break;
    default:
        break;
    }
    return needed;
}

void TVehUseList::PaintScaleRow(TCanvas& c, const TRect& r) {
    const int l = r.Left + RowIndent;
    // The scale starts 16 pixels below the row's top; sum boxes and hour scale share this t and so
    // stand level.
    const int t = r.Top + 16;
    DrawScaleSumBoxes(c, Font, 4, FColorActivities, l, t, r.Bottom);
    DrawHourScale(c, FZoomStep, l, t, r.Bottom, {ScrollX(), ScrollWidth()});
}

// The order makes the layers: frame and tints first, then the segments, the sums, the hour grid
// across the segments, and the marks on top. Drawn earlier, grid and marks would vanish under the
// colours.
void TVehUseList::PaintDayRow(TCanvas& c, const vehact::TActListDay& node, const TRect& r) {
    const TVehicleDay& day = *node.Day;
    const int l = r.Left + RowIndent;
    PaintDayFrame(c, day, l, r.Top, r.Bottom);
    for (const auto& activity : SlotRows(node))
        PaintSegment(c, *activity, l, r);
    // A day without activity data gets neither sums nor distance, so the question marks for an
    // unknown odometer do not appear on it either.
    if (!day.HasNoActivityData())
        PaintDaySums(c, day, l, r.Top);
    DrawHourGrid(c, FZoomStep, l, r.Top, r.Bottom, {ScrollX(), ScrollWidth()});
    const TBorders& b = UseListBorders;
    const TImageList& icons = SkinImages().SmallSkinImages;
    for (const TVehicleDayEntry& entry : SlotEvents(day)) {
        const TBarSymbol mark = VehBarMark(*entry.Event, FSections);
        if (mark.Index < 0)
            continue;
        // Flags and icons lie in separate lists, so the same index means another picture in each.
        // The width is taken from the chosen list because the mark's left edge depends on it.
        const TImageList& pictures = mark.Flag ? NationFlagImages() : icons;
        const int x = SymbolLeft(MinuteToX(entry.Event->StartMinute), pictures.Width(), b.BarWidth);
        pictures.Draw(c, l + b.BarLeft + x, r.Top + 1, mark.Index);
    }
}

void TVehUseList::PaintDayFrame(TCanvas& c, const TVehicleDay& day, int l, int t, int bottom) {
    const TBorders& b = UseListBorders;
    DrawBarDayFrame(c, day.DayOfMonth, day.DayOfWeek, l, t, bottom, {FClipLeft, FClipRight - FClipLeft},
                    false);
    // Day 7 is Sunday. The tint goes down before the outlines, which it would otherwise cover;
    // PaintDaySums later writes with a clear brush and leaves it standing.
    if (day.DayOfWeek == 7) {
        Fill(c, SundayColor, l + b.KmLeft, t, l + b.KmRight, bottom);
        if (FColorActivities)
            Fill(c, SundayColor, l + b.Sum1Left, t, l + b.Sum4Right, bottom);
    }
    c.Pen = {clGray, 1, psSolid};
    Outline(c, l + b.KmLeft, t - 1, l + b.KmRight, bottom - 1);
    if (FColorActivities)
        SumBlockLines(c, l, t, bottom);
}

void TVehUseList::PaintDaySums(TCanvas& c, const TVehicleDay& day, int l, int t) {
    const TBorders& b = UseListBorders;
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    if (!FPaintCoDrivers) {
        if (day.Distance > 0)
            TextRight(c, l + b.KmRight - 4, t, QString::number(day.Distance));
        else if (day.StartOdometer == -1 || day.EndOdometer == -1)
            TextRight(c, l + b.KmRight - 4, t, "???");
    }
    if (!FColorActivities)
        return;
    const std::pair<int, int> sums[4] = {
        {FPaintCoDrivers ? day.CoDriveMinutes : day.DriveMinutes, b.Sum1Right},
        {FPaintCoDrivers ? day.CoWorkMinutes : day.WorkMinutes, b.Sum2Right},
        {FPaintCoDrivers ? day.CoAvailMinutes : day.AvailMinutes, b.Sum3Right},
        {FPaintCoDrivers ? day.CoRestMinutes : day.RestMinutes, b.Sum4Right}};
    for (const auto& [minutes, right] : sums)
        if (minutes > 0)
            TextRight(c, l + right - 4, t, ToQString(MinutesToHourText(minutes, 2)));
}

bool TVehUseList::SegmentColor(const vehact::TActListActivity& node, TColor& color) const {
    const TVehicleEventData& e = *node.Entry;
    if (!IsVehActivity(e))
        return false;
    if (!FColorActivities) {
        // By driver, the node's Tag holds the colour, and neither selection nor out of scope
        // changes it.
        color = static_cast<TColor>(node.Tag);
        return true;
    }
    // Kinds 0..3 are rest, availability, work and driving; the colour arrays run the other way.
    const std::size_t index = std::size_t(vekDriving - e.Kind);
    // Work is kind 2, so the index is 3 - 2 = 1 and picks WorkColor; rest, kind 0, gives 3 and
    // BreakColor.
    const TColor plain[4] = {DriveColor, WorkColor, AvailColor, BreakColor};
    // Selection wins over out of scope, so a selected activity turns darker even where it would
    // otherwise be lighter. The lighter colour also needs its section switched on.
    if (node.Selected)
        color = SelectedColors[index];
    else if (e.OutOfScope && FSections.ShowOutOfScope)
        color = OutOfScopeColors[index];
    else
        color = plain[index];
    return true;
}

void TVehUseList::PaintSegment(TCanvas& c, const vehact::TActListActivity& node, int l, const TRect& r) {
    const TVehicleEventData& e = *node.Entry;
    TColor color = 0;
    if (!node.Visible || e.DurationSeconds <= 0 || !SegmentColor(node, color))
        return;
    const TBorders& b = UseListBorders;
    const int x1 = l + b.BarLeft + MinuteToX(e.StartMinute);
    // Whole minutes count: a start of 600 with 5430 seconds ends at 600 + 90 = 690. Both ends are
    // converted from minutes, so a neighbour starting at 690 begins at the same x without a gap
    // from rounding.
    const int x2 = l + b.BarLeft + MinuteToX(e.StartMinute + e.DurationSeconds / 60);
    DrawBarSegment(c, color, x1, x2, r, {FClipLeft, FClipRight - FClipLeft});
}

void TVehUseList::RedrawRow(int row) {
    repaint(0, RowTop(row), width(), RowHeight(row));
}

} // namespace qelm
