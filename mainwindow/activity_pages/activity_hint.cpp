/*
 * Keeps one panel with its label and moves it between views instead of making a new one for each
 * hint. Show sizes the panel to its text, puts it into the box's viewport and places it by
 * ActivityHintPosition. Hide and HideIdle only take it out of sight, ready for the next Show.
 */
#include "mainwindow/activity_pages/activity_hint.h"

#include "controls/fovu_panel.h"
#include "controls/xelt_x_label.h"
#include "mainwindow/activity_pages/activity_hint_position.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"

#include <QApplication>
#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>

namespace qelm {

namespace {

constexpr TColor HintColor = 0x00DDFFFF;
constexpr TColor HintFrameColor = 0x00404040;

// A box without content reports an extent of 0, so the placement reckons with no scroll bars.
THintArea HintAreaOf(const QScrollArea& box) {
    const QWidget* content = box.widget();
    return {box.width(),
            box.height(),
            box.horizontalScrollBar()->value(),
            box.verticalScrollBar()->value(),
            content ? content->width() : 0,
            content ? content->height() : 0};
}

// Null is allowed on either side, as widgetAt finds nothing when the mouse is outside the
// program's windows.
bool Within(const QWidget* widget, const QWidget* ancestor) {
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

TFovuPanel* TActivityHint::MakePanel(QWidget* parent, int height) {
    auto* panel = new TFovuPanel(parent);
    panel->SetColor(HintColor);
    panel->SetRahmenfarbe(HintFrameColor);
    panel->SetRounded(false);
    panel->setGeometry(150, 20, 150, height);
    panel->hide();
    return panel;
}

TActivityHint::TActivityHint(QWidget* parent) : FPanel(MakePanel(parent, 50)), FLabel(new TXeltXLabel(FPanel)) {
    FPanel->setObjectName("FActivityHintPanel");
    FLabel->setObjectName("FActivityHintLabelX");
    FLabel->move(8, 6);
    FLabel->SetAutoSizeWidth(true);
    FLabel->SetAutoSizeHeight(true);
    FLabel->SetCaption(QString());
    FLabel->SetColor(HintColor);
    FLabel->SetFont(TFont("DejaVu Sans", 8, 0, clBlack));
}

void TActivityHint::Show(QWidget* scrollBox, int x, int yBelow, int yAbove, const std::string& hint) {
    auto* box = qobject_cast<QScrollArea*>(scrollBox);
    if (!box)
        return;
    FLabel->SetCaptionUTF8(hint);
    // The label's offset serves as the margin on both sides: at (8, 6), a label of 100 by 13 makes
    // a panel of 116 by 25. The caption must be set before this.
    FPanel->resize(2 * FLabel->x() + FLabel->width(), 2 * FLabel->y() + FLabel->height());
    // Qt hides a widget that changes its parent and resets its position, so this comes before the
    // move and the show.
    if (FPanel->parentWidget() != box->viewport())
        FPanel->setParent(box->viewport());
    const TPoint at = ActivityHintPosition(HintAreaOf(*box), x, yBelow, yAbove, FPanel->width(), FPanel->height());
    FPanel->move(at.X, at.Y);
    FPanel->show();
    FPanel->raise();
}

void TActivityHint::Hide() {
    // isHidden looks at the panel's own state, so a panel whose page is out of sight is still
    // hidden here.
    if (!FPanel->isHidden())
        FPanel->hide();
}

void TActivityHint::HideIdle(std::initializer_list<const QWidget*> boxes) {
    if (FPanel->isHidden())
        return;
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    // Without this, moving the mouse onto the hint could make it vanish.
    if (Within(under, FPanel))
        return;
    for (const QWidget* box : boxes)
        if (Within(under, box))
            return;
    Hide();
}

} // namespace qelm
