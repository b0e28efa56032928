/*
 * Checks the title bars from their bitmaps up to their effect on the form. The first test pins
 * reference pixels of the shared skin, and later ones compare rendered panels and buttons with
 * that same skin, so they test placing and state rather than colours. The window gets its size
 * before the panel is made, because the panel takes its width and the button positions from it. A
 * click on the close button goes to the handler if one is set and otherwise closes the form.
 */
#include "controls/skin_colors.h"
#include "controls/title_skin_bitmaps.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/form.h"
#include "render.h"
#include <QTimer>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::BoundsOf;
using test::PixelAt;
using test::Render;

TEST(TitleSkin, RampsKeepTheirGivenEdgeColumns) {
    const TTitleSkin& skin = TitleSkin();
    EXPECT_EQ(skin.Active.Ramp.Width(), 26);
    EXPECT_EQ(skin.Active.Ramp.Pixel(0, 5), 0x0E0E0Eu);
    EXPECT_EQ(skin.Active.Ramp.Pixel(25, 20), 0x0E0E0Eu);
    EXPECT_EQ(skin.White.Middle.Pixel(0, 23), 0xFFFFFFu);
    EXPECT_EQ(skin.Active.Band.Pixel(0, 10), 0xA6614Au);
    EXPECT_EQ(skin.Inactive.Band.Pixel(0, 4), 0x957166u);
    EXPECT_EQ(skin.Inactive.Mirrored.Pixel(25, 4), 0x392C28u);
    EXPECT_EQ(skin.CaptionButtons[0][0].Width(), 19);
    // The second index is the button's state, as the tests below use it: 0 normal, 1 hovered, 2
    // pressed.
    EXPECT_EQ(skin.CaptionButtons[6][2].Width(), 18);
}

TEST(SimpleTitlePanel, DrawsCaptionOnTheBandAndCloseAtTheRight) {
    QWidget form;
    form.resize(300, 100);
    TZeqSimpleTitlePanel title(&form);
    title.SetCaption("Qelm 3");
    title.SetWhiteBackGround(true);
    EXPECT_EQ(title.geometry(), QRect(0, 0, 300, 25));
    EXPECT_EQ(title.CloseButton()->geometry(), QRect(282, 0, 18, 18));
    QImage image = Render(title);
    // Short caption: the band ends in the mirrored ramp at x = 150.
    EXPECT_EQ(PixelAt(image, 120, 10), SkinColor);
    EXPECT_EQ(PixelAt(image, 160, 10), TitleSkin().White.Middle.Pixel(0, 10));
    // The box around the light pixels stands for the caption's position. Searching only the top 20
    // rows keeps out the white line in row 24, which would stretch the box.
    QRect caption = test::BoundsWhere(image, test::Lightish, QRect(0, 0, 120, 20));
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_GE(caption.left(), 10);
    EXPECT_GE(caption.top(), 2);
    EXPECT_EQ(PixelAt(image, 5, 24), clWhite);
    // The close button's normal picture at the right.
    EXPECT_EQ(PixelAt(image, 282, 1), TitleSkin().CaptionButtons[6][0].Pixel(0, 1));
}

TEST(SimpleTitlePanel, MaximizeAndRestoreVisibility) {
    QWidget form;
    form.resize(300, 100);
    TZeqSimpleTitlePanel title(&form);
    struct Case {
        bool Show, Maximized, MaximizeVisible, RestoreVisible;
    } cases[] = {{true, false, true, false}, {true, true, false, true}, {false, true, false, false},
                 {false, false, false, false}};
    // One panel runs through all the cases, so each pair of calls must also undo the one before.
    // Restore shows for Show and Maximized together, Maximize for Show without Maximized. The form
    // is never shown, hence isVisibleTo instead of isVisible.
    for (const Case& k : cases) {
        title.SetShowMaximize(k.Show);
        title.SetMaximized(k.Maximized);
        EXPECT_EQ(title.MaximizeButton()->isVisibleTo(&title), k.MaximizeVisible);
        EXPECT_EQ(title.RestoreButton()->isVisibleTo(&title), k.RestoreVisible);
    }
    // Left of the 18-pixel close button with one pixel between them: x = 263.
    EXPECT_EQ(title.MaximizeButton()->x(), 300 - 18 - 18 - 1);
}

TEST(SimpleTitlePanel, CloseButtonClosesTheFormUnlessHandled) {
    TForm form;
    form.resize(300, 100);
    auto* title = new TZeqSimpleTitlePanel(&form);
    // ShowModal blocks until the form closes, so the click is queued first and arrives inside the
    // modal loop.
    QTimer::singleShot(0, [&] { test::Click(title->CloseButton(), {9, 9}); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    int handled = 0;
    title->OnCloseClicked = [&] { ++handled; };
    QTimer::singleShot(0, [&] {
        test::Click(title->CloseButton(), {9, 9}, Qt::RightButton); // any button counts
        EXPECT_TRUE(form.isVisible());
        // With a handler set the click no longer ends the modal loop, so the test has to end it.
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(handled, 1);
}

TEST(CaptionButton, ClickOnlyWhenPressAndReleaseFallOnIt) {
    QWidget parent;
    TZeqCloseButton button(&parent);
    int clicks = 0;
    button.OnClicked = [&] { ++clicks; };
    test::SendMouse(&button, QEvent::MouseButtonPress, {5, 5});
    // The release at x = 40 falls beside the button and must drop the press without a click.
    test::SendMouse(&button, QEvent::MouseButtonRelease, {40, 5});
    EXPECT_EQ(clicks, 0);
    test::SendMouse(&button, QEvent::MouseMove, {5, 5});
    EXPECT_TRUE(button.Hovered());
    test::SendMouse(&button, QEvent::MouseButtonPress, {5, 5});
    // The picture must be read between press and release: afterwards the pointer is still over the
    // button, and it shows the hovered picture instead.
    EXPECT_EQ(PixelAt(Render(button), 9, 9), TitleSkin().CaptionButtons[6][2].Pixel(9, 9));
    test::SendMouse(&button, QEvent::MouseButtonRelease, {5, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PixelAt(Render(button), 9, 9), TitleSkin().CaptionButtons[6][1].Pixel(9, 9));
}

} // namespace
} // namespace qelm

#include "controls/zeq_main_title_panel.h"

namespace qelm {
namespace {

TEST(MainTitlePanel, ButtonsAtBothEndsAndTheTabCentred) {
    QWidget window;
    window.resize(800, 600);
    TZeqMainTitlePanel title(&window);
    EXPECT_EQ(title.geometry(), QRect(0, 0, 800, 42));
    EXPECT_EQ(title.HelpButton()->x(), 20);
    EXPECT_EQ(title.SettingsButton()->x(), 40);
    EXPECT_EQ(title.CloseButton()->x(), 782);
    EXPECT_EQ(title.MaximizeButton()->x(), 763);
    // The buttons stand 19 pixels apart from the right edge inwards: 800 - 18 = 782, then 763 and
    // 744.
    EXPECT_EQ(title.MinimizeButton()->x(), 744);
    EXPECT_FALSE(title.RestoreButton()->isVisibleTo(&title));
    title.SetMaximized(true);
    EXPECT_TRUE(title.RestoreButton()->isVisibleTo(&title));
    EXPECT_FALSE(title.MaximizeButton()->isVisibleTo(&title));
    int settings = 0;
    title.OnSettingsClicked = [&] { ++settings; };
    test::Click(title.SettingsButton(), {9, 9});
    EXPECT_EQ(settings, 1);

    // A short caption gives a 300-pixel tab from x 250 to 550: band inside, middle colour outside.
    title.SetCaption("Qelm 3");
    QImage image = Render(title);
    EXPECT_EQ(PixelAt(image, 300, 15), SkinColor);
    EXPECT_EQ(PixelAt(image, 200, 15), TitleSkin().Active.Middle.Pixel(0, 15));
    EXPECT_EQ(PixelAt(image, 600, 15), TitleSkin().Active.Middle.Pixel(0, 15));
    EXPECT_EQ(PixelAt(image, 30, 41), clWhite);
}

} // namespace
} // namespace qelm
