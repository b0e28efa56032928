// The vehicle calendar on paper: every expanded year on a portrait page of its own, with the header
// band, a block of day cells per month and a legend of the grade's colours and what it counts.
#include "activityviews/view_canvas.h"
#include "activityviews/view_print_header.h"
#include "controls/skin_images.h"
#include "evaluation/vehicle_day.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/color_tools.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "vehicleviews/veh_cal_list.h"

#include <algorithm>

namespace qelm {

// Measures shared by the print methods for one page. U is one millimetre in the preview's units
// and the other sizes on paper are built from it; Top is the running position that each month
// block moves down.
struct TVehCalPrintLayout {
    TRect R;
    int U = 10;
    int C = 0; // line height
    int K = 0; // month title step
    int Top = 0;
};

namespace {

// Leaves 25 mm on the left and 10 mm on the other sides. A month of 31 days at 5 mm takes 155 mm,
// which fits the 175 mm left on a page 210 mm wide.
TRect ContentArea(const TPrintPreview& preview, int u) {
    return {25 * u, 10 * u, preview.PaperWidth() - 10 * u, preview.PaperHeight() - 10 * u};
}

// The brush is cleared so that the frame does not paint over what is already inside it.
void GreyFrame(TCanvas& c, int width, int left, int top, int right, int bottom) {
    c.Pen = {clGray, width, psSolid};
    c.Brush.Style = bsClear;
    c.Rectangle(left, top, right, bottom);
}

} // namespace

// Uses the same test as PrintPages: one expanded year is enough for at least one page.
bool TVehCalList::CanPrint() const {
    for (int i = 0; i < int(Rows.size()); ++i)
        if (Rows[i].Key.starts_with('2') && Rows[i].Node &&
            static_cast<const vehact::TActListYear*>(Rows[i].Node)->Expanded)
            return true;
    return false;
}

void TVehCalList::PrintPages(TPrintPreview& preview) {
    preview.PrintJobTitle = LangText(2821);
    TVehCalPrintLayout p;
    // mmLoMetric counts tenths of a millimetre, so 10 of them make one millimetre.
    p.U = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
    // PrintDayCell looks up its icon positions here, so the table must be filled before the first
    // month is printed.
    PrintIconOffsets = ComputePrintIconOffsets();
    bool first = true;
    for (int i = 0; i < int(Rows.size()); ++i) {
        const auto* year = static_cast<const vehact::TActListYear*>(Rows[i].Node);
        if (!Rows[i].Key.starts_with('2') || !year || !year->Expanded)
            continue;
        // The page break comes before every printed year except the first, which leaves no blank
        // page at either end.
        if (!first)
            preview.NewPage();
        first = false;
        TCanvas& c = preview.Canvas();
        SetPageFont(c, 8);
        p.R = ContentArea(preview, p.U);
        p.C = PrintLineHeight(c);
        p.K = PrintFontHeight(c) * 12 / 10;
        PrintViewHeader(c, p.R, p.U, T(2821), QString::number(year->Year), FPrint.Name, FPrint.Company);
        // Set again so that the month blocks do not depend on the font the header used last.
        SetPageFont(c, 8);
        p.Top = p.R.Top;
        // The months of a year are the rows that follow it up to the next year row, so this relies
        // on the order of Rows.
        for (int j = i + 1; j < int(Rows.size()) && !Rows[j].Key.starts_with('2'); ++j)
            if (const vehact::TActListMonth* month = MonthAt(j))
                PrintMonthBlock(c, p, *month);
        PrintLegend(c, p);
    }
}

// Prints the title, the cells and the frame, then moves p.Top on by 16 mm: 12 mm of cells and a 4
// mm gap. Twelve months therefore need 192 mm and twelve title steps.
void TVehCalList::PrintMonthBlock(TCanvas& c, TVehCalPrintLayout& p, const vehact::TActListMonth& month) {
    c.Font.Style = fsBold;
    c.Brush.Style = bsClear;
    c.TextOut(p.R.Left, p.Top, ToQString(MonthName(month.Month)) + ' ' + QString::number(month.Year));
    c.Font.Style = 0;
    p.Top += p.K;
    for (int d = 1; d <= month.DayCount; ++d)
        PrintDayCell(c, p, month, d);
    const int pen = p.U / 5;
    // The frame comes after the cells, whose fills would otherwise cover its inner edge.
    GreyFrame(c, pen, p.R.Left - pen / 2, p.Top, p.R.Left + 5 * p.U * month.DayCount + 1, p.Top + 12 * p.U);
    p.Top += 16 * p.U;
}

// A cell is 5 mm wide and 12 mm high, with the number at the top, the marks from 4 mm down and the
// grade bar in the last 3 mm. A day without a node still gets its background and number.
void TVehCalList::PrintDayCell(TCanvas& c, TVehCalPrintLayout& p, const vehact::TActListMonth& month, int d) {
    const int u = p.U;
    const int left = p.R.Left + 5 * u * (d - 1);
    // The extra unit makes neighbouring fills overlap: day 3 ends at 15 * u + 1 and day 4 starts
    // at 15 * u, so no gap shows between them.
    const int right = p.R.Left + 5 * u * d + 1;
    const int top = p.Top;
    const vehact::TActListDay* node = DayNodeOf(month, d);
    const TColor fill =
        VehCalCellColor(CalCellColors(), node, DayOfTheWeek(EncodeDate(month.Year, month.Month, d)), false);
    c.Pen = {fill, 1, psSolid};
    c.Brush = {fill, bsSolid};
    c.Rectangle(left, top, right, top + 12 * u);
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    const QString number = QString::number(d);
    c.TextOut(left + (right - left - c.TextWidth(number)) / 2, top, number);
    if (node && node->Day) {
        const TVehicleDay& day = *node->Day;
        const std::vector<int> marks = VehCalDayMarks(day, FSections);
        const int n = std::min<int>(int(marks.size()), CalMaxSymbols);
        if (n > 0) {
            TBitmap picture(48, 40);
            // The picture is filled with the cell's own colour first, so the icons do not stand on
            // a box of another colour.
            picture.Canvas().Brush = {fill, bsSolid};
            picture.Canvas().FillRect({0, 0, 48, 40});
            for (int i = 0; i < n; ++i)
                SkinImages().LargeSkinImages.Draw(picture.Canvas(), PrintIconOffsets[n][i], 0, marks[i]);
            picture.ReleaseCanvas();
            c.Draw(left + (right - left - 48) / 2, top + 4 * u, picture);
        }
        // A day without activity data gets no bar, which keeps it apart from a day whose grade is
        // 0 %.
        if (!day.HasNoActivityData()) {
            const TColor bar = VehGradeColor(VehGradeMinutes(day, FUsage));
            c.Pen = {bar, 1, psSolid};
            c.Brush = {bar, bsSolid};
            c.Rectangle(left, top + 9 * u, right, top + 12 * u);
        }
    }
    const int pen = u / 5;
    c.Pen = {clGray, pen, psSolid};
    // Each cell draws the separator on its left after its fill; the line ends one pen width above
    // the bottom.
    c.MoveTo(left - pen / 2, top);
    c.LineTo(left - pen / 2, top + 12 * u - pen);
}

void TVehCalList::PrintLegend(TCanvas& c, TVehCalPrintLayout& p) {
    const int u = p.U, l = p.R.Left, t = p.Top;
    c.Brush.Style = bsClear;
    c.Font.Style = fsBold;
    c.TextOut(l, t, T(2821));
    const int scaleTop = t + p.K + 2 * u;
    // One pixel for each percent from 0 to 100, stretched to 50 mm. The blend runs in two halves
    // that meet at 50: pixel 25 lies midway between the first two colours and pixel 75 midway
    // between the last two.
    TBitmap scale(101, 1);
    for (int i = 0; i <= 100; ++i)
        scale.SetPixel(i, 0,
                       i >= 50 ? BlendColors(Usage50Color, Usage100Color, (i - 50) / 50.0)
                               : BlendColors(Usage0Color, Usage50Color, i / 50.0));
    c.StretchDraw({l, scaleTop, l + 50 * u, scaleTop + 10 * u}, scale);
    GreyFrame(c, u / 5, l, scaleTop, l + 50 * u, scaleTop + 10 * u);
    c.Font.Style = 0;
    c.Brush.Style = bsClear;
    c.TextOut(l, scaleTop + 10 * u, "0 %");
    c.TextOut(l + 50 * u - c.TextWidth("100 %"), scaleTop + 10 * u, "100 %");
    const int x = l + 80 * u;
    int y = t;
    c.Font.Style = fsBold;
    c.TextOut(x, y, T(2829));
    c.Font.Style = 0;
    std::vector<int> lines;
    if (FUsage.Drive)
        lines.push_back(1056);
    if (FUsage.Work)
        lines.push_back(1058);
    if (FUsage.Avail)
        lines.push_back(1059);
    // The limits 15, 30, 45 and 60 pick texts 2824 to 2827; with another value the legend has no
    // line about breaks.
    if (FUsage.BreakLimit >= 15 && FUsage.BreakLimit <= 60 && FUsage.BreakLimit % 15 == 0)
        lines.push_back(2823 + FUsage.BreakLimit / 15);
    for (int text : lines) {
        // The step comes before the text, so the first line lands below the heading.
        y += p.K;
        c.TextOut(x + 3 * u, y, "- " + T(text));
    }
}

} // namespace qelm
