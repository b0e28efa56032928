/*
 * Sets column widths from the measured width of the cell contents. FitColumn walks the rows, gets
 * each cell's text from ShownText and measures it in the cell's own font; number cells go through
 * NumberText first.
 */
#include "export/column_fit.h"

#include "platform/rtl/date_time.h"
#include "platform/ui/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qelm {
namespace {

// The digit "8" of Arial 10, the workbook's default font, in pixels.
constexpr double DigitWidth = 7;

std::string NumberText(const std::string& numberFormat, double value) {
    char text[32];
    if (numberFormat == "DD.MM.YYYY")
        return FormatDateTime("dd.mm.yyyy", value);
    if (numberFormat == "[hh]:mm") {
        // The value is in days and hours may exceed 23: 1.5 is 2160 minutes and gives 36:00.
        const long minutes = std::lround(value * 1440);
        std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
    } else {
        std::snprintf(text, sizeof text, "%.15g", value);
    }
    return text;
}

} // namespace

std::string ShownText(const TWorkbook& workbook, const TCell& cell) {
    if (cell.Kind == TCell::TKind::Link)
        return cell.Shown;
    if (cell.Kind == TCell::TKind::Text)
        return cell.Text;
    return NumberText(workbook.Formats()[cell.Format].NumberFormat, cell.Number);
}

void FitColumn(const TWorkbook& workbook, TSheet& sheet, int column, int factor) {
    int widest = 0;
    for (const auto& [row, cells] : sheet.Rows()) {
        const auto it = cells.find(column);
        // Rows without a cell in this column do not count.
        if (it == cells.end())
            continue;
        const TCellFormat& format = workbook.Formats()[it->second.Format];
        const TFont font(format.FontName, int(std::lround(format.FontSize)),
                         format.Bold ? TFontStyles(fsBold) : TFontStyles(0));
        widest = std::max(
            widest, TextMetrics().TextWidth(font, QString::fromStdString(ShownText(workbook, it->second))));
    }
    // 4 pixels of margin are added: 80 pixels give 84 / 7 = 12 characters, unless
    // DefaultColumnWidth is larger.
    const double characters = (widest + 4) / DigitWidth;
    long units = std::lround(std::max(characters, DefaultColumnWidth) * 256);
    // factor is in tenths, so 10 keeps the width. The integer division rounds down to 1/256 of a
    // character.
    units = units * factor / 10;
    sheet.ColumnWidths[column] = units / 256.0;
}

} // namespace qelm
