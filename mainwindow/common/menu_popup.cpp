/*
 * Opens a menu at its entry's drop-down point, mapped from tool bar to screen coordinates.
 */
#include "mainwindow/common/menu_popup.h"

#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "controls/xp_ex_action_menu.h"

namespace qelm {

void PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) {
    const TPoint point = entry->GetDropDownPoint();
    menu->popup(entry->ToolBar->mapToGlobal(QPoint(point.X, point.Y)));
}

} // namespace qelm
