/*
 * Paints a white caption on the plain skin colour, as an entry that starts out disabled.
 */
#include "chrome/entry_label.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"

namespace qelm {

TEntryLabel::TEntryLabel(std::string caption) : TEntryS(std::move(caption)) {
    SetEnabled(false);
}

void TEntryLabel::Paint(TCanvas& canvas, TRect rect) {
    if (!Visible())
        return;
    const QString text = ToQString(Caption());
    // Must be set before PlaceAndFill, which cuts the rectangle to it; 8 pixels go before the
    // text, 4 after.
    Width = canvas.TextWidth(text) + 12;
    const TRect r = PlaceAndFill(canvas, rect, SkinColor);
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = clWhite;
    canvas.TextOut(r.Left + 8, r.Top + (r.Height() - canvas.TextHeight("Xy")) / 2, text);
}

} // namespace qelm
