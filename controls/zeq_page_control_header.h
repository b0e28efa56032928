#pragma once
// The row of tabs along the page control's top edge: it draws the tabs, tracks
// hover and press, asks whether a change is allowed and reports the chosen tab.
#include "controls/zeq_page_control_tab.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TCanvas;

using TPCHPageChangedEvent = std::function<void(QObject* sender, int pageIndex)>;
using TPCHCanChangePageEvent = std::function<void(QObject* sender, int pageIndex, bool& canChangePage)>;

class TZeqPageControlHeader : public QWidget, public TFontControl {
public:
    explicit TZeqPageControlHeader(QWidget* owner);
    ~TZeqPageControlHeader() override;

    TZeqPageControlTab* AddTab(const std::string& caption);
    int TabCount() const { return int(FTabs.size()); }
    TZeqPageControlTab* Tab(int index) const { return FTabs[std::size_t(index)].get(); }
    // The tab's left edge as painted and hit-tested: hidden tabs take no room.
    int TabLeft(int index) const;
    // The visible tab under the point, −1 for none.
    int TabAt(QPoint p) const;
    // A tab became active: the others are not.
    void TabActivated(const TZeqPageControlTab* tab);
    void SetBandColor(TColor value);
    TColor BandColor() const { return FBandColor; }
    int PressedTab() const { return FPressedTab; }

    TPCHPageChangedEvent OnPageChanged;
    TPCHCanChangePageEvent OnCanChangePage;
    TFont Font{"Tahoma", 16, fsBold, clWhite};

    TFont& ControlFont() override { return Font; }
    void FontChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    void PaintTab(TCanvas& canvas, TZeqPageControlTab& tab, int x0, bool leftActive, bool rightActive);
    bool NeighbourActive(int index, int direction) const;
    void MouseLeft();

    TColor FBandColor = clWhite;
    int FPressedTab = -1;
    std::vector<std::unique_ptr<TZeqPageControlTab>> FTabs;
};

} // namespace qelm
