// The driver shift list on paper: every expanded month on a landscape page of its own, with the
// header box, a table of the month's days with their shifts, rests, attestations and symbols on a
// 24-hour bar, and the colour legend.
#include "activityviews/canvas_texts.h"
#include "activityviews/view_canvas.h"
#include "activityviews/view_print_header.h"
#include "archive/attest_kinds.h"
#include "controls/skin_images.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/nation_flags.h"
#include "evaluation/driver_day.h"
#include "platform/print/print_preview.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "ui/activity_symbols.h"

#include <algorithm>
#include <cmath>

namespace qelm {
namespace {

constexpr TColor BoxColor = 0xF0F0F0;
constexpr TColor SundayColor = 0xE8E8FF;
constexpr int BarLeft = 112;
constexpr int BarRight = 2656;
constexpr int BarWidth = BarRight - BarLeft;
// 24 hours of 106 units make 2544, exactly BarWidth, so the hour lines and the bar's right edge
// agree. Change one of these constants and the others must follow.
constexpr int HourWidth = 106;
// Rows of the day bitmap before it is stretched to the printed height; rows 0 to 4 are the upper
// half and 5 to 9 the lower.
constexpr int DayHeight = 10;

// Leaves 15 mm free at the left, right and bottom and 25 mm at the top; mm is the length of one
// millimetre in the preview's units.
TRect PageArea(const TPrintPreview& preview, int mm) {
    const TRect b = preview.PageBounds();
    return {b.Left + 15 * mm, b.Top + 25 * mm, b.Right - 15 * mm, b.Bottom - 15 * mm};
}

// The kind first: a year row's node is no month.
bool PrintedMonth(const TActTreeRow& row) {
    if (!row.Key.starts_with('1') || !row.Node)
        return false;
    const auto* month = static_cast<const TActListMonth*>(row.Node);
    return month->Expanded && month->Visible;
}

// Turns minutes of the day into a share of width, rounding to the nearest unit and, in the default
// rounding mode, halves to the even one: at width 2544, 480 gives 848, 15 gives 26 (from 26.5) and
// 45 gives 80 (from 79.5).
int Scaled(int minutes, int width) {
    return static_cast<int>(std::nearbyint(double(minutes) * width / 1440));
}

// Minutes a to b over rows y1 to y2 of the day bitmap, the right and lower edges excluded.
void Stretch(TCanvas& c, TColor color, int a, int b, int y1, int y2) {
    // Brush and pen take the same colour, so the outline is part of the stretch and does not show
    // as a border.
    c.Brush = {color, bsSolid};
    c.Pen = {color, 1, psSolid};
    c.Rectangle(a, y1, b, y2);
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void DrawLegendSwatch(TBitmap& swatch, TColor color, bool striped) {
    TCanvas& c = swatch.Canvas();
    c.Pen = {clGray, 1, psSolid};
    c.Brush = {color, bsSolid};
    c.Rectangle(0, 0, swatch.Width() - 1, swatch.Height() - 1);
    if (!striped)
        return;
    c.Pen = {clWhite, 1, psSolid};
    // Three neighbouring rows near the middle of the 16-pixel swatch, kept inside the gray frame
    // at both ends.
    for (int y : {6, 7, 8})
        Line(c, 1, y, swatch.Width() - 2, y);
}

} // namespace

// Uses the same test as PrintPages, so a true answer means that at least one month gets printed.
bool TDrvShiftList::CanPrint() const {
    return std::any_of(Rows.begin(), Rows.end(), PrintedMonth);
}

// Prints one month per page in row order. The first month goes on the page the preview already
// has; a new page is begun before each later one, so no blank page is left at the end.
void TDrvShiftList::PrintPages(TPrintPreview& preview) {
    preview.PrintJobTitle = LangText(3248);
    // The low metric unit is a tenth of a millimetre, so 10 of them give one millimetre in the
    // preview's units. PageArea and the line widths depend on this, so it must be set before them.
    FMm = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
    TCanvas& c = preview.Canvas();
    c.Font = Font;
    SetViewPrintFont(c);
    c.Font.Name = Font.Name;
    TRect page = PageArea(preview, FMm);
    bool first = true;
    for (const TActTreeRow& row : Rows) {
        if (!PrintedMonth(row))
            continue;
        if (!first)
            NewShiftPrintPage(preview, page);
        first = false;
        // A copy, because printing the month moves the top down while page must keep the full
        // area.
        TRect r = page;
        // PrintedMonth has already tested the key and the node, which makes this cast valid.
        const auto& month = *static_cast<const TActListMonth*>(row.Node);
        PrintHeader(preview.Canvas(), r, month);
        PrintMonth(preview.Canvas(), r, month);
    }
}

// Measures the area again from the new page's bounds, hands it back through page and sets the
// print font on the canvas again.
void TDrvShiftList::NewShiftPrintPage(TPrintPreview& preview, TRect& page) {
    preview.NewPage();
    page = PageArea(preview, FMm);
    SetViewPrintFont(preview.Canvas());
}

void TDrvShiftList::PrintHeader(TCanvas& c, TRect& r, const TActListMonth& month) {
    PrintViewHeader(c, r, FMm, ToQString(LangText(3248)),
                    ToQString(MonthName(month.Month)) + ' ' + QString::number(month.Year),
                    FPrint.FirstNames + " " + FPrint.Name, FPrint.Company);
}

// Draws the hour scale, then one row per day, and leaves r.Top below the last row so that the
// legend starts there.
void TDrvShiftList::PrintMonth(TCanvas& c, TRect& r, const TActListMonth& month) {
    const int l = r.Left;
    int t = r.Top;
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    c.Font.SetSize(8);
    // One and a half font heights per row: a height of 40 gives rows of 60.
    const int rh = PrintFontHeight(c) * 150 / 100;
    c.Pen = {clGray, FMm / 5, psSolid};
    for (int i = 1; i <= 23; ++i)
        Line(c, l + BarLeft + HourWidth * i, t + rh - FMm, l + BarLeft + HourWidth * i, t + rh);
    Line(c, l + BarLeft, t + rh - FMm, l + BarLeft, t + rh);
    Line(c, l + BarRight, t + rh - FMm, l + BarRight, t + rh);
    Line(c, l + BarRight, t + rh, l, t + rh);
    // Without a filled background the hour numbers do not wipe out the ticks next to them.
    c.Brush.Style = bsClear;
    for (int i = 0; i <= 24; ++i) {
        // Hour 24 is written as 0, so both ends of the scale carry the same number.
        const QString text = QString::number(i % 24);
        c.TextOut(l + BarLeft + HourWidth * i - c.TextWidth(text) / 2, t, text);
    }
    t += rh;
    for (int i = 1; i <= month.DayCount; ++i) {
        // Counts from the month's end when the newest day is on top: with 31 days, i = 1 asks for
        // day 31. A day without data takes no row, as t moves on after a printed day.
        const TActListDay* day = month.DayNode(OldestTop ? i : month.DayCount + 1 - i);
        if (!day || !day->Day)
            continue;
        PrintDay(c, l, t, rh, *day);
        t += rh;
    }
    r.Top = t;
    PrintLegend(c, r);
}

// Paints shifts and rests on a small bitmap, stretches that to the bar's size, and adds the icons
// afterwards so that they keep their proportions. Frame and hour lines come last, because the bar
// would cover them.
void TDrvShiftList::PrintDay(TCanvas& c, int l, int t, int rh, const TActListDay& node) {
    const TDriverDay& day = *node.Day;
    const bool sunday = day.DayOfWeek == 7;
    const int pw = FMm / 5;
    const TColor background = sunday ? SundayColor : BoxColor;
    c.Brush = {BoxColor, bsSolid};
    c.Pen = {BoxColor, 0, psClear};
    c.FillRect({l, t, l + BarLeft, t + rh});
    if (sunday) {
        c.Brush = {SundayColor, bsSolid};
        c.FillRect({l + BarLeft, t, l + BarRight, t + rh});
    }
    // One column per minute, so PrintShift and PrintRest can use minutes of the day directly as x.
    TBitmap minutes(1440, DayHeight);
    minutes.Canvas().Brush = {background, bsSolid};
    minutes.Canvas().FillRect({0, 0, 1440, DayHeight});
    const int ty = (rh - c.TextHeight("Xq")) / 2;
    c.Brush.Style = bsClear;
    c.Font.Color = sunday ? clRed : clBlack;
    TextRight(c, l + 50 - FMm, t + ty, QString::number(day.DayOfMonth));
    const QString weekday = ToQString(ShortDayName(day.DayOfWeek));
    // Centres the weekday in the 60 units from 51 on, between the line at 50 and the bar: a text
    // 30 wide starts at 66.
    c.TextOut(l + 51 + (60 - c.TextWidth(weekday)) / 2, t + ty, weekday);
    c.Font.Color = clBlack;
    // Painted in list order, so where two entries overlap the later one covers the earlier.
    for (const auto& entry : node.ShiftsAndRests) {
        if (const auto* shift = dynamic_cast<const TActListShift*>(entry.get()))
            PrintShift(minutes.Canvas(), *shift);
        else if (const auto* rest = dynamic_cast<const TActListRest*>(entry.get()))
            PrintRest(minutes.Canvas(), *rest);
    }
    // The canvas is released before its bitmap serves as a source; bar and the legend swatches
    // keep the same order.
    minutes.ReleaseCanvas();
    TBitmap bar(BarWidth, rh - pw / 2);
    TCanvas& bc = bar.Canvas();
    bc.StretchDraw({0, 0, bar.Width(), bar.Height()}, minutes);
    for (const TDayEntry& entry : day.Events) {
        const TDriverEventData& e = *entry.Event;
        if (e.Kind != dekAttested || !FSymbols.ShowAttests)
            continue;
        const TImageList& icons = ActivityImagesLarge();
        // The icon is drawn when the attested time is at least as wide as the icon. One at the
        // very start of the day moves in by 2, off the bar's left edge.
        const int x = Scaled(e.StartMinute, bar.Width());
        if (Scaled(e.DurationMinutes, bar.Width()) >= icons.Width())
            icons.Draw(bc, x == 0 ? 2 : x, 1, AttestKindImageIndex(e.AttestationReason));
    }
    // A second pass over the events, so that symbols lie on top of the attestation icons drawn
    // before.
    for (const TDayEntry& entry : day.Events) {
        const TBarSymbol symbol = BarSymbol(*entry.Event, FSymbols);
        if (symbol.Index < 0)
            continue;
        // The index counts within its own image list, so the list has to be chosen by the same
        // symbol.
        const TImageList& pictures = symbol.Flag ? NationFlagImagesLarge() : SkinImages().LargeSkinImages;
        const int x =
            SymbolLeft(Scaled(entry.Event->StartMinute, bar.Width()), pictures.Width(), bar.Width());
        pictures.Draw(bc, x, (bar.Height() - pictures.Height()) / 2, symbol.Index);
    }
    bar.ReleaseCanvas();
    c.Draw(l + BarLeft, t, bar);
    c.Pen = {clGray, pw, psSolid};
    Line(c, l, t - pw / 2, l + BarRight, t - pw / 2);
    Line(c, l, t + rh - pw / 2, l + BarRight, t + rh - pw / 2);
    for (int x : {BarRight, 0, 50, BarLeft})
        Line(c, l + x, t + rh - pw / 2, l + x, t);
    c.Pen = {clSilver, pw, psSolid};
    for (int i = 1; i <= 23; ++i)
        Line(c, l + BarLeft + HourWidth * i, t, l + BarLeft + HourWidth * i, t + rh - pw / 2);
}

// The whole shift is painted first; the team lines and the split part go over it, so the order
// matters. The split takes the lower half, rows 5 to 9.
void TDrvShiftList::PrintShift(TCanvas& c, const TActListShift& shift) {
    if (!shift.Visible || !(shift.Team ? FSections.ShowMultiDriver : FSections.ShowSingleDriver))
        return;
    Stretch(c, ShiftColor, shift.StartMinute, shift.EndMinute, 0, DayHeight);
    if (shift.Team) {
        c.Pen = {clWhite, 1, psSolid};
        for (int y : {4, 5})
            Line(c, shift.StartMinute, y, shift.EndMinute, y);
    }
    if (shift.HasSplit && FSections.ShowFullTRZ)
        Stretch(c, FullTRZColor, shift.SplitStart, shift.SplitEnd, DayHeight / 2, DayHeight);
}

void TDrvShiftList::PrintRest(TCanvas& c, const TActListRest& rest) {
    // The colours and spans come from ForEachRestStretch; here a stretch only gets its height,
    // rows 0 to 4 for an upper half or all ten.
    ForEachRestStretch(rest, [&](TColor color, int from, int to, bool upperHalf) {
        Stretch(c, color, from, to, 0, upperHalf ? DayHeight / 2 : DayHeight);
    });
}

// Lists the colours downwards from 2 mm below the table and goes on in a further column when the
// page's bottom is reached.
void TDrvShiftList::PrintLegend(TCanvas& c, const TRect& r) {
    struct TEntry {
        TColor Color;
        bool Striped;
        int Text;
    };
    const TEntry entries[] = {{ShiftColor, false, 3434},   {ShiftColor, true, 3436},
                              {FullWRZColor, false, 3438}, {RedWRZColor, false, 3440},
                              {FullTRZColor, false, 3442}, {RedTRZColor, false, 3444},
                              {CompColor, false, 3446}};
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    c.Font.SetSize(8);
    const int s = PrintFontHeight(c) * 150 / 100;
    const int offset = (s - c.TextHeight("Xq")) / 2;
    const int firstTop = r.Top + 2 * FMm;
    int left = r.Left;
    int top = firstTop;
    int widest = 0;
    for (int i = 0; i < 7; ++i) {
        // The first three entries stay in one column even if there is no room below. A new column
        // clears the widest text so far: with s = 60, widest = 200 and FMm = 10 it starts 360
        // further right.
        if (i >= 3 && top + s >= r.Bottom) {
            left += s + widest + 10 * FMm;
            top = firstTop;
            widest = 0;
        }
        TBitmap swatch(16, 16);
        DrawLegendSwatch(swatch, entries[i].Color, entries[i].Striped);
        swatch.ReleaseCanvas();
        c.StretchDraw({left, top, left + s, top + s}, swatch);
        const QString text = ToQString(LangText(entries[i].Text));
        c.Brush.Style = bsClear;
        c.TextOut(left + s + FMm, top + offset, text);
        // Measured for the current column alone, as it is set back to 0 when a new one begins.
        widest = std::max(widest, c.TextWidth(text));
        top += s + FMm / 2;
    }
}

} // namespace qelm
