#pragma once
// The tip the activity views show when the user first selects in them, until the box's "do not
// show again" is ticked; the setting is saved at once.

class QWidget;

namespace qelm {

void ShowSelectionTip(QWidget* owner);

} // namespace qelm
