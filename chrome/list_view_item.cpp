/*
 * Holds one row's texts and marks and asks the owning list to repaint when they change, unless an
 * update is open. The search text is a separate copy: apart from SetCaption outside an update,
 * nothing here refreshes it, so UpdateSearchText has to follow once texts are filled. EndUpdate
 * only lowers the counter and repaints nothing.
 */
#include "chrome/list_view_item.h"
#include "chrome/list_view_list.h"
#include "platform/rtl/strings.h"

namespace qelm {

TListViewItem::TListViewItem(TListViewList* list, const std::string& caption) : List(list) {
    FTexts.Add(caption);
}

void TListViewItem::Changed() {
    if (FUpdateCount == 0 && List)
        List->Repaint();
}

void TListViewItem::SetCaption(const std::string& value) {
    if (value == FTexts[0])
        return;
    FTexts.Put(0, value);
    if (FUpdateCount < 1) {
        UpdateSearchText();
        Changed();
    }
}

void TListViewItem::SetSelected(bool value) {
    if (value == FSelected)
        return;
    FSelected = value;
    Changed();
}

void TListViewItem::SetColor(TColor value) {
    if (value == FColor)
        return;
    FColor = value;
    Changed();
}

TListViewTexts& TListViewItem::GetTexts() {
    // Requested before the caller writes, which works because the paint is only scheduled.
    Changed();
    return FTexts;
}

void TListViewItem::UpdateSearchText() {
    std::string all;
    GetAllText(all);
    SetSearchText(all);
}

void TListViewItem::GetAllText(std::string& s) const {
    s.clear();
    for (int i = 0; i < FTexts.Count(); ++i)
        s += FTexts[i] + ' ';
}

void TListViewItem::SetSearchText(const std::string& text) {
    FSearchText = Trim(LowerCase(text));
}

void TListViewItem::EndUpdate() {
    if (FUpdateCount > 0)
        --FUpdateCount;
}

} // namespace qelm
