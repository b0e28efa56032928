// The real card samples evaluated as the driver details will evaluate them.

#include "evaluation/card_file_days.h"
#include "evaluation/day_passes.h"
#include "evaluation/driver_day_list.h"
#include "evaluation/driver_evaluation.h"
#include "platform/rtl/date_time.h"
#include "tests/support/samples.h"

#include "archive/profiles_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qelm {
namespace {

TEST(SampleEvaluation, CardSamplesEvaluateOnTheirDays) {
    for (const char* name : {"g1_card_ES.tgd", "g1_card_RU.ddd"}) {
        QELM_REQUIRE_SAMPLE(image, name);
        TDriverDayList days;
        TCardDayRange range;
        ASSERT_TRUE(LoadCardImage(days, range, image, {60, true}, {false, "", true}));
        // The passes keep the order used for the day tests, and all of them run before the
        // activity lines are taken. The last three need the range that LoadCardImage filled in.
        RunFirstPasses(days);
        RunMarkingPasses(days, range.First, range.Last);
        RunDistancePasses(days, range.First, range.Last);
        RunTotalPasses(days, range.First, range.Last, false);
        // One list collects the lines of all days in list order, so that a shift or rest can be
        // followed across midnight. Positions without a day object are skipped.
        TActivityLines lines;
        for (int i = 0; i < days.Count(); ++i)
            if (TDriverDay* day = days.At(i))
                day->AppendActivityLines(lines);

        TInfringementList infringements;
        TShiftRestList shiftRests;
        EvaluateDriver(TProfilesData(), days, lines, infringements, shiftRests);
        EXPECT_FALSE(shiftRests.empty());
        for (const auto& item : infringements) {
            const TInfringementData2& record = *item.Infringement;
            // RefDate can carry a time of day, and its floor is the number under which the day is
            // found. That day must exist and hold at least one activity change.
            const TDriverDay* day = days.Find(static_cast<int>(std::floor(record.RefDate)));
            EXPECT_TRUE(day && day->ChangeCount > 0) << "type " << int(record.InfringementType) << " on "
                                                     << FormatDateTime("yyyy-mm-dd", record.RefDate);
            EXPECT_GE(record.InfringementType, 1);
            EXPECT_LE(record.InfringementType, 37);
        }
    }
}

} // namespace
} // namespace qelm
