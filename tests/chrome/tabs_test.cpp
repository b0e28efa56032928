/*
 * Tests the tab shapes and the two strips that use tabs, the main one and the page control's. The
 * shape test calls the hit function directly, while the strip tests look at rendered pixels and
 * send mouse events. The page fixture builds on the main one, so both strips share a parent, the
 * text metrics and the list of reported page changes. Tab positions are computed from the tabs'
 * widths, which the tests read after a render.
 */
#include "chrome/tab_shape.h"
#include "chrome/xelt_main_tab.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/skin_colors.h"
#include "platform/ui/text_metrics.h"
#include "tests/controls/render.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::Click;
using test::PixelAt;
using test::Render;
using test::SendMouse;

// The dx is counted from the tab's left edge and y from the top of the strip. The prev and next
// fields give the state of the neighbours, with tsNone where there is none, because the neighbours
// decide how the ends of a tab are cut.
struct TShapeCase {
    const char* what;
    const TTabShape* shape;
    int dx, y, prev, next;
    bool hit;
};

TEST(TabShape, SlantsAndBottomRowsMiss) {
    // The left slant is a limit on dx + y: 32 for the first main tab, 16 for a later one, 24 for
    // the first page tab and 14 for a later one. So (10, 21) with sum 31 misses and (10, 22) with
    // sum 32 hits. Before an active tab the right end is cut too: R + y may be at most 32, so R 15
    // hits at y 17 and misses at y 18.
    const TShapeCase cases[] = {
        {"first main tab, inside", &MainTabShape, 40, 10, tsNone, tsNormal, true},
        {"first main tab, dx + y < 32", &MainTabShape, 10, 21, tsNone, tsNormal, false},
        {"first main tab, dx + y = 32", &MainTabShape, 10, 22, tsNone, tsNormal, true},
        {"first main tab, dx 33 is past the cap", &MainTabShape, 33, 0, tsNone, tsNormal, true},
        {"later main tab, dx + y < 16", &MainTabShape, 5, 10, tsNormal, tsNormal, false},
        {"later main tab, dx + y = 16", &MainTabShape, 5, 11, tsNormal, tsNormal, true},
        {"later main tab, dx 16 at the top", &MainTabShape, 16, 0, tsNormal, tsNone, true},
        {"main tab, y 32", &MainTabShape, 50, 32, tsNone, tsNone, false},
        {"main tab, last column", &MainTabShape, 99, 10, tsNormal, tsNone, false},
        {"before active, R 1 at y 31", &MainTabShape, 84, 31, tsNormal, tsActive, true},
        {"before active, R 15 at y 18", &MainTabShape, 98, 18, tsNormal, tsActive, false},
        {"before active, R 15 at y 17", &MainTabShape, 98, 17, tsNormal, tsActive, true},
        {"before a normal tab the corner hits", &MainTabShape, 98, 30, tsNormal, tsNormal, true},
        {"page tab, y 2", &PageTabShape, 40, 2, tsNone, tsNone, false},
        {"page tab, y 3", &PageTabShape, 40, 3, tsNone, tsNone, true},
        {"page tab, y 24", &PageTabShape, 40, 24, tsNone, tsNone, false},
        {"first page tab, dx + y < 24", &PageTabShape, 12, 11, tsNone, tsNone, false},
        {"first page tab, dx + y = 24", &PageTabShape, 12, 12, tsNone, tsNone, true},
        {"later page tab, dx + y < 14", &PageTabShape, 8, 5, tsNormal, tsNone, false},
        {"later page tab, dx + y = 14", &PageTabShape, 8, 6, tsNormal, tsNone, true},
        {"later page tab, dx 12", &PageTabShape, 12, 3, tsNormal, tsNone, true},
    };
    // The width is 100 in every case, which makes R equal to dx - 83: dx 84 is R 1 and dx 98 is R
    // 15.
    for (const auto& c : cases)
        EXPECT_EQ(TabShapeHit(*c.shape, c.dx, c.y, 100, c.prev, c.next), c.hit) << c.what;
}

struct MainTabsTest : testing::Test {
    void SetUp() override {
        SetTextMetrics(&metrics);
        parent.resize(600, 40);
        strip = new TXeltMainTabsHeader(&parent);
        strip->Tab(0).Caption = "Drivers";
        strip->Tab(1).Caption = "Vehicles";
        strip->Tab(2).Caption = "Branches";
        strip->OnPageChanged = [this](int page) { changes.push_back(page); };
        image = Render(*strip);
    }
    void TearDown() override { SetTextMetrics(nullptr); }
    // Adds up the widths of the tabs before the index, starting at the strip's inset of 16. With
    // the widths checked below, tab 1 starts at 16 + 122 = 138 and tab 2 at 138 + 127 = 265.
    int LeftOf(int index) {
        int left = 16;
        for (int i = 0; i < index; ++i)
            left += strip->Tab(i).Width;
        return left;
    }
    TFixedTextMetrics metrics{6, 10, 3};
    QWidget parent;
    TXeltMainTabsHeader* strip = nullptr;
    QImage image;
    std::vector<int> changes;
};

TEST_F(MainTabsTest, WidthsFollowTheCaptionsAndIcons) {
    // The strip takes the full width of its parent and the bottom 33 of its 40 rows, so its top is
    // at 7.
    EXPECT_EQ(strip->geometry(), QRect(0, 7, 600, 33));
    EXPECT_EQ(strip->Tab(0).Width, 7 * 6 + 80);
    EXPECT_EQ(strip->Tab(1).Width, 8 * 6 + 79);
    EXPECT_EQ(strip->Tab(2).Width, 8 * 6 + 21 + 48);
    EXPECT_EQ(strip->GetTabsWidth(), 16 + 122 + 127 + 117);
    // Hiding the middle tab changes neither the width of the last one nor the total, which still
    // includes the hidden tab's 127.
    strip->Tab(1).Visible = false;
    Render(*strip);
    EXPECT_EQ(strip->Tab(2).Width, 8 * 6 + 21 + 48);
    EXPECT_EQ(strip->GetTabsWidth(), 16 + 122 + 127 + 117);
}

TEST_F(MainTabsTest, StripAndPiecesPaintInTheSkinColours) {
    EXPECT_EQ(PixelAt(image, 5, 5), SkinBackColor);
    EXPECT_EQ(PixelAt(image, 5, 32), SkinLineColor);
    EXPECT_EQ(PixelAt(image, 300, 32), SkinLineColor);
    const int end1 = LeftOf(2) - 3;
    EXPECT_EQ(PixelAt(image, end1, 28), clWhite) << "second tab ends in the 2-wide cap";
    EXPECT_EQ(PixelAt(image, LeftOf(1) + 10, 16), clWhite);
    EXPECT_EQ(PixelAt(image, 16 + 50, 16), SkinPressedColor) << "active face";
    strip->SetActivePage(1);
    image = Render(*strip);
    // The active tab reaches up to 16 columns into the tab on its left, along a diagonal. Two
    // columns before its edge it covers row 30 but not row 5, and 18 columns before it the first
    // tab's own white is left.
    EXPECT_EQ(PixelAt(image, LeftOf(1) - 2, 30), SkinPressedColor) << "active tab's slant over the first";
    EXPECT_EQ(PixelAt(image, LeftOf(1) - 2, 5), SkinBackColor);
    EXPECT_EQ(PixelAt(image, LeftOf(1) - 18, 30), clWhite);
}

TEST_F(MainTabsTest, CornerBeforeTheActiveTabBelongsToIt) {
    strip->SetActivePage(1);
    Render(*strip);
    const int w = strip->Tab(0).Width;
    // Here r counts the last 16 columns of the first tab, and the boundary runs where r + y = 32.
    // For r = 5 a point at y 28 misses and one at y 27 still hits.
    for (int r = 1; r <= 16; ++r) {
        const int dx = w - 17 + r;
        EXPECT_FALSE(strip->Tab(0).HitTest(16, 16 + dx, 32 - r + 1)) << r;
        // The last column, reached at r = 16, is left out because a tab does not hit there at any
        // height.
        if (dx < w - 1) {
            EXPECT_TRUE(strip->Tab(0).HitTest(16, 16 + dx, 32 - r)) << r;
        }
    }
}

TEST_F(MainTabsTest, ClickOnATabAsksAndSwitches) {
    std::vector<int> asked;
    strip->OnCanChangePage = [&](int page, bool& can) {
        asked.push_back(page);
        // Refuses page 2, so the second click is asked about but neither switches nor reports a
        // change.
        can = page != 2;
    };
    Click(strip, {LeftOf(1) + 40, 15});
    EXPECT_EQ(strip->GetActivePage(), 1);
    Click(strip, {LeftOf(2) + 40, 15});
    EXPECT_EQ(strip->GetActivePage(), 1);
    // Tab 1 is already active, yet this click asks again and reports page 1 a second time.
    Click(strip, {LeftOf(1) + 40, 15});
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(changes, (std::vector<int>{1, 1})) << "the active tab still reports its page";
    EXPECT_FALSE(strip->Tab(0).Active);
}

TEST_F(MainTabsTest, PressAndReleaseOnDifferentTabsDoNothing) {
    // Tab 0 is the active one and tab 1 only sees the release, so the page stays and nothing is
    // reported.
    SendMouse(strip, QEvent::MouseButtonPress, {LeftOf(0) + 50, 15});
    SendMouse(strip, QEvent::MouseButtonRelease, {LeftOf(1) + 50, 15});
    EXPECT_EQ(strip->GetActivePage(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(MainTabsTest, SetActivePageOutsideTheListDeactivatesAll) {
    // There are three tabs, so index 5 leaves none active. That reads back as -1 and is not
    // reported, while the valid index below is.
    strip->SetActivePage(5);
    EXPECT_EQ(strip->GetActivePage(), -1);
    EXPECT_TRUE(changes.empty());
    strip->SetActivePage(2);
    EXPECT_EQ(strip->GetActivePage(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(MainTabsTest, PressBesideTheTabsIsReported) {
    std::vector<QPoint> downs;
    strip->OnMainTabMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        downs.push_back({x, y});
    };
    SendMouse(strip, QEvent::MouseButtonPress, {550, 10});
    SendMouse(strip, QEvent::MouseButtonPress, {LeftOf(1) + 40, 10});
    // At dx 5 and y 5 the sum is 10, below the 32 the first tab needs, so this press counts as
    // beside the tabs. The press before it lands on a tab and is not reported.
    SendMouse(strip, QEvent::MouseButtonPress, {16 + 5, 5}); // the first tab's slanted corner
    EXPECT_EQ(downs, (std::vector<QPoint>{{550, 10}, {21, 5}}));
}

TEST_F(MainTabsTest, HoverFollowsTheMouseButSkipsTheActiveTab) {
    SendMouse(strip, QEvent::MouseMove, {LeftOf(1) + 40, 15});
    EXPECT_TRUE(strip->Tab(1).Hot);
    // Moving onto the active tab takes the highlight off the old one without giving it to the
    // active tab.
    SendMouse(strip, QEvent::MouseMove, {16 + 50, 15});
    EXPECT_FALSE(strip->Tab(1).Hot);
    EXPECT_FALSE(strip->Tab(0).Hot);
    SendMouse(strip, QEvent::MouseMove, {LeftOf(2) + 40, 15});
    // Leaving the strip sends no further move, so the highlight has to be cleared by this event.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(strip, &leave);
    EXPECT_FALSE(strip->Tab(2).Hot);
}

struct PageTabsTest : MainTabsTest {
    void SetUp() override {
        // The base fixture installs the metrics and creates the parent, both of which the page
        // strip needs. Its TearDown is inherited and removes the metrics again.
        MainTabsTest::SetUp();
        page = new TXeltPageControlTabsHeader(&parent);
        page->resize(400, 24);
        page->AddTab("HHHH");
        page->AddTab("HHHH");
        page->OnPageChanged = [this](int p) { changes.push_back(p); };
        pageImage = Render(*page);
    }
    TXeltPageControlTabsHeader* page = nullptr;
    QImage pageImage;
};

TEST_F(PageTabsTest, FirstAddedTabIsActiveAndTabsStartAt16) {
    EXPECT_EQ(page->GetActivePage(), 0);
    // The caption takes 4 * 6 = 24. The first tab adds 21 and 12 and is 57 wide; the next adds 12
    // and 12 and is 48 wide.
    EXPECT_EQ(page->Tab(0).Width, 24 + 21 + 12);
    EXPECT_EQ(page->Tab(1).Width, 24 + 12 + 12);
    EXPECT_EQ(PixelAt(pageImage, 2, 2), SkinBackColor);
    EXPECT_EQ(PixelAt(pageImage, 200, 23), SkinLineColor);
    // Stops above row 23, where the bottom line runs across the whole strip and would stretch the
    // bounds to its full width.
    const QRect tabs = test::BoundsOfOther(pageImage, SkinBackColor, QRect(0, 0, 400, 23));
    EXPECT_EQ(tabs.left(), 16);
    EXPECT_EQ(tabs.top(), 3);
}

TEST_F(PageTabsTest, CaptionsSitAfterTheCapsInTheirColours) {
    // Returns the darkest colour in 30 columns from the given left edge, which is that of the
    // caption. The two outline colours are skipped, since they could be darker than the text. With
    // nothing darker than white the result stays white.
    auto darkest = [&](int left) {
        int best = 3 * 255;
        TColor colour = clWhite;
        for (int y = 0; y < 23; ++y)
            for (int x = left; x < left + 30; ++x) {
                const TColor c = PixelAt(pageImage, x, y);
                const int sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
                if (sum < best && c != SkinLineColor && c != 0x808080) {
                    best = sum;
                    colour = c;
                }
            }
        return colour;
    };
    EXPECT_EQ(darkest(16 + 21), clBlack);
    // The second tab starts at 16 + 57 = 73 and its caption follows after the 12-pixel cap, at 85.
    const TColor normal = darkest(16 + 57 + 12);
    EXPECT_TRUE(GetRValue(normal) >= 0x40 && GetRValue(normal) < 0x48) << std::hex << normal;
    const QRect caption = test::BoundsWhere(pageImage, test::Darkish, QRect(16 + 57 + 12, 4, 30, 18));
    EXPECT_GE(caption.top(), 7);
    EXPECT_LE(caption.left(), 16 + 57 + 12 + 1);
}

TEST_F(PageTabsTest, ClickSwitchesPages) {
    Click(page, {16 + 57 + 20, 12});
    EXPECT_EQ(page->GetActivePage(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
    bool beside = false;
    page->OnPageControlMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { beside = true; };
    // The x lies over the second tab, but tabs start at row 3, so a press in row 1 counts as
    // beside them.
    SendMouse(page, QEvent::MouseButtonPress, {16 + 57 + 20, 1});
    EXPECT_TRUE(beside);
}

} // namespace
} // namespace qelm
