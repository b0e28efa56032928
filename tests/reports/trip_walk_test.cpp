/*
 * Checks how a driver's card insertions, withdrawals and driving entries are turned into trip
 * lines. The fixture's helpers create entries on one day and keep them alive in FEntries, and Walk
 * passes a list of them to a new TTripWalk and returns its lines. The last test goes through
 * WalkTrips instead, with real day models, to cover a trip over midnight. Entries are handed over
 * in time order.
 */
#include "evaluation/driver_details.h"
#include "reports/trip_walk.h"
#include <gtest/gtest.h>
#include <memory>

namespace qelm {
namespace {

constexpr int Day = 42072;

class TripWalk : public testing::Test {
protected:
    // Value carries the odometer for card entries. The returned pointer stays valid while FEntries
    // grows, because the vector moves the owning pointers and not the entries.
    const TDriverEventData* Entry(std::uint8_t kind, int hour, int minute, int value = 0,
                                  const std::string& vehicle = "V1", int seconds = 0) {
        auto e = std::make_unique<TDriverEventData>();
        e->Kind = kind;
        e->StartMinute = hour * 60 + minute;
        e->Moment = Day + e->StartMinute / 1440.0;
        e->Value = value;
        e->VehicleKey = vehicle;
        e->DurationSeconds = seconds;
        FEntries.push_back(std::move(e));
        return FEntries.back().get();
    }
    const TDriverEventData* In(int hour, int minute, int km, const std::string& vehicle = "V1") {
        return Entry(dekCardIn, hour, minute, km, vehicle);
    }
    const TDriverEventData* Out(int hour, int minute, int km, const std::string& vehicle = "V1") {
        return Entry(dekCardOut, hour, minute, km, vehicle);
    }
    const TDriverEventData* Drive(int hour, int minute, int minutes) {
        // The extra 59 seconds show that each drive is cut to whole minutes before adding: two
        // drives of 60 minutes must give 120, where summing 7318 seconds first would give 121.
        return Entry(dekDriving, hour, minute, 0, {}, minutes * 60 + 59);
    }

    // Walks a single day with a fresh walker, so no trip carries over from an earlier call.
    std::vector<TTripLine> Walk(const std::vector<const TDriverEventData*>& day) {
        TTripWalk walk;
        walk.WalkDay(day);
        return walk.Lines;
    }

    std::vector<std::unique_ptr<TDriverEventData>> FEntries;
};

// 10:00 to 12:30 is 150 minutes and 1150 - 1000 is 150 km. Speed is taken over the driving time,
// not the duration: 150 km in 120 minutes is 75 km/h.
TEST_F(TripWalk, TripHasDurationDrivingDistanceAndSpeed) {
    const auto lines = Walk({In(10, 0, 1000), Drive(10, 5, 60), Drive(11, 10, 60), Out(12, 30, 1150, "V2")});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].Open);
    EXPECT_EQ(lines[0].DurationMinutes, 150);
    EXPECT_EQ(lines[0].DrivingMinutes, 120);
    EXPECT_EQ(lines[0].Distance, 150);
    EXPECT_DOUBLE_EQ(lines[0].AverageSpeed, 75.0);
    EXPECT_EQ(lines[0].StartOdometer, 1000);
    EXPECT_EQ(lines[0].EndOdometer, 1150);
    EXPECT_EQ(lines[0].VehicleKey, "V2"); // the end's vehicle
}

// The first part ends at 10:15 with odometer 1100. It is joined when the card returns at 10:16 in
// the same vehicle at the same odometer, with at most two entries between; the other cases each
// break one of these conditions.
TEST_F(TripWalk, ReinsertionOneMinuteLaterInTheSameVehicleAndOdometerJoinsTheParts) {
    struct TCase {
        const char* Name;
        int Minute;
        int Km;
        const char* Vehicle;
        int Between; // entries between the end and the re-insertion
        std::size_t Lines;
    };
    const TCase cases[] = {
        {"one minute later", 16, 1100, "V1", 0, 1},     {"after two other entries", 16, 1100, "V1", 2, 1},
        {"beyond three entries", 16, 1100, "V1", 3, 2}, {"two minutes later", 17, 1100, "V1", 0, 2},
        {"another odometer", 16, 1101, "V1", 0, 2},     {"another vehicle", 16, 1100, "V2", 0, 2},
    };
    for (const TCase& c : cases) {
        std::vector<const TDriverEventData*> day{In(8, 0, 1000), Drive(8, 10, 30), Out(10, 15, 1100)};
        for (int i = 0; i < c.Between; ++i)
            day.push_back(Entry(dekRest, 10, 15, 0, {}, 30));
        day.push_back(In(10, c.Minute, c.Km, c.Vehicle));
        day.push_back(Drive(11, 0, 45));
        day.push_back(Out(12, 0, 1200, c.Vehicle));
        const auto lines = Walk(day);
        ASSERT_EQ(lines.size(), c.Lines) << c.Name;
        if (c.Lines == 1) {
            // A joined trip adds up both parts: 30 + 45 minutes of driving and 1200 - 1000 km.
            EXPECT_EQ(lines[0].DrivingMinutes, 75) << c.Name;
            EXPECT_EQ(lines[0].Distance, 200) << c.Name;
        } else
            EXPECT_DOUBLE_EQ(lines[0].EndMoment, Day + (10 * 60 + 15) / 1440.0) << c.Name;
    }
}

// The second insertion closes the first trip as an open line. Its 20 minutes of driving must not
// leak into the next trip, which has 60 km but no driving, so its speed is 0 and not a division by
// zero.
TEST_F(TripWalk, BeginWithoutEndGivesAnOpenLineBeforeTheNextTrip) {
    const auto lines = Walk({In(6, 0, 500), Drive(6, 10, 20), In(9, 0, 700), Out(10, 0, 760)});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].Open);
    EXPECT_EQ(lines[0].StartOdometer, 500);
    EXPECT_FALSE(lines[1].Open);
    EXPECT_EQ(lines[1].Distance, 60);
    EXPECT_EQ(lines[1].DrivingMinutes, 0);
    EXPECT_DOUBLE_EQ(lines[1].AverageSpeed, 0);
}

TEST_F(TripWalk, UnprintedTrips) {
    // Start odometer 0, an end before any begin, a trip open at the end.
    EXPECT_TRUE(Walk({In(6, 0, 0), Out(7, 0, 80)}).empty());
    // The withdrawal has no trip to end, and the insertion after it is still open when the walk
    // stops, which gives no line.
    EXPECT_TRUE(Walk({Out(5, 0, 80), In(6, 0, 100)}).empty());
    // A second insertion would normally leave an open line for the first, but not when that one
    // started at odometer 0.
    EXPECT_TRUE(Walk({In(6, 0, 0), In(7, 0, 100)}).empty());
}

// Inserted at 23:00 (minute 1380) and withdrawn at 01:00 the next day, the card gives one trip of
// 120 minutes. A walk that starts on the second day meets the withdrawal alone and finds no trip.
TEST_F(TripWalk, TripsRunAcrossDays) {
    TDriverDetailsData details("D1");
    auto add = [&](int dayNo, std::uint8_t kind, int minute, int value) {
        TDriverDay* day = details.Days.GetOrCreateDay(dayNo);
        auto e = std::make_unique<TDriverEventData>();
        e->Kind = kind;
        e->StartMinute = minute;
        e->Moment = dayNo + minute / 1440.0;
        e->Value = value;
        e->VehicleKey = "V1";
        day->AddEntry(std::to_string(minute), std::move(e), false);
    };
    add(Day, dekCardIn, 1380, 100);
    add(Day + 1, dekCardOut, 60, 250);
    const auto lines = WalkTrips(details, Day, Day + 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].DurationMinutes, 120);
    EXPECT_TRUE(WalkTrips(details, Day + 1, Day + 1).empty());
}

} // namespace
} // namespace qelm
