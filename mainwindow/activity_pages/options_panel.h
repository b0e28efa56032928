#pragma once
// The view-options panels beside the activity views: shown or hidden with their splitter, and
// widened so that their lists show every caption whole.

#include <initializer_list>

class QWidget;

namespace qelm {

class TEntryS;
class TXeltOptionsList;

// The splitter follows the panel; the toolbar entry shows whether the panel is open.
void ToggleOptionsPanel(QWidget& panel, QWidget& splitter, TEntryS& entry);
// Grows the panel, not past the limit, until each list shows its captions whole; a list beside a
// scroll bar keeps room for it, also on a page not laid out yet.
void FitOptionsPanel(QWidget& panel, QWidget& splitter, std::initializer_list<TXeltOptionsList*> lists,
                     int limit);

} // namespace qelm
