/*
 * Loads a sample vehicle file, shows it fully expanded in the activity list and compares the
 * header's sums with the evaluated totals. It then paints row by row and checks that the row
 * heights add up to the height of the view.
 */
#include "activityviews/log_list_header.h"
#include "archive/vehicle_data.h"
#include "evaluation/vehicle_details.h"
#include "platform/ui/canvas.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/support/samples.h"
#include "vehicleviews/veh_log_list.h"

#include <QImage>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(VehLogSample, FullyExpandedRealVehiclePaintsEveryRow) {
    QELM_REQUIRE_SAMPLE(image, "g1_vu_DE-msca_A.ddd");
    test::TVehicleFileFolder folder;
    folder.AddFile("vehicle", "sample.ddd", image);
    TVehicleDetailsData details("vehicle", folder, TTimeZone{60, true});
    ASSERT_TRUE(details.Load());
    TXeltLogListHeader strip(nullptr);
    TVehLogList view(nullptr);
    view.Header = &strip;
    view.SetVehicleData(TVehicleData("vehicle"), details, 0, 100000, true);
    view.ExpandAll();
    ASSERT_GT(view.Rows.size(), 0u);
    const TActTotals& t = details.ActListData.Totals;
    EXPECT_EQ(strip.Distance, t.Distance);
    EXPECT_EQ(strip.DrivingTime, t.Driving);
    EXPECT_EQ(strip.UnknownTime, t.Unknown);
    QImage picture(1100, 64, QImage::Format_RGB32);
    TCanvas canvas(&picture);
    int top = 0;
    for (int i = 0; i < int(view.Rows.size()); ++i) {
        const int height = view.RowHeight(i);
        // Rows of height 0 take no space, so skipping them leaves the sum right.
        if (height == 0)
            continue;
        // Each row is painted at the top of the same small picture; top only adds up heights and
        // is no paint position.
        EXPECT_GT(view.PaintRow(canvas, i, {0, 0, 1100, height}), -1) << view.Rows[i].Key;
        top += height;
    }
    EXPECT_EQ(top, view.height());
}

} // namespace
} // namespace qelm
