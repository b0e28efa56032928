// How the driver shift list answers the mouse and the zoom: the expand boxes, the wheel, zooming
// about the centre and the hint of the symbol, shift, rest or compensation under the pointer.
#include "activityviews/view_zoom.h"
#include "controls/skin_images.h"
#include "driverviews/bar_rows.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/hint_texts.h"
#include "driverviews/shift_hints.h"
#include "activityviews/use_list_borders.h"
#include "evaluation/driver_day.h"
#include "platform/ui/scroll_box.h"

namespace qelm {
namespace {

// Half-open, so a minute shared by two adjoining stretches belongs to the later one: with 0 to 480
// and 480 to 600, minute 480 falls in the second.
bool Covers(int from, int to, int minute) {
    return from <= minute && minute < to;
}

} // namespace

void TDrvShiftList::MouseLeave() {
    if (isEnabled())
        HideHint();
}

// Forgets the last text and day as well, so that MouseMove does not take the same hint for one
// still standing and will show it again.
void TDrvShiftList::HideHint() {
    LastHint.clear();
    LastHintDay = -1;
    if (OnHideHint)
        OnHideHint(this);
}

void TDrvShiftList::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, bool isDouble, int x, int y) {
    // Cleared before the early returns, so that a press elsewhere leaves no old row for MouseUp to
    // match.
    PressedBoxRow = -1;
    if (button != Qt::LeftButton)
        return;
    const int row = RowAt(y);
    if (row < 0 || Rows[std::size_t(row)].Key.empty())
        return;
    const char kind = Rows[std::size_t(row)].Key[0];
    // A double press never arms PressedBoxRow, so the release after it toggles nothing; the row
    // toggles here instead, when x lies beyond 17 for kind '2' or 33 for kind '1'.
    if (isDouble) {
        if ((kind == '2' && x > 17) || (kind == '1' && x > 33))
            ToggleRow(row);
        return;
    }
    if (InExpandBox(kind, x, y - RowTop(row)))
        PressedBoxRow = row;
}

void TDrvShiftList::MouseUp(int x, int y) {
    const int row = RowAt(y);
    if (row < 0 || Rows[std::size_t(row)].Key.empty())
        return;
    // Toggles when press and release hit the box of one and the same row. The pressed row is
    // cleared first, so one press gives one toggle.
    if (InExpandBox(Rows[std::size_t(row)].Key[0], x, y - RowTop(row)) && row == PressedBoxRow) {
        PressedBoxRow = -1;
        ToggleRow(row);
    }
}

void TDrvShiftList::MouseMove(int x, int y) {
    // The borders are shared with other lists that have a zoom of their own, so this list's step
    // must be set before they are read.
    UseListBorders.SetZoom(FZoomStep);
    const TBorders& b = UseListBorders;
    const int bx = x - BarRowIndent;
    if (bx < b.BarLeft || bx > b.BarRight || y <= 0 || y >= height()) {
        MouseLeave();
        HideHint();
        return;
    }
    int rest = 0;
    // A disabled or empty list gets row -1, as if the pointer were on no row.
    const int row = isEnabled() && !Rows.empty() ? RowAtWithOffset(y, rest) : -1;
    const TActTreeRow* r = row >= 0 ? &Rows[std::size_t(row)] : nullptr;
    // The key's first character tells what Node points to, so it must be tested before the cast.
    const auto* day = r && r->Key.starts_with('|') ? static_cast<const TActListDay*>(r->Node) : nullptr;
    if (!day || !day->Day) {
        if (row < 0)
            MouseLeave();
        HideHint();
        return;
    }
    const int p = bx - b.BarLeft;
    bool found = false;
    bool hide = false;
    std::string text = SymbolHint(*day, p, found);
    // A symbol lies over the shifts and rests, so these are asked when no symbol was found.
    if (!found)
        text = EntryHint(*day, MinuteAt(p), hide);
    if (text.empty() || hide) {
        HideHint();
        return;
    }
    // The day is compared too, because two days can give the same text and the hint then has to
    // move to the other row.
    if (text == LastHint && day->Day->DayNumber == LastHintDay)
        return;
    LastHint = text;
    LastHintDay = day->Day->DayNumber;
    if (OnShowHint)
        OnShowHint(ScrollBox, bx, RowTop(row) + RowHeight(row) + 1, text);
}

// The symbols under bar position p; `found` also when they give no text, which hides the hint
// without looking at the shifts and rests.
std::string TDrvShiftList::SymbolHint(const TActListDay& day, int p, bool& found) const {
    const int w = SkinImages().SmallSkinImages.Width();
    std::string text;
    for (const TDayEntry& entry : day.Day->Events) {
        const TDriverEventData& e = *entry.Event;
        const int g = SymbolLeft(MinuteToX(e.StartMinute), w, UseListBorders.BarWidth);
        if (p < g || p > g + w || !HoverSymbol(e, FSymbols))
            continue;
        found = true;
        if (const std::string line = BarSymbolHintLine(e); !line.empty())
            AppendHintLine(text, line);
    }
    return FinishHint(text);
}

// The first shift or rest covering the minute decides. A rest's compensation pieces are looked at
// when the minute lies outside the rest itself.
std::string TDrvShiftList::EntryHint(const TActListDay& day, int minute, bool& hide) const {
    for (const auto& entry : day.ShiftsAndRests) {
        if (const auto* shift = dynamic_cast<const TActListShift*>(entry.get())) {
            if (!Covers(shift->StartMinute, shift->EndMinute, minute))
                continue;
            // A shift of a switched-off section still ends the search: it sets hide rather than
            // letting a later entry answer.
            hide = !(shift->Team ? FSections.ShowMultiDriver : FSections.ShowSingleDriver);
            return hide ? std::string() : ShiftHint(*shift->Shift);
        }
        const auto* rest = dynamic_cast<const TActListRest*>(entry.get());
        if (!rest)
            continue;
        if (Covers(rest->StartMinute, rest->EndMinute, minute))
            return rest->IsMain ? RestHint(*rest, FSections) : std::string();
        for (const TActCompensation& piece : rest->Compensations)
            if (Covers(piece.StartMinute, piece.EndMinute, minute) && piece.Compensation)
                return CompensationHint(*piece.Compensation);
    }
    return {};
}

// The step is stored and put into the borders before the width is fitted and the list repainted.
// The range is not checked here; ZoomIn and ZoomOut keep it between 1 and UseListMaxZoom.
void TDrvShiftList::SetZoom(int step) {
    if (step == FZoomStep)
        return;
    FZoomStep = step;
    UseListBorders.SetZoom(FZoomStep);
    FitWidth();
    repaint();
}

void TDrvShiftList::ZoomIn() {
    if (FZoomStep < UseListMaxZoom)
        ZoomAboutCentre(ScrollBox, [this] { SetZoom(FZoomStep + 1); });
}

void TDrvShiftList::ZoomOut() {
    if (FZoomStep > 1)
        ZoomAboutCentre(ScrollBox, [this] { SetZoom(FZoomStep - 1); });
}

} // namespace qelm
