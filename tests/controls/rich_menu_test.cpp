/*
 * Tests how menu items are measured and drawn, and how a menu lays them out. A content object
 * wraps one item and derives its kind from the caption and hint: plain, described, section title
 * or separator. Sizes are checked with fixed text metrics, so expected values can be worked out by
 * counting characters. Tests that look at drawn text first remove those metrics and paint into an
 * image. Two of the states used are global, the metrics and the menu charset, and are put back
 * after use.
 */
#include "controls/menu_item.h"
#include "controls/skin_colors.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/xp_ex_style_rich_content.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_metrics.h"
#include "render.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Characters 6 px wide, lines 13 px high.
class RichMenuTest : public ::testing::Test {
protected:
    // Installed per test, since some tests remove the metrics halfway; clearing them again in
    // TearDown does no harm.
    void SetUp() override { SetTextMetrics(&FMetrics); }
    void TearDown() override { SetTextMetrics(nullptr); }

    // The items belong to FOwner and live until the fixture is destroyed, so tests can keep
    // references and never delete them.
    TMenuItem& Item(const std::string& caption, const std::string& hint = {}) {
        auto* item = new TMenuItem(&FOwner);
        item->SetCaption(caption);
        item->Hint = hint;
        return *item;
    }

    // Must be declared before FCanvas, which is constructed with its address and has to be
    // destroyed first.
    QImage FScratch{300, 100, QImage::Format_RGB32};
    TCanvas FCanvas{&FScratch};
    TFixedTextMetrics FMetrics{6, 10, 3};
    QObject FOwner;
};

TEST_F(RichMenuTest, ItemWithoutDescription) {
    // A hint that differs from the caption only in case and the ampersand is no description.
    TXPExStyleRichContent content(&Item("&Print", "PRINT"));
    EXPECT_FALSE(content.HasDescription());
    EXPECT_EQ(content.Description(), "");
    EXPECT_EQ(content.CaptionHeight(FCanvas), 22);
    // The ampersand takes no room: 5 characters of 6 pixels.
    EXPECT_EQ(content.CaptionWidth(FCanvas), 30);
    EXPECT_EQ(content.CalcBounds(FCanvas, {0, 0}), QSize(30 + 31, 22));
}

TEST_F(RichMenuTest, DescribedItemIsBoldWithTheLongHintWrappedBelow) {
    TXPExStyleRichContent content(&Item("Deactivate", "Deactivate|Moves the driver to the inactive drivers"));
    EXPECT_TRUE(content.HasDescription());
    EXPECT_EQ(content.Description(), "Moves the driver to the inactive drivers");
    EXPECT_EQ(content.ContentWidth(FCanvas), 204);
    // The description has 40 characters, 240 pixels, and wraps at 204 into two lines. The height
    // is 22 + 26 + 3 = 51, and the width is 204 + 31 = 235.
    EXPECT_EQ(content.CalcBounds(FCanvas, {0, 0}), QSize(235, 22 + 2 * 13 + 3));
    // Without a bar in the hint, the whole hint serves as description if it differs from the
    // caption.
    TXPExStyleRichContent hintOnly(&Item("Sign", "Checks every signature of the file"));
    EXPECT_EQ(hintOnly.Description(), "Checks every signature of the file");

    SetTextMetrics(nullptr);
    TXPExStyleRichContent plain(&Item("Deactivate"));
    TXPExStyleRichContent described(&Item("Deactivate", "x|Moves the driver away"));
    auto draw = [&](TXPExStyleRichContent& c) {
        QImage image(240, 60, QImage::Format_RGB32);
        TCanvas canvas(&image);
        canvas.Font = TFont("Tahoma", 8);
        c.Draw(canvas, {0, 0, 240, 60}, {});
        return image;
    };
    // Bold strokes cover more pixels, so comparing the number of dark ones tells bold from normal
    // without depending on exact glyph shapes.
    auto dark = [](const QImage& image, QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += test::Darkish(test::PixelAt(image, x, y)) ? 1 : 0;
        return n;
    };
    QImage a = draw(plain), b = draw(described);
    EXPECT_GT(dark(b, QRect(25, 0, 200, 22)), dark(a, QRect(25, 0, 200, 22))) << "bold caption";
    EXPECT_EQ(dark(a, QRect(25, 22, 200, 30)), 0);
    EXPECT_GT(dark(b, QRect(25, 22, 200, 30)), 0) << "description below";
}

TEST_F(RichMenuTest, SectionTitlesAndSeparators) {
    // A dash followed by text makes a section title, shown without the dash and the ampersand; a
    // dash alone makes a separator.
    TXPExStyleRichContent header(&Item("- &Tools"));
    EXPECT_TRUE(header.IsSectionHeader());
    EXPECT_EQ(header.SectionTitle(), "Tools");
    TXPExStyleRichContent separator(&Item("-"));
    EXPECT_EQ(separator.CalcBounds(FCanvas, {0, 0}).height(), 3);

    SetTextMetrics(nullptr);
    QImage image(120, 22, QImage::Format_RGB32);
    {
        // The inner block ends the canvas before the image's pixels are read.
        TCanvas c(&image);
        c.Font = TFont("Tahoma", 8);
        header.Draw(c, {0, 0, 120, 22}, {});
    }
    EXPECT_EQ(test::PixelAt(image, 1, 1), 0xBEC6CA);
    EXPECT_EQ(test::BoundsOf(image, 0x969EA2), QRect(0, 21, 120, 1));
    // Everything that is neither background nor bottom line belongs to the title's text.
    QRect title = test::BoundsWhere(image, [](TColor c) { return c != 0xBEC6CA && c != 0x969EA2; });
    ASSERT_FALSE(title.isEmpty());
    EXPECT_GE(title.left(), 4);
    EXPECT_LE(title.left(), 5);
    EXPECT_TRUE(test::BoundsWhere(image, test::Darkish, title).isEmpty()) << "grey, not black";
}

TEST_F(RichMenuTest, CaptionCharsets) {
    struct Case {
        const char* caption;
        const char* text;
        int charset;
    };
    // The fallback for captions without a usable number. In "x|Text" the prefix is still removed,
    // but the charset comes from here.
    MenuCharset = 204;
    const Case cases[] = {{"238|Text", "Text", 238}, {"x|Text", "Text", 204}, {"Text", "Text", 204}};
    for (const Case& c : cases) {
        TCharsetCaption split = SplitCharsetCaption(c.caption);
        EXPECT_EQ(split.Text, c.text) << c.caption;
        EXPECT_EQ(split.Charset, c.charset) << c.caption;
    }
    // Restores the global so that the value 204 does not leak into later tests.
    MenuCharset = DEFAULT_CHARSET;
    TXPExStyleRichContent content(&Item("238|Text"));
    content.CaptionHeight(FCanvas);
    // Only the four characters after the charset prefix are measured.
    EXPECT_EQ(content.CaptionWidth(FCanvas), 4 * 6);
}

TEST_F(RichMenuTest, HoverFillsEnabledItemsOnly) {
    TXPExStyleRichContent content(&Item("Open"));
    auto pixels = [&](TMenuItemLook look) {
        QImage image(100, 22, QImage::Format_RGB32);
        TCanvas c(&image);
        content.Draw(c, {0, 0, 100, 22}, look);
        // Two opposite corners are enough: an item without highlight has a grey strip on the left
        // and white on the right, while the highlight covers both with one colour.
        return std::pair{test::PixelAt(image, 0, 0), test::PixelAt(image, 99, 21)};
    };
    EXPECT_EQ(pixels({true, true, nullptr}), std::pair(SkinHoverColor, SkinHoverColor));
    EXPECT_EQ(pixels({true, false, nullptr}), std::pair(TColor(0xC8D0D4), clWhite));
    EXPECT_EQ(pixels({false, true, nullptr}), std::pair(TColor(0xC8D0D4), clWhite));
}

TEST_F(RichMenuTest, MeasuredItemKeepsItsBounds) {
    TMenuItem& item = Item("Print");
    TXPExStyleRichContent content(&item);
    QSize bounds = content.CalcBounds(FCanvas, {0, 0});
    item.SetCaption("Print\nall\npages of the report");
    // The bounds are kept from the first call, although the new caption has three lines.
    // CaptionHeight measures afresh and gives 3 * 13 + 3 = 42, so a changed item needs a new
    // content object to get new bounds.
    EXPECT_EQ(content.CalcBounds(FCanvas, {0, 0}), bounds);
    EXPECT_EQ(content.CaptionHeight(FCanvas), 3 * 13 + 3);
}

TEST_F(RichMenuTest, MenuItemClicksWhenEnabledAndNeverTogglesItsMark) {
    TMenuItem& item = Item("Sign");
    int clicks = 0;
    item.OnClick = [&] { ++clicks; };
    // Triggering the action, as Qt does when an entry is chosen, must reach OnClick.
    item.trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item.Checked);
    item.setEnabled(false);
    // A direct Click is ignored too while the item is disabled, so the count stays at 1.
    item.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(RichMenuTest, MenuSizesItsItemsAndKeepsTitlesFromBeingChosen) {
    TXPExActionMenu menu;
    TMenuItem& header = Item("- Tools");
    TMenuItem& open = Item("Open", "Open");
    TMenuItem& sign = Item("Sign", "Sign|Checks every signature of the file");
    menu.addAction(&header);
    menu.addAction(&open);
    menu.addSeparator();
    menu.addAction(&sign);
    // Adding a section title to the menu disables it, which keeps it from being chosen.
    EXPECT_FALSE(header.isEnabled());
    EXPECT_TRUE(open.isEnabled());
    QSize hint = menu.sizeHint();
    // Title 22, Open 22, separator 3, Sign 22 + 16 and a frame of 2 make 87. Sign's description
    // has 34 characters, exactly 204 pixels, so it stays on one line of 13 + 3.
    EXPECT_EQ(hint.height(), 22 + 22 + 3 + 22 + 16 + 2);
    EXPECT_EQ(hint.width(), 235 + 2);
    QImage image = test::Render(menu);
    EXPECT_EQ(test::PixelAt(image, 0, 0), SkinBorderColor);
    EXPECT_EQ(test::PixelAt(image, 2, 2), 0xBEC6CA);
    // Row 30 falls within Open, which covers rows 23 to 44 below the frame and the title.
    EXPECT_EQ(test::PixelAt(image, 2, 30), 0xC8D0D4);
}

} // namespace
} // namespace qelm
