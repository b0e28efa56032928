// How the vehicle log list answers the mouse: expanding, selecting, hints and comment buttons.
#include "archive/drivers_table.h"
#include "controls/zeq_label.h"
#include "driverviews/hint_texts.h"
#include "driverviews/log_list_rows.h"
#include "evaluation/vehicle_day.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/cursor.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include "vehicleviews/veh_day_cells.h"
#include "vehicleviews/veh_entry_rows.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_log_rows.h"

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

bool IsActivityEntry(const TVehicleEventData& e) {
    return e.IsActivity && e.Kind <= vekUnknown;
}

// The entry of a slot that covers a minute of its diagram; the end minute belongs to it when asked.
vehact::TActListActivity* EntryAtMinute(std::vector<std::unique_ptr<vehact::TActListActivity>>& rows,
                                        int minute, bool endIncluded) {
    for (const auto& row : rows) {
        const TVehicleEventData& e = *row->Entry;
        if (!IsActivityEntry(e) || !row->Visible || e.DurationSeconds <= 0)
            continue;
        const int end = e.StartMinute + e.DurationMinutes;
        if (e.StartMinute <= minute && (minute < end || (endIncluded && minute == end)))
            return row.get();
    }
    return nullptr;
}

bool InGlyph(char kind, int x, int y) {
    switch (kind) {
    case '2':
        return x >= 8 && x <= 16 && y >= 18 && y <= 26;
    case '1':
        return x >= 24 && x <= 32 && y >= 10 && y <= 18;
    case '3':
        return x >= 40 && x <= 48 && y >= 2 && y <= 12;
    default:
        return false;
    }
}

// The hint line of an entry under a day icon slot; empty when the entry belongs to another slot.
std::string IconHintLine(int slot, const TVehicleEventData& e) {
    const int m = e.StartMinute;
    switch (slot * 100 + e.Kind) {
    case vekFaultBegin:
        return FaultBeginHint(m, e.FaultType, e.DurationSeconds);
    case vekFaultEnd:
        return FaultEndHint(m, e.FaultType);
    case vekNoData:
        return ActivityDataMissingHint();
    case 28:
        return CardWithdrawalMissingHint(m);
    case vekWithdrawalWithoutInsertion:
        return CardInsertionMissingHint(m);
    case 100 + vekEventBegin:
        return EventBeginHint(m, e.EventType, e.DurationSeconds);
    case 100 + vekEventEnd:
        return EventEndHint(m, e.EventType);
    case 100 + vekOutOfScopeBegin:
        return OutOfScopeBeginHint(m);
    case 100 + vekOutOfScopeEnd:
        return OutOfScopeEndHint(m);
    case 100 + vekSummerTimeBegin:
        return DaylightSavingBeginHint(m);
    case 100 + vekSummerTimeEnd:
        return DaylightSavingEndHint(m);
    case 200 + vekOverspeedBegin:
        return e.MaxSpeed > 0 && e.AverageSpeed > 0 ? OverspeedingHint(e) : std::string();
    case 300 + vekControl:
        return VehicleControlHint(e);
    case 400 + vekLockIn:
    case 400 + vekLockOut:
        return CompanyLockHint(e);
    case 500 + vekFerryTrain:
        return FerryTrainHint(m);
    case 600 + vekDownload:
        return DownloadHint(e);
    case 700 + vekComment:
        return e.CommentText;
    default:
        return {};
    }
}

} // namespace

void TVehLogList::MouseWheel(int delta) {
    TActivityView::MouseWheel(delta);
    FHover.Clear(*this);
}

void TVehLogList::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool isDouble, int x,
                            int y) {
    ArmedRow = -1;
    ArmedIconRow = -1;
    ArmedIcon = -1;
    if (button == Qt::RightButton) {
        Anchor = nullptr;
        ClearSelection();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    int offset = 0;
    const int index = RowAtWithOffset(y, offset);
    if (index < 0 || Rows[index].Key.size() < 2 || !Rows[index].Node)
        return;
    if (isDouble) {
        DoubleClick(index, x);
        return;
    }
    const std::string& key = Rows[index].Key;
    const int relativeY = RowHeight(index) - offset;
    const bool shiftLeft = shift == Qt::ShiftModifier;
    if (InGlyph(key[0], x, relativeY))
        ArmedRow = index;
    else if (key[0] == '3')
        PressDay(index, x, relativeY);
    else if (key[0] == '*' && key[1] == '0')
        PressDiagram(index, x, shiftLeft);
    else if (key[0] == '|' && key[1] == '0' && Rows[index].Node->Visible)
        PressEntry(index, x, shiftLeft);
}

void TVehLogList::DoubleClick(int index, int x) {
    if (TickCount() - IconClickTime < 500)
        return;
    IconClickTime = 0;
    const char kind = Rows[index].Key[0];
    if ((kind == '2' && x > 20) || (kind == '1' && x > 36) || (kind == '3' && x > 53))
        ToggleRow(index);
}

void TVehLogList::PressDay(int index, int x, int) {
    const vehact::TActListDay& day = *static_cast<const vehact::TActListDay*>(Rows[index].Node);
    if (day.Expanded || !day.Visible || x < Columns.IconsX || x > Columns.IconsRight)
        return;
    const int slot = Columns.IconSlotAt(x);
    if (slot < 0)
        return;
    ArmedIconRow = index;
    if (DayIconShown(*day.Day, slot))
        ArmedIcon = slot;
}

void TVehLogList::PressDiagram(int index, int x, bool shiftLeft) {
    if (x < Columns.TimeX - 8 || x > Columns.TimeX + 712)
        return;
    auto& day = *static_cast<vehact::TActListDay*>(Rows[index].Node);
    vehact::TActListActivity* entry = EntryAtMinute(day.Rows, (x - (Columns.TimeX - 8)) * 2, true);
    if (!entry)
        return;
    if (shiftLeft && Anchor) {
        SelectRangeBetween(*Anchor, *entry);
        return;
    }
    ToggleEntry(*entry);
    UpdateSelectionSummary();
    RepaintRect(day.Bounds);
    RepaintBlockActivities(index);
}

void TVehLogList::PressEntry(int index, int x, bool shiftLeft) {
    auto& node = *static_cast<vehact::TActListActivity*>(Rows[index].Node);
    TVehicleEventData& e = *node.Entry;
    const TVehLogColumns& k = Columns;
    int left = 0, right = 0;
    const bool onName =
        VehEntryNameSpan(e, k.ActivityX, k.ActivityWidth, k.DetailsX, left, right) && x >= left && x <= right;
    if (onName && FHover.Row >= 0) {
        if (OnAddComment)
            OnAddComment(e);
        return;
    }
    const bool comment = e.Kind == vekComment;
    if (comment && x >= k.DeleteButtonX && x <= k.DeleteButtonRight && FHover.DeleteRow >= 0) {
        if (OnDeleteComment)
            OnDeleteComment(e);
        return;
    }
    if (comment && x >= k.EditButtonX && x <= k.EditButtonRight && FHover.EditRow >= 0) {
        if (OnEditComment)
            OnEditComment(e);
        return;
    }
    if (x <= k.TimeX || x >= k.DetailsRight)
        return;
    if (shiftLeft && Anchor) {
        SelectRangeBetween(*Anchor, node);
    } else if (IsActivityEntry(e)) {
        ToggleEntry(node);
        RepaintRect(node.Bounds);
        if (FSections.Diagrams)
            RepaintBlockDiagram(index);
    }
    UpdateSelectionSummary();
}

void TVehLogList::ToggleEntry(vehact::TActListActivity& entry) {
    entry.SetSelected(!entry.Selected);
    Anchor = &entry;
    if (!Selection1)
        return;
    if (entry.Selected) {
        Selection1->push_back(&entry);
        return;
    }
    const auto found = std::find(Selection1->begin(), Selection1->end(), &entry);
    if (found != Selection1->end())
        Selection1->erase(found);
}

void TVehLogList::RepaintRect(const TActRect& r) {
    repaint(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
}

namespace {

bool EndsBlockWalk(const std::string& key) {
    return !key.empty() && key[0] >= '1' && key[0] <= '4';
}

} // namespace

void TVehLogList::RepaintBlockActivities(int diagramIndex) {
    for (int i = diagramIndex - 1; i >= 0 && !EndsBlockWalk(Rows[i].Key); --i) {
        if (Rows[i].Key[0] != '|' || !Rows[i].Node->Visible)
            continue;
        const auto& entry = *static_cast<const vehact::TActListActivity*>(Rows[i].Node);
        if (IsActivityEntry(*entry.Entry))
            RepaintRect(entry.Bounds);
    }
}

void TVehLogList::RepaintBlockDiagram(int entryIndex) {
    for (int i = entryIndex + 1; i < int(Rows.size()) && !EndsBlockWalk(Rows[i].Key); ++i)
        if (Rows[i].Key[0] == '*') {
            RepaintRect(static_cast<const vehact::TActListDay*>(Rows[i].Node)->Bounds);
            return;
        }
}

void TVehLogList::MouseUp(int x, int y) {
    int offset = 0;
    const int index = RowAtWithOffset(y, offset);
    if (index < 0 || Rows[index].Key.empty() || !Rows[index].Node)
        return;
    const char kind = Rows[index].Key[0];
    if (InGlyph(kind, x, RowHeight(index) - offset)) {
        if (index == ArmedRow) {
            ArmedRow = -1;
            ToggleRow(index);
        }
        return;
    }
    if (kind != '3' || x < Columns.IconsX || x > Columns.IconsRight || ArmedIcon < 0)
        return;
    const vehact::TActListDay& day = *static_cast<const vehact::TActListDay*>(Rows[index].Node);
    const bool hit = day.Visible && Columns.IconSlotAt(x) == ArmedIcon && index == ArmedIconRow;
    ArmedIconRow = -1;
    ArmedIcon = -1;
    if (!hit)
        return;
    ExpandDay(index);
    IconClickTime = TickCount();
}

void TVehLogList::MouseMove(int x, int y) {
    int offset = 0;
    const int index = RowAtWithOffset(y, offset);
    bool keepHint = false;
    bool hand = false;
    if (index >= 0 && Rows[index].Node && !Rows[index].Key.empty()) {
        const char kind = Rows[index].Key[0];
        if (kind == '3' && x >= Columns.IconsX && x <= Columns.IconsRight)
            keepHint = MoveOnDayIcons(index, x, y);
        else if (kind == '|' && Rows[index].Node->Visible)
            hand = MoveOnEntry(index, x, y);
        else if (kind == '*')
            keepHint = MoveOnDiagram(index, x, y, offset);
    }
    if (!keepHint) {
        if (OnHideHint)
            OnHideHint(this);
        FHover.ForgetHints();
    }
    const Qt::CursorShape cursor = ToQtCursor(hand ? crHandPoint : crArrow);
    if (this->cursor().shape() != cursor)
        setCursor(cursor);
}

bool TVehLogList::MoveOnDayIcons(int index, int x, int y) {
    const vehact::TActListDay& day = *static_cast<const vehact::TActListDay*>(Rows[index].Node);
    const int slot = Columns.IconSlotAt(x);
    if (y % 16 < 2 || !day.Visible || day.Expanded || slot < 0)
        return false;
    if (DayIconShown(*day.Day, slot))
        ShowDayIconHint(slot, index, y);
    return true;
}

bool TVehLogList::MoveOnEntry(int index, int x, int y) {
    const TVehicleEventData& e = *static_cast<const vehact::TActListActivity*>(Rows[index].Node)->Entry;
    const TVehLogColumns& k = Columns;
    if (e.Kind == vekComment) {
        FHover.Clear(*this);
        const bool onEdit = x >= k.EditButtonX && x <= k.EditButtonRight;
        const bool onDelete = x >= k.DeleteButtonX && x <= k.DeleteButtonRight;
        if (!onEdit && !onDelete)
            return false;
        FHover.Reset(*this);
        FHover.EditRow = onEdit ? index : -1;
        FHover.DeleteRow = onDelete ? index : -1;
        return true;
    }
    int left = 0, right = 0;
    if (!VehEntryNameSpan(e, k.ActivityX, k.ActivityWidth, k.DetailsX, left, right) || x < left ||
        x > right) {
        FHover.Reset(*this);
        return false;
    }
    if (index != FHover.Row) {
        if (FHover.Row >= 0)
            update(FHover.Rect.ToQRect());
        FHover.Row = index;
        const int reach = e.Kind == vekOverspeedBegin ? 80 : 16;
        FHover.Rect = {left, y - reach, right, y + reach};
        update(FHover.Rect.ToQRect());
    }
    return true;
}

bool TVehLogList::MoveOnDiagram(int index, int x, int y, int offset) {
    if (x < Columns.TimeX - 8 || x > Columns.TimeX + 712)
        return false;
    auto& day = *static_cast<vehact::TActListDay*>(Rows[index].Node);
    const int minute = (x - (Columns.TimeX - 8)) * 2;
    bool shown = false;
    for (const auto& row : LogRowSlot(Rows[index].Key) == '1' ? day.CoRows : day.Rows) {
        const TVehicleEventData& e = *row->Entry;
        if (IsActivityEntry(e) && row->Visible && e.DurationSeconds > 0 && e.StartMinute <= minute &&
            minute < e.StartMinute + e.DurationMinutes) {
            FHover.SendHint(OnShowHint, ScrollBox, x, y + offset, VehicleActivityHint(e));
            shown = true;
        }
    }
    return shown;
}

void TVehLogList::ShowDayIconHint(int slot, int index, int y) {
    if (!FHover.TakeIconHint(slot, index))
        return;
    std::string text;
    for (int i = index + 2; i < int(Rows.size()) && Rows[i].Key[0] == '|'; ++i) {
        const std::string line =
            IconHintLine(slot, *static_cast<const vehact::TActListActivity*>(Rows[i].Node)->Entry);
        if (!line.empty())
            AppendHintLine(text, line);
    }
    text = FinishHint(text);
    if (!text.empty() && OnShowHint)
        OnShowHint(ScrollBox, Columns.IconsX, y / 16 * 16 + 14, text);
}

void TVehLogList::ClearSelection() {
    const auto clear = [](vehact::TActListSelection* list) {
        if (!list)
            return;
        for (vehact::TActListActivity* entry : *list)
            entry->SetSelected(false);
        list->clear();
    };
    clear(Selection1);
    if (FSections.CoDrivers)
        clear(Selection2);
    update();
}

void TVehLogList::SelectRangeBetween(vehact::TActListActivity& a, vehact::TActListActivity& b) {
    const auto position = [](const vehact::TActListActivity& e) {
        return std::int64_t(e.DayNode->Day->DayNumber) * 1440 + e.Entry->StartMinute;
    };
    const bool aFirst = position(a) <= position(b);
    const vehact::TActListActivity& from = aFirst ? a : b;
    const vehact::TActListActivity& to = aFirst ? b : a;
    int fy = 0, fm = 0, fd = 0, ty = 0, tm = 0, td = 0;
    DecodeDate(from.DayNode->Day->DayNumber, fy, fm, fd);
    DecodeDate(to.DayNode->Day->DayNumber, ty, tm, td);
    if (Tree)
        Tree->SelectRange(vehact::alsDriver, fy, fm, fd, from.Entry->StartMinute, ty, tm, td,
                          to.Entry->StartMinute);
    update();
}

void TVehLogList::UpdateSelectionSummary() {
    SignalSelectionSums(SumSelection(Selection1, false, [](const auto& e) { return e.DurationMinutes; }));
}

} // namespace qelm
