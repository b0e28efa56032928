// The driver log list on paper: the rows that are shown, in tenths of a millimetre, with a page
// header, the totals block on the first page and page breaks between rows.
#include "activityviews/canvas_texts.h"
#include "activityviews/log_list_header.h"
#include "activityviews/log_print_totals.h"
#include "activityviews/view_canvas.h"
#include "archive/attest_kinds.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "controls/skin_images.h"
#include "driverviews/day_symbols.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/entry_style.h"
#include "driverviews/log_list_texts.h"
#include "evaluation/driver_day.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "startup/time_zone_caption.h"

#include <algorithm>
#include <cstdlib>

namespace qelm {

// The measures of one print job, handed from method to method. Widths are measured once; Area, M
// and Top are set anew for each page, and Top moves down as rows are printed. Ux and Uy are one
// millimetre in the preview's units.
struct TDrvLogPrintLayout {
    int Ux = 10;
    int Uy = 10;
    TRect Area;
    // The y at which the next row starts.
    int Top = 0;
    int TextH = 0;
    // The height of one printed line; a row takes a whole number of them.
    int L = 0;
    int H = 0;
    int M = 0;
    // Offsets from M: the summary columns.
    int PeriodEnd = 0;
    int Lefts[6] = {};
    int Rights[6] = {}; // distance, driving, break, work, availability, unknown
    // Without the distance, so entry i belongs to Rights[i + 1].
    int PercentX[5] = {};
    int UnknownGapEnd = 0;
    int SymbolAreaEnd = 0;
    // Absolute: the day table.
    int TimeX = 0, TimeWidth = 0, DurationX = 0, DurationWidth = 0, ActivityX = 0, ActivityWidth = 0;
    int KmX = 0, SingleX = 0, SlotX = 0, CardX = 0, DetailsX = 0, RowEnd = 0, DetailsWidth = 0;
};

namespace {

constexpr TColor BandColor = 0xF0F0F0;
// Indexed by the entry kind, so it may be read only for kinds up to dekUnknown.
constexpr int ActivitySymbols[] = {1, 3, 2, 0, 5};

// Fills a box with its outline in the same colour. Pen and brush are changed for the caller: lines
// drawn afterwards need their own pen, and the brush is left clear.
void Box(TCanvas& c, TColor color, const TRect& r, int penWidth = 1) {
    c.Brush = {color, bsSolid};
    c.Pen = {color, penWidth, psSolid};
    c.Rectangle(r);
    c.Brush.Style = bsClear;
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Sets margins of 10 millimetres, 20 at the top, and puts Top back to the start of the page.
void SetUpArea(TPrintPreview& preview, TDrvLogPrintLayout& p) {
    const TRect page = preview.PageBounds();
    p.Area = {page.Left + 10 * p.Ux, page.Top + 20 * p.Uy, page.Right - 10 * p.Ux, page.Bottom - 10 * p.Uy};
    p.M = p.Area.Left;
    p.Top = p.Area.Top;
}

// Takes its widths from the canvas, so the page font and the area must be set first. The summary
// columns come out as offsets from M, the day table as absolute positions.
void Measure(TCanvas& c, TDrvLogPrintLayout& p) {
    const auto tw = [&c](const std::string& text) { return c.TextWidth(ToQString(text)); };
    const int fontHeight = std::abs(c.Font.Height) * c.Font.PixelsPerInch / 254;
    p.TextH = c.TextHeight("Xy");
    // Lines are 1.2 and 1.5 times the font height. Multiplying first keeps the fraction: a height
    // of 28 gives 336 / 10 = 33 and 420 / 10 = 42.
    p.L = fontHeight * 12 / 10;
    p.H = fontHeight * 15 / 10;
    const int ux = p.Ux;
    p.PeriodEnd = tw("00.00.0000  Moo") + 10 * ux;
    int right = p.PeriodEnd;
    // Each column starts 10 millimetres after the right edge of the previous one. The first is the
    // distance, the other five are times, hence the two sample texts.
    for (int i = 0; i < 6; ++i) {
        p.Lefts[i] = right + 10 * ux;
        p.Rights[i] = p.Lefts[i] + std::max(tw(LangText(LogTotalCaptions[i]) + ":"),
                                            tw(i == 0 ? "9.999.999 km" : "00000:00 h"));
        right = p.Rights[i];
    }
    for (int i = 0; i < 5; ++i)
        p.PercentX[i] = p.Rights[i + 1] - tw("00,00 %");
    p.UnknownGapEnd = p.Rights[5] + 10 * ux;
    // Fits seven symbols as PrintDaySymbols places them: they start 6 millimetres after the last
    // column and take 7 * L with six gaps of one, which makes 12, and one more is left as margin.
    p.SymbolAreaEnd = p.Rights[5] + 7 * p.L + 13 * ux;
    p.TimeWidth = std::max(tw(FormatDateTime(TimeSecFormat, 0)), tw(LangText(1078)));
    p.DurationWidth = std::max(tw("0000:00"), tw(LangText(1100)));
    // The 30 is the step PrintEntryTexts makes past the activity symbol.
    p.ActivityWidth = ActivityCaptionWidth(tw, 30, true);
    const int kmWidth = std::max(tw("999.999"), tw(LangText(1102)));
    const int singleWidth = std::max({tw(LangText(1103)), tw(LangText(1015)), tw(LangText(1016))});
    const int slotWidth = std::max({tw(LangText(1104)), tw(LangText(1105)), tw(LangText(1106))});
    p.TimeX = 2 * p.M + 6 * ux;
    // From here on each column starts 4 millimetres after the one before it. PrintTableHead and
    // PrintEntryRow subtract the same gap to get back column widths that are not stored.
    p.DurationX = p.TimeX + p.TimeWidth + 4 * ux;
    p.ActivityX = p.DurationX + p.DurationWidth + 4 * ux;
    p.KmX = p.ActivityX + p.ActivityWidth + 4 * ux;
    p.SingleX = p.KmX + kmWidth + 4 * ux;
    p.SlotX = p.SingleX + singleWidth + 4 * ux;
    p.CardX = p.SlotX + slotWidth + 4 * ux;
    p.DetailsX = p.CardX + std::max({tw(LangText(1107)), tw("Yes"), tw("No")}) + 4 * ux;
    p.RowEnd = p.Area.Right - ux;
    p.DetailsWidth = p.RowEnd - 4 * ux - p.DetailsX;
}

// The text placed on a line of height L, centred vertically.
int LineText(const TDrvLogPrintLayout& p, int top) {
    return top + (p.L - p.TextH) / 2;
}

} // namespace

// Prints the rows in list order, so a collapsed year, month or day prints as it is shown. The
// layout is measured once, and each page repeats the header, while the totals block comes only on
// the first.
void TDrvLogList::PrintPages(TPrintPreview& preview) {
    preview.PrintJobTitle = LangText(1681);
    TCanvas& c = preview.Canvas();
    TDrvLogPrintLayout p;
    // Ten tenths of a millimetre in the preview's units give the factor for all distances below.
    const TPoint unit = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units);
    p.Ux = unit.X;
    p.Uy = unit.Y;
    SetUpArea(preview, p);
    // Has to come before Measure, which reads text widths and the font height from the canvas.
    SetPageFont(c, 8);
    Measure(c, p);
    // Both members are set before the first row height is asked for. The canvas belongs to the
    // preview, so the pointer is dropped again after the last row.
    FPrintCanvas = &c;
    FPrintWrapWidth = p.RowEnd - p.ActivityX;
    PrintPageHeader(c, p);
    PrintTotalsBlock(c, p);
    for (int row = 0; row < int(Rows.size()); ++row) {
        // The row height counts in list lines, and the same number of printed lines is used. A row
        // lower than one line is left out.
        const int lines = PrintRowHeight(row) / LogLineHeight;
        if (lines < 1)
            continue;
        // The row moves to a new page as a whole. With Bottom 2800, a text height of 30, Top 2700
        // and two lines of 40, 2770 is less than 2780, so the page is changed first.
        if (p.Area.Bottom - p.TextH < p.Top + lines * p.L) {
            NewPrintPage(preview, p);
            PrintPageHeader(c, p);
        }
        PrintRow(c, p, row, lines);
    }
    FPrintCanvas = nullptr;
}

// Keeps the measured columns and renews only what belongs to the page: the area, Top and the font.
void TDrvLogList::NewPrintPage(TPrintPreview& preview, TDrvLogPrintLayout& p) {
    preview.NewPage();
    SetUpArea(preview, p);
    SetPageFont(preview.Canvas(), 8);
}

// Draws the coloured box with the names and the company, then the time zone in smaller type, and
// leaves Top where the first row may start.
void TDrvLogList::PrintPageHeader(TCanvas& c, TDrvLogPrintLayout& p) {
    Box(c, LogPrintHeaderColor, {p.Area.Left, p.Area.Top, p.Area.Right, p.Area.Top + 2 * p.H + 30});
    int top = p.Area.Top + 15;
    SetPageFont(c, 8, fsBold);
    TextRight(c, p.Area.Right - 10, top, T(1112) + " (" + T(1067) + ")");
    c.TextOut(p.M + 2 * p.Ux, top, ToQString(FPrint.FirstNames + " " + FPrint.Name));
    c.TextOut(p.M + 2 * p.Ux, top + p.H, ToQString(FPrint.Company));
    SetPageFont(c, 8);
    const std::string zone = TimeZoneCaption(UtcOffsetMinutes, UseSummerTime);
    top += p.H + p.H * 3 / 2;
    if (!zone.empty()) {
        SetPageFont(c, 6);
        c.TextOut(p.M, top, ToQString(LangText(2830) + ": " + zone));
        SetPageFont(c, 8);
    }
    // Top is the same whether a zone was written or not, so the rows start at the same height in
    // both cases.
    p.Top = top + p.H;
}

// Without a header nothing is printed and Top stays. Otherwise the printed block returns the y at
// which the rows go on.
void TDrvLogList::PrintTotalsBlock(TCanvas& c, TDrvLogPrintLayout& p) {
    if (!Header)
        return;
    std::array<int, 6> rights{};
    // The layout holds offsets from M, but the block needs positions on the page.
    for (std::size_t i = 0; i < rights.size(); ++i)
        rights[i] = p.M + p.Rights[i];
    p.Top = PrintLogTotals(c, *Header, {p.Area.Left, p.Top, p.Area.Right, 0}, p.L, p.TextH, p.M + 10 * p.Ux,
                           rights);
}

void TDrvLogList::PrintRow(TCanvas& c, TDrvLogPrintLayout& p, int row, int lines) {
    // The previous row may have left another colour or a bold style, so each row starts from the
    // same state.
    c.Brush = {clWhite, bsSolid};
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    const TActTreeRow& r = Rows[row];
    switch (LogRowKind(r.Key)) {
    case TLogRowKind::Year:
        PrintYearRow(c, p, *static_cast<const TActListYear*>(r.Node));
        break;
    case TLogRowKind::Month:
        PrintMonthRow(c, p, *static_cast<const TActListMonth*>(r.Node));
        break;
    case TLogRowKind::Day:
        PrintDayRow(c, p, *static_cast<const TActListDay*>(r.Node));
        break;
    case TLogRowKind::TableHead:
        PrintTableHead(c, p);
        break;
    case TLogRowKind::TableFoot:
        PrintTableFoot(c, p);
        break;
    // The whole diagram, with its scale, bars and ticks, is printed at this row. The diagram and
    // tick rows after it fall to the default and only move Top down over the space it has used.
    case TLogRowKind::HourScale:
        PrintDiagram(c, p, *static_cast<const TActListDay*>(r.Node));
        break;
    case TLogRowKind::Entry:
        PrintEntryRow(c, p, *static_cast<const TActListActivity*>(r.Node), lines);
        break;
    default:
        break;
    }
    p.Top += lines * p.L;
}

// The common form of year and month rows: a band with a bold caption at the left and the totals
// under the same right edges as the day rows.
void TDrvLogList::PrintBand(TCanvas& c, TDrvLogPrintLayout& p, int left, const QString& caption,
                            const TActTotals& t, bool expanded) {
    // With L 40 the band runs from Top + 10 to Top + 70, so a quarter line stays free above it.
    const TRect band{left, p.Top + p.L / 4, p.Area.Right, p.Top + p.L + p.L / 2 + p.L / 4};
    Box(c, expanded ? clGray : BandColor, band);
    c.Font.Color = expanded ? clWhite : clBlack;
    const int y = band.Top + (band.Height() - p.TextH) / 2;
    c.Font.Style = fsBold;
    c.TextOut(left + p.Ux, y, caption);
    // The caption is bold in both states, the totals only when the band is expanded.
    c.Font.Style = expanded ? TFontStyles(fsBold) : 0;
    if (t.Distance != 0)
        TextRight(c, p.M + p.Rights[0], y, ToQString(DistanceTotalText(t.Distance)));
    // The order must match Rights[1] to Rights[5]; index 0 is the distance written above.
    const int minutes[5] = {t.Driving, t.Rest, t.Work, t.Availability, t.Unknown};
    for (int i = 0; i < 5; ++i)
        if (minutes[i] != 0)
            TextRight(c, p.M + p.Rights[i + 1], y, ToQString(TimeTotalText(minutes[i])));
    c.Font.Style = 0;
    c.Font.Color = clBlack;
}

void TDrvLogList::PrintYearRow(TCanvas& c, TDrvLogPrintLayout& p, const TActListYear& year) {
    PrintBand(c, p, p.M, QString::number(year.Year), year.Totals, year.Expanded);
}

void TDrvLogList::PrintMonthRow(TCanvas& c, TDrvLogPrintLayout& p, const TActListMonth& month) {
    // Indented by 3 millimetres against the year; the totals do not move, as PrintBand places them
    // from M.
    PrintBand(c, p, p.M + 3 * p.Ux, ToQString(MonthName(month.Month) + " " + std::to_string(month.Year)),
              month.Totals, month.Expanded);
}

// An expanded day takes two lines, with coloured time cells, average speed and percentages. A
// collapsed day takes one, cut into separate fields by white boxes, with its symbols at the end.
void TDrvLogList::PrintDayRow(TCanvas& c, TDrvLogPrintLayout& p, const TActListDay& node) {
    const TDriverDay& day = *node.Day;
    const bool expanded = node.Expanded;
    const int ux = p.Ux;
    const TColor bandColor = expanded ? clGray : day.DayOfWeek == 7 ? 0xEBEBFF : BandColor;
    Box(c, bandColor, {p.M + 10 * ux, p.Top, p.Area.Right, p.Top + (expanded ? 2 : 1) * p.L + p.L / 4});
    // DayTimeCells wants screen columns, but only the minutes and colours of its cells are used
    // here; the positions come from the layout.
    TDrvLogColumns columns;
    columns.PeriodEnd = p.M + p.PeriodEnd;
    const std::vector<TLogTimeCell> cells = DayTimeCells(day, columns);
    if (expanded) {
        // Drawn over the band and before the texts, since a box would cover what is already there.
        for (int i = 0; i < 5; ++i)
            if (cells[i].Minutes > 0)
                Box(c, cells[i].Color,
                    {p.M + p.PercentX[i] - 2 * ux, p.Top, p.M + p.Rights[i + 1] + ux,
                     p.Top + 2 * p.L + p.L / 4});
    } else {
        // Cuts white gaps into the finished band. Between two columns 10 millimetres apart, the
        // strip runs from 1 to 4 millimetres after the left one, so the band starts again 6 before
        // the next.
        int from = p.PeriodEnd;
        for (int i = 0; i < 6; ++i) {
            Box(c, clWhite, {p.M + from + ux, p.Top, p.M + p.Lefts[i] - 6 * ux, p.Top + p.L + p.L / 4});
            from = p.Rights[i];
        }
        Box(c, clWhite, {p.M + from + ux, p.Top, p.M + p.UnknownGapEnd - 6 * ux, p.Top + p.L + p.L / 4});
        // Clears everything right of the symbols, so the attestation name is printed on white.
        Box(c, clWhite, {p.M + p.SymbolAreaEnd + ux, p.Top, p.Area.Right, p.Top + p.L + p.L / 4});
    }
    const int first = LineText(p, p.Top);
    const int second = first + p.L;
    c.Font.Color = expanded ? clWhite : clBlack;
    c.TextOut(p.M + 10 * ux, first,
              ToQString(FormatDateTime(DateFormatText, day.DayNumber) + "  " + ShortDayName(day.DayOfWeek)));
    if (day.Distance != 0)
        TextRight(c, p.M + p.Rights[0], first, ToQString(DayDistanceText(day.Distance)));
    // The speed is worked out for an expanded day only, since a collapsed one has no second line.
    // An empty text means there is nothing to print.
    const std::string speed = expanded ? AverageSpeedText(day.Distance, day.DrivingMinutes) : "";
    if (!speed.empty())
        TextRight(c, p.M + p.Rights[0], second, ToQString(speed));
    for (int i = 0; i < 5; ++i) {
        if (cells[i].Minutes == 0)
            continue;
        // Expanded cells lie on their own coloured boxes and bring a matching text colour.
        c.Font.Color = expanded ? cells[i].TextColor : clBlack;
        TextRight(c, p.M + p.Rights[i + 1], first, ToQString(TimeTotalText(cells[i].Minutes)));
        if (expanded)
            TextRight(c, p.M + p.Rights[i + 1], second, ToQString(DaySharePercent(cells[i].Minutes)));
    }
    c.Font.Color = clBlack;
    if (!expanded)
        PrintDaySymbols(c, p, day, bandColor);
}

void TDrvLogList::PrintDaySymbols(TCanvas& c, TDrvLogPrintLayout& p, const TDriverDay& day, TColor band) {
    const TImageList& symbols = SkinImages().LargeSkinImages;
    for (int slot = 0; slot < DaySymbolSlots; ++slot) {
        if (!DaySymbolShown(day, FSections, slot))
            continue;
        // The symbol is first drawn on a picture filled with the band's colour and then stretched,
        // so its transparent parts show the band.
        TBitmap picture(symbols.Width(), symbols.Height());
        picture.Canvas().Brush = {band, bsSolid};
        picture.Canvas().FillRect({0, 0, symbols.Width(), symbols.Height()});
        symbols.Draw(picture.Canvas(), 0, 0, DaySymbolImage(day, slot));
        // The drawing has to be finished before the picture is used as a source.
        picture.ReleaseCanvas();
        // Each slot keeps its place even if earlier ones are not shown. With L 40 and a millimetre
        // of 10, slot 2 stands 100 to the right of slot 0.
        const int x = p.M + p.UnknownGapEnd - 4 * p.Ux + slot * (p.L + p.Ux);
        c.StretchDraw({x, p.Top, x + p.L, p.Top + p.L}, picture);
    }
    if (FSections.Attests && day.Attested)
        c.TextOut(p.M + p.SymbolAreaEnd + 2 * p.Ux, LineText(p, p.Top),
                  ToQString(AttestKindName(day.ManualEntryValue())));
}

void TDrvLogList::PrintTableHead(TCanvas& c, TDrvLogPrintLayout& p) {
    const int ux = p.Ux;
    const std::pair<int, int> columns[] = {{p.TimeX, p.TimeWidth},
                                           {p.DurationX, p.DurationWidth},
                                           {p.ActivityX, p.ActivityWidth},
                                           {p.KmX, p.SingleX - p.KmX - 4 * ux},
                                           {p.SingleX, p.SlotX - p.SingleX - 4 * ux},
                                           {p.SlotX, p.CardX - p.SlotX - 4 * ux},
                                           {p.CardX, p.DetailsX - p.CardX - 4 * ux},
                                           {p.DetailsX, p.DetailsWidth}};
    const int captions[] = {1078, 1100, 1101, 1102, 1103, 1104, 1107, 2213};
    for (int i = 0; i < 8; ++i) {
        const auto& [x, w] = columns[i];
        // The heading takes the second line of the row; the first stays empty as a distance from
        // the day above.
        Box(c, clSilver, {x - ux * 3 / 2, p.Top + p.L, x + w + ux * 3 / 2, p.Top + 2 * p.L});
        TextCentred(c, x, x + w, LineText(p, p.Top + p.L), T(captions[i]));
    }
    // Set after the boxes, because Box leaves its own pen behind.
    c.Pen = {clSilver, ux / 5, psSolid};
    Line(c, p.TimeX - 2 * ux, p.Top + p.L - ux / 2, p.RowEnd - 2 * ux, p.Top + p.L - ux / 2);
    for (const auto& column : columns)
        Line(c, column.first - 2 * ux, p.Top + p.L - ux / 2, column.first - 2 * ux, p.Top + 2 * p.L);
    Line(c, p.RowEnd - 2 * ux, p.Top + p.L - ux / 2, p.RowEnd - 2 * ux, p.Top + 2 * p.L);
}

// Draws the closing line half a millimetre below Top and carries the column lines down to it, at
// the same x positions as in the head and the entries.
void TDrvLogList::PrintTableFoot(TCanvas& c, TDrvLogPrintLayout& p) {
    const int ux = p.Ux;
    const int y = p.Top + ux / 2;
    c.Pen = {clSilver, ux / 5, psSolid};
    Line(c, p.TimeX - 2 * ux, y, p.RowEnd - 2 * ux, y);
    for (int x :
         {p.TimeX, p.DurationX, p.ActivityX, p.KmX, p.SingleX, p.SlotX, p.CardX, p.DetailsX, p.RowEnd})
        Line(c, x - 2 * ux, p.Top, x - 2 * ux, y);
}

// Uses one line each for the numbers, the bars and the ticks below. An hour is 10 millimetres
// wide, so the day takes 240.
void TDrvLogList::PrintDiagram(TCanvas& c, TDrvLogPrintLayout& p, const TActListDay& day) {
    const int ux = p.Ux;
    const int x0 = p.TimeX - 2 * ux;
    c.Pen = {clGray, ux / 5, psSolid};
    c.Font.Color = clGray;
    // Goes up to and including 24 to mark the end of the day, where h % 24 writes 0 again.
    for (int h = 0; h <= 24; ++h) {
        const int x = x0 + 10 * h * ux;
        Line(c, x, p.Top + p.L - p.Uy, x, p.Top + p.L);
        Line(c, x, p.Top + 2 * p.L, x, p.Top + 2 * p.L + p.Uy);
        const QString number = QString::number(h % 24);
        c.TextOut(x - c.TextWidth(number) / 2, p.Top - p.Uy, number);
    }
    // One pixel per minute and one pixel high; stretching it to the printed size scales all bars
    // together, so no bar has to be converted on its own.
    TBitmap bar(1440, 1);
    // Later nodes overwrite the pixels of earlier ones, as on the screen.
    for (const TActListActivity* node : DiagramBarOrder(day))
        PaintBarPixels(bar, *node);
    const TRect r{x0, p.Top + p.L, x0 + 240 * ux, p.Top + 2 * p.L};
    c.StretchDraw(r, bar);
    // Keeps the frame from filling over the bars.
    c.Brush.Style = bsClear;
    c.Rectangle(r);
    c.Font.Color = clBlack;
}

void TDrvLogList::PaintBarPixels(TBitmap& bitmap, const TActListActivity& node) const {
    TColor color = 0;
    // No colours for selected entries are passed, so a selection on the screen does not show in
    // the printed bars.
    if (!node.Entry || !DiagramBarColor(*node.Entry, FSections, nullptr, color))
        return;
    // Clips to the bitmap: a start of -10 with 30 minutes colours pixels 0 to 19, and a start of
    // 1430 with 30 minutes stops at 1439.
    const int start = std::max(0, node.Entry->StartMinute);
    const int end = std::min(bitmap.Width(), node.Entry->StartMinute + node.Entry->DurationMinutes);
    for (int x = start; x < end; ++x)
        bitmap.SetPixel(x, 0, color);
}

// The printed form of DrawEntryRow, with the same rules for separators, time, duration and
// distance. The lines run over the full height of the row, and the texts are centred within its
// first line.
void TDrvLogList::PrintEntryRow(TCanvas& c, TDrvLogPrintLayout& p, const TActListActivity& node, int lines) {
    const TDriverEventData& e = *node.Entry;
    const TEntryStyle style = EntryStyle(e);
    const bool activity = e.Kind <= dekUnknown;
    const int ux = p.Ux;
    const int bottom = p.Top + lines * p.L;
    const TColor fill = activity ? ActivityFill(e, node.Selected) : style.Fill;
    // The paper is white already, so a white fill is left out.
    if (fill != clWhite)
        Box(c, fill, {p.TimeX - 2 * ux, p.Top, p.RowEnd - 2 * ux, bottom});
    c.Pen = {clSilver, ux / 5, psSolid};
    for (int x : {p.TimeX, p.DurationX, p.ActivityX})
        Line(c, x - 2 * ux, p.Top, x - 2 * ux, bottom);
    for (int x : {p.KmX, p.SingleX, p.SlotX, p.CardX, p.DetailsX}) {
        if (style.Separators == TSeparatorRule::NoneFromKm ||
            (activity && e.ManualEntry && (x == p.SlotX || x == p.CardX)))
            continue;
        const bool fromSecond = style.Separators == TSeparatorRule::KmToCardFromSecondLine && x != p.DetailsX;
        Line(c, x - 2 * ux, p.Top + (fromSecond ? p.L : 0), x - 2 * ux, bottom);
    }
    Line(c, p.RowEnd - 2 * ux, p.Top, p.RowEnd - 2 * ux, bottom);
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    const int y = LineText(p, p.Top);
    if (e.Kind != dekNoData && e.Kind != dekComment)
        TextRight(c, p.TimeX + p.TimeWidth, y, ToQString(FormatDateTime(TimeSecFormat, e.Moment)));
    if (style.Duration && e.DurationSeconds > 0)
        TextRight(c, p.DurationX + p.DurationWidth, y,
                  ToQString(MinutesToHourText(EntryDurationMinutes(e), 5)));
    const int km = e.Value > 0 ? e.Value : e.Distance;
    // SingleX less the gap is the right edge of the distance column.
    if (km > 0)
        TextRight(c, p.SingleX - 4 * ux, y, QString::number(km));
    int w = 0;
    // The vehicle is looked up only if the style asks for it, a key is present and there is a
    // table.
    const TVehicleData* vehicle = style.VehiclePlace && !e.VehicleKey.empty() && VehiclesTable
                                      ? VehiclesTable->Find(e.VehicleKey)
                                      : nullptr;
    if (vehicle) {
        QString text = ToQString(vehicle->DisplayName());
        if (e.PlaceCountry != 0)
            text += ", " + ToQString(CountryName(e.PlaceCountry));
        // Name and country are fitted together, so the country is what gets shortened first when
        // space is short.
        text = FitText(c, text, p.DetailsWidth);
        c.TextOut(p.DetailsX, y, text);
        w = c.TextWidth(text);
    }
    PrintEntryTexts(c, p, e, w, lines);
}

// Writes what differs by kind. w is the width the vehicle has taken in the details, and `lines`
// the height of the row in printed lines.
void TDrvLogList::PrintEntryTexts(TCanvas& c, TDrvLogPrintLayout& p, const TDriverEventData& e, int w,
                                  int lines) {
    const int y = LineText(p, p.Top);
    const unsigned wrap = DT_WORDBREAK | DT_NOPREFIX;
    if (e.Kind <= dekUnknown) {
        int x = p.ActivityX;
        if (FSections.Symbols) {
            // Centres a symbol taken as 20 high within the line and moves it 2 lower.
            SkinImages().MediumSkinImages.Draw(c, x, p.Top + (p.L - 20) / 2 + 2, ActivitySymbols[e.Kind]);
            x += 30;
        }
        c.TextOut(x, y, ToQString(ActivityCaption(e, EntryDurationMinutes(e))));
        // Out of scope is tested first: such an activity gets its text in the details, behind the
        // vehicle, and the three columns before them stay blank even if it is manual too.
        if (e.OutOfScope) {
            c.TextOut(p.DetailsX + w, y, (w > 0 ? ", " : "") + T(2191));
        } else if (e.ManualEntry) {
            TextCentred(c, p.SingleX, p.DetailsX - 4 * p.Ux, y, T(2028));
        } else {
            const int ux = p.Ux;
            TextCentred(c, p.SingleX, p.SlotX - 4 * ux, y, T(e.CrewOrKnown ? 1016 : 1015));
            TextCentred(c, p.SlotX, p.CardX - 4 * ux, y, T(e.CoDriverSlot != 0 ? 1106 : 1105));
            TextCentred(c, p.CardX, p.DetailsX - 4 * ux, y, T(e.CardNotInserted ? 1016 : 1015));
        }
        return;
    }
    c.TextOut(p.ActivityX, y, ToQString(EntryCaption(e)));
    switch (e.Kind) {
    // One printed line for each text, shortened to the width of the details rather than wrapped.
    case dekControl: {
        int top = y;
        for (const std::string& line : ControlLines(e)) {
            c.TextOut(p.DetailsX, top, FitText(c, ToQString(line), p.DetailsWidth));
            top += p.L;
        }
        return;
    }
    case dekNoData:
        c.Font.Color = clRed;
        c.Font.Style = fsBold;
        c.TextOut(p.DetailsX, y, T(2828) + "!");
        // Colour and style are put back, so the red bold text does not affect what follows.
        c.Font.Color = clBlack;
        c.Font.Style = 0;
        return;
    case dekInformation: {
        // The wrapped note may use the height of its own row and no more.
        TRect r{p.ActivityX, y, p.RowEnd, p.Top + lines * p.L};
        if (e.EventType == 8)
            c.DrawText(ToQString(InfringementNoteText(e)), r, wrap);
        else
            c.TextOut(p.ActivityX, y, ToQString(NoteCodeText(e.EventType)));
        return;
    }
    case dekInfringement: {
        TRect one{0, 0, p.RowEnd - p.ActivityX, 1000};
        // Measures one line to count the wrapped ones below; at least 1, so the division cannot
        // fail.
        const int lineHeight = std::max(1, c.DrawText("Aq", one, DT_CALCRECT | wrap));
        int top = y;
        for (const std::string& line : InfringementLines(e, Profile, FSections.InfringementDetails)) {
            TRect r{p.ActivityX, top, p.RowEnd, top + 100 * p.L};
            // The drawn height becomes whole lines before it is scaled: 90 at 30 per line are 3
            // lines, so with L 40 top moves by 120.
            top += c.DrawText(ToQString(line), r, wrap) / lineHeight * p.L;
        }
        return;
    }
    case dekComment:
        c.TextOut(p.ActivityX, y, FitText(c, ToQString(e.CommentText), p.RowEnd - p.ActivityX));
        return;
    default:
        // Starts behind the vehicle text and loses its width from the room that is left up to
        // RowEnd.
        c.TextOut(p.DetailsX + w, y,
                  FitText(c, ToQString(EntryDetailText(e, true)), p.RowEnd - p.DetailsX - w));
    }
}

} // namespace qelm
