/*
 * Holds the items with their selection, hover and scroll position, and answers a painter's
 * questions about geometry and colour. Prefix sums of the heights, built once in the constructor,
 * map items to positions and back, both counted from the top index.
 */
#include "reportforms/kind_list_model.h"
#include "controls/skin_colors.h"
#include <algorithm>

namespace qelm {

TKindListModel::TKindListModel(std::vector<std::string> items) : FItems(std::move(items)) {
    // Items "2A", "1B" and "2" have heights 15, 15 and 7, which gives 0, 15, 30, 37; the last
    // entry is the total height.
    FTops.push_back(0);
    for (int i = 0; i < Count(); ++i)
        FTops.push_back(FTops.back() + HeightOf(i));
}

int TKindListModel::Level(int index) const {
    const std::string& item = FItems.at(std::size_t(index));
    return item.empty() ? 0 : item[0] - '0';
}

std::string TKindListModel::Code(int index) const {
    const std::string& item = FItems.at(std::size_t(index));
    return item.empty() ? std::string() : item.substr(1);
}

int TKindListModel::HeightOf(int index) const {
    return Code(index).empty() ? ItemHeight / 2 : ItemHeight;
}

int TKindListModel::TopOf(int index) const {
    return FTops[std::size_t(index)] - FTops[std::size_t(FTopIndex)];
}

int TKindListModel::ItemAt(int y) const {
    const int absolute = y + FTops[std::size_t(FTopIndex)];
    if (absolute < 0 || absolute >= FTops.back())
        return -1;
    // The item sits just before the first top beyond the position: with tops 0, 15, 30, 37,
    // position 20 finds 30 at index 2, hence item 1.
    return int(std::upper_bound(FTops.begin(), FTops.end(), absolute) - FTops.begin()) - 1;
}

std::string TKindListModel::GetSelectedCode() const {
    return FSelectedIndex > 0 && FSelectedIndex < Count() ? Code(FSelectedIndex) : std::string();
}

bool TKindListModel::SetSelectedIndex(int index) {
    if (index == FSelectedIndex)
        return false;
    // Stored before OnChange fires, so the handler already reads the new selection. The index is
    // not range-checked here; GetSelectedCode returns an empty string for one outside the list.
    FSelectedIndex = index;
    if (OnChange)
        OnChange();
    return true;
}

bool TKindListModel::SetHoverIndex(int index) {
    if (index == FHoverIndex)
        return false;
    FHoverIndex = index;
    return true;
}

std::string TKindListModel::GetCaption(const std::string& code) const {
    if (!OnGetCaption)
        return "Entry";
    std::string caption;
    OnGetCaption(code, caption);
    return caption;
}

TColor TKindListModel::Background(int index) const {
    // The order decides: headings and separators stay white even under the mouse, and hover wins
    // over selection.
    if (Level(index) == 2)
        return clWhite;
    if (index == FHoverIndex)
        return SkinHoverColor;
    return index == FSelectedIndex ? SkinPressedColor : clWhite;
}

bool TKindListModel::MouseDown(int y) {
    const int index = ItemAt(y);
    return index >= 0 && Level(index) != 2 && SetSelectedIndex(index);
}

bool TKindListModel::MouseMove(int x, int y, int width, int height, bool enabled) {
    const int index = ItemAt(y);
    if (x < 0 || x > width || y <= 0 || y >= height || index < 0)
        return MouseLeave(enabled);
    if (!enabled)
        return false;
    FMouseInside = true;
    return SetHoverIndex(index);
}

bool TKindListModel::MouseLeave(bool enabled) {
    if (!enabled)
        return false;
    FMouseInside = false;
    FHoverIndex = -1;
    return true;
}

bool TKindListModel::Wheel(int delta) {
    const int before = FTopIndex;
    // One item per call whatever the size of delta. The last item can reach the top, so three
    // items stop at index 2.
    if (delta < 0 && FTopIndex < Count() - 1)
        ++FTopIndex;
    else if (delta > 0 && FTopIndex >= 1)
        --FTopIndex;
    return FTopIndex != before;
}

} // namespace qelm
