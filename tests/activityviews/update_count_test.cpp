/*
 * Tests the nesting counter behind update brackets, whose End returns true when no bracket is left
 * open.
 */
#include "activityviews/update_count.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(UpdateCount, OnlyTheOutermostEndCloses) {
    TUpdateCount count;
    count.Begin();
    count.Begin();
    EXPECT_FALSE(count.End());
    EXPECT_FALSE(count.Idle());
    EXPECT_TRUE(count.End());
    EXPECT_TRUE(count.Idle());
}

TEST(UpdateCount, UnbalancedEndsDoNotSwallowTheNextBracket) {
    TUpdateCount count;
    // A surplus End leaves the count at 0, so the next Begin still reaches 1.
    EXPECT_TRUE(count.End());
    EXPECT_TRUE(count.End());
    EXPECT_EQ(count.Count(), 0);
    count.Begin();
    EXPECT_EQ(count.Count(), 1);
    EXPECT_TRUE(count.End());
}

} // namespace
} // namespace qelm
