/*
 * Tests the flat button, its vertical variant and the access keys they share with labels. Looks
 * are checked both through the colours a button reports and through rendered pixels. Tests of
 * focus and keys queue their steps with a zero timer and then show the form modally, so that the
 * steps run inside the modal loop; one of the steps has to set a modal result or the call would
 * not return.
 */
#include "controls/skin_colors.h"
#include "controls/zeq_button.h"
#include "controls/zeq_v_button.h"
#include "platform/ui/form.h"
#include "render.h"
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::BoundsOf;
using test::PixelAt;
using test::Render;

TEST(ZeqButton, NormalLookIsSkinBlueWithWhiteCaptionAndCutCorners) {
    QWidget parent;
    TZeqButton button(&parent);
    button.SetCaption("&Ja");
    EXPECT_EQ(button.size(), QSize(98, 25));
    QImage image = Render(button);
    EXPECT_EQ(PixelAt(image, 3, 3), SkinButtonColor);
    EXPECT_EQ(PixelAt(image, 1, 0), SkinBorderColor);
    EXPECT_FALSE(BoundsOf(image, clWhite).isEmpty());
    // The mask cuts off one pixel at each corner of the 98x25 button, and the neighbour at (1, 0)
    // is still part of it.
    for (QPoint corner : {QPoint(0, 0), QPoint(97, 0), QPoint(0, 24), QPoint(97, 24)})
        EXPECT_FALSE(button.mask().contains(corner));
    EXPECT_TRUE(button.mask().contains(QPoint(1, 0)));
}

TEST(ZeqButton, LooksByState) {
    QWidget parent;
    TZeqButton button(&parent);
    using TLook = TZeqButton::TLook;
    auto same = [](TLook a, TLook b) { return a.Fill == b.Fill && a.Frame == b.Frame && a.Text == b.Text; };
    EXPECT_TRUE(same(button.Look(), {SkinButtonColor, SkinBorderColor, clWhite}));
    test::SendMouse(&button, QEvent::MouseMove, {5, 5});
    EXPECT_TRUE(button.Hovered());
    EXPECT_TRUE(same(button.Look(), {SkinHoverColor, SkinBorderColor, clBlack}));
    // The mouse is still over the button, so this also shows that the pressed look wins over the
    // hover look.
    button.setDown(true);
    EXPECT_TRUE(same(button.Look(), {SkinPressedColor, SkinBorderColor, clBlack}));
    button.setDown(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    button.setEnabled(false);
    EXPECT_TRUE(same(button.Look(), {SkinDisabledColor, SkinDisabledBorderColor, SkinDisabledTextColor}));
    EXPECT_EQ(PixelAt(Render(button), 5, 5), SkinDisabledColor);
}

TEST(ZeqButton, PressedCaptionMovesOnePixelRightAndDown) {
    QWidget parent;
    TZeqButton button(&parent);
    button.SetCaption("Abbruch");
    // The rectangle leaves out 2 pixels on each side, 98 - 4 = 94 and 25 - 4 = 21, so the frame
    // does not count and what differs from the fill is the caption.
    QRect normal = test::BoundsOfOther(Render(button), SkinButtonColor, QRect(2, 2, 94, 21));
    button.setDown(true);
    // The fill changes with the state, so the pressed image is compared with the pressed colour.
    // Equal sizes below show that the caption moved as a whole and was not cut.
    QRect pressed = test::BoundsOfOther(Render(button), SkinPressedColor, QRect(2, 2, 94, 21));
    ASSERT_FALSE(normal.isEmpty());
    EXPECT_EQ(pressed.topLeft(), normal.topLeft() + QPoint(1, 1));
    EXPECT_EQ(pressed.size(), normal.size());
}

TEST(ZeqButton, DropDownTriangleInTheTextColour) {
    QWidget parent;
    TZeqButton button(&parent);
    button.SetDropDown(true);
    // No caption is set, so the white pixels are those of the triangle, 7 wide and 4 high.
    EXPECT_EQ(BoundsOf(Render(button), clWhite), QRect(8, 11, 7, 4));
}

TEST(ZeqButton, FocusFrameIsWhite) {
    TForm form;
    form.resize(200, 100);
    auto* button = new TZeqButton(&form);
    // A widget gets the focus only in an active window, so the form is activated and its events
    // are processed first.
    QTimer::singleShot(0, [&] {
        form.activateWindow();
        QApplication::processEvents();
        button->setFocus();
        EXPECT_TRUE(button->hasFocus());
        EXPECT_EQ(button->Look().Frame, clWhite);
        EXPECT_EQ(PixelAt(Render(*button), 1, 0), clWhite);
        form.SetModalResult(mrOk);
    });
    form.ShowModal();
}

// Sends just the key press, straight to the widget, whether or not it has the focus.
void Key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(to, &e);
}

TEST(ZeqButton, DefaultAndCancelAnswerEnterAndEsc) {
    TForm form;
    auto* ok = new TZeqButton(&form);
    auto* cancel = new TZeqButton(&form);
    auto* other = new TZeqButton(&form);
    int oks = 0, cancels = 0;
    ok->OnClick = [&] { ++oks; };
    cancel->OnClick = [&] { ++cancels; };
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    ok->SetModalResult(mrOk);
    QTimer::singleShot(0, [&] {
        other->setFocus();
        Key(other, Qt::Key_Return); // no default button yet: nothing
        ok->SetDefault(true);
        Key(other, Qt::Key_Escape, Qt::ShiftModifier); // Shift held: no Cancel
        EXPECT_EQ(cancels, 0);
        // The other button has no result of its own. Enter presses the default one instead, whose
        // mrOk ends the modal loop.
        Key(other, Qt::Key_Return);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(oks, 1);
    // The form is shown a second time, so the key has to be queued again for the new modal loop.
    QTimer::singleShot(0, [&] { Key(other, Qt::Key_Escape); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(cancels, 1);
}

TEST(ZeqButton, DoubleClickPressesTwice) {
    QWidget parent;
    TZeqButton button(&parent);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    test::Click(&button, {10, 10});
    // Qt delivers the second press of a double click as this event and not as a normal press. The
    // button must treat it as one, so that its release gives the second click.
    test::SendMouse(&button, QEvent::MouseButtonDblClick, {10, 10});
    test::SendMouse(&button, QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(clicks, 2);
}

TEST(ZeqVButton, CaptionReadsUpwardsAndPressedMovesRightAndUp) {
    QWidget parent;
    TZeqVButton button(&parent);
    button.SetCaption("Foto");
    EXPECT_EQ(button.size(), QSize(25, 113));
    QRect normal = test::BoundsOfOther(Render(button), SkinButtonColor, QRect(2, 2, 21, 109));
    ASSERT_FALSE(normal.isEmpty());
    // The caption runs along the long side, so its bounds are higher than they are wide.
    EXPECT_GT(normal.height(), normal.width());
    button.setDown(true);
    QRect pressed = test::BoundsOfOther(Render(button), SkinPressedColor, QRect(2, 2, 21, 109));
    // The text is turned, so the pressed offset is one pixel right and one up, which is -1 in y.
    // The bounds are compared at the lower left, where the caption begins.
    EXPECT_EQ(pressed.bottomLeft(), normal.bottomLeft() + QPoint(1, -1));
}

} // namespace
} // namespace qelm

#include "controls/zeq_label.h"
#include <QLineEdit>

namespace qelm {
namespace {

TEST(AccessKeys, PlainLetterPressesTheButtonOrFocusesTheLabelsControl) {
    TForm form;
    auto* ja = new TZeqButton(&form);
    ja->SetCaption("&Ja");
    // The form can return mrYes only through this button, so the result below proves that its
    // access key pressed it.
    ja->SetModalResult(mrYes);
    auto* label = new TZeqLabel(&form);
    label->SetCaption("&Name");
    auto* edit = new QLineEdit(&form);
    label->SetFocusControl(edit);
    auto* other = new TZeqButton(&form);
    QTimer::singleShot(0, [&] {
        other->setFocus();
        QKeyEvent n(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "n");
        QApplication::sendEvent(other, &n);
        // A label cannot be pressed, so its letter moves the focus to the control it is linked to.
        EXPECT_EQ(form.focusWidget(), edit);
        QKeyEvent j(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier, "j");
        QApplication::sendEvent(edit, &j); // the edit takes letters itself
        EXPECT_EQ(edit->text(), "j");
        other->setFocus();
        // The same letter sent to a button is not taken as text, so it reaches the access key and
        // closes the form.
        QApplication::sendEvent(other, &j);
    });
    EXPECT_EQ(form.ShowModal(), mrYes);
}

} // namespace
} // namespace qelm
