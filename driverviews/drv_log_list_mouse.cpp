// How the driver log list answers the mouse: expanding, selecting, hints and comment buttons.
#include "controls/skin_images.h"
#include "controls/zeq_label.h"
#include "driverviews/day_symbols.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/entry_style.h"
#include "driverviews/hint_texts.h"
#include "evaluation/driver_day.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/cursor.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace qelm {
namespace {

std::int64_t TickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

constexpr int SymbolStep = 16; // a 14 × 14 symbol and its 2-pixel gap

bool IsActivityEntry(const TDriverEventData& e) {
    return e.Kind <= dekUnknown;
}

TActListDay& DayNodeOf(const TActTreeRow& row) {
    return *static_cast<TActListDay*>(row.Node);
}

} // namespace

void TDrvLogList::MouseWheel(int delta) {
    TActivityView::MouseWheel(delta);
    FHover.Clear(*this);
}

int TDrvLogList::SymbolSlotAt(int x) const {
    if (x < Columns.IconsX || x > Columns.IconsRight)
        return -1;
    const int slot = (x - Columns.IconsX) / SymbolStep;
    if ((x - Columns.IconsX) % SymbolStep > SkinImages().SmallSkinImages.Width() || slot >= DaySymbolSlots)
        return -1;
    return slot;
}

bool TDrvLogList::InExpanderZone(TLogRowKind kind, int x, int y) const {
    switch (kind) {
    case TLogRowKind::Year:
        return x >= 8 && x <= 16 && y >= 18 && y <= 26;
    case TLogRowKind::Month:
        return x >= 24 && x <= 32 && y >= 10 && y <= 18;
    case TLogRowKind::Day:
        return x >= 40 && x <= 48 && y >= 2 && y <= 12;
    default:
        return false;
    }
}

bool TDrvLogList::InCaptionZone(const TDriverEventData& e, int x) const {
    if (!HasCaptionZone(e))
        return false;
    const bool wide = e.Kind == dekInformation || e.Kind == dekInfringement;
    return x >= Columns.ActivityX &&
           x <= (wide ? Columns.RowEndX : Columns.ActivityX + Columns.ActivityWidth);
}

TActListActivity* TDrvLogList::ActivityAtMinute(const TActListDay& day, int minute, bool endIncluded) const {
    for (const auto& node : day.Rows) {
        const TDriverEventData* e = node->Entry;
        if (!e || !IsActivityEntry(*e) || !node->Visible || e->DurationSeconds <= 0)
            continue;
        const int end = e->StartMinute + e->DurationMinutes;
        if (e->StartMinute <= minute && (minute < end || (endIncluded && minute == end)))
            return node.get();
    }
    return nullptr;
}

void TDrvLogList::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool isDouble, int x,
                            int y) {
    FPressedExpanderRow = -1;
    FPressedIcon = -1;
    FPressedIconRow = -1;
    if (button == Qt::RightButton) {
        Anchor = nullptr;
        UnselectAll();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    int offset = 0;
    const int row = RowAtWithOffset(y, offset);
    if (row < 0 || !Rows[row].Node)
        return;
    if (isDouble) {
        DoubleClick(row, x);
        return;
    }
    const TLogRowKind kind = LogRowKind(Rows[row].Key);
    const int relativeY = RowHeight(row) - offset;
    if (InExpanderZone(kind, x, relativeY))
        FPressedExpanderRow = row;
    const bool shiftLeft = shift == Qt::ShiftModifier;
    if (kind == TLogRowKind::Day)
        ClickDay(row, x, relativeY);
    else if (kind == TLogRowKind::Entry && Rows[row].Node->Visible)
        ClickEntry(row, x, shiftLeft);
    else if (kind == TLogRowKind::Diagram && LogRowSlot(Rows[row].Key) != '1')
        ClickDiagram(row, x, shiftLeft);
}

void TDrvLogList::DoubleClick(int row, int x) {
    if (TickCount() - FLastIconClick < 500)
        return;
    FLastIconClick = 0;
    const TLogRowKind kind = LogRowKind(Rows[row].Key);
    if ((kind == TLogRowKind::Year && x > 20) || (kind == TLogRowKind::Month && x > 36) ||
        (kind == TLogRowKind::Day && x > 53)) {
        FPressedExpanderRow = -1;
        ToggleRow(row);
    }
}

void TDrvLogList::ClickDay(int row, int x, int) {
    const TActListDay& day = DayNodeOf(Rows[row]);
    if (day.Expanded || !day.Visible || x < Columns.IconsX || x > Columns.IconsRight)
        return;
    const int slot = SymbolSlotAt(x);
    if (slot < 0)
        return;
    FPressedIconRow = row;
    if (DaySymbolShown(*day.Day, Sections(), slot))
        FPressedIcon = slot;
}

void TDrvLogList::ClickEntry(int row, int x, bool shiftLeft) {
    auto& node = *static_cast<TActListActivity*>(Rows[row].Node);
    TDriverEventData& e = *node.Entry;
    if (InCaptionZone(e, x) && FHover.Row >= 0) {
        if (OnAddComment)
            OnAddComment(e);
        return;
    }
    if (e.Kind == dekComment && x >= Columns.DeleteButtonX && x <= Columns.DeleteButtonRight &&
        FHover.DeleteRow >= 0) {
        if (OnDeleteComment)
            OnDeleteComment(e);
        return;
    }
    if (e.Kind == dekComment && x >= Columns.EditButtonX && x <= Columns.EditButtonRight &&
        FHover.EditRow >= 0) {
        if (OnEditComment)
            OnEditComment(e);
        return;
    }
    if (x <= Columns.TimeX || x >= Columns.RowEndX)
        return;
    if (shiftLeft && Anchor) {
        SelectBetween(*Anchor, node);
    } else if (IsActivityEntry(e)) {
        ToggleSelection(node);
        update(QRect(node.Bounds.Left, node.Bounds.Top, node.Bounds.Right - node.Bounds.Left,
                     node.Bounds.Bottom - node.Bounds.Top));
        if (FSections.Diagrams)
            RedrawDiagramOf(row);
    }
    UpdateSelectionPanel();
}

void TDrvLogList::RedrawDiagramOf(int entryRow) {
    for (int i = entryRow + 1; i < int(Rows.size()); ++i) {
        const TLogRowKind kind = LogRowKind(Rows[i].Key);
        if (kind == TLogRowKind::Year || kind == TLogRowKind::Month || kind == TLogRowKind::Day)
            return;
        if (kind == TLogRowKind::Diagram) {
            const TActRect& r = DayNodeOf(Rows[i]).Bounds;
            update(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
            return;
        }
    }
}

void TDrvLogList::ClickDiagram(int row, int x, bool shiftLeft) {
    if (x < Columns.TimeX - 8 || x >= Columns.TimeX + 712)
        return;
    TActListDay& day = DayNodeOf(Rows[row]);
    TActListActivity* node = ActivityAtMinute(day, (x - Columns.TimeX + 8) * 2, true);
    if (!node)
        return;
    if (shiftLeft && Anchor) {
        SelectBetween(*Anchor, *node);
        return;
    }
    ToggleSelection(*node);
    if (!Selection)
        return;
    UpdateSelectionPanel();
    update(QRect(day.Bounds.Left, day.Bounds.Top, day.Bounds.Right - day.Bounds.Left,
                 day.Bounds.Bottom - day.Bounds.Top));
    RedrawDayActivities(row);
}

void TDrvLogList::RedrawDayActivities(int diagramRow) {
    for (int i = diagramRow - 1; i >= 0; --i) {
        const char code = Rows[i].Key.empty() ? 0 : Rows[i].Key[0];
        if (code >= '1' && code <= '4')
            return;
        if (LogRowKind(Rows[i].Key) != TLogRowKind::Entry || !Rows[i].Node || !Rows[i].Node->Visible)
            continue;
        const auto& node = *static_cast<const TActListActivity*>(Rows[i].Node);
        if (node.Entry && IsActivityEntry(*node.Entry))
            update(QRect(node.Bounds.Left, node.Bounds.Top, node.Bounds.Right - node.Bounds.Left,
                         node.Bounds.Bottom - node.Bounds.Top));
    }
}

void TDrvLogList::ToggleSelection(TActListActivity& node) {
    node.SetSelected(!node.Selected);
    Anchor = &node;
    if (!Selection)
        return;
    if (node.Selected) {
        Selection->push_back(&node);
        return;
    }
    const auto found = std::find(Selection->begin(), Selection->end(), &node);
    if (found != Selection->end())
        Selection->erase(found);
}

void TDrvLogList::MouseUp(int x, int y) {
    int offset = 0;
    const int row = RowAtWithOffset(y, offset);
    if (row < 0 || !Rows[row].Node)
        return;
    const TLogRowKind kind = LogRowKind(Rows[row].Key);
    const bool inExpander = InExpanderZone(kind, x, RowHeight(row) - offset);
    if (inExpander && row == FPressedExpanderRow) {
        FPressedExpanderRow = -1;
        ToggleRow(row);
    }
    if (kind != TLogRowKind::Day || inExpander)
        return;
    const TActListDay& day = DayNodeOf(Rows[row]);
    const int slot = SymbolSlotAt(x);
    const bool hit = day.Visible && FPressedIcon >= 0 && slot == FPressedIcon && row == FPressedIconRow;
    FPressedIcon = -1;
    FPressedIconRow = -1;
    if (!hit)
        return;
    if (slot != AttestSymbolSlot) {
        ExpandDay(row);
    } else if (OnAttestClick) {
        if (OnHideHint)
            OnHideHint(this);
        OnAttestClick(DriverKey, day.Day->DayNumber);
    }
    FLastIconClick = TickCount();
}

void TDrvLogList::MouseMove(int x, int y) {
    int offset = 0;
    const int row = RowAtWithOffset(y, offset);
    bool shown = false;
    bool hand = false;
    if (row >= 0 && Rows[row].Node) {
        switch (LogRowKind(Rows[row].Key)) {
        case TLogRowKind::Day:
            shown = MoveOnDaySymbols(row, x, y);
            break;
        case TLogRowKind::Entry:
            hand = Rows[row].Node->Visible && MoveOnEntry(row, x, y);
            break;
        case TLogRowKind::Diagram:
            shown = LogRowSlot(Rows[row].Key) != '1' && MoveOnDiagram(row, x, y, offset);
            break;
        default:
            break;
        }
    }
    if (!shown)
        HideHint();
    setCursor(ToQtCursor(hand ? crHandPoint : crArrow));
}

void TDrvLogList::HideHint() {
    if (OnHideHint)
        OnHideHint(this);
    FHover.ForgetHints();
}

bool TDrvLogList::MoveOnDaySymbols(int row, int x, int y) {
    const TActListDay& day = DayNodeOf(Rows[row]);
    const int slot = SymbolSlotAt(x);
    if (slot < 0 || y % 16 < 2 || !day.Visible || day.Expanded)
        return false;
    if (DaySymbolShown(*day.Day, FSections, slot))
        ShowDayIconHint(slot, row, y);
    return true;
}

bool TDrvLogList::MoveOnEntry(int row, int x, int y) {
    const TDriverEventData& e = *static_cast<const TActListActivity*>(Rows[row].Node)->Entry;
    const TDrvLogColumns& k = Columns;
    if (e.Kind == dekComment) {
        FHover.Clear(*this);
        const bool onEdit = x >= k.EditButtonX && x <= k.EditButtonRight;
        const bool onDelete = x >= k.DeleteButtonX && x <= k.DeleteButtonRight;
        if (!onEdit && !onDelete)
            return false;
        FHover.Reset(*this);
        FHover.EditRow = onEdit ? row : -1;
        FHover.DeleteRow = onDelete ? row : -1;
        return true;
    }
    if (!InCaptionZone(e, x)) {
        FHover.Reset(*this);
        return false;
    }
    if (row != FHover.Row && FHover.Row >= 0)
        update(FHover.Rect.ToQRect());
    FHover.Row = row;
    const bool wide = e.Kind == dekInformation || e.Kind == dekInfringement;
    FHover.Rect = wide ? TRect{k.ActivityX, y - 80, k.RowEndX, y + 80}
                       : TRect{k.ActivityX, y - 16, k.ActivityX + k.ActivityWidth, y + 16};
    update(FHover.Rect.ToQRect());
    return true;
}

bool TDrvLogList::MoveOnDiagram(int row, int x, int y, int offset) {
    if (x < Columns.TimeX - 8 || x >= Columns.TimeX + 712)
        return false;
    const int minute = (x - Columns.TimeX + 8) * 2;
    bool shown = false;
    for (const auto& node : DayNodeOf(Rows[row]).Rows) {
        const TDriverEventData* e = node->Entry;
        if (!e || !IsActivityEntry(*e) || !node->Visible || e->DurationSeconds <= 0)
            continue;
        if (e->StartMinute <= minute && minute < e->StartMinute + e->DurationMinutes) {
            FHover.SendHint(OnShowHint, ScrollBox, x, y + offset, DriverActivityHint(*e));
            shown = true;
        }
    }
    return shown;
}

void TDrvLogList::ShowDayIconHint(int slot, int row, int y) {
    y = y / 16 * 16 + 14;
    if (!FHover.TakeIconHint(slot, row))
        return;
    std::string text;
    for (int i = row + 2; i < int(Rows.size()) && LogRowKind(Rows[i].Key) == TLogRowKind::Entry; ++i) {
        const auto* node = static_cast<const TActListActivity*>(Rows[i].Node);
        if (!node || !node->Entry)
            continue;
        const std::string line = DaySlotHintLine(slot, *node->Entry);
        if (!line.empty())
            AppendHintLine(text, line);
    }
    text = FinishHint(text);
    if (!text.empty() && OnShowHint)
        OnShowHint(ScrollBox, Columns.IconsX, y, text);
}

void TDrvLogList::UnselectAll() {
    if (Selection) {
        for (TActListActivity* node : *Selection)
            node->SetSelected(false);
        Selection->clear();
    }
    update();
}

void TDrvLogList::SelectBetween(TActListActivity& a, TActListActivity& b) {
    const auto position = [](const TActListActivity& node) {
        return std::int64_t(node.DayNode->Day->DayNumber) * 1440 + node.Entry->StartMinute;
    };
    const bool aFirst = position(a) <= position(b);
    const TActListActivity& from = aFirst ? a : b;
    const TActListActivity& to = aFirst ? b : a;
    int fy = 0, fm = 0, fd = 0, ty = 0, tm = 0, td = 0;
    DecodeDate(from.DayNode->Day->DayNumber, fy, fm, fd);
    DecodeDate(to.DayNode->Day->DayNumber, ty, tm, td);
    if (Tree)
        Tree->SelectRange(fy, fm, fd, from.Entry->StartMinute, ty, tm, td, to.Entry->StartMinute);
    update();
}

void TDrvLogList::UpdateSelectionPanel() {
    SignalSelectionSums(SumSelection(Selection, true, [](const auto& e) { return e.DurationMinutes; }));
}

} // namespace qelm
