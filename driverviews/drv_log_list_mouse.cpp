// What the driver log list adds to the log lists' mouse: its columns, its day symbols and their
// hints, the attestation symbol and the comment commands.
#include "controls/skin_images.h"
#include "driverviews/day_symbols.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/entry_style.h"
#include "driverviews/hint_texts.h"
#include "evaluation/driver_day.h"

namespace qelm {
namespace {

// DrawDaySymbols steps by the real symbol width plus 2, so the two agree only while the small
// symbols are 14 wide.
constexpr int SymbolStep = 16; // a 14 × 14 symbol and its 2-pixel gap

// The kinds whose text DrawEntryTexts spreads from the activity column to RowEndX, so their
// sensitive zone is as wide.
bool IsWideCaption(const TDriverEventData& e) {
    return e.Kind == dekInformation || e.Kind == dekInfringement;
}

} // namespace

TLogMouseColumns TDrvLogList::MouseColumns() const {
    const TDrvLogColumns& k = Columns;
    // Filled by position, so the order must follow the fields of TLogMouseColumns.
    return {k.IconsX,      k.IconsRight,      k.TimeX,         k.RowEndX,
            k.EditButtonX, k.EditButtonRight, k.DeleteButtonX, k.DeleteButtonRight};
}

// The reverse of DrawDaySymbols: 35 pixels right of IconsX is 35 / 16 = slot 2. Points outside the
// strip, in a gap or past the last slot give -1.
int TDrvLogList::IconSlotAt(int x) const {
    if (x < Columns.IconsX || x > Columns.IconsRight)
        return -1;
    const int slot = (x - Columns.IconsX) / SymbolStep;
    if ((x - Columns.IconsX) % SymbolStep > SkinImages().SmallSkinImages.Width() || slot >= DaySymbolSlots)
        return -1;
    return slot;
}

bool TDrvLogList::IconShown(const TActListDay& day, int slot) const {
    return DaySymbolShown(*day.Day, FSections, slot);
}

std::string TDrvLogList::IconHintLine(int slot, const TDriverEventData& e) const {
    return DaySlotHintLine(slot, e);
}

std::string TDrvLogList::ActivityHint(const TDriverEventData& e) const {
    return DriverActivityHint(e);
}

bool TDrvLogList::IsActivity(const TDriverEventData& e) const {
    return e.Kind <= dekUnknown;
}

bool TDrvLogList::IsComment(const TDriverEventData& e) const {
    return e.Kind == dekComment;
}

// Only x is tested. `lit` is filled as soon as the entry has a caption zone, even if the result is
// false, and reaches further up and down for the wide captions, which can take several lines.
bool TDrvLogList::CaptionAt(const TDriverEventData& e, int x, int y, TRect& lit) const {
    if (!HasCaptionZone(e))
        return false;
    const TDrvLogColumns& k = Columns;
    const bool wide = IsWideCaption(e);
    const int right = wide ? k.RowEndX : k.ActivityX + k.ActivityWidth;
    const int reach = wide ? 80 : 16;
    lit = {k.ActivityX, y - reach, right, y + reach};
    return x >= k.ActivityX && x <= right;
}

void TDrvLogList::Comment(TLogComment action, TDriverEventData& e) {
    const auto& command = action == TLogComment::Add    ? OnAddComment
                          : action == TLogComment::Edit ? OnEditComment
                                                        : OnDeleteComment;
    // A command without a handler does nothing.
    if (command)
        command(e);
}

TActSelection* TDrvLogList::ClickSelection() const {
    return Selection;
}

void TDrvLogList::SelectRange(int fy, int fm, int fd, int fromMinute, int ty, int tm, int td, int toMinute) {
    if (Tree)
        Tree->SelectRange(fy, fm, fd, fromMinute, ty, tm, td, toMinute);
}

// The attestation symbol calls its handler with the driver and day; other slots expand the day.
// Without a handler the attestation click is dropped and does not expand the day instead.
void TDrvLogList::DayIconClicked(int row, int slot) {
    if (slot != AttestSymbolSlot) {
        ExpandDay(row);
        return;
    }
    if (!OnAttestClick)
        return;
    // The hint is closed before the handler gets control.
    if (OnHideHint)
        OnHideHint(this);
    OnAttestClick(DriverKey, DayOf(row).Day->DayNumber);
}

void TDrvLogList::ClearSelection() {
    if (Selection) {
        // The nodes must be told before the list is cleared, because the list is what leads to
        // them.
        for (TActListActivity* node : *Selection)
            node->SetSelected(false);
        Selection->clear();
    }
    update();
}

void TDrvLogList::UpdateSelectionSummary() {
    SignalSelectionSums(SumSelection(Selection, true, [](const auto& e) { return e.DurationMinutes; }));
}

} // namespace qelm
