#pragma once
// The strip of sub-page tabs inside a page: tabs are added by caption, the
// first one added is active.
#include "chrome/xelt_tabs_header.h"
#include <string>

namespace qelm {

class TXeltPageControlTabsHeader : public TXeltTabsHeader {
    Q_OBJECT
public:
    explicit TXeltPageControlTabsHeader(QWidget* owner);
    TXeltTab& AddTab(const std::string& caption);

    TTabStripMouseDown OnPageControlMouseDown;

protected:
    TTabStripMouseDown& MouseDownEvent() override { return OnPageControlMouseDown; }
};

} // namespace qelm
