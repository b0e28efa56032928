/*
 * Places a 33-pixel strip along the owner's bottom edge, fills it with three tabs and sums their
 * widths.
 */
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_main_tab.h"

namespace qelm {

TXeltMainTabsHeader::TXeltMainTabsHeader(QWidget* owner) : TXeltTabsHeader(owner, MainTabShape) {
    const int parentWidth = owner ? owner->width() : 0;
    const int parentHeight = owner ? owner->height() : 33;
    // Without an owner the strip gets zero width and top 0.
    setGeometry(0, parentHeight - 33, parentWidth, 33);
    AppendTab(std::make_unique<TXeltMainTab>(this, 0, "Fahrer", true, 0));
    AppendTab(std::make_unique<TXeltMainTab>(this, 1, "Fahrzeuge", false, 1));
    AppendTab(std::make_unique<TXeltMainTab>(this, 2, "Zweigstellen", false, 2));
}

TXeltMainTab& TXeltMainTabsHeader::MainTab(int index) {
    // The cast relies on each appended tab being a TXeltMainTab, as in the constructor.
    return static_cast<TXeltMainTab&>(Tab(index));
}

int TXeltMainTabsHeader::GetTabsWidth() const {
    int width = 16;
    for (int i = 0; i < TabCount(); ++i)
        width += Tab(i).Width;
    return width;
}

} // namespace qelm
