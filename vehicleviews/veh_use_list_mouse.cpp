// How the vehicle use list answers the mouse and the zoom: expand boxes, selecting activities of the
// shown slot, the detail strip and the hints under the pointer, and zooming about the centre.
#include "activityviews/select_between.h"
#include "activityviews/use_detail_strip.h"
#include "activityviews/use_list_borders.h"
#include "activityviews/view_zoom.h"
#include "archive/drivers_table.h"
#include "controls/jaqo_label.h"
#include "controls/skin_images.h"
#include "controls/zeq_label.h"
#include "driverviews/bar_rows.h"
#include "driverviews/hint_texts.h"
#include "evaluation/vehicle_day.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/tacho_time.h"
#include "vehicleviews/veh_use_list.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace qelm {
namespace {

constexpr int RowIndent = BarRowIndent;

// Falls back to a fixed text when the drivers table is not there or does not hold the key. Only
// the name goes through RichLiteral, as it is data and not a text of the program.
std::string DriverText(const std::string& key) {
    const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    return LangText(1105) + ": " +
           (driver ? RichLiteral(driver->FirstNames + " " + driver->Surname) : LangText(1405));
}

} // namespace

void TVehUseList::RightClick() {
    // The anchor goes in both colourings, but the selection is cleared only when colouring by
    // activity, the mode in which clicks select.
    Anchor = nullptr;
    if (FColorActivities)
        ClearSelection();
}

// Finds the shown slot's activity covering a minute, with the end excluded: a start of 600 and
// 5400 seconds cover 600 to 689, and 690 belongs to the next one. Anything under 60 seconds covers
// no minute and is never hit. Hidden activities are returned too, so callers test Visible
// themselves.
vehact::TActListActivity* TVehUseList::ActivityAt(const vehact::TActListDay& day, int minute) const {
    for (const auto& node : SlotRows(day)) {
        const TVehicleEventData& e = *node->Entry;
        if (IsVehActivity(e) && e.DurationSeconds > 0 && e.StartMinute <= minute &&
            minute < e.StartMinute + e.DurationSeconds / 60)
            return node.get();
    }
    return nullptr;
}

void TVehUseList::ClickBar(int row, int x, Qt::KeyboardModifiers shift) {
    const TBorders& b = UseListBorders;
    const vehact::TActListDay* day = DayAt(row);
    // x counts from the row's edge, while the borders count from the indent; MinuteAt in turn
    // wants the distance from the bar's left.
    const int p = x - RowIndent;
    if (!FColorActivities || !day || p < b.BarLeft || p > b.BarRight)
        return;
    vehact::TActListActivity* hit = ActivityAt(*day, MinuteAt(p - b.BarLeft));
    if (!hit)
        return;
    // The modifiers must equal Shift exactly, so Ctrl and Shift together act as a plain click. The
    // anchor stays where it was, and a second Shift click ranges from the same activity. This
    // comes before the Visible test, so a hidden activity can end a range.
    if (shift == Qt::ShiftModifier && Anchor) {
        SelectRangeBetween(*Anchor, *hit);
        return;
    }
    if (!hit->Visible)
        return;
    ToggleSelected(*hit, ShownSelection(), !FPaintCoDrivers);
    // The anchor moves with each plain click on a visible activity, also when the click has just
    // taken it out of the selection.
    Anchor = hit;
    RedrawRow(row);
    UpdateSelectionSummary();
}

void TVehUseList::SelectRangeBetween(const vehact::TActListActivity& a, const vehact::TActListActivity& b) {
    if (!Tree)
        return;
    const vehact::TActListSlot slot = FPaintCoDrivers ? vehact::alsCoDriver : vehact::alsDriver;
    // SelectBetween hands over both ends as year, month, day and minute, and the tree marks what
    // lies between them in the given slot. The range may span many days, hence the full repaint
    // instead of RedrawRow.
    SelectBetween(a, b, [&](int fy, int fm, int fd, int fromMinute, int ty, int tm, int td, int toMinute) {
        Tree->SelectRange(slot, fy, fm, fd, fromMinute, ty, tm, td, toMinute);
    });
    repaint();
}

void TVehUseList::ClearSelection() {
    UnmarkSelection(ShownSelection(), !FPaintCoDrivers);
    repaint();
}

void TVehUseList::BarReleased(int row, int x) {
    const TBorders& b = UseListBorders;
    const int p = x - RowIndent;
    if (Rows[row].Key[0] != '|' || p < b.BarLeft || p > b.BarRight || !FColorActivities || !SelectionTipPending ||
        !Selection1 || !Selection2 || (Selection1->empty() && Selection2->empty()))
        return;
    // Cleared before the handler runs, so a mouse release during the handler cannot bring the tip
    // up a second time.
    SelectionTipPending = false;
    if (OnSelectionTip)
        OnSelectionTip(this);
}

// Position counts from the left edge of the bar, unlike the x of ClickBar; x and y are just passed
// on to place the hint.
void TVehUseList::MoveOnBar(int row, int position, int x, int y) {
    const vehact::TActListDay* day = DayAt(row);
    if (!day)
        return;
    ShowMarksHint(*day, position, x, y);
    ShowDetails(*day, MinuteAt(position));
}

void TVehUseList::ShowMarksHint(const vehact::TActListDay& day, int position, int x, int y) {
    const int width = SkinImages().SmallSkinImages.Width();
    bool any = false;
    std::string text;
    for (const TVehicleDayEntry& entry : SlotEvents(*day.Day)) {
        const TVehicleEventData& e = *entry.Event;
        if (!VehHoverMark(e, FSections))
            continue;
        const int left = SymbolLeft(MinuteToX(e.StartMinute), width, UseListBorders.BarWidth);
        // Both edges count: a mark at 100 with a width of 16 answers from 100 to 116. Marks that
        // overlap each add their line to the same hint.
        if (left > position || position > left + width)
            continue;
        any = true;
        AppendHintLine(text, VehMarkHintLine(e, FPaintCoDrivers));
    }
    // Goes out on each move over a day, with an empty text when no mark lies under the pointer, so
    // the hint of the last mark does not linger.
    SendHint(any ? FinishHint(text) : std::string(), x, y);
}

void TVehUseList::ShowDetails(const vehact::TActListDay& day, int minute) {
    const vehact::TActListActivity* hit = ActivityAt(day, minute);
    TUseDetail detail;
    if (hit && hit->Visible) {
        const TVehicleEventData& e = *hit->Entry;
        detail = ActivityDetail(e.Kind, e.StartMinute, e.DurationSeconds / 60);
        detail.Whose = DriverText(SlotKey(*hit));
    }
    // The minute becomes a fraction of the day, 720 giving 0.5; 1440.0 keeps the division from
    // being cut to 0. The strip is shown without a hit too, with an empty detail, so the time
    // still follows the pointer.
    DetailStrip().Show(day.Day->DayNumber + minute / 1440.0, detail);
}

TUseDetailStrip TVehUseList::DetailStrip() const {
    return {DateTimeLabel, ActivityLabel, DurationLabel, ActBeginLabel, ActEndLabel, DriverLabel};
}

bool TVehUseList::AnySelected() const {
    return Selection1 && !Selection1->empty();
}

void TVehUseList::UpdateSelectionSummary() {
    // By driver there is no selection to sum, hence the null. Seconds are cut to whole minutes per
    // activity, so two of 90 seconds count as 1 + 1 = 2 minutes, not 3.
    SignalSelectionSums(SumSelection(FColorActivities ? ShownSelection() : nullptr, false,
                                     [](const auto& e) { return e.DurationSeconds / 60; }));
}

int TVehUseList::ZoomCentre() const {
    // The view can be far wider than the box when zoomed, so the centre is that of the visible
    // part.
    return ScrollBox ? ScrollBox->width() / 2 : 0;
}

TZoomSpan TVehUseList::ZoomSpan() const {
    return {0, width()};
}

} // namespace qelm
