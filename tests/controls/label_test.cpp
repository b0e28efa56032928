/*
 * Checks the tag parser and the layout of a label, then the drawing of a bottom panel and the
 * shared skin images. Parser tests take a caption apart with Parse and look at the font and flags
 * after each step. Layout tests run in the LabelLayout fixture, which installs fixed text metrics
 * for the whole process and removes them afterwards, so widths can be worked out by hand. Where a
 * position inside the text matters, a link is put there and its LinkRect is read. The remaining
 * tests render widgets and inspect pixels.
 */
#include "controls/skin_colors.h"
#include "controls/skin_images.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_label.h"
#include "platform/ui/text_metrics.h"
#include "render.h"
#include "startup/markup_literal.h"
#include <gtest/gtest.h>
#include <vector>

namespace qelm {
namespace {

using test::BoundsOf;
using test::PixelAt;
using test::Render;

// The state after one call of NextLabelPart. Font and Info already include a tag that the call
// consumed behind the text, so Font is not always the one that Part itself is drawn in.
struct TParsed {
    std::string Part;
    TFont Font;
    TLabelPartInfo Info;
};

// Feeds the same font and info back into each call, as tags change them for what follows.
// NextLabelPart takes what it has read off the front of text, and the loop ends once nothing is
// left. An empty text still gives one part.
std::vector<TParsed> Parse(TZeqLabel& label, std::string text) {
    std::vector<TParsed> parts;
    TFont font = label.Font();
    TLabelPartInfo info;
    do {
        std::string part;
        label.NextLabelPart(part, text, font, info);
        parts.push_back({part, font, info});
    } while (!text.empty());
    return parts;
}

TEST(LabelParts, TagsChangeTheFontOfTheFollowingParts) {
    QWidget parent;
    TZeqLabel label(&parent);
    // The calls read "Total: ", then "<b>" and then "42</b>". The second therefore has no text but
    // turns bold on, and the third returns "42" with bold already off again.
    auto parts = Parse(label, "Total: <b>42</b>");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].Part, "Total: ");
    EXPECT_FALSE(parts[0].Font.IsBold());
    EXPECT_EQ(parts[1].Part, "");
    EXPECT_TRUE(parts[1].Font.IsBold());
    EXPECT_EQ(parts[2].Part, "42");
    EXPECT_FALSE(parts[2].Font.IsBold());

    struct Case {
        const char* Text;
        TColor Color;
        int Size;
        const char* Name;
    } cases[] = {
        {"<#0000FF>redx", clRed, 8, "Tahoma"},
        {"<#00 0FF>x", clBlack, 8, "Tahoma"},
        {"<s300>x", clBlack, 255, "Tahoma"},
        {"<s12>x", clBlack, 12, "Tahoma"},
        {"<sx>x", clBlack, 8, "Tahoma"},
        {"<\"Arial\">x", clBlack, 8, "Arial"},
    };
    // The tag comes first, so the first part shows its effect. A broken value such as "<#00 0FF>"
    // or "<sx>" changes nothing, while a size that is too large is capped: 300 becomes 255.
    for (const Case& k : cases) {
        auto p = Parse(label, k.Text);
        EXPECT_EQ(p.back().Part.back(), 'x') << k.Text;
        EXPECT_EQ(p.front().Font.Color, k.Color) << k.Text;
        EXPECT_EQ(p.front().Font.Size(), k.Size) << k.Text;
        EXPECT_EQ(p.front().Font.Name, k.Name) << k.Text;
    }
}

TEST(LabelParts, WordsBreaksTabsAndBackslashes) {
    QWidget parent;
    TZeqLabel label(&parent);
    std::vector<std::string> texts;
    for (const auto& p : Parse(label, "C:\\Data\\Files"))
        texts.push_back(p.Part);
    // A backslash ends a part and stays with it, which lets a long path wrap between its folders.
    EXPECT_EQ(texts, (std::vector<std::string>{"C:\\", "Data\\", "Files"}));
    auto br = Parse(label, "a<br>b");
    ASSERT_EQ(br.size(), 3u);
    EXPECT_EQ(br[0].Part, "a");
    EXPECT_FALSE(br[0].Info.IsBreak);
    // A break is a part of its own, whereas the tab below is reported on the part it follows.
    EXPECT_TRUE(br[1].Info.IsBreak);
    EXPECT_EQ(br[2].Part, "b");
    auto tab = Parse(label, "a<t100>b");
    EXPECT_TRUE(tab[0].Info.IsTab);
    EXPECT_EQ(tab[0].Info.TabPos, 100);
    auto utf8 = Parse(label, "<b><u8>Müller");
    EXPECT_TRUE(utf8.back().Info.IsUTF8);
    EXPECT_EQ(utf8.back().Part, "Müller");
}

// The metrics are global, so TearDown resets them before Fixed is destroyed; otherwise later tests
// would use a dangling pointer. A test may install others, since TearDown clears whatever is set.
class LabelLayout : public ::testing::Test {
protected:
    TFixedTextMetrics Fixed{6, 10, 3};
    void SetUp() override { SetTextMetrics(&Fixed); }
    void TearDown() override { SetTextMetrics(nullptr); }
};

TEST_F(LabelLayout, AutoSizeFollowsTheTextInSingleLineMode) {
    QWidget parent;
    TZeqLabel label(&parent);
    label.SetCaption("Total: <b>42</b>");
    EXPECT_EQ(label.size(), QSize(9 * 6, 13));
    label.SetCaption("a<t100>b");
    // "b" starts at 100 and is 6 wide. The next caption has 21 characters or 126 pixels before its
    // tab, but the width still follows the end of the last part.
    EXPECT_EQ(label.width(), 106);
    label.SetCaption("abcdefghijklmnopqrstu<t100>b"); // the tab goes back left of the text's end
    EXPECT_EQ(label.width(), 106);
    label.SetCaption("&");
    EXPECT_EQ(label.width(), 6); // "& " with the "&" taken as a prefix
    label.SetCaption("");
    EXPECT_EQ(label.size(), QSize(6, 13));
}

TEST_F(LabelLayout, WordWrapKeepsTheSizeAndBreaksAtWords) {
    QWidget parent;
    TZeqLabel label(&parent);
    label.SetWordWrap(true);
    // With word wrap on, the size belongs to the caller and a new caption must not change it.
    label.resize(40, 40);
    label.SetCaption("abc<t30>d");
    EXPECT_EQ(label.size(), QSize(40, 40));
    label.SetCaption("C:\\Data\\Files");
    label.SetColor(clWhite);
    label.SetFont(TFont("Tahoma", 8));
    QImage image = Render(label);
    // "C:\" and "Data\" do not fit on one line of 40 pixels: "Data\" starts the second line.
    EXPECT_FALSE(test::BoundsWhere(image, test::Darkish, QRect(0, 13, 40, 13)).isEmpty());
}

TEST_F(LabelLayout, WrappedWordsKeepTheirBlanks) {
    // Declared before the label so that it outlives it; the fixture's metrics are 6 wide.
    TFixedTextMetrics nine(9, 10, 3);
    SetTextMetrics(&nine);
    QWidget parent;
    TZeqLabel label(&parent);
    label.SetWordWrap(true);
    label.resize(200, 40);
    label.SetCaption("ab cd <a>e</a>"); // "ab " and "cd " are three characters each
    EXPECT_EQ(label.LinkRect().Left, 54);
}

TEST_F(LabelLayout, WrappedTabJumpsOnlyWhenFourPixelsAhead) {
    TFixedTextMetrics nine(9, 10, 3);
    SetTextMetrics(&nine);
    QWidget parent;
    TZeqLabel label(&parent);
    label.SetWordWrap(true);
    label.resize(100, 40);
    label.SetCaption("abc<t30><a>d</a>"); // "abc" ends at 27: 30 is too close
    EXPECT_EQ(label.LinkRect().Left, 27);
    label.SetCaption("abc<t40><a>d</a>");
    EXPECT_EQ(label.LinkRect().Left, 40);
    label.SetWordWrap(false);
    // "abcdef" ends at 54, so here the tab moves the link back over text already placed.
    label.SetCaption("abcdef<t30><a>d</a>"); // single line: the tab position always wins
    EXPECT_EQ(label.LinkRect().Left, 30);
}

TEST_F(LabelLayout, LinkHoverAndClick) {
    QWidget parent;
    TZeqLabel label(&parent);
    label.SetCaption("see <a>here</a>");
    EXPECT_EQ(label.LinkRect().Left, 24);
    EXPECT_EQ(label.LinkRect().Right, 48);
    std::vector<int> calls;
    label.LinkCallBack = [&](QObject*, int index) { calls.push_back(index); };
    // -1 marks a plain click in the same list, so the order is checked too: the link callback runs
    // before OnClick. A click beside the link adds just one entry.
    label.OnClick = [&] { calls.push_back(-1); };
    test::SendMouse(&label, QEvent::MouseMove, {30, 6});
    EXPECT_TRUE(label.LinkHovered());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    test::Click(&label, {30, 6});
    EXPECT_EQ(calls, (std::vector<int>{0, -1}));
    EXPECT_FALSE(label.LinkHovered());
    test::Click(&label, {5, 6});
    EXPECT_EQ(calls.size(), 3u);
}

// Escaped, a text draws the very pixels it draws where nothing in it is markup.
TEST(ZeqLabel, EscapedTextDrawsAsThePlainText) {
    for (const std::string text : {"x <y", "a|b", "R&D & Co"}) {
        TZeqLabel escaped(nullptr), plain(nullptr);
        // Without this the "&" in "R&D" would be taken as a prefix in the plain label, and the two
        // could not match.
        plain.SetShowAccelChar(false);
        escaped.SetCaption(LabelLiteral(text));
        plain.SetCaption(text);
        ASSERT_EQ(escaped.size(), plain.size()) << text;
        EXPECT_EQ(Render(escaped), Render(plain)) << text;
    }
}

TEST(ZeqLabel, DrawsColouredPartsOnOneBaseline) {
    QWidget parent;
    TZeqLabel label(&parent);
    label.SetColor(clWhite);
    label.SetCaption("Hx <#0000FF>Hx");
    QImage image = Render(label);
    QRect red = test::BoundsWhere(image, test::Reddish);
    // "H" and "x" have no descenders, so the lowest pixel of each colour lies on the baseline.
    // Reddish pixels are excluded because a dark shade of red could count as both.
    QRect black = test::BoundsWhere(image, [](TColor c) { return test::Darkish(c) && !test::Reddish(c); });
    ASSERT_FALSE(red.isEmpty());
    EXPECT_EQ(black.bottom(), red.bottom());
    EXPECT_GT(red.left(), black.right());
    label.SetTransparent(true);
    EXPECT_TRUE(label.Transparent());
}

TEST(ZeqBottomPanel, LinesAlongItsTop) {
    QWidget parent;
    // The panel places itself against the parent's size, so this comes first: a height of 45 puts
    // it at 100 - 45 = 55.
    parent.resize(200, 100);
    TZeqBottomPanel panel(&parent);
    EXPECT_EQ(panel.geometry(), QRect(0, 55, 200, 45));
    QImage image = Render(panel);
    EXPECT_EQ(PixelAt(image, 10, 0), SkinLineColor);
    EXPECT_EQ(PixelAt(image, 10, 1), SkinMidColor);
    EXPECT_EQ(PixelAt(image, 10, 2), SkinMidColor);
    EXPECT_EQ(PixelAt(image, 10, 3), SkinPaleColor);
}

TEST(SkinImages, VehiclePicturesByKindAndMasks) {
    const TSkinImages& images = SkinImages();
    struct Case {
        int Kind, Picture;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 4}, {5, 3}, {6, 5}, {7, 6}, {9, 0}};
    // Comparing addresses shows that the shared picture itself is returned and not a copy. Kinds 4
    // and 5 map crosswise, and kind 9 falls back to picture 0.
    for (const Case& k : cases)
        EXPECT_EQ(&VehiclePlaceholder(k.Kind), &images.VehiclePlaceholders[std::size_t(k.Picture)]) << k.Kind;
    EXPECT_EQ(images.SmallSkinImages.Count(), 22);
    EXPECT_EQ(images.LargeSkinImages.Count(), 19);
    EXPECT_EQ(images.TinySkinImages.Count(), 6);
    EXPECT_EQ(images.MediumSkinImages.Count(), 6);
    // Image 9 is masked by white, image 8 by fuchsia: their corners are transparent.
    EXPECT_EQ(qAlpha(images.SmallSkinImages.Image(9).pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(images.SmallSkinImages.Image(8).pixel(0, 0)), 0);
    // A pixel inside stays opaque, so the mask has not cleared the whole image.
    EXPECT_EQ(qAlpha(images.SmallSkinImages.Image(8).pixel(7, 7)), 255);
    EXPECT_EQ(images.DriverPlaceholder.Width(), 44);
    EXPECT_EQ(images.ExpanderGlyphs.Height(), 18);
}

} // namespace
} // namespace qelm
