/*
 * Checks text conversion, colours, focus and mask of the framed memo and edit controls.
 * TZeqTntMemo and TKuvoEdit wrap an inner editor reached through EditControl, so the tests set
 * properties on the outer widget and then look at the inner one, at the rendered frame or at what
 * the outer one passes on.
 */
#include "controls/kuvo_edit.h"
#include "controls/kuvo_tnt_memo.h"
#include "controls/skin_colors.h"
#include "render.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;

TEST(ZeqTntMemo, TextUTF8FlattensTheLines) {
    QWidget parent;
    TZeqTntMemo memo(&parent);
    memo.SetText("a\nb");
    EXPECT_EQ(memo.GetTextUTF8(), "a\\nb");
    // The tab and the control character vanish without leaving a blank, while letters beyond ASCII
    // stay.
    memo.SetText("Fahrer\tŽák\x01!");
    EXPECT_EQ(memo.GetTextUTF8(), "FahrerŽák!");
    // A backslash cannot be escaped: of two backslashes before an n, the first stays as text and
    // the second forms the line break. That gives three lines, the second ending in a backslash.
    memo.SetTextUTF8("a\\nb\\\\nc");
    EXPECT_EQ(memo.EditControl()->blockCount(), 3);
    EXPECT_EQ(memo.Text(), "a\nb\\\nc");
    memo.SetTextUTF8("Zeile\\n");
    EXPECT_EQ(memo.GetTextUTF8(), "Zeile\\n");

    TKuvoTntMemo vehicle(&parent);
    vehicle.SetTextUTF8("x\\ny");
    EXPECT_EQ(vehicle.Text(), "x\ny");
}

TEST(ZeqTntMemo, DisabledLookAndFocus) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* memo = new TZeqTntMemo(&window);
    memo->setFixedSize(120, 50);
    layout->addWidget(before);
    layout->addWidget(memo);
    QImage image = Render(*memo);
    // The frame is one pixel wide, so (1, 1) is already fill; (119, 49) is the last pixel of the
    // 120 by 50 memo.
    EXPECT_EQ(PixelAt(image, 0, 0), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 1, 1), clWhite);
    memo->setEnabled(false);
    image = Render(*memo);
    EXPECT_EQ(PixelAt(image, 0, 0), SkinDisabledBorderColor);
    EXPECT_EQ(PixelAt(image, 119, 49), SkinDisabledBorderColor);
    EXPECT_EQ(PixelAt(image, 1, 1), SkinDisabledColor);
    EXPECT_EQ(memo->EditControl()->palette().color(QPalette::Disabled, QPalette::Base),
              ToQColor(SkinDisabledColor));
    memo->setEnabled(true);
    EXPECT_EQ(PixelAt(Render(*memo), 1, 1), clWhite);
    EXPECT_EQ(memo->EditControl()->palette().color(QPalette::Active, QPalette::Text), ToQColor(clBlack));

    window.show();
    // QApplication::focusWidget needs an active window. Both the Tab key and a direct setFocus
    // must end at the inner editor, not at the frame around it.
    QApplication::setActiveWindow(&window);
    before->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(before, &tab);
    EXPECT_EQ(QApplication::focusWidget(), memo->EditControl());
    before->setFocus();
    memo->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), memo->EditControl());
}

TEST(KuvoEdit, RoundedCornersAreCutOutOfTheShape) {
    QWidget parent;
    TKuvoEdit edit(&parent);
    ASSERT_EQ(edit.size(), QSize(113, 21));
    // QWidget::mask is an empty region when no mask is set, so this holds only if the square shape
    // has a mask too.
    EXPECT_TRUE(edit.mask().contains(QPoint(0, 0)));
    edit.SetRounded(true);
    const QRegion mask = edit.mask();
    for (QPoint outside : {QPoint(0, 0), QPoint(112, 0), QPoint(0, 20), QPoint(112, 20)})
        EXPECT_FALSE(mask.contains(outside)) << outside.x() << "," << outside.y();
    for (QPoint inside : {QPoint(2, 0), QPoint(0, 2), QPoint(56, 10)})
        EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
    const QImage image = Render(edit);
    EXPECT_EQ(PixelAt(image, 2, 0), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 0, 2), SkinBorderColor);

    edit.SetPasswordChar(u'*');
    EXPECT_EQ(edit.EditControl()->echoMode(), QLineEdit::Password);
    QPoint moved;
    QObject* sender = nullptr;
    edit.OnMouseMove = [&](QObject* s, QPoint p) {
        sender = s;
        moved = p;
    };
    // The event goes to the inner editor, but the handler gets the outer edit as the sender.
    test::SendMouse(edit.EditControl(), QEvent::MouseMove, {5, 4});
    EXPECT_EQ(sender, &edit);
    EXPECT_EQ(moved, QPoint(5, 4));
}

} // namespace
} // namespace qelm
