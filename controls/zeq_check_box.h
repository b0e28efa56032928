#pragma once
// The dialogs' three-state check box: a 13 × 13 glyph and the caption beside
// it; glyph and caption together are the clickable area.
#include "controls/glyph_control.h"
#include <functional>

namespace qelm {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TZeqCheckBox : public TGlyphControl {
public:
    explicit TZeqCheckBox(QWidget* owner) : TGlyphControl(owner, 97) {}

    TCheckBoxState State() const { return FState; }
    // A change repaints and raises OnClick; OnClick is raised only here.
    void SetState(TCheckBoxState value);
    bool GetChecked() const { return FState == cbChecked; }
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }
    virtual void Toggle();

    std::function<void()> OnClick;

protected:
    const TBitmap& Sheet() const override;
    int Row() const override { return int(FState); }
    bool TakesRelease(Qt::MouseButton button) const override { return button == Qt::LeftButton; }
    void UserSelect() override { Toggle(); }

private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
};

} // namespace qelm
