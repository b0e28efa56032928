// Random but well-formed days: the evaluation keeps its list in time order and never fails.

#include "tests/evaluation/activity_table.h"

#include <gtest/gtest.h>

#include <random>

namespace qelm::test {
namespace {

// Joins the entries with commas as code and h:mm, so a D of 65 minutes becomes "D 1:05".
std::string RandomEntries(std::mt19937& random, int count) {
    static const char* const codes[] = {"D", "D*", "W", "A", "R", "B", "U", "R~"};
    std::uniform_int_distribution<int> code(0, 7);
    std::uniform_int_distribution<int> minutes(1, 900);
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The + 1 keeps the length above zero: a draw of 2 divided by 3 gives 0 and becomes one
        // minute. Dividing about half the draws by three mixes short pieces with long ones.
        const int m = minutes(random) / (code(random) < 4 ? 3 : 1) + 1;
        text += std::string(i ? ", " : "") + codes[code(random)] + " " + std::to_string(m / 60) + ":" +
                (m % 60 < 10 ? "0" : "") + std::to_string(m % 60);
    }
    return text;
}

TEST(EvaluationRobustness, RandomActivityKeepsTheListInOrder) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // A generator seeded per round lets one failing seed be run again alone.
        std::mt19937 random(seed);
        TActivityTable table("2013-11-04 05:00");
        table.Add(RandomEntries(random, 400));
        const TEvaluation result = Evaluate(table);
        double previousStart = 0;
        // Two rests may follow each other, two shifts may not.
        bool previousWasShift = false;
        for (const auto& entry : result.ShiftRestList) {
            // Times count in days, so the tolerance of 1e-9 is below a tenth of a millisecond.
            EXPECT_GE(entry->StartTime, previousStart - 1e-9) << "seed " << seed;
            EXPECT_GE(entry->EndTime, entry->StartTime - 1e-9) << "seed " << seed;
            EXPECT_FALSE(previousWasShift && !entry->IsRest) << "two shifts in a row, seed " << seed;
            previousStart = entry->StartTime;
            previousWasShift = !entry->IsRest;
        }
        // After the loop the flag describes the last entry, so a list may not end with an open
        // shift.
        EXPECT_FALSE(previousWasShift) << "seed " << seed;
        for (const auto& item : result.Infringements) {
            EXPECT_GE(item.Infringement->InfringementType, 1);
            EXPECT_LE(item.Infringement->InfringementType, 37);
            EXPECT_EQ(item.DateText.size(), 8U);
        }
    }
}

} // namespace
} // namespace qelm::test
