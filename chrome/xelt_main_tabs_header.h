#pragma once
// The strip of the three main pages (drivers, vehicles, branches) in the main
// window's title bar.
#include "chrome/xelt_tabs_header.h"

namespace qelm {

class TXeltMainTab;

class TXeltMainTabsHeader : public TXeltTabsHeader {
    Q_OBJECT
public:
    explicit TXeltMainTabsHeader(QWidget* owner);
    TXeltMainTab& MainTab(int index);
    // 16 plus the width of every tab, invisible ones with their last width.
    int GetTabsWidth() const;

    // A press that hits no tab; the main window drags its window by it.
    TTabStripMouseDown OnMainTabMouseDown;

protected:
    TTabStripMouseDown& MouseDownEvent() override { return OnMainTabMouseDown; }
};

} // namespace qelm
