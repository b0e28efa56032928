/*
 * Prints a blank form for recording activities by hand, one page per chosen vehicle, with just the
 * vehicle's name filled in. BuildVehMan looks up the vehicles, sets the job title and starts the
 * pages; DrawVehMan draws one page through TManualEntryPage. TManualEntryLayout turns the size of
 * a millimetre and the page width into positions, and the page draws its blocks on the numbered
 * rows from it. The title comes before UseBodyStyle, which sets the font, pen and brush that the
 * later blocks rely on.
 */
#include "reports/manual_entry_form.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/attest_pictograms.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <QApplication>
#include <cmath>

namespace qelm {

namespace {

constexpr int TitleText = 1943;
constexpr TColor TitleGrey = 0xE1E1E1;
// Quarter hours of one grid: 48 make 12 hours, so the two grids cover a day.
constexpr int GridColumns = 48;
// These are the first activity rows. A grid also uses the row above for its hour numbers, so the
// grids fill rows 3 to 6 and 7 to 10, the place rows are 11 and 12, and the odometer box spans 13
// to 16. Moving one block means moving those below it.
constexpr int FirstGridRow = 4;
constexpr int SecondGridRow = 8;
constexpr int OdometerRow = 13;
constexpr int RemarksRow = 17;

QString Text(int number) {
    return ToQString(LangText(number));
}

// Holds the function instead of the bitmap, so a pictogram is fetched when it is drawn.
struct TActivityLabel {
    const char* Number;
    const TBitmap& (*Pictogram)();
};

// The order serves both the grid rows and the totals, and the numbers reappear in
// DrawExplanations, so the three must stay in step.
const TActivityLabel ActivityLabels[] = {
    {"5.", &RestPictogram}, {"6.", &DrivingPictogram}, {"7.", &AvailabilityPictogram}};

class TManualEntryPage {
public:
    explicit TManualEntryPage(TPrintPreview& preview)
        : FCanvas(preview.Canvas()),
          FL(TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X, preview.PaperWidth()) {}

    void Draw(const TVehicleData& vehicle) {
        FCanvas.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
        DrawTitle();
        UseBodyStyle();
        DrawHeaderRows(vehicle);
        DrawGrid(FirstGridRow, 1);
        DrawGrid(SecondGridRow, 13);
        DrawPlaceRows();
        DrawTotalsBlock();
        DrawExplanations();
    }

private:
    // Centres by the height of a fixed sample, so texts in the same row share one height whatever
    // letters they hold.
    int TextTop(int rowTop) const { return rowTop + (FL.RowHeight - FCanvas.TextHeight("Wtpq")) / 2; }
    void CellText(int cellLeft, int rowTop, const QString& text) {
        FCanvas.TextOut(cellLeft + FL.Mm, TextTop(rowTop), text);
    }
    void Cell(int left, int rowTop, int right) {
        FCanvas.Rectangle(left, rowTop, right, rowTop + FL.RowHeight);
    }
    void FullRow(int row) { Cell(FL.Left, FL.RowTop(row), FL.Right); }
    void SetPoints(int points) { FCanvas.Font.SetSize(points); }

    // The title keeps the face the page starts with.
    void DrawTitle() {
        FCanvas.Pen = {TitleGrey, 1, psSolid};
        FCanvas.Brush = {TitleGrey, bsSolid};
        FCanvas.Rectangle(FL.Left, FL.Top, FL.Right, FL.Top + 15 * FL.Mm);
        FCanvas.Brush.Style = bsClear;
        FCanvas.Font.Color = clWhite;
        FCanvas.Font.Style = fsBold;
        SetPoints(20);
        const QString title = Text(TitleText);
        const int x = FL.Left + (FL.Right - FL.Left - FCanvas.TextWidth(title)) / 2;
        FCanvas.TextOut(x, FL.Top + (15 * FL.Mm - FCanvas.TextHeight("Wtpq")) / 2, title);
    }

    void UseBodyStyle() {
        FCanvas.Font.Name = UiFontName;
        FCanvas.Font.Style = 0;
        FCanvas.Font.Color = clBlack;
        SetPoints(9);
        FCanvas.Pen = {clBlack, FL.Pen, psSolid};
        FCanvas.Brush.Style = bsClear;
    }

    void DrawHeaderRows(const TVehicleData& vehicle) {
        const QString captions[] = {"1. " + Text(1081) + ", " + Text(1080), "2. " + Text(1356),
                                    "3. " + Text(3205), "4. " + Text(1077)};
        for (int row = 1; row <= 2; ++row)
            for (int cell = 1; cell <= 4; ++cell) {
                const TRect r = FL.HeaderCell(row, cell);
                FCanvas.Rectangle(r);
                // The first row holds the captions; the second stays empty for writing, apart from
                // the vehicle's name put into its second cell afterwards.
                if (row == 1)
                    CellText(r.Left, r.Top, captions[cell - 1]);
            }
        CellText(FL.HeaderCell(2, 2).Left, FL.RowTop(2), ToQString(vehicle.DisplayName()));
    }

    void ActivityLabel(int cellLeft, int rowTop, const TActivityLabel& label) {
        CellText(cellLeft, rowTop, label.Number);
        const int top = rowTop + (FL.RowHeight - 4 * FL.Mm) / 2;
        const int left = cellLeft + 5 * FL.Mm;
        FCanvas.StretchDraw({left, top, left + 4 * FL.Mm, top + 4 * FL.Mm}, label.Pictogram());
    }

    // The number row, the three activity rows and the quarter-hour lines, drawn as outlines of
    // every other column.
    void DrawGrid(int firstActivityRow, int firstHour) {
        FullRow(firstActivityRow - 1);
        for (int i = 0; i < 3; ++i) {
            FullRow(firstActivityRow + i);
            ActivityLabel(FL.Left, FL.RowTop(firstActivityRow + i), ActivityLabels[i]);
        }
        const int top = FL.RowTop(firstActivityRow);
        // Rows overlap by one pen width, so three rows measure 3 * (60 - 3) + 3 = 174 units when a
        // millimetre is 10.
        const int bottom = top + 3 * (FL.RowHeight - FL.Pen) + FL.Pen;
        for (int i = 0; i < GridColumns; i += 2)
            FCanvas.Rectangle(FL.GridLineX(i), top, FL.GridLineX(i + 1) + FL.Pen, bottom);
        SetPoints(8);
        const int numberTop = top - (FL.RowHeight + 4 * FL.Pen - FCanvas.TextHeight("0123456789"));
        for (int hour = 0; hour < 12; ++hour) {
            const QString number = QString::number(firstHour + hour);
            // The middle of the hour's last quarter: number 1 is centred 3.5 quarters into the
            // grid, just before the line where the first hour ends.
            const double centre = FL.Left + 40 * FL.Mm + (4 * hour + 3.5) * FL.QuarterWidth();
            FCanvas.TextOut(int(std::lround(centre)) - FCanvas.TextWidth(number) / 2, numberTop, number);
        }
        // Back to the body size, which the blocks after the grid expect.
        SetPoints(9);
    }

    void DrawPlaceRows() {
        FullRow(11);
        CellText(FL.Left, FL.RowTop(11), "8. " + Text(3206) + ":");
        CellText((FL.Left + FL.Right) / 2, FL.RowTop(11), "9. " + Text(3207) + ":");
        FullRow(12);
        const QString hours = Text(3208);
        CellText(FL.Right - 50 * FL.Mm + (50 * FL.Mm - FCanvas.TextWidth(hours)) / 2, FL.RowTop(12), hours);
    }

    // The label and hours cells right of the odometer and remarks boxes.
    void SideCells(int row, const TActivityLabel* label) {
        // Starts one pen width to the left so that its border falls on that of the box beside it;
        // the second cell overlaps the first in the same way. A null label leaves the cell blank
        // for writing.
        const int labelLeft = FL.Right - 90 * FL.Mm - FL.Pen;
        Cell(labelLeft, FL.RowTop(row), labelLeft + 40 * FL.Mm);
        Cell(labelLeft + 40 * FL.Mm - FL.Pen, FL.RowTop(row), FL.Right);
        if (label)
            ActivityLabel(labelLeft, FL.RowTop(row), *label);
    }

    void DrawTotalsBlock() {
        const int boxRight = FL.Right - 90 * FL.Mm;
        const int odometerTop = FL.RowTop(OdometerRow);
        // Four rows share three borders, hence 4 * 60 - 3 * 3 = 231 units when a millimetre is 10,
        // level with the bottom of the fourth pair of side cells.
        FCanvas.Rectangle(FL.Left, odometerTop, boxRight, odometerTop + 4 * FL.RowHeight - 3 * FL.Pen);
        for (int i = 0; i < 4; ++i)
            SideCells(OdometerRow + i, i < 3 ? &ActivityLabels[i] : nullptr);
        const QString captions[] = {Text(3211) + ":", Text(3210) + ":", Text(3212) + ":"};
        for (int line = 0; line < 3; ++line) {
            const int y = odometerTop + FL.RowHeight / 2 + line * 6 * FL.Mm;
            if (line == 0)
                FCanvas.TextOut(FL.Left + FL.Mm, y, "10. " + Text(1099));
            FCanvas.TextOut(FL.Left + 41 * FL.Mm, y, captions[line]);
            FCanvas.TextOut(FL.Left + 111 * FL.Mm, y, "km");
        }
        const int remarksTop = FL.RowTop(RemarksRow);
        FCanvas.Rectangle(FL.Left, remarksTop, boxRight, remarksTop + 2 * FL.RowHeight - FL.Pen);
        CellText(FL.Left, remarksTop, Text(3209));
        SideCells(RemarksRow, nullptr);
        SideCells(RemarksRow + 1, nullptr);
    }

    void DrawExplanations() {
        SetPoints(8);
        const int top = FL.RowTop(RemarksRow + 1) + FL.RowHeight - FL.Pen + 6 * FL.Mm;
        const QString caption = Text(3213) + ":";
        FCanvas.TextOut(FL.Left + FL.Mm, top, caption);
        // Measured with the caption and two blanks, so the three lines start in one column to the
        // right of it.
        const int x = FL.Left + FL.Mm + FCanvas.TextWidth(caption + "  ");
        const QString lines[] = {"5. = " + Text(3214), "6. = " + Text(1056), "7. = " + Text(3215)};
        for (int i = 0; i < 3; ++i)
            FCanvas.TextOut(x, top + i * 6 * FL.Mm, lines[i]);
    }

    TCanvas& FCanvas;
    TManualEntryLayout FL;
};

} // namespace

TManualEntryLayout::TManualEntryLayout(int mm, int pageWidth)
    : Mm(mm), Pen(mm / 3), RowHeight(6 * mm), Left(25 * mm), Top(25 * mm), Right(pageWidth - 25 * mm) {}

int TManualEntryLayout::RowTop(int row) const {
    // Rows count from 1 and step by the height less the pen, so neighbours share a border. With a
    // millimetre of 10, row 1 lies at 500 and row 2 at 557.
    return Top + 25 * Mm + (row - 1) * (RowHeight - Pen);
}

// Cells count from 1 to 4. The first three have fixed widths and the fourth runs to the right
// margin. With a millimetre of 10 they start at 250, 1147, 1694 and 2241, each one pen width
// inside its neighbour.
TRect TManualEntryLayout::HeaderCell(int row, int cell) const {
    const int widths[] = {90 * Mm, 55 * Mm, 55 * Mm};
    int left = Left;
    for (int i = 1; i < cell; ++i)
        left += widths[i - 1] - Pen;
    const int right = cell == 4 ? Right : left + widths[cell - 1];
    return {left, RowTop(row), right, RowTop(row) + RowHeight};
}

double TManualEntryLayout::QuarterWidth() const {
    // Stays fractional on purpose: a grid 2070 units wide has quarters of 43.125, and whole
    // quarters of 43 would end 6 units short.
    return double(Right - (Left + 40 * Mm)) / GridColumns;
}

int TManualEntryLayout::GridLineX(int i) const {
    // Rounds the full distance from the grid's start, so rounding errors don't add up from line to
    // line.
    return Left + 40 * Mm + int(std::lround(i * QuarterWidth()));
}

void DrawVehMan(TPrintPreview& preview, const TVehicleData& vehicle) {
    TManualEntryPage(preview).Draw(vehicle);
}

void TReportData::BuildVehMan(TPrintPreview& preview) {
    // Tells the first vehicle found, not the first in the list: an entry that isn't found is
    // skipped and must not cause an empty page or a missing job title.
    bool first = true;
    for (int i = 0; i < Vehicles.Count(); ++i) {
        const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(Vehicles[i]) : nullptr;
        if (!vehicle)
            continue;
        if (first) {
            // Goes by the number chosen, not the number found: one vehicle puts its name into the
            // title, several put the current time there.
            const std::string suffix = Vehicles.Count() == 1
                                           ? vehicle->DisplayName()
                                           : FormatDateTime("yyyy-mm-dd-hh-nn-ss", CurrentTime());
            preview.PrintJobTitle = LangText(TitleText) + " - " + suffix;
        } else {
            preview.NewPage();
        }
        first = false;
        DrawVehMan(preview, *vehicle);
        // Lets the window repaint during a long run while mouse and keyboard input waits, so the
        // user can't start something else in between.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace qelm
