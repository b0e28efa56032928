/*
 * Renders a menu button and a menu divider offscreen and compares single pixels, window masks and
 * sizes with expected values. Mouse events are sent straight to the widget, so hover state builds
 * up within a test and the expected fill colour depends on the events before it. Caption positions
 * are found by searching for pixels that differ from the current fill.
 */
#include "controls/skin_colors.h"
#include "controls/zeq_menu_button.h"
#include "controls/zeq_menu_divider.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"
#include "platform/ui/text_metrics.h"
#include "render.h"
#include <QCursor>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;

// The area leaves out the outermost pixels of the 98 by 20 button, columns 0 and 97 and rows 0 and
// 19, so that a frame is not taken for caption text. The fill has to match the state being drawn,
// or the whole area counts as caption.
QRect CaptionBounds(const QImage& image, TColor fill) {
    return test::BoundsWhere(
        image, [fill](TColor c) { return c != fill; }, QRect(1, 1, 96, 18));
}

TEST(ZeqMenuButton, FillByState) {
    QWidget parent;
    TZeqMenuButton button(&parent);
    button.SetCaption("Drucken");
    EXPECT_EQ(button.size(), QSize(98, 20));
    QImage normal = Render(button);
    EXPECT_EQ(PixelAt(normal, 1, 1), clWhite);
    QRect caption = CaptionBounds(normal, clWhite);

    test::SendMouse(&button, QEvent::MouseMove, {10, 10});
    EXPECT_TRUE(button.Hovered());
    EXPECT_EQ(PixelAt(Render(button), 1, 1), SkinHoverColor);
    button.setDown(true);
    QImage pressed = Render(button);
    EXPECT_EQ(PixelAt(pressed, 1, 1), SkinPressedColor);
    // The caption moves one pixel right and down while the button is held down.
    EXPECT_EQ(CaptionBounds(pressed, SkinPressedColor).topLeft(), caption.topLeft() + QPoint(1, 1));
    button.setDown(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.Hovered());

    button.setEnabled(false);
    // Qt does not hand mouse events to a disabled widget's handlers, so the hover flag has to stay
    // clear.
    test::SendMouse(&button, QEvent::MouseMove, {10, 10});
    EXPECT_FALSE(button.Hovered());
    QImage disabled = Render(button);
    EXPECT_EQ(PixelAt(disabled, 1, 1), clWhite);
    // Taken together, the two checks say the disabled caption is still drawn in its old place, but
    // in a paler colour than dark text.
    EXPECT_TRUE(test::BoundsWhere(disabled, test::Darkish, caption).isEmpty());
    EXPECT_FALSE(test::BoundsWhere(
                     disabled, [](TColor c) { return c != clWhite; }, caption)
                     .isEmpty());
}

TEST(ZeqMenuButton, IconsAndLevels) {
    TImageList images(16, 16);
    for (TColor color : {clRed, clBlue}) {
        TBitmap b(16, 16);
        b.Canvas().Brush.Color = color;
        b.Canvas().FillRect({0, 0, 16, 16});
        b.ReleaseCanvas();
        images.AddMasked(b, clFuchsia);
    }
    QWidget parent;
    TZeqMenuButton button(&parent);
    button.SetCaption("Extras");
    button.SetImageList(&images);
    button.SetImageIndex(0);
    EXPECT_EQ(PixelAt(Render(button), 6, 2), clRed);
    // Without a selected image, hovering keeps the normal one; once index 1 is set below, the
    // hovered button shows that instead.
    test::SendMouse(&button, QEvent::MouseMove, {10, 10});
    EXPECT_EQ(PixelAt(Render(button), 6, 2), clRed);
    button.SetSelImageIndex(1);
    EXPECT_EQ(PixelAt(Render(button), 6, 2), clBlue);

    button.SetImageList(nullptr);
    button.SetLevel(1);
    // A level of 4 is refused and the earlier value stays, rather than being clamped to some
    // limit.
    button.SetLevel(4);
    EXPECT_EQ(button.Level(), 1);
    // The button is still hovered from the mouse move above, hence the hover colour as fill.
    EXPECT_EQ(CaptionBounds(Render(button), SkinHoverColor).left(), 50);
}

TEST(ZeqMenuButton, RoundCornersCutEightPixelsEach) {
    QWidget parent;
    TZeqMenuButton button(&parent);
    button.SetTopLeftRound(true);
    button.SetTopRightRound(true);
    button.SetBottomLeftRound(true);
    button.SetBottomRightRound(true);
    // Counts the pixels of the button's rectangle that its mask leaves out. A corner loses 4 + 2 +
    // 1 + 1 = 8 pixels over its four rows, so four corners give 32.
    auto outside = [&] {
        int n = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x)
                n += button.mask().contains(QPoint(x, y)) ? 0 : 1;
        return n;
    };
    EXPECT_EQ(outside(), 32);
    parent.show(); // a hidden widget hears of its new size only when shown
    for (QPoint p : {QPoint(0, 0), QPoint(3, 0), QPoint(1, 1), QPoint(0, 3), QPoint(97, 19)})
        EXPECT_FALSE(button.mask().contains(p)) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(2, 1), QPoint(4, 0), QPoint(95, 18)})
        EXPECT_TRUE(button.mask().contains(p)) << p.x() << "," << p.y();
    // The mask must be rebuilt for the new size: the old bottom right corner at (97, 19) now lies
    // inside, and the cut moves to (149, 29).
    button.resize(150, 30);
    EXPECT_FALSE(button.mask().contains(QPoint(149, 29)));
    EXPECT_TRUE(button.mask().contains(QPoint(97, 19)));
    EXPECT_EQ(outside(), 32);
}

TEST(ZeqMenuButton, PreferredWidthAndLeavingTheButton) {
    TFixedTextMetrics metrics(7, 10, 3);
    SetTextMetrics(&metrics);
    QWidget parent;
    TZeqMenuButton button(&parent);
    button.SetCaption("Tools");
    button.SetLevel(1);
    // Five characters of 7 pixels plus 66 make 101; the right caption adds 14 + 32 for a total of
    // 147.
    EXPECT_EQ(button.PreferredWidth(), 5 * 7 + 66);
    button.SetRightCaption("F1");
    EXPECT_EQ(button.PreferredWidth(), 5 * 7 + 66 + 2 * 7 + 32);
    // The metrics object is local to this test, so the global pointer is cleared before it goes
    // away.
    SetTextMetrics(nullptr);

    parent.resize(200, 100);
    button.move(50, 50);
    test::SendMouse(&button, QEvent::MouseMove, {10, 10});
    // CheckMouseLeave takes no position, so the real cursor is moved before it is called.
    QCursor::setPos(button.mapToGlobal(QPoint(10, 10)));
    button.CheckMouseLeave();
    EXPECT_TRUE(button.Hovered());
    // Row 0 belongs to the widget's rectangle but already counts as having left the button.
    QCursor::setPos(button.mapToGlobal(QPoint(10, 0)));
    button.CheckMouseLeave();
    EXPECT_FALSE(button.Hovered());
}

TEST(ZeqMenuDivider, LineInTheBorderColour) {
    QWidget parent;
    TZeqMenuDivider divider(&parent);
    EXPECT_EQ(divider.size(), QSize(200, 10));
    QImage image = Render(divider);
    // One pixel high, with 4 pixels left free at both ends of the 200 pixel width.
    EXPECT_EQ(test::BoundsOf(image, SkinBorderColor), QRect(QPoint(4, 4), QPoint(195, 4)));
    EXPECT_EQ(PixelAt(image, 0, 0), clWhite);
}

} // namespace
} // namespace qelm
