// The speed diagram's pages: the rows of the time window on screen, on landscape A4 in 0.1 mm.
#include "evaluation/speed_days.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/time_zone_caption.h"
#include "vehicleviews/speed_scale.h"
#include "vehicleviews/speed_ticks.h"
#include "vehicleviews/xelt_speed_list.h"
#include <cmath>
#include <memory>

namespace qelm {

namespace {

constexpr int Mm = 10;
// Lengths are in page units of 0.1 mm, so a row is 400 units high and its graph starts 320 units
// from the row's left edge.
constexpr int RowSpan = 40 * Mm;
constexpr int GraphInset = 32 * Mm;
constexpr TColor HeaderColor = 0xEEDEDE; // (222, 222, 238)

QString DayText(double day) {
    return ToQString(FormatDateTime("dd.mm.yyyy", day));
}

} // namespace

// Sets name, size, style and colour afresh, so each block can change the font without restoring it
// for the next.
void TXeltSpeedList::SetPrintFont(TCanvas& canvas, int size, TFontStyles style) const {
    canvas.Font.Name = Font.Name;
    canvas.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
    canvas.Font.SetSize(size);
    canvas.Font.Style = style;
    canvas.Font.Color = clBlack;
}

void TXeltSpeedList::PrintPages(TPrintPreview& preview) {
    preview.PrintJobTitle = LangText(1502);
    TCanvas& canvas = preview.Canvas();
    SetPrintFont(canvas, 8, 0);
    const double s = SecondsPerPixel();
    // The same seconds as on screen: a day 2000 wide, scrolled by 500 in a graph 1000 wide, gives
    // 21600 to 64800.
    const int o = ScrollOffset(), s0 = RoundHalfEven(s * o), s1 = RoundHalfEven(s * (GraphWidth() + o));
    // An empty window would also make PrintRuler divide by s1 - s0 = 0.
    if (GraphWidth() < 1 || s0 >= s1)
        return;
    // PrintHeader and PrintRuler each move rect.Top below what they drew, so afterwards rect is
    // the room left for rows.
    auto startPage = [&](TRect& rect, std::vector<int>& ticks) {
        rect = preview.PageBounds();
        rect = {rect.Left + 10 * Mm, rect.Top + 10 * Mm, rect.Right - 10 * Mm, rect.Bottom - 10 * Mm};
        PrintHeader(canvas, rect);
        PrintRuler(canvas, rect, s0, s1, ticks);
    };
    TRect rect;
    std::vector<int> ticks;
    startPage(rect, ticks);
    int rowsOnPage = 0;
    for (const TSpeedDay* day : FItems) {
        // The row count makes sure each page takes at least one row; without it, a page too short
        // for a row would be left with only header and ruler.
        if (rect.Top + RowSpan > rect.Bottom && rowsOnPage > 0) {
            preview.NewPage();
            SetPrintFont(canvas, 8, 0);
            startPage(rect, ticks);
            rowsOnPage = 0;
        }
        const TRect row{rect.Left, rect.Top, rect.Right, rect.Top + RowSpan};
        PrintDayRow(canvas, *day, row, s0, s1);
        canvas.Pen = {clGray, 1, psSolid};
        // The ruler's ticks run on through the row as gray lines. They are offsets from the
        // graph's left edge, hence the inset, and are drawn after the row so that its columns do
        // not cover them.
        for (int x : ticks) {
            canvas.MoveTo(row.Left + GraphInset + x, row.Top);
            canvas.LineTo(row.Left + GraphInset + x, row.Bottom);
        }
        rect.Top = row.Bottom + Mm;
        ++rowsOnPage;
    }
}

void TXeltSpeedList::PrintHeader(TCanvas& canvas, TRect& rect) const {
    SetPrintFont(canvas, 8, fsBold);
    // Measured in the bold 8 point font and kept for the zone line, though that is set smaller. A
    // text height of 30 gives a pitch of 45 and a box of 90 + 30 = 120 units.
    const double pitch = 1.5 * canvas.TextHeight("0");
    const int boxBottom = rect.Top + RoundHalfEven(2 * pitch) + 3 * Mm;
    canvas.Brush = {HeaderColor, bsSolid};
    canvas.Pen = {HeaderColor, 1, psSolid};
    canvas.Rectangle(rect.Left, rect.Top, rect.Right, boxBottom);
    canvas.Brush.Style = bsClear;
    const int line1 = rect.Top + 15, line2 = line1 + RoundHalfEven(pitch);
    auto rightAligned = [&](int y, const QString& text) {
        canvas.TextOut(rect.Right - Mm - canvas.TextWidth(text), y, text);
    };
    rightAligned(line1, ToQString(LangText(1502)));
    rightAligned(line2, DayText(FPrint.From) + " - " + DayText(FPrint.To));
    canvas.TextOut(rect.Left + 2 * Mm, line1, ToQString(FPrint.Name));
    canvas.TextOut(rect.Left + 2 * Mm, line2, ToQString(FPrint.Company));
    SetPrintFont(canvas, 6, 0);
    const int zoneY = boxBottom + RoundHalfEven(pitch / 2);
    canvas.TextOut(rect.Left, zoneY,
                   ToQString(LangText(2830) + ": " + TimeZoneCaption(UtcOffsetMinutes, UseSummerTime)));
    // The zone line's height is taken while the 6 point font is still set.
    rect.Top = zoneY + canvas.TextHeight("0");
    SetPrintFont(canvas, 8, 0);
}

void TXeltSpeedList::PrintRuler(TCanvas& canvas, TRect& rect, int s0, int s1,
                                std::vector<int>& tickXs) const {
    SetPrintFont(canvas, 8, 0);
    const int width = rect.Width() - GraphInset, left = rect.Left + GraphInset, base = rect.Top + 5 * Mm;
    // The width a whole day would have if s0 to s1 just filled the graph, and the offset of s0 in
    // it. A graph of 2400 units showing 21600 to 64800 gives a day of 4800 and an offset of 1200.
    const int dayWidth = RoundHalfEven(double(width) * 86400 / (s1 - s0));
    const int offset = RoundHalfEven(double(s0) * width / (s1 - s0));
    auto textWidth = [&](const std::string& text) { return canvas.TextWidth(ToQString(text)); };
    // Half a label's width is added as spacing, so a text of 40 units counts as 60 when the layout
    // is chosen.
    auto labelWidth = [&](const char* text) { return RoundHalfEven(1.5 * textWidth(text)); };
    const int layout = ChooseSpeedLayout(
        dayWidth, PrintLayoutBounds(labelWidth("99"), labelWidth("99:99"), labelWidth("99:99:99")));
    auto ticks = std::make_unique<TSpeedTickTable>();
    ticks->BuildLayout(layout, dayWidth, offset, width, textWidth);
    canvas.Pen = {clBlack, 2, psSolid};
    canvas.Brush.Style = bsClear;
    canvas.MoveTo(left, base);
    canvas.LineTo(rect.Right, base);
    // The caller's vector is reused from page to page, so the last page's ticks must go first.
    tickXs.clear();
    for (int i = 0; i < ticks->Count(); ++i) {
        const TSpeedTick& tick = (*ticks)[i];
        if (!tick.Label.empty())
            canvas.TextOut(left + tick.LabelX, rect.Top, ToQString(tick.Label));
        // Tick heights are scaled by 5 units: a height of 4 becomes 20 units, or 2 mm.
        canvas.MoveTo(left + tick.X, base - tick.Height * (Mm / 2));
        canvas.LineTo(left + tick.X, base);
        tickXs.push_back(tick.X);
    }
    // 5 mm down to the base line and 1 mm of space before the first row.
    rect.Top += 6 * Mm;
}

void TXeltSpeedList::PrintDayRow(TCanvas& canvas, const TSpeedDay& day, const TRect& row, int s0,
                                 int s1) const {
    SetPrintFont(canvas, 8, fsBold);
    const QString date = DayText(day.Day);
    canvas.Brush.Style = bsClear;
    canvas.TextOut(row.Left + (24 * Mm - canvas.TextWidth(date)) / 2, row.Top + Mm, date);

    // Units per km/h: with an axis of 110 this is 400 / 110, so a limit of 90 lies at 327.
    const double p = double(RowSpan) / FAxisTop;
    const int columns = row.Width() - GraphInset, hT = RoundHalfEven(FOverspeedLimit * p);
    // Seconds per column, at least one: 43200 seconds on 2400 columns make 18.
    const int run = std::max(RoundHalfEven(double(s1 - s0) / columns), 1);
    canvas.Pen = {clBlack, 2, psSolid};
    for (int n = 0; n < columns; ++n) {
        const long long first = (long long)std::nearbyint(double(n) / columns * (s1 - s0) + s0);
        // A day narrower than the graph on screen puts s1 past midnight; the columns from 24:00 on
        // stay blank.
        if (first >= 86400)
            break;
        const TSpeedSample sample = SampleSpeeds(day.Speeds, first, run);
        if (!sample.Empty)
            DrawSpeedColumn(canvas, row.Left + GraphInset + n, row.Bottom,
                            std::min(RoundHalfEven(sample.Average * p), RowSpan),
                            std::min(RoundHalfEven(sample.Maximum * p), RowSpan), hT);
    }

    canvas.Pen = {clBlack, std::max(Mm / 5, 1), psSolid};
    // The brush is still clear from the date, so the frame leaves the columns visible.
    canvas.Rectangle(row);
    for (int x : {row.Left + 24 * Mm, row.Left + GraphInset}) {
        canvas.MoveTo(x, row.Top);
        canvas.LineTo(x, row.Bottom);
    }
    DrawSpeedMarks(canvas, PrintSpeedMarks(FOverspeedLimit, FAxisTop),
                   {row.Top, row.Bottom, row.Left + 30 * Mm, row.Left + GraphInset, row.Right - 6});
    SetPrintFont(canvas, 8, 0);
    const double pitch = 1.3 * canvas.TextHeight("0");
    // Computed directly from s0 and s1 rather than through the screen's cache; the block starts
    // two line pitches down to leave room for the date.
    DrawStatistics(canvas, SpeedRangeStatistics(day.Speeds, s0, s1, FOverspeedLimit), row.Left + 2 * Mm,
                   row.Left + 22 * Mm, row.Top + 2 * pitch, pitch);
}

} // namespace qelm
