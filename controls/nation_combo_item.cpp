#include "controls/nation_combo_item.h"
#include "controls/skin_colors.h"
#include "controls/zeq_combo_box.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include <cmath>
#include <cstdint>

namespace qelm {

void SetUpNationList(TZeqComboBox* list) {
    list->SetStyle(csOwnerDrawFixed);
    list->SetItemHeight(15);
    list->setMaxVisibleItems(15);
    list->OnDrawItem = DrawNationComboItem;
}

void DrawNationComboItem(TZeqComboBoxBase* combo, int index, TCanvas& canvas, const TRect& rect,
                         TOwnerDrawState state) {
    canvas.Brush.Color = (state & odSelected) ? SkinHoverColor : combo->Color();
    canvas.Pen.Color = canvas.Brush.Color;
    canvas.FillRect(rect);
    if (index < 0 || index >= combo->count())
        return;
    canvas.Brush.Style = bsClear;
    canvas.Font = combo->Font();
    canvas.Font.Color = clBlack;
    canvas.Font.Style = fsBold;
    const QString abbreviation = ToQString(combo->ItemText(index));
    const int top =
        rect.Top + static_cast<int>(std::lround((rect.Height() - canvas.TextHeight(abbreviation)) / 2.0));
    canvas.TextOut(rect.Left + 5, top, abbreviation);
    canvas.Font.Style = 0;
    const int code = static_cast<int>(reinterpret_cast<std::intptr_t>(combo->ItemObject(index)));
    canvas.TextOut(rect.Left + 40, top, ToQString("(" + CountryName(code) + ")"));
}

} // namespace qelm
