#pragma once

// The entry of an owner-drawn list that shows only its text: black at x + 3 on white, or on the
// skin's selected-row colour when selected.

namespace qelm {

class TCanvas;
class TZeqComboBoxBase;
struct TRect;

// `textFlags` places the text in the entry (DT_VCENTER centres it, else it stands at the top).
void DrawPlainComboItem(const TZeqComboBoxBase& combo, int index, TCanvas& canvas, const TRect& rect,
                        bool selected, unsigned textFlags);

} // namespace qelm
