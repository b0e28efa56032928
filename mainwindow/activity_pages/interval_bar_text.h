#pragma once
// The text of an interval bar: the chosen period as of today, with the "show all" link while the
// period leaves data out.

#include "dialogs/interval_choice.h"

namespace qelm {

class TIntervalPanel;

void ShowIntervalChoice(TIntervalPanel& bar, const TIntervalChoice& choice);

} // namespace qelm
