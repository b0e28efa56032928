/*
 * Checks a tabbed page control through its header: tab widths, painted colours, hidden tabs and
 * the two callbacks around a page change. Tab widths are settled by painting, so tests render the
 * control before they rely on tab positions or click at them. Clicks go to the header widget,
 * while the resulting state is read from the page control. The fixture logs the callbacks in
 * order, which lets a test compare whole sequences.
 */
#include "controls/skin_colors.h"
#include "controls/zeq_page_control.h"
#include "metrics_scope.h"
#include "render.h"
#include <gtest/gtest.h>
#include <vector>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;
using test::SendMouse;

// Four tabs, 7-px characters: "Tab 1" 55, "Fahrer" 62, "Karte" 55, "Zeiten" 62 wide once painted.
struct TPageFixture {
    // Declared first so that the metrics are installed before the control is built and, as members
    // are destroyed in reverse order, removed after it is gone.
    test::TMetricsScope Metrics{7, 10, 3};
    QWidget Parent;
    TZeqPageControl Pages{&Parent};
    // '?' marks a request to change the page and '!' a completed change, both with the tab index.
    std::vector<std::pair<char, int>> Events;

    TPageFixture() {
        QPalette palette = Parent.palette();
        palette.setColor(QPalette::Window, ToQColor(0x00E0E0));
        Parent.setPalette(palette);
        Pages.SetParentColorValue(0x00E0E0);
        Pages.resize(350, 150);
        Pages.AddTab("Fahrer");
        Pages.AddTab("Karte");
        Pages.AddTab("Zeiten");
        Pages.OnCanChangePage = [this](QObject*, int index, bool&) { Events.emplace_back('?', index); };
        Pages.OnPageChanged = [this](QObject*, int index) { Events.emplace_back('!', index); };
        // The first painting replaces the initial width of 50 by the measured one: 5 characters of
        // 7 pixels plus 20 give 55.
        Render(Pages);
    }
    TZeqPageControlHeader* Header() { return Pages.Header(); }
    void ClickAt(int x) { test::Click(Header(), {x, 15}); }
};

TEST(ZeqPageControl, NewControlHasOneActiveTab) {
    QWidget parent;
    TZeqPageControl pages(&parent);
    ASSERT_EQ(pages.TabCount(), 1);
    EXPECT_EQ(pages.Tab(0)->Caption(), "Tab 1");
    EXPECT_TRUE(pages.Tab(0)->Active());
    EXPECT_EQ(pages.Tab(0)->Width, 50);
    pages.AddTab("Zwei");
    EXPECT_FALSE(pages.Tab(1)->Active());
}

TEST(ZeqPageControl, TabsBandAndLinePaint) {
    TPageFixture f;
    EXPECT_EQ(f.Pages.Tab(0)->Width, 55);
    EXPECT_EQ(f.Pages.Tab(1)->Width, 62);
    // The third tab starts where the first two end, 55 + 62.
    EXPECT_EQ(f.Header()->TabLeft(2), 117);
    SendMouse(f.Header(), QEvent::MouseMove, {120, 15});
    const QImage image = Render(f.Pages);
    EXPECT_EQ(PixelAt(image, 5, 1), SkinPressedColor);
    // Row 21 carries the line under the tabs. The active tab's colour runs through it, while the
    // inactive tab at x 60 leaves it visible.
    EXPECT_EQ(PixelAt(image, 5, 21), SkinPressedColor);
    EXPECT_EQ(PixelAt(image, 60, 10), clWhite);
    EXPECT_EQ(PixelAt(image, 120, 10), SkinHoverColor);
    // The four tabs end at 55 + 62 + 55 + 62 = 234, so this point shows the parent's colour.
    EXPECT_EQ(PixelAt(image, 340, 5), 0x00E0E0u);
    EXPECT_EQ(PixelAt(image, 340, 21), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 60, 21), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 0, 100), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 100, 100), SkinBackColor);
}

TEST(ZeqPageControl, ClicksAskAndReport) {
    TPageFixture f;
    // Pressed on the second tab, which covers 55 to 116, and released on the third: no click
    // results, and not even the question is asked.
    SendMouse(f.Header(), QEvent::MouseButtonPress, {60, 15});
    SendMouse(f.Header(), QEvent::MouseButtonRelease, {120, 15});
    EXPECT_TRUE(f.Events.empty());
    EXPECT_TRUE(f.Pages.Tab(0)->Active());

    f.Pages.OnCanChangePage = [&](QObject* sender, int index, bool& can) {
        // The sender is the header, not the page control that owns the callback.
        EXPECT_EQ(sender, f.Header());
        f.Events.emplace_back('?', index);
        can = false;
    };
    f.ClickAt(60);
    EXPECT_EQ(f.Events, (std::vector<std::pair<char, int>>{{'?', 1}}));
    EXPECT_TRUE(f.Pages.Tab(0)->Active());

    f.Pages.OnCanChangePage = [&](QObject*, int index, bool&) { f.Events.emplace_back('?', index); };
    f.Events.clear();
    f.ClickAt(60);
    Render(f.Pages);
    // Clicking the tab that is already active asks and reports once more, so handlers must cope
    // with a change to the same page.
    f.ClickAt(60);
    EXPECT_EQ(f.Events, (std::vector<std::pair<char, int>>{{'?', 1}, {'!', 1}, {'?', 1}, {'!', 1}}));
    EXPECT_TRUE(f.Pages.Tab(1)->Active());
    EXPECT_FALSE(f.Pages.Tab(0)->Active());
}

TEST(ZeqPageControl, HiddenTabsTakeNoRoom) {
    TPageFixture f;
    const int third = f.Header()->TabLeft(2);
    f.Pages.Tab(1)->SetVisible(false);
    Render(f.Pages);
    // The second tab's 62 pixels are given up, leaving 117 - 62 = 55.
    EXPECT_EQ(f.Header()->TabLeft(2), third - 62);
    // Indices still count the hidden tab, so the third tab stays number 2.
    EXPECT_EQ(f.Header()->TabAt({third - 62 + 3, 15}), 2);
    f.ClickAt(third - 62 + 3);
    EXPECT_TRUE(f.Pages.Tab(2)->Active());

    // This hides the active tab. No other tab takes over its colour, so the search over the header
    // rows finds nothing.
    f.Pages.Tab(2)->SetVisible(false);
    const QImage image = Render(f.Pages);
    EXPECT_FALSE(test::BoundsOf(image, SkinPressedColor, QRect(0, 0, 350, 22)).isValid());
}

} // namespace
} // namespace qelm
