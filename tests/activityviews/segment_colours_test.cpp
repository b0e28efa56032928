/*
 * Tests how the segments of a day get their colour and visibility from an answer per key. The
 * fixture's callback looks a key up in Colours and counts the question in Asked; Colour then
 * starts a day and runs ColourDaySegments over its nodes, leaving the result in Visible and Tag.
 * One TSegmentColours serves several days and remembers its answers between them, so StartDay has
 * to come before each day but a new object is needed to ask afresh.
 */
#include "activityviews/segment_colours.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qelm {
namespace {

struct TEntry {
    int Kind = 0;
    int DurationSeconds = 60;
};

// Visible and Tag start at true and -1, values that tell an untouched node from a hidden one,
// which has Visible false, and from an uncoloured one, which has Tag 0.
struct TNode {
    std::unique_ptr<TEntry> Entry;
    std::string Key;
    bool Visible = true;
    std::int32_t Tag = -1;
};

std::vector<std::unique_ptr<TNode>> Day(const std::vector<std::pair<std::string, TEntry>>& segments) {
    std::vector<std::unique_ptr<TNode>> nodes;
    for (const auto& [key, entry] : segments)
        nodes.push_back(std::make_unique<TNode>(TNode{std::make_unique<TEntry>(entry), key}));
    return nodes;
}

// Asks for the colours of a table of keys and counts the questions.
class SegmentColours : public ::testing::Test {
protected:
    std::map<std::string, TKeyColour> Colours{{"A", {true, 0x0000FF}}, {"B", {false, 0x00FF00}}};
    std::map<std::string, int> Asked;
    TSegmentColours Ask{[this](const std::string& key, bool& shown, TColor& color) {
        ++Asked[key];
        // A key missing from the map is added with a default answer, so a test must enter the keys
        // whose answer matters.
        const TKeyColour answer = Colours[key];
        shown = answer.Shown;
        color = answer.Color;
    }};

    void Colour(std::vector<std::unique_ptr<TNode>>& day, bool emptyFirstKeyShown) {
        Ask.StartDay(emptyFirstKeyShown);
        // The three functions tell which entries are segments at all (kinds below 5), where a node
        // keeps its key, and which kinds are shown (all but 2).
        ColourDaySegments(
            Ask, day, [](const TEntry& e) { return e.Kind < 5; },
            [](const TNode& node) -> const std::string& { return node.Key; }, [](int kind) { return kind != 2; });
    }
};

TEST_F(SegmentColours, EachKeyIsAskedOncePerRefreshAndHiddenKeysHaveNoColour) {
    auto first = Day({{"A", {}}, {"B", {}}, {"A", {}}});
    auto second = Day({{"B", {}}, {"A", {}}});
    Colour(first, false);
    Colour(second, false);
    EXPECT_EQ(Asked, (std::map<std::string, int>{{"A", 1}, {"B", 1}}));
    EXPECT_TRUE(first[0]->Visible);
    EXPECT_EQ(first[0]->Tag, 0x0000FF);
    EXPECT_FALSE(first[1]->Visible);
    // The answer for B does carry a colour, 0x00FF00, but a hidden key's colour is dropped.
    EXPECT_EQ(first[1]->Tag, 0);
    EXPECT_TRUE(second[1]->Visible);

    // Counts into the same map as the fixture's object, so a question repeated by the new object
    // raises A from 1 to 2.
    TSegmentColours next{[this](const std::string& key, bool&, TColor&) { ++Asked[key]; }};
    next.StartDay(false);
    next.Next("A");
    EXPECT_EQ(Asked["A"], 2) << "a new refresh asks again: a colour changed meanwhile shows";
}

TEST_F(SegmentColours, OnlySegmentsThatLastAndWhoseKindShowsAreShown) {
    // Each entry is kind, then seconds. A hidden kind still gets its key's colour, whereas a
    // segment of 0 seconds gets none; kind 7 fails the segment test and keeps its starting values.
    auto day = Day({{"A", {0, 60}}, {"A", {2, 60}}, {"A", {1, 0}}, {"A", {7, 60}}});
    Colour(day, false);
    EXPECT_TRUE(day[0]->Visible);
    EXPECT_FALSE(day[1]->Visible) << "its kind is hidden";
    EXPECT_EQ(day[1]->Tag, 0x0000FF);
    EXPECT_FALSE(day[2]->Visible) << "it lasts no time";
    EXPECT_EQ(day[2]->Tag, 0);
    EXPECT_TRUE(day[3]->Visible) << "no segment: left as it was";
    EXPECT_EQ(day[3]->Tag, -1);
}

TEST_F(SegmentColours, ADayStartingWithoutAKeyShowsUncolouredOnlyWhenAsked) {
    // The answer for the empty key is hidden, so the first segment can be visible only through the
    // flag passed to StartDay.
    Colours[""] = {false, 0x123456};
    auto shown = Day({{"", {}}, {"A", {}}, {"", {}}});
    Colour(shown, true);
    EXPECT_TRUE(shown[0]->Visible);
    EXPECT_EQ(shown[0]->Tag, 0);
    EXPECT_FALSE(shown[2]->Visible) << "after another key the empty key is asked like any other";

    auto asked = Day({{"", {}}});
    Colour(asked, false);
    EXPECT_FALSE(asked[0]->Visible);
}

// Has a suite name of its own because googletest does not let TEST and TEST_F share one.
TEST(SegmentColoursWithoutAnswer, NoKeyShows) {
    TSegmentColours colours{TSegmentColours::TAsk()};
    colours.StartDay(false);
    const TKeyColour answer = colours.Next("A");
    EXPECT_FALSE(answer.Shown);
    EXPECT_EQ(answer.Color, 0u);
}

} // namespace
} // namespace qelm
