/*
 * Places the visible tabs side by side by adding up their widths; painting, hit tests, hover and
 * traced parts repeat that walk and agree only while each skips hidden tabs and adds the same
 * widths. A click is a press and a release on the same tab; then the owner is asked, the tab
 * activated and the change reported. Each tab's Index must equal its position in FTabs, since
 * neighbours are looked up by it.
 */
#include "chrome/xelt_tabs_header.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

namespace {
constexpr int FirstTabLeft = 16;
}

TXeltTabsHeader::TXeltTabsHeader(QWidget* owner, const TTabShape& shape) : QWidget(owner), FShape(shape) {
    // Without tracking, Qt sends moves only while a button is held, and hovering would not work.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

TXeltTab& TXeltTabsHeader::AppendTab(std::unique_ptr<TXeltTab> tab) {
    FTabs.push_back(std::move(tab));
    return *FTabs.back();
}

int TXeltTabsHeader::StateOf(const TXeltTab& tab) {
    // Active wins over hot: hover updates skip the active tab, so its Hot flag may still be set
    // from before the click.
    return tab.Active ? tsActive : tab.Hot ? tsHot : tsNormal;
}

int TXeltTabsHeader::GetActivePage() const {
    for (const auto& tab : FTabs)
        if (tab->Active)
            return tab->Index;
    return -1;
}

bool TXeltTabsHeader::AskChange(int index) {
    // With no handler the change is allowed; a handler refuses by setting the flag to false.
    bool canChange = true;
    if (OnCanChangePage)
        OnCanChangePage(index, canChange);
    return canChange;
}

void TXeltTabsHeader::SetActivePage(int index) {
    for (auto& tab : FTabs) {
        // Only the matching tab puts the question. If it is refused, neither branch runs and that
        // tab keeps its flag.
        if (tab->Index == index && AskChange(index)) {
            tab->Active = true;
            if (OnPageChanged)
                OnPageChanged(index);
        } else if (tab->Index != index) {
            tab->Active = false;
        }
    }
    PaintTabs();
}

void TXeltTabsHeader::TabActivated(TXeltTab* tab) {
    // Writes the flags directly, as SetActive would call back into this method for each tab it
    // changes.
    for (auto& other : FTabs)
        if (other.get() != tab)
            other->Active = false;
    PaintTabs();
}

std::pair<int, int> TXeltTabsHeader::GetNeighbourStates(int index) const {
    int prev = tsNone, next = tsNone;
    // Hidden tabs are stepped over in both loops. With tabs 0, 1 and 2 and tab 1 hidden, index 2
    // gets the state of tab 0 as prev and tsNone as next.
    for (int i = index - 1; i >= 0 && prev == tsNone; --i)
        if (FTabs[std::size_t(i)]->Visible)
            prev = StateOf(*FTabs[std::size_t(i)]);
    for (int i = index + 1; i < TabCount() && next == tsNone; ++i)
        if (FTabs[std::size_t(i)]->Visible)
            next = StateOf(*FTabs[std::size_t(i)]);
    return {prev, next};
}

void TXeltTabsHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Pen.Color = SkinBackColor;
    c.Brush.Color = SkinBackColor;
    c.FillRect({0, 0, width(), height()});
    c.Pen.Color = SkinLineColor;
    // The base line goes down before the tabs, so that they are drawn over it.
    c.MoveTo(0, height() - 1);
    c.LineTo(width(), height() - 1);
    c.Brush.Style = bsClear;
    c.Font = Font;
    int x = FirstTabLeft;
    for (auto& tab : FTabs) {
        if (!tab->Visible)
            continue;
        const auto [prev, next] = GetNeighbourStates(tab->Index);
        x += tab->Paint(c, x, prev, next);
    }
}

std::vector<TTracedPart> TXeltTabsHeader::TracedParts() const {
    std::vector<TTracedPart> parts;
    int left = FirstTabLeft;
    for (const auto& tab : FTabs) {
        if (!tab->Visible)
            continue;
        parts.push_back({objectName().toStdString() + "." + std::to_string(tab->Index),
                         {left, 0, left + tab->Width, height()}});
        left += tab->Width;
    }
    return parts;
}

TXeltTab* TXeltTabsHeader::TabAt(int x, int y) {
    // The loop has no early exit: where two tabs both claim a point, the right one wins, as it is
    // also painted later.
    TXeltTab* hit = nullptr;
    int left = FirstTabLeft;
    for (auto& tab : FTabs) {
        if (!tab->Visible)
            continue;
        if (tab->HitTest(left, x, y))
            hit = tab.get();
        left += tab->Width;
    }
    return hit;
}

void TXeltTabsHeader::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    TXeltTab* tab = p.y() >= 0 && p.y() <= height() ? TabAt(p.x(), p.y()) : nullptr;
    FPressed = tab ? tab->Index : -1;
    QWidget::mousePressEvent(event);
    if (!tab && MouseDownEvent())
        MouseDownEvent()(event->button(), event->modifiers(), p.x(), p.y());
}

void TXeltTabsHeader::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    TXeltTab* tab = p.y() >= 0 && p.y() <= height() ? TabAt(p.x(), p.y()) : nullptr;
    // The press is used up by any release, also one beside the tabs.
    const int pressed = FPressed;
    FPressed = -1;
    // The tab is activated before the report, so a handler that calls GetActivePage gets the new
    // page.
    if (tab && tab->Index == pressed && AskChange(tab->Index)) {
        tab->SetActive(true);
        if (OnPageChanged)
            OnPageChanged(tab->Index);
    }
    QWidget::mouseReleaseEvent(event);
}

void TXeltTabsHeader::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Qt keeps sending moves to the widget that holds the press, so points outside it arrive here
    // and end the hover.
    if (p.x() < 0 || p.y() < 0 || p.x() > width() || p.y() > height()) {
        Leave();
    } else {
        bool changed = false;
        int left = FirstTabLeft;
        for (auto& tab : FTabs) {
            if (!tab->Visible)
                continue;
            // UpdateHot stands left of the || so that it runs for each inactive tab; the other way
            // round, the first change would leave later tabs with old flags.
            if (!tab->Active)
                changed = tab->UpdateHot(left, p.x(), p.y()) || changed;
            left += tab->Width;
        }
        if (changed)
            PaintTabs();
    }
    QWidget::mouseMoveEvent(event);
}

void TXeltTabsHeader::leaveEvent(QEvent*) {
    Leave();
}

void TXeltTabsHeader::Leave() {
    if (!isEnabled())
        return;
    for (auto& tab : FTabs)
        tab->ClearHot();
    PaintTabs();
}

} // namespace qelm
