/*
 * Holds the check box's state and steps it when the user selects the box.
 */
#include "controls/zeq_check_box.h"
#include "controls/glyph_sheets.h"

namespace qelm {

void TZeqCheckBox::SetState(TCheckBoxState value) {
    if (value == FState)
        return;
    FState = value;
    update();
    if (OnClick)
        OnClick();
}

// With AllowGrayed the cycle runs unchecked, grayed, checked, unchecked; without it a box set to
// grayed by code still moves on to checked.
void TZeqCheckBox::Toggle() {
    switch (FState) {
    case cbUnchecked:
        SetState(FAllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    }
}

const TBitmap& TZeqCheckBox::Sheet() const { return CheckBoxGlyphs(); }

} // namespace qelm
