#pragma once
// The grouped kind list of the wizards: items "2Code" (heading), "1Code" (entry) and "2" (half-high
// separator); selection, hover, hit tests and colours, without a widget.
#include "platform/ui/color.h"
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TKindListModel {
public:
    static constexpr int ItemHeight = 15;

    explicit TKindListModel(std::vector<std::string> items);

    int Count() const { return int(FItems.size()); }
    int Level(int index) const;
    std::string Code(int index) const;
    int HeightOf(int index) const;
    // Top of an item in the client area, counted from TopIndex.
    int TopOf(int index) const;
    // The item at a client y, -1 for none.
    int ItemAt(int y) const;

    int SelectedIndex() const { return FSelectedIndex; }
    int HoverIndex() const { return FHoverIndex; }
    // Empty unless 0 < SelectedIndex < Count.
    std::string GetSelectedCode() const;
    // Fires OnChange when the index changed; true then.
    bool SetSelectedIndex(int index);
    bool SetHoverIndex(int index);
    std::string GetCaption(const std::string& code) const;
    TColor Background(int index) const;
    int TextLeft(int index) const { return Level(index) == 2 ? 4 : 20; }

    // Mouse rules; true when anything to paint changed.
    bool MouseDown(int y);
    bool MouseMove(int x, int y, int width, int height, bool enabled);
    bool MouseLeave(bool enabled);
    // One item per wheel step.
    bool Wheel(int delta);
    int TopIndex() const { return FTopIndex; }

    std::function<void()> OnChange;
    std::function<void(const std::string& code, std::string& caption)> OnGetCaption;

private:
    std::vector<std::string> FItems;
    std::vector<int> FTops; // prefix sums of the heights; one more than items
    int FSelectedIndex = 1;
    int FHoverIndex = -1;
    int FTopIndex = 0;
    bool FMouseInside = false;
};

} // namespace qelm
