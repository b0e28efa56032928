/*
 * Loads a sample vehicle file and gives the same details to the driver use list and the calendar
 * list. The days are counted once as bars and once as calendar cells, and the two counts must
 * agree. At the end both views are painted into pictures.
 */
#include "archive/vehicle_data.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "tests/driverviews/view_helpers.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/support/samples.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_use_list.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(VehUseCalSample, EveryDayOfTheRealVehicleHasABarAndACell) {
    QELM_REQUIRE_SAMPLE(image, "g1_vu_DE-msca_A.ddd");
    test::TVehicleFileFolder folder;
    folder.AddFile("vehicle", "sample.ddd", image);
    TVehicleDetailsData details("vehicle", folder, TTimeZone{60, true});
    ASSERT_TRUE(details.Load());
    TVehUseList use(nullptr);
    // Every driver is reported as shown and in one colour, so no activity is hidden by the answer
    // of this handler.
    use.OnGetDriverColor = [](const std::string&, bool& shown, TColor& color) {
        shown = true;
        color = 0x3CB4E6;
    };
    use.SetVehicleData(TVehicleData("vehicle"), details, true, 0, 100000);
    use.RefreshSegments();
    TVehCalList cal(nullptr);
    cal.SetVehicleData(TVehicleData("vehicle"), details, true, 0, 100000);
    int dayRows = 0;
    for (int i = 0; i < int(use.Rows.size()); ++i)
        if (use.Rows[i].Key.starts_with('|')) {
            ++dayRows;
            EXPECT_EQ(use.RowHeight(i), 16) << i;
            EXPECT_NE(static_cast<vehact::TActListDay*>(use.Rows[i].Node)->Day, nullptr);
        }
    int cells = 0;
    // Rows with the key "1" are months. Their Days hold a null entry where the month has no day,
    // so only entries that are set count as cells.
    for (int i = 0; i < int(cal.Rows.size()); ++i)
        if (cal.Rows[i].Key == "1")
            for (const auto& day : static_cast<vehact::TActListMonth*>(cal.Rows[i].Node)->Days)
                cells += day != nullptr;
    // Without this check, two empty views would pass the comparison with 0 equal to 0.
    EXPECT_GT(dayRows, 0);
    EXPECT_EQ(cells, dayRows);
    EXPECT_FALSE(test::Picture(use).isNull());
    EXPECT_FALSE(test::Picture(cal).isNull());
}

} // namespace
} // namespace qelm
