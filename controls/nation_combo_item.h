#pragma once
// An entry of the owner-drawn nation lists: the abbreviation in bold 5 pixels from the left and,
// 40 pixels from the left, the country name of the entry's nation number in brackets.
#include "controls/owner_draw_state.h"

namespace qelm {

class TCanvas;
class TZeqComboBox;
class TZeqComboBoxBase;
struct TRect;

// Owner-drawn with DrawNationComboItem, items 15 pixels high.
void SetUpNationList(TZeqComboBox* list);
// The box as wide as its widest entry needs, at least `least` and at most `most` pixels.
void FitNationList(TZeqComboBox* list, int least, int most);
// The entry's object is its nation number.
void DrawNationComboItem(TZeqComboBoxBase* combo, int index, TCanvas& canvas, const TRect& rect,
                         TOwnerDrawState state);

} // namespace qelm
