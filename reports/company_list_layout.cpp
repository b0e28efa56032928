/*
 * Turns paper size, character height and row count into integer positions for lists and sheets,
 * without drawing or keeping state. The kind selects margins and title step; h scales the title,
 * row and sheet steps. Factors multiply before dividing, because 13 / 10 alone would be 1.
 */
#include "reports/company_list_layout.h"

namespace qelm {
namespace {

constexpr int Mm = 10;

} // namespace

bool IsSheetKind(int kind) {
    return kind == clkDriverSheets || kind == clkVehicleSheets || kind == clkOneDriver ||
           kind == clkOneVehicle;
}

bool HasWideLeftMargin(int kind) {
    return kind == clkBirthdays || IsSheetKind(kind);
}

TRect ListFrame(int paperWidth, int paperHeight, int kind) {
    return {(HasWideLeftMargin(kind) ? 25 : 15) * Mm, 15 * Mm, paperWidth - 10 * Mm, paperHeight - 15 * Mm};
}

// Rounds points * 254 / 72 to the nearest integer: 9 points are 31.75 and give 32.
int LineHeight(int points) {
    return (points * 254 * 2 + 72) / 144;
}

int TitleStep(int kind, int h) {
    if (kind == clkBirthdays)
        return h + 3;
    return IsSheetKind(kind) ? h * 13 / 10 : h;
}

TRect TitleBlock(const TRect& frame, int step) {
    return {frame.Left, frame.Top, frame.Right, frame.Top + 2 * step + 3 * Mm};
}

int RowPitch(int h, int rows) {
    struct TStep {
        int FromRows;
        int Factor;
    };
    // The first match wins, so thresholds must descend; 72 rows at h 28 give 336 / 10 = 33.
    static constexpr TStep Steps[] = {{84, 10}, {77, 11}, {70, 12}, {65, 13}, {60, 14}};
    for (const TStep& step : Steps)
        if (rows >= step.FromRows)
            return h * step.Factor / 10;
    return h * 15 / 10;
}

// From left 150, widths 10 and 20 give 150 to 250, 270 to 470 and a last column from 490.
std::vector<TColumn> LayColumns(int left, int right, std::span<const int> widthsMm) {
    std::vector<TColumn> columns;
    int x = left;
    for (int width : widthsMm) {
        columns.push_back({x, x + width * Mm});
        x += (width + 2) * Mm;
    }
    columns.push_back({x, right});
    return columns;
}

int BirthdayPoints(int rows) {
    return rows < 25 ? 10 : 8;
}

TSheetMeasures SheetMeasures(bool vehicle, int h, int right, int anchor) {
    TSheetMeasures m;
    m.Line = h * 13 / 10;
    m.Bar = h * 13 / 10;
    m.TitleGap = m.Line * 13 / 10;
    m.SectionGap = h * (vehicle ? 20 : 25) / 10;
    const int width = (vehicle ? 67 : 50) * Mm, height = (vehicle ? 50 : 67) * Mm;
    m.Photo = {right - width, anchor, right, anchor + height};
    const int below = (vehicle ? 53 : 69) * Mm;
    m.Frame = {right - width - 3 * Mm, anchor - 3 * Mm, right + 3 * Mm, anchor + below};
    return m;
}

int RemarkBoxHeight(int y, int bottom, int textHeight) {
    if (textHeight <= 0)
        return bottom - y;
    // Adds a line even on an exact fit: 90 or 100 left at text height 30 both give 120.
    return textHeight * ((bottom - y) / textHeight + 1);
}

} // namespace qelm
