/*
 * Checks the band above a message: first the helpers that word the read state and shorten text to
 * a width, then the widget, by rendering it and searching for ink in parts of the picture. Topic
 * and sender stand at the left, creation date and read state at the right, with a grey line below.
 * The widget tests install no fixed metrics, so they test text positions as ranges and not as
 * exact pixels.
 */
#include "chrome/xelt_message_header.h"
#include "platform/ui/text_metrics.h"
#include "tests/controls/render.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;

TEST(MessageHeaderTexts, ReadStateAndFitting) {
    // An empty string means unread, while "0" means read at a time nobody knows; anything else is
    // shown as given.
    EXPECT_EQ(MessageReadText(""), "Unread");
    EXPECT_EQ(MessageReadText("0"), "Read on: Unknown");
    EXPECT_EQ(MessageReadText("03.05.2024 10:15"), "Read on: 03.05.2024 10:15");

    TFixedTextMetrics metrics(6, 10, 3);
    SetTextMetrics(&metrics);
    const TFont font("Arial Unicode MS", 12, fsBold);
    // Nine characters of 6 pixels make 54, which just fits. At 53 the text is cut to "Tour ...",
    // 48 wide, because one more letter would make 54 again.
    EXPECT_EQ(FitWithEllipsis("Tour plan", 54, font), "Tour plan");
    EXPECT_EQ(FitWithEllipsis("Tour plan", 53, font), "Tour ...");
    // At least one character survives, even where the result is wider than the room.
    EXPECT_EQ(FitWithEllipsis("W", 2, font), "W...");
    EXPECT_EQ(FitWithEllipsis("WW", 2, font), "W...");
    EXPECT_EQ(FitWithEllipsis("Иван Петров", 48, font), "Иван ...");
    // Width counts UTF-16 units here: the kept part is three units plus three dots, 36 pixels, and
    // another letter would make 42.
    EXPECT_EQ(FitWithEllipsis("a😀bcdefgh", 40, font), "a😀...") << "a pair of surrogates is one character";
    // The metrics object is local, so the global pointer must be reset before it goes out of
    // scope.
    SetTextMetrics(nullptr);
}

struct MessageHeaderTest : testing::Test {
    QImage Draw() { return Render(header); }
    TXeltMessageHeader header{nullptr};
    void SetUp() override { header.resize(500, 60); }
};

TEST_F(MessageHeaderTest, EmptyMessageIsAPlainWhiteBand) {
    const QImage image = Draw();
    EXPECT_EQ(image.size(), QSize(500, 60));
    EXPECT_TRUE(test::BoundsOfOther(image, clWhite, image.rect()).isNull());
    header.SetMsgDate("03.05.2024 10:15");
    EXPECT_TRUE(test::BoundsOfOther(Draw(), clWhite, image.rect()).isNull()) << "a date alone shows nothing";
}

TEST_F(MessageHeaderTest, TopicAndSenderDrawAboveTheLine) {
    header.SetMsgTopic("Тахограф: новая карта");
    header.SetMsgSenderName("Jana Novak");
    header.SetMsgSenderAddress("jana@example.org");
    const QImage image = Draw();
    // The line keeps 8 pixels from both edges: in a width of 500 it covers x from 8 to 491.
    EXPECT_EQ(PixelAt(image, 8, 55), 0x808080u);
    EXPECT_EQ(PixelAt(image, 491, 55), 0x808080u);
    EXPECT_EQ(PixelAt(image, 492, 55), clWhite);
    const QRect topic = test::BoundsWhere(image, test::Darkish, QRect(0, 0, 500, 28));
    EXPECT_GE(topic.left(), 15);
    EXPECT_GE(topic.top(), 10);
    EXPECT_GT(topic.width(), 100);
    // The sender has its own strong red to orange colour, so this test picks it out without
    // catching black text.
    const QRect sender = test::BoundsWhere(
        image, [](TColor c) { return GetRValue(c) > 180 && GetGValue(c) < 150 && GetBValue(c) < 60; },
        QRect(0, 28, 500, 25));
    EXPECT_GE(sender.left(), 16);
    EXPECT_TRUE(test::BoundsWhere(image, test::Darkish, QRect(300, 0, 200, 50)).isNull())
        << "without a date no creation or read state";
}

TEST_F(MessageHeaderTest, DateAndReadStateEndSixteenPixelsBeforeTheEdge) {
    header.SetMsgTopic("Plan");
    header.SetMsgDate("03.05.2024 10:15");
    const QImage image = Draw();
    const QRect right = test::BoundsWhere(image, test::Darkish, QRect(250, 0, 250, 50));
    EXPECT_LE(right.right(), 500 - 16);
    EXPECT_GE(right.right(), 500 - 20);
    EXPECT_LT(right.top(), 16);
    EXPECT_GT(right.bottom(), 36) << "the read state on the second line";
}

TEST_F(MessageHeaderTest, LongTopicEndsLeftOfTheCreationDate) {
    header.resize(800, 60);
    // A one-letter topic keeps the searched area free of everything but the date, whose left edge
    // then serves as the limit for the long topic.
    header.SetMsgTopic("W");
    header.SetMsgDate("04.03.2024 - 10:15");
    const QRect date = test::BoundsWhere(Draw(), test::Darkish, QRect(300, 8, 500, 20));
    header.SetMsgTopic(std::string(80, 'W'));
    // The search stops just short of the date, so its pixels cannot be taken for the topic's.
    const QRect topic = test::BoundsWhere(Draw(), test::Darkish, QRect(0, 8, date.left() - 2, 22));
    ASSERT_FALSE(topic.isNull());
    EXPECT_LE(topic.right(), date.left() - 8);
    EXPECT_GT(topic.right(), date.left() - 60) << "the topic takes the room it has, ending in dots";
}

} // namespace
} // namespace qelm
