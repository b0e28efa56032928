// How the vehicle use list answers the mouse and the zoom: expand boxes, selecting activities of the
// shown slot, the detail strip and the hints under the pointer, and zooming about the centre.
#include "archive/drivers_table.h"
#include "controls/jaqo_label.h"
#include "controls/skin_images.h"
#include "controls/zeq_label.h"
#include "driverviews/bar_rows.h"
#include "driverviews/hint_texts.h"
#include "driverviews/use_list_borders.h"
#include "evaluation/vehicle_day.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/view_zoom.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace qelm {
namespace {

constexpr int RowIndent = BarRowIndent;

std::string ActivityName(const TVehicleEventData& e) {
    switch (e.Kind) {
    case vekDriving:
        return LangText(1095);
    case vekWork:
        return LangText(1097);
    case vekAvailability:
        return LangText(1098);
    case vekRest:
        return LangText(e.DurationSeconds / 60 < 60 ? 1096 : 1458);
    default:
        return LangText(1405);
    }
}

std::string DriverText(const std::string& key) {
    const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    return LangText(1105) + ": " + (driver ? driver->FirstNames + " " + driver->Surname : LangText(1405));
}

int Moment(const vehact::TActListActivity& node) {
    return node.DayNode->Day->DayNumber * 1440 + node.Entry->StartMinute;
}

} // namespace

void TVehUseList::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool isDouble, int x,
                            int y) {
    ArmedRow = -1;
    if (button == Qt::RightButton) {
        Anchor = nullptr;
        if (FColorActivities)
            ClearSelection();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    ApplyZoom();
    const int row = RowAt(y);
    if (row < 0 || Rows[row].Key.empty())
        return;
    const char kind = Rows[row].Key[0];
    if (isDouble) {
        if ((kind == '2' && x > 17) || (kind == '1' && x > 33))
            ToggleRow(row);
        return;
    }
    if (InExpandBox(kind, x, y - RowTop(row)))
        ArmedRow = row;
    else if (kind == '|')
        ClickBar(row, x, shift);
}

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
    const int p = x - RowIndent;
    if (!FColorActivities || !day || p < b.BarLeft || p > b.BarRight)
        return;
    vehact::TActListActivity* hit = ActivityAt(*day, MinuteAt(p - b.BarLeft));
    if (!hit)
        return;
    if (shift == Qt::ShiftModifier && Anchor) {
        SelectRangeBetween(*Anchor, *hit);
        return;
    }
    if (!hit->Visible)
        return;
    if (FPaintCoDrivers)
        hit->Selected = !hit->Selected;
    else
        hit->SetSelected(!hit->Selected);
    Anchor = hit;
    if (vehact::TActListSelection* list = ShownSelection()) {
        if (hit->Selected)
            list->push_back(hit);
        else
            std::erase(*list, hit);
    }
    RedrawRow(row);
    UpdateSelectionSummary();
}

void TVehUseList::SelectRangeBetween(const vehact::TActListActivity& a, const vehact::TActListActivity& b) {
    if (!Tree)
        return;
    const bool aFirst = Moment(a) <= Moment(b);
    const vehact::TActListActivity& from = aFirst ? a : b;
    const vehact::TActListActivity& to = aFirst ? b : a;
    int fy = 0, fm = 0, fd = 0, ty = 0, tm = 0, td = 0;
    DecodeDate(from.DayNode->Day->DayNumber, fy, fm, fd);
    DecodeDate(to.DayNode->Day->DayNumber, ty, tm, td);
    Tree->SelectRange(FPaintCoDrivers ? vehact::alsCoDriver : vehact::alsDriver, fy, fm, fd,
                      from.Entry->StartMinute, ty, tm, td, to.Entry->StartMinute);
    repaint();
}

void TVehUseList::ClearSelection() {
    UnmarkSelection(ShownSelection(), !FPaintCoDrivers);
    repaint();
}

void TVehUseList::MouseUp(int x, int y) {
    ApplyZoom();
    const int row = RowAt(y);
    if (row < 0 || Rows[row].Key.empty())
        return;
    const char kind = Rows[row].Key[0];
    if (kind == '2' || kind == '1') {
        if (row == ArmedRow && InExpandBox(kind, x, y - RowTop(row))) {
            ArmedRow = -1;
            ToggleRow(row);
        }
        return;
    }
    const TBorders& b = UseListBorders;
    const int p = x - RowIndent;
    if (kind != '|' || p < b.BarLeft || p > b.BarRight || !FColorActivities || !SelectionTipPending ||
        !Selection1 || !Selection2 || (Selection1->empty() && Selection2->empty()))
        return;
    SelectionTipPending = false;
    if (OnSelectionTip)
        OnSelectionTip(this);
}

void TVehUseList::MouseMove(int x, int y) {
    if (!DateTimeLabel || !ActivityLabel || !DurationLabel || !ActBeginLabel || !ActEndLabel || !DriverLabel)
        return;
    ApplyZoom();
    const TBorders& b = UseListBorders;
    const int p = x - RowIndent;
    const int row = RowAt(y);
    if (p < b.BarLeft || p > b.BarRight || y < 1 || y >= height() || row < 0) {
        MouseLeave();
        return;
    }
    const vehact::TActListDay* day = DayAt(row);
    if (!day || !isEnabled())
        return;
    const int position = p - b.BarLeft;
    ShowMarksHint(*day, position, p, RowTop(row) + RowHeight(row) + 1);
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
        if (left > position || position > left + width)
            continue;
        any = true;
        AppendHintLine(text, VehMarkHintLine(e, FPaintCoDrivers));
    }
    text = FinishHint(text);
    if (!any || text.empty()) {
        HideHint();
        return;
    }
    if (text == LastHint)
        return;
    LastHint = text;
    if (OnShowHint)
        OnShowHint(ScrollBox, x, y, text);
}

void TVehUseList::ShowDetails(const vehact::TActListDay& day, int minute) {
    const double moment = day.Day->DayNumber + minute / 1440.0;
    DateTimeLabel->SetCaption(FormatDateTime("dd.mm.yyyy - hh:nn", moment));
    const vehact::TActListActivity* hit = ActivityAt(day, minute);
    std::string activity, duration, begin, end, driver;
    if (hit && hit->Visible) {
        const TVehicleEventData& e = *hit->Entry;
        const int minutes = e.DurationSeconds / 60;
        activity = ActivityName(e);
        duration = LangText(1100) + ": " + MinutesToHourText(minutes, 4);
        begin = LangText(1693) + ": " + MinutesToHourText(e.StartMinute, 4);
        end = LangText(1694) + ": " + MinutesToHourText(e.StartMinute + minutes, 4);
        driver = DriverText(SlotKey(*hit));
    }
    ActivityLabel->SetCaption(activity);
    DurationLabel->SetCaption(duration);
    ActBeginLabel->SetCaption(begin);
    ActEndLabel->SetCaption(end);
    DriverLabel->SetCaptionUTF8(driver);
    LayOutDetails();
}

void TVehUseList::LayOutDetails() {
    QWidget* labels[6] = {DateTimeLabel, ActivityLabel, DurationLabel,
                          ActBeginLabel, ActEndLabel,   DriverLabel};
    const bool filled[5] = {!DateTimeLabel->Caption().empty(), !ActivityLabel->Caption().empty(),
                            !DurationLabel->Caption().empty(), !ActBeginLabel->Caption().empty(),
                            !ActEndLabel->Caption().empty()};
    for (int i = 1; i < 6; ++i) {
        const QWidget* previous = labels[i - 1];
        const int left = filled[i - 1] ? previous->x() + previous->width() + 16 : previous->x();
        labels[i]->move(left, labels[i]->y());
    }
}

void TVehUseList::HideHint() {
    LastHint.clear();
    if (OnHideHint)
        OnHideHint(this);
}

void TVehUseList::MouseLeave() {
    if (!isEnabled() || !DateTimeLabel)
        return;
    std::string text;
    if (int(Rows.size()) > 0) {
        text = LangText(3024);
        if (!Selection1 || Selection1->empty())
            text += " " + LangText(3025);
    }
    DateTimeLabel->SetCaption(text);
    for (TZeqLabelBase* label : {ActivityLabel, DurationLabel, ActBeginLabel, ActEndLabel})
        if (label) {
            label->SetCaption(std::string());
            label->move(0, label->y());
        }
    if (DriverLabel) {
        DriverLabel->SetCaptionUTF8({});
        DriverLabel->move(0, DriverLabel->y());
    }
}

void TVehUseList::UpdateSelectionSummary() {
    SignalSelectionSums(SumSelection(FColorActivities ? ShownSelection() : nullptr, false,
                                     [](const auto& e) { return e.DurationSeconds / 60; }));
}

void TVehUseList::SetZoom(int step) {
    if (step == FZoom)
        return;
    FZoom = step;
    ApplyZoom();
    FitWidth();
    // Painted once the box has moved to the new centre, not before at the old position too.
    update();
}

void TVehUseList::ZoomIn() {
    if (FZoom < UseListMaxZoom)
        ZoomKeepingCentre(FZoom + 1);
}

void TVehUseList::ZoomOut() {
    if (FZoom > 1)
        ZoomKeepingCentre(FZoom - 1);
}

void TVehUseList::ZoomKeepingCentre(int step) {
    ZoomAboutCentre(ScrollBox, *this, [&] { SetZoom(step); });
}

} // namespace qelm
