/*
 * Paints a driver's shifts, rests and event symbols as one bar per day and holds the flags that
 * choose what appears. SetDriverData flattens the activity tree into Rows. On a paint, BeginPaint
 * sets the shared UseListBorders to this view's zoom, PaintRow draws a row by its key, and
 * EndPaint fits the width. Day rows pass through DrawDayRow to the shift, rest and symbol methods,
 * which turn minutes into x positions with the same zoom step. Rows point at nodes of the activity
 * tree, so the tree must outlive them.
 */
#include "driverviews/drv_shift_list.h"

#include "archive/driver_data.h"
#include "controls/skin_images.h"
#include "driverviews/bar_rows.h"
#include "driverviews/nation_flags.h"
#include "activityviews/use_list_borders.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "platform/ui/scroll_box.h"
#include "startup/look_values.h"

#include <algorithm>

namespace qelm {
namespace {

constexpr TColor SundayColor = 0xE8E8FF;

} // namespace

TDrvShiftList::TDrvShiftList(QWidget* owner) : TActTreeView(owner), Font(UiFontName, 8) {}

TDrvShiftList::~TDrvShiftList() = default;

void TDrvShiftList::SetDriverData(const TDriverData&, TDriverDetailsData& details, double fromDate,
                                  double toDate, bool oldestTop, bool) {
    // Clearing and refilling sit inside one update pair. Without an activity tree the list simply
    // ends up empty, so rows of the previous driver cannot linger.
    BeginUpdate();
    Rows.clear();
    OldestTop = oldestTop;
    if (details.ActivityTree)
        details.ActivityTree->BuildUseListRows(Rows, details.LastDay(), oldestTop, fromDate, toDate);
    EndUpdate();
}

void TDrvShiftList::Clear() {
    Rows.clear();
    AfterRowsCleared();
}

void TDrvShiftList::SetShowInfringements(bool value) {
    SetSection(FSymbols, &TUseListSections::ShowInfringements, value);
}

void TDrvShiftList::SetAllSections(bool singleDriver, bool multiDriver, bool fullWRZ, bool reducedWRZ,
                                   bool fullTRZ, bool reducedTRZ, bool compensation, bool faults, bool events,
                                   bool cardEvents, bool ferryTrain, bool controls, bool infringements,
                                   bool attests, bool countries) {
    BeginUpdate();
    // Filled by position, so the order must match the fields of TShiftSections. All are bool, so
    // two swapped values would still compile.
    FSections = {singleDriver, multiDriver, fullWRZ, reducedWRZ, fullTRZ, reducedTRZ, compensation};
    // The bar's activity flags are not the shift list's: they stay shown.
    FSymbols = {.ShowFaults = faults,
                .ShowEvents = events,
                .ShowCardEvents = cardEvents,
                .ShowFerryTrain = ferryTrain,
                .ShowCountries = countries,
                .ShowControls = controls,
                .ShowInfringements = infringements,
                .ShowAttests = attests};
    EndUpdate();
}

int TDrvShiftList::RowHeight(int row) const {
    return BarRowHeight(Rows, row, DefaultRowHeight);
}

// The result is an offset from the bar's left edge. Callers add BarLeft and the row's left to
// reach a canvas position.
int TDrvShiftList::MinuteToX(int minute) const {
    return UseListMinuteToX(FZoomStep, minute);
}

int TDrvShiftList::MinuteAt(int position) const {
    return UseListMinuteAt(FZoomStep, position);
}

void TDrvShiftList::FitWidth() {
    if (Rows.size() <= 1)
        return;
    FitWidthTo(UseListBorders.BarRight + 50);
}

bool TDrvShiftList::BeginPaint(TCanvas& c, const QRect& band) {
    ++FPaintCount;
    UseListBorders.SetZoom(FZoomStep);
    c.Font = Font;
    FillBand(c, band);
    return true;
}

// The measured width is ignored, since FitWidth works it out from BarRight, which BeginPaint has
// set for the current zoom.
void TDrvShiftList::EndPaint(int, bool anyRow) {
    if (anyRow)
        FitWidth();
}

int TDrvShiftList::PaintRow(TCanvas& c, int row, const TRect& r) {
    const int needed = UseListBorders.BarRight + 50;
    // Rows out of view or past the end of Rows still report the full width. This test must come
    // before Rows is indexed below.
    if (r.Bottom < 0 || r.Top > height() || row >= int(Rows.size()))
        return needed;
    c.Font = Font;
    c.Brush = {clWhite, bsSolid};
    c.FillRect({std::max(r.Left, FClipLeft), r.Top, std::min(r.Right, FClipRight), r.Bottom});
    if (DrawBarTreeRow(c, Rows, row, r))
        return needed;
    const TActTreeRow& rowData = Rows[std::size_t(row)];
    // The key's first character tells the row kind: 'x' is an hour scale, '|' a day. Other kinds
    // get nothing beyond the white background.
    switch (rowData.Key[0]) {
    case 'x': {
        const TBorders& b = UseListBorders;
        const int l = r.Left + BarRowIndent;
        c.Pen = {clGray, 1, psSolid};
        c.MoveTo(l + b.DayLeft, r.Bottom - 1);
        c.LineTo(l + b.BarRight + 1, r.Bottom - 1);
        DrawHourScale(c, FZoomStep, l, r.Top + 16, r.Bottom, {ScrollX(), ScrollWidth()});
        break;
    }
    case '|':
        // The '|' key is what vouches for the node's type in this unchecked cast. A null node or
        // one without day data leaves the row blank.
        if (const auto* day = static_cast<const TActListDay*>(rowData.Node); day && day->Day)
            DrawDayRow(c, *day, r);
        break;
    default:
        break;
    }
    return needed;
}

void TDrvShiftList::DrawDayRow(TCanvas& c, const TActListDay& node, const TRect& r) {
    const int l = r.Left + BarRowIndent;
    DrawBarDayFrame(c, *node.Day, l, r.Top, r.Bottom, {FClipLeft, FClipRight - FClipLeft}, true);
    for (const auto& entry : node.ShiftsAndRests) {
        if (const auto* shift = dynamic_cast<const TActListShift*>(entry.get()))
            DrawShift(c, *shift, l, r.Top, r.Bottom);
        else if (const auto* rest = dynamic_cast<const TActListRest*>(entry.get()))
            DrawRest(c, *rest, l, r.Top, r.Bottom);
    }
    // The grid comes after the filled stretches, which would otherwise cover its lines, and the
    // symbols come last to stay on top.
    DrawHourGrid(c, FZoomStep, l, r.Top, r.Bottom, {ScrollX(), ScrollWidth()});
    for (const TDayEntry& entry : node.Day->Events)
        DrawSymbol(c, *entry.Event, l, r.Top);
}

void TDrvShiftList::DrawStretch(TCanvas& c, TColor color, int l, int fromMinute, int toMinute, int y1,
                                int y2) {
    const TBorders& b = UseListBorders;
    const int x1 = l + b.BarLeft + MinuteToX(fromMinute);
    const int x2 = l + b.BarLeft + MinuteToX(toMinute);
    const int p = ScrollX();
    const int w = ScrollWidth();
    // Stretches wholly outside the scrolled window are dropped and the others cut to it. With p =
    // 100 and w = 400, a stretch from x 60 to 700 is drawn from 100 to 500, and one starting at
    // 500 is skipped.
    if (x2 <= p || x1 >= p + w)
        return;
    c.Brush = {color, bsSolid};
    c.Pen = {color, 1, psSolid};
    c.Rectangle(std::max(x1, p), y1, std::min(x2, p + w), y2);
}

void TDrvShiftList::DrawShift(TCanvas& c, const TActListShift& shift, int l, int t, int b) {
    if (!shift.Visible)
        return;
    const bool shown = shift.Team ? FSections.ShowMultiDriver : FSections.ShowSingleDriver;
    if (!shown)
        return;
    // A team shift is split into two bands to tell it from a single driver's solid one. With t = 0
    // and b = 16 they cover 0 to 6 and 8 to 15.
    if (shift.Team) {
        DrawStretch(c, ShiftColor, l, shift.StartMinute, shift.EndMinute, t, t + 6);
        DrawStretch(c, ShiftColor, l, shift.StartMinute, shift.EndMinute, t + 8, b - 1);
    } else {
        DrawStretch(c, ShiftColor, l, shift.StartMinute, shift.EndMinute, t, b - 1);
    }
    // Painted over the shift, so it must follow it. It starts lower down, leaving the shift colour
    // visible above; a hidden shift hides its split too.
    if (shift.HasSplit && FSections.ShowFullTRZ)
        DrawStretch(c, FullTRZColor, l, shift.SplitStart, shift.SplitEnd, shift.Team ? t + 8 : t + 7, b - 1);
}

void TDrvShiftList::DrawRest(TCanvas& c, const TActListRest& rest, int l, int t, int b) {
    ForEachRestStretch(rest, [&](TColor color, int from, int to, bool upperHalf) {
        // With t = 0 and b = 16 the upper half ends at 7 and a full stretch at 15, so the daily
        // rest stays visible below a weekly one.
        DrawStretch(c, color, l, from, to, t, upperHalf ? t + (b - t) / 2 - 1 : b - 1);
    });
}

// Calls stretch in painting order, later ones covering earlier ones. Take a main rest from 600,
// counted to 1200 and ending at 1440, not reduced, of kind 2, with all flags on: FullTRZColor runs
// 600 to 1200, then FullWRZColor covers the upper half of 600 to 1200 and the full height of 1200
// to 1440.
void TDrvShiftList::ForEachRestStretch(const TActListRest& rest, const TRestStretchFn& stretch) const {
    if (!rest.Visible)
        return;
    const int a = rest.StartMinute;
    const int f = rest.CountedEndMinute;
    const int e = rest.EndMinute;
    if (rest.IsMain) {
        const bool dailyShown = rest.Reduced ? FSections.ShowReducedTRZ : FSections.ShowFullTRZ;
        if (a < f && dailyShown)
            stretch(rest.Reduced ? RedTRZColor : FullTRZColor, a, f, false);
        const bool weekly =
            (rest.RestKind == 1 && FSections.ShowReducedWRZ) || (rest.RestKind == 2 && FSections.ShowFullWRZ);
        if (weekly) {
            const TColor color = rest.RestKind == 1 ? RedWRZColor : FullWRZColor;
            // The weekly colour keeps to the upper half only if the daily rest is shown; with that
            // flag off it takes the full height.
            if (a != f)
                stretch(color, a, f, dailyShown);
            if (f < e)
                stretch(color, f, e, false);
        }
    }
    // Compensation does not depend on IsMain, so other visible rests show theirs too. Coming last,
    // it lies over the rest colours.
    if (FSections.ShowCompensation)
        for (const TActCompensation& piece : rest.Compensations)
            stretch(CompColor, piece.StartMinute, piece.EndMinute, false);
}

void TDrvShiftList::DrawSymbol(TCanvas& c, const TDriverEventData& e, int l, int t) {
    DrawBarSymbol(c, e, FSymbols, l + UseListBorders.BarLeft, MinuteToX(e.StartMinute), t);
}

} // namespace qelm
