/*
 * Checks a label that reads simple markup: how a caption is split into entries, how these are
 * placed on lines, and how a link reacts to the mouse. The layout tests fix the font metrics
 * first, so that positions can be worked out by hand instead of depending on the installed fonts.
 */
#include "controls/xelt_x_label.h"
#include "metrics_scope.h"
#include "render.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qelm {
namespace {

using test::TMetricsScope;
using Entries = std::vector<std::string>;

TEST(XeltXLabel, GrammarOfTheHints) {
    TMetricsScope metrics(7, 10, 3);
    QWidget parent;
    // Blanks inside a tag are ignored, so "<b r>" breaks the line, while a run of blanks in the
    // text becomes one. What is not understood stays as text ("<fs:12>", "&amp;"), but an unknown
    // colour name only leaves the colour unchanged. $0000FF is red because the red byte comes
    // last.
    struct Case {
        const char* Caption;
        Entries Expected;
        TColor FirstColor;
        bool FirstBold;
    } cases[] = {
        {"a  \tb", {"a", " ", "b"}, clBlack, false}, {"<b  >x", {"x"}, clBlack, true},
        {"< c : $0000FF >x", {"x"}, clRed, false},   {"<<b>", {"<<b>"}, clBlack, false},
        {"<c:clorange>x", {"x"}, clBlack, false},    {"<c:clred>x", {"x"}, clRed, false},
        {"a\r\nb", {"a\r\nb"}, clBlack, false},      {"a<b r>b", {"a", "<br>", "b"}, clBlack, false},
        {"a<t>b", {"a", "<t>b"}, clBlack, false},    {"<fs:12>x", {"<fs:12>x"}, clBlack, false},
        {"x&amp;", {"x&amp;"}, clBlack, false},      {"x<c:clred>", {"x"}, clBlack, false},
        {"x<t:30>", {"x", "<t>"}, clBlack, false},
    };
    for (const Case& k : cases) {
        TXeltXLabel label(&parent);
        label.SetCaption(QString::fromUtf8(k.Caption));
        EXPECT_EQ(label.Entries(), k.Expected) << k.Caption;
        auto placed = label.PlacedTexts();
        ASSERT_FALSE(placed.empty()) << k.Caption;
        EXPECT_EQ(placed[0].Font.Color, k.FirstColor) << k.Caption;
        EXPECT_EQ(placed[0].Font.IsBold(), k.FirstBold) << k.Caption;
    }
}

TEST(XeltXLabel, LayoutOfRelativeTabsAndOverflow) {
    TMetricsScope metrics(10, 10, 3);
    QWidget parent;
    TXeltXLabel label(&parent);
    label.SetCaption("a<t:20>b");
    auto placed = label.PlacedTexts();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].Rect.Left, placed[0].Rect.Right + 20);

    label.resize(50, 13);
    label.SetCaption("abcdefgh");
    placed = label.PlacedTexts();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].Rect.Top, 13);
    EXPECT_EQ(label.height(), 26);

    // "ab cd" is exactly 50 wide and still fits.
    label.SetCaption("ab cd ef");
    placed = label.PlacedTexts();
    ASSERT_EQ(placed.size(), 4u); // "ab", " ", "cd" on line 1; the blank before "ef" dropped
    EXPECT_EQ(placed[3].Text, "ef");
    EXPECT_EQ(placed[3].Rect.Left, 0);

    TXeltXLabel sized(&parent);
    sized.SetAutoSizeWidth(true);
    // The result is not needed; the call has the label laid out before its size is read.
    sized.PlacedTexts();
    EXPECT_EQ(sized.width(), 1);
    EXPECT_EQ(sized.height(), 13);
    sized.SetCaption("abc<br>de");
    sized.PlacedTexts();
    EXPECT_EQ(sized.width(), 30);
    EXPECT_EQ(sized.height(), 26);
}

TEST(XeltXLabel, LinkClickReportsTheJoinedText) {
    QWidget parent;
    TXeltXLabel label(&parent);
    label.SetAutoSizeWidth(true);
    label.SetCaption("see <a>x y</a>");
    std::vector<std::pair<int, std::string>> clicks;
    label.OnLinkClicked = [&](QObject*, int index, const std::string& text) {
        clicks.emplace_back(index, text);
    };
    test::Render(label);
    TRect y;
    for (const TPlacedText& p : label.PlacedTexts())
        if (p.Text == "y")
            y = p.Rect;
    // Aims at the second word of the link, yet the click must report the whole link text.
    const QPoint onY{(y.Left + y.Right) / 2, (y.Top + y.Bottom) / 2};
    test::SendMouse(&label, QEvent::MouseMove, onY);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(label.PlacedTexts().back().Font.IsBold());
    test::Click(&label, onY);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::make_pair(1, std::string("x y")));
}

} // namespace
} // namespace qelm
