/*
 * Shows a vehicle's activity tree as a calendar of year bands and month rows, each month with a
 * cell for every day. The tree builds the rows, and the first character of a row's key tells its
 * kind: '2' for a year, '1' for a month, an empty key for a gap. Row height, node casts and
 * painting all go by that key. Changes to the marks or the usage settings leave the rows alone and
 * only repaint.
 */
#include "activityviews/view_canvas.h"
#include "vehicleviews/veh_cal_list.h"

#include "controls/skin_images.h"
#include "driverviews/bar_rows.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "startup/code_tables.h"
#include "startup/look_values.h"

#include <algorithm>

namespace qelm {

// PaintDayCell looks up its mark positions in IconOffsets, so the table has to be filled before
// the first paint.
TVehCalList::TVehCalList(QWidget* owner) : TCalListView(owner) {
    IconOffsets = ComputeIconOffsets(CellWidth());
    PrintIconOffsets = ComputePrintIconOffsets();
}

TVehCalList::~TVehCalList() = default;

// Keeps pointers to the tree and the selection inside `details` and copies neither, so `details`
// must outlive this view's use of them, until Clear or the next call. Rows, selection and anchor
// are replaced together between BeginUpdate and EndUpdate.
void TVehCalList::SetVehicleData(const TVehicleData&, TVehicleDetailsData& details, bool oldestFirst,
                                 double from, double to) {
    BeginUpdate();
    Rows.clear();
    Tree = &details.ActListData;
    Tree->BuildCalendarRows(Rows, oldestFirst, from, to);
    Selection1 = &Tree->Selection;
    Anchor = nullptr;
    EndUpdate();
}

// The pointers are reset before AfterRowsCleared runs, so nothing it calls finds the old tree
// through them.
void TVehCalList::Clear() {
    Rows.clear();
    Selection1 = nullptr;
    Anchor = nullptr;
    Tree = nullptr;
    AfterRowsCleared();
}

// The member pointer lets one setter serve the Drive, Work and Avail flags. An unchanged value
// causes no repaint.
void TVehCalList::SetUsage(bool TVehUsage::*flag, bool value) {
    if (FUsage.*flag == value)
        return;
    FUsage.*flag = value;
    repaint();
}

void TVehCalList::SetUsageBreakLimit(int value) {
    if (FUsage.BreakLimit == value)
        return;
    FUsage.BreakLimit = value;
    repaint();
}

// Sets everything at once, so a change of many settings costs one repaint instead of one for each.
void TVehCalList::SetAllSections(bool faults, bool events, bool overspeedings, bool ferryTrain, bool controls,
                                 bool downloads, bool locks, bool usageDrive, bool usageWork, bool usageAvail,
                                 int breakLimit) {
    FSections = {.ShowFaults = faults,
                 .ShowEvents = events,
                 .ShowFerryTrain = ferryTrain,
                 .ShowControls = controls,
                 .ShowOverspeedings = overspeedings,
                 .ShowDownloads = downloads,
                 .ShowLocks = locks};
    // Filled by position, so the order must match the fields of TVehUsage.
    FUsage = {usageDrive, usageWork, usageAvail, breakLimit};
    repaint();
}

int TVehCalList::RowHeight(int row) const {
    if (row < 0 || row >= int(Rows.size()))
        return 0;
    const std::string& key = Rows[row].Key;
    // Tested before the node, because a gap has a height of its own whatever its node is.
    if (key.empty())
        return EmptyRowHeight;
    const TActListEntry* node = Rows[row].Node;
    // A hidden row stays in Rows with height 0, so row indexes don't shift when a node is hidden.
    if (!node || !node->Visible)
        return 0;
    return key[0] == '2' ? 32 : key[0] == '1' ? 66 : 0;
}

// The cast is valid only because a key starting with '1' marks a month node; null for any other
// row or an index out of range.
const vehact::TActListMonth* TVehCalList::MonthAt(int row) const {
    if (row < 0 || row >= int(Rows.size()) || !Rows[row].Key.starts_with('1'))
        return nullptr;
    return static_cast<const vehact::TActListMonth*>(Rows[row].Node);
}

// Days count from 1, the array from 0. The result can be null for a day within the month as well,
// so callers must test it.
vehact::TActListDay* TVehCalList::DayNodeOf(const vehact::TActListMonth& month, int day) const {
    return day >= 1 && day <= month.DayCount ? month.Days[std::size_t(day - 1)].get() : nullptr;
}

int TVehCalList::PaintRow(TCanvas& c, int row, const TRect& r) {
    const int needed = CalRowWidth(CellWidth());
    // A row out of view is not drawn but still reports its width.
    if (r.Bottom < 0 || r.Top > height())
        return needed;
    c.Font = Font;
    BeginCalRow(c, row, r);
    if (Rows[row].Key.starts_with('2')) {
        const auto& year = *static_cast<const vehact::TActListYear*>(Rows[row].Node);
        DrawBarYearBand(c, year.Expanded, year.Year, r);
    } else if (const vehact::TActListMonth* month = MonthAt(row)) {
        c.Font.Style = fsBold;
        c.Font.Color = clBlack;
        c.Brush.Style = bsClear;
        c.TextOut(32, r.Top + 5, ToQString(MonthName(month->Month)) + ' ' + QString::number(month->Year));
        c.Font.Style = 0;
        for (int d = 1; d <= month->DayCount; ++d)
            PaintDayCell(c, *month, d, r.Top);
    }
    return needed;
}

// Paints from the back to the front: background, day number, marks, then the grade bar.
void TVehCalList::PaintDayCell(TCanvas& c, const vehact::TActListMonth& month, int d, int top) {
    const int w = CellWidth();
    const int x0 = CalCellsLeft + w * (d - 1);
    const vehact::TActListDay* node = DayNodeOf(month, d);
    // Taken from the date, since a day without a node has no weekday of its own to offer.
    const int dayOfWeek = DayOfTheWeek(EncodeDate(month.Year, month.Month, d));
    c.Pen = {clGray, 1, psSolid};
    c.Brush = {VehCalCellColor(FColors, node, dayOfWeek, true), bsSolid};
    // One pixel wider than the distance between cells, so neighbouring cells share a border line.
    c.Rectangle(x0, top + 19, x0 + w + 1, top + 60);
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    const QString number = QString::number(d);
    c.TextOut(x0 + (w + 1 - c.TextWidth(number)) / 2, top + 19, number);
    if (!node || !node->Day)
        return;
    const TVehicleDay& day = *node->Day;
    const std::vector<int> marks = VehCalDayMarks(day, FSections);
    // The offsets are looked up by the number of marks drawn, so it is limited before the lookup.
    // Marks beyond the limit are dropped from the end.
    const int n = std::min<int>(int(marks.size()), CalMaxSymbols);
    for (int i = 0; i < n; ++i)
        SkinImages().SmallSkinImages.Draw(c, x0 + IconOffsets[n][i], top + 32, marks[i]);
    // Left only after the marks are drawn, so the fault mark of such a day still shows, but no bar
    // claims a grade for it.
    if (day.HasNoActivityData())
        return;
    // The bar has the same size at every grade; only its colour tells the grade. 540 minutes blend
    // at 540 / 720 = 0.75 in the lower half.
    const TColor bar = VehGradeColor(VehGradeMinutes(day, FUsage));
    c.Brush = {bar, bsSolid};
    c.Pen = {bar, 1, psSolid};
    c.Rectangle(x0 + 1, top + 47, x0 + w, top + 59);
}

} // namespace qelm
