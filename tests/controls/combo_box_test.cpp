/*
 * Paints a TZeqComboBox into an image and compares single pixels and the button picture with the
 * colours and sheet row that its state calls for. Further tests cover the item list, the
 * owner-draw callback and the size and place of the open list. The state is changed through mouse
 * moves, the popup calls and the setters, and each change is followed by a new render, since an
 * image shows only the moment it was taken.
 */
#include "controls/nation_combo_item.h"
#include "controls/skin_colors.h"
#include "controls/zeq_combo_box.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "render.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;
using test::SendMouse;

// Whether the 15 × 17 picture at (128, 2) of a 145 × 21 box equals a row of the sheet.
bool ButtonShowsRow(const QImage& image, int row) {
    // Row r of the sheet starts at y = r * 17, so row 3 covers 51 to 67.
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 15; ++x)
            if (PixelAt(image, 128 + x, 2 + y) != ComboButtonSheet().Pixel(x, row * 17 + y))
                return false;
    return true;
}

TEST(ZeqComboBox, FrameAndButtonFollowTheState) {
    QWidget parent;
    TZeqComboBox box(&parent);
    box.resize(145, 21);
    box.SetColor(0xE0FFE0);
    box.AddItem("100 %");
    QImage image = Render(box);
    EXPECT_EQ(PixelAt(image, 0, 0), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 144, 20), SkinBorderColor);
    // The frame is one pixel wide, so (1, 1) already has the box colour. The picture ends at x =
    // 142, which leaves column 143 in that colour too.
    EXPECT_EQ(PixelAt(image, 1, 1), 0xE0FFE0u);
    EXPECT_EQ(PixelAt(image, 143, 10), 0xE0FFE0u);
    EXPECT_TRUE(ButtonShowsRow(image, 0));

    // x = 135 lies on the button picture (128 to 142), x = 100 to the left of it.
    SendMouse(&box, QEvent::MouseMove, {135, 10});
    EXPECT_TRUE(box.HotButton());
    EXPECT_TRUE(ButtonShowsRow(Render(box), 1));
    SendMouse(&box, QEvent::MouseMove, {100, 10});
    EXPECT_TRUE(ButtonShowsRow(Render(box), 0));

    // The open list wins over the hover.
    SendMouse(&box, QEvent::MouseMove, {135, 10});
    box.showPopup();
    EXPECT_TRUE(ButtonShowsRow(Render(box), 2));
    box.hidePopup();
    EXPECT_TRUE(ButtonShowsRow(Render(box), 1));

    box.setEnabled(false);
    image = Render(box);
    EXPECT_EQ(PixelAt(image, 0, 0), clGray);
    EXPECT_EQ(PixelAt(image, 1, 1), SkinDisabledColor);
    EXPECT_EQ(PixelAt(image, 50, 10), SkinDisabledColor);
    EXPECT_TRUE(ButtonShowsRow(image, 3));
}

TEST(ZeqComboBox, ColoursByIndexAndSimpleStyle) {
    QWidget parent;
    TZeqComboBox box(&parent);
    box.resize(145, 21);
    // Index 0 is the border colour. Setting index 3 leaves the three colours read below as they
    // were.
    box.SetColorByIndex(0, clRed);
    box.SetColorByIndex(3, clBlue);
    EXPECT_EQ(box.BorderColor(), clRed);
    EXPECT_EQ(box.BorderDisabledColor(), clGray);
    EXPECT_EQ(box.DisabledColor(), SkinDisabledColor);
    EXPECT_EQ(PixelAt(Render(box), 0, 0), clRed);

    box.SetStyle(csSimple);
    QImage image = Render(box);
    EXPECT_EQ(PixelAt(image, 0, 0), clRed);
    // The simple style paints no button: the picture's place and two columns left of it stay
    // white.
    for (int y = 2; y < 19; ++y)
        for (int x = 126; x < 143; ++x)
            ASSERT_EQ(PixelAt(image, x, y), clWhite) << x << "," << y;
}

TEST(ZeqComboBox, OwnerDrawsTheFaceWithTheEditState) {
    QWidget parent;
    TZeqComboBox box(&parent);
    box.resize(145, 21);
    int one = 1;
    box.AddItem("Zoom", &one);
    box.AddItem("Seite");
    box.SetItemIndex(0);
    EXPECT_EQ(box.ItemText(1), "Seite");
    EXPECT_EQ(box.ItemObject(0), &one);
    EXPECT_EQ(box.ItemObject(1), nullptr);
    std::vector<TOwnerDrawState> states;
    std::vector<TRect> rects;
    box.OnDrawItem = [&](TZeqComboBoxBase* control, int index, TCanvas& canvas, const TRect& rect,
                         TOwnerDrawState state) {
        EXPECT_EQ(control, &box);
        EXPECT_EQ(index, 0);
        states.push_back(state);
        rects.push_back(rect);
        canvas.Brush.Color = clRed;
        canvas.FillRect(rect);
    };
    QImage image = Render(box);
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(states.back() & odComboBoxEdit);
    EXPECT_EQ(PixelAt(image, 20, 10), clRed);
    // The rectangle given to the handler stops short of the frame, so its red does not reach (1,
    // 1).
    EXPECT_EQ(PixelAt(image, 1, 1), clWhite);
    box.setEnabled(false);
    // Rendered only to make the handler run again and record the state of the disabled box.
    Render(box);
    EXPECT_TRUE(states.back() & odDisabled);
}

// A long list drops down as at most its visible rows below the box, in every style, never as a
// menu as tall as the screen.
TEST(ZeqComboBox, LongListOpensFifteenRowsHigh) {
    // The style belongs to the whole application, so it is put back at the end, or later tests
    // would run in the last one tried.
    const QString original = QApplication::style()->name();
    for (const QString& styleName : QStyleFactory::keys()) {
        SCOPED_TRACE(styleName.toStdString());
        QApplication::setStyle(styleName);
        QWidget window;
        window.setGeometry(100, 100, 300, 100);
        TZeqComboBox box(&window);
        box.setGeometry(10, 10, 220, 21);
        SetUpNationList(&box);
        for (int i = 0; i < 60; ++i)
            box.AddItem("N" + std::to_string(i), reinterpret_cast<void*>(std::intptr_t(i + 1)));
        // With a row in the middle selected, a list that lined its current row up with the box
        // would start above it, which the last check catches.
        box.SetItemIndex(30);
        window.show();
        box.showPopup();
        QApplication::processEvents();
        const QWidget* list = box.view()->parentWidget();
        ASSERT_TRUE(list->isVisible());
        // 15 rows of 15 pixels make 225; up to 12 more are left for the list's frame.
        EXPECT_GE(list->height(), 15 * 15);
        EXPECT_LE(list->height(), 15 * 15 + 12);
        EXPECT_LT(list->height(), window.screen()->availableGeometry().height() / 2);
        // The list may overlap the box by two pixels: at a height of 21 it starts no higher than
        // the box's y = 19.
        EXPECT_GE(list->mapToGlobal(QPoint(0, 0)).y(), box.mapToGlobal(QPoint(0, box.height() - 2)).y());
        box.hidePopup();
    }
    QApplication::setStyle(original);
}

} // namespace
} // namespace qelm
