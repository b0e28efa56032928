// How the vehicle calendar answers the mouse: the year boxes, selecting whole days, its own double
// click that opens a day in the log list, the day details and the hints over a day's marks.
#include "controls/skin_images.h"
#include "controls/zeq_label.h"
#include "driverviews/bar_rows.h"
#include "driverviews/hint_texts.h"
#include "evaluation/vehicle_day.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_use_marks.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace qelm {
namespace {

std::string TimeLine(int text, int minutes) {
    return LangText(text) + ": " + MinutesToHourText(minutes, 4);
}

} // namespace

// Gives the day from 1 to DayCount under x, or 0 outside the strip from 19 to 60 pixels below the
// row's top. The x test lets in the pixel at the right edge, where the division gives one day too
// many, so the result is capped: with cells 20 wide and 31 days, an offset of 620 gives 32 and
// comes back as 31.
int TVehCalList::DayUnder(const vehact::TActListMonth& month, int x, int relativeY) const {
    const int w = CellWidth();
    if (x < CalCellsLeft || x > CalCellsLeft + w * month.DayCount || relativeY < 19 || relativeY > 60)
        return 0;
    return std::min<int>((x - CalCellsLeft) / w + 1, month.DayCount);
}

// A right press drops the whole selection. A left press first goes through the view's own
// double-click test, then either arms a year's expand box, which MouseUp completes, or hands a day
// to PressDay, which selects at once.
void TVehCalList::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool systemDouble, int x,
                            int y) {
    if (int(Rows.size()) == 0)
        return;
    if (button == Qt::RightButton) {
        Anchor = nullptr;
        if (Selection1) {
            // The selection marks live in the nodes and are reached through this list, so they are
            // reset before it is emptied; otherwise the activities would stay marked with nothing
            // left pointing to them.
            for (vehact::TActListActivity* node : *Selection1) {
                node->Selected = false;
                node->DayNode->SelectionState = 0;
            }
            Selection1->clear();
        }
        repaint();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // Every left press disarms first, so a release can only toggle the row whose box the latest
    // press hit.
    ArmedRow = -1;
    const int row = RowAt(y);
    const std::uint32_t now = TickCount();
    // Two presses less than 500 ms and at most 9 pixels apart in both directions count as a double
    // click. A LastClickTime of 0 means that no first press is waiting.
    if (LastClickTime != 0 && now - LastClickTime < 500 && std::abs(x - LastClickX) <= 9 &&
        std::abs(y - LastClickY) <= 9) {
        // Forgetting the first press makes a quick third one start a new pair instead of opening
        // the day again.
        LastClickTime = 0;
        ShowDay(row, x, y);
    } else {
        LastClickTime = now;
        LastClickX = x;
        LastClickY = y;
    }
    if (row < 0)
        return;
    // A key beginning with '2' marks a year row. CanPrint and PrintPages cast Rows[i].Node to a
    // year on the same test, so the key format and the node type must stay in step.
    const bool yearRow = Rows[row].Key.starts_with('2');
    // A system double click toggles a year row right of the box at once and never reaches
    // PressDay, so it does not flip a day's selection. ArmedRow is still -1 here, so the release
    // that follows does not toggle the row a second time.
    if (systemDouble) {
        if (yearRow && x > 17)
            ToggleRow(row);
        return;
    }
    if (yearRow && InExpandBox('2', x, y - RowTop(row)))
        ArmedRow = row;
    else
        PressDay(row, x, y, shift);
}

// A plain click flips the selection of one whole day and makes it the new anchor. Shift alone
// selects the range from the anchor; Shift together with another modifier counts as a plain click.
void TVehCalList::PressDay(int row, int x, int y, Qt::KeyboardModifiers shift) {
    const vehact::TActListMonth* month = MonthAt(row);
    if (!month || !Selection1 || !Tree)
        return;
    vehact::TActListDay* node = DayNodeOf(*month, DayUnder(*month, x, y - RowTop(row)));
    if (!node || !node->Day)
        return;
    if (shift == Qt::ShiftModifier && Anchor) {
        // The two ends are put in date order, so with the anchor on the 20th a Shift click on the
        // 5th selects the 5th to the 20th. Anchor stays where it is, so a further Shift click
        // measures from the same day.
        const bool anchorFirst = Anchor->Day->DayNumber <= node->Day->DayNumber;
        int fy = 0, fm = 0, fd = 0, ty = 0, tm = 0, td = 0;
        DecodeDate((anchorFirst ? Anchor : node)->Day->DayNumber, fy, fm, fd);
        DecodeDate((anchorFirst ? node : Anchor)->Day->DayNumber, ty, tm, td);
        Tree->SelectDays(fy, fm, fd, ty, tm, td);
        repaint();
        return;
    }
    if (node->SelectionState == 1) {
        node->ClearSelection(vehact::alsDriver);
        // The list is pruned by the Selected flags, so ClearSelection has to run first.
        std::erase_if(*Selection1, [](const vehact::TActListActivity* a) { return !a->Selected; });
    } else {
        node->SelectAll(vehact::alsDriver, *Selection1);
    }
    Anchor = node;
    // A single day changes just its own month row, so only that band is redrawn; a range can cross
    // months and redraws everything.
    repaint(0, RowTop(row), width(), RowHeight(row));
    UpdateSelectionSummary();
}

void TVehCalList::ShowDay(int row, int x, int y) {
    const vehact::TActListMonth* month = MonthAt(row);
    if (!month)
        return;
    vehact::TActListDay* node = DayNodeOf(*month, DayUnder(*month, x, y - RowTop(row)));
    if (!node)
        return;
    // Month and day are expanded before the callback, so its receiver finds the day already open
    // in the shared tree.
    node->MonthNode->Expand();
    node->Expand();
    if (OnDayClick)
        OnDayClick(node->Day->DayNumber);
}

void TVehCalList::MouseUp(int x, int y) {
    const int row = RowAt(y);
    if (row < 0)
        return;
    if (Rows[row].Key.starts_with('2')) {
        // The toggle needs press and release in the same box; sliding off before letting go
        // cancels it.
        if (row == ArmedRow && InExpandBox('2', x, y - RowTop(row))) {
            ArmedRow = -1;
            ToggleRow(row);
        }
        return;
    }
    const vehact::TActListMonth* month = MonthAt(row);
    // The tip is offered once per pending flag, and only if something is selected and the release
    // lies over a day that has a node.
    if (!month || !SelectionTipPending || !Selection1 || Selection1->empty() ||
        !DayNodeOf(*month, DayUnder(*month, x, y - RowTop(row))))
        return;
    SelectionTipPending = false;
    if (OnSelectionTip)
        OnSelectionTip(this);
}

// Fills the detail labels for the day under the pointer and falls back to ResetDetails anywhere
// else. It does nothing unless all six labels are set.
void TVehCalList::MouseMove(int x, int y) {
    if (!DateLabel || !DriveLabel || !WorkLabel || !AvailLabel || !BreakLabel || !UsageLabel || !isEnabled())
        return;
    const int row = RowAt(y);
    const vehact::TActListMonth* month = MonthAt(row);
    const int top = RowTop(row);
    const int d = month ? DayUnder(*month, x, y - top) : 0;
    const vehact::TActListDay* node = month ? DayNodeOf(*month, d) : nullptr;
    if (!node || !node->Day) {
        ResetDetails();
        return;
    }
    const TVehicleDay& day = *node->Day;
    DateLabel->SetCaption(FormatDateTime("dd.mm.yyyy", day.DayNumber));
    DriveLabel->SetCaption(TimeLine(1089, day.DriveMinutes));
    WorkLabel->SetCaption(TimeLine(1091, day.WorkMinutes));
    AvailLabel->SetCaption(TimeLine(1092, day.AvailMinutes));
    BreakLabel->SetCaption(TimeLine(1090, day.RestMinutes));
    UsageLabel->SetCaption(LangText(2821) + ": " +
                           std::to_string(VehGradePercent(VehGradeMinutes(day, FUsage))) + " %");
    TZeqLabelBase* labels[6] = {DateLabel, DriveLabel, WorkLabel, AvailLabel, BreakLabel, UsageLabel};
    // Lines the labels up from left to right with 16 pixels between them; a label without a
    // caption takes no room. The captions are set first because each position depends on the width
    // of the label before it: one at 0 and 120 wide puts the next at 136.
    for (int i = 1; i < 6; ++i) {
        const TZeqLabelBase* previous = labels[i - 1];
        const int left = previous->Caption().empty() ? previous->x() : previous->x() + previous->width() + 16;
        labels[i]->move(left, labels[i]->y());
    }
    const int cellLeft = CalCellsLeft + CellWidth() * (d - 1);
    if (y - top >= 33 && y - top <= 45)
        ShowMarksHint(*node, x, cellLeft, top);
    else
        HideHint();
}

void TVehCalList::ShowMarksHint(const vehact::TActListDay& node, int x, int cellLeft, int top) {
    const TVehicleDay& day = *node.Day;
    const std::vector<int> marks = VehCalDayMarks(day, FSections);
    const int n = std::min<int>(int(marks.size()), CalMaxSymbols);
    std::vector<int> hit;
    int set = 0;
    for (int i = 0; i < n; ++i) {
        // The icon offsets depend on how many icons the day shows, so n has to be the same capped
        // count that is used for drawing.
        const int left = cellLeft + IconOffsets[n][i];
        if (x >= left && x <= left + CalSymbolWidth) {
            hit.push_back(marks[i]);
            // Packs the marks that were hit into one number, four bits each. Adding 1 keeps mark 0
            // distinct from no mark: marks 0 and 3 give 1, then 1 * 16 + 4 = 20.
            set = set << 4 | (marks[i] + 1);
        }
    }
    if (hit.empty()) {
        HideHint();
        return;
    }
    // While the pointer stays over the same marks of the same day, the hint is not built again.
    if (day.DayNumber == LastHintDay && set == LastHintMarks)
        return;
    LastHintDay = day.DayNumber;
    LastHintMarks = set;
    std::string text;
    for (int mark : hit)
        for (const TVehicleDayEntry& entry : day.DriverEvents)
            if (VehCalMarkOf(entry.Event->Kind) == mark)
                AppendHintLine(text, VehMarkHintLine(*entry.Event, false));
    text = FinishHint(text);
    if (!text.empty() && OnShowHint)
        OnShowHint(ScrollBox, cellLeft, top + 46, text);
}

void TVehCalList::HideHint() {
    // With -1 in both fields, coming back to the same mark raises its hint again.
    LastHintDay = LastHintMarks = -1;
    if (OnHideHint)
        OnHideHint(this);
}

// Without a day under the pointer, the date label carries a general text, extended by a second one
// while nothing is selected; an empty calendar shows neither.
void TVehCalList::ResetDetails() {
    if (!isEnabled() || !DateLabel)
        return;
    std::string text;
    if (int(Rows.size()) > 0) {
        text = LangText(3022);
        if (!Selection1 || Selection1->empty())
            text += " " + LangText(3023);
    }
    DateLabel->SetCaption(text);
    for (TZeqLabelBase* label : {DriveLabel, WorkLabel, AvailLabel, BreakLabel, UsageLabel})
        if (label)
            label->SetCaption(std::string());
    for (TZeqLabelBase* label : {DriveLabel, WorkLabel, AvailLabel, BreakLabel})
        if (label)
            label->move(0, label->y());
    LastHintDay = LastHintMarks = -1;
}

void TVehCalList::UpdateSelectionSummary() {
    // Seconds are cut to whole minutes for each entry, so an entry of 119 seconds adds 1 minute.
    SignalSelectionSums(
        SumSelection(Selection1, false, [](const auto& e) { return e.DurationSeconds / 60; }));
}

} // namespace qelm
