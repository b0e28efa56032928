/*
 * Owns the tabs and lays them out from left to right by their widths, skipping hidden ones.
 * PaintTab measures each caption and stores the tab's Width, which TabLeft and TabAt then use, so
 * hit-testing follows the last paint. A press remembers the tab in FPressedTab, and a release on
 * the same tab asks OnCanChangePage, activates the tab and reports through OnPageChanged.
 */
#include "controls/zeq_page_control_header.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QMouseEvent>
#include <QPainter>
#include <vector>

namespace qelm {

TZeqPageControlHeader::TZeqPageControlHeader(QWidget* owner) : QWidget(owner) {
    resize(400, 22);
    setMouseTracking(true);
    // The header starts with one tab, which AddTab makes active; tabs added by callers come after
    // it.
    AddTab("Tab 1");
}

TZeqPageControlHeader::~TZeqPageControlHeader() = default;

TZeqPageControlTab* TZeqPageControlHeader::AddTab(const std::string& caption) {
    FTabs.push_back(std::make_unique<TZeqPageControlTab>(this, caption));
    TZeqPageControlTab* tab = FTabs.back().get();
    if (FTabs.size() == 1)
        tab->SetActive(true);
    update();
    return tab;
}

// Writes FActive directly, as SetActive requests the repaint itself once this returns.
void TZeqPageControlHeader::TabActivated(const TZeqPageControlTab* tab) {
    for (auto& other : FTabs)
        if (other.get() != tab)
            other->FActive = false;
}

void TZeqPageControlHeader::SetBandColor(TColor value) {
    if (value != FBandColor) {
        FBandColor = value;
        update();
    }
}

int TZeqPageControlHeader::TabLeft(int index) const {
    int x = 0;
    for (int i = 0; i < index; ++i)
        if (FTabs[std::size_t(i)]->Visible())
            x += FTabs[std::size_t(i)]->Width;
    return x;
}

// Adds up visible widths until x falls inside one. With widths 60 and 50, the point (70, 10) hits
// tab 1, which spans 60 to 109. The top few rows hit nothing: an active tab starts at y = 5,
// others at 7.
int TZeqPageControlHeader::TabAt(QPoint p) const {
    int x0 = 0;
    for (int i = 0; i < TabCount(); ++i) {
        const TZeqPageControlTab& tab = *FTabs[std::size_t(i)];
        if (!tab.Visible())
            continue;
        const int top = tab.Active() ? 5 : 7;
        if (p.x() >= x0 && p.x() < x0 + tab.Width && p.y() >= top && p.y() < tab.Height)
            return i;
        x0 += tab.Width;
    }
    return -1;
}

// The nearest visible tab in that direction decides; hidden ones are passed over.
bool TZeqPageControlHeader::NeighbourActive(int index, int direction) const {
    for (int i = index + direction; i >= 0 && i < TabCount(); i += direction)
        if (FTabs[std::size_t(i)]->Visible())
            return FTabs[std::size_t(i)]->Active();
    return false;
}

void TZeqPageControlHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    // Only the charset of Font matters here, because PaintTab sets name, size, colour and style
    // itself.
    canvas.Font.Charset = Font.Charset;
    canvas.Pen.Color = FBandColor;
    canvas.Brush.Color = FBandColor;
    canvas.FillRect({0, 0, width(), 21});
    canvas.Pen.Color = SkinBorderColor;
    canvas.MoveTo(0, 21);
    canvas.LineTo(width(), 21);
    int x = 0;
    for (int i = 0; i < TabCount(); ++i) {
        TZeqPageControlTab& tab = *FTabs[std::size_t(i)];
        if (!tab.Visible())
            continue;
        PaintTab(canvas, tab, x, NeighbourActive(i, -1), NeighbourActive(i, 1));
        // Must follow PaintTab, which has just updated the width.
        x += tab.Width;
    }
}

void TZeqPageControlHeader::PaintTab(TCanvas& canvas, TZeqPageControlTab& tab, int x0, bool leftActive,
                                     bool rightActive) {
    canvas.Font.Name = "Tahoma";
    canvas.Font.SetSize(8);
    canvas.Font.Color = clBlack;
    canvas.Font.Style = tab.Active() ? fsBold : fsNone;
    const int top = tab.Active() ? 0 : 2;
    // The active tab's bottom line falls on row 22, outside the 22-pixel header, and its fill
    // covers the border at row 21, so it opens into the page. Other tabs redraw that border as
    // their bottom line.
    const int height = tab.Active() ? 23 : 20;
    const int textY = tab.Active() ? 5 : 6;
    TColor fill = clWhite;
    if (tab.Active() || (tab.Hot && tab.Pressed()))
        fill = SkinPressedColor;
    else if (tab.Hot)
        fill = SkinHoverColor;
    const QString caption = ToQString(tab.Caption());
    tab.Width = canvas.TextWidth(caption) + 20;
    // Neighbours share an edge: a 40-pixel caption at x0 = 0 gives Width 60 and a right line at x
    // = 60, where the next tab begins.
    const int r = x0 + tab.Width + 1;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = fill;
    canvas.FillRect({x0 + 1, top + 1, r - 1, top + height});
    std::vector<TPoint> outline{{x0, top + height}};
    // The corner is square against an active neighbour and cut by two pixels otherwise.
    if (leftActive) {
        outline.push_back({x0, top});
    } else {
        outline.push_back({x0, top + 2});
        outline.push_back({x0 + 2, top});
    }
    if (rightActive) {
        outline.push_back({r - 1, top});
    } else {
        outline.push_back({r - 3, top});
        outline.push_back({r - 1, top + 2});
    }
    outline.push_back({r - 1, top + height - 1});
    outline.push_back({x0, top + height - 1});
    canvas.Pen.Color = SkinBorderColor;
    canvas.Polyline(outline);
    canvas.Brush.Style = bsClear;
    canvas.TextOut(x0 + 11, textY, caption);
}

void TZeqPageControlHeader::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    FPressedTab = -1;
    if (event->button() == Qt::LeftButton && p.y() >= 0 && p.y() <= height()) {
        FPressedTab = TabAt(p);
        if (FPressedTab >= 0)
            Tab(FPressedTab)->SetPressed(true);
    }
    QWidget::mousePressEvent(event);
}

void TZeqPageControlHeader::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (!rect().contains(p)) {
        // With a button held, moves still arrive from outside the widget; this drops the press, so
        // coming back and releasing changes nothing.
        MouseLeft();
    } else {
        bool changed = false;
        const int hit = TabAt(p);
        for (int i = 0; i < TabCount(); ++i) {
            TZeqPageControlTab& tab = *FTabs[std::size_t(i)];
            if (tab.Visible() && tab.Hot != (i == hit)) {
                tab.Hot = i == hit;
                changed = true;
            }
        }
        if (changed)
            update();
    }
    QWidget::mouseMoveEvent(event);
}

void TZeqPageControlHeader::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && p.y() >= 0 && p.y() <= height() && FPressedTab >= 0 &&
        TabAt(p) == FPressedTab) {
        // Copied because MouseLeft may reset FPressedTab while a handler runs.
        const int index = FPressedTab;
        bool canChange = true;
        if (OnCanChangePage)
            OnCanChangePage(this, index, canChange);
        if (canChange) {
            Tab(index)->SetActive(true);
            // Also reported when the tab was already active.
            if (OnPageChanged)
                OnPageChanged(this, index);
        }
    }
    for (auto& tab : FTabs)
        tab->SetPressed(false);
    FPressedTab = -1;
    // Needed because SetPressed(false) requests no repaint.
    update();
    QWidget::mouseReleaseEvent(event);
}

void TZeqPageControlHeader::MouseLeft() {
    if (!isEnabled())
        return;
    for (auto& tab : FTabs) {
        tab->Hot = false;
        tab->SetPressed(false);
    }
    FPressedTab = -1;
    update();
}

void TZeqPageControlHeader::leaveEvent(QEvent*) {
    MouseLeft();
}

} // namespace qelm
