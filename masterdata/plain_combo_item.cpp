/*
 * Paints one entry in two steps, the background first and then the text, which the combo box
 * supplies by index.
 */
#include "masterdata/plain_combo_item.h"

#include "controls/skin_colors.h"
#include "controls/zeq_combo_box.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"

namespace qelm {

void DrawPlainComboItem(const TZeqComboBoxBase& combo, int index, TCanvas& canvas, const TRect& rect,
                        bool selected, unsigned textFlags) {
    canvas.Brush.Color = selected ? SkinHoverColor : clWhite;
    canvas.Pen.Color = canvas.Brush.Color;
    canvas.FillRect(rect);
    // The background is already filled here, so an index outside the list, such as -1, gives a
    // blank entry and not stale pixels.
    if (index < 0 || index >= combo.count())
        return;
    canvas.Brush.Style = bsClear;
    canvas.Font = TFont("Tahoma", 8, 0, clBlack);
    TRect text{rect.Left + 3, rect.Top, rect.Right, rect.Bottom};
    canvas.DrawText(ToQString(combo.ItemText(index)), text, DT_SINGLELINE | DT_NOPREFIX | textFlags);
}

} // namespace qelm
