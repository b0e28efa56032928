/*
 * Prints a driver's shifts month by month: a row per day with its activity bar and shift lines,
 * then totals, legend and hint. BuildDrvShifts picks the months and DrawShiftMonthPage runs one
 * from top to bottom, with FCursor as the shared y position that the header, day and totals rows
 * read and move on. LayOutColumns must run before the first row, since the rows take their x
 * positions from FColumns and FP. The day rows add up the totals, so the totals row has to come
 * after them.
 */
#include "reports/shift_summary.h"
#include "archive/profiles_data.h"
#include "evaluation/driver_details.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/driver_header.h"
#include "reports/report_data.h"
#include "reports/report_page.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int PenWidth = Mm / 5;
constexpr int LineStep = 4 * Mm;

// Black at zero or below, blue under the limit, red from it on. With redFrom 3, counts 1 and 2 are
// blue and 3 is red.
TColor CountColor(int number, int redFrom) {
    return number <= 0 ? clBlack : number < redFrom ? clBlue : clRed;
}

} // namespace

void TReportData::BuildDrvShifts(TPrintPreview& preview) {
    TShiftSummary(*this, preview).BuildDrvShifts();
}

// Only references are kept, so job and preview must outlive this object.
TShiftSummary::TShiftSummary(TReportData& job, TPrintPreview& preview) : FJob(job), FPreview(preview) {}

TCanvas& TShiftSummary::Canvas() const {
    return FPreview.Canvas();
}

void TShiftSummary::BuildDrvShifts() {
    ForEachReportDriver(FJob, FPreview, 2205, [&](TReportDriver& d) {
        // A month index is year * 12 + month - 1, which the remainder and division below undo:
        // 24290 gives month 3 of 2024. A month is drawn in full even if the report's period starts
        // or ends inside it.
        const int first = MonthIndexOf(d.Details.FirstDay()), last = MonthIndexOf(d.Details.LastDay());
        for (int index = MonthIndexOf(FJob.FromDate); index <= MonthIndexOf(FJob.ToDate); ++index)
            if (index >= first && index <= last) {
                // Begun only for a month that is drawn, so months outside the driver's own days
                // cost no page.
                d.BeginPage();
                DrawShiftMonthPage(d.Driver, d.TimeZoneCaption, index % 12 + 1, index / 12, d.Branch,
                                   d.Details);
            }
    });
}

void TShiftSummary::DrawShiftMonthPage(const TDriverData& driver, const std::string& timeZoneCaption,
                                       int month, int year, const TCompanyData* branch,
                                       const TDriverDetailsData& details) {
    TCanvas& c = Canvas();
    // DrawShiftLine reads the profile through this pointer, so it must be set before the first
    // row, and details must live until the page is done.
    FDetails = &details;
    const TRect paper = FPreview.PageBounds();
    FContent = {paper.Left + 10 * Mm, paper.Top + 20 * Mm, paper.Right - 10 * Mm, paper.Bottom - 10 * Mm};
    SetReportFont(c, 8);
    FLineHeight = ReportLineHeight(c);
    FCursor = DrawDriverHeader(c, FContent, driver, branch,
                               {LangText(2205), MonthYearText(month, year), timeZoneCaption}) +
              3 * Mm;
    // The table relies on 8 point, whatever font the header block left on the canvas.
    SetReportFont(c, 8);
    LayOutColumns();
    DrawHeaderRow();
    // Days are consecutive whole numbers, so a month of 30 days ends at first + 29. A day without
    // data still gets its row.
    const int first = int(EncodeDate(year, month, 1)), last = first + DaysInAMonth(year, month) - 1;
    TTotals totals;
    for (int day = first; day <= last; ++day)
        DrawDayRow(day, details.Days.Find(day), day == last, totals);
    // Leaves a line free for the hour labels, which the last day row writes below itself without
    // moving the cursor.
    FCursor += FLineHeight;
    DrawTotalsRow(totals);
    const int h = FLineHeight, s = FCursor;
    // The legend is allotted seven lines. If they do not fit below the totals it moves up by one
    // line, and if that is still too low it is left out.
    const int legendTop = s + 7 * h > FContent.Bottom ? s - h : s;
    if (legendTop + 7 * h < FContent.Bottom)
        DrawLegend(legendTop);
    // The hint needs room for four lines and does not depend on whether the legend was drawn.
    if (s + h + 4 * h < FContent.Bottom)
        DrawHint(s + h);
}

// Sets the left edges for the month's table. What remains to the right of the night column is
// split into ten shares: eight for the columns from colBegin to colDriveWork and two for colRest,
// which can print two numbers side by side.
void TShiftSummary::LayOutColumns() {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    const int l = FContent.Left, d = DateColumnWidth(c);
    FColumns[colDate] = l;
    FColumns[colActivities] = l + d + 2 * Mm;
    FColumns[colMulti] = l + d + 134 * Mm;
    FColumns[colNight] = FColumns[colMulti] + 2 * c.TextWidth(ReportText(2234));
    FColumns[colBegin] = FColumns[colNight] + 2 * c.TextWidth(ReportText(2879));
    FP = (FContent.Right - FColumns[colBegin]) / 10;
    for (int col = colEnd; col < colCount; ++col)
        FColumns[std::size_t(col)] = FColumns[std::size_t(col - 1)] + FP;
}

// The date and activity columns end 2 Mm before their right neighbour; the others touch, and the
// last one runs to the edge of the content area.
int TShiftSummary::Right(int column) const {
    if (column == colDate)
        return Left(colActivities) - 2 * Mm;
    if (column == colActivities)
        return Left(colActivities) + 130 * Mm;
    return column + 1 < colCount ? Left(column + 1) : FContent.Right;
}

void TShiftSummary::DrawHeaderRow() {
    TCanvas& c = Canvas();
    const int top = FCursor, bottom = top + FLineHeight * 3 / 2;
    const QString driveWork = ReportText(1505).left(1) + "+" + ReportText(1507).left(1);
    struct TCell {
        QString Caption;
        TColor Fill, TextColor;
    };
    // One entry per column in the order of TColumn, because the loop uses the column as index.
    const TCell cells[colCount] = {
        {ReportText(1077), Silver, clBlack},
        {ReportText(1891), Silver, clBlack},
        {ReportText(2234), clWhite, clBlack},
        {ReportText(2879), clWhite, clBlack},
        {ReportText(3395), clWhite, clBlack},
        {ReportText(2233), clWhite, clBlack},
        {ReportText(3396), clWhite, clBlack},
        {ReportText(1505), DriveColor, ActivityTextColors[0]},
        {ReportText(1507), WorkColor, ActivityTextColors[1]},
        {ReportText(1508), AvailColor, ActivityTextColors[2]},
        {ReportText(1506), BreakColor, ActivityTextColors[3]},
        {driveWork, Silver, clBlack},
        {ReportText(3238) + " (24h)", LightBreakColor, ActivityTextColors[5]},
    };
    for (int col = 0; col < colCount; ++col) {
        c.Pen = {clGray, PenWidth, psSolid};
        c.Brush = {cells[col].Fill, bsSolid};
        // The extra pen width lets touching cells share one border line; the last column omits it
        // to stay inside the content area.
        c.Rectangle(Left(col), top, Right(col) + (col == colRest ? 0 : PenWidth), bottom);
        c.Brush.Style = bsClear;
        SetReportFont(c, 8, fsBold);
        c.Font.Color = cells[col].TextColor;
        TextCentred(c, Left(col), Right(col), top + (bottom - top - c.TextHeight("Xy")) / 2,
                    cells[col].Caption);
    }
    SetReportFont(c, 8);
    FCursor = bottom;
}

// Draws one day and adds its shifts to the totals. The row is as high as its number of shifts, at
// least one line: three shifts take 3 * LineStep, or 12 Mm.
void TShiftSummary::DrawDayRow(int day, const TDriverDay* dayObject, bool lastDay, TTotals& totals) {
    TCanvas& c = Canvas();
    const int lines = dayObject ? std::max<int>(1, int(dayObject->Shifts.size())) : 1;
    // A month of many multi-shift days goes on on a further page below the same header row.
    if (FCursor + lines * LineStep > FContent.Bottom) {
        // The column edges are not laid out again, so a further page must have the same left edge
        // and width as the first.
        const TRect paper = FJob.NewPage(FPreview);
        FContent = {paper.Left + 10 * Mm, paper.Top + 20 * Mm, paper.Right - 10 * Mm, paper.Bottom - 10 * Mm};
        FCursor = FContent.Top;
        DrawHeaderRow();
    }
    const int top = FCursor, bottom = top + lines * LineStep;
    const TRect bar{Left(colActivities) + 1, top, Right(colActivities) - PenWidth, bottom - PenWidth};
    if (dayObject) {
        // One unit across is a minute of the day, 1440 in all. The bar comes before the grid and
        // the hour lines, which it would otherwise cover.
        TMinuteBar picture(c, bar, 15);
        picture.Fill({0, 0, 1440, 15}, clWhite);
        picture.DrawActivities(*dayObject, {12, 9, 6, 3}, 15);
    }
    DrawRowGrid(top, bottom);
    c.Pen = {clGray, 1, psSolid};
    // Each hour is computed from the whole width instead of by adding a rounded step, so rounding
    // errors do not pile up towards hour 24.
    auto hourX = [&](int k) { return bar.Left + int(std::nearbyint(double(k) * bar.Width() / 24)); };
    for (int k = 1; k <= 23; ++k) {
        c.MoveTo(hourX(k), top);
        c.LineTo(hourX(k), bottom);
    }
    SetReportFont(c, 8);
    c.TextOut(FContent.Left + c.TextWidth("  "), top + (bottom - top - c.TextHeight("Xy")) / 2,
              DayCaption(day));
    if (dayObject)
        for (std::size_t k = 0; k < dayObject->Shifts.size(); ++k) {
            const TShiftData2& shift = *dayObject->Shifts[k];
            // Shift k sits on line k of the row. Its minutes are added right here, so the totals
            // hold just the shifts that are printed.
            DrawShiftLine(shift, top + int(k) * LineStep);
            totals.Driving += shift.DrivingMinutes;
            totals.Work += shift.WorkMinutes;
            totals.Availability += shift.AvailMinutes;
            totals.Break += shift.BreakMinutes;
        }
    if (lastDay)
        for (int k = 0; k <= 24; ++k) {
            const QString label = QString::number(k % 24);
            c.TextOut(hourX(k) - c.TextWidth(label) / 2, bottom + Mm / 2, label);
        }
    FCursor = bottom;
}

// Rules one row. The horizontal line is drawn in three pieces to keep the gaps on both sides of
// the activity column open.
void TShiftSummary::DrawRowGrid(int top, int bottom) {
    TCanvas& c = Canvas();
    c.Pen = {clGray, PenWidth, psSolid};
    auto vertical = [&](int x) {
        c.MoveTo(x, top);
        c.LineTo(x, bottom);
    };
    vertical(FContent.Left);
    vertical(Right(colDate) - PenWidth);
    vertical(Left(colActivities));
    vertical(Right(colActivities) - PenWidth);
    for (int col = colMulti; col < colCount; ++col)
        vertical(Left(col));
    vertical(FContent.Right - PenWidth);
    const int y = bottom - 2;
    for (auto [from, to] :
         {std::pair{FContent.Left, Right(colDate)}, std::pair{Left(colActivities), Right(colActivities)},
          std::pair{Left(colMulti), FContent.Right}}) {
        c.MoveTo(from, y);
        c.LineTo(to, y);
    }
}

// Puts the right edge where a centred "000:00" would end in a column of width FP, so numbers of
// different length line up. With FP 100 and that sample 60 wide, the edge is at left + 80 and a
// text 40 wide starts at left + 40. The colour goes back to black for the next caller.
void TShiftSummary::NumberAt(int left, int y, const QString& text, TColor color) {
    TCanvas& c = Canvas();
    c.Font.Color = color;
    c.TextOut(left + FP - (FP - c.TextWidth("000:00")) / 2 - c.TextWidth(text), y, text);
    c.Font.Color = clBlack;
}

// Centres by the width of a sample time, so an added asterisk runs out to the right without
// shifting the digits.
void TShiftSummary::TimeAt(int column, int y, const QString& text) {
    TCanvas& c = Canvas();
    c.TextOut(Left(column) + (FP - c.TextWidth("00:00")) / 2, y, text);
}

void TShiftSummary::DrawShiftLine(const TShiftData2& shift, int y) {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    // The whole part of a moment is its day, so an end at exactly midnight already belongs to the
    // next day and gets the asterisk.
    const bool nextDay = std::floor(shift.EndTime) > std::floor(shift.StartTime);
    TimeAt(colBegin, y, ToQString(FormatDateTime("hh:nn", shift.StartTime)));
    TimeAt(colEnd, y, ToQString(FormatDateTime("hh:nn", shift.EndTime)) + (nextDay ? "*" : ""));
    // The duration is the sum of the four activities, not end minus begin.
    NumberAt(Left(colDuration), y,
             HourText(shift.DrivingMinutes + shift.WorkMinutes + shift.AvailMinutes + shift.BreakMinutes));
    NumberAt(Left(colDriving), y, HourText(shift.DrivingMinutes), CountColor(shift.ExtendedDriveNo, 3));
    NumberAt(Left(colWork), y, HourText(shift.WorkMinutes));
    NumberAt(Left(colAvailability), y, HourText(shift.AvailMinutes));
    NumberAt(Left(colBreak), y, HourText(shift.BreakMinutes));
    const TProfilesData* profile = FDetails->Profile;
    // Without a profile the sum is plain driving plus work.
    const int driveWork = shift.DrivingMinutes + shift.WorkMinutes +
                          (profile && profile->AvailabilityIsWork ? shift.AvailWorkMinutes : 0);
    // Only a profile with the national check colours the sum. Then 601 minutes are red in either
    // kind of shift, while 490 are blue in a night shift and black otherwise.
    TColor color = clBlack;
    if (profile && profile->CheckNationalWorkingTime)
        color = driveWork > 600 ? clRed : shift.Night && driveWork > 480 ? clBlue : clBlack;
    NumberAt(Left(colDriveWork), y, HourText(driveWork), color);
    DrawRest(shift, y);
    if (shift.Team)
        TextCentred(c, Left(colMulti), Right(colMulti), y, ReportText(2234));
    if (shift.Night)
        TextCentred(c, Left(colNight), Right(colNight), y, ReportText(2879));
}

// Prints one number, or the full rest followed by the counted part in brackets when the two
// differ. A rest of 700 minutes with 600 counted and a ReducedRestNo of 2 shows the full value in
// black and the counted one in blue.
void TShiftSummary::DrawRest(const TShiftData2& shift, int y) {
    const int rest = shift.RestMinutes(), counted = shift.RestCountedMinutes();
    const QString full = rest > 2700 ? QString(">45:00") : HourText(rest);
    const TColor byNumber = CountColor(shift.ReducedRestNo, 4);
    if (counted == rest) {
        NumberAt(Left(colRest), y, full, byNumber);
        return;
    }
    NumberAt(Left(colRest), y, full);
    // ReducedRestNo chooses the colour only from 540 to 660 counted minutes; below that the part
    // is red, above it black.
    const QString part = counted == 660 ? QString(" (>11:00)") : " (" + HourText(counted) + ")";
    NumberAt(Left(colRest) + FP, y, part, counted < 540 ? clRed : counted > 660 ? clBlack : byNumber);
}

// The three arrays run in step with the six columns from colDuration to colDriveWork, so a change
// to that column order has to be made in all of them. The rest column gets no total.
void TShiftSummary::DrawTotalsRow(const TTotals& t) {
    TCanvas& c = Canvas();
    const int top = FCursor, bottom = top + 5 * Mm;
    const TColor fills[6] = {clWhite, DriveColor, WorkColor, AvailColor, BreakColor, Silver};
    const TColor texts[6] = {
        clBlack, ActivityTextColors[0], ActivityTextColors[1], ActivityTextColors[2], ActivityTextColors[3],
        clBlack};
    const int values[6] = {t.Driving + t.Work + t.Availability + t.Break,
                           t.Driving,
                           t.Work,
                           t.Availability,
                           t.Break,
                           t.Driving + t.Work};
    SetReportFont(c, 8, fsBold);
    const int textY = top + (bottom - top - c.TextHeight("Xy")) / 2;
    for (int i = 0; i < 6; ++i) {
        const int col = colDuration + i;
        c.Pen = {clGray, PenWidth, psSolid};
        c.Brush = {fills[i], bsSolid};
        c.Rectangle(Left(col), top, Right(col) + PenWidth, bottom);
        c.Brush.Style = bsClear;
        NumberAt(Left(col), textY, HourText(values[i]), texts[i]);
    }
    const QString label = ReportText(1093) + ":  ";
    c.TextOut(Left(colDuration) - c.TextWidth(label), textY, label);
    SetReportFont(c, 8);
    FCursor = bottom;
}

void TShiftSummary::DrawLegend(int top) {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    const int h = FLineHeight, left = FContent.Left;
    auto w = [&](const QString& text) { return c.TextWidth(text); };
    auto is = [](int a, int b) { return ReportText(a) + " = " + ReportText(b); };
    const QString blue = is(3241, 3242), red = is(3240, 1801);
    // Text 3239 in the second row starts under the third square and may run on below the fourth,
    // so the fourth label reserves enough width for it. With h 30, Mm 10 and widths of 300 for
    // text 3239 and 150 for text 1092, that is at least 300 - 150 - 30 - 20 = 100.
    const int breakWidth =
        std::max(w(ReportText(1090)), w(ReportText(3239)) - w(ReportText(1092)) - h - 2 * Mm);
    const int g = std::max(
        {24 * Mm + 4 * h + w(ReportText(1089)) + w(ReportText(1091)) + w(ReportText(1092)) + breakWidth,
         w(is(2234, 2207)) + 5 * Mm, w(is(2234, 2228)) + w(blue) + 15 * Mm,
         w(is(2879, 2865)) + w(red) + 15 * Mm});
    c.Pen = {clGray, Mm / 2, psSolid};
    c.Brush.Style = bsClear;
    c.Rectangle(left, top, left + g, top + 7 * Mm + 5 * h);
    // Five rows of h + Mm below a margin of 2 Mm add up to the box height of 7 Mm + 5 h.
    auto rowY = [&](int row) { return top + 2 * Mm + row * (h + Mm); };
    // Returns the x just behind the label, from which the next square of the row continues.
    auto square = [&](int x, int y, TColor color, const QString& label) {
        c.Pen = {clBlack, PenWidth, psSolid};
        c.Brush = {color, bsSolid};
        c.Rectangle(x, y, x + h, y + h);
        c.Brush.Style = bsClear;
        c.TextOut(x + h + 2 * Mm, y, label);
        return x + h + 2 * Mm + (color == BreakColor ? breakWidth : w(label));
    };
    const std::pair<TColor, int> first[] = {
        {DriveColor, 1089}, {WorkColor, 1091}, {AvailColor, 1092}, {BreakColor, 1090}};
    int x = left + 3 * Mm, thirdX = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            thirdX = x;
        x = square(x, rowY(0), first[i].first, ReportText(first[i].second)) + 3 * Mm;
    }
    const int x0 = left + 3 * Mm;
    square(x0, rowY(1), Silver, ReportText(1089) + "+" + ReportText(1091));
    square(thirdX, rowY(1), LightBreakColor, ReportText(3239));
    c.TextOut(x0, rowY(2), "*");
    // Skips the width of text 2234 so that the equals sign stands above the one in the next row.
    c.TextOut(x0 + w(ReportText(2234)), rowY(2), " = " + ReportText(2207));
    c.TextOut(x0, rowY(3), is(2234, 2228));
    c.TextOut(x0, rowY(4), is(2879, 2865));
    // Both colour notes start at the same x, chosen so that the longer one ends 2 Mm inside the
    // box.
    const int rightX = left + g - 2 * Mm - std::max(w(blue), w(red));
    c.Font.Color = clBlue;
    c.TextOut(rightX, rowY(3), blue);
    c.Font.Color = clRed;
    c.TextOut(rightX, rowY(4), red);
    c.Font.Color = clBlack;
}

// Stacks the three texts by the height that each wrapped one returns, then restores the 8 point
// font.
void TShiftSummary::DrawHint(int top) {
    TCanvas& c = Canvas();
    int y = top;
    for (auto [text, style] : {std::pair{1296, unsigned(fsBold)}, std::pair{2208, 0u}, std::pair{2209, 0u}}) {
        SetReportFont(c, 6, style);
        TRect r{Left(colMulti), y, FContent.Right, FContent.Bottom};
        y += c.DrawText(ReportText(text), r, DT_WORDBREAK | DT_NOPREFIX);
    }
    SetReportFont(c, 8);
}

} // namespace qelm
