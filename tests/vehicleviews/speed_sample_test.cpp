/*
 * Sends a sample vehicle file through loading, the iteration of its speed days and the speed list,
 * and checks that the list ends up with one row per day and the day's highest speed in it.
 */
#include "evaluation/vehicle_details.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/support/samples.h"
#include "tests/vehicleviews/speed_harness.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(SpeedSample, EachRealSpeedDayFillsOneRowWithItsHighestSpeed) {
    QELM_REQUIRE_SAMPLE(image, "g1_vu_DE-msca_A.ddd");
    test::TVehicleFileFolder folder;
    folder.AddFile("vehicle", "sample.ddd", image);
    TVehicleDetailsData details("vehicle", folder, TTimeZone{60, true});
    ASSERT_TRUE(details.Load());
    ASSERT_GT(details.SpeedDays.Count(), 0);

    test::TSpeedHarness h;
    h.List->BeginUpdate();
    h.List->SetOverspeedLimit(80);
    // The callback has to be set before IterateRange, since the days reach the list only through
    // it.
    details.SpeedDays.OnSpeedDay = [&](const TSpeedDay& day) { h.List->AddDay(day); };
    details.SpeedDays.IterateRange(0, 100000);
    h.List->EndUpdate();
    h.List->ResetZoom();
    ASSERT_EQ(int(h.List->Items().size()), details.SpeedDays.Count());
    // The limit of 80 gives an axis top of 120, and a row without zoom is as high as its axis top.
    EXPECT_EQ(h.List->height(), details.SpeedDays.Count() * 120 + 4);
    for (int row = 0; row < int(h.List->Items().size()); ++row) {
        const TSpeedDay& day = *h.List->Items()[std::size_t(row)];
        EXPECT_EQ(h.List->IntervalStatistics(row).mS, *std::max_element(day.Speeds.begin(), day.Speeds.end()))
            << row;
    }
}

} // namespace
} // namespace qelm
