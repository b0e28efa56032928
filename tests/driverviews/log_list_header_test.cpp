/*
 * Checks the strip of totals above the log list by reading back the words it draws. Values picks
 * those in the lower half, where the figures stand, so the tests compare the figures apart from
 * the captions.
 */
#include "activityviews/log_list_header.h"

#include "tests/controls/render.h"
#include "tests/driverviews/view_helpers.h"

#include <gtest/gtest.h>

#include <clocale>

namespace qelm {
namespace {

// The strip's values, left to right, in its lower half.
QStringList Values(TXeltLogListHeader& strip) {
    std::vector<test::TPdfWord> words = test::WidgetWords(strip);
    std::sort(words.begin(), words.end(),
              [](const test::TPdfWord& a, const test::TPdfWord& b) { return a.Box.left() < b.Box.left(); });
    QStringList lower;
    for (const test::TPdfWord& w : words)
        if (w.Box.center().y() >= strip.height() / 2)
            lower << w.Text;
    return lower;
}

class LogListHeader : public ::testing::Test {
protected:
    LogListHeader() {
        // A fixed locale keeps number formatting independent of the machine's settings.
        std::setlocale(LC_ALL, "C");
        FStrip.resize(1100, 32);
    }
    // Declared before the strip, so it is in force when the strip is constructed and until after
    // it is destroyed.
    test::TFixedMetricsScope FMetrics;
    TXeltLogListHeader FStrip{nullptr};
};

TEST_F(LogListHeader, FreshStripShowsCaptionsAndZeros) {
    EXPECT_EQ(test::PixelAt(test::Picture(FStrip), 2, 2), 0xEEDEDEu);
    const QString all = test::WidgetText(FStrip);
    for (const char* caption :
         {"Distance", "Driving time", "Break time", "Work time", "Availability time", "Unknown time"})
        EXPECT_TRUE(all.contains(caption)) << caption;
    EXPECT_EQ(Values(FStrip), (QStringList{"Total:", "0", "km", "0:00", "h", "0:00", "h", "0:00", "h", "0:00",
                                           "h", "0:00", "h"}));
    EXPECT_EQ(TimeTotalText(0), "  0:00 h");
}

TEST_F(LogListHeader, TotalsAsTheyAreSet) {
    FStrip.SetTotals(-1, 1500, 100000, 0, 59, 61);
    EXPECT_EQ(Values(FStrip), (QStringList{"Total:", "???", "km", "25:00", "h", "1666:40", "h", "0:00", "h",
                                           "0:59", "h", "1:01", "h"}));
    EXPECT_EQ(FStrip.DrivingTime, 1500);
    EXPECT_EQ(FStrip.BreakTime, 100000);
    // The time is right-aligned in six characters; a longer one such as 1666:40 widens the text
    // rather than being cut.
    EXPECT_EQ(TimeTotalText(1500), " 25:00 h");
    EXPECT_EQ(TimeTotalText(100000), "1666:40 h");
    FStrip.SetTotals(1234567, 0, 0, 0, 0, 0);
    EXPECT_EQ(Values(FStrip).mid(1, 2), (QStringList{"1,234,567", "km"}));
    FStrip.ClearTotals();
    EXPECT_EQ(FStrip.Distance, 0);
    EXPECT_EQ(FStrip.DrivingTime, 0);
}

} // namespace
} // namespace qelm
