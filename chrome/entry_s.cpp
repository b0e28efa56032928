/*
 * Keeps the caption, images and state of one tool bar entry and paints it. Setters act only on a
 * real change: captions and visibility affect the width and make the bar lay out again, while
 * images and the enabled state only need a refresh. Without a bar the new value is just stored.
 * DisplayMode selects the text, and Paint works out Width from it before the rectangle is placed.
 */
#include "chrome/entry_s.h"
#include "chrome/tool_bar_images.h"
#include "chrome/tool_bar_s.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_list.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"

namespace qelm {

TEntryS::TEntryS(std::string caption) : FCaption(std::move(caption)) {}

void TEntryS::Relayout() {
    if (ToolBar)
        ToolBar->Relayout();
}

void TEntryS::Invalidate() {
    if (ToolBar)
        ToolBar->Refresh();
}

void TEntryS::SetCaption(const std::string& value) {
    if (value != FCaption) {
        FCaption = value;
        Relayout();
    }
}

void TEntryS::SetShortCaption(const std::string& value) {
    if (value != FShortCaption) {
        FShortCaption = value;
        Relayout();
    }
}

void TEntryS::SetVisible(bool value) {
    if (value != FVisible) {
        FVisible = value;
        Relayout();
    }
}

void TEntryS::SetImageIndex(int value) {
    if (value != FImageIndex) {
        FImageIndex = value;
        Invalidate();
    }
}

void TEntryS::SetHotImageIndex(int value) {
    if (value != FHotImageIndex) {
        FHotImageIndex = value;
        Invalidate();
    }
}

void TEntryS::SetEnabled(bool value) {
    if (value != FEnabled) {
        FEnabled = value;
        Invalidate();
    }
}

void TEntryS::Click(int) {
    if (OnClick)
        OnClick(this);
}

int TEntryS::TextWidth(const TFont& font, const std::string& text) const {
    return TextMetrics().TextWidth(font, ToQString(text));
}

int TEntryS::GetIconWidth() const {
    return FVisible ? 28 : 0;
}

// The 36 matches what Paint adds for an entry that is no radio, 28 for the image and 8 after the
// text, so a 50 pixel caption takes 86. Hidden entries take no room.
int TEntryS::GetShortWidth(const TFont& font) const {
    return FVisible ? TextWidth(font, FShortCaption) + 36 : 0;
}

int TEntryS::GetFullWidth(const TFont& font) const {
    return FVisible ? TextWidth(font, FCaption) + 36 : 0;
}

QString TEntryS::DisplayText() const {
    return DisplayMode == dmIcon ? QString() : ToQString(DisplayMode == dmShort ? FShortCaption : FCaption);
}

// Width must be current. In a rectangle from 0 to 200 with Width 86, Side 3 takes 0 to 86 and any
// other side 114 to 200; the caller goes on with the returned part.
TRect TEntryS::PlaceAndFill(TCanvas& canvas, TRect rect, TColor color) const {
    if (Side == 3)
        rect.Right = rect.Left + Width;
    else
        rect.Left = rect.Right - Width;
    canvas.Pen.Color = canvas.Brush.Color = color;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(rect);
    return rect;
}

void TEntryS::DrawImage(TCanvas& canvas, int index, int x, int y) const {
    if (FEnabled)
        ImageList->Draw(canvas, x, y, index);
    else
        DrawGreyImage(canvas, *ImageList, index, x, y);
}

void TEntryS::DrawGreyImage(TCanvas& canvas, const TImageList& list, int index, int x, int y) const {
    const QImage image = list.Image(index);
    for (int gy = 0; gy < image.height(); ++gy)
        for (int gx = 0; gx < image.width(); ++gx) {
            const QRgb p = image.pixel(gx, gy);
            // Fully transparent pixels are skipped so that the background filled before stays
            // visible.
            if (qAlpha(p) == 0)
                continue;
            // The plain average of the three channels: 200, 100 and 30 give 110.
            const int grey = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
            canvas.SetPixel(x + gx, y + gy, RGB(grey, grey, grey));
        }
}

void TEntryS::DrawCaption(TCanvas& canvas, const TRect& r, int x, bool shifted) const {
    const QString text = DisplayText();
    canvas.Brush.Style = bsClear;
    // Measured on a fixed text, so captions share one baseline whichever letters they hold.
    const int y = r.Top + (r.Height() - canvas.TextHeight("Xy")) / 2;
    canvas.Font.Color = !FEnabled ? 0xC0C0C0 : Hot || Down ? clBlack : clWhite;
    const int shift = shifted ? 1 : 0;
    canvas.TextOut(x + shift, y + shift, text);
}

void TEntryS::Paint(TCanvas& canvas, TRect rect) {
    if (!FVisible)
        return;
    // Disabled wins over pressed, and pressed over hover.
    const TColor color = !FEnabled ? SkinColor : Down ? SkinPressedColor : Hot ? SkinHoverColor : SkinColor;
    const QString text = DisplayText();
    // In icon mode the text is empty and the 8 pixels after it fall away.
    Width = canvas.TextWidth(text) + (IsRadio ? 24 : 28) + (text.isEmpty() ? 0 : 8);
    const TRect r = PlaceAndFill(canvas, rect, color);
    if (ImageList) {
        if (IsRadio && FEnabled) {
            // Radio entries draw from their own image list by state: 0 pressed and hot, 1 hot, 2
            // pressed, 3 neither.
            const int radio = Down && Hot ? 0 : Down ? 2 : Hot ? 1 : 3;
            ToolBarRadioImages().Draw(canvas, r.Left + 6, r.Top + 5, radio);
        } else if (IsRadio) {
            DrawGreyImage(canvas, ToolBarRadioImages(), Down ? 2 : 3, r.Left + 8, r.Top + 5);
        } else if (!FEnabled) {
            DrawGreyImage(canvas, *ImageList, FImageIndex, r.Left + 6, r.Top + 3);
        } else if (Down) {
            // A pressed entry moves its image one pixel right and down, and DrawCaption shifts the
            // text alike. A negative hot index means there is no hot image, so the normal one is
            // used.
            ImageList->Draw(canvas, r.Left + 7, r.Top + 4,
                            FHotImageIndex >= 0 ? FHotImageIndex : FImageIndex);
        } else {
            ImageList->Draw(canvas, r.Left + 6, r.Top + 3,
                            Hot && FHotImageIndex >= 0 ? FHotImageIndex : FImageIndex);
        }
    }
    DrawCaption(canvas, r, r.Left + (IsRadio ? 24 : 28), FEnabled && Down && !IsRadio);
}

} // namespace qelm
