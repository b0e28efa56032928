/*
 * Creates sub-page tabs for a strip 24 pixels high.
 */
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_page_control_tab.h"

namespace qelm {

TXeltPageControlTabsHeader::TXeltPageControlTabsHeader(QWidget* owner)
    : TXeltTabsHeader(owner, PageTabShape) {
    resize(owner ? owner->width() : 0, 24);
}

TXeltTab& TXeltPageControlTabsHeader::AddTab(const std::string& caption) {
    TXeltTab& tab = AppendTab(std::make_unique<TXeltPageControlTab>(this, TabCount(), caption, false));
    // The count already includes the new tab, so 1 means it is the first one.
    if (TabCount() == 1)
        tab.SetActive(true);
    return tab;
}

} // namespace qelm
