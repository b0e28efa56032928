/*
 * Sets up, sizes and paints combo lists whose entries hold an abbreviation as text and a nation
 * number in the object slot. SetUpNationList installs the painter, which the list then calls for
 * an item. FitNationList measures the same bracketed name that the painter draws, so the two must
 * agree on text and left offset.
 */
#include "controls/nation_combo_item.h"
#include "controls/skin_colors.h"
#include "controls/zeq_combo_box.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include "startup/languages.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qelm {
namespace {

constexpr int NameLeft = 40;

// The object pointer is never dereferenced; its bits are the number itself.
int NationOf(const TZeqComboBoxBase& combo, int index) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(combo.ItemObject(index)));
}

QString NameText(int code) {
    return ToQString("(" + CountryName(code) + ")");
}

} // namespace

void SetUpNationList(TZeqComboBox* list) {
    list->SetStyle(csOwnerDrawFixed);
    list->SetItemHeight(15);
    list->setMaxVisibleItems(15);
    list->OnDrawItem = DrawNationComboItem;
}

// With a widest name of 100 and a button of 17, needed is 3 + 40 + 100 + 4 + 17 + 3 = 167. The
// clamp requires least not to exceed most.
void FitNationList(TZeqComboBox* list, int least, int most) {
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, TextMetrics().TextWidth(list->Font(), NameText(NationOf(*list, i))));
    // The face lies 3 pixels inside the frame, left of the button; the name keeps 4 pixels of air.
    const int needed = 3 + NameLeft + widest + 4 + list->ButtonWidth() + 3;
    list->resize(std::clamp(needed, least, most), list->height());
}

void DrawNationComboItem(TZeqComboBoxBase* combo, int index, TCanvas& canvas, const TRect& rect,
                         TOwnerDrawState state) {
    canvas.Brush.Color = (state & odSelected) ? SkinHoverColor : combo->Color();
    canvas.Pen.Color = canvas.Brush.Color;
    canvas.FillRect(rect);
    // An index outside the list, such as -1 for no selection, gets the ground only.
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
    canvas.TextOut(rect.Left + NameLeft, top, NameText(NationOf(*combo, index)));
}

} // namespace qelm
