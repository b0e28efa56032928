// How the driver use list answers the mouse and the zoom: expand boxes, selecting activities, the
// detail strip and the hints under the pointer, the attestation click and zooming about the centre.
#include "archive/attest_kinds.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "controls/jaqo_label.h"
#include "controls/skin_images.h"
#include "controls/zeq_label.h"
#include "driverviews/bar_rows.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/hint_texts.h"
#include "driverviews/use_list_borders.h"
#include "evaluation/day_passes.h"
#include "evaluation/driver_day.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qelm {
namespace {

constexpr int RowIndent = BarRowIndent;

TActListDay* DayOf(const TActTreeRow& row) {
    return row.Key.starts_with('|') ? static_cast<TActListDay*>(row.Node) : nullptr;
}

bool Under(const TDriverEventData& e, int minute) {
    return e.DurationSeconds > 0 && e.StartMinute <= minute && minute < e.StartMinute + e.DurationMinutes;
}

std::string ActivityName(const TDriverEventData& e) {
    switch (e.Kind) {
    case dekDriving:
        return LangText(1095);
    case dekWork:
        return LangText(1097);
    case dekAvailability:
        return LangText(1098);
    case dekRest:
        return LangText(e.DurationMinutes < 60 ? 1096 : 1458);
    default:
        return LangText(1405);
    }
}

std::string VehicleText(const TActListActivity& node) {
    const std::string caption = LangText(1109) + ": ";
    if (node.VehicleKey.empty() || node.VehicleKey == NoVehicleKey)
        return caption + LangText(1405);
    if (node.VehicleKey == ManualEntryVehicleKey)
        return LangText(2028);
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(node.VehicleKey) : nullptr;
    if (!vehicle)
        return caption + LangText(1405);
    std::string text = caption + vehicle->DisplayName();
    if (node.Entry->OutOfScope)
        text += ", " + LangText(2191);
    return text;
}

void SetLabel(TZeqLabelBase* label, const std::string& text) {
    label->SetCaption(text);
}

} // namespace

void TDrvUseList::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool isDouble, int x,
                            int y) {
    PressedBoxRow = -1;
    PressedAttest = nullptr;
    if (button == Qt::RightButton) {
        RangeAnchor = nullptr;
        if (FColorByActivity)
            ClearSelection();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    ApplyZoom();
    const int row = RowAt(y);
    if (row < 0 || Rows[std::size_t(row)].Key.empty())
        return;
    if (isDouble) {
        DoubleClick(row, x);
        return;
    }
    const char kind = Rows[std::size_t(row)].Key[0];
    if (InExpandBox(kind, x, y - RowTop(row)))
        PressedBoxRow = row;
    else if (kind == '|')
        ClickBar(row, x, shift);
}

void TDrvUseList::DoubleClick(int row, int x) {
    const char kind = Rows[std::size_t(row)].Key[0];
    if ((kind == '2' && x > 17) || (kind == '1' && x > 33))
        ToggleRow(row);
}

void TDrvUseList::ClickBar(int row, int x, Qt::KeyboardModifiers shift) {
    const TBorders& b = UseListBorders;
    TActListDay* day = DayOf(Rows[std::size_t(row)]);
    const int p = x - RowIndent;
    if (!day || p < b.BarLeft || p > b.BarRight)
        return;
    const int minute = MinuteAt(p - b.BarLeft);
    TActListActivity* hit = nullptr;
    for (const auto& node : day->Rows) {
        if (!Under(*node->Entry, minute))
            continue;
        if (node->Entry->Kind <= dekUnknown) {
            hit = node.get();
            break;
        }
        if (node->Entry->Kind == dekAttested) {
            PressedAttest = node.get();
            return;
        }
    }
    if (!FColorByActivity || !hit)
        return;
    if (shift == Qt::ShiftModifier && RangeAnchor) {
        SelectRange(*RangeAnchor, *hit);
        return;
    }
    if (!hit->Visible)
        return;
    hit->SetSelected(!hit->Selected);
    RangeAnchor = hit;
    if (Selection) {
        if (hit->Selected)
            Selection->push_back(hit);
        else if (const auto found = std::find(Selection->begin(), Selection->end(), hit);
                 found != Selection->end())
            Selection->erase(found);
    }
    RedrawRow(row);
    UpdateSelectionSummary();
}

void TDrvUseList::MouseUp(int x, int y) {
    ApplyZoom();
    const int row = RowAt(y);
    if (row < 0 || Rows[std::size_t(row)].Key.empty())
        return;
    const char kind = Rows[std::size_t(row)].Key[0];
    if (kind == '2' || kind == '1') {
        if (InExpandBox(kind, x, y - RowTop(row)) && row == PressedBoxRow) {
            PressedBoxRow = -1;
            ToggleRow(row);
        }
        return;
    }
    const TActListDay* day = DayOf(Rows[std::size_t(row)]);
    const TBorders& b = UseListBorders;
    const int p = x - RowIndent;
    if (!day || p < b.BarLeft || p > b.BarRight)
        return;
    if (PressedAttest) {
        const int minute = MinuteAt(p - b.BarLeft);
        for (const auto& node : day->Rows)
            if (node.get() == PressedAttest && Under(*node->Entry, minute) && OnAttestClick)
                OnAttestClick(DriverKey, day->Day->DayNumber);
        return;
    }
    const bool selected = (Selection && !Selection->empty()) || (DaySelection && !DaySelection->empty());
    if (FColorByActivity && SelectionTipPending && Selection && selected) {
        if (OnSelectionTip)
            OnSelectionTip(this);
        SelectionTipPending = false;
    }
}

void TDrvUseList::MouseMove(int x, int y) {
    if (!DateTimeLabel || !ActivityLabel || !DurationLabel || !BeginLabel || !EndLabel || !VehicleLabel)
        return;
    ApplyZoom();
    const TBorders& b = UseListBorders;
    const int p = x - RowIndent;
    if (p < b.BarLeft || p > b.BarRight || y < 1 || y > height() - 1) {
        MouseLeave();
        return;
    }
    if (!isEnabled())
        return;
    const int row = RowAt(y);
    if (row < 0) {
        MouseLeave();
        return;
    }
    const TActListDay* day = DayOf(Rows[std::size_t(row)]);
    if (!day)
        return;
    const int symbolWidth = SkinImages().SmallSkinImages.Width();
    const int position = p - b.BarLeft;
    std::vector<const TDriverEventData*> symbols;
    for (const auto& node : day->Rows) {
        const TDriverEventData& e = *node->Entry;
        if (!HoverSymbol(e, FSections))
            continue;
        const int left = SymbolLeft(MinuteToX(e.StartMinute), symbolWidth, b.BarWidth);
        if (left <= position && position <= left + symbolWidth)
            symbols.push_back(&e);
    }
    if (symbols.empty())
        HideHint();
    else
        ShowHint(p, RowTop(row) + RowHeight(row) + 1, symbols);
    ShowDetails(*day, MinuteAt(position));
}

void TDrvUseList::ShowDetails(const TActListDay& day, int minute) {
    const TActListActivity* hit = nullptr;
    for (const auto& node : day.Rows)
        if (IsBarSegment(*node->Entry) && Under(*node->Entry, minute)) {
            hit = node.get();
            break;
        }
    const double moment = day.Day->DayNumber + minute / 1440.0;
    SetLabel(DateTimeLabel,
             FormatDateTime(DateFormatText, moment) + " - " + FormatDateTime(TimeFormatText, moment));
    ShowActivityDetails(hit && hit->Visible ? hit : nullptr);
    LayOutDetails();
}

void TDrvUseList::ShowActivityDetails(const TActListActivity* node) {
    std::string activity, duration, begin, end, vehicle;
    if (node && node->Entry->Kind == dekAttested) {
        const TDriverEventData& e = *node->Entry;
        activity = AttestKindName(e.AttestationReason);
        const std::string period = AttestPeriodText(e.AttestedFrom, e.AttestedTo);
        if (!period.empty())
            activity += " (" + period + ")";
    } else if (node) {
        const TDriverEventData& e = *node->Entry;
        activity = ActivityName(e);
        duration = LangText(1100) + ": " + MinutesToHourText(e.DurationMinutes, 4);
        begin = LangText(1693) + ": " + MinutesToHourText(e.StartMinute, 4);
        end = LangText(1694) + ": " + MinutesToHourText(e.StartMinute + e.DurationMinutes, 4);
        if (e.Kind != dekUnknown)
            vehicle = VehicleText(*node);
    }
    SetLabel(ActivityLabel, activity);
    SetLabel(DurationLabel, duration);
    SetLabel(BeginLabel, begin);
    SetLabel(EndLabel, end);
    VehicleLabel->SetCaption(ToQString(vehicle));
}

void TDrvUseList::LayOutDetails() {
    ActivityLabel->move(DateTimeLabel->x() + DateTimeLabel->width() + 16, ActivityLabel->y());
    const TZeqLabelBase* previous = ActivityLabel;
    for (QWidget* next : std::initializer_list<QWidget*>{DurationLabel, BeginLabel, EndLabel, VehicleLabel}) {
        const int left = previous->Caption().empty() ? previous->x() : previous->x() + previous->width() + 16;
        next->move(left, next->y());
        previous = dynamic_cast<const TZeqLabelBase*>(next);
        if (!previous)
            break;
    }
}

void TDrvUseList::HideHint() {
    LastHint.clear();
    if (OnHideHint)
        OnHideHint(this);
}

void TDrvUseList::ShowHint(int x, int y, const std::vector<const TDriverEventData*>& events) {
    std::string text;
    for (const TDriverEventData* e : events) {
        const std::string line = BarSymbolHintLine(*e);
        if (!line.empty())
            AppendHintLine(text, line);
    }
    text = FinishHint(text);
    if (text.empty()) {
        HideHint();
        return;
    }
    if (text == LastHint)
        return;
    LastHint = text;
    if (OnShowHint)
        OnShowHint(ScrollBox, x, y, text);
}

void TDrvUseList::MouseLeave() {
    if (!isEnabled())
        return;
    HideHint();
    if (DateTimeLabel) {
        std::string text;
        if (!Rows.empty()) {
            text = LangText(3024);
            if (!Selection || Selection->empty())
                text += " " + LangText(3025);
        }
        SetLabel(DateTimeLabel, text);
    }
    for (TZeqLabelBase* label : {ActivityLabel, DurationLabel, BeginLabel, EndLabel})
        if (label) {
            SetLabel(label, {});
            label->move(0, label->y());
        }
    if (VehicleLabel) {
        VehicleLabel->SetCaption(QString());
        VehicleLabel->move(0, VehicleLabel->y());
    }
}

void TDrvUseList::ClearSelection() {
    UnmarkSelection(Selection, true);
    repaint();
}

void TDrvUseList::SelectRange(TActListActivity& a, TActListActivity& b) {
    if (!FColorByActivity || !ActList)
        return;
    const auto moment = [](const TActListActivity& node) {
        return std::int64_t(node.DayNode->Day->DayNumber) * 1440 + node.Entry->StartMinute;
    };
    const bool aFirst = moment(a) <= moment(b);
    const TActListActivity& from = aFirst ? a : b;
    const TActListActivity& to = aFirst ? b : a;
    int fy = 0, fm = 0, fd = 0, ty = 0, tm = 0, td = 0;
    DecodeDate(from.DayNode->Day->DayNumber, fy, fm, fd);
    DecodeDate(to.DayNode->Day->DayNumber, ty, tm, td);
    ActList->SelectRange(fy, fm, fd, from.Entry->StartMinute, ty, tm, td, to.Entry->StartMinute);
    repaint();
}

void TDrvUseList::UpdateSelectionSummary() {
    SignalSelectionSums(SumSelection(FColorByActivity ? Selection : nullptr, true,
                                     [](const auto& e) { return e.DurationMinutes; }));
}

void TDrvUseList::SetZoom(int step) {
    if (step == FZoomStep)
        return;
    FZoomStep = step;
    ApplyZoom();
    FitWidth();
    repaint();
}

void TDrvUseList::ZoomIn() {
    if (FZoomStep < UseListMaxZoom)
        Zoom(FZoomStep + 1);
}

void TDrvUseList::ZoomOut() {
    if (FZoomStep > 1)
        Zoom(FZoomStep - 1);
}

void TDrvUseList::Zoom(int step) {
    if (!ScrollBox) {
        SetZoom(step);
        return;
    }
    // The centre is kept as a share of the bar, not of the whole width: the columns after the bar
    // do not grow with the zoom, and a share of the whole width would drift away from the centre.
    TScrollBoxBar& bar = ScrollBox->HorzScrollBar;
    const int half = ScrollWidth() / 2;
    ApplyZoom();
    const int barStart = RowIndent + UseListBorders.BarLeft;
    const double share = double(bar.Position() + half - barStart) / UseListBorders.BarWidth;
    SetZoom(step);
    bar.SetPosition(int(std::nearbyint(barStart + share * UseListBorders.BarWidth)) - half);
}

} // namespace qelm
