#pragma once
// A tab of the smaller strips that switch the sub-pages inside a page.
#include "chrome/xelt_tab.h"

namespace qelm {

class TXeltPageControlTab : public TXeltTab {
public:
    TXeltPageControlTab(TXeltTabsHeader* header, int index, std::string caption, bool active);

protected:
    int PaintVisible(TCanvas& canvas, int left, int prev, int next) override;
};

} // namespace qelm
