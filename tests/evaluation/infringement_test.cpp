/*
 * Pins how an infringement's type and excess turn into a severity, a rule group and the texts
 * shown for it. The type number selects the rule throughout, while the excess is minutes for some
 * types and a plain count for others. InfringementText gives one sentence, and
 * InfringementDetailLines fills a list with a rule sentence and, for many types, a line about the
 * period. Expected strings are compared exactly, so punctuation and spacing matter.
 */
#include "evaluation/infringement.h"

#include "archive/profiles_data.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// Many rows sit on either side of a step. Type 1 is minor at 59, serious at 60 and very serious at
// 120; type 10 is still serious at 15 and very serious at 16. Severity 0 means ungraded, and types
// 0, 37 and 38 belong to group 0.
TEST(Infringement, GradesByTypeAndExcess) {
    struct TCase {
        int Type;
        int Excess;
        int Severity;
        int Group;
    };
    const TCase cases[] = {
        {1, 59, 1, 1},   {1, 60, 2, 1},   {1, 120, 3, 1},  {2, 119, 2, 1},  {3, 5, 0, 1},    {4, 239, 1, 1},
        {4, 840, 3, 1},  {5, 1349, 2, 1}, {6, 29, 1, 1},   {7, 90, 3, 1},   {8, 5, 1, 1},    {8, 6, 2, 1},
        {9, 11, 3, 1},   {10, 15, 2, 1},  {10, 16, 3, 1},  {15, 149, 2, 1}, {15, 150, 3, 1}, {17, 9, 0, 1},
        {20, 539, 2, 1}, {21, 0, 3, 1},   {22, 240, 3, 1}, {23, 1, 3, 1},   {24, 500, 0, 1}, {26, 999, 0, 1},
        {27, 719, 2, 2}, {28, 600, 3, 2}, {29, 59, 2, 2},  {30, 500, 0, 2}, {31, 5, 0, 2},   {33, 60, 2, 2},
        {34, 20, 1, 3},  {35, 0, 3, 1},   {36, 100, 0, 1}, {37, 3, 0, 0},   {38, 100, 0, 0}, {0, 100, 0, 0},
    };
    for (const TCase& c : cases) {
        // Only type and excess vary between the cases; the remaining arguments stay the same.
        const TInfringementData2 record(static_cast<std::uint8_t>(c.Type), 40000, c.Excess, 0, 0, 0, 0, 0);
        EXPECT_EQ(record.Severity, c.Severity) << "type " << c.Type << " excess " << c.Excess;
        EXPECT_EQ(record.RuleGroup, c.Group) << "type " << c.Type;
    }
}

// Types 1 and 36 are in group 1, 27 and 33 in group 2, 34 in group 3. Type 37 is in group 0 and
// stays enabled while two switches are off.
TEST(Infringement, ProfileSwitchesHideTheirGroups) {
    TProfilesData profile;
    profile.CheckEc561 = 0;
    profile.CheckNationalWorkingTime = 0;
    // Captures the profile by reference, so each call sees the switches as they are at that
    // moment.
    auto enabled = [&](int type) {
        return InfringementGroupEnabled(
            TInfringementData2(static_cast<std::uint8_t>(type), 0, 0, 0, 0, 0, 0, 0), profile);
    };
    EXPECT_FALSE(enabled(1));
    EXPECT_FALSE(enabled(36));
    EXPECT_TRUE(enabled(27));
    EXPECT_FALSE(enabled(34));
    EXPECT_TRUE(enabled(37));
    // Starting again from the defaults turns the two earlier switches back on, so only the
    // directive's group is hidden.
    profile = TProfilesData();
    profile.CheckDirective15 = 0;
    EXPECT_FALSE(enabled(33));
    EXPECT_TRUE(enabled(26));
}

// Some texts derive a second figure from the excess. For type 11 the required 11 hours are 660
// minutes, and 660 - 120 leaves the 09h00m shown. Type 20 repeats the shortfall itself, 330
// minutes as 05h30m. Type 21 does not show its excess, and types without a text give an empty
// string.
TEST(Infringement, LineTextsFillTheirArguments) {
    EXPECT_EQ(InfringementText(1, 90, 0, false),
              "Maximum allowed daily driving time exceeded by 90 minutes.");
    EXPECT_EQ(
        InfringementText(11, 120, 11, false),
        "Daily rest period of 09h00m is 120 minutes too short. A rest period of at least 11 hours would "
        "have been required.");
    EXPECT_EQ(InfringementText(12, 60, 11, false),
              "Daily rest period of 10h00m is 60 minutes too short. A rest period of at least 11 hours would "
              "have been required. (Ferry/train)");
    EXPECT_EQ(InfringementText(20, 330, 0, false), "Regular weekly rest is 330 minutes too short (05h30m).");
    EXPECT_EQ(InfringementText(26, 1500, 0, false),
              "Weekly rest period not after six 24 hours periods. Exceeded by 1500 minutes.");
    EXPECT_EQ(InfringementText(17, 1, 0, false),
              "Maximum allowed number of reduced daily rest periods between two weekly rests exceeded by 1.");
    EXPECT_EQ(InfringementText(21, 2700, 0, false), "No regular weekly rest within the double week.");
    EXPECT_EQ(InfringementText(37, 4, 0, false), "");
    EXPECT_EQ(InfringementText(0, 4, 0, false), "");
    EXPECT_EQ(InfringementText(40, 4, 0, false), "");
}

// The third argument depends on the type: required hours for type 11, counted minutes for type 15.
// Here 0 leaves the extra sentence out, and so does a true last argument even with 480 given.
TEST(Infringement, CountedMinutesSentenceOnlyWhenAsked) {
    const std::string base =
        "Daily rest period not within 24 hours after previous rest period. Rest is 60 minutes too short.";
    EXPECT_EQ(InfringementText(15, 60, 0, false), base);
    EXPECT_EQ(InfringementText(15, 60, 480, false),
              base + " Only the first 480 minutes of the rest period are counted.");
    EXPECT_EQ(InfringementText(15, 60, 480, true), base);
}

// A "%s" left in a text would mean that a placeholder got no argument.
TEST(Infringement, EveryTypeHasItsTextAndRuleSentence) {
    const TProfilesData profile;
    const double start = EncodeDate(2014, 3, 3) + 0.25;
    for (int type = 1; type <= 36; ++type) {
        EXPECT_FALSE(InfringementText(type, 75, 11, false).empty()) << type;
        EXPECT_EQ(InfringementText(type, 75, 11, false).find("%s"), std::string::npos) << type;
        std::vector<std::string> lines;
        InfringementDetailLines(profile, type, 75, start, start + 0.5, 0, &lines);
        // Stops the test here, because reading lines[0] of an empty list would be undefined.
        ASSERT_FALSE(lines.empty()) << type;
        EXPECT_FALSE(lines[0].empty()) << type;
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("%s"), std::string::npos) << type << ": " << line;
        // These types have a rule sentence but no period line, even though a valid start and end
        // are passed.
        const bool sentenceOnly =
            type == 3 || type == 4 || type == 5 || type == 27 || type == 28 || type >= 35;
        EXPECT_EQ(lines.size(), sentenceOnly ? 1U : 2U) << type;
    }
}

TEST(Infringement, SeverityCaptions) {
    EXPECT_EQ(SeverityCaption(1), "minor infringement");
    EXPECT_EQ(SeverityCaption(2), "serious infringement");
    EXPECT_EQ(SeverityCaption(3), "very serious infringement");
    EXPECT_EQ(SeverityCaption(0), "Infringement");
}

class InfringementDetails : public testing::Test {
protected:
    // The list starts with a stale line, so the exact sizes checked below also prove that old
    // content is dropped.
    std::vector<std::string> Lines(int type, int excess, double start, double end, int duration) {
        std::vector<std::string> lines{"stale"};
        InfringementDetailLines(Profile, type, excess, start, end, duration, &lines);
        return lines;
    }

    TProfilesData Profile;
    const double Start = EncodeDate(2014, 3, 5) + EncodeTime(6, 0, 0, 0);
    const double End = EncodeDate(2014, 3, 5) + EncodeTime(20, 30, 0, 0);
    // Written out by hand to match Start and End; change all three together.
    const std::string Period = "05.03.2014 - 06:00 " + LangText(1890) + " 05.03.2014 - 20:30";
};

// With a duration of 0 the type 1 line shows the length of the period, 06:00 to 20:30 or 14h30m.
// Type 29 is given 370 minutes and shows those as 06h10m instead.
TEST_F(InfringementDetails, RuleSentenceAndPeriodWithDuration) {
    const auto lines = Lines(1, 30, Start, End, 0);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], LangText(1852));
    EXPECT_EQ(lines[1], "Shift period: " + Period + ", Shift duration: 14h30m");
    EXPECT_EQ(Lines(29, 10, Start, End, 370)[1], "Working period: " + Period + ", Working time: 06h10m");
}

// The driving shown is the limit plus the excess: 4h30m and 30 minutes make 05h00m. The type 6
// case with no excess ends after the period.
TEST_F(InfringementDetails, DrivingPeriodShowsTheDrivingThatBrokeTheRule) {
    EXPECT_EQ(Lines(7, 30, Start, End, 0)[1],
              "Driving period: " + Period + ", " + LangText(1850) + ": 05h00m");
    EXPECT_EQ(Lines(6, 0, Start, End, 0)[1], "Driving period: " + Period);
}

// The break shown is the required one less the shortfall, 30 - 10 = 20 minutes, not the length of
// the interval. A start of 0 leaves only the sentence.
TEST_F(InfringementDetails, RequiredBreakTypesNameTheBreak) {
    const auto lines = Lines(9, 10, Start, End, 0);
    EXPECT_EQ(lines[0], "A break of 30 minutes would have been required.");
    EXPECT_EQ(lines[1], "Break interval: " + Period + ", Break duration: 00h20m");
    EXPECT_EQ(Lines(10, 5, 0, End, 0),
              std::vector<std::string>{"A break of 45 minutes would have been required."});
}

// Types 32 and 21 ignore the duration passed in. An end of 0 drops the period line, and type 37
// leaves the list empty.
TEST_F(InfringementDetails, PeriodOnlyAndSentenceOnlyTypes) {
    EXPECT_EQ(Lines(32, 30, Start, End, 630)[1], LangText(3406) + ": " + Period);
    EXPECT_EQ(Lines(21, 2700, Start, End, 20160)[1], LangText(3407) + ": " + Period);
    EXPECT_EQ(Lines(4, 60, Start, End, 0), std::vector<std::string>{LangText(1854)});
    EXPECT_EQ(Lines(1, 30, Start, 0, 0), std::vector<std::string>{LangText(1852)});
    EXPECT_TRUE(Lines(37, 2, Start, End, 0).empty());
}

// This line has its own format, with two spaces before the caption and 14:30 in place of 14h30m.
TEST_F(InfringementDetails, MissingCompensationShowsTheReducedRest) {
    const auto lines = Lines(24, 900, Start, End, 0);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], LangText(1862));
    EXPECT_EQ(lines[1], "Reduced rest period: " + Period + ",  Duration: 14:30");
}

TEST_F(InfringementDetails, NationalMaximumSentenceShowsTheProfileLimit) {
    // 540 minutes appear as 9:00, without a leading zero.
    Profile.MaxDailyWork = 540;
    EXPECT_EQ(Lines(34, 20, Start, End, 620)[0], "The daily working time shall not exceed 9:00 hours.");
}

// Has no expectation: the call only has to return when there is no list to fill.
TEST_F(InfringementDetails, AbsentListIsLeftAlone) {
    InfringementDetailLines(Profile, 1, 30, Start, End, 0, nullptr);
}

} // namespace
} // namespace qelm
