/*
 * Tracks what is lit and which hints went out, with -1 standing for no row or slot. The two Take
 * functions compare and store in one step, so asking also marks the hint as sent.
 */
#include "activityviews/log_list_hover.h"

#include "platform/ui/cursor.h"

#include <QWidget>

namespace qelm {

namespace {

void Unlight(QWidget& view, TLogListHover& hover) {
    if (hover.Row < 0)
        return;
    view.update(hover.Rect.ToQRect());
    hover.Row = -1;
}

} // namespace

void TLogListHover::ForgetHints() {
    IconHintSlot = IconHintRow = -1;
    LastHint.clear();
}

void TLogListHover::Clear(QWidget& view) {
    ForgetHints();
    EditRow = DeleteRow = -1;
    // A disabled view keeps Row and Rect, so a later Reset can still darken the row.
    if (view.isEnabled())
        Unlight(view, *this);
}

void TLogListHover::Reset(QWidget& view) {
    view.setCursor(ToQtCursor(crArrow));
    Unlight(view, *this);
}

bool TLogListHover::TakeHint(const std::string& text) {
    if (text == LastHint)
        return false;
    LastHint = text;
    return true;
}

void TLogListHover::SendHint(const std::function<void(QWidget*, int, int, const std::string&)>& onShow,
                             QWidget* box, int x, int y, const std::string& text) {
    // TakeHint runs first, so the text is remembered even when there is no handler.
    if (TakeHint(text) && onShow)
        onShow(box, x, y, text);
}

bool TLogListHover::TakeIconHint(int slot, int row) {
    if (slot == IconHintSlot && row == IconHintRow)
        return false;
    IconHintSlot = slot;
    IconHintRow = row;
    return true;
}

} // namespace qelm
