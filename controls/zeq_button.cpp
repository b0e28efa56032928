/*
 * Draws a flat button whose colours come from its pressed, hovered, enabled and focused states,
 * and funnels mouse clicks, dialog keys and access keys into one click path. DialogKey and
 * DialogChar call click(), whose signal runs Clicked, which passes the modal result to the form
 * and then calls OnClick.
 */
#include "controls/zeq_button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/region.h"
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

TZeqButton::TZeqButton(QWidget* owner) : QAbstractButton(owner) {
    resize(98, 25);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(ToQtCursor(crHandPoint));
    // Without tracking, moves arrive only while a button is held, and passing over would not start
    // the hover look.
    setMouseTracking(true);
    connect(this, &QAbstractButton::clicked, [this] { Clicked(); });
}

void TZeqButton::SetCaption(const std::string& caption) {
    setText(ToQString(caption));
    update();
}

std::string TZeqButton::Caption() const { return FromQString(text()); }

void TZeqButton::SetDefault(bool value) {
    FDefault = value;
    // No standard push button can hold the focus here, so Enter follows Default alone.
    FActive = value;
}

void TZeqButton::SetDropDown(bool value) {
    if (value == FDropDown)
        return;
    FDropDown = value;
    update();
}

void TZeqButton::Clicked() {
    // The form gets its result before OnClick, so whatever the handler sets on the form comes
    // later. In a window that is not a TForm only OnClick runs.
    if (auto* form = qobject_cast<TForm*>(window()); form && FModalResult != mrNone)
        form->SetModalResult(FModalResult);
    if (OnClick)
        OnClick();
}

bool TZeqButton::DialogKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad modifier is let through, as the keypad's Enter carries it.
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && FActive;
    bool escape = key == Qt::Key_Escape && FCancel;
    if (!(enter || escape) || !isVisible() || !isEnabled())
        return false;
    click();
    return true;
}

bool TZeqButton::DialogChar(QChar typed) {
    if (typed.isNull() || AccessKeyOf(text()) != typed || focusPolicy() == Qt::NoFocus)
        return false;
    click();
    return true;
}

TZeqButton::TLook TZeqButton::Look() const {
    TLook look;
    // The order ranks the states: a button both down and hovered looks pressed.
    if (isDown())
        look = {PressedColor, PressedBorderColor, clBlack};
    else if (FHovered)
        look = {HoverColor, HoverBorderColor, clBlack};
    else if (isEnabled())
        look = {NormalColor, NormalBorderColor, clWhite};
    else
        look = {DisabledColor, DisabledBorderColor, SkinDisabledTextColor};
    // Comes last, so focus replaces the frame colour of whichever look was chosen.
    if (hasFocus())
        look.Frame = clWhite;
    return look;
}

void TZeqButton::resizeEvent(QResizeEvent*) {
    int w = width(), h = height();
    QRegion region = CreateRectRgn(0, 0, w, h);
    // The corners lie inside the rectangle, so the exclusive-or removes them and rounds the shape
    // by one pixel.
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        region = XorPixel(region, x, y);
    SetWindowRgn(this, region);
}

void TZeqButton::mouseMoveEvent(QMouseEvent* event) {
    if (isEnabled() && !FHovered && !isDown()) {
        FHovered = true;
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void TZeqButton::leaveEvent(QEvent* event) {
    if (FHovered) {
        FHovered = false;
        update();
    }
    QAbstractButton::leaveEvent(event);
}

void TZeqButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void TZeqButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Font = Font;
    TLook look = Look();
    c.Pen.Color = look.Frame;
    c.Brush.Color = look.Fill;
    c.Rectangle(0, 0, width(), height());
    if (FDropDown) {
        c.Pen.Color = look.Text;
        // Each row is shorter at both ends, from x 8 to 15 at the top down to 11 to 12, which
        // gives a triangle pointing down.
        for (int i = 0; i < 4; ++i) {
            c.MoveTo(8 + i, 11 + i);
            c.LineTo(15 - i, 11 + i);
        }
    }
    if (!text().isEmpty())
        PaintCaption(c, look.Text);
}

void TZeqButton::PaintCaption(TCanvas& c, TColor color) {
    c.Brush.Style = bsClear;
    c.Font.Color = color;
    TRect r{0, 0, width(), height()};
    c.DrawText(text(), r, DT_CALCRECT);
    int pressed = isDown() ? 1 : 0;
    // A text of 40 by 13 on a button of 98 by 25 starts at 29, 6 and moves to 30, 7 while pressed.
    // A text wider than the button gets a negative left and is cut at both ends.
    TRect target{(width() - r.Width()) / 2 + pressed, (height() - r.Height()) / 2 + pressed, width(), height()};
    c.DrawText(text(), target, 0);
}

} // namespace qelm
