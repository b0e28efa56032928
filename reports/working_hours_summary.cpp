/*
 * Draws a driver's working hours as printed pages, one per double week or one per month. The build
 * methods walk the weeks or months of the job's period, skip those outside the driver's recorded
 * days and start a page for the rest. BeginPage must run before the other drawing steps, since it
 * sets the column positions, line height and cursor they share. Day rows return their minutes,
 * which the page methods add up and pass to the totals, so what is printed below comes from the
 * same numbers as the rows.
 */
#include "reports/working_hours_summary.h"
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
#include "startup/tacho_time.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

// Also the amount by which neighbouring cells overlap, so that their borders fall on one line.
constexpr int PenWidth = Mm / 5;
constexpr int RowHeight = 7 * Mm;
constexpr int TotalsRowHeight = 5 * Mm;

QString DateText(int day) {
    return ToQString(FormatDateTime(DateFormatText, day));
}

} // namespace

// Months are compared as one running number, year * 12 + month - 1, which has to match the scale
// of MonthIndexOf. March 2024 is 2024 * 12 + 2 = 24290.
bool MonthNotBeforeDay(int month, int year, int day) {
    return year * 12 + month - 1 >= MonthIndexOf(day);
}

bool MonthNotAfterDay(int month, int year, int day) {
    return year * 12 + month - 1 <= MonthIndexOf(day);
}

void TWorkingHoursSummary::TSums::Add(const TSums& o) {
    Driving += o.Driving;
    Work += o.Work;
    Availability += o.Availability;
    Break += o.Break;
    Unknown += o.Unknown;
}

void TReportData::BuildDrvSumWek(TPrintPreview& preview) {
    TWorkingHoursSummary(*this, preview).BuildDrvSumWek();
}

void TReportData::BuildDrvSumMon(TPrintPreview& preview) {
    TWorkingHoursSummary(*this, preview).BuildDrvSumMon();
}

TWorkingHoursSummary::TWorkingHoursSummary(TReportData& job, TPrintPreview& preview)
    : FJob(job), FPreview(preview) {}

TCanvas& TWorkingHoursSummary::Canvas() const {
    return FPreview.Canvas();
}

// The Monday advances by one week while a page covers two, so the second week of one page is the
// first week of the next. Whether a page is drawn depends on its first week alone: that week must
// overlap the driver's recorded days.
void TWorkingHoursSummary::BuildDrvSumWek() {
    ForEachReportDriver(FJob, FPreview, 1888, [&](TReportDriver& d) {
        for (int monday = StartOfWeek(FJob.FromDate); monday <= StartOfWeek(FJob.ToDate); monday += 7)
            if (monday + 6 >= d.Details.FirstDay() && d.Details.LastDay() >= monday) {
                // Called after the test, so a skipped week does not use up a page.
                d.BeginPage();
                DrawSumWekPage(d.Driver, d.TimeZoneCaption, monday, d.Branch, d.Details);
            }
    });
}

void TWorkingHoursSummary::BuildDrvSumMon() {
    ForEachReportDriver(FJob, FPreview, 2138, [&](TReportDriver& d) {
        for (int index = MonthIndexOf(FJob.FromDate); index <= MonthIndexOf(FJob.ToDate); ++index) {
            // Undoes the running month number: 24290 / 12 = 2024 and 24290 % 12 + 1 = 3, which is
            // March 2024. Counting this way carries the loop over a change of year.
            const int year = index / 12, month = index % 12 + 1;
            if (MonthNotBeforeDay(month, year, d.Details.FirstDay()) &&
                MonthNotAfterDay(month, year, d.Details.LastDay())) {
                d.BeginPage();
                DrawSumMonPage(d.Driver, d.TimeZoneCaption, month, year, d.Branch, d.Details);
            }
        }
    });
}

// Sets the work area, draws the driver's header and divides the width from left to right: date
// column, 2 mm gap, bar, 2 mm gap, totals. The date column is as wide as its text needs and the
// bar has a fixed width, so the totals get whatever remains.
void TWorkingHoursSummary::BeginPage(const TDriverData& driver, const std::string& timeZoneCaption,
                                     const TCompanyData* branch, const TLayout& layout,
                                     const std::string& period) {
    TCanvas& c = Canvas();
    const TRect paper = FPreview.PageBounds();
    FContent = {paper.Left + layout.Margins.Left * Mm, paper.Top + layout.Margins.Top * Mm,
                paper.Right - layout.Margins.Right * Mm, paper.Bottom - layout.Margins.Bottom * Mm};
    // The font must be set before the line height is taken from it.
    SetReportFont(c, 8);
    FLineHeight = ReportLineHeight(c);
    const int noteY =
        DrawDriverHeader(c, FContent, driver, branch, {LangText(layout.Title), period, timeZoneCaption});
    FCursor = noteY + FLineHeight + 3 * Mm;
    // Set again after the header, so that the date column is measured in the font its rows use.
    SetReportFont(c, 8);
    FDateRight = FContent.Left + DateColumnWidth(c);
    FBarLeft = FDateRight + 2 * Mm;
    // Measured from the date column, not from FBarLeft, hence the 2 mm gap is added in again.
    FBarRight = FDateRight + (2 + layout.BarWidth) * Mm;
    FTotalsLeft = FBarRight + 2 * Mm;
}

void TWorkingHoursSummary::DrawSumWekPage(const TDriverData& driver, const std::string& timeZoneCaption,
                                          int monday, const TCompanyData* branch,
                                          const TDriverDetailsData& details) {
    // The end is inclusive: Monday + 13 is the Sunday of the second week.
    const std::string period =
        FormatDateTime(DateFormatText, monday) + " - " + FormatDateTime(DateFormatText, monday + 13);
    // Margins are left, top, right and bottom in mm, followed by the bar width in mm and the
    // title's text number.
    BeginPage(driver, timeZoneCaption, branch, {{15, 25, 15, 10}, 170, 1888}, period);
    DrawSumPeriodHeader(monday);
    TSums period2;
    for (int week = 0; week < 2; ++week) {
        const int first = monday + 7 * week;
        DrawSumWeekHeader(first);
        TSums sums;
        // A day that is not found still gets a row and counts as 1440 unknown minutes in the sums.
        for (int day = first; day < first + 7; ++day)
            sums.Add(DrawSumDayRow(day, details.Days.Find(day)));
        DrawSumWeekTotals(sums);
        period2.Add(sums);
        if (week == 0)
            FCursor += 2 * FLineHeight;
    }
    // The legend puts the cursor back to where it began, so the period totals stand beside it, one
    // line lower.
    DrawSumWekLegend();
    FCursor += FLineHeight;
    DrawSumPeriodTotals(period2);
}

void TWorkingHoursSummary::DrawSumMonPage(const TDriverData& driver, const std::string& timeZoneCaption,
                                          int month, int year, const TCompanyData* branch,
                                          const TDriverDetailsData& details) {
    BeginPage(driver, timeZoneCaption, branch, {{20, 15, 15, 10}, 90, 2138}, MonthYearText(month, year));
    DrawSumMonthHeader();
    const int first = int(EncodeDate(year, month, 1)), last = first + DaysInAMonth(year, month) - 1;
    TSums sums;
    // Whether the row is the last one is passed along because the hour labels go under that row
    // only.
    for (int day = first; day <= last; ++day)
        sums.Add(DrawSumMonDayRow(day, details.Days.Find(day), day == last));
    // Makes room for the hour labels, which hang below the last row without moving the cursor.
    FCursor += FLineHeight;
    DrawSumMonthTotals(sums);
    DrawSumMonLegend();
}

// The boxes are two lines high and the text starts half a line down, which leaves half a line free
// above and below it.
void TWorkingHoursSummary::DrawSumPeriodHeader(int monday) {
    TCanvas& c = Canvas();
    const int h = FLineHeight, top = FCursor;
    c.Pen = {clGray, PenWidth, psSolid};
    c.Brush = {clGray, bsSolid};
    c.Rectangle(FContent.Left, top, FBarRight, top + 2 * h);
    c.Rectangle(FTotalsLeft, top, FContent.Right, top + 2 * h);
    c.Brush.Style = bsClear;
    SetReportFont(c, 8, fsBold);
    c.Font.Color = clWhite;
    const QString period = ReportText(1197) + " " + ReportText(1889) + " " + DateText(monday) + " " +
                           ReportText(1890) + " " + DateText(monday + 13);
    TextCentred(c, FContent.Left, FBarRight, top + h / 2, period);
    TextCentred(c, FTotalsLeft, FContent.Right, top + h / 2, ReportText(1618));
    SetReportFont(c, 8);
    FCursor += 2 * h + Mm;
}

void TWorkingHoursSummary::DrawColumnHeader(const QString& barCaption) {
    TCanvas& c = Canvas();
    const int top = FCursor, bottom = top + FLineHeight * 3 / 2;
    c.Pen = {clGray, PenWidth, psSolid};
    c.Brush = {Silver, bsSolid};
    c.Rectangle(FContent.Left, top, FDateRight, bottom);
    c.Rectangle(FBarLeft, top, FBarRight, bottom);
    // Colours and headings run in the order driving, work, availability, break, unknown.
    // DrawValues fills the columns in that same order, so a change here has to be made there too.
    const TColor fills[5] = {DriveColor, WorkColor, AvailColor, BreakColor, UnknownColor};
    const int headings[5] = {1505, 1507, 1508, 1506, 1509};
    for (int i = 0; i < 5; ++i) {
        c.Brush = {fills[i], bsSolid};
        c.Rectangle(TotalsColumn(i), top, TotalsColumn(i + 1) + PenWidth, bottom);
    }
    c.Brush.Style = bsClear;
    SetReportFont(c, 8, fsBold);
    // Measured on a sample with a tall letter and a descender, so the captions share one height
    // whatever their letters.
    const int textY = top + (bottom - top - c.TextHeight("Xy")) / 2;
    TextCentred(c, FContent.Left, FDateRight, textY, ReportText(1077));
    TextCentred(c, FBarLeft, FBarRight, textY, barCaption);
    for (int i = 0; i < 5; ++i) {
        c.Font.Color = ActivityTextColors[std::size_t(i)];
        TextCentred(c, TotalsColumn(i), TotalsColumn(i + 1), textY, ReportText(headings[i]));
    }
    SetReportFont(c, 8);
    FCursor = bottom;
}

void TWorkingHoursSummary::DrawSumWeekHeader(int monday) {
    DrawColumnHeader(ReportText(1891) + " " + ReportText(1889) + " " + DateText(monday) + " " +
                     ReportText(1890) + " " + DateText(monday + 6));
}

void TWorkingHoursSummary::DrawSumMonthHeader() {
    DrawColumnHeader(ReportText(1891));
}

TWorkingHoursSummary::TSums TWorkingHoursSummary::DrawSumDayRow(int day, const TDriverDay* dayObject) {
    // Day 7 is Sunday, the last row of a week that starts on Monday, so the labels appear once
    // under the seven bars.
    return DrawDayRow(day, dayObject, DayOfTheWeek(day) == 7 ? THourLabels::All : THourLabels::None);
}

TWorkingHoursSummary::TSums TWorkingHoursSummary::DrawSumMonDayRow(int day, const TDriverDay* dayObject,
                                                                   bool isLastDay) {
    return DrawDayRow(day, dayObject, isLastDay ? THourLabels::Even : THourLabels::None);
}

// Draws one day as a row: frame, activity bar, caption, hour lines and the five values. The steps
// paint over one another, so the hour lines have to come after the bar to stay visible. The
// minutes shown are returned for the caller's sums, and the cursor moves down by the row height
// alone, even when labels are drawn below.
TWorkingHoursSummary::TSums TWorkingHoursSummary::DrawDayRow(int day, const TDriverDay* dayObject,
                                                             THourLabels labels) {
    TCanvas& c = Canvas();
    const int top = FCursor, bottom = top + RowHeight;
    c.Pen = {clGray, PenWidth, psSolid};
    auto vertical = [&](int x) {
        c.MoveTo(x, top);
        c.LineTo(x, bottom);
    };
    // Right-hand edges are moved in by the pen width, so that the line stays inside its block.
    for (int x :
         {FContent.Left, FDateRight - PenWidth, FBarLeft, FBarRight - PenWidth, FContent.Right - PenWidth})
        vertical(x);
    for (int i = 0; i < 5; ++i)
        vertical(TotalsColumn(i));
    const TRect cell{FBarLeft + 1, top, FBarRight - PenWidth, bottom - PenWidth};
    if (dayObject) {
        // The bar is addressed in minutes across, 0 to 1440, and 25 steps down. White goes on
        // first, as it would cover the activities if painted later.
        TMinuteBar picture(c, cell, 25);
        picture.Fill({0, 0, 1440, 25}, clWhite);
        picture.DrawActivities(*dayObject, {20, 15, 10, 5}, 25);
    }
    const int lineY = bottom - 2;
    // Three separate strokes keep the gaps between date, bar and totals open.
    for (auto [from, to] : {std::pair{FContent.Left, FDateRight}, std::pair{FBarLeft, FBarRight},
                            std::pair{FTotalsLeft, FContent.Right}}) {
        c.MoveTo(from, lineY);
        c.LineTo(to, lineY);
    }
    SetReportFont(c, 8);
    const int textY = top + (RowHeight - c.TextHeight("Xy")) / 2;
    c.TextOut(FContent.Left + c.TextWidth("  "), textY, DayCaption(day));
    c.Pen = {clGray, 1, psSolid};
    // Each position is rounded from the full width, so rounding errors do not add up: in a cell
    // 1697 wide, hour 1 is at 71 and hour 2 at 141, not 142.
    auto hourX = [&](int i) { return cell.Left + int(std::nearbyint(double(cell.Width()) * i / 24)); };
    // Hours 0 and 24 are left out, since the frame already draws the two edges.
    for (int i = 1; i <= 23; ++i) {
        c.MoveTo(hourX(i), cell.Top);
        c.LineTo(hourX(i), cell.Bottom);
    }
    // Stands for a day without a day object: the full 24 hours are unknown, so the five values
    // still add up to a whole day.
    TSums sums{0, 0, 0, 0, 1440};
    if (dayObject)
        sums = {dayObject->DrivingMinutes, dayObject->WorkMinutes, dayObject->AvailabilityMinutes,
                dayObject->RestMinutes, dayObject->UnknownMinutes};
    DrawValues(top, RowHeight, sums, false, false);
    if (labels != THourLabels::None)
        for (int i = 0; i <= 24; i += labels == THourLabels::Even ? 2 : 1) {
            const QString label = QString::number(i % 24);
            c.TextOut(hourX(i) - c.TextWidth(label) / 2, cell.Bottom + Mm / 2, label);
        }
    FCursor = bottom;
    return sums;
}

// Writes the five sums into their columns, right-aligned within a field that is itself centred, so
// that the digits line up from row to row. In a column 150 wide with a field of 60, texts end at
// 105, and one 50 wide starts at 55. The font is left regular, so a caller that needs bold
// afterwards must set it again.
void TWorkingHoursSummary::DrawValues(int top, int height, const TSums& sums, bool bold, bool coloured) {
    TCanvas& c = Canvas();
    SetReportFont(c, 8, bold ? unsigned(fsBold) : 0u);
    const int field = c.TextWidth("000:00");
    const int textY = top + (height - c.TextHeight("Xy")) / 2;
    const int values[5] = {sums.Driving, sums.Work, sums.Availability, sums.Break, sums.Unknown};
    for (int i = 0; i < 5; ++i) {
        const int left = TotalsColumn(i), width = TotalsColumn(i + 1) - left;
        const QString text = HourText(values[i]);
        c.Font.Color = coloured ? ActivityTextColors[std::size_t(i)] : clBlack;
        c.TextOut(left + (width + field) / 2 - c.TextWidth(text), textY, text);
    }
    SetReportFont(c, 8);
}

void TWorkingHoursSummary::DrawSumWeekTotals(const TSums& sums) {
    TCanvas& c = Canvas();
    const int top = FCursor;
    c.Pen = {clGray, PenWidth, psSolid};
    c.Brush = {Silver, bsSolid};
    for (int i = 0; i < 5; ++i)
        c.Rectangle(TotalsColumn(i), top, TotalsColumn(i + 1) + PenWidth, top + TotalsRowHeight);
    // The second row is one wide cell below the first three columns, holding their joint sum;
    // break and unknown time stay out of it. Sums of 2400, 630 and 120 minutes give 3150 there.
    c.Rectangle(TotalsColumn(0), top + TotalsRowHeight, TotalsColumn(3) + PenWidth,
                top + 2 * TotalsRowHeight);
    c.Brush.Style = bsClear;
    DrawValues(top, TotalsRowHeight, sums, false, false);
    const QString threeColumns = HourText(sums.Driving + sums.Work + sums.Availability);
    const int field = c.TextWidth("000:00"), width = TotalsColumn(3) - TotalsColumn(0);
    c.TextOut(TotalsColumn(0) + (width + field) / 2 - c.TextWidth(threeColumns),
              top + TotalsRowHeight + (TotalsRowHeight - c.TextHeight("Xy")) / 2, threeColumns);
    FCursor = top + 2 * TotalsRowHeight;
}

void TWorkingHoursSummary::DrawSumPeriodTotals(const TSums& sums) {
    TCanvas& c = Canvas();
    const int top = FCursor;
    c.Pen = {clGray, PenWidth, psSolid};
    const TColor fills[5] = {DriveColor, WorkColor, AvailColor, BreakColor, UnknownColor};
    for (int i = 0; i < 5; ++i) {
        c.Brush = {fills[i], bsSolid};
        c.Rectangle(TotalsColumn(i), top, TotalsColumn(i + 1) + PenWidth, top + TotalsRowHeight);
    }
    c.Brush = {Silver, bsSolid};
    c.Rectangle(TotalsColumn(0), top + TotalsRowHeight, TotalsColumn(3) + PenWidth,
                top + 2 * TotalsRowHeight);
    c.Brush.Style = bsClear;
    DrawValues(top, TotalsRowHeight, sums, true, true);
    // DrawValues has just gone back to the regular font, and the label and joint sum must be
    // measured in the bold one they are drawn with.
    SetReportFont(c, 8, fsBold);
    const int textY = top + (TotalsRowHeight - c.TextHeight("Xy")) / 2;
    const QString label = ReportText(1093) + ":  ";
    // Placed by its own width, so that it ends where the totals begin.
    c.TextOut(FTotalsLeft - c.TextWidth(label), textY, label);
    const QString threeColumns = HourText(sums.Driving + sums.Work + sums.Availability);
    const int field = c.TextWidth("000:00"), width = TotalsColumn(3) - TotalsColumn(0);
    c.TextOut(TotalsColumn(0) + (width + field) / 2 - c.TextWidth(threeColumns), textY + TotalsRowHeight,
              threeColumns);
    SetReportFont(c, 8);
    FCursor = top + 2 * TotalsRowHeight;
}

// Draws the frame and two columns of colour squares with their texts. `width` is a length, whereas
// `secondColumn` is an x position on the page. The cursor ends at the lower edge of the frame.
void TWorkingHoursSummary::DrawLegend(int width, int secondColumn) {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    const int h = FLineHeight, left = FContent.Left, top = FCursor;
    c.Pen = {clGray, Mm / 2, psSolid};
    c.Brush.Style = bsClear;
    // The 6 mm are 2 mm above the entries, two gaps of 1 mm between the three rows and 2 mm below.
    c.Rectangle(left, top, left + width, top + 6 * Mm + 3 * h);
    struct TEntry {
        int Column, Row, Text;
        TColor Color;
    };
    const TEntry entries[] = {{0, 0, 1089, DriveColor},
                              {0, 1, 1091, WorkColor},
                              {0, 2, 1092, AvailColor},
                              {1, 0, 1090, BreakColor},
                              {1, 1, 1387, UnknownColor}};
    for (const TEntry& e : entries) {
        const int x = e.Column == 0 ? left + 3 * Mm : secondColumn, y = top + 2 * Mm + e.Row * (h + Mm);
        c.Pen = {clBlack, 2, psSolid};
        c.Brush = {e.Color, bsSolid};
        c.Rectangle(x, y, x + h, y + h);
        c.Brush.Style = bsClear;
        c.TextOut(x + h + 2 * Mm, y, ReportText(e.Text));
    }
    FCursor = top + 6 * Mm + 3 * h;
}

namespace {

// Measures in the canvas's current font, so callers set the legend's font first. An empty list
// gives 0.
int WidestOf(const TCanvas& c, std::initializer_list<int> texts) {
    int width = 0;
    for (int text : texts)
        width = std::max(width, c.TextWidth(ReportText(text)));
    return width;
}

} // namespace

void TWorkingHoursSummary::DrawSumWekLegend() {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    const int width = WidestOf(c, {1089, 1091, 1092}) + WidestOf(c, {1090, 1387}) + 21 * Mm;
    const int top = FCursor;
    DrawLegend(width, FContent.Left + width / 2 + 2 * Mm);
    // Undoes the move made by DrawLegend, because the period totals go to the right of the legend
    // and not below it.
    FCursor = top;
}

void TWorkingHoursSummary::DrawSumMonLegend() {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    const int h = FLineHeight, w1 = WidestOf(c, {1089, 1091, 1092});
    // Adds up the parts from left to right: 3 mm, square, 2 mm, first texts, 3 mm, square, 2 mm,
    // second texts, 3 mm. That makes 13 mm, two squares of side h and the two text widths. The
    // second column starts after the first 3 mm gap between the columns, and changing an inner
    // distance means changing both sums.
    const int width = w1 + WidestOf(c, {1090, 1387}) + 13 * Mm + 2 * h;
    DrawLegend(width, FContent.Left + 3 * Mm + h + 2 * Mm + w1 + 3 * Mm);
}

} // namespace qelm
