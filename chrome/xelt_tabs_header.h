#pragma once
// The strip of slanted tabs that the main and the page strip share: layout
// from x = 16, painting with neighbour states, hover and clicks.
#include "chrome/tab_shape.h"
#include "chrome/xelt_tab.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/traced_parts.h"
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qelm {

// A press beside the tabs: button, modifiers and the point.
using TTabStripMouseDown = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;

class TXeltTabsHeader : public QWidget, public TTracedParts {
public:
    std::function<void(int pageIndex)> OnPageChanged;
    std::function<void(int pageIndex, bool& canChangePage)> OnCanChangePage;

    TFont Font{"Tahoma", 8};

    int TabCount() const { return int(FTabs.size()); }
    TXeltTab& Tab(int index) { return *FTabs[std::size_t(index)]; }
    const TXeltTab& Tab(int index) const { return *FTabs[std::size_t(index)]; }
    const TTabShape& Shape() const { return FShape; }

    int GetActivePage() const;
    // Asks and activates the tab at index, deactivating all others whatever the answer.
    void SetActivePage(int index);
    void TabActivated(TXeltTab* tab);
    // States of the nearest visible tabs before and after index.
    std::pair<int, int> GetNeighbourStates(int index) const;
    void PaintTabs() { update(); }
    // The visible tabs, named "<strip>.<index>".
    std::vector<TTracedPart> TracedParts() const override;

protected:
    TXeltTabsHeader(QWidget* owner, const TTabShape& shape);
    TXeltTab& AppendTab(std::unique_ptr<TXeltTab> tab);
    // The strip's event for a press that hits no tab.
    virtual TTabStripMouseDown& MouseDownEvent() = 0;

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    static int StateOf(const TXeltTab& tab);
    // The visible tab under the point, the last one that hits.
    TXeltTab* TabAt(int x, int y);
    bool AskChange(int index);
    void Leave();

    TTabShape FShape;
    std::vector<std::unique_ptr<TXeltTab>> FTabs;
    int FPressed = -1;
};

} // namespace qelm
