/*
 * Keeps one button checked among siblings with the same FGroupIndex and cuts the glyph's
 * background out of the widget's shape. Checking a button by user or by code runs through
 * SetChecked, which unchecks the siblings before calling OnClicked.
 */
#include "controls/zeq_radio_button.h"
#include "controls/glyph_sheets.h"
#include "platform/ui/region.h"

namespace qelm {

TZeqRadioButton::TZeqRadioButton(QWidget* owner) : TGlyphControl(owner, 98) {
    // Only the checked button of a group is a tab stop.
    setFocusPolicy(Qt::ClickFocus);
    UpdateRegion();
}

const TBitmap& TZeqRadioButton::Sheet() const {
    return RadioButtonGlyphs();
}

void TZeqRadioButton::SetChecked(bool value) {
    if (value == FChecked)
        return;
    setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
    FChecked = value;
    // Unchecking skips this branch, so the siblings' SetChecked(false) neither recurses nor calls
    // OnClicked.
    if (value) {
        UncheckSiblings();
        if (OnClicked)
            OnClicked();
    }
    update();
}

void TZeqRadioButton::UncheckSiblings() {
    if (!parentWidget())
        return;
    // Direct siblings only: a radio button on a panel below belongs to another group.
    for (QObject* child : parentWidget()->children())
        if (auto* other = dynamic_cast<TZeqRadioButton*>(child);
            other && other != this && other->FGroupIndex == FGroupIndex)
            other->SetChecked(false);
}

void TZeqRadioButton::UserSelect() {
    if (!FChecked)
        SetChecked(true);
}

void TZeqRadioButton::CaptionChanged() {
    TGlyphControl::CaptionChanged();
    UpdateRegion();
}

void TZeqRadioButton::UpdateRegion() {
    QRegion region = CreateRectRgn(0, 0, width(), height());
    const TBitmap& sheet = RadioButtonGlyphs();
    for (int j = 0; j < GlyphSize; ++j)
        for (int i = 0; i < GlyphSize; ++i)
            if (sheet.Pixel(i, j) == clFuchsia)
                region = XorPixel(region, i, j + 2);
    SetWindowRgn(this, region);
}

} // namespace qelm
