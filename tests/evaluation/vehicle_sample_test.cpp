/*
 * Loads a real download from the samples and checks properties that sound days must have, instead
 * of exact rows. The same image is loaded under two time zones, since moving rows to local time is
 * where they could overlap or run past midnight. Small helpers scan the event list of one slot,
 * and the test applies them to each loaded day.
 */
#include "evaluation/vehicle_details.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qelm {
namespace {

struct TSpan {
    int Start;
    int End;
};

// The activity rows of one slot of a day never overlap.
bool RowsOverlap(const TVehicleEventList& list) {
    std::vector<TSpan> spans;
    for (const TVehicleDayEntry& item : list)
        if (item.Event->IsActivity)
            spans.push_back({item.Event->StartSecond, item.Event->StartSecond + item.Event->DurationSeconds});
    // After sorting by start it is enough to compare each row with the one before it.
    std::sort(spans.begin(), spans.end(), [](const TSpan& a, const TSpan& b) { return a.Start < b.Start; });
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].Start < spans[i - 1].End)
            return true;
    // A row ending after second 86400 reaches into the next day and is reported as an overlap as
    // well.
    return std::any_of(spans.begin(), spans.end(), [](const TSpan& span) { return span.End > 86400; });
}

bool HasKind(const TVehicleEventList& list, int kind) {
    return std::any_of(list.begin(), list.end(),
                       [&](const TVehicleDayEntry& item) { return item.Event->Kind == kind; });
}

bool HasActivity(const TVehicleEventList& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const TVehicleDayEntry& item) { return item.Event->IsActivity; });
}

TEST(VehicleSample, RealDownloadGivesSoundDaysOfBothSlots) {
    QELM_REQUIRE_SAMPLE(image, "g1_vu_DE-msca_A.ddd");
    for (const TTimeZone& zone : {TTimeZone{0, false}, TTimeZone{60, true}}) {
        test::TVehicleFileFolder folder;
        folder.AddFile("vehicle", "sample.ddd", image);
        TVehicleDetailsData details("vehicle", folder, zone);
        bool corrupt = false;
        details.OnCorruptFiles = [&](const std::string&, const std::vector<std::string>&) { corrupt = true; };
        ASSERT_TRUE(details.Load());
        EXPECT_FALSE(corrupt);
        int withActivities = 0;
        int withCoDriverActivities = 0;
        int withDownload = 0;
        for (const std::unique_ptr<TVehicleDay>& day : details.Days) {
            if (!day)
                continue;
            EXPECT_FALSE(RowsOverlap(day->DriverEvents)) << day->DayNumber;
            EXPECT_FALSE(RowsOverlap(day->CoDriverEvents)) << day->DayNumber;
            // A day begun only by the words past the last downloaded midnight is not a downloaded day.
            const bool downloaded = !day->ActivitiesFromCarry;
            withActivities += downloaded && HasActivity(day->DriverEvents) ? 1 : 0;
            withCoDriverActivities += downloaded && HasActivity(day->CoDriverEvents) ? 1 : 0;
            withDownload += HasKind(day->DriverEvents, vekDownload) ? 1 : 0;
            // The four activity totals of the driver slot share one day, so a sum over 1440 would
            // mean minutes counted twice.
            EXPECT_LE(day->DriveMinutes + day->RestMinutes + day->WorkMinutes + day->AvailMinutes, 1440);
        }
        // The count must be the same in both zones. With an offset the last words spill into one
        // more local day, which is left out above.
        EXPECT_EQ(withActivities, 30) << zone.OffsetMinutes;
        EXPECT_EQ(withCoDriverActivities, 30) << zone.OffsetMinutes;
        EXPECT_GT(withDownload, 0);
        EXPECT_GT(details.SpeedDays.Count(), 0);
    }
}

} // namespace
} // namespace qelm
