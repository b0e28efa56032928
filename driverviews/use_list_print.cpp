/*
 * Prints month tables with a 24-hour bar for each day, a distance column and up to five columns of
 * sums. A TUsePrintLayout carries the state between the calls. StartUsePrint must come first, as
 * it sets the millimetre unit M and the usable area; the caller provides the block R.
 * StartUseMonthTable then fixes the columns and puts Y at the top of R, and the scale row and each
 * day print at Y and move it down by one row. The legend is gathered on the way and printed last,
 * at the Y that remains.
 */
#include "driverviews/use_list_print.h"

#include "activityviews/canvas_texts.h"
#include "activityviews/view_print_header.h"
#include "controls/skin_images.h"
#include "driverviews/nation_flags.h"
#include "platform/print/print_preview.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/font.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int BarLeft = UsePrintBarLeft;
constexpr int SumWidth = UsePrintSumWidth;

void Box(TCanvas& c, TColor color, int left, int top, int right, int bottom) {
    c.Brush = {color, bsSolid};
    c.Pen = {color, 0, psClear};
    c.FillRect({left, top, right, bottom});
    // The brush is left clear so that text written after the box does not paint a background of
    // its own.
    c.Brush.Style = bsClear;
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

TRect UsableArea(const TPrintPreview& preview, int m) {
    return {10 * m, 25 * m, preview.PaperWidth() - 10 * m, preview.PaperHeight() - 10 * m};
}

void PrintDayLines(TCanvas& c, const TUsePrintLayout& p) {
    const int l = p.R.Left, y = p.Y, h = p.H;
    // Half the pen's width: with M = 10 the pen is 2 wide and w is 1. Lines move up by it, and a
    // row's lower line, at y + h - w, falls on the upper line of the next row.
    const int w = p.M / 5 / 2;
    c.Pen = {clGray, p.M / 5, psSolid};
    Line(c, l, y - w, l + p.BarRight, y - w);
    Line(c, l, y + h - w, l + p.BarRight, y + h - w);
    for (int x : {p.BarRight, 0, 50, BarLeft})
        Line(c, l + x, y + h - w, l + x, y);
    Line(c, l + p.KmLeft, y + h - w, l + p.KmRight, y + h - w);
    Line(c, l + p.KmLeft, y, l + p.KmLeft, y + h - w);
    Line(c, l + p.KmRight, y, l + p.KmRight, y + h - w);
    if (p.SumCount == 0)
        return;
    Line(c, l + p.KmRight, y + h - w, l + p.KmRight + p.SumCount * SumWidth, y + h - w);
    for (int i = 1; i <= p.SumCount; ++i)
        Line(c, l + p.KmRight + SumWidth * i, y, l + p.KmRight + SumWidth * i, y + h - w);
}

} // namespace

QString UsePrintText(int number) {
    return ToQString(LangText(number));
}

void StartUsePrint(TPrintPreview& preview, TUsePrintLayout& p, const TFont& font, int title) {
    preview.PrintJobTitle = LangText(title);
    TCanvas& c = preview.Canvas();
    c.Font = font;
    SetViewPrintFont(c);
    // The name is set again after SetViewPrintFont so that the caller's typeface is the one that
    // counts.
    c.Font.Name = font.Name;
    // Ten units of a tenth of a millimetre, so M is one millimetre in the preview's units. Margins
    // and pen widths are derived from it.
    p.M = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
    p.Area = UsableArea(preview, p.M);
}

void NewUsePrintPage(TPrintPreview& preview, TUsePrintLayout& p) {
    preview.NewPage();
    // The area is worked out anew from the paper size that the preview reports after the page
    // change.
    p.Area = UsableArea(preview, p.M);
    SetViewPrintFont(preview.Canvas());
}

void PrintUseMonthHeader(TCanvas& c, TUsePrintLayout& p, int title, int month, int year,
                         const std::string& names, const std::string& company) {
    // Measured with the canvas's current font, so the font must be set before this call.
    p.Line = PrintLineHeight(c);
    PrintViewHeader(c, p.R, p.M, UsePrintText(title),
                    ToQString(MonthName(month)) + ' ' + QString::number(year), names, company);
}

void StartUseMonthTable(TUsePrintLayout& p, int rowHeight, int barRight, int sumCount) {
    p.H = rowHeight;
    p.Y = p.R.Top;
    p.BarRight = barRight;
    // Whole division: a bar 1000 wide gives 41 per hour and puts hour 24 at 984. Symbols and
    // activities scale over the full width, so a width divisible by 24 keeps them in line with the
    // hour marks.
    p.HourWidth = (p.BarRight - BarLeft) / 24;
    p.KmLeft = p.BarRight + 20;
    p.KmRight = p.KmLeft + 92;
    p.SumCount = sumCount;
    // Each table starts with an empty legend, so entries from the month before do not carry over.
    p.Legend.clear();
}

void PrintUseScaleRow(TCanvas& c, TUsePrintLayout& p) {
    const int l = p.R.Left, y = p.Y, h = p.H, m = p.M;
    c.Pen = {clGray, m / 5, psSolid};
    for (int i = 0; i <= 24; ++i)
        Line(c, l + BarLeft + i * p.HourWidth, y + h - m, l + BarLeft + i * p.HourWidth, y + h);
    if (p.BarEndTick)
        Line(c, l + p.BarRight, y + h - m, l + p.BarRight, y + h);
    Line(c, l + p.BarRight, y + h, l, y + h);
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    for (int i = 0; i <= 24; ++i) {
        // Twenty-five labels, centred on their ticks; the last one, 24, is written as 0.
        const QString text = QString::number(i % 24);
        c.TextOut(l + BarLeft + i * p.HourWidth - c.TextWidth(text) / 2, y, text);
    }
    const int textTop = y + (h - c.TextHeight("Xq")) / 2;
    Box(c, UsePrintBoxColor, l + p.KmLeft, y, l + p.KmRight, y + h);
    TextCentred(c, l + p.KmLeft, l + p.KmRight, textTop, UsePrintText(1102));
    // Colours, titles, ActivityTextColors and the day's Sums share one index: driving, work,
    // availability, break, unknown. SumCount must not exceed these five.
    const TColor colors[5] = {DriveColor, WorkColor, AvailColor, BreakColor, UnknownColor};
    const int titles[5] = {1505, 1507, 1508, 1506, 1509};
    for (int i = 0; i < p.SumCount; ++i) {
        const int left = p.KmRight + 1 + SumWidth * i;
        Box(c, colors[i], l + left, y, l + left + SumWidth - 1, y + h);
        c.Font.Color = ActivityTextColors[std::size_t(i)];
        TextCentred(c, l + left, l + left + SumWidth - 1, textTop, UsePrintText(titles[i]));
    }
    c.Font.Color = clBlack;
    const int right = p.KmRight + p.SumCount * SumWidth;
    c.Pen = {clGray, m / 5, psSolid};
    // Runs one step past the last column to close it, and draws a single line when there are no
    // sums.
    for (int x = p.KmRight; x <= right; x += SumWidth)
        Line(c, l + x, y, l + x, y + h);
    Line(c, l + right, y + h, l + p.KmLeft, y + h);
    Line(c, l + p.KmLeft, y + h, l + p.KmLeft, y);
    Line(c, l + p.KmLeft, y, l + right, y);
    p.Y += h;
}

// Paints from back to front: the boxes, the bar through the callback, the texts and grid, and the
// hour lines last, because the bar would cover them. A Sunday gets its own background, which the
// callback also receives for the idle parts of the bar.
void PrintUseDay(TCanvas& c, TUsePrintLayout& p, const TUsePrintDay& day,
                 const std::function<void(TColor background)>& printBar) {
    const int l = p.R.Left, y = p.Y, h = p.H;
    const bool sunday = day.DayOfWeek == 7;
    const int sumsRight = p.KmRight + p.SumCount * SumWidth;
    Box(c, UsePrintBoxColor, l, y, l + BarLeft, y + h);
    if (sunday) {
        Box(c, UsePrintSundayColor, l + BarLeft, y, l + p.BarRight, y + h);
        Box(c, UsePrintSundayColor, l + p.KmLeft, y, l + sumsRight, y + h);
    }
    printBar(sunday ? UsePrintSundayColor : UsePrintBoxColor);
    const int textTop = y + (h - c.TextHeight("Xq")) / 2;
    c.Brush.Style = bsClear;
    c.Font.Color = sunday ? clRed : clBlack;
    TextRight(c, l + 50 - p.M, textTop, QString::number(day.DayOfMonth));
    c.Font.Color = clBlack;
    TextCentred(c, l + 51, l + 111, textTop, ToQString(ShortDayName(day.DayOfWeek)));
    PrintDayLines(c, p);
    // A millimetre clear of the box's line: at 0.4 mm a "24:00" touched it.
    if (day.HasData) {
        if (!day.Distance.isEmpty())
            TextRight(c, l + p.KmRight - p.M, y, day.Distance);
        // A sum of zero leaves its cell blank.
        for (int i = 0; i < p.SumCount; ++i)
            if (day.Sums[std::size_t(i)] > 0)
                TextRight(c, l + p.KmRight + SumWidth * (i + 1) - p.M, y,
                          ToQString(MinutesToHourText(day.Sums[std::size_t(i)], 2)));
    }
    const int w = p.M / 5 / 2;
    c.Pen = {UsePrintHourLineColor, p.M / 5, psSolid};
    for (int i = 1; i <= 23; ++i)
        Line(c, l + BarLeft + i * p.HourWidth, y, l + BarLeft + i * p.HourWidth, y + h - w);
    p.Y += h;
}

void AddUseLegendEntry(TUsePrintLayout& p, const std::string& key, TColor color) {
    // The first colour given for a key stays, and entries keep the order in which they were first
    // met.
    if (std::none_of(p.Legend.begin(), p.Legend.end(), [&](const auto& item) { return item.first == key; }))
        p.Legend.emplace_back(key, color);
}

void PaintUseStrip(TBitmap& strip, int from, int to, TColor color) {
    // One pixel stands for one minute, and the end is exclusive. Anything outside the day is cut
    // off: 1380 to 1500 paints 1380 to 1439, and a range that ends before it starts paints
    // nothing.
    for (int x = std::max(0, from); x < std::min(1440, to); ++x)
        strip.SetPixel(x, 0, color);
}

int UseBarX(int minute, int barWidth) {
    // Rounds to the nearest position; by default a half goes to the even number, so minute 725 on
    // a bar 720 wide is 362.5 and gives 362.
    return static_cast<int>(std::nearbyint(double(minute) * barWidth / 1440));
}

void DrawUseBarSymbol(TBitmap& bar, const TBarSymbol& symbol, int minute, int barWidth) {
    // A flag's index refers to the large nation flags, any other symbol's to the large skin
    // images.
    const TImageList& pictures = symbol.Flag ? NationFlagImagesLarge() : SkinImages().LargeSkinImages;
    const int x = SymbolLeft(UseBarX(minute, barWidth), pictures.Width(), barWidth);
    pictures.Draw(bar.Canvas(), x, (bar.Height() - pictures.Height()) / 2, symbol.Index);
}

// Activities are painted on a strip of 1440 × 1 pixels and stretched to the bar's size, so
// paintStrip can work in minutes. Symbols follow in paintBar, after the stretching, which would
// distort them; its positions are in bar pixels.
void PrintUseBar(TCanvas& c, const TUsePrintLayout& p, TColor background,
                 const std::function<void(TBitmap& strip)>& paintStrip,
                 const std::function<void(TBitmap& bar, int barWidth)>& paintBar) {
    const int barWidth = p.BarRight - BarLeft;
    TBitmap strip(1440, 1);
    PaintUseStrip(strip, 0, 1440, background);
    paintStrip(strip);
    // The height stops short of the row's lower line: a row of 50 with M = 10 gives a bar of 49.
    TBitmap bar(barWidth, p.H - p.M / 5 / 2);
    bar.Canvas().StretchDraw({0, 0, bar.Width(), bar.Height()}, strip);
    paintBar(bar, barWidth);
    bar.ReleaseCanvas();
    c.Draw(p.R.Left + BarLeft, p.Y, bar);
}

void PrintUseLegend(TCanvas& c, const TUsePrintLayout& p,
                    const std::function<std::optional<QString>(const std::string& key)>& name) {
    std::vector<std::pair<QString, TColor>> entries;
    // A key for which the callback returns no name is left out of the legend.
    for (const auto& [key, color] : p.Legend)
        if (std::optional<QString> text = name(key))
            entries.emplace_back(*text, color);
    PrintColourLegend(c, entries, p.R.Left, p.Y, p.R.Bottom, p.H, p.M);
}

} // namespace qelm
