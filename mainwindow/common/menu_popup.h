#pragma once
// A tool entry's drop-down menu, opened below the entry.

namespace qelm {

class TMenuEntryS;
class TXPExActionMenu;

void PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry);

} // namespace qelm
