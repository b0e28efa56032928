/*
 * Draws the rows of a 24-hour timeline tree straight onto a canvas: tree lines, year and month
 * bands, the hour scale, and a day's grid, frame, bars and symbols. Horizontal positions come from
 * the shared UseListBorders, so scale, grid and frame line up only when they are drawn with the
 * same left edge. Scale and grid take their finer marks from one table per zoom step. The first
 * character of a row's key decides its height and how it is drawn. Pen, brush and font stay as the
 * last step set them, so a caller cannot count on finding them unchanged.
 */
#include "driverviews/bar_rows.h"
#include "activityviews/view_canvas.h"

#include "activityviews/canvas_texts.h"
#include "activityviews/expander.h"
#include "controls/skin_images.h"
#include "driverviews/hint_texts.h"
#include "driverviews/nation_flags.h"
#include "activityviews/use_list_borders.h"
#include "evaluation/driver_day.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qelm {
namespace {

constexpr TColor BoxColor = 0xF0F0F0;
constexpr TColor SundayColor = 0xE8E8FF;

// "7" or "7:05": the minutes of the day as the scale labels them.
QString ScaleLabel(int minutes, bool withMinutes) {
    // The modulo makes the end of the day read like its start: 1440 minutes gives hour 0, not 24.
    const int hour = minutes / 60 % 24;
    if (!withMinutes)
        return QString::number(hour);
    return QString::number(hour) + ':' + QString::number(minutes % 60).rightJustified(2, '0');
}

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The fine marks of a zoom step within an hour: offset from the hour's tick and the minute.
struct TFineMark {
    // Pixels to the right of the hour's own tick, so one list serves all 24 hours.
    int Offset;
    int Minute;
    // Long marks are 5 pixels high on the scale and the others 3; from step 7 on the long ones
    // also become grid lines in the day rows.
    bool Long;
    bool Labelled;
};

// The hour is the width of one hour in pixels. A step without a case gives an empty list, which
// leaves just the hour ticks.
std::vector<TFineMark> FineMarks(int step, int hour) {
    std::vector<TFineMark> marks;
    // Each minute is rounded on its own, so rounding does not add up over the hour: with 100
    // pixels to the hour, minute 10 lands at 17 and minute 20 at 33.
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
        // The two truncated parts are added instead of taking three quarters at once: an hour of
        // 30 pixels gives 7 + 15 = 22.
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
        // Step 8 gets the multiples of five alone, step 9 adds the minutes between as short marks
        // without text, and step 10 gives all 59 a long mark and a label.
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
    // Step 6 leaves out minute 30 because DrawHourGrid draws the half hours itself along the whole
    // bar. Below step 6 nothing is returned, although FineMarks has entries for steps 3 to 5.
    for (const TFineMark& mark : FineMarks(step, hour))
        if (step == 6 ? mark.Minute != 30 : step >= 7 && mark.Long)
            offsets.push_back(mark.Offset);
    return offsets;
}

} // namespace

int BarRowHeight(const TActTreeRows& rows, int row, int defaultHeight) {
    const TActTreeRow& r = rows[std::size_t(row)];
    // This comes before the node test, so a row with an empty key gets the default height even
    // when it has no node.
    if (r.Key.empty())
        return defaultHeight;
    if (!r.Node || !r.Node->Visible)
        return 0;
    switch (r.Key[0]) {
    case '2':
    case '1':
    case 'x':
        return 32;
    case '|':
        return 16;
    default:
        return 0;
    }
}

void DrawBarTreeLines(TCanvas& c, const TActTreeRows& rows, int row, const TRect& r) {
    const char kind = rows[std::size_t(row)].Key[0];
    // Only a month directly below its year row counts. After a day row or another month the line
    // runs on from the top of the row.
    const bool afterYear = kind == '1' && row > 0 && rows[std::size_t(row - 1)].Key.starts_with('2');
    DrawBarTreeLines(c, row == 0, kind, afterYear, r);
}

// The positions 12 and 28, for the year and the month level, are fixed on the canvas; r gives only
// the vertical extent.
void DrawBarTreeLines(TCanvas& c, bool firstRow, char kind, bool afterYear, const TRect& r) {
    c.Pen = {clSilver, 1, psSolid};
    // In the first row the line starts 20 pixels down, as there is no row above to join.
    VLine(c, 12, firstRow ? r.Top + 20 : r.Top, r.Bottom);
    if (kind == '2')
        return;
    VLine(c, 28, afterYear ? r.Top + 20 : r.Top, r.Bottom);
}

bool DrawBarTreeRow(TCanvas& c, const TActTreeRows& rows, int row, const TRect& r) {
    DrawBarTreeLines(c, rows, row, r);
    const TActTreeRow& data = rows[std::size_t(row)];
    if (data.Key.starts_with('2')) {
        // The key's first character is all that tells the node's type here, so a '2' row must
        // carry a TActListYear and a '1' row a TActListMonth, neither of them null.
        const auto& year = *static_cast<const TActListYear*>(data.Node);
        DrawBarYearBand(c, year.Expanded, year.Year, r);
        return true;
    }
    if (data.Key.starts_with('1')) {
        const auto& month = *static_cast<const TActListMonth*>(data.Node);
        DrawBarMonthBand(c, month.Expanded, month.Month, month.Year, r);
        return true;
    }
    return false;
}

void DrawBarYearBand(TCanvas& c, bool expanded, int year, const TRect& r) {
    DrawExpander(c, 8, r.Top + 18, expanded);
    if (expanded)
        Fill(c, clGray, r.Left + 21, r.Top + 14, r.Right, r.Bottom);
    c.Font.Style = fsBold;
    // White text needs the gray band behind it, which is filled only for an expanded year.
    c.Font.Color = expanded ? clWhite : clBlack;
    // With a clear brush the band shows between the letters.
    c.Brush.Style = bsClear;
    c.TextOut(r.Left + 24, r.Top + 16, QString::number(year));
}

void DrawBarMonthBand(TCanvas& c, bool expanded, int month, int year, const TRect& r) {
    DrawExpander(c, 24, r.Top + 18, expanded);
    if (expanded)
        Fill(c, clSilver, r.Left + 37, r.Top + 14, r.Right, r.Bottom);
    c.Font.Style = fsBold;
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    c.TextOut(r.Left + 40, r.Top + 16, ToQString(MonthName(month)) + ' ' + QString::number(year));
}

void DrawHourScale(TCanvas& c, int step, int l, int t, int bottom, TBarWindow window) {
    const TBorders& b = UseListBorders;
    // Labels are centred on their ticks, so one whose tick lies just outside the window can still
    // reach into it. The window is therefore widened on both sides: 500 to 900 with a margin of 30
    // takes marks from 470 to 930.
    const int margin = c.TextWidth("00:00");
    const int visibleLeft = std::max(0, window.Left - margin);
    const int visibleRight = window.Left + window.Width + margin;
    const bool withMinutes = step >= 3 && step <= UseListMaxZoom;
    c.Pen = {clBlack, 1, psSolid};
    // The tick where the bar begins stands at WeekdayRight; the loop adds the ends of the 24
    // hours.
    VLine(c, l + b.WeekdayRight, bottom - 5, bottom);
    for (int i = 1; i <= 24; ++i)
        VLine(c, l + b.BarLeft + b.HourWidth * i, bottom - 5, bottom);
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    const auto label = [&](int x, int minutes) {
        const QString text = ScaleLabel(minutes, withMinutes);
        c.TextOut(x - c.TextWidth(text) / 2, t - 2, text);
    };
    // The offsets are the same in every hour, so the list is built once and shifted by hourX.
    const std::vector<TFineMark> marks = FineMarks(step, b.HourWidth);
    for (int i = 0; i < 24; ++i) {
        const int hourX = l + b.BarLeft + b.HourWidth * i;
        // Hour labels are drawn along the whole bar; only the finer marks are tested against the
        // window.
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
    // The closing midnight label is set flush right at the bar's edge, not centred on it, so that
    // it does not run past the bar.
    TextRight(c, l + b.BarRight, t - 2, ScaleLabel(0, withMinutes));
}

void DrawScaleSumBoxes(TCanvas& c, const TFont& font, int sums, bool coloured, int l, int t, int bottom) {
    const TBorders& b = UseListBorders;
    // These arrays and ActivityTextColors share one index, so a change of order has to be made in
    // all of them. With coloured set, sums must be 1 to 5, because rights[sums - 1] closes the
    // outline.
    const TColor colors[5] = {DriveColor, WorkColor, AvailColor, BreakColor, UnknownColor};
    const int lefts[5] = {b.Sum1Left, b.Sum2Left, b.Sum3Left, b.Sum4Left, b.Sum5Left};
    const int rights[5] = {b.Sum1Right, b.Sum2Right, b.Sum3Right, b.Sum4Right, b.Sum5Right};
    const int titles[5] = {1505, 1507, 1508, 1506, 1509};
    Fill(c, BoxColor, l + b.KmLeft, t, l + b.KmRight, bottom);
    if (coloured)
        for (int i = 0; i < sums; ++i)
            Fill(c, colors[i], l + lefts[i], t, l + rights[i], bottom);
    // Lines and outlines follow the fills, which would otherwise cover them.
    c.Pen = {clGray, 1, psSolid};
    HLine(c, bottom - 1, l + b.DayLeft, l + b.BarRight + 1);
    Outline(c, l + b.KmLeft, t - 1, l + b.KmRight, bottom - 1);
    if (coloured)
        Outline(c, l + b.Sum1Left - 1, t - 1, l + rights[sums - 1], bottom - 1);
    c.Font = font;
    c.Brush.Style = bsClear;
    TextCentred(c, l + b.KmLeft, l + b.KmRight, t, "Km");
    if (!coloured)
        return;
    c.Pen = {clSilver, 1, psSolid};
    for (int x : {b.Sum1Right, b.Sum2Right, b.Sum3Right})
        VLine(c, l + x, t, bottom);
    for (int i = 0; i < sums; ++i) {
        c.Font.Color = ActivityTextColors[std::size_t(i)];
        TextCentred(c, l + lefts[i], l + rights[i], t, ToQString(LangText(titles[i])));
    }
    // Each title left its own colour in the font, so black is put back for what is drawn next.
    c.Font.Color = clBlack;
}

void DrawHourGrid(TCanvas& c, int step, int l, int t, int bottom, TBarWindow window) {
    const TBorders& b = UseListBorders;
    c.Pen = {clSilver, 1, psSolid};
    // 23 lines are enough, since DrawBarDayFrame draws the bar's right edge.
    for (int i = 1; i <= 23; ++i)
        VLine(c, l + b.BarLeft + b.HourWidth * i, t, bottom);
    const bool halves = step == 5 || step == 6;
    const std::vector<int> fine = FineGridOffsets(step, b.HourWidth);
    const int left = window.Left;
    const int right = window.Left + window.Width;
    for (int i = 0; i < 24; ++i) {
        const int hourX = l + b.BarLeft + b.HourWidth * i;
        if (halves)
            VLine(c, hourX + b.HourWidth / 2, t, bottom);
        // Skips hours wholly outside the window. With 60 pixels to the hour, the bar at 0 and a
        // window from 130 to 230, the hour at 60 ends at 120 and the one at 240 starts too late,
        // so those at 120 and 180 remain.
        if (hourX + b.HourWidth < left || hourX > right)
            continue;
        // An hour can lie partly inside the window, so each line is tested again.
        for (int offset : fine)
            if (hourX + offset >= left && hourX + offset <= right)
                VLine(c, hourX + offset, t, bottom);
    }
}

void DrawBarDayFrame(TCanvas& c, const TDriverDay& day, int l, int t, int bottom, TBarWindow window,
                     bool redWeekday) {
    DrawBarDayFrame(c, day.DayOfMonth, day.DayOfWeek, l, t, bottom, window, redWeekday);
}

void DrawBarDayFrame(TCanvas& c, int dayOfMonth, int dayOfWeek, int l, int t, int bottom, TBarWindow window,
                     bool redWeekday) {
    const TBorders& b = UseListBorders;
    const bool sunday = dayOfWeek == 7;
    Fill(c, BoxColor, l + b.DayLeft, t, l + b.WeekdayRight, bottom);
    // The shade goes down before the lines and texts, which it would otherwise hide.
    if (sunday)
        Fill(c, SundayColor, std::max(l + b.BarLeft, window.Left), t,
             std::min(l + b.BarRight, window.Left + window.Width), bottom);
    c.Pen = {clGray, 1, psSolid};
    c.MoveTo(l + b.DayLeft, bottom - 1);
    c.LineTo(l + b.BarRight + 1, bottom - 1);
    for (int x : {b.BarRight, b.DayLeft, b.DayRight, b.WeekdayRight})
        VLine(c, l + x, bottom - 1, t - 1);
    c.Brush.Style = bsClear;
    c.Font.Style = 0;
    c.Font.Color = sunday ? clRed : clBlack;
    TextRight(c, l + b.DayRight - 3, t, QString::number(dayOfMonth));
    // On a Sunday the font is still red from the day number, so the weekday needs black put back
    // unless it is to be red too.
    if (!redWeekday)
        c.Font.Color = clBlack;
    TextCentred(c, l + b.WeekdayLeft, l + b.WeekdayRight, t, ToQString(ShortDayName(dayOfWeek)));
    c.Font.Color = clBlack;
}

int DrawBarSegment(TCanvas& c, TColor color, int x1, int x2, const TRect& r, TBarWindow window) {
    // Clips both ends: a segment from 50 to 120 in a window from 100 to 300 is drawn from 100 to
    // 120 and returns 20.
    const int left = std::max(x1, window.Left);
    const int right = std::min(x2, window.Left + window.Width);
    // A segment outside the window or without width ends here, before the pen and brush are
    // touched.
    if (left >= right)
        return 0;
    c.Pen = {color, 1, psSolid};
    // A frame in the pen around a fill in the brush, both of one colour: one fill draws the same.
    Fill(c, color, left, r.Top, right, r.Bottom - 1);
    return right - left;
}

void DrawBarSymbol(TCanvas& c, const TDriverEventData& e, const TUseListSections& sections, int barLeft,
                   int minuteX, int top) {
    const TBarSymbol symbol = BarSymbol(e, sections);
    // A negative index means that there is nothing to draw for this entry.
    if (symbol.Index < 0)
        return;
    // The width of the ordinary symbols sets the position even when a flag is drawn.
    const TImageList& symbols = SkinImages().SmallSkinImages;
    const int x = SymbolLeft(minuteX, symbols.Width(), UseListBorders.BarWidth);
    (symbol.Flag ? NationFlagImages() : symbols).Draw(c, barLeft + x, top, symbol.Index);
}

std::string BarSymbolHintLine(const TDriverEventData& e) {
    switch (e.Kind) {
    case dekEventBegin:
        return EventBeginHint(e.StartMinute, e.EventType, e.DurationSeconds);
    case dekFaultBegin:
        return FaultBeginHint(e.StartMinute, e.EventType, e.DurationSeconds);
    case dekOdometer:
        // Country numbers 1 to 50 give a hint; 0 or 51 gives an empty line.
        return e.PlaceCountry >= 1 && e.PlaceCountry <= 50 ? CountryHint(e.StartMinute, e.PlaceCountry)
                                                           : std::string();
    case dekControl:
        return DriverControlHint(e);
    case dekCardIn:
        return CardInsertedHint(e.StartMinute);
    case dekCardOut:
        return CardRemovedHint(e.StartMinute);
    case dekFerryTrain:
        return FerryTrainHint(e.StartMinute);
    case dekNoData:
        return ActivityDataMissingHint();
    case dekSummerTimeBegin:
        return DaylightSavingBeginHint(e.StartMinute);
    case dekSummerTimeEnd:
        return DaylightSavingEndHint(e.StartMinute);
    case dekInfringement:
        return InfringementHint(e);
    default:
        return {};
    }
}

} // namespace qelm
