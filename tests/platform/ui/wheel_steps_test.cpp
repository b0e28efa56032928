/*
 * Adds up wheel movement and reports one whole step per 120 units, carrying the rest over while
 * the direction stays the same.
 */
#include "platform/ui/wheel_steps.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(WheelSteps, PartsOfANotchAddUpToOneStep) {
    TWheelSteps wheel;
    EXPECT_EQ(wheel.Add(30), 0);
    EXPECT_EQ(wheel.Add(30), 0);
    EXPECT_EQ(wheel.Add(30), 0);
    EXPECT_EQ(wheel.Add(30), 1);
    EXPECT_EQ(wheel.Add(-240), -2);
    EXPECT_EQ(wheel.Add(0), 0);
}

TEST(WheelSteps, ATurnBackForgetsTheOtherDirection) {
    TWheelSteps wheel;
    EXPECT_EQ(wheel.Add(100), 0);
    EXPECT_EQ(wheel.Add(-100), 0);
    // The earlier 100 was dropped at the turn, so -100 - 20 = -120 makes one step back.
    EXPECT_EQ(wheel.Add(-20), -1);
}

} // namespace
} // namespace qelm
