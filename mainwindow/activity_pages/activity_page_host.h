#pragma once
// What both activity pages ask of the window around them.

#include "chrome/xelt_color_list.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qelm {

class TPrintPreview;

using TViewPages = std::function<void(TPrintPreview& preview)>;

// The pages of a view that prints itself.
template <class TView> TViewPages ViewPagesOf(TView* view) {
    return [view](TPrintPreview& preview) { view->PrintPages(preview); };
}

class TActivityPageHost {
public:
    virtual ~TActivityPageHost() = default;
    virtual std::string BranchName(const std::string& id) const = 0;
    // A view of that detail level through the print preview, or the message that nothing is
    // expanded.
    virtual void PrintView(int level, bool canPrint, const TViewPages& pages) = 0;
    virtual void PrintPages(const TViewPages& pages, std::uint8_t orientation) = 0;
    // The colour dialog for a row of a colour list, and the tip shown at the first selection.
    virtual void ChooseListColor(int row, TColorPalette& listPalette, TColor& color) = 0;
    virtual void ShowSelectionTip() = 0;
};

} // namespace qelm
