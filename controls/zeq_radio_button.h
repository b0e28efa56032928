#pragma once
// The dialogs' radio button: grouped by GroupIndex among the controls of one
// parent; round, its window cut to the glyph's shape.
#include "controls/glyph_control.h"
#include <cstdint>
#include <functional>

namespace qelm {

class TZeqRadioButton : public TGlyphControl {
    Q_OBJECT
public:
    explicit TZeqRadioButton(QWidget* owner);

    bool Checked() const { return FChecked; }
    // Becoming checked unchecks the group's others and raises OnClicked.
    void SetChecked(bool value);
    std::uint8_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(std::uint8_t value) { FGroupIndex = value; }
    void UncheckSiblings();

    std::function<void()> OnClicked;

protected:
    const TBitmap& Sheet() const override;
    int Row() const override { return FChecked ? 1 : 0; }
    bool TakesRelease(Qt::MouseButton) const override { return true; }
    void UserSelect() override;
    void CaptionChanged() override;
    void resizeEvent(QResizeEvent*) override { UpdateRegion(); }

private:
    void UpdateRegion();
    bool FChecked = false;
    std::uint8_t FGroupIndex = 0;
};

} // namespace qelm
