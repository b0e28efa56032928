/*
 * Draws a captioned table of people onto the canvas of a print preview, with a band above the
 * first page's table and a column header repeated on each page. The constructor measures first:
 * margins, row height and cell edges are fixed before drawing starts, so cells line up across
 * pages. Drawing then moves a single vertical position, Y, downwards; the band, header and row
 * methods each draw at Y and leave it where the next item begins. Canvas font and brush are shared
 * state too, so the drawing methods set the font they need instead of relying on the previous one.
 */
#include "reportforms/people_list_print.h"
#include "archive/company_table.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr TColor BandColor = RGB(0xDE, 0xDF, 0xEE);
constexpr TColor HeaderColor = RGB(192, 192, 192);
constexpr const char* MonoFontName = "Courier New";

// One list being drawn, in the preview's units of 0.1 mm.
class TListPage {
public:
    TListPage(TPrintPreview& preview, const TPrintedList& list)
        : FPreview(preview), FList(list), C(preview.Canvas()) {
        // Ten units of 0.1 mm converted to the preview's units give 1 mm, so Mm is 10 here. On
        // paper 2100 units wide, Left becomes 250 and Right 2000.
        Mm = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
        Left = 25 * Mm;
        Right = preview.PaperWidth() - 10 * Mm;
        Bottom = preview.PaperHeight() - 15 * Mm;
        // The plain font must be set before TextHeight is read, since the row height L is 1.3
        // times the height of this font.
        SetFont(false, false);
        L = int(std::lround(1.3 * C.TextHeight("Xg")));
        PlaceColumns();
    }

    void Draw() {
        Y = 15 * Mm;
        DrawBand();
        DrawColumnHeader();
        for (std::size_t i = 0; i < FList.Rows.size(); ++i) {
            // Breaks the page while a spare row height still remains above Bottom, so a row is
            // drawn when Y + 2 * L fits. The column header is drawn again before the row, and
            // because the test comes before each row, no empty page follows the last one.
            if (Y + L > Bottom - L) {
                FPreview.NewPage();
                Y = 15 * Mm;
                DrawColumnHeader();
            }
            DrawRow(FList.Rows[i]);
        }
    }

private:
    struct TCell {
        // Block is the width of the widest sample alone, without the caption or the 2 mm of
        // padding; the block alignments centre this width in the cell.
        int Left = 0, Right = 0, Block = 0;
    };

    void SetFont(bool bold, bool mono) {
        // Starting from a fresh TFont drops the colour that DrawCell set for the previous cell. At
        // 254 pixels per inch one pixel is 0.1 mm, which matches the page units, so 8 points come
        // to about 28 units.
        C.Font = TFont();
        C.Font.Name = mono ? MonoFontName : UiFontName;
        C.Font.PixelsPerInch = 254;
        C.Font.SetSize(8);
        C.Font.Style = bold ? TFontStyles(fsBold) : 0;
        C.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
        // A clear brush keeps text from painting a background over the band or the header cells.
        C.Brush.Style = bsClear;
    }
    int Width(const std::string& text, bool bold, bool mono) {
        SetFont(bold, mono);
        return C.TextWidth(ToQString(text));
    }

    // Fixed columns by their widest text, the filling one takes the rest; 2 mm between cells.
    void PlaceColumns() {
        const auto& columns = FList.Columns;
        std::vector<int> widths;
        std::vector<int> blocks;
        // Starts with the gaps between the columns, one fewer than there are columns; the loop
        // adds the widths of the columns that don't fill.
        int fixed = 2 * Mm * int(columns.size() - 1);
        for (const TPrintedColumn& column : columns) {
            int block = 0;
            for (const std::string& sample : column.Samples)
                block = std::max(block, Width(sample, false, column.Mono));
            blocks.push_back(block);
            widths.push_back(std::max(Width(column.Caption, true, false), block) + 2 * Mm);
            if (!column.Fill)
                fixed += widths.back();
        }
        int x = Left;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The filling column gets the whole remainder, which is why a list should have one
            // such column. With Left 250, Right 2000 and two fixed columns of 300 and 200, fixed
            // is 40 + 500 = 540 and the third column gets 1750 - 540 = 1210. It is not made
            // narrower than its own caption or samples need.
            const int width = columns[i].Fill ? std::max(Right - Left - fixed, widths[i]) : widths[i];
            FCells.push_back({x, x + width, blocks[i]});
            x += width + 2 * Mm;
        }
    }

    void DrawBand() {
        C.Brush = {BandColor, bsSolid};
        // The band holds two text lines with 1.5 mm above and below them. With Y at 150 and L at
        // 36 it covers 150 to 252, and its lines start at 165 and 201.
        C.FillRect({Left, Y, Right, Y + 2 * L + 3 * Mm});
        const int line1 = Y + int(std::lround(1.5 * Mm)), line2 = line1 + L;
        TextRight(FList.Title, true, Right - Mm, line1);
        TextRight(FormatDateTime(DateTimeSecFormat, Now()), true, Right - Mm, line2);
        const std::string company = CompanyTable ? CompanyTable->MainCompanyName() : std::string();
        const std::string companyLabel = LangText(1526) + ":";
        const std::string periodLabel = FList.Period.empty() ? std::string() : LangText(FList.PeriodLabel) + ":";
        // TextRight left the bold font set, while BandLine draws labels in the plain one, so they
        // have to be measured in plain. Both values start 5 mm after the wider label and so stand
        // in one column.
        SetFont(false, false);
        const int x = Left + 2 * Mm +
                      std::max(C.TextWidth(ToQString(companyLabel)), C.TextWidth(ToQString(periodLabel))) +
                      5 * Mm;
        BandLine(companyLabel, company.empty() ? "(" + LangText(2276) + ")" : company, x, line1);
        if (!FList.Period.empty()) {
            BandLine(periodLabel, FList.Period, x, line2);
            Y = line2 + 3 * L;
            return;
        }
        // The caption is drawn in the plain font that BandLine restores at its end. It may wrap
        // over several lines; DrawText returns the height used, and Y moves on by that height plus
        // one L, so the column header clears a long caption.
        TRect box{Left, line1 + 3 * L, Right, Bottom};
        const int height = C.DrawText(ToQString(FList.Caption), box, DT_WORDBREAK | DT_LEFT);
        Y = line1 + 3 * L + height + L;
    }

    // A label of the band's left side and its value in bold at `valueLeft`.
    void BandLine(const std::string& label, const std::string& value, int valueLeft, int y) {
        SetFont(false, false);
        C.TextOut(Left + 2 * Mm, y, ToQString(label));
        SetFont(true, false);
        C.TextOut(valueLeft, y, ToQString(value));
        SetFont(false, false);
    }

    void DrawColumnHeader() {
        // The grey cells are one and a half rows high, but Y moves on by two, leaving half a row
        // free above the first list row.
        const int height = L * 3 / 2;
        SetFont(true, false);
        for (std::size_t i = 0; i < FCells.size(); ++i) {
            const TCell& cell = FCells[i];
            C.Brush = {HeaderColor, bsSolid};
            C.FillRect({cell.Left, Y, cell.Right, Y + height});
            C.Brush.Style = bsClear;
            TRect box{cell.Left, Y, cell.Right, Y + height};
            C.DrawText(ToQString(FList.Columns[i].Caption), box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        Y += 2 * L;
    }

    void DrawRow(const TPrintedRow& row) {
        // A row shorter than the column list leaves its last cells blank, and surplus values are
        // ignored.
        for (std::size_t i = 0; i < FCells.size() && i < row.size(); ++i)
            DrawCell(FList.Columns[i], FCells[i], row[i]);
        Y += L;
    }

    void DrawCell(const TPrintedColumn& column, const TCell& cell, const TPrintedCell& value) {
        // The font is set before the text is measured, because a Mono column has other widths. The
        // colour follows SetFont, which would reset it.
        SetFont(false, column.Mono);
        C.Font.Color = value.Color;
        const QString text = ToQString(value.Text);
        const int width = C.TextWidth(text);
        const int centre = (cell.Left + cell.Right) / 2;
        if (value.Centred) {
            C.TextOut(centre - width / 2, Y, text);
            return;
        }
        switch (column.Align) {
        case paRight:
            C.TextOut(cell.Right - Mm - width, Y, text);
            break;
        // For a cell from 300 to 500 with a block of 100, the centre is 400 and the texts start at
        // 350. With paBlockRight a text 60 wide starts at 390 and ends at 450, so numbers of
        // different length share a right edge.
        case paBlockLeft:
            C.TextOut(centre - cell.Block / 2, Y, text);
            break;
        case paBlockRight:
            C.TextOut(centre + cell.Block / 2 - width, Y, text);
            break;
        case paLeft:
        case paLeftNear: {
            const int inset = column.Align == paLeft ? 2 * Mm : Mm;
            TRect box{cell.Left + inset, Y, cell.Right - inset, Y + L};
            C.DrawText(text, box, DT_LEFT | DT_SINGLELINE);
            break;
        }
        }
    }

    void TextRight(const std::string& text, bool bold, int right, int y) {
        SetFont(bold, false);
        const QString q = ToQString(text);
        C.TextOut(right - C.TextWidth(q), y, q);
    }

    TPrintPreview& FPreview;
    const TPrintedList& FList;
    TCanvas& C;
    std::vector<TCell> FCells;
    int Mm = 10, Left = 0, Right = 0, Bottom = 0, L = 0, Y = 0;
};

} // namespace

void BuildPrintedList(TPrintPreview& preview, const TPrintedList& list) {
    // The page object keeps references to the preview and the list; both outlive it, as it exists
    // just for this call.
    preview.PrintJobTitle = list.JobTitle;
    TListPage(preview, list).Draw();
}

} // namespace qelm
