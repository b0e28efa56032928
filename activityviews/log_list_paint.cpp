/*
 * Draws the parts of a log list row that don't depend on the list's own columns, and pairs the
 * time cells with their colours. The drawing functions leave their pen, font and brush settings on
 * the canvas, so a caller sets its own afterwards.
 */
#include "activityviews/log_list_paint.h"

#include "activityviews/expander.h"
#include "activityviews/view_canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/look_values.h"

namespace qelm {
namespace {

// Gives 0 for an empty key and for row -1, which DrawLogTreeLines asks for when it looks above the
// first row.
char KindOf(const TActTreeRows& rows, int row) {
    return row < 0 || rows[std::size_t(row)].Key.empty() ? 0 : rows[std::size_t(row)].Key[0];
}

} // namespace

std::vector<TLogTimeCell> LogTimeCells(const std::array<int, 5>& minutes, const std::array<int, 5>& boxLefts,
                                       const std::array<int, 5>& rights) {
    const TColor colors[5] = {DriveColor, BreakColor, WorkColor, AvailColor, UnknownColor};
    // The text colours are stored in another order than the columns: break takes entry 3, work
    // entry 1 and availability entry 2.
    const std::size_t texts[5] = {0, 3, 1, 2, 4};
    std::vector<TLogTimeCell> cells;
    for (std::size_t i = 0; i < 5; ++i)
        cells.push_back({minutes[i], colors[i], ActivityTextColors[texts[i]], boxLefts[i], rights[i]});
    return cells;
}

void SetLogText(TCanvas& c, TColor color, TFontStyles style) {
    c.Font.Color = color;
    c.Font.Style = style;
    c.Brush.Style = bsClear;
}

void DrawLogHourScale(TCanvas& c, int x0, TColor labels, const TRect& rect) {
    c.Pen = {clGray, 1, psSolid};
    SetLogText(c, labels, 0);
    for (int h = 0; h <= 24; ++h) {
        // At 30 pixels an hour one pixel is two minutes: 6:00 stands at x0 + 180 and the closing
        // 24, labelled 0, at x0 + 720.
        const int x = x0 + 30 * h;
        VLine(c, x, rect.Bottom - 4, rect.Bottom);
        const QString number = QString::number(h % 24);
        c.TextOut(x + 1 - c.TextWidth(number) / 2, rect.Top, number);
    }
}

void DrawLogHourTicks(TCanvas& c, int x0, const TRect& rect) {
    c.Pen = {clGray, 1, psSolid};
    for (int h = 0; h <= 24; ++h)
        VLine(c, x0 + 30 * h, rect.Top, rect.Top + 4);
}

void DrawLogTreeLines(TCanvas& c, const TActTreeRows& rows, int row, const TRect& rect) {
    const char kind = KindOf(rows, row);
    const char before = KindOf(rows, row - 1);
    c.Pen = {clSilver, 1, psSolid};
    VLine(c, 12, rect.Top + (row == 0 ? 20 : 0), rect.Bottom);
    if (kind == '2')
        return;
    // The first month row after a year row starts 12 pixels lower; later ones run the full height
    // to join the line above.
    VLine(c, 28, rect.Top + (kind == '1' && before == '2' ? 12 : 0), rect.Bottom);
    if (kind == '1')
        return;
    VLine(c, 44, rect.Top + (kind == '3' && before == '1' ? 4 : 0), rect.Bottom);
}

void DrawLogYearBand(TCanvas& c, bool expanded, int year, const TRect& rect) {
    // InLogExpander tests for a press from the same 8 and 18, so box and test have to move
    // together.
    DrawExpander(c, 8, rect.Top + 18, expanded);
    Fill(c, expanded ? clGray : LogBandColor, {21, rect.Top + 14, rect.Right, rect.Bottom});
    SetLogText(c, expanded ? clWhite : clBlack, fsBold);
    c.TextOut(24, rect.Top + 16, QString::number(year));
}

void DrawLogMonthBand(TCanvas& c, bool expanded, int month, int year, const TRect& rect) {
    DrawExpander(c, 24, rect.Top + 10, expanded);
    Fill(c, expanded ? clSilver : LogBandColor, {37, rect.Top + 6, rect.Right, rect.Bottom - 8});
    SetLogText(c, clBlack, fsBold);
    c.TextOut(40, rect.Top + 8, ToQString(MonthName(month) + " " + std::to_string(year)));
}

} // namespace qelm
