// How the driver calendar answers the mouse and the zoom: the day details and symbol hints under
// the pointer, selecting days for the selection strip, the year boxes, opening a day by a double
// click and zooming about the centre.
#include "activityviews/view_zoom.h"
#include "controls/zeq_label.h"
#include "driverviews/bar_rows.h"
#include "driverviews/day_symbols.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/hint_texts.h"
#include "evaluation/driver_day.h"
#include "platform/rtl/date_time.h"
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

constexpr std::uint32_t DoubleClickMs = 500;
// Applies to x and y separately: a second press 9 pixels off still counts, one 10 pixels off does
// not.
constexpr int DoubleClickPixels = 10;

std::string TimeText(int text, int minutes) {
    return LangText(text) + ": " + MinutesToHourText(minutes, 4);
}

// The kinds of day entries whose hint lines a calendar symbol lists.
std::string SymbolLine(int symbol, const TDriverEventData& e) {
    // The case numbers are the symbols returned by CalDaySymbols, and an entry that does not
    // belong to the symbol gives an empty line, which ShowHint skips.
    switch (symbol) {
    case 0:
        switch (e.Kind) {
        case dekEventBegin:
            return EventBeginHint(e.StartMinute, e.EventType, e.DurationSeconds);
        case dekEventEnd:
            return EventEndHint(e.StartMinute, e.EventType);
        case dekOutOfScopeBegin:
            return OutOfScopeBeginHint(e.StartMinute);
        case dekOutOfScopeEnd:
            return OutOfScopeEndHint(e.StartMinute);
        case dekSummerTimeBegin:
            return DaylightSavingBeginHint(e.StartMinute);
        case dekSummerTimeEnd:
            return DaylightSavingEndHint(e.StartMinute);
        default:
            return {};
        }
    case 1:
        switch (e.Kind) {
        case dekFaultBegin:
            return FaultBeginHint(e.StartMinute, e.EventType, e.DurationSeconds);
        case dekFaultEnd:
            return FaultEndHint(e.StartMinute, e.EventType);
        // A gap in the data is explained under the same symbol as the faults.
        case dekNoData:
            return ActivityDataMissingHint();
        default:
            return {};
        }
    case 3:
        return e.Kind == dekControl ? DriverControlHint(e) : std::string();
    case 7:
        return e.Kind == dekFerryTrain ? FerryTrainHint(e.StartMinute) : std::string();
    // These three symbols all list the day's infringements with the same text.
    case 8:
    case 17:
    case 18:
        return e.Kind == dekInfringement ? InfringementHint(e) : std::string();
    case 9:
        return e.Kind == dekAttested ? AttestHint(e) : std::string();
    default:
        return {};
    }
}

// A label with an empty caption gives up its place. A previous label at 100 with width 60 puts
// this one at 176, or at 100 if its caption is empty.
void PlaceAfter(TZeqLabelBase* label, const TZeqLabelBase* previous) {
    const int x = previous->Caption().empty() ? previous->x() : previous->x() + previous->width() + 16;
    label->move(x, label->y());
}

} // namespace

// Fills the hit only as far as the point allows: Row stays negative outside the rows, Month stays
// null on a year row, and Node can be null for a day that has no data. Callers must check each
// part before using it.
TDrvCalList::THit TDrvCalList::HitAt(int x, int y) const {
    THit hit;
    hit.Row = RowAt(y);
    if (hit.Row < 0)
        return hit;
    hit.Y = y - RowTop(hit.Row);
    const TActTreeRow& row = Rows[std::size_t(hit.Row)];
    if (row.Key != "1" || !row.Node)
        return hit;
    hit.Month = static_cast<const TActListMonth*>(row.Node);
    // Points left of the first cell are no day, on every press as on hover.
    if (x < CalCellsLeft)
        return hit;
    // With cells 20 wide, a point 45 right of the first cell gives 45 / 20 + 1 = day 3.
    const int d = (x - CalCellsLeft) / CellWidth() + 1;
    if (d >= 1 && d <= hit.Month->DayCount) {
        hit.Day = d;
        hit.Node = hit.Month->DayNode(d);
    }
    return hit;
}

void TDrvCalList::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool isDouble, int x,
                            int y) {
    // Each press starts afresh, so a release can only toggle a box that this press went down on.
    PressedBoxRow = -1;
    if (button == Qt::RightButton) {
        RangeAnchor = nullptr;
        ClearSelection();
        return;
    }
    if (button != Qt::LeftButton || Rows.empty())
        return;
    const std::uint32_t now = TickCount();
    if (now - LastClickTime < DoubleClickMs && std::abs(x - LastClickX) < DoubleClickPixels &&
        std::abs(y - LastClickY) < DoubleClickPixels) {
        // Forgets the first press, so a quick third one is not paired with it as well.
        LastClickTime = 0;
        OpenDay(x, y);
    } else {
        LastClickTime = now;
        LastClickX = x;
        LastClickY = y;
    }
    const THit hit = HitAt(x, y);
    if (hit.Row < 0)
        return;
    const bool year = Rows[std::size_t(hit.Row)].Key == "2";
    if (isDouble) {
        if (year && x > 17)
            ToggleRow(hit.Row);
        // The second press of a double click stops here, as ClickDay would otherwise undo the
        // selection made by the first.
        return;
    }
    if (year) {
        // Only remembers the box; the year opens or closes in MouseUp, when the button is released
        // over the same box.
        if (x > 7 && x < 17 && hit.Y > 17 && hit.Y < 27)
            PressedBoxRow = hit.Row;
        return;
    }
    // The limits on Y match the cell drawn from 19 to 60 in the row. Node and Day are checked here
    // because ClickDay and SelectRange use both without a test.
    if (Selection && hit.Y > 18 && hit.Y <= 60 && hit.Node && hit.Node->Day)
        ClickDay(hit, shift);
}

// Shift with an anchor selects the range and leaves the anchor in place, so further Shift clicks
// measure from the same day. Any other click toggles the day and makes it the new anchor. Shift
// together with another modifier counts as a plain click.
void TDrvCalList::ClickDay(const THit& hit, Qt::KeyboardModifiers shift) {
    TActListDay& day = *hit.Node;
    if (shift == Qt::ShiftModifier && RangeAnchor) {
        SelectRange(*RangeAnchor, day);
        return;
    }
    if (day.SelectionState == 1) {
        day.ClearSelection();
        // Drops the pointers whose nodes are no longer marked, so the day's marks have to be
        // cleared first.
        std::erase_if(*Selection, [](const TActListActivity* node) { return !node->Selected; });
    } else {
        day.SelectAll(*Selection);
    }
    RangeAnchor = &day;
    repaint(0, RowTop(hit.Row), width(), RowHeight(hit.Row));
    UpdateSelectionSummary();
}

void TDrvCalList::MouseUp(int x, int y) {
    const THit hit = HitAt(x, y);
    if (hit.Row < 0)
        return;
    if (Rows[std::size_t(hit.Row)].Key == "2") {
        if (x > 7 && x < 17 && hit.Y > 17 && hit.Y < 27 && hit.Row == PressedBoxRow) {
            PressedBoxRow = -1;
            ToggleRow(hit.Row);
        }
        return;
    }
    // The tip is shown once per pending flag, which is cleared even when no handler is set.
    if (SelectionTipPending && Selection && hit.Y > 18 && hit.Y <= 60 && hit.Node && hit.Node->Day &&
        !Selection->empty()) {
        if (OnSelectionTip)
            OnSelectionTip(this);
        SelectionTipPending = false;
    }
}

// Needs all five labels before it looks at the day under the pointer. Whenever no symbol hint
// results, the hint is hidden and the remembered one forgotten, so coming back to the same symbol
// shows it again.
void TDrvCalList::MouseMove(int x, int y) {
    bool hinted = false;
    if (DateLabel && DriveLabel && WorkLabel && AvailLabel && BreakLabel && isEnabled()) {
        const THit hit = HitAt(x, y);
        const bool inside = hit.Month && x >= CalCellsLeft &&
                            x <= CalCellsLeft + CellWidth() * hit.Month->DayCount && hit.Y >= 19 &&
                            hit.Y <= 60;
        if (inside && hit.Node && hit.Node->Day) {
            ShowDayDetails(*hit.Node->Day);
            hinted = ShowSymbolHint(hit, x);
        } else {
            ClearHoverDetails();
        }
    }
    if (hinted)
        return;
    if (OnHideHint)
        OnHideHint(this);
    LastHintDay = -1;
    LastHintSignature = -1;
}

void TDrvCalList::ShowDayDetails(const TDriverDay& day) {
    DateLabel->SetCaption(FormatDateTime(DateFormatText, day.DayNumber));
    DriveLabel->SetCaption(TimeText(1089, day.DrivingMinutes));
    WorkLabel->SetCaption(TimeText(1091, day.WorkMinutes));
    BreakLabel->SetCaption(TimeText(1090, day.RestMinutes));
    AvailLabel->SetCaption(TimeText(1092, day.AvailabilityMinutes));
    // The labels are placed from left to right after all captions are set, because each position
    // is worked out from the x and width of the label before it.
    DriveLabel->move(DateLabel->x() + DateLabel->width() + 16, DriveLabel->y());
    PlaceAfter(WorkLabel, DriveLabel);
    PlaceAfter(AvailLabel, WorkLabel);
    PlaceAfter(BreakLabel, AvailLabel);
}

bool TDrvCalList::ShowSymbolHint(const THit& hit, int x) {
    if (hit.Y <= 32 || hit.Y >= 32 + CalSymbolWidth)
        return false;
    const TDriverDay& day = *hit.Node->Day;
    std::vector<int> symbols = CalDaySymbols(day, FSections, true);
    const int n = std::min<int>(int(symbols.size()), CalMaxSymbols);
    // Cut to the number that is drawn, so that the offsets for n symbols match the icons on the
    // screen.
    symbols.resize(std::size_t(n));
    const int x0 = CalCellsLeft + CellWidth() * (hit.Day - 1);
    // Runs backwards because i must stay valid both in symbols and in the offsets: erasing entry 2
    // leaves 0 and 1 where they were. Where icons overlap, more than one symbol remains and the
    // hint lists them all.
    for (int i = n - 1; i >= 0; --i) {
        const int left = x0 + IconOffsets[n][i];
        if (x < left || x > left + CalSymbolWidth)
            symbols.erase(symbols.begin() + i);
    }
    if (symbols.empty())
        return false;
    ShowHint(symbols, day, x0, RowTop(hit.Row) + 46);
    return true;
}

// Builds the lines symbol by symbol, and within a symbol in the order of the day's events.
void TDrvCalList::ShowHint(const std::vector<int>& symbols, const TDriverDay& day, int x, int y) {
    int signature = 0;
    // Adding 1 lets symbol 0 count: {3} gives 4, while {0, 3} gives 1 and then 4 | 16 = 20.
    for (int symbol : symbols)
        signature = (symbol + 1) | (signature << 4);
    // Moving within the same symbols of the same day does not raise the hint again.
    if (day.DayNumber == LastHintDay && signature == LastHintSignature)
        return;
    std::string text;
    for (int symbol : symbols)
        for (const TDayEntry& entry : day.Events)
            if (const std::string line = SymbolLine(symbol, *entry.Event); !line.empty())
                AppendHintLine(text, line);
    text = FinishHint(text);
    if (text.empty())
        return;
    LastHintDay = day.DayNumber;
    LastHintSignature = signature;
    if (OnShowHint)
        OnShowHint(ScrollBox, x, y, text);
}

void TDrvCalList::ClearHoverDetails() {
    if (!isEnabled())
        return;
    if (DateLabel) {
        std::string text;
        if (!Rows.empty()) {
            text = LangText(3022);
            // The second sentence is added only while nothing is selected.
            if (!Selection || Selection->empty())
                text += " " + LangText(3023);
        }
        DateLabel->SetCaption(text);
    }
    for (TZeqLabelBase* label : {DriveLabel, WorkLabel, AvailLabel, BreakLabel})
        if (label) {
            label->SetCaption({});
            label->move(0, label->y());
        }
    LastHintDay = -1;
    LastHintSignature = -1;
}

void TDrvCalList::OpenDay(int x, int y) {
    const THit hit = HitAt(x, y);
    if (!hit.Node || hit.Y < 19 || hit.Y > 60)
        return;
    // The tree is expanded before the handler is called, so a handler that reads the tree finds
    // the day open.
    hit.Node->MonthNode->Expand();
    hit.Node->Expand();
    if (OnDayClick && hit.Node->Day)
        OnDayClick(hit.Node->Day->DayNumber);
}

void TDrvCalList::ClearSelection() {
    UnmarkSelection(Selection, true);
    repaint();
}

// Puts the two ends in order first, so clicking backwards works: anchor 12 May and click 3 May
// select 3 to 12 May. Both nodes must have a Day.
void TDrvCalList::SelectRange(TActListDay& anchor, TActListDay& clicked) {
    if (!ActList)
        return;
    const bool anchorFirst = anchor.Day->DayNumber <= clicked.Day->DayNumber;
    int fy = 0, fm = 0, fd = 0, ty = 0, tm = 0, td = 0;
    DecodeDate((anchorFirst ? anchor : clicked).Day->DayNumber, fy, fm, fd);
    DecodeDate((anchorFirst ? clicked : anchor).Day->DayNumber, ty, tm, td);
    ActList->SelectDays(fy, fm, fd, ty, tm, td);
    repaint();
}

void TDrvCalList::UpdateSelectionSummary() {
    // Seconds become minutes for the sums, so an entry of 5400 seconds counts as 90.
    SignalSelectionSums(SumSelection(Selection, false, [](const auto& e) { return e.DurationSeconds / 60; }));
}

} // namespace qelm
