#pragma once
// A tab of the main window's page strip, with the icon of its record kind.
#include "chrome/xelt_tab.h"

namespace qelm {

class TXeltMainTab : public TXeltTab {
public:
    // Kind 0 drivers, 1 vehicles, 2 branches.
    TXeltMainTab(TXeltTabsHeader* header, int index, std::string caption, bool active, int kind);
    int Kind;

protected:
    int PaintVisible(TCanvas& canvas, int left, int prev, int next) override;
};

} // namespace qelm
