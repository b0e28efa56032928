/*
 * Shows one driver's days as calendar rows and keeps those rows in step with the activity tree.
 * SetDriverData has the tree fill Rows, where key "2" marks a year and "1" a month; RowHeight and
 * PaintRow both branch on that key, so a new kind of row must be added to both. Painting runs from
 * the row to its day cells, each of which takes its colour, symbols and bar from the day's node.
 * Selection and RangeAnchor point into the tree and are replaced whenever the tree is.
 */
#include "driverviews/drv_cal_list.h"
#include "activityviews/view_canvas.h"

#include "activityviews/expander.h"
#include "controls/skin_images.h"
#include "driverviews/bar_rows.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "startup/code_tables.h"
#include "startup/look_values.h"

#include <algorithm>

namespace qelm {
namespace {} // namespace

TDrvCalList::TDrvCalList(QWidget* owner) : TCalListView(owner) {}

TDrvCalList::~TDrvCalList() = default;

void TDrvCalList::SetAllSections(bool faults, bool events, bool ferryTrain, bool infringements, bool controls,
                                 bool attests) {
    FSections = {.ShowFaults = faults,
                 .ShowEvents = events,
                 .ShowFerryTrain = ferryTrain,
                 .ShowControls = controls,
                 .ShowInfringements = infringements,
                 .ShowAttests = attests};
    repaint();
}

void TDrvCalList::SetDriverData(const TDriverData&, TDriverDetailsData& details, double fromDate,
                                double toDate, bool oldestTop, bool toLastData) {
    BeginUpdate();
    Rows.clear();
    ActList = details.ActivityTree.get();
    if (ActList)
        ActList->BuildCalendarRows(Rows, toLastData, oldestTop, fromDate, toDate);
    Selection = ActList ? &ActList->Selection : nullptr;
    // The anchor may be a node of the tree shown before, so a Shift click must not find it after
    // new data.
    RangeAnchor = nullptr;
    EndUpdate();
}

void TDrvCalList::Clear() {
    Rows.clear();
    Selection = nullptr;
    RangeAnchor = nullptr;
    ActList = nullptr;
    AfterRowsCleared();
}

// Gives 0 to rows that are hidden or have no node, so they stay in Rows without taking up room. A
// row with an empty key has the default height.
int TDrvCalList::RowHeight(int row) const {
    const TActTreeRow& r = Rows[std::size_t(row)];
    if (r.Key.empty())
        return DefaultRowHeight;
    if (!r.Node || !r.Node->Visible)
        return 0;
    return r.Key[0] == '2' ? 32 : r.Key[0] == '1' ? 66 : 0;
}

int TDrvCalList::PaintRow(TCanvas& c, int row, const TRect& r) {
    const int needed = CalRowWidth(CellWidth());
    // A row outside the widget is not drawn, but its width still counts.
    if (r.Bottom < 0 || r.Top > height())
        return needed;
    c.Font = Font;
    BeginCalRow(c, row, r);
    const TActTreeRow& rowData = Rows[std::size_t(row)];
    if (rowData.Key == "2")
        DrawYearRow(c, *static_cast<const TActListYear*>(rowData.Node), r);
    else if (rowData.Key == "1")
        DrawMonthRow(c, *static_cast<const TActListMonth*>(rowData.Node), r);
    return needed;
}

void TDrvCalList::DrawYearRow(TCanvas& c, const TActListYear& year, const TRect& r) {
    // MouseDown and MouseUp test for this box with fixed numbers, so moving it here means changing
    // them too.
    DrawExpander(c, 8, r.Top + 18, year.Expanded);
    if (year.Expanded) {
        c.Brush = {clGray, bsSolid};
        c.FillRect({21, r.Top + 14, r.Right, r.Bottom});
    }
    c.Font.Style = fsBold;
    c.Font.Color = year.Expanded ? clWhite : clBlack;
    c.Brush.Style = bsClear;
    c.TextOut(24, r.Top + 16, QString::number(year.Year));
}

void TDrvCalList::DrawMonthRow(TCanvas& c, const TActListMonth& month, const TRect& r) {
    c.Font.Style = fsBold;
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    c.TextOut(32, r.Top + 5, ToQString(MonthName(month.Month)) + ' ' + QString::number(month.Year));
    c.Font.Style = 0;
    for (int d = 1; d <= month.DayCount; ++d)
        DrawDayCell(c, month, d, r.Top);
}

void TDrvCalList::DrawDayCell(TCanvas& c, const TActListMonth& month, int d, int top) {
    const int w = CellWidth();
    // With cells 20 wide, day 3 starts 40 right of CalCellsLeft and is drawn to 61, overlapping
    // the start of day 4 at 60 so that neighbours share one border.
    const int x0 = CalCellsLeft + w * (d - 1);
    // Leaves out cells beside the visible band.
    if (x0 + w + 1 < FBandLeft || x0 > FBandRight)
        return;
    const TActListDay* node = month.DayNode(d);
    const TDriverDay* day = node ? node->Day : nullptr;
    const int dayOfWeek = DayOfTheWeek(EncodeDate(month.Year, month.Month, d));
    const TColor cell = CalCellColor(FColors, node, dayOfWeek, true);
    c.Pen = {clGray, 1, psSolid};
    c.Brush = {cell, bsSolid};
    c.Rectangle(x0, top + 19, x0 + w + 1, top + 60);
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    const QString number = QString::number(d);
    c.TextOut(x0 + (w + 1 - c.TextWidth(number)) / 2, top + 19, number);
    // A date without data ends here, with its shaded cell and number but no symbols or bar.
    if (!day)
        return;
    const std::vector<int> symbols = CalDaySymbols(*day, FSections, false);
    const int n = std::min<int>(int(symbols.size()), CalMaxSymbols);
    // The row of IconOffsets is chosen by the number of symbols, so n must be capped before it is
    // used as an index.
    for (int i = 0; i < n; ++i)
        SkinImages().SmallSkinImages.Draw(c, x0 + IconOffsets[n][i], top + 32, symbols[i]);
    TColor bar = 0;
    if (day->IsBlank() || !CalBarColor(*day, FSections.ShowAttests, bar))
        return;
    c.Brush = {bar, bsSolid};
    c.Pen = {bar, 1, psSolid};
    c.Rectangle(x0 + 1, top + 47, x0 + w, top + 59);
}

} // namespace qelm
