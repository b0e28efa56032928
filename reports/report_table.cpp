/*
 * Collects columns, gives them edges and draws their headings and cell texts on the preview's
 * canvas. Columns are added first and placed by Layout before anything is drawn in them; those
 * from AddAt bring their own edges and need no Layout. Placement relies on text widths in the
 * current font, and column numbers index the list directly, so they must lie from 0 to Count() -
 * 1.
 */
#include "reports/report_table.h"
#include "platform/print/print_preview.h"
#include "platform/ui/canvas.h"
#include <algorithm>

namespace qelm {

namespace {

constexpr int Mm = 10;
constexpr int Gap = 2 * Mm;
constexpr TColor Silver = 0xC0C0C0;

} // namespace

TCanvas& TReportTable::Canvas() const {
    return FPreview.Canvas();
}

// Measures in the bold type that DrawHeadingCell uses, then puts the caller's style back.
int TReportTable::HeadingWidth(const QString& heading) const {
    TCanvas& c = Canvas();
    const unsigned style = c.Font.Style;
    c.Font.Style = fsBold;
    const int width = c.TextWidth(heading) + 2 * Mm;
    c.Font.Style = style;
    return width;
}

int TReportTable::SampleWidth(const QString& sample) const {
    TCanvas& c = Canvas();
    const unsigned style = c.Font.Style;
    c.Font.Style = 0;
    const int width = c.TextWidth(sample);
    c.Font.Style = style;
    return width;
}

int TReportTable::ColumnWidth(const QString& heading, const QString& sample) const {
    return std::max(HeadingWidth(heading), SampleWidth(sample));
}

void TReportTable::Add(const QStringList& heading, int width) {
    FColumns.push_back({heading, width, 0, 0});
}

void TReportTable::AddAt(const QStringList& heading, int left, int right) {
    FColumns.push_back({heading, right - left, left, right});
}

// Widths of 300 and 200 from left 100 give 100 to 400 and 420 to 620. Edges set through AddAt are
// overwritten.
void TReportTable::Layout(int left) {
    int x = left;
    for (TColumn& column : FColumns) {
        column.Left = x;
        column.Right = x + column.Width;
        x = column.Right + Gap;
    }
}

void TReportTable::Layout(int left, int right) {
    Layout(left);
    // The maximum keeps the last column from a negative width when it starts beyond right.
    if (!FColumns.empty())
        FColumns.back().Right = std::max(right, FColumns.back().Left);
}

void TReportTable::DrawHeadingCell(const TRect& cell, const QStringList& lines, int lineHeight) const {
    TCanvas& c = Canvas();
    c.Brush = {Silver, bsSolid};
    c.Pen = {Silver, 1, psSolid};
    c.Rectangle(cell);
    c.Brush.Style = bsClear;
    c.Font.Style = fsBold;
    // Two lines of 40 in a cell 100 high start at Top + 10 and Top + 50.
    int y = cell.Top + (cell.Height() - int(lines.size()) * lineHeight) / 2;
    for (const QString& line : lines) {
        c.TextOut(cell.Left + (cell.Width() - c.TextWidth(line)) / 2, y, line);
        y += lineHeight;
    }
    c.Font.Style = 0;
}

void TReportTable::DrawHeader(int top, int height, int lineHeight) const {
    for (const TColumn& column : FColumns)
        DrawHeadingCell({column.Left, top, column.Right, top + height}, column.Heading, lineHeight);
    TCanvas& c = Canvas();
    // The white pen stays set after the header, so code that draws visible lines has to choose its
    // own, as Underline does.
    c.Brush = {clWhite, bsClear};
    c.Pen.Color = clWhite;
    c.Font.Color = clBlack;
}

void TReportTable::Centred(int column, int y, const QString& text) const {
    Canvas().TextOut(Left(column) + (Width(column) - Canvas().TextWidth(text)) / 2, y, text);
}

void TReportTable::Placed(int column, int y, const QString& sample, const QString& text) const {
    // The text starts where the centred sample would, so values of different lengths line up on
    // the left. An odd remainder rounds up: 5 free gives an offset of 3.
    const int free = Width(column) - Canvas().TextWidth(sample);
    Canvas().TextOut(Left(column) + free - free / 2, y, text);
}

void TReportTable::RightOfSample(int column, int y, const QString& sample, const QString& text) const {
    RightAt(Right(column) - (Width(column) - Canvas().TextWidth(sample)) / 2, y, text);
}

void TReportTable::RightAt(int x, int y, const QString& text) const {
    Canvas().TextOut(x - Canvas().TextWidth(text), y, text);
}

void TReportTable::LeftAt(int column, int y, const QString& text, int indent) const {
    Canvas().TextOut(Left(column) + indent, y, text);
}

void TReportTable::Underline(int column, int y) const {
    TCanvas& c = Canvas();
    const TPen pen = c.Pen;
    c.Pen = {clBlack, 2, psSolid};
    c.MoveTo(Left(column), y);
    c.LineTo(Right(column), y);
    c.Pen = pen;
}

QString TReportTable::Fitted(int column, QString text) const {
    // The result is empty when not even the first character fits.
    while (!text.isEmpty() && Canvas().TextWidth(text) > Width(column))
        text.chop(1);
    return text;
}

} // namespace qelm
