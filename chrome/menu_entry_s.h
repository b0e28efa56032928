#pragma once
// A tool bar command with a separate drop-down arrow part at its right end.
#include "chrome/entry_s.h"

namespace qelm {

class TMenuEntryS : public TEntryS {
public:
    explicit TMenuEntryS(std::string caption);

    void Click(int x) override;
    void Paint(TCanvas& canvas, TRect rect) override;
    int GetIconWidth() const override;
    int GetShortWidth(const TFont& font) const override;
    int GetFullWidth(const TFont& font) const override;
    // Below the entry's left end, in the tool bar's client coordinates.
    TPoint GetDropDownPoint() const;

    int ArrowWidth = 20;
    std::function<void(TEntryS*)> OnDropDown;

private:
    bool PressInMainPart() const { return PressX < Width - ArrowWidth; }
    void PaintArrow(TCanvas& canvas, const TRect& r, bool arrowPressed) const;
};

} // namespace qelm
