// The page dispatch, the header boxes and the infringement tables of the statistics printout.
#include "export/stat_pages.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "export/stat_data.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/driver_header.h"
#include "reports/report_page.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr TColor HeaderBoxColor = 0xEEDEDE;
constexpr TColor GroupBandColor = 0xDEDEDE;

// Rows 1 to 21: the text of the row and its article label.
constexpr int RowTexts[22] = {0,    3329, 3330, 3331, 3332, 3333, 3512, 3334, 3335, 3336, 3337,
                              3338, 3339, 3455, 3456, 3457, 3458, 3459, 3460, 3461, 3462, 3463};
// Index 0 is a filler so that row numbers index directly. An empty label makes PrintRow leave out
// the article text.
const char* const RowArticles[22] = {"",    "6.1", "", "6.2", "6.3", "7", "",  "8.2", "", "",  "8.5",
                                     "8.6", "",    "", "",    "4",   "",  "5", "",    "", "7", ""};

std::string Lang(int number) {
    return LangText(number);
}

} // namespace

// A total below 1 gives 0.0 instead of a division by zero. Example: 1 of 16 is 6.25 percent or
// 62.5 tenths, which rounds to 63 and is printed as 6, the decimal mark and 3.
std::string StatPercentText(int count, int total, const std::string& decimalMark) {
    const double percent = total < 1 ? 0.0 : count * 100.0 / total;
    // One decimal, halves away from zero as the run-time library formats them.
    const long long tenths = std::llround(percent * 10);
    return std::to_string(tenths / 10) + decimalMark + std::to_string(tenths % 10);
}

// The counts of a row or a range of rows by class; single-counter rows count as NCI.
struct TStatPages::TValues {
    int Vsi = 0, Si = 0, Mi = 0, Nci = 0;

    int Sum() const { return Vsi + Si + Mi + Nci; }

    // Both ends of the range count. For rows 12 to 14, row 12 fills Vsi, Si and Mi, while rows 13
    // and 14 both go to Nci.
    static TValues Of(const TStatInfData& result, int firstRow, int lastRow) {
        TValues v;
        for (int row = firstRow; row <= lastRow; ++row) {
            // A single-counter row has just one slot; asking it for SI or VSI would read counters
            // of the rows after it.
            if (TStatInfData::IsSingleRow(row)) {
                v.Nci += result.Count(row);
                continue;
            }
            v.Vsi += result.Count(row, TSeverityClass::VSI);
            v.Si += result.Count(row, TSeverityClass::SI);
            v.Mi += result.Count(row, TSeverityClass::MI);
        }
        return v;
    }
};

// Head prints a heading without figures. The other kinds print the counts of FirstRow to LastRow
// and differ in text, alignment and whether a percentage follows.
enum class TStepKind { Head, Plain, ArticleSum, GroupSum, Total };
// The spacing below a printed row. Line and TwoLines just move down, and Rule draws a line above
// the next row. BandRule also paints a band behind the next row, and LineBandRule leaves an extra
// line before that band.
enum class TAfter { Line, Rule, TwoLines, BandRule, LineBandRule, Nothing };

// One printed line of the table. A table is a fixed list of these steps, which keeps its layout
// apart from the counts.
struct TStatPages::TTableStep {
    TStepKind Kind;
    int FirstRow = 0;
    int LastRow = 0;
    TAfter After = TAfter::Line;
    const char* Label = ""; // article or group letter
    int Text = 0;           // a head's text
    int Regulation = 0;     // a head's regulation in rule set "All"
};

namespace {

using TStep = TStatPages::TTableStep;

// After is Nothing because PrintStep moves down one line for a head itself and returns before it
// looks at After.
TStep Head(const char* letter, int text, int regulation = 0) {
    return {TStepKind::Head, 0, 0, TAfter::Nothing, letter, text, regulation};
}
// The range is a single row, so PrintRow can find the text by FirstRow alone.
TStep Plain(int row, TAfter after = TAfter::Line) {
    return {TStepKind::Plain, row, row, after, RowArticles[row]};
}
TStep ArticleSum(const char* label, int first, int last, TAfter after) {
    return {TStepKind::ArticleSum, first, last, after, label};
}
// A group sum stands on the band painted by the step before it, so that step needs BandRule or
// LineBandRule.
TStep GroupSum(const char* letter, int first, int last) {
    return {TStepKind::GroupSum, first, last, TAfter::TwoLines, letter};
}

// Each sum is taken from the counters, not from the lines printed above it, so ranges may overlap:
// rows 11 and 12 enter the sum for 8.6, that of group D and the total. Rows 13 to 21 are left out,
// in line with Total561.
const std::vector<TStep>& Steps561() {
    static const std::vector<TStep> steps = {
        Head("B", 1056),
        Plain(1),
        Plain(2, TAfter::Rule),
        ArticleSum("6.1", 1, 2, TAfter::TwoLines),
        Plain(3),
        Plain(4, TAfter::BandRule),
        GroupSum("B", 1, 4),
        Head("C", 1455),
        Plain(5),
        Plain(6, TAfter::BandRule),
        GroupSum("C", 5, 6),
        Head("D", 1057),
        Plain(7),
        Plain(8),
        Plain(9, TAfter::Rule),
        ArticleSum("8.2", 7, 9, TAfter::TwoLines),
        Plain(10),
        Plain(11),
        Plain(12, TAfter::Rule),
        ArticleSum("8.6", 11, 12, TAfter::BandRule),
        GroupSum("D", 7, 12),
        {TStepKind::Total, 1, 12, TAfter::Nothing},
    };
    return steps;
}

// Covers all 21 rows and has no article sums. Group D reaches to row 14 here, so the
// single-counter rows 13 and 14 enter its sum as NCI, whereas TStatInfData::GroupD stops at row
// 12.
const std::vector<TStep>& StepsAll() {
    static const std::vector<TStep> steps = [] {
        std::vector<TStep> s = {Head("B", 1056, 2299)};
        for (int row = 1; row <= 4; ++row)
            s.push_back(Plain(row, row == 4 ? TAfter::BandRule : TAfter::Line));
        s.push_back(GroupSum("B", 1, 4));
        s.push_back(Head("C", 1455, 2299));
        s.push_back(Plain(5));
        s.push_back(Plain(6, TAfter::BandRule));
        s.push_back(GroupSum("C", 5, 6));
        s.push_back(Head("D", 1057, 2299));
        for (int row = 7; row <= 14; ++row)
            s.push_back(Plain(row, row == 14 ? TAfter::BandRule : TAfter::Line));
        s.push_back(GroupSum("D", 7, 14));
        s.push_back(Head("E", 1058, 2300));
        for (int row = 15; row <= 21; ++row)
            s.push_back(Plain(row, row == 21 ? TAfter::LineBandRule : TAfter::Line));
        s.push_back(GroupSum("E", 15, 21));
        s.push_back({TStepKind::Total, 1, 21, TAfter::Nothing});
        return s;
    }();
    return steps;
}

// Right edges of the count columns from the left margin, in mm; NCI 0 where the rule set has none.
struct TCountColumns {
    int Vsi, Si, Mi, Nci, Sum;
};
// The Nci column of this set is never read, since each place that uses it tests the rule set
// first.
constexpr TCountColumns Columns561{185, 205, 225, 0, 245};
constexpr TCountColumns ColumnsAll{185, 200, 215, 230, 250};

constexpr int ArticleColumn = 5;
constexpr int TextColumn = 30;
constexpr int SumTextColumn = 165;

} // namespace

// StatisticKey picks both the page builder and the rule set. The rfind call with position 0 is a
// prefix test: "Inf561Zwg" gives "561", other keys give "All". A key that matches no branch prints
// nothing.
void TStatData::BuildPages(TPrintPreview& preview) {
    TStatPages pages(*this, preview);
    const std::string& key = StatisticKey;
    const std::string ruleSet = key.rfind("Inf561", 0) == 0 ? "561" : "All";
    if (key == "Inf561Drv" || key == "InfAllDrv")
        pages.BuildInfringementsDrv(ruleSet);
    else if (key == "Inf561Zwg" || key == "InfAllZwg")
        pages.BuildInfringementsZwg(ruleSet);
    else if (key == "Inf561Cmp" || key == "InfAllCmp")
        pages.BuildInfringementsCmp(ruleSet);
    else if (key == "AvgWrkDrv")
        pages.BuildAvgWrkDrv();
    else if (key == "AvgWrkZwg")
        pages.BuildAvgWrkZwg();
}

TStatPages::TStatPages(TStatData& stat, TPrintPreview& preview) : FStat(stat), FPreview(preview) {}

TCanvas& TStatPages::Canvas() const {
    return FPreview.Canvas();
}

void TStatPages::SetFont(unsigned style) const {
    SetReportFont(Canvas(), 8, style);
}

// Takes the height of the plain report font plus a tenth as spacing: 50 becomes 55. Selecting that
// font is a side effect, so a caller that wants bold text must set it after this call.
int TStatPages::LineStep() const {
    SetFont();
    return ReportLineHeight(Canvas()) * 11 / 10;
}

// The margins are in millimetres and come in the order top, left, right, bottom, which is not the
// order of the rectangle's own fields.
TRect TStatPages::PageArea(int top, int left, int right, int bottom) const {
    const TRect page = FPreview.PageBounds();
    return {page.Left + left * OneMm, page.Top + top * OneMm, page.Right - right * OneMm,
            page.Bottom - bottom * OneMm};
}

TRect TStatPages::InfringementArea() const {
    return PageArea(25, 15, 15, 10);
}

// The first subject uses the page that is already open and names the print job. Later ones start a
// new page, and their titles go unused. One flag must be kept for the whole loop.
void TStatPages::BeginSubject(bool& first, const std::string& title) {
    if (first)
        FPreview.PrintJobTitle = title;
    else
        FPreview.NewPage();
    first = false;
}

std::string TStatPages::TimeStamp() const {
    return FormatDateTime("yyyy-mm-dd-hh-nn-ss", FStat.Now());
}

// The width is measured in the font selected at that moment, so the font must be set before the
// call.
void TStatPages::RightText(int right, int y, const QString& text) const {
    Canvas().TextOut(right - Canvas().TextWidth(text), y, text);
}

void TStatPages::CentredText(int left, int right, int y, const QString& text) const {
    Canvas().TextOut(left + (right - left - Canvas().TextWidth(text)) / 2, y, text);
}

// Draws wrapped text and returns its height, so that the caller can move past it.
int TStatPages::DrawParagraph(const std::string& text, int left, int right, int y) const {
    TRect r{left, y, right, y};
    const QString wide = ToQString(text);
    // DT_CALCRECT measures without drawing and may also narrow the rectangle to the text, which is
    // why the full width is put back before the second call. DT_NOPREFIX keeps an ampersand as a
    // plain character.
    Canvas().DrawText(wide, r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    const int height = r.Height();
    r = {left, y, right, y + height};
    Canvas().DrawText(wide, r, DT_WORDBREAK | DT_NOPREFIX);
    return height;
}

// Results of another kind and drivers missing from the table are skipped before BeginSubject is
// called, so they leave no empty page and do not use up the first one.
void TStatPages::BuildInfringementsDrv(const std::string& ruleSet) {
    bool first = true;
    for (const auto& result : FStat.InfringementResults) {
        if (result->Kind != 0)
            continue;
        const TDriverData* driver = DriversTable ? DriversTable->Find(result->DriverKey) : nullptr;
        if (!driver)
            continue;
        // A missing branch does not skip the driver; DrawDriverHeader then leaves out the company
        // line.
        const TCompanyData* branch = CompanyTable ? CompanyTable->Find(driver->CompanyId()) : nullptr;
        BeginSubject(first, DriverJobTitle(Lang(3340), *driver, FStat.Drivers.Count() == 1, FStat.Now()));
        DrawInfringementPage("Drv", *result, FStat.FromDay, FStat.ToDay, branch, driver, ruleSet);
    }
}

// Results without a known branch are passed over, so the page and its header get a valid branch
// from here.
void TStatPages::BuildInfringementsZwg(const std::string& ruleSet) {
    bool first = true;
    for (const auto& result : FStat.InfringementResults) {
        const TCompanyData* branch =
            result->Kind == 1 && CompanyTable ? CompanyTable->Find(result->BranchId) : nullptr;
        if (!branch)
            continue;
        BeginSubject(first, Lang(3340) + " - " + branch->Name);
        DrawInfringementPage("Zwg", *result, FStat.FromDay, FStat.ToDay, branch, nullptr, ruleSet);
    }
}

// Reads just the first result and prints nothing unless it is of kind 2. With a single page there
// is no need for BeginSubject.
void TStatPages::BuildInfringementsCmp(const std::string& ruleSet) {
    if (FStat.InfringementResults.empty() || FStat.InfringementResults.front()->Kind != 2)
        return;
    FPreview.PrintJobTitle = Lang(3340) + " - " + Lang(1526);
    DrawInfringementPage("Cmp", *FStat.InfringementResults.front(), FStat.FromDay, FStat.ToDay, nullptr,
                         nullptr, ruleSet);
}

// Fills one page from top to bottom, with y carrying the position from part to part: header box,
// introduction, column heads, table steps, class percentages and legend. A rule set other than
// "561" is treated as "All".
void TStatPages::DrawInfringementPage(const std::string& subject, const TStatInfData& result, int fromDay,
                                      int toDay, const TCompanyData* branch, const TDriverData* driver,
                                      const std::string& ruleSet) {
    const bool all = ruleSet != "561";
    TRect area = InfringementArea();
    const int l = LineStep();
    const int l2 = l * 12 / 10;
    // The header functions take area by reference and move its Top below the box, which is where
    // the introduction starts.
    if (subject == "Drv" && driver)
        DrawDriverHeader(Lang(3340) + " - " + Lang(1105), area, fromDay, toDay, *driver, branch);
    else if (subject == "Zwg")
        DrawBranchHeader(Lang(3340) + " - " + Lang(2748), area, fromDay, toDay, result.DriverCount, branch);
    else if (subject == "Cmp")
        DrawCompanyHeader(area, fromDay, toDay, result.DriverCount, result.BranchCount);

    SetFont();
    TCanvas& c = Canvas();
    c.Brush.Style = bsClear;
    int y = area.Top;
    y += DrawParagraph(Lang(all ? 3454 : 3322), area.Left, area.Right, y) + l;

    const TCountColumns& cols = all ? ColumnsAll : Columns561;
    const int left = area.Left;
    if (!all)
        c.TextOut(left, y, ReportText(2299));
    c.TextOut(left + TextColumn * OneMm, y, ReportText(3324));
    RightText(left + cols.Vsi * OneMm, y, ReportText(3343));
    RightText(left + cols.Si * OneMm, y, ReportText(3345));
    RightText(left + cols.Mi * OneMm, y, ReportText(3347));
    if (all)
        RightText(left + cols.Nci * OneMm, y, ReportText(3450));
    RightText(left + cols.Sum * OneMm, y, ReportText(3323));
    RightText(area.Right, y, "%");
    y += l2;
    c.Pen = {clBlack, OneMm / 4, psSolid};
    c.MoveTo(area.Left, y);
    c.LineTo(area.Right, y);
    c.Pen.Width = 1;
    y += l;

    // The base of the percentages equals the sum shown by the Total step: rows 1 to 12 for "561",
    // otherwise all 21 rows.
    const int total = all ? result.TotalAll() : result.Total561();
    for (const TTableStep& step : all ? StepsAll() : Steps561())
        PrintStep(step, result, all, total, y);
    // The Total step leaves y at its own row and its band is two lines high, so one line down the
    // percentages still stand on the band.
    y += l;
    ClassPercentages(result, all, total, y);
    Legend(all, y + l);
}

// Prints one step and moves y to where the next one starts. The area is computed afresh because
// only its left and right edges matter here; its Top ignores the header box.
void TStatPages::PrintStep(const TTableStep& step, const TStatInfData& result, bool all, int total,
                           int& y) const {
    TCanvas& c = Canvas();
    const TRect area = InfringementArea();
    const int l = LineStep();
    const int l2 = l * 12 / 10;
    if (step.Kind == TStepKind::Head) {
        std::string text = std::string(step.Label) + " - " + Lang(step.Text);
        if (all)
            text += "  (" + Lang(step.Regulation) + ")";
        SetFont(fsBold);
        c.TextOut(area.Left, y, ToQString(text));
        SetFont();
        y += l;
        return;
    }
    if (step.Kind == TStepKind::Total) {
        // The band has to be painted before the figures, or it would cover them.
        c.Brush = {Silver, bsSolid};
        c.Pen = {Silver, 1, psSolid};
        c.Rectangle(area.Left, y, area.Right, y + 2 * l);
        c.Brush.Style = bsClear;
        c.Pen.Color = clBlack;
    }
    PrintRow(step, TValues::Of(result, step.FirstRow, step.LastRow), all, total, y);
    switch (step.After) {
    case TAfter::Line:
        y += l;
        break;
    case TAfter::TwoLines:
        y += 2 * l;
        break;
    case TAfter::LineBandRule:
        y += l;
        [[fallthrough]];
    case TAfter::BandRule:
        // The band is painted ahead for the next step, and y then moves to its top edge. With l =
        // 50 and y = 1000, l2 is 60: the band runs from 1060 to 1120, and the rule and the next
        // row start at 1060. LineBandRule shifts all of this down by 50.
        c.Brush = {GroupBandColor, bsSolid};
        c.Pen = {GroupBandColor, 1, psSolid};
        c.Rectangle(area.Left, y + l2, area.Right, y + 2 * l2);
        c.Brush.Style = bsClear;
        c.Pen.Color = clBlack;
        [[fallthrough]];
    case TAfter::Rule:
        y += l2;
        DrawRule(y);
        break;
    case TAfter::Nothing:
        break;
    }
}

// Underlines the figures only, from 174 mm to the right margin. Both column sets have the VSI edge
// at 185 mm, so Columns561 serves for either; if they ever differ, the rule set must be passed in.
void TStatPages::DrawRule(int y) const {
    const TRect area = InfringementArea();
    TCanvas& c = Canvas();
    c.Pen = {clBlack, OneMm / 4, psSolid};
    c.MoveTo(area.Left + (Columns561.Vsi - 11) * OneMm, y);
    c.LineTo(area.Right, y);
    c.Pen.Width = 1;
}

// Prints texts and figures at y without moving it, since the spacing belongs to PrintStep, and
// leaves the plain font selected.
void TStatPages::PrintRow(const TTableStep& step, const TValues& v, bool all, int total, int y) const {
    TCanvas& c = Canvas();
    const TRect area = InfringementArea();
    const int left = area.Left;
    SetFont();
    c.Brush.Style = bsClear;
    const bool plain = step.Kind == TStepKind::Plain;
    if (plain && *step.Label)
        c.TextOut(left + ArticleColumn * OneMm, y, ToQString(Lang(3327) + " " + step.Label));
    std::string text;
    switch (step.Kind) {
    case TStepKind::Plain:
        text = Lang(RowTexts[step.FirstRow]);
        break;
    case TStepKind::ArticleSum:
        text = Lang(3323) + " " + step.Label;
        break;
    case TStepKind::GroupSum:
        text = Lang(3323) + " " + Lang(3328) + " " + step.Label;
        break;
    // Only Total arrives here, because PrintStep returns early for a head.
    default:
        text = Lang(3341);
        break;
    }
    // Row texts start at 30 mm, while sum texts end at 165 mm, close to their figures.
    if (plain)
        c.TextOut(left + TextColumn * OneMm, y, ToQString(text));
    else
        RightText(left + SumTextColumn * OneMm, y, ToQString(text));
    // Set after the text is drawn, so only the figures of the total are bold.
    if (step.Kind == TStepKind::Total)
        SetFont(fsBold);
    const TCountColumns& cols = all ? ColumnsAll : Columns561;
    RightText(left + cols.Vsi * OneMm, y, QString::number(v.Vsi));
    RightText(left + cols.Si * OneMm, y, QString::number(v.Si));
    RightText(left + cols.Mi * OneMm, y, QString::number(v.Mi));
    if (all)
        RightText(left + cols.Nci * OneMm, y, QString::number(v.Nci));
    RightText(left + cols.Sum * OneMm, y, QString::number(v.Sum()));
    // Article sums and the total go without a percentage; the line below the total is filled by
    // ClassPercentages.
    if (plain || step.Kind == TStepKind::GroupSum)
        RightText(area.Right, y, ToQString(StatPercentText(v.Sum(), total, FStat.DecimalMark()) + " %"));
    SetFont();
}

// Uses the same row range as the Total step, so the shares belong to the counts printed one line
// above.
void TStatPages::ClassPercentages(const TStatInfData& result, bool all, int total, int y) const {
    const TRect area = InfringementArea();
    const TValues v = TValues::Of(result, 1, all ? 21 : 12);
    const TCountColumns& cols = all ? ColumnsAll : Columns561;
    std::vector<std::pair<int, int>> classes = {{cols.Vsi, v.Vsi}, {cols.Si, v.Si}, {cols.Mi, v.Mi}};
    if (all)
        classes.push_back({cols.Nci, v.Nci});
    SetFont(fsBold);
    TCanvas& c = Canvas();
    const std::string mark = FStat.DecimalMark();
    for (const auto& [column, count] : classes) {
        const int right = area.Left + column * OneMm;
        // The number ends at the column edge and the percent sign follows to the right of it,
        // which keeps the digits in line with the counts above.
        RightText(right, y, ToQString(StatPercentText(count, total, mark)));
        c.TextOut(right, y, " %");
    }
    RightText(area.Right, y, "100.0 %");
    SetFont();
}

// Each entry moves down before it prints, so the first one stands a line below the y passed in.
void TStatPages::Legend(bool all, int y) const {
    const TRect area = InfringementArea();
    // LineStep also selects the plain font, in which the abbreviations are measured and drawn.
    const int l = LineStep();
    TCanvas& c = Canvas();
    int x = c.TextWidth(ReportText(3343) + " ");
    if (all)
        x = std::max(x, c.TextWidth(ReportText(3450) + " "));
    x += area.Left;
    std::vector<std::pair<int, int>> lines = {{3343, 3342}, {3345, 3344}, {3347, 3346}};
    if (all)
        lines.push_back({3450, 3449});
    for (const auto& [abbreviation, meaning] : lines) {
        y += l;
        c.TextOut(area.Left, y, ReportText(abbreviation));
        c.TextOut(x, y, ToQString("= " + Lang(meaning)));
    }
}

// On entry rect.Top is the upper edge of the box; on return it lies two lines below the last
// header line, ready for the page text. The box height comes from boxLines and extra, not from the
// number of lines, so callers must keep them in step. The labels in measured set the value column
// and may include some that are not printed.
void TStatPages::DrawHeaderBox(const std::string& title, TRect& rect, int fromDay, int toDay,
                               const std::vector<THeaderLine>& lines, int boxLines, int extra,
                               const std::vector<std::string>& measured) {
    TCanvas& c = Canvas();
    SetFont();
    const int l = LineStep();
    c.Brush = {HeaderBoxColor, bsSolid};
    c.Pen = {HeaderBoxColor, 1, psSolid};
    c.Rectangle(rect.Left, rect.Top, rect.Right, rect.Top + boxLines * l + extra);
    c.Brush.Style = bsClear;
    c.Pen.Color = clBlack;
    rect.Top += OneMm;
    int labelWidth = 0;
    for (const std::string& label : measured)
        labelWidth = std::max(labelWidth, c.TextWidth(ToQString(label + ":")));
    // The gap of 50 is in canvas units, not in millimetres.
    const int valueX = rect.Left + 50 + labelWidth;

    SetFont(fsBold);
    // Title and period share the first two lines with the labels, at the opposite edge of the box.
    RightText(rect.Right - OneMm, rect.Top, ToQString(title));
    RightText(
        rect.Right - OneMm, rect.Top + l,
        ToQString(FormatDateTime(DateFormatText, fromDay) + " - " + FormatDateTime(DateFormatText, toDay)));
    int y = rect.Top;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            y += l;
        SetFont();
        // The clip keeps a long label inside the box and is lifted before the value is drawn. Top
        // was moved down by OneMm above, so subtracting it gives the edge of the box again.
        c.Painter().save();
        c.Painter().setClipRect(QRect(rect.Left, rect.Top - OneMm, rect.Width(), boxLines * l + extra));
        c.TextOut(rect.Left + 2 * OneMm, y, ToQString(lines[i].Label + ":"));
        c.Painter().restore();
        SetFont(fsBold);
        c.TextOut(valueX, y, ToQString(lines[i].Value));
    }
    SetFont();
    rect.Top = y + 2 * l;
}

// The box grows with its content: two lines and 2 mm without a branch, three lines and 3 mm with
// one.
void TStatPages::DrawDriverHeader(const std::string& title, TRect& rect, int fromDay, int toDay,
                                  const TDriverData& driver, const TCompanyData* branch) {
    std::vector<THeaderLine> lines;
    if (branch)
        lines.push_back({Lang(1526), branch->Name + ", " + branch->City});
    lines.push_back({Lang(1082), driver.FirstNames + " " + driver.Surname});
    // A birth date of 0 or less counts as not set and is replaced by a fixed text.
    lines.push_back({Lang(1083), driver.BirthDate() > 0 ? FormatDateTime(DateFormatText, driver.BirthDate())
                                                        : Lang(1147)});
    std::vector<std::string> labels;
    for (const THeaderLine& line : lines)
        labels.push_back(line.Label);
    DrawHeaderBox(title, rect, fromDay, toDay, lines, int(lines.size()), branch ? 3 * OneMm : 2 * OneMm,
                  labels);
}

// Without a branch nothing is drawn and rect stays as it was.
void TStatPages::DrawBranchHeader(const std::string& title, TRect& rect, int fromDay, int toDay,
                                  int driverCount, const TCompanyData* branch) {
    if (!branch)
        return;
    std::vector<THeaderLine> lines;
    std::vector<std::string> labels = {Lang(2748), Lang(2766)};
    // A branch without a name gets no name line, but the box stays two lines high.
    if (!branch->Name.empty()) {
        lines.push_back({Lang(2748), branch->Name + ", " + branch->City});
        labels.push_back(Lang(1526));
    }
    lines.push_back({Lang(2766), std::to_string(driverCount)});
    DrawHeaderBox(title, rect, fromDay, toDay, lines, 2, 2 * OneMm, labels);
}

// Without a company table the name is empty, yet its line is still printed, so the box keeps three
// lines.
void TStatPages::DrawCompanyHeader(TRect& rect, int fromDay, int toDay, int driverCount, int branchCount) {
    const std::string name = CompanyTable ? CompanyTable->MainCompanyName() : std::string();
    const std::vector<THeaderLine> lines = {{Lang(1526), name},
                                            {Lang(3453), std::to_string(branchCount)},
                                            {Lang(2766), std::to_string(driverCount)}};
    DrawHeaderBox(Lang(3340) + " - " + Lang(1526), rect, fromDay, toDay, lines, 3, 2 * OneMm,
                  {Lang(1526), Lang(3453), Lang(2766)});
}

} // namespace qelm
