/*
 * Drives the label's scrolling, link and rotation code directly and compares captions, state or
 * rendered pixels. The scroll tests share a fixture with fixed character widths and call Step on
 * the label's scroll thread themselves, so positions can be computed beforehand. The link and
 * rotation tests render the label first and then examine the image or aim the mouse at the link
 * rectangle.
 */
#include "controls/fovu_label.h"
#include "controls/fovu_label_thread.h"
#include "metrics_scope.h"
#include "render.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qelm {
namespace {

using test::TMetricsScope;

// Builds the captions of one pass, both ends included: 200 down to -60 by 10 gives 27 entries. The
// step must be above zero, or p never falls below the end.
std::vector<std::string> Pass(int from, int to, int step) {
    std::vector<std::string> captions;
    for (int p = from; p >= to; p -= step)
        captions.push_back("<t" + std::to_string(p) + ">abcde");
    return captions;
}

// A 200-px label without auto size holding a text 50 px wide.
struct TScrollFixture {
    // Declared first, so that the fixed metrics are in place before the label exists and outlast
    // it; five letters at 10 px make the 50 px.
    TMetricsScope Metrics{10, 10, 3};
    QWidget Parent;
    // Must come after Parent, so that it is destroyed first; otherwise Parent would delete a child
    // that does not live on the heap.
    TFovuLabel Label{&Parent};
    int Ended = 0;

    TScrollFixture() {
        Label.SetAutoSize(false);
        Label.resize(200, 17);
        Label.SetCaption("abcde");
        Label.OnScrollEnd = [this] { ++Ended; };
    }
};

TEST(FovuLabel, ScrollsTheCaptionAcrossAndHidesAtTheEnd) {
    TScrollFixture f;
    TFovuLabel& label = f.Label;
    label.SetScrollCount(2);
    int& ended = f.Ended;
    label.SetScrollText(true);
    ASSERT_NE(label.ScrollThread(), nullptr);
    std::vector<std::string> captions{label.Caption()};
    // The first caption is taken before any Step, as SetScrollText already sets it. ScrollThread
    // is asked again each round because it is null after the end, and the cap of 200 stops a
    // scroll that never finishes; two passes give 54 captions.
    while (label.ScrollThread() && label.ScrollThread()->Step() && captions.size() < 200)
        captions.push_back(label.Caption());
    std::vector<std::string> expected = Pass(200, -60, 10);
    const std::vector<std::string> second = expected;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(label.Caption(), "abcde");
    EXPECT_TRUE(label.isHidden());
    EXPECT_FALSE(label.ScrollText());
    EXPECT_EQ(label.ScrollThread(), nullptr);
    EXPECT_EQ(ended, 1);
}

TEST(FovuLabel, StepRoundsHalvesToEven) {
    QWidget parent;
    TFovuLabel label(&parent);
    // 2.5 goes to 2 and 7.5 to 8: rounding halves up would give 3 for the first, truncating would
    // give 7 for the second.
    struct Case {
        double Faktor;
        int Speed;
        int Step;
    } cases[] = {{2.5, 1, 2}, {2.5, 3, 8}, {10.0, 1, 10}, {0.4, 1, 0}};
    for (const Case& k : cases) {
        label.SetScrollSpeedFaktor(k.Faktor);
        label.SetScrollSpeed(k.Speed);
        EXPECT_EQ(label.ScrollStep(), k.Step) << k.Faktor << " x " << k.Speed;
    }
}

TEST(FovuLabel, StoppingKeepsTheLastCaptionAndFreeingIsSafe) {
    TScrollFixture f;
    TFovuLabel& label = f.Label;
    label.SetScrollLeftToRight(true);
    int& ended = f.Ended;
    label.SetScrollText(true);
    label.ScrollThread()->Step();
    EXPECT_EQ(label.Caption(), "<t-40>abcde");
    label.SetScrollText(false);
    // The thread object outlives the stop and its next Step returns false. Unlike a scroll that
    // runs out, this one leaves the moved caption in place and the label visible.
    EXPECT_FALSE(label.ScrollThread()->Step());
    EXPECT_EQ(label.Caption(), "<t-40>abcde");
    EXPECT_FALSE(label.isHidden());
    EXPECT_EQ(ended, 1);

    auto* freed = new TFovuLabel(&f.Parent);
    freed->SetCaption("x");
    freed->SetScrollText(true);
    // Deleted while its scroll is still on; the event loop then runs once, so that anything still
    // queued for the label surfaces here.
    delete freed;
    QCoreApplication::processEvents();

    TFovuLabel none(&f.Parent);
    none.SetCaption("abc");
    // A count of 0 ends at once: no position tag stays in the caption, and the label is hidden
    // without a Step.
    none.SetScrollCount(0);
    none.SetScrollText(true);
    EXPECT_EQ(none.Caption(), "abc");
    EXPECT_TRUE(none.isHidden());
}

TEST(FovuLabel, OneLinkStyleAndNoUtf8Tag) {
    QWidget parent;
    TFovuLabel label(&parent);
    std::string part, rest = "<u8>x";
    TFont font = label.Font();
    TLabelPartInfo info;
    label.NextLabelPart(part, rest, font, info);
    EXPECT_EQ(part, "<u8>x");
    EXPECT_FALSE(info.IsUTF8);
    rest = "<a>x";
    label.NextLabelPart(part, rest, font, info);
    EXPECT_TRUE(info.LinkStart);
    EXPECT_EQ(font.Style, fsBold | fsUnderline);
    EXPECT_EQ(font.Color, clNavy);

    int clicked = 0;
    label.SetCaption("<a>about</a>");
    label.LinkCallBack = [&](QObject* sender) {
        EXPECT_EQ(sender, &label);
        ++clicked;
    };
    test::Render(label);
    const TRect link = label.LinkRect();
    const QPoint inside{(link.Left + link.Right) / 2, (link.Top + link.Bottom) / 2};
    test::SendMouse(&label, QEvent::MouseMove, inside);
    test::Click(&label, inside);
    EXPECT_EQ(clicked, 1);
}

// A link of two words on a wrapped label is one underlined stretch, the blank between them included.
TEST(FovuLabel, ALinkOfTwoWordsIsUnderlinedAsOne) {
    constexpr TColor LinkColor = 0xDF4800;
    QWidget parent;
    TFovuLabel label(&parent);
    label.SetAutoSize(false);
    label.SetWordWrap(true);
    label.SetColor(clWhite);
    label.SetLinkNormalColor(LinkColor);
    label.SetLinkNormalStyle(fsUnderline);
    label.SetLinkStyle(fsUnderline);
    label.resize(400, 30);
    label.SetCaption("Write to <a>our support</a> today.");
    const QImage image = test::Render(label);
    const TRect link = label.LinkRect();
    ASSERT_GT(link.Width(), 0);
    // The underline is the row of the link with the most pixels in the link's colour.
    int underline = -1, most = 0;
    for (int y = link.Top; y < link.Bottom; ++y) {
        int count = 0;
        for (int x = link.Left; x < link.Right; ++x)
            count += test::PixelAt(image, x, y) == LinkColor;
        // Strictly greater keeps the topmost row on a tie; -1 survives if no pixel has the link's
        // colour.
        if (count > most) {
            most = count;
            underline = y;
        }
    }
    ASSERT_GE(underline, 0);
    for (int x = link.Left + 1; x < link.Right - 1; ++x)
        EXPECT_EQ(test::PixelAt(image, x, underline), LinkColor) << "gap in the underline at x " << x;
}

TEST(FovuLabel, RotatedTextReadsUpwardsFromTheBottomLeft) {
    QWidget parent;
    TFovuLabel label(&parent);
    label.SetAutoSize(false);
    label.resize(20, 120);
    label.SetColor(clWhite);
    label.SetRotated(true);
    label.SetCaption("abc<b>def");
    const QImage image = test::Render(label);
    const QRect ink = test::BoundsWhere(image, test::Darkish);
    ASSERT_TRUE(ink.isValid());
    EXPECT_LE(ink.left(), 4);
    EXPECT_GE(ink.bottom(), 110);
    EXPECT_GT(ink.height(), ink.width() * 2);
    EXPECT_LT(ink.top(), 90);
    // The bold half, drawn later, lies above the regular one and is heavier.
    auto darkCount = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 20; ++x)
                n += test::Darkish(test::PixelAt(image, x, y)) ? 1 : 0;
        return n;
    };
    const int middle = (ink.top() + ink.bottom()) / 2;
    EXPECT_GT(darkCount(ink.top(), middle), darkCount(middle, ink.bottom() + 1));
}

} // namespace
} // namespace qelm
