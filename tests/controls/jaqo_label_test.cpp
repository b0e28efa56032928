/*
 * Checks how a label turns caption markup into placed pieces of text, and how it wraps, aligns,
 * sizes itself and reacts to the mouse. A caption goes in through SetCaption or SetCaptionUTF8,
 * and PlacedTexts gives back the pieces with their rectangle, font and background, so layout is
 * compared as numbers and not as pixels. Tests that expect exact positions first create a
 * TMetricsScope with a fixed character width, which makes those positions simple sums. The mouse
 * test takes its points from the placed rectangles instead and works with whatever font is there.
 */
#include "controls/jaqo_label.h"
#include "metrics_scope.h"
#include "render.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qelm {
namespace {

using test::BoundsWhere;
using test::Render;
using test::SendMouse;
using test::TMetricsScope;

// "text" per piece, "*" before a bold one, joined by "|".
std::string Pieces(const TJaqoLabel& label) {
    std::string out;
    for (const TPlacedText& p : label.PlacedTexts()) {
        // Blanks can be pieces of their own. They are dropped here so that a case lists just its
        // words: the pieces "a", " " and "b" read "a|b".
        if (p.Text.trimmed().isEmpty())
            continue;
        out += (out.empty() ? "" : "|") + std::string(p.Font.IsBold() ? "*" : "") + p.Text.toStdString();
    }
    return out;
}

TEST(JaqoLabel, MarkupGivesWordsAndTheirLook) {
    TMetricsScope metrics(7, 10, 3);
    QWidget parent;
    // A known tag vanishes from the text even when its value is refused, while an unknown one
    // stays as literal text: "<fs:1000>x" shows "x" at size 8, "<bx>y" shows "<bx>y". A blank is
    // accepted before the tag name but not after a bare one, so "< b>" works and "<b >" is text.
    // Surplus closing tags do nothing.
    struct Case {
        const char* Caption;
        const char* Pieces;
        // Colour numbers hold red in the lowest byte: "$FF" and the decimal 255 are both clRed,
        // and "$FF0000" is clBlue. Numbers that are too large, such as "$1234567", leave the text
        // black.
        TColor LastColor;
        int LastSize;
    } cases[] = {
        {"ab<b>cd", "ab|*cd", clBlack, 8},
        {"<b >x", "<b >x", clBlack, 8},
        {"<bx>y", "<bx>y", clBlack, 8},
        {"< b>x", "*x", clBlack, 8},
        {"<<b>x", "*x", clBlack, 8},
        {"<B>x", "*x", clBlack, 8},
        {"<b>x</ b>y", "*x|y", clBlack, 8},
        {"<C:$0000ff>x", "x", clRed, 8},
        {"<c:$FF>x", "x", clRed, 8},
        {"<c:$FF0000>x", "x", clBlue, 8},
        {"<c:clorange>x", "x", 0x008CFF, 8},
        {"<fc:255 >x", "x", clRed, 8},
        {"<c:clred>x</c></c>y", "x|y", clBlack, 8},
        {"<c:$1234567>x", "x", clBlack, 8},
        {"<c:123456789>x", "x", clBlack, 8},
        {"<c:clnothing>x", "x", clBlack, 8},
        {"<fs:1000>x", "x", clBlack, 8},
        {"<fs:12>x</fs></fs>y", "x|y", clBlack, 8},
        {"<fs:12>x", "x", clBlack, 12},
        {"<c:$FF>x<c:", "x", clRed, 8},
        {"<tF:10>x", "<tF:10>x", clBlack, 8},
        {"a<1>b", "a|<1>b", clBlack, 8},
        {"x&amp;y", "x&y", clBlack, 8},
        {"&LT;b&GT;", "<b>", clBlack, 8},
        {"a&b", "a&b", clBlack, 8},
        {"&foo;", "foo", clBlack, 8},
        {"a&b&amp;", "a&b&", clBlack, 8},
        {"&euro;5", "\u20AC5", clBlack, 8},
    };
    for (const Case& k : cases) {
        TJaqoLabel label(&parent);
        label.SetCaption(QString::fromUtf8(k.Caption));
        EXPECT_EQ(Pieces(label), k.Pieces) << k.Caption;
        auto placed = label.PlacedTexts();
        // Stops the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(placed.empty()) << k.Caption;
        EXPECT_EQ(placed.back().Font.Color, k.LastColor) << k.Caption;
        EXPECT_EQ(placed.back().Font.Size(), k.LastSize) << k.Caption;
    }
    TJaqoLabel empty(&parent);
    // An entity without a name leaves no text at all, so not even an empty piece is placed. This
    // is why the case stands outside the table, whose loop needs a last piece.
    empty.SetCaption("&;");
    EXPECT_TRUE(empty.PlacedTexts().empty());
}

// Closing a tag brings back what was there before it: "a" has both the background and the
// strike-out, and "b" after "</bc>" is back at clNone.
TEST(JaqoLabel, BackgroundAndStrikeOutNest) {
    TMetricsScope metrics(7, 10, 3);
    QWidget parent;
    TJaqoLabel label(&parent);
    label.SetCaption("<bc:$00FF00><s>a</s></bc>b");
    auto placed = label.PlacedTexts();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].Background, 0x00FF00u);
    EXPECT_TRUE(placed[0].Font.Style & fsStrikeOut);
    EXPECT_EQ(placed[1].Background, clNone);
}

// Returns the first piece whose text matches exactly. The result refers into the vector passed in,
// so with a temporary it is valid only until the end of the full expression; callers copy the Rect
// out or read it at once.
const TPlacedText& Find(const std::vector<TPlacedText>& placed, const QString& text) {
    for (const TPlacedText& p : placed)
        if (p.Text == text)
            return p;
    // Static, so that the returned reference stays valid. Its edges of -1 make a missing piece
    // fail the position check of the caller instead of crashing.
    static const TPlacedText none{"<missing>", {-1, -1, -1, -1}, {}, clNone, 0};
    return none;
}

TEST(JaqoLabel, TabStopsAndHangingIndent) {
    TMetricsScope metrics(10, 10, 3);
    QWidget parent;
    TJaqoLabel label(&parent);
    // Plain tabs stop every 50 pixels here, and a text that ends exactly on a stop moves on to the
    // next: "a" ends at 10 and goes to 50, "aaaaa" ends at 50 and goes to 100.
    label.SetCaption("a<t>b");
    EXPECT_EQ(Find(label.PlacedTexts(), "b").Rect.Left, 50);
    label.SetCaption("aaaaa<t>b");
    EXPECT_EQ(Find(label.PlacedTexts(), "b").Rect.Left, 100);
    // A tab widens the label even when no text follows it.
    label.SetCaption("Name:<t:120>");
    EXPECT_EQ(label.width(), 120);

    TJaqoLabel fixed(&parent);
    fixed.SetAutoSizeWidth(false);
    fixed.resize(200, 13);
    // Wrapped lines start at 80 too, which leaves 120 pixels or 12 characters. "one two three"
    // needs 13, so "three" has to go to the next line. The "<br>" ends the indent, and "z" is back
    // at 0.
    fixed.SetCaption("<tf:80>one two three four five six seven<br>z");
    int lines = 0;
    for (const TPlacedText& p : fixed.PlacedTexts()) {
        if (p.Text == "z") {
            EXPECT_EQ(p.Rect.Left, 0);
        } else if (p.Rect.Left < 80 || p.Rect.Right > 200) {
            ADD_FAILURE() << p.Text.toStdString() << " at " << p.Rect.Left;
        }
        // Only the first piece of a line can have its left edge at the indent, so this counts
        // lines.
        lines += p.Rect.Left == 80 ? 1 : 0;
    }
    EXPECT_EQ(lines, 4); // one, four, six, seven begin the lines
    // A stop beyond the fixed width of 200 is ignored, and "b" follows "a" directly at 10.
    fixed.SetCaption("a<t:300>b");
    EXPECT_EQ(Find(fixed.PlacedTexts(), "b").Rect.Left, 10);
}

TEST(JaqoLabel, AutoSizeCutsAWordWiderThanMaxWidth) {
    TMetricsScope metrics(7, 10, 3);
    QWidget parent;
    TJaqoLabel label(&parent);
    label.SetMaxWidth(100);
    label.SetCaption("abcdefghijklmnopqrst");
    auto placed = label.PlacedTexts();
    ASSERT_EQ(placed.size(), 1u);
    // Eleven letters and three dots are 14 characters, or 98 pixels; one letter more would make
    // 105 and pass the limit of 100.
    EXPECT_EQ(placed[0].Text, "abcdefghijk...");
    EXPECT_EQ(label.width(), 98);
}

TEST(JaqoLabel, LineHeightsAndCompressedSpaces) {
    TMetricsScope metrics(7, 10, 3);
    QWidget parent;
    TJaqoLabel label(&parent);
    int heightChanges = 0;
    label.OnHeightChanged = [&] { ++heightChanges; };
    label.SetCaption("x");
    label.SetCaption("");
    EXPECT_EQ(label.height(), 13);
    EXPECT_EQ(label.width(), 0);
    // The empty line between the two breaks counts in full: three lines of 13 make 39, and "B"
    // starts at 2 * 13.
    label.SetCaption("A<br><br>B");
    EXPECT_EQ(label.height(), 39);
    EXPECT_EQ(label.TextHeight(), 39);
    EXPECT_EQ(Find(label.PlacedTexts(), "B").Rect.Top, 26);
    EXPECT_GE(heightChanges, 1);

    label.SetCompressSpaces(true);
    label.SetCaption("a   b");
    auto placed = label.PlacedTexts();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[1].Text, " ");
    EXPECT_EQ(placed[2].Rect.Left, 14);

    label.SetAutoSizeWidth(false);
    // 50 pixels hold seven characters, so with single blanks "aaa bbb" and "ccc ddd" fill one line
    // each at 49. The blank at the break must be dropped, not carried to the second line.
    label.resize(50, 13);
    label.SetCaption("aaa  bbb  ccc   ddd");
    int previousTop = -1;
    for (const TPlacedText& p : label.PlacedTexts()) {
        if (p.Rect.Top != previousTop) {
            EXPECT_NE(p.Text, " ") << "a line starts with a space at " << p.Rect.Top;
        }
        previousTop = p.Rect.Top;
    }
    EXPECT_EQ(label.height(), 2 * 13);
}

TEST(JaqoLabel, LinesAlignWithinAFixedWidth) {
    TMetricsScope metrics(7, 10, 3);
    QWidget parent;
    TJaqoLabel label(&parent);
    label.SetAutoSizeWidth(false);
    label.resize(101, 13);
    int widthChanges = 0;
    label.OnWidthChanged = [&] { ++widthChanges; };
    label.SetCaption("ab<br>abcd");
    struct Case {
        TAlignment Alignment;
        // "ab" is 14 wide and "abcd" 28. Right gives 101 - 14 = 87 and 101 - 28 = 73; centred
        // halves round down, 87 / 2 to 43 and 73 / 2 to 36.
        int FirstLeft, SecondLeft;
    } cases[] = {{taLeftJustify, 0, 0}, {taRightJustify, 87, 73}, {taCenter, 43, 36}};
    for (const Case& k : cases) {
        label.SetTextAlignment(k.Alignment);
        auto placed = label.PlacedTexts();
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0].Rect.Left, k.FirstLeft) << k.Alignment;
        EXPECT_EQ(placed[1].Rect.Left, k.SecondLeft) << k.Alignment;
    }
    EXPECT_EQ(widthChanges, 0);
    // Still centred from the last case: (51 - 14) / 2 is 18. Captions and alignments left the
    // width alone, so this is the first change reported.
    label.SetWidth(51);
    EXPECT_EQ(label.PlacedTexts()[0].Rect.Left, 18);
    EXPECT_EQ(widthChanges, 1);
}

TEST(JaqoLabel, RebuildsOncePerCaptionAndRejectsBrokenUtf8) {
    QWidget parent;
    TJaqoLabel label(&parent);
    int asked = 0;
    std::string linkText;
    label.OnGetLinkStyle = [&](QObject*, int index, const std::string& text, TFont& normal, TFont&) {
        ++asked;
        linkText = text;
        EXPECT_EQ(index, 1);
        normal.Color = clFuchsia;
    };
    const int before = label.RebuildCount();
    label.SetCaptionUTF8("Fahrer <a>Ž\xC3\xA1k</a>");
    // Setting the same caption again must neither rebuild nor ask for the link style a second
    // time.
    label.SetCaptionUTF8("Fahrer <a>Ž\xC3\xA1k</a>");
    EXPECT_EQ(label.RebuildCount(), before + 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(linkText, "Ž\xC3\xA1k");
    EXPECT_EQ(label.PlacedTexts().back().Font.Color, clFuchsia);
    EXPECT_EQ(label.Caption(), QString::fromUtf8("Fahrer <a>Ž\xC3\xA1k</a>"));
    // The bytes FF and FE never occur in valid UTF-8, so the caption is replaced by a fixed text.
    label.SetCaptionUTF8("\xFF\xFE");
    EXPECT_EQ(label.Caption(), "invalid UTF8");
}

TEST(JaqoLabel, LinkHoverAndClick) {
    QWidget parent;
    TJaqoLabel label(&parent);
    label.SetColor(clWhite);
    label.SetCaption("<a>Click here</a>");
    std::vector<std::pair<int, std::string>> clicks;
    label.OnLinkClicked = [&](QObject*, int index, const std::string& text) {
        clicks.emplace_back(index, text);
    };
    const TRect click = Find(label.PlacedTexts(), "Click").Rect;
    const TRect here = Find(label.PlacedTexts(), "here").Rect;
    QImage normal = Render(label);
    EXPECT_FALSE(BoundsWhere(normal, test::Reddish).isValid());

    const QPoint onClick{(click.Left + click.Right) / 2, (click.Top + click.Bottom) / 2};
    const QPoint onHere{(here.Left + here.Right) / 2, (here.Top + here.Bottom) / 2};
    SendMouse(&label, QEvent::MouseMove, onClick);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    // Hovering one word restyles every piece of the link, not just the word under the mouse.
    for (const TPlacedText& p : label.PlacedTexts()) {
        EXPECT_EQ(p.Font.Color, clRed);
        EXPECT_TRUE(p.Font.Style & fsUnderline);
    }
    QImage hovered = Render(label);
    const TRect hereNow = Find(label.PlacedTexts(), "here").Rect;
    EXPECT_TRUE(BoundsWhere(hovered, test::Reddish, click.ToQRect()).isValid());
    EXPECT_TRUE(BoundsWhere(hovered, test::Reddish, hereNow.ToQRect()).isValid());

    SendMouse(&label, QEvent::MouseButtonPress, onClick);
    // Both words belong to one link, yet a press on one and a release on the other is no click.
    SendMouse(&label, QEvent::MouseButtonRelease, onHere);
    EXPECT_TRUE(clicks.empty());
    SendMouse(&label, QEvent::MouseButtonPress, onHere);
    SendMouse(&label, QEvent::MouseButtonRelease, onHere);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::make_pair(1, std::string("Click here")));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(label.PlacedTexts()[0].Font.Color, clBlue);

    // A target given in the tag is passed to the callback in place of the link text, with its
    // outer blanks removed.
    label.SetCaption("see <a:  target >x</a>");
    const TRect x = Find(label.PlacedTexts(), "x").Rect;
    test::Click(&label, {(x.Left + x.Right) / 2, (x.Top + x.Bottom) / 2});
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], std::make_pair(1, std::string("target")));
}

} // namespace
} // namespace qelm
