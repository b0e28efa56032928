// The working-hours pages of the statistics printout: the weeks of one driver with bar scales,
// and the grid of a branch's drivers over its averaging weeks.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/profiles_data.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_details_list.h"
#include "export/stat_data.h"
#include "export/stat_pages.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/driver_header.h"
#include "reports/report_page.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int FortyEightHours = 2880;
constexpr int SixtyHours = 3600;
constexpr TColor GridBandColor = 0xDDDDDD;
constexpr const char* AverageSymbolFont = "Arial Unicode MS";
const QString SumSymbol = QString::fromUtf8("\u2211");
const QString AverageSymbol = QString::fromUtf8("\u2205");

// Hours as "h:mm"; a negative count keeps its minutes readable.
QString Hours(int minutes) {
    return minutes < 0 ? "-" + HourText(-minutes, 2) : HourText(minutes, 2);
}

// Both limits belong to the lower colour: 2880 is black, 2881 to 3600 blue, 3601 red.
TColor WeekColor(int minutes) {
    return minutes > SixtyHours ? clRed : minutes <= FortyEightHours ? clBlack : clBlue;
}

// An average has no blue range: 2881 is already red.
TColor AverageColor(int minutes) {
    return minutes <= FortyEightHours ? clBlack : clRed;
}

// "ww/yyyy" of a Monday; the first weeks of a year that begin in December carry the next year.
QString WeekLabel(int monday) {
    int year, month, day;
    DecodeDate(monday, year, month, day);
    const int week = WeekOfTheYear(monday);
    // A Monday of 30 December 2024 with week number 1 is printed as "01/2025".
    if (month == 12 && week < 3)
        ++year;
    return QString("%1/%2").arg(week, 2, 10, QChar('0')).arg(year);
}

// A branch without a profile averages over 16 weeks, the same default as for drivers.
int ProfileWeeks(const TCompanyData& branch) {
    const TProfilesData* profile = branch.Profile();
    return profile ? profile->AverageWeeks : 16;
}

} // namespace

// The week table of the driver page, laid out anew on every page from its margins.
struct TStatPages::TWeekColumns {
    int Left = 0, Right = 0;
    // Width of the week column and the shift that centres its values under the wider heading; W2
    // and O2 are the same for the date column at X2.
    int W1 = 0, O1 = 0;
    int X2 = 0, W2 = 0, O2 = 0;
    // The weekly minutes: values end at ValueRight3, bars start at B1, and M is the right edge.
    // X4, ValueRight4 and B2 repeat this for the averages up to Right.
    int X3 = 0, ValueRight3 = 0, B1 = 0, M = 0;
    int X4 = 0, ValueRight4 = 0, B2 = 0;
    // Bar length for 6000 minutes, or 100 hours, shared by both scales so that their bars can be
    // compared.
    int U = 0;

    // With U at 500 the mark for 48 hours lies at 500 * 2880 / 6000 = 240.
    int Offset(int hours) const { return U * (60 * hours) / 6000; }
    // Clamped to the scale: a negative value gives no bar, and more than 100 hours fills it
    // without running into the next column.
    int Bar(int minutes) const { return std::clamp(minutes * U / 6000, 0, U); }
};

// The branch grid's column edges from the left margin.
struct TStatPages::TGridColumns {
    int Left = 0, Right = 0;
    int NameRight = 0;
    int SymbolRight = 0;
    int Week = 0; // width of a week column
    int Weeks = 0;
    int SumRight = 0, AverageRight = 0;

    int WeekLeft(int i) const { return SymbolRight + i * Week; }
    int WeeksRight() const { return WeekLeft(Weeks); }
    // The vertical lines from left to right. The last week edge equals WeeksRight, so two weeks
    // give eight lines.
    std::vector<int> Lines() const {
        std::vector<int> x = {Left, NameRight, SymbolRight};
        for (int i = 1; i <= Weeks; ++i)
            x.push_back(WeekLeft(i));
        x.insert(x.end(), {SumRight, AverageRight, Right});
        return x;
    }
};

void TStatPages::BuildAvgWrkDrv() {
    bool first = true;
    for (const auto& result : FStat.AverageResults) {
        // Results hold only the driver's key. A driver no longer found is skipped before
        // BeginSubject, so nothing is started for it.
        const TDriverData* driver = DriversTable ? DriversTable->Find(result->DriverKey) : nullptr;
        if (!driver)
            continue;
        const TCompanyData* branch = CompanyTable ? CompanyTable->Find(driver->CompanyId()) : nullptr;
        BeginSubject(first, DriverJobTitle(LangText(3498), *driver, FStat.Drivers.Count() == 1, FStat.Now()));
        DrawAvgWrkDrvPage(*driver, *result, FStat.FromDay, FStat.ToDay, branch);
    }
}

void TStatPages::DrawAvgWrkDrvPage(const TDriverData& driver, const TStatAvgData& result, int fromDay,
                                   int toDay, const TCompanyData* branch) {
    TRect area = PageArea(15, 25, 15, 10);
    const int l = LineStep();
    const int s = l * 12 / 10;
    DrawDriverHeader(LangText(3498), area, fromDay, toDay, driver, branch);
    SetFont();
    Canvas().Brush.Style = bsClear;
    int y = area.Top;
    y +=
        DrawParagraph(Format(LangText(3501), std::to_string(result.AverageWeeks)), area.Left, area.Right, y) +
        s;
    TWeekColumns columns = WeekColumns(area);
    y = DrawWeekHeader(columns, y);
    int bottom = area.Bottom;
    // Skips the leading empty weeks that Build put in for the averages; they are not printed.
    for (std::size_t i = std::size_t(std::max(0, result.AverageWeeks)); i < result.Weeks.size(); ++i) {
        const TStatWeek& week = result.Weeks[i];
        DrawWeekRow(columns, week.FirstDay, week.Minutes, week.Average, y);
        y += s;
        // Breaks when the next row would not fit, and only if there is one, so the table never
        // ends with a header that has no rows.
        if (bottom - s < y && i + 1 < result.Weeks.size()) {
            FPreview.NewPage();
            const TRect next = PageArea(15, 25, 10, 15);
            bottom = next.Bottom;
            // Edges and bottom must come from the new page's area, since its margins are not those
            // of the first page. The driver header is not repeated, only the table header.
            columns = WeekColumns(next);
            y = DrawWeekHeader(columns, next.Top);
        }
    }
}

TStatPages::TWeekColumns TStatPages::WeekColumns(const TRect& area) const {
    TCanvas& c = Canvas();
    TWeekColumns w;
    w.Left = area.Left;
    w.Right = area.Right;
    // Measures with the font that will be drawn, bold for the heading and plain for the value. A
    // heading of 300 with its margins over a value of 200 gives width 300 and shift 50.
    const auto column = [&](int heading, const QString& sample, int& width, int& shift) {
        SetFont(fsBold);
        const int head = c.TextWidth(ReportText(heading)) + 2 * OneMm;
        SetFont();
        const int value = c.TextWidth(sample);
        width = std::max(head, value);
        shift = head > value ? (head - value) / 2 : 0;
    };
    column(2283, "00/0000", w.W1, w.O1);
    w.X2 = w.Left + w.W1 + 2 * OneMm;
    column(3499, ToQString(FormatDateTime(DateFormatText, FStat.Now())), w.W2, w.O2);
    w.X3 = w.X2 + w.W2 + 2 * OneMm;
    SetFont();
    const int valueWidth = c.TextWidth("999:99");
    w.ValueRight3 = w.X3 + valueWidth;
    w.B1 = w.ValueRight3 + 2 * OneMm;
    // Splits the space right of X3 into two equal halves with a gap of 2 mm. From 600 to 1800 with
    // OneMm at 10, M is 1190 and X4 1210, so both halves are 590 wide.
    w.M = w.X3 + (w.Right - w.X3 - 2 * OneMm) / 2;
    w.X4 = w.M + 2 * OneMm;
    w.ValueRight4 = w.X4 + valueWidth;
    w.B2 = w.ValueRight4 + 2 * OneMm;
    // As the halves and their value columns are equally wide, a bar of length U from B2 ends just
    // at Right.
    w.U = w.M - w.B1;
    return w;
}

// Draws the grey headings and below them the hour labels of both scales; returns the y of the
// first week row.
int TStatPages::DrawWeekHeader(const TWeekColumns& w, int y) const {
    TCanvas& c = Canvas();
    const int l = LineStep();
    const int h = l * 15 / 10, s = l * 12 / 10;
    const struct {
        int Left, Right, Text;
    } cells[] = {
        {w.Left, w.Left + w.W1, 2283}, {w.X2, w.X2 + w.W2, 3499}, {w.X3, w.M, 3415}, {w.X4, w.Right, 3500}};
    for (const auto& cell : cells) {
        c.Brush = {Silver, bsSolid};
        c.Pen = {Silver, 1, psSolid};
        c.Rectangle(cell.Left, y, cell.Right, y + h);
        c.Brush.Style = bsClear;
        SetFont(fsBold);
        CentredText(cell.Left, cell.Right, y + (h - s) / 2, ReportText(cell.Text));
    }
    c.Pen = {clBlack, 1, psSolid};
    y += 2 * s;
    SetFont();
    const int zero = c.TextWidth("0");
    for (int barLeft : {w.B1, w.B2}) {
        c.TextOut(barLeft, y, "0");
        // Moved left by one digit, which centres a two-digit label on its mark.
        for (int hours : {10, 20, 30, 40, 48, 60, 80})
            c.TextOut(barLeft + w.Offset(hours) - zero, y, QString::number(hours));
    }
    return y + s;
}

void TStatPages::DrawMarks(int barLeft, int barWidth, const std::vector<std::pair<int, TColor>>& marks,
                           int y) const {
    TCanvas& c = Canvas();
    const int s = LineStep() * 12 / 10;
    for (const auto& [hours, color] : marks) {
        // The same formula as TWeekColumns::Offset; change both together, or the marks no longer
        // stand under their labels.
        const int x = barLeft + barWidth * (60 * hours) / 6000;
        c.Pen = {color, 1, psSolid};
        c.MoveTo(x, y);
        // Rows are s apart, so the extra unit lets the marks of neighbouring rows join into lines
        // down the page.
        c.LineTo(x, y + s + 1);
    }
    c.Pen.Color = clBlack;
}

void TStatPages::DrawWeekRow(const TWeekColumns& w, int monday, int minutes, int average, int y) const {
    TCanvas& c = Canvas();
    SetFont();
    c.Brush.Style = bsClear;
    c.TextOut(w.Left + w.O1, y, WeekLabel(monday));
    c.TextOut(w.X2 + w.O2, y, ToQString(FormatDateTime(DateFormatText, monday)));
    c.Font.Color = WeekColor(minutes);
    RightText(w.ValueRight3, y, Hours(minutes));
    c.Font.Color = AverageColor(average);
    RightText(w.ValueRight4, y, Hours(average));
    c.Font.Color = clBlack;
    // The coloured marks follow WeekColor: blue at 48 hours, red at 60.
    DrawMarks(w.B1, w.U,
              {{0, clBlack},
               {10, clBlack},
               {20, clBlack},
               {30, clBlack},
               {40, clBlack},
               {80, clBlack},
               {48, clBlue},
               {60, clRed}},
              y);
    // The average scale follows AverageColor, with its one limit in red at 48; 60 is an ordinary
    // mark here.
    DrawMarks(w.B2, w.U,
              {{0, clBlack},
               {10, clBlack},
               {20, clBlack},
               {30, clBlack},
               {40, clBlack},
               {60, clBlack},
               {80, clBlack},
               {48, clRed}},
              y);
    c.Brush = {clBlack, bsSolid};
    // Drawn after the marks, so a bar covers those it passes. With U at 500, 3000 minutes give a
    // bar of 250.
    for (const auto& [left, value] : {std::pair{w.B1, minutes}, std::pair{w.B2, average}})
        if (w.Bar(value) > 0)
            c.FillRect({left, y + 5, left + w.Bar(value), y + 35});
    c.Brush.Style = bsClear;
}

void TStatPages::BuildAvgWrkZwg() {
    bool first = true;
    for (const auto& item : FStat.Branches) {
        const std::string& id = item.String;
        const TCompanyData* branch = CompanyTable ? CompanyTable->Find(id) : nullptr;
        // Unknown and empty branches are dropped before the page break, so they leave no blank
        // page.
        if (!branch || !DriversTable || DriversTable->CountInCompany(id) == 0)
            continue;
        if (!first)
            FPreview.NewPage();
        first = false;
        // The request's weeks and period are overwritten for each branch and must be set before
        // drawing, which reads AverageWeeks from there. Sixteen weeks make a period of 112 days
        // ending on ToDay.
        FStat.AverageWeeks = ProfileWeeks(*branch);
        FStat.FromDay = FStat.ToDay - 7 * FStat.AverageWeeks + 1;
        DrawAvgWrkZwgPage(*branch, FStat.ToDay, FStat.FromDay);
    }
}

TStatPages::TGridColumns TStatPages::GridColumns(const TRect& area, int weeks) const {
    TGridColumns g;
    g.Left = area.Left;
    g.Right = area.Right;
    // At least one week, because the widths here and the average in DrawGridRow are divided by it.
    g.Weeks = std::max(1, weeks);
    // Every week takes 2 mm from the name column: 16 weeks leave 45 mm.
    g.NameRight = g.Left + (25 + 52 - 2 * g.Weeks) * OneMm;
    const int rest = g.Right - g.NameRight - (4 + 11 + 11 + 12) * OneMm;
    g.Week = rest / g.Weeks;
    // The remainder of the division goes to the symbol column, so the grid ends exactly at Right.
    // For a width of 2770 with OneMm at 10 and 16 weeks, rest is 1940, a week 121, and the 4 left
    // over widen the symbol column to 44.
    g.SymbolRight = g.NameRight + 4 * OneMm + rest % g.Weeks;
    g.SumRight = g.WeeksRight() + 11 * OneMm;
    g.AverageRight = g.SumRight + 11 * OneMm;
    return g;
}

void TStatPages::DrawGridLines(const TGridColumns& g, int top, int bottom) const {
    TCanvas& c = Canvas();
    c.Pen = {clBlack, OneMm / 5, psSolid};
    for (int x : g.Lines()) {
        c.MoveTo(x, top);
        c.LineTo(x, bottom);
    }
    for (int y : {top, bottom}) {
        c.MoveTo(g.Left, y);
        c.LineTo(g.Right, y);
    }
    c.Pen.Width = 1;
}

// Draws the shaded band with week numbers, rotated dates and symbols; returns its lower edge,
// where the first row starts.
int TStatPages::DrawGridHeader(const TGridColumns& g, int fromDay, int y) const {
    TCanvas& c = Canvas();
    const int bottom = y + 21 * OneMm;
    c.Brush = {GridBandColor, bsSolid};
    c.FillRect({g.Left, y, g.Right, bottom});
    c.Brush.Style = bsClear;
    DrawGridLines(g, y, bottom);
    SetFont(fsBold);
    const int textHeight = c.TextHeight("0");
    c.TextOut(g.Left + OneMm, bottom - textHeight, ReportText(1105));
    for (int i = 0; i < g.Weeks; ++i)
        CentredText(g.WeekLeft(i), g.WeekLeft(i + 1), y + OneMm / 2, "W" + QString::number(i + 1));
    SetFont();
    const int d = c.TextHeight("Xy");
    // The two date lines of a week lie k / 2 apart, and t centres the pair in the column. A text
    // height of 30 gives k = 48, and a week width of 121 then gives t = 36.
    const int k = int(std::nearbyint(2 * d * 0.8));
    const int t = (g.Week - k) / 2;
    // Tenths of a degree: the dates run upwards from the bottom edge. It must return to 0 before
    // the level texts below.
    c.Font.Escapement = 900;
    for (int i = 0; i < g.Weeks; ++i) {
        // Weeks are counted in steps of seven days from fromDay, whatever weekday that is.
        const int first = fromDay + 7 * i;
        const int x = g.WeekLeft(i) + t;
        c.TextOut(x, bottom - OneMm / 2, ToQString(FormatDateTime(DateFormatText, first) + " - "));
        c.TextOut(x + k / 2, bottom - OneMm / 2, ToQString(FormatDateTime(DateFormatText, first + 6)));
    }
    c.Font.Escapement = 0;
    SetFont(fsBold);
    CentredText(g.WeeksRight(), g.SumRight, bottom - textHeight, SumSymbol);
    CentredText(g.AverageRight, g.Right, bottom - textHeight, ReportText(3577));
    // Set before the next line, which measures the symbol's height in this font.
    c.Font.Name = AverageSymbolFont;
    CentredText(g.SumRight, g.AverageRight, bottom - c.TextHeight(AverageSymbol), AverageSymbol);
    SetFont();
    return bottom;
}

void TStatPages::DrawAvgWrkZwgPage(const TCompanyData& branch, int toDay, int fromDay) {
    FPreview.PrintJobTitle = LangText(3498) + " - " + TimeStamp();
    TRect area = PageArea(20, 10, 10, 10);
    DrawBranchHeader(LangText(3498) + " - " + LangText(2748), area, fromDay, toDay, branch.DriverCount(),
                     &branch);
    const int weeks = FStat.AverageWeeks;
    const TGridColumns g = GridColumns(area, weeks);
    int y = DrawGridHeader(g, fromDay, area.Top);

    // The request's driver list is refilled for each branch, so after printing it holds the
    // drivers of the last one drawn.
    FStat.Drivers.Clear();
    if (DriversTable) {
        DriversTable->OnEnumerate = [this](TDriverData& driver) { FStat.AddDriver(driver); };
        DriversTable->ForEachInCompany(branch.Id);
        // The callback captures this object and must not stay in the global table.
        DriversTable->OnEnumerate = nullptr;
    }
    FStat.Drivers.Sort();

    TCanvas& c = Canvas();
    bool shaded = false;
    for (const auto& item : FStat.Drivers) {
        const TDriverData& driver = *item.Object;
        TDriverDetailsData* model = FStat.OnGetDriverDetails ? FStat.OnGetDriverDetails(driver.Key)
                                    : DriverDetailsList      ? &DriverDetailsList->Get(driver.Key)
                                                             : nullptr;
        // A driver without a model still gets a row, with zero for every week.
        const std::vector<int> minutes = model ? model->WeeklyWorkTimes(fromDay, weeks)
                                               : std::vector<int>(std::size_t(std::max(0, weeks)), 0);
        SetFont();
        TRect nameRect{g.Left + OneMm, y, g.NameRight - 2 * OneMm, y};
        // Only measures: DT_CALCRECT changes the rectangle and draws nothing. Width and break
        // flags must match those in DrawGridRow, or a long name outgrows its row.
        c.DrawText(ToQString(driver.Surname + ", " + driver.FirstNames), nameRect,
                   DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
        // At least two lines, as the weekly minutes and the running averages stand one above the
        // other.
        const int height = std::max(2 * c.TextHeight("0"), nameRect.Height());
        // Checked before drawing, so a row is not split between pages; the new page starts with a
        // white row.
        if (y + height > area.Bottom) {
            FPreview.NewPage();
            const TRect next = PageArea(20, 10, 10, 10);
            y = DrawGridHeader(g, fromDay, next.Top);
            shaded = false;
        }
        DrawGridRow(g, driver, minutes, y, height, shaded);
        y += height;
        shaded = !shaded;
    }
}

void TStatPages::DrawGridRow(const TGridColumns& g, const TDriverData& driver,
                             const std::vector<int>& minutes, int y, int height, bool shaded) const {
    TCanvas& c = Canvas();
    c.Brush = {shaded ? GridBandColor : clWhite, bsSolid};
    // The fill comes first because it covers the line shared with the row above, which
    // DrawGridLines then draws again.
    c.FillRect({g.Left, y, g.Right, y + height});
    c.Brush.Style = bsClear;
    DrawGridLines(g, y, y + height);
    SetFont();
    TRect nameRect{g.Left + OneMm, y, g.NameRight - 2 * OneMm, y + height};
    c.DrawText(ToQString(driver.Surname + ", " + driver.FirstNames), nameRect, DT_WORDBREAK | DT_NOPREFIX);
    const int lower = y + height / 2;
    CentredText(g.NameRight, g.SymbolRight, y, SumSymbol);
    c.Font.Name = AverageSymbolFont;
    CentredText(g.NameRight, g.SymbolRight, lower, AverageSymbol);
    SetFont();
    const int inset = OneMm / 3;
    int sum = 0;
    for (int i = 0; i < g.Weeks && i < int(minutes.size()); ++i) {
        sum += minutes[std::size_t(i)];
        c.Font.Color = WeekColor(minutes[std::size_t(i)]);
        RightText(g.WeekLeft(i + 1) - inset, y, Hours(minutes[std::size_t(i)]));
        c.Font.Color = clBlack;
        // The lower line is the average up to this week: after 2400 and 3000 minutes it shows
        // 2400, then 2700.
        RightText(g.WeekLeft(i + 1) - inset, lower, Hours(sum / (i + 1)));
    }
    RightText(g.SumRight - inset, y, Hours(sum));
    c.Font.Color = AverageColor(sum / g.Weeks);
    RightText(g.AverageRight - inset, y, Hours(sum / g.Weeks));
    c.Font.Color = clBlack;
    // The minutes left before the average passes 48 hours. For 16 weeks the limit is 46080, so a
    // sum of 47000 leaves -920, printed with a minus sign by Hours.
    RightText(g.Right - inset, y, Hours(g.Weeks * FortyEightHours - sum));
}

} // namespace qelm
