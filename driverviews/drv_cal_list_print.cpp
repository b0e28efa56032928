// The driver calendar on paper: every expanded year on a page of its own, a header box and the
// year's months as rows of day cells with their symbols and bars.
#include "activityviews/view_print_header.h"
#include "controls/skin_images.h"
#include "driverviews/drv_cal_list.h"
#include "evaluation/driver_day.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <algorithm>

namespace qelm {
namespace {

// The factor mm is the number of page units in a millimetre, so the margins are 25 mm on the left
// and 10 mm on the other sides. The wider left margin moves the months as well, since their cells
// start at the left edge of this area.
TRect PageArea(const TPrintPreview& preview, int mm) {
    const TRect b = preview.PageBounds();
    return {b.Left + 25 * mm, b.Top + 10 * mm, b.Right - 10 * mm, b.Bottom - 10 * mm};
}

bool ExpandedYear(const TActTreeRow& row) {
    return row.Key == "2" && row.Node && static_cast<const TActListYear*>(row.Node)->Expanded;
}

} // namespace

// Collapsed years are not printed, so there is something to print only when at least one year is
// open.
bool TDrvCalList::CanPrint() const {
    return std::any_of(Rows.begin(), Rows.end(), ExpandedYear);
}

// Walks the same Rows as the screen and gives each open year its own page. The unit factor has to
// be set before PageArea and the cell drawing, as both measure in it.
void TDrvCalList::PrintPages(TPrintPreview& preview) {
    preview.PrintJobTitle = LangText(1681);
    FColors = CalCellColors();
    // Ten units of a tenth of a millimetre make one millimetre, here converted to the units of the
    // preview.
    FMm = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
    TCanvas& c = preview.Canvas();
    c.Font = Font;
    SetViewPrintFont(c);
    TRect page = PageArea(preview, FMm);
    ComputePrintIconOffsets();
    bool first = true;
    for (int i = 0; i < int(Rows.size()); ++i) {
        if (!ExpandedYear(Rows[std::size_t(i)]))
            continue;
        // The first year uses the page that is already there; a new one is begun only from the
        // second on.
        if (!first)
            StartPrintPage(preview, page);
        first = false;
        // A copy, because the header and the months move its top down while page keeps the full
        // area.
        TRect r = page;
        PrintYearHeader(preview.Canvas(), *static_cast<const TActListYear*>(Rows[std::size_t(i)].Node), r);
        preview.Canvas().Font.SetSize(8);
        PrintMonths(preview.Canvas(), i + 1, r);
    }
}

// The area and the font are both set again for the new page.
void TDrvCalList::StartPrintPage(TPrintPreview& preview, TRect& page) {
    preview.NewPage();
    page = PageArea(preview, FMm);
    SetViewPrintFont(preview.Canvas());
}

void TDrvCalList::ComputePrintIconOffsets() {
    // The namespace must be named, since the plain name would find this member function instead.
    PrintIconOffsets = qelm::ComputePrintIconOffsets();
}

void TDrvCalList::PrintYearHeader(TCanvas& c, const TActListYear& year, TRect& r) {
    PrintViewHeader(c, r, FMm, ToQString(LangText(1681)), QString::number(year.Year),
                    FPrint.FirstNames + " " + FPrint.Name, FPrint.Company);
}

// Starts at the row after the year and stops at the next year row or at the end. Each month moves
// r down by its caption line and 16 mm; the cells take 12 mm of that, which leaves a gap of 4 mm.
void TDrvCalList::PrintMonths(TCanvas& c, int firstRow, TRect& r) {
    // One fifth is added as line spacing, so a font height of 30 gives 36.
    const int monthLine = PrintFontHeight(c) * 12 / 10;
    for (int i = firstRow; i < int(Rows.size()) && Rows[std::size_t(i)].Key != "2"; ++i) {
        const auto* month = static_cast<const TActListMonth*>(Rows[std::size_t(i)].Node);
        if (!month || Rows[std::size_t(i)].Key != "1")
            continue;
        c.Font.Style = fsBold;
        c.Font.Color = clBlack;
        c.Brush.Style = bsClear;
        c.TextOut(r.Left, r.Top, ToQString(MonthName(month->Month)) + ' ' + QString::number(month->Year));
        c.Font.Style = 0;
        r.Top += monthLine;
        for (int d = 1; d <= month->DayCount; ++d)
            PrintDayCell(c, d, *month, r);
        r.Top += 16 * FMm;
    }
}

// A cell is 5 mm wide and 12 mm high. With 10 units to the millimetre, day 3 runs from 100 to 151
// and day 4 starts at 150, so neighbours overlap by one unit and no gap shows.
void TDrvCalList::PrintDayCell(TCanvas& c, int d, const TActListMonth& month, const TRect& r) {
    const int left = r.Left + 5 * FMm * (d - 1);
    const int right = r.Left + 5 * FMm * d + 1;
    const int top = r.Top;
    const int bottom = r.Top + 12 * FMm;
    const TActListDay* node = month.DayNode(d);
    const TDriverDay* day = node ? node->Day : nullptr;
    const TColor cell =
        CalCellColor(FColors, node, DayOfTheWeek(EncodeDate(month.Year, month.Month, d)), false);
    c.Pen = {cell, 1, psSolid};
    c.Brush = {cell, bsSolid};
    c.Rectangle(left, top, right, bottom);
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    const QString number = QString::number(d);
    c.TextOut(left + (right - left - c.TextWidth(number)) / 2, top, number);
    if (day) {
        const std::vector<int> symbols = CalDaySymbols(*day, FSections, false);
        const int n = std::min<int>(int(symbols.size()), CalMaxSymbols);
        if (n > 0) {
            // The symbols are gathered on a small picture first, filled with the weekday or
            // weekend colour so that its background goes with the cell.
            TBitmap strip(48, 40);
            strip.Canvas().Brush = {day->DayOfWeek <= 5 ? FColors.Weekday : FColors.Weekend, bsSolid};
            strip.Canvas().FillRect({0, 0, 48, 40});
            for (int i = 0; i < n; ++i)
                SkinImages().LargeSkinImages.Draw(strip.Canvas(), PrintIconOffsets[n][i], 0, symbols[i]);
            strip.ReleaseCanvas();
            // Centres the strip in the cell: at a width of 51 it starts (51 - 48) / 2 = 1 unit in.
            c.Draw(left + (right - left - 48) / 2, top + 4 * FMm, strip);
        }
        TColor bar = 0;
        // The bar fills the lowest 3 mm of the cell; a blank day, or one for which CalBarColor
        // finds no colour, gets none.
        if (!day->IsBlank() && CalBarColor(*day, FSections.ShowAttests, bar)) {
            c.Pen = {bar, 1, psSolid};
            c.Brush = {bar, bsSolid};
            c.Rectangle(left, bottom - 3 * FMm, right, bottom);
        }
    }
    const int w = FMm / 5;
    c.Pen = {clGray, w, psSolid};
    c.MoveTo(left - w / 2, top);
    c.LineTo(left - w / 2, bottom - w);
    // The frame round the whole month waits for the last day, so that no later cell covers it. It
    // can take its right edge from that day's cell, which also fits it to shorter months.
    if (d != month.DayCount)
        return;
    const TPoint frame[] = {{right - w / 2, top - w / 2},
                            {right - w / 2, bottom - w / 2},
                            {r.Left - w / 2, bottom - w / 2},
                            {r.Left - w / 2, top - w / 2},
                            {right - w / 2, top - w / 2}};
    c.Polyline(frame);
}

} // namespace qelm
