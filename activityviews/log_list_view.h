#pragma once

// What the driver and the vehicle log list share of the mouse: the expand boxes and the double
// click, the icon pressed on a closed day, the comment buttons and the lit caption of an entry, the
// hints of the day icons and of the diagram, and selecting activities by click, shift-click and on
// the diagram. A view adds where its columns stand, which icons a day shows, its hint texts, what
// the tree selects between two moments and what a comment button does.

#include "activityviews/act_tree_view.h"
#include "activityviews/hint_lines.h"
#include "activityviews/log_list_hover.h"
#include "activityviews/log_row_kind.h"
#include "activityviews/select_between.h"
#include "platform/ui/cursor.h"
#include "platform/ui/scroll_box.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace qelm {

// Where the parts of a log list row stand that the mouse tells apart, in view coordinates.
struct TLogMouseColumns {
    int IconsX = 0, IconsRight = 0;
    int TimeX = 0;
    // A click on an entry at or right of this selects nothing.
    int RowEndX = 0;
    // Both inclusive.
    int EditButtonX = 0, EditButtonRight = 0, DeleteButtonX = 0, DeleteButtonRight = 0;
};

enum class TLogComment { Add, Edit, Delete };

// Milliseconds of a steady clock: a double click right after an icon click opens nothing.
std::int64_t LogListTickCount();
// A year's expand box at x 8-16, a month's at 24-32 and a day's at 40-48, relativeY from the
// row's bottom.
bool InLogExpander(TLogRowKind kind, int x, int relativeY);

template <class TTree, class TActivity> class TLogListView : public TActTreeView<TTree> {
public:
    using TDay = std::remove_pointer_t<decltype(TActivity::DayNode)>;
    using TEvent = std::remove_pointer_t<decltype(TActivity::Entry)>;
    using TActivities = std::vector<std::unique_ptr<TActivity>>;
    using TSelection = std::vector<TActivity*>;
    using TActTreeView<TTree>::TActTreeView;
    using TActTreeView<TTree>::Rows;
    using TActTreeView<TTree>::OnShowHint;
    using TActTreeView<TTree>::OnHideHint;

    // Orders the two activities and has the tree select everything from the one to the other.
    void SelectRangeBetween(TActivity& a, TActivity& b) {
        SelectBetween(a, b,
                      [this](int fy, int fm, int fd, int fromMinute, int ty, int tm, int td, int toMinute) {
                          SelectRange(fy, fm, fd, fromMinute, ty, tm, td, toMinute);
                      });
        this->update();
    }
    virtual void ClearSelection() = 0;

    TActivity* Anchor = nullptr;

protected:
    // Scrolls the box to the row of that day; false when no row stands for it.
    bool ScrollToDayRow(int day) {
        for (int i = 0; i < int(Rows.size()); ++i)
            if (LogRowKind(Rows[i].Key) == TLogRowKind::Day && Rows[i].Node &&
                static_cast<const TDay*>(Rows[i].Node)->Day->DayNumber == day) {
                if (this->ScrollBox)
                    this->ScrollBox->VertScrollBar.SetPosition(this->Layout().RowTop(i));
                return true;
            }
        return false;
    }

    virtual TLogMouseColumns MouseColumns() const = 0;
    // The icon slot under x, -1 outside the icon cell or on a gap.
    virtual int IconSlotAt(int x) const = 0;
    virtual bool IconShown(const TDay& day, int slot) const = 0;
    // The hint line of an entry under a day's icon slot; empty when it belongs to another slot.
    virtual std::string IconHintLine(int slot, const TEvent& e) const = 0;
    virtual std::string ActivityHint(const TEvent& e) const = 0;
    virtual bool IsActivity(const TEvent& e) const = 0;
    virtual bool IsComment(const TEvent& e) const = 0;
    // Whether x is on the entry's caption, and the rectangle lit around it at y.
    virtual bool CaptionAt(const TEvent& e, int x, int y, TRect& lit) const = 0;
    virtual void Comment(TLogComment action, TEvent& e) = 0;
    // The activities whose bars a diagram row of the slot shows.
    virtual const TActivities& DiagramRows(const TDay& day, char /*slot*/) const { return day.Rows; }
    // Where a click selects; null when nothing keeps the selection.
    virtual TSelection* ClickSelection() const = 0;
    virtual void SelectRange(int fy, int fm, int fd, int fromMinute, int ty, int tm, int td,
                             int toMinute) = 0;
    // The icon pressed on a closed day was released on: the day opens.
    virtual void DayIconClicked(int row, int /*slot*/) { this->ExpandDay(row); }

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool isDouble, int x,
                   int y) override {
        FPressedExpanderRow = FPressedIconRow = FPressedIcon = -1;
        if (button == Qt::RightButton) {
            Anchor = nullptr;
            ClearSelection();
            return;
        }
        int offset = 0;
        const int row = this->RowAtWithOffset(y, offset);
        if (button != Qt::LeftButton || row < 0 || !Rows[row].Node)
            return;
        if (isDouble) {
            DoubleClick(row, x);
            return;
        }
        const std::string& key = Rows[row].Key;
        const TLogRowKind kind = LogRowKind(key);
        const int relativeY = this->RowHeight(row) - offset;
        const bool shiftLeft = shift == Qt::ShiftModifier;
        if (InLogExpander(kind, x, relativeY))
            FPressedExpanderRow = row;
        else if (kind == TLogRowKind::Day)
            PressDay(row, x);
        else if (LogRowSlot(key) != '0')
            return;
        else if (kind == TLogRowKind::Entry && Rows[row].Node->Visible)
            PressEntry(row, x, shiftLeft);
        else if (kind == TLogRowKind::Diagram)
            PressDiagram(row, x, shiftLeft);
    }

    void MouseUp(int x, int y) override {
        int offset = 0;
        const int row = this->RowAtWithOffset(y, offset);
        if (row < 0 || !Rows[row].Node)
            return;
        const TLogRowKind kind = LogRowKind(Rows[row].Key);
        const bool inExpander = InLogExpander(kind, x, this->RowHeight(row) - offset);
        if (inExpander && row == FPressedExpanderRow) {
            FPressedExpanderRow = -1;
            this->ToggleRow(row);
        }
        if (kind != TLogRowKind::Day || inExpander)
            return;
        const int slot = IconSlotAt(x);
        const bool hit =
            DayOf(row).Visible && FPressedIcon >= 0 && slot == FPressedIcon && row == FPressedIconRow;
        FPressedIcon = FPressedIconRow = -1;
        if (!hit)
            return;
        DayIconClicked(row, slot);
        FLastIconClick = LogListTickCount();
    }

    void MouseMove(int x, int y) override {
        int offset = 0;
        const int row = this->RowAtWithOffset(y, offset);
        bool keepHint = false;
        bool hand = false;
        if (row >= 0 && Rows[row].Node) {
            switch (LogRowKind(Rows[row].Key)) {
            case TLogRowKind::Day:
                keepHint = MoveOnDayIcons(row, x, y);
                break;
            case TLogRowKind::Entry:
                hand = Rows[row].Node->Visible && MoveOnEntry(row, x, y);
                break;
            case TLogRowKind::Diagram:
                keepHint = MoveOnDiagram(row, x, y, offset);
                break;
            default:
                break;
            }
        }
        if (!keepHint)
            HideHint();
        const Qt::CursorShape cursor = ToQtCursor(hand ? crHandPoint : crArrow);
        if (this->cursor().shape() != cursor)
            this->setCursor(cursor);
    }

    void MouseLeave() override { FHover.Clear(*this); }
    void MouseWheel(int delta) override {
        TActivityView::MouseWheel(delta);
        FHover.Clear(*this);
    }

    void HideHint() {
        if (OnHideHint)
            OnHideHint(this);
        FHover.ForgetHints();
    }

    TDay& DayOf(int row) const { return *static_cast<TDay*>(Rows[row].Node); }
    TActivity& ActivityOf(int row) const { return *static_cast<TActivity*>(Rows[row].Node); }

    TLogListHover FHover;

private:
    void DoubleClick(int row, int x) {
        if (LogListTickCount() - FLastIconClick < 500)
            return;
        FLastIconClick = 0;
        const TLogRowKind kind = LogRowKind(Rows[row].Key);
        if ((kind == TLogRowKind::Year && x > 20) || (kind == TLogRowKind::Month && x > 36) ||
            (kind == TLogRowKind::Day && x > 53))
            this->ToggleRow(row);
    }

    void PressDay(int row, int x) {
        const TDay& day = DayOf(row);
        const int slot = IconSlotAt(x);
        if (day.Expanded || !day.Visible || slot < 0)
            return;
        FPressedIconRow = row;
        if (IconShown(day, slot))
            FPressedIcon = slot;
    }

    void PressEntry(int row, int x, bool shiftLeft) {
        TActivity& node = ActivityOf(row);
        TEvent& e = *node.Entry;
        const TLogMouseColumns k = MouseColumns();
        TRect lit;
        if (CaptionAt(e, x, 0, lit) && FHover.Row >= 0) {
            Comment(TLogComment::Add, e);
            return;
        }
        if (IsComment(e) && x >= k.DeleteButtonX && x <= k.DeleteButtonRight && FHover.DeleteRow >= 0) {
            Comment(TLogComment::Delete, e);
            return;
        }
        if (IsComment(e) && x >= k.EditButtonX && x <= k.EditButtonRight && FHover.EditRow >= 0) {
            Comment(TLogComment::Edit, e);
            return;
        }
        if (x <= k.TimeX || x >= k.RowEndX)
            return;
        if (shiftLeft && Anchor) {
            SelectRangeBetween(*Anchor, node);
        } else if (IsActivity(e)) {
            ToggleSelection(node);
            UpdateBounds(node.Bounds);
            UpdateDiagramAfter(row);
        }
        this->UpdateSelectionSummary();
    }

    void PressDiagram(int row, int x, bool shiftLeft) {
        TDay& day = DayOf(row);
        TActivity* node = ActivityAt(day.Rows, MinuteAt(x), true);
        if (!node)
            return;
        if (shiftLeft && Anchor) {
            SelectRangeBetween(*Anchor, *node);
            return;
        }
        ToggleSelection(*node);
        this->UpdateSelectionSummary();
        UpdateBounds(day.Bounds);
        UpdateActivitiesBefore(row);
    }

    void ToggleSelection(TActivity& node) {
        ToggleSelected(node, ClickSelection(), true);
        Anchor = &node;
    }

    bool MoveOnDayIcons(int row, int x, int y) {
        const TDay& day = DayOf(row);
        const int slot = IconSlotAt(x);
        if (slot < 0 || y % 16 < 2 || !day.Visible || day.Expanded)
            return false;
        if (IconShown(day, slot))
            ShowDayIconHint(slot, row, y);
        return true;
    }

    bool MoveOnEntry(int row, int x, int y) {
        const TEvent& e = *ActivityOf(row).Entry;
        if (IsComment(e)) {
            const TLogMouseColumns k = MouseColumns();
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
        TRect lit;
        if (!CaptionAt(e, x, y, lit)) {
            FHover.Reset(*this);
            return false;
        }
        if (row != FHover.Row) {
            if (FHover.Row >= 0)
                this->update(FHover.Rect.ToQRect());
            FHover.Row = row;
            FHover.Rect = lit;
            this->update(FHover.Rect.ToQRect());
        }
        return true;
    }

    bool MoveOnDiagram(int row, int x, int y, int offset) {
        const int minute = MinuteAt(x);
        if (minute < 0)
            return false;
        bool shown = false;
        for (const auto& node : DiagramRows(DayOf(row), LogRowSlot(Rows[row].Key)))
            if (Covers(*node, minute, false)) {
                FHover.SendHint(OnShowHint, this->ScrollBox, x, y + offset, ActivityHint(*node->Entry));
                shown = true;
            }
        return shown;
    }

    void ShowDayIconHint(int slot, int row, int y) {
        if (!FHover.TakeIconHint(slot, row))
            return;
        std::string text;
        for (int i = row + 2; i < int(Rows.size()) && LogRowKind(Rows[i].Key) == TLogRowKind::Entry; ++i) {
            const auto* node = static_cast<const TActivity*>(Rows[i].Node);
            if (!node || !node->Entry)
                continue;
            const std::string line = IconHintLine(slot, *node->Entry);
            if (!line.empty())
                AppendHintLine(text, line);
        }
        text = FinishHint(text);
        if (!text.empty() && OnShowHint)
            OnShowHint(this->ScrollBox, MouseColumns().IconsX, y / 16 * 16 + 14, text);
    }

    // The minute of the diagram under x, -1 off the diagram.
    int MinuteAt(int x) const {
        const int left = MouseColumns().TimeX - 8;
        return x < left || x > left + 720 ? -1 : (x - left) * 2;
    }

    bool Covers(const TActivity& node, int minute, bool endIncluded) const {
        const TEvent& e = *node.Entry;
        if (!IsActivity(e) || !node.Visible || e.DurationSeconds <= 0)
            return false;
        const int end = e.StartMinute + e.DurationMinutes;
        return e.StartMinute <= minute && (minute < end || (endIncluded && minute == end));
    }

    TActivity* ActivityAt(const TActivities& rows, int minute, bool endIncluded) const {
        if (minute < 0)
            return nullptr;
        for (const auto& node : rows)
            if (Covers(*node, minute, endIncluded))
                return node.get();
        return nullptr;
    }

    void UpdateBounds(const TActRect& r) {
        this->update(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
    }

    // A day's block ends at the next year, month, day or slot row.
    static bool EndsBlock(const std::string& key) { return !key.empty() && key[0] >= '1' && key[0] <= '4'; }

    void UpdateActivitiesBefore(int diagramRow) {
        for (int i = diagramRow - 1; i >= 0 && !EndsBlock(Rows[i].Key); --i) {
            if (LogRowKind(Rows[i].Key) != TLogRowKind::Entry || !Rows[i].Node || !Rows[i].Node->Visible)
                continue;
            const TActivity& node = ActivityOf(i);
            if (node.Entry && IsActivity(*node.Entry))
                UpdateBounds(node.Bounds);
        }
    }

    void UpdateDiagramAfter(int entryRow) {
        for (int i = entryRow + 1; i < int(Rows.size()) && !EndsBlock(Rows[i].Key); ++i)
            if (LogRowKind(Rows[i].Key) == TLogRowKind::Diagram) {
                UpdateBounds(DayOf(i).Bounds);
                return;
            }
    }

    int FPressedExpanderRow = -1;
    int FPressedIconRow = -1;
    int FPressedIcon = -1;
    std::int64_t FLastIconClick = 0;
};

} // namespace qelm
