/*
 * A tool bar entry split into a main part and an arrow part of ArrowWidth pixels at its right end.
 * Paint measures the caption and stores the result in Width; Click and PressInMainPart compare
 * against that same Width, so the clickable areas follow the latest painting. A press in either
 * part shades that part as pressed and the other as hovered.
 */
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"

namespace qelm {

TMenuEntryS::TMenuEntryS(std::string caption) : TEntryS(std::move(caption)) {
    Width = 120;
}

// With Width 120 and ArrowWidth 20, x = 99 still runs the command and x = 100 opens the drop-down.
// Without a handler a click on the arrow does nothing.
void TMenuEntryS::Click(int x) {
    if (x < Width - ArrowWidth) {
        TEntryS::Click(x);
    } else if (OnDropDown) {
        OnDropDown(this);
    }
}

int TMenuEntryS::GetIconWidth() const {
    return Visible() ? ArrowWidth + 28 : 0;
}

int TMenuEntryS::GetShortWidth(const TFont& font) const {
    return Visible() ? TEntryS::GetShortWidth(font) + ArrowWidth : 0;
}

int TMenuEntryS::GetFullWidth(const TFont& font) const {
    return Visible() ? TEntryS::GetFullWidth(font) + ArrowWidth : 0;
}

// An entry that is not on a tool bar gets a default point.
TPoint TMenuEntryS::GetDropDownPoint() const {
    return ToolBar ? TPoint{ToolBar->GetEntryLeft(this), ToolBar->height()} : TPoint{};
}

void TMenuEntryS::PaintArrow(TCanvas& canvas, const TRect& r, bool arrowPressed) const {
    canvas.Pen.Color = !Enabled() ? 0xC0C0C0 : Hot || Down ? clBlack : clWhite;
    const int o = arrowPressed ? 1 : 0;
    // Four lines, each drawn in by one pixel at both ends and one row lower, form a triangle
    // pointing down.
    for (int k = 0; k < 4; ++k) {
        canvas.MoveTo(r.Right + o - ArrowWidth + 6 + k, r.Top + o + 9 + k);
        canvas.LineTo(r.Right + o - 6 - k, r.Top + o + 9 + k);
    }
}

void TMenuEntryS::Paint(TCanvas& canvas, TRect rect) {
    if (!Visible())
        return;
    const QString text = DisplayText();
    // Set before the press tests below, which read it. A 50 pixel caption gives 50 + 20 + 28 + 8 =
    // 106; without a caption the 8 pixel margin goes too, leaving 48 as in GetIconWidth.
    Width = canvas.TextWidth(text) + ArrowWidth + 28 + (text.isEmpty() ? 0 : 8);
    const bool enabledDown = Enabled() && Down;
    const bool mainPressed = enabledDown && PressInMainPart();
    const bool arrowPressed = enabledDown && !PressInMainPart();
    const TColor idle = Enabled() && Hot ? SkinHoverColor : SkinColor;
    const TColor mainColor = mainPressed ? SkinPressedColor : enabledDown ? SkinHoverColor : idle;
    const TColor arrowColor = arrowPressed ? SkinPressedColor : enabledDown ? SkinHoverColor : idle;
    const TRect r = PlaceAndFill(canvas, rect, arrowColor);
    canvas.Brush.Color = mainColor;
    // Painted over the arrow colour and ended one pixel before the arrow part, so a line of
    // arrowColor shows between the two when their colours differ.
    canvas.FillRect({r.Left, r.Top, r.Right - ArrowWidth - 1, r.Bottom});
    if (ImageList) {
        const int shift = mainPressed ? 1 : 0;
        DrawImage(canvas, ImageIndex(), r.Left + 6 + shift, r.Top + 3 + shift);
    }
    PaintArrow(canvas, r, arrowPressed);
    DrawCaption(canvas, r, r.Left + 28, mainPressed);
}

} // namespace qelm
