/*
 * Draws the remaining-times rows on a single preview page, from the top margin downwards.
 * BuildRemTimesPage creates one TRemPage, which holds the canvas, the margins and a running Y, and
 * passes it to the drawing functions. Those that print a whole block start at Y and move it past
 * what they drew, so the call order is the order on paper. A chart lets PrintAxes draw the frame
 * and PrintChartBar the bars before it moves Y, because both measure from the same Y. Millimetre
 * lengths become preview units through Mm.
 */
#include "reportforms/rem_times_print.h"

#include "platform/print/print_preview.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reportforms/rem_times_look.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/time_zone_caption.h"

#include <algorithm>
#include <cmath>

namespace qelm {
namespace {

QString Text(int number) {
    return ToQString(LangText(number));
}

// One page being drawn, in the preview's units.
struct TRemPage {
    TRemPage(TPrintPreview& preview, const TRemTimesRows& rows) : C(preview.Canvas()), Rows(rows) {
        // mmLoMetric counts tenths of a millimetre, so converting 10 gives the preview units in
        // one whole millimetre.
        Mm = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
        Left = 25 * Mm;
        Right = preview.PaperWidth() - 15 * Mm;
        W = Right - Left;
        Y = 15 * Mm;
        // The font must be set before H is measured, because L and Step derive from the height of
        // this 8-point text.
        SetFont(8, false);
        H = C.TextHeight("Xg");
        // With Mm = 10 and a text height of 30, L becomes 33 and Step 45.
        L = H + Mm * 3 / 10;
        Step = H * 3 / 2;
        BarEnd = Right - 5 * Mm;
    }

    // Starts from a fresh font so that no earlier style carries over; 254 pixels per inch makes
    // one pixel a tenth of a millimetre. It also clears the brush, so text drawn next leaves the
    // band or bar beneath it visible. Call it after setting a solid brush and before writing text.
    void SetFont(int points, bool bold) {
        C.Font = TFont();
        C.Font.Name = UiFontName;
        C.Font.PixelsPerInch = 254;
        C.Font.SetSize(points);
        C.Font.Style = bold ? TFontStyles(fsBold) : 0;
        C.Brush.Style = bsClear;
    }
    int Part(double mm) const { return int(std::lround(mm * Mm)); }
    void Line(int x1, int y1, int x2, int y2) {
        C.MoveTo(x1, y1);
        C.LineTo(x2, y2);
    }

    TCanvas& C;
    const TRemTimesRows& Rows;
    // Y is the moving print position; the other values stay as the constructor set them.
    int Mm, Left, Right, W, Y, H, L, Step, BarEnd;
};

// Y ends three steps below the first text line, or three and a half when a zone line is printed,
// so the blocks below shift down only when that line exists.
void PrintHeader(TRemPage& p, const TRemPrintInfo& info) {
    RemFill(p.C, p.Left, p.Y, p.Right, p.Y + 2 * p.Step + 3 * p.Mm, RemPrintBandColor);
    const int line1 = p.Y + p.Part(1.5), line2 = line1 + p.Step;
    p.SetFont(8, true);
    RemTextRight(p.C, p.Right - p.Mm, line1, Text(3417));
    RemTextRight(p.C, p.Right - p.Mm, line2, Text(3379) + ": " + ToQString(p.Rows.CalcTimeText()));
    p.C.TextOut(p.Left + 2 * p.Mm, line1, ToQString(info.FirstNames + " " + info.Surname));
    p.C.TextOut(p.Left + 2 * p.Mm, line2, ToQString(info.Branch));
    const std::string zone = TimeZoneCaption(info.UtcOffsetMinutes, info.SummerTime);
    p.Y = line1 + 3 * p.Step;
    if (zone.empty())
        return;
    p.SetFont(6, false);
    p.C.TextOut(p.Left, line1 + p.Step * 5 / 2, Text(2830) + ": " + ToQString(zone));
    p.Y += p.Step / 2;
}

void PrintHeading(TRemPage& p, const TRemRow& row, const std::string& caption) {
    p.Y += 3 * p.Mm;
    RemFill(p.C, p.Left, p.Y, p.Right, p.Y + p.L * 6 / 5, RemHeadingColor);
    p.SetFont(8, true);
    const std::string code = row.CaptionCode();
    const int y = p.Y + p.L / 10;
    // The two chart headings carry their date range. The others title the three number columns, at
    // the same distances from BarEnd that PrintBar uses for its values, so both places must change
    // together.
    if (code == "AWW" || code == "ISH") {
        p.C.TextOut(p.Left + p.Part(0.8), y, ToQString(caption + p.Rows.PeriodText(row)));
    } else {
        p.C.TextOut(p.Left + p.Part(0.8), y, ToQString(caption));
        RemTextRight(p.C, p.BarEnd - p.Part(0.5), y, Text(3376));
        RemTextRight(p.C, p.BarEnd - 30 * p.Mm, y, Text(3377));
        RemTextRight(p.C, p.BarEnd - 60 * p.Mm, y, Text(3378));
    }
    p.Y += p.L * 3 / 2;
}

// Reads the first row without a check, so it relies on BuildRemTimesPage having returned early for
// an empty list. A negative time since the shift selects a fixed text in place of label and value.
void PrintInfo(TRemPage& p) {
    if (p.Rows.Rows().front().Entry.MinutesSinceShift < 0) {
        p.SetFont(8, true);
        p.C.TextOut(p.Left, p.Y, Text(3430));
    } else {
        p.SetFont(8, false);
        const QString label = ToQString(p.Rows.SecondLabel());
        p.C.TextOut(p.Left, p.Y, label);
        // The label is measured while its regular font is still set; measuring after the switch to
        // bold would misplace the value.
        const int x = p.Left + p.C.TextWidth(label);
        p.SetFont(8, true);
        p.C.TextOut(x, p.Y, ToQString(p.Rows.SecondValue()));
    }
    p.Y += p.L;
}

void PrintBar(TRemPage& p, const TRemListEntry& e, const std::string& caption) {
    const TRemBitmaps& look = RemBitmaps();
    const int left = p.Left + 5 * p.Mm, width = p.W - 10 * p.Mm;
    const int top = p.Y + p.Mm, bottom = p.Y + p.L * 3 / 2;
    p.C.Pen = {clBlack, p.Mm / 4, psSolid};
    p.C.Brush = {RemTrackColor, bsSolid};
    p.C.Rectangle(left, top, left + width, bottom);
    // The fill is capped at the track: 270 of 540 minutes fills half, and 600 of 540 fills it
    // completely. The overrun then shows only through the other shading, which needs a ratio above
    // 1, so a limit met exactly keeps the normal one.
    const int fill = int(std::lround(width * std::min(e.Ratio, 1.0)));
    if (fill > 0)
        p.C.StretchDraw({left + 1, top + 1, left + fill, bottom - 1},
                        e.Ratio > 1 ? look.BarOverShading : look.BarShading);
    // With nothing used the edge is the left end of the track, and the markers are still drawn
    // there.
    const int edge = left + fill;
    p.C.Draw(edge - 9, top - 10, look.PrintMarkerTop);
    p.C.Draw(edge - 9, bottom, look.PrintMarkerBottom);
    p.SetFont(8, false);
    p.C.TextOut(left + p.Mm, top, ToQString(caption));
    RemTextRight(p.C, p.BarEnd - p.Part(0.5), top, ToQString(e.RemainingText));
    RemTextRight(p.C, p.BarEnd - 30 * p.Mm, top, ToQString(e.UsedText));
    RemTextRight(p.C, p.BarEnd - 60 * p.Mm, top, ToQString(e.LimitText));
    p.Y += 2 * p.L;
}

// Axis, baseline, scale marks every 5 mm and the week labels; returns the column width.
int PrintAxes(TRemPage& p, int columns, const std::array<int, RemWorkWeeks>& weeks, int scaleStep) {
    const int axis = p.Left + 8 * p.Mm, baseline = p.Y + 42 * p.Mm;
    // Integer division, so the baseline ends at column * columns and may fall slightly short of
    // the full width. A 160 mm chart gives 10 mm per column for 16 weeks and 20 mm for 8.
    const int column = (p.W - 10 * p.Mm) / columns;
    p.C.Pen = {RemFrameColor, p.Mm / 4, psSolid};
    p.Line(axis, p.Y, axis, baseline + 2 * p.Mm);
    p.Line(axis - p.Mm, baseline, axis + column * columns, baseline);
    p.SetFont(6, false);
    for (int j = 1; j <= 8; ++j) {
        // Eight marks reach 40 mm: 10 to 80 with a step of 10, or 1 to 8 with a step of 1. The bar
        // heights in both chart functions depend on this 5 mm spacing.
        const int y = baseline - 5 * p.Mm * j;
        p.Line(axis - p.Mm, y, axis + p.Mm, y);
        const QString label = QString::number(j * scaleStep);
        RemTextRight(p.C, axis - p.Mm, y - p.C.TextHeight(label) / 2, label);
    }
    const QString week = Text(2260).trimmed();
    // The array has room for 16 weeks, but only the first columns entries are read; the
    // infringement chart fills just eight.
    for (int i = 0; i < columns; ++i) {
        p.Line(axis + column * (i + 1), baseline - p.Mm, axis + column * (i + 1), baseline + 2 * p.Mm);
        RemTextCentred(p.C, axis + column * i + column / 2, baseline + p.Mm / 2,
                       week + ToQString(RemTwoDigits(weeks[std::size_t(i)])));
    }
    return column;
}

void PrintChartBar(TRemPage& p, int left, int width, int height, bool cut, TColor color, const QString& label,
                   double insideFromMm) {
    // Must be the same 42 mm as in PrintAxes, or the bars leave the baseline.
    const int baseline = p.Y + 42 * p.Mm;
    RemFill(p.C, left, baseline - height, left + width, baseline, color);
    // A white stripe 3 mm below the top marks a bar that is taller than the chart can show.
    if (cut)
        RemFill(p.C, left, baseline - height + 3 * p.Mm, left + width,
                baseline - height + 3 * p.Mm + p.Mm / 3, clWhite);
    const int h = p.C.TextHeight(label);
    // Tall bars take the label inside their top edge, because there is little room left above
    // them.
    const int y = height >= p.Part(insideFromMm) ? baseline - height + p.Mm / 2 : baseline - height - h;
    RemTextCentred(p.C, left + width / 2, y, label);
}

void PrintLegend(TRemPage& p, int y, TColor color, const QString& text) {
    const int axis = p.Left + 8 * p.Mm;
    RemFill(p.C, axis - p.L, y, axis, y + p.L, color);
    p.SetFont(8, false);
    p.C.TextOut(axis + p.Mm, y, text);
}

void PrintWorkChart(TRemPage& p, const TRemListEntry& e) {
    const int column = PrintAxes(p, RemWorkWeeks, e.WeekNumbers, 10);
    const int axis = p.Left + 8 * p.Mm, width = (column - 2 * p.Mm) / 2;
    for (int i = 0; i < RemWorkWeeks; ++i) {
        const int x0 = axis + column * i + p.Mm / 2;
        const int values[] = {e.WeeklyWork[i], e.AverageWork[i]};
        // From 30 minutes a value rounds to one hour. If either bar gets there, both are labelled,
        // so a 0 can stand beside its neighbour.
        const bool labelled = values[0] >= 30 || values[1] >= 30;
        for (int k = 0; k < 2; ++k) {
            const double hours = values[k] / 60.0;
            // Half a millimetre per hour matches the scale: 2700 minutes are 45 hours and 22.5 mm.
            // Above 4980 minutes, or 83 hours, the bar gets the cut stripe, and 42 mm is the
            // limit.
            const int height = std::min(int(std::lround(hours * p.Mm / 2)), 42 * p.Mm);
            PrintChartBar(p, x0 + k * (width + p.Mm), width, height, values[k] > 4980,
                          k == 0 ? RemWeekColor : RemAverageColor,
                          labelled ? QString::number(std::lround(hours)) : QString(), 38);
        }
    }
    p.C.Pen = {clRed, p.Mm / 4, psSolid};
    // 18 mm below the top is 24 mm above the baseline, which is 48 hours on this scale.
    p.Line(axis, p.Y + 18 * p.Mm, axis + column * RemWorkWeeks, p.Y + 18 * p.Mm);
    if (p.Rows.ShowLegend()) {
        const int step = p.L * 6 / 5;
        PrintLegend(p, p.Y + 55 * p.Mm - 2 * step, RemWeekColor, Text(3415));
        PrintLegend(p, p.Y + 55 * p.Mm - step, RemAverageColor,
                    Text(3416).replace("%s", QString::number(std::max(1, p.Rows.ProfileWeeks()) - 1)));
    }
    p.Y += (p.Rows.ShowLegend() ? 55 : 45) * p.Mm;
}

void PrintCountChart(TRemPage& p, const TRemListEntry& e) {
    const int column = PrintAxes(p, RemCountWeeks, e.WeekNumbers, 1);
    const int axis = p.Left + 8 * p.Mm, width = (column - 4 * p.Mm) / 4;
    for (int i = 0; i < RemCountWeeks; ++i) {
        for (int k = 0; k < 4; ++k) {
            const int count = e.Counts[std::size_t(k)][std::size_t(i)];
            // Each infringement adds 5 mm. A count of zero keeps a 1 mm stub, eight reach the full
            // 40 mm, and from nine on the bar stays at 40 mm with the cut stripe.
            const int height = std::clamp(count * 5 * p.Mm, p.Mm, 40 * p.Mm);
            PrintChartBar(p, axis + column * i + p.Mm / 2 + k * (width + p.Mm), width, height, count > 8,
                          RemGradeColors[std::size_t(k)], QString::number(count), 36);
        }
    }
    if (p.Rows.ShowLegend()) {
        const int texts[] = {3342, 3344, 3346, 3449};
        for (int k = 0; k < 4; ++k)
            PrintLegend(p, p.Y + 62 * p.Mm - (4 - k) * p.L * 6 / 5, RemGradeColors[std::size_t(k)],
                        Text(texts[k]));
    }
    p.Y += (p.Rows.ShowLegend() ? 62 : 45) * p.Mm;
}

} // namespace

// The job title is set even when there are no rows and nothing is drawn. Rows of a kind not tested
// here are passed over without moving Y.
void BuildRemTimesPage(TPrintPreview& preview, const TRemTimesRows& rows,
                       const std::function<std::string(const TRemRow&)>& caption, const TRemPrintInfo& info) {
    preview.PrintJobTitle = LangText(3417);
    if (rows.Rows().empty())
        return;
    TRemPage p(preview, rows);
    PrintHeader(p, info);
    PrintInfo(p);
    for (const TRemRow& row : rows.Rows()) {
        if (&row == &rows.Rows().front() || row.Kind() == '2')
            PrintHeading(p, row, caption(row));
        else if (row.Kind() == '1')
            PrintBar(p, row.Entry, caption(row));
        else if (row.Kind() == '3')
            PrintWorkChart(p, row.Entry);
        else if (row.Kind() == '4')
            PrintCountChart(p, row.Entry);
    }
}

} // namespace qelm
