// How the driver use list draws its rows: years and months with their boxes, the hour scale of a
// month, and a day's bar with its segments, grid, symbols, distance and sums.
#include "archive/attest_kinds.h"
#include "controls/skin_images.h"
#include "driverviews/canvas_texts.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/expander.h"
#include "driverviews/nation_flags.h"
#include "driverviews/use_list_borders.h"
#include "evaluation/driver_day.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "startup/ui/activity_symbols.h"

#include <algorithm>
#include <cmath>

namespace qelm {
namespace {

constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor BoxColor = 0xF0F0F0;
constexpr TColor SundayColor = 0xE8E8FF;
constexpr int RowIndent = 35;

void Fill(TCanvas& c, TColor color, int left, int top, int right, int bottom) {
    c.Brush = {color, bsSolid};
    c.FillRect({left, top, right, bottom});
}

void VLine(TCanvas& c, int x, int top, int bottom) {
    c.MoveTo(x, top);
    c.LineTo(x, bottom);
}

void HLine(TCanvas& c, int y, int left, int right) {
    c.MoveTo(left, y);
    c.LineTo(right, y);
}

void Outline(TCanvas& c, int left, int top, int right, int bottom) {
    HLine(c, top, left, right);
    HLine(c, bottom, left, right);
    VLine(c, left, top, bottom);
    VLine(c, right, top, bottom + 1);
}

// "7" or "7:05": the minutes of the day as the scale labels them.
QString ScaleLabel(int minutes, bool withMinutes) {
    const int hour = minutes / 60 % 24;
    if (!withMinutes)
        return QString::number(hour);
    return QString::number(hour) + ':' + QString::number(minutes % 60).rightJustified(2, '0');
}

int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The fine marks of a zoom step within an hour: offset from the hour's tick and the minute.
struct TFineMark {
    int Offset;
    int Minute;
    bool Long;
    bool Labelled;
};

std::vector<TFineMark> FineMarks(int step, int hour) {
    std::vector<TFineMark> marks;
    const auto at = [&](int minute, bool isLong, bool labelled) {
        marks.push_back({RoundEven(minute / 60.0 * hour), minute, isLong, labelled});
    };
    switch (step) {
    case 3:
    case 4:
        marks.push_back({hour / 2, 30, false, false});
        break;
    case 5:
    case 6: {
        const bool quarters = step == 6;
        marks.push_back({hour / 4, 15, quarters, quarters});
        marks.push_back({hour / 2, 30, true, true});
        marks.push_back({hour / 4 + hour / 2, 45, quarters, quarters});
        break;
    }
    case 7:
        for (int k = 1; k <= 5; ++k)
            at(k * 10, true, true);
        break;
    case 8:
    case 9:
    case 10:
        for (int m = 1; m <= 59; ++m) {
            const bool five = m % 5 == 0;
            if (step == 10 || five)
                at(m, true, true);
            else if (step == 9)
                at(m, false, false);
        }
        break;
    default:
        break;
    }
    return marks;
}

// The day row's grid lines past each hour's line that only the visible part of the bar gets.
std::vector<int> FineGridOffsets(int step, int hour) {
    std::vector<int> offsets;
    for (const TFineMark& mark : FineMarks(step, hour))
        if (step == 6 ? mark.Minute != 30 : step >= 7 && mark.Long)
            offsets.push_back(mark.Offset);
    return offsets;
}

} // namespace

int TDrvUseList::DrawRow(TCanvas& c, int row, const TRect& r) {
    const int needed = RowWidth();
    if (r.Bottom < 0 || r.Top > height() || row < 0 || row >= int(Rows.size()))
        return needed;
    c.Font = Font;
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clWhite, 1, psSolid};
    c.FillRect({std::max(r.Left, FClipLeft), r.Top, std::min(r.Right, FClipRight), r.Bottom});
    DrawTreeLines(c, row, r);
    const TActRow& rowData = Rows[std::size_t(row)];
    switch (rowData.Key[0]) {
    case '2':
        DrawYearRow(c, *static_cast<const TActListYear*>(rowData.Node), r);
        break;
    case '1':
        DrawMonthRow(c, *static_cast<const TActListMonth*>(rowData.Node), r);
        break;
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

void TDrvUseList::DrawTreeLines(TCanvas& c, int row, const TRect& r) {
    c.Pen = {clSilver, 1, psSolid};
    VLine(c, 12, row == 0 ? r.Top + 20 : r.Top, r.Bottom);
    const char kind = Rows[std::size_t(row)].Key[0];
    if (kind == '2')
        return;
    const bool afterYear = kind == '1' && row > 0 && Rows[std::size_t(row - 1)].Key[0] == '2';
    VLine(c, 28, afterYear ? r.Top + 20 : r.Top, r.Bottom);
}

void TDrvUseList::DrawYearRow(TCanvas& c, const TActListYear& year, const TRect& r) {
    DrawExpander(c, 8, r.Top + 18, year.Expanded);
    if (year.Expanded)
        Fill(c, clGray, r.Left + 21, r.Top + 14, r.Right, r.Bottom);
    c.Font.Style = fsBold;
    c.Font.Color = year.Expanded ? clWhite : clBlack;
    c.Brush.Style = bsClear;
    c.TextOut(r.Left + 24, r.Top + 16, QString::number(year.Year));
}

void TDrvUseList::DrawMonthRow(TCanvas& c, const TActListMonth& month, const TRect& r) {
    DrawExpander(c, 24, r.Top + 18, month.Expanded);
    if (month.Expanded)
        Fill(c, clSilver, r.Left + 37, r.Top + 14, r.Right, r.Bottom);
    c.Font.Style = fsBold;
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    c.TextOut(r.Left + 40, r.Top + 16, ToQString(MonthName(month.Month)) + ' ' + QString::number(month.Year));
}

void TDrvUseList::DrawScaleRow(TCanvas& c, const TRect& r) {
    const int l = r.Left + RowIndent;
    const int t = r.Top + 16;
    DrawScaleBoxes(c, l, t, r.Bottom);
    DrawScaleMarks(c, l, t, r.Bottom);
}

void TDrvUseList::DrawScaleBoxes(TCanvas& c, int l, int t, int bottom) {
    const TBorders& b = UseListBorders;
    const TColor colors[5] = {DriveColor, WorkColor, AvailColor, BreakColor, UnknownColor};
    const int lefts[5] = {b.Sum1Left, b.Sum2Left, b.Sum3Left, b.Sum4Left, b.Sum5Left};
    const int rights[5] = {b.Sum1Right, b.Sum2Right, b.Sum3Right, b.Sum4Right, b.Sum5Right};
    Fill(c, BoxColor, l + b.KmLeft, t, l + b.KmRight, bottom);
    if (FColorByActivity)
        for (int i = 0; i < 5; ++i)
            Fill(c, colors[i], l + lefts[i], t, l + rights[i], bottom);
    c.Pen = {clGray, 1, psSolid};
    HLine(c, bottom - 1, l + b.DayLeft, l + b.BarRight + 1);
    Outline(c, l + b.KmLeft, t - 1, l + b.KmRight, bottom - 1);
    if (FColorByActivity)
        Outline(c, l + b.Sum1Left - 1, t - 1, l + b.Sum5Right, bottom - 1);
    c.Font = Font;
    c.Brush.Style = bsClear;
    TextCentred(c, l + b.KmLeft, l + b.KmRight, t, "Km");
    if (!FColorByActivity)
        return;
    c.Pen = {clSilver, 1, psSolid};
    for (int x : {b.Sum1Right, b.Sum2Right, b.Sum3Right})
        VLine(c, l + x, t, bottom);
    const int titles[5] = {1505, 1507, 1508, 1506, 1509};
    for (int i = 0; i < 5; ++i) {
        c.Font.Color = ActivityTextColors[std::size_t(i)];
        TextCentred(c, l + lefts[i], l + rights[i], t, ToQString(LangText(titles[i])));
    }
    c.Font.Color = clBlack;
}

void TDrvUseList::DrawScaleMarks(TCanvas& c, int l, int t, int bottom) {
    const TBorders& b = UseListBorders;
    const int margin = c.TextWidth("00:00");
    const int visibleLeft = std::max(0, ScrollX() - margin);
    const int visibleRight = ScrollX() + ScrollWidth() + margin;
    const bool withMinutes = FZoomStep >= 3 && FZoomStep <= UseListMaxZoom;
    c.Pen = {clBlack, 1, psSolid};
    VLine(c, l + b.WeekdayRight, bottom - 5, bottom);
    for (int i = 1; i <= 24; ++i)
        VLine(c, l + b.BarLeft + b.HourWidth * i, bottom - 5, bottom);
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    const auto label = [&](int x, int minutes) {
        const QString text = ScaleLabel(minutes, withMinutes);
        c.TextOut(x - c.TextWidth(text) / 2, t - 2, text);
    };
    const std::vector<TFineMark> marks = FineMarks(FZoomStep, b.HourWidth);
    for (int i = 0; i < 24; ++i) {
        const int hourX = l + b.BarLeft + b.HourWidth * i;
        label(hourX, i * 60);
        for (const TFineMark& mark : marks) {
            const int x = hourX + mark.Offset;
            if (x < visibleLeft || x > visibleRight)
                continue;
            VLine(c, x, bottom - (mark.Long ? 5 : 3), bottom);
            if (mark.Labelled)
                label(x, i * 60 + mark.Minute);
        }
    }
    TextRight(c, l + b.BarRight, t - 2, ScaleLabel(0, withMinutes));
}

void TDrvUseList::DrawDayRow(TCanvas& c, int row, const TRect& r) {
    const auto& node = *static_cast<const TActListDay*>(Rows[std::size_t(row)].Node);
    const TDriverDay& day = *node.Day;
    const int l = r.Left + RowIndent;
    DrawDayFrame(c, day, l, r.Top, r.Bottom);
    for (const auto& activity : node.Rows)
        if (IsBarSegment(*activity->Entry) && activity->Entry->DurationSeconds > 0)
            DrawSegment(c, *activity, l, r);
    if (!day.IsBlank())
        DrawDaySums(c, day, l, r.Top);
    DrawDayGrid(c, l, r.Top, r.Bottom);
    for (const auto& activity : node.Rows)
        DrawSymbol(c, *activity->Entry, l, r);
}

void TDrvUseList::DrawDayFrame(TCanvas& c, const TDriverDay& day, int l, int t, int bottom) {
    const TBorders& b = UseListBorders;
    const bool sunday = day.DayOfWeek == 7;
    Fill(c, BoxColor, l + b.DayLeft, t, l + b.WeekdayRight, bottom);
    if (sunday) {
        Fill(c, SundayColor, std::max(l + b.BarLeft, FClipLeft), t, std::min(l + b.BarRight, FClipRight),
             bottom);
        Fill(c, SundayColor, l + b.KmLeft, t, l + b.KmRight, bottom);
        if (FColorByActivity)
            Fill(c, SundayColor, l + b.Sum1Left, t, l + b.Sum5Right, bottom);
    }
    c.Pen = {clGray, 1, psSolid};
    HLine(c, bottom - 1, l + b.DayLeft, l + b.BarRight + 1);
    for (int x : {b.BarRight, b.DayLeft, b.DayRight, b.WeekdayRight})
        VLine(c, l + x, bottom - 1, t - 1);
    Outline(c, l + b.KmLeft, t - 1, l + b.KmRight, bottom - 1);
    if (FColorByActivity) {
        HLine(c, bottom - 1, l + b.Sum1Left, l + b.Sum5Right + 1);
        VLine(c, l + b.Sum1Left - 1, bottom - 1, t - 1);
        VLine(c, l + b.Sum5Right, bottom - 1, t - 1);
        c.Pen = {clSilver, 1, psSolid};
        for (int x : {b.Sum4Right, b.Sum3Right, b.Sum2Right, b.Sum1Right, b.KmRight})
            VLine(c, l + x, bottom - 1, t - 1);
    }
    c.Font = Font;
    c.Brush.Style = bsClear;
    c.Font.Color = sunday ? clRed : clBlack;
    TextRight(c, l + b.DayRight - 3, t, QString::number(day.DayOfMonth));
    c.Font.Color = clBlack;
    TextCentred(c, l + b.WeekdayLeft, l + b.WeekdayRight, t, ToQString(ShortDayName(day.DayOfWeek)));
}

void TDrvUseList::DrawDaySums(TCanvas& c, const TDriverDay& day, int l, int t) {
    const TBorders& b = UseListBorders;
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    if (day.Distance > 0)
        TextRight(c, l + b.KmRight - 4, t, QString::number(day.Distance));
    if (!FColorByActivity)
        return;
    const std::pair<int, int> sums[5] = {{day.DrivingMinutes, b.Sum1Right},
                                         {day.WorkMinutes, b.Sum2Right},
                                         {day.AvailabilityMinutes, b.Sum3Right},
                                         {day.RestMinutes, b.Sum4Right},
                                         {day.UnknownMinutes, b.Sum5Right}};
    for (const auto& [minutes, right] : sums)
        if (minutes > 0)
            TextRight(c, l + right - 4, t, ToQString(MinutesToHourText(minutes, 2)));
}

void TDrvUseList::DrawDayGrid(TCanvas& c, int l, int t, int bottom) {
    const TBorders& b = UseListBorders;
    c.Pen = {clSilver, 1, psSolid};
    for (int i = 1; i <= 23; ++i)
        VLine(c, l + b.BarLeft + b.HourWidth * i, t, bottom);
    const bool halves = FZoomStep == 5 || FZoomStep == 6;
    const std::vector<int> fine = FineGridOffsets(FZoomStep, b.HourWidth);
    const int left = ScrollX();
    const int right = ScrollX() + ScrollWidth();
    for (int i = 0; i < 24; ++i) {
        const int hourX = l + b.BarLeft + b.HourWidth * i;
        if (halves)
            VLine(c, hourX + b.HourWidth / 2, t, bottom);
        if (hourX + b.HourWidth < left || hourX > right)
            continue;
        for (int offset : fine)
            if (hourX + offset >= left && hourX + offset <= right)
                VLine(c, hourX + offset, t, bottom);
    }
}

bool TDrvUseList::SegmentColor(const TActListActivity& node, TColor& color) const {
    const TDriverEventData& e = *node.Entry;
    if (e.Kind == dekAttested) {
        color = AttestKindColor(e.AttestationReason);
        return FSections.ShowAttests;
    }
    if (e.Kind > dekUnknown)
        return false;
    if (!FColorByActivity) {
        color = static_cast<TColor>(node.Tag);
        return true;
    }
    const TColor plain[5] = {BreakColor, AvailColor, WorkColor, DriveColor, UnknownColor};
    const TColor selected[5] = {SelBreakColor, SelAvailColor, SelWorkColor, SelDriveColor, SelUnknownColor};
    const TColor scope[5] = {ScopeBreakColor, ScopeAvailColor, ScopeWorkColor, ScopeDriveColor,
                             ScopeUnknownColor};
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
    const int x2 = l + b.BarLeft + MinuteToX(e.StartMinute + e.DurationMinutes);
    if (x2 <= FClipLeft || x1 >= FClipRight)
        return;
    const int left = std::max(x1, FClipLeft);
    const int right = std::min(x2, FClipRight);
    c.Brush = {color, bsSolid};
    c.Pen = {color, 1, psSolid};
    c.Rectangle(left, r.Top, right, r.Bottom - 1);
    if (e.Kind == dekAttested && right - left > 15)
        ActivityImages().Draw(c, x1 + 1, r.Top, AttestKindImageIndex(e.AttestationReason));
}

void TDrvUseList::DrawSymbol(TCanvas& c, const TDriverEventData& e, int l, const TRect& r) {
    const TBarSymbol symbol = BarSymbol(e, FSections);
    if (symbol.Index < 0)
        return;
    const TBorders& b = UseListBorders;
    const TImageList& symbols = SkinImages().SmallSkinImages;
    const int x = SymbolLeft(MinuteToX(e.StartMinute), symbols.Width(), b.BarWidth);
    (symbol.Flag ? NationFlagImages() : symbols).Draw(c, l + b.BarLeft + x, r.Top, symbol.Index);
}

void TDrvUseList::RedrawRow(int row) {
    repaint(0, RowTop(row), width(), RowHeight(row));
}

} // namespace qelm
