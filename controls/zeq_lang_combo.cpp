/*
 * Paints the chosen entry with a drop-down button and lets keys, the mouse or a popup list change
 * the choice. Each change goes through SetItemIndex, which repaints and then fires OnChange. A
 * non-null FDropDown means that the list is open; it also switches off the focus colour.
 */
#include "controls/zeq_lang_combo.h"
#include "controls/skin_colors.h"
#include "controls/title_skin_bitmaps.h"
#include "controls/zeq_drop_down_form.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <vector>

namespace qelm {

namespace {

constexpr TColor FlagStripColor = 0xC8D0D4;

} // namespace

TZeqLangCombo::TZeqLangCombo(QWidget* owner) : QWidget(owner) {
    resize(145, 21);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// An open list must not call back into a combo that is gone.
TZeqLangCombo::~TZeqLangCombo() {
    delete FDropDown.data();
}

// The range is not checked here; paintEvent draws no entry for an index outside the list, such as
// the initial -1.
void TZeqLangCombo::SetItemIndex(int value) {
    if (value == FItemIndex)
        return;
    FItemIndex = value;
    repaint();
    if (OnChange)
        OnChange();
}

void TZeqLangCombo::ToggleDropDown() {
    if (FDropDown) {
        TZeqDropDownForm* open = FDropDown;
        // Cleared before closing, so code that runs during the close already sees the list as
        // shut.
        FDropDown = nullptr;
        open->close();
        return;
    }
    auto* form = new TZeqDropDownForm();
    FDropDown = form;
    // The form can also close itself, on Escape for instance, without passing through
    // ToggleDropDown.
    form->OnClosed = [this] {
        FDropDown = nullptr;
        update();
    };
    TZeqLangDropList* list = form->List();
    // Arrow keys in the open list change the combo at once, so Escape closes the list but does not
    // bring back the earlier choice.
    form->OnSelect = [this, list] { SetItemIndex(list->ItemIndex()); };
    // The width must be set before ShowAt, which works out only the height.
    form->resize(width(), 0);
    for (int i = 0; i < Entries.Count(); ++i)
        list->Items.push_back(Entries[i]);
    // The list borrows the combo's images, one more reason why the destructor deletes an open
    // form.
    list->Images = &Images;
    list->SetItemIndex(FItemIndex);
    list->SetHotIndex(FItemIndex);
    list->OnClick = [this, form, list] {
        // The index is read while the list still exists, before the form closes.
        SetItemIndex(list->ItemIndex());
        form->close();
    };
    form->ShowAt(mapToGlobal(QPoint(width(), height())));
    update();
}

void TZeqLangCombo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    const int w = width(), h = height();
    canvas.Pen.Color = SkinBorderColor;
    const std::vector<TPoint> frame{{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}, {0, 0}};
    canvas.Polyline(frame);
    const TRect a{1, 1, w - 1, h - 1};
    canvas.Brush.Color = FlagStripColor;
    canvas.FillRect({a.Left, a.Top, 24, a.Bottom});
    canvas.Brush.Color = clWhite;
    canvas.FillRect({24, a.Top, a.Right, a.Bottom});
    if (!FDropDown && FButtonPressed != 1 && hasFocus()) {
        canvas.Brush.Color = SkinHoverColor;
        canvas.FillRect({24, a.Top, a.Right - 17, a.Bottom});
    }
    // Mouse handling uses the rectangle from the last paint. At the initial 145 × 21 it is {128,
    // 2, 143, 19}, and the focus colour ends at 127, just short of it.
    FButtonRect = {a.Right - 16, a.Top + 1, a.Right - 1, a.Top + 18};
    const auto& pictures = TitleSkin().ComboButton;
    // Pressed takes precedence over hot.
    canvas.Draw(FButtonRect.Left, FButtonRect.Top, pictures[FButtonPressed == 1 ? 2 : FButtonHot ? 1 : 0]);
    // Comes after the frame and button, which are drawn even when nothing is chosen.
    if (FItemIndex < 0 || FItemIndex >= Entries.Count())
        return;
    canvas.Brush.Style = bsClear;
    canvas.Font = TFont("Tahoma", 8);
    // There may be fewer images than entries; the text is then drawn without a flag.
    if (FItemIndex < Images.Count())
        Images.Draw(canvas, 5, a.Top + 2, FItemIndex);
    canvas.TextOut(a.Left + 27, a.Top + 3, ToQString(Entries[FItemIndex]));
}

void TZeqLangCombo::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    FButtonPressed = -1;
    if (rect().contains(p)) {
        const TRect& b = FButtonRect;
        // A press anywhere on the combo toggles the list, but only one on the button gives it the
        // pressed look.
        if (p.x() >= b.Left && p.x() < b.Right && p.y() >= b.Top && p.y() < b.Bottom) {
            FButtonPressed = 1;
            UpdateButton();
        }
        ToggleDropDown();
    }
    QWidget::mousePressEvent(event);
}

void TZeqLangCombo::mouseReleaseEvent(QMouseEvent* event) {
    FButtonPressed = -1;
    QWidget::mouseReleaseEvent(event);
}

void TZeqLangCombo::SetButtonHot(bool value) {
    if (value != FButtonHot) {
        FButtonHot = value;
        UpdateButton();
    }
}

void TZeqLangCombo::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const TRect& b = FButtonRect;
    SetButtonHot(rect().contains(p) && p.x() >= b.Left && p.x() < b.Right && p.y() >= b.Top &&
                 p.y() < b.Bottom);
    QWidget::mouseMoveEvent(event);
}

void TZeqLangCombo::leaveEvent(QEvent* event) {
    if (isEnabled())
        SetButtonHot(false);
    QWidget::leaveEvent(event);
}

void TZeqLangCombo::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ToggleDropDown();
        break;
    case Qt::Key_Up:
        // Stops at the first entry; with nothing chosen Up does nothing.
        if (FItemIndex > 0)
            SetItemIndex(FItemIndex - 1);
        break;
    case Qt::Key_Down:
        // From -1 this picks entry 0. With no entries the test is -1 < -1 and nothing happens.
        if (FItemIndex < Entries.Count() - 1)
            SetItemIndex(FItemIndex + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace qelm
