/*
 * Builds vehicle unit images in memory, puts them into a test folder, loads them as one vehicle
 * and checks the resulting days, rows, speeds, locks and comments. Most tests start from the same
 * two-day contents and change just the part they are about, so the expected numbers trace back to
 * that builder. Files and comments have to be in the folder before the load, and callbacks have to
 * be set before it too. The rows are compared per slot, each with its kind, start, length and
 * card.
 */
#include "acquisition/vu_decoder.h"
#include "evaluation/driver_day.h"
#include "evaluation/vehicle_details.h"
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::ChangeWord;
using test::TimeRealOf;

// With no offset and no summer time the minutes in the change words are also the minutes of the
// expected rows.
const TTimeZone Utc{0, false};
const std::string Vehicle = "013_BXY123";
const test::TFullCardNumber DriverCard{1, 0x0D, "DF00000123456001"};
const test::TFullCardNumber CoDriverCard{1, 0x0D, "DF00000222222001"};
const test::TFullCardNumber NoCard{0, 0, ""};

// A date without a time of day is a whole number, so the cast loses nothing and the result can
// serve as a day number.
int DayNumber(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

struct TRow {
    int Kind;
    int Start;
    int Minutes;
    std::string Card;
    bool operator==(const TRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TRow& row) {
    return out << "{" << row.Kind << " " << row.Start << "+" << row.Minutes << " " << row.Card << "}";
}

// The flag selects only the card column, so it must match the list passed in. Lengths are whole
// minutes; the integer division drops leftover seconds.
std::vector<TRow> ActivityRows(const TVehicleEventList& list, bool coDriver) {
    std::vector<TRow> rows;
    for (const TVehicleDayEntry& item : list)
        if (item.Event->IsActivity)
            rows.push_back({item.Event->Kind, item.Event->StartMinute, item.Event->DurationSeconds / 60,
                            coDriver ? item.Event->CoDriverSlotCard : item.Event->DriverSlotCard});
    return rows;
}

// The pointers are borrowed from the list's entries and must not outlive the events they point to.
// List order is kept, so index 0 is the first entry of that kind.
std::vector<const TVehicleEventData*> OfKind(const TVehicleEventList& list, int kind) {
    std::vector<const TVehicleEventData*> entries;
    for (const TVehicleDayEntry& item : list)
        if (item.Event->Kind == kind)
            entries.push_back(item.Event.get());
    return entries;
}

std::string KeyOf(const test::TFullCardNumber& card) {
    return NationKey(card.Nation, card.Number);
}

// Two downloaded days: both slots with a card, 300 minutes of driving on the second day between the
// midnight odometers 100250 and 100500, a downloading fault, detailed speed from 23:59:30.
test::TVuContents TwoDayContents(int secondDayDrivingEnd = 660) {
    test::TVuContents c;
    // The download falls on 3 March, a day without a block of its own, which gives the load a
    // third day holding nothing but the download.
    c.Overview.DownloadTime = c.Overview.CurrentTime = TimeRealOf(2021, 3, 3, 10, 0);
    test::TVuCardInsertion driver;
    driver.Card = DriverCard;
    driver.Inserted = TimeRealOf(2021, 3, 1, 7, 55);
    driver.OdometerInserted = 100000;
    driver.Withdrawn = TimeRealOf(2021, 3, 2, 18, 0);
    driver.OdometerWithdrawn = 100500;
    // The co-driver copies the driver's odometers and differs in card, slot and times. Both
    // moments are one minute later, so the two withdrawals get different list keys.
    test::TVuCardInsertion coDriver = driver;
    coDriver.Card = CoDriverCard;
    coDriver.Slot = 1;
    coDriver.Inserted = TimeRealOf(2021, 3, 1, 7, 56);
    coDriver.Withdrawn = TimeRealOf(2021, 3, 2, 18, 1);
    // A row lasts until the next word of its slot or the end of the day: on the first day the
    // driver's word at 700 gives 1440 - 700 = 740 minutes. Words with a third argument of true
    // belong to the co-driver slot. The odometer in each block is the one at the midnight that
    // ends the day, so the second day covers 100500 - 100250 = 250.
    c.Days = {
        {TimeRealOf(2021, 3, 1),
         100250,
         {driver, coDriver},
         {ChangeWord(0, 0), ChangeWord(2, 480), ChangeWord(3, 500), ChangeWord(0, 700),
          ChangeWord(0, 0, true), ChangeWord(1, 480, true)},
         {},
         {}},
        {TimeRealOf(2021, 3, 2),
         100500,
         {},
         {ChangeWord(0, 0), ChangeWord(3, 360), ChangeWord(0, secondDayDrivingEnd), ChangeWord(1, 0, true),
          ChangeWord(0, 720, true)},
         {},
         {}},
    };
    test::TVuEventsAndFaults events;
    events.Faults = {{52, 1, TimeRealOf(2021, 3, 1, 9, 0), TimeRealOf(2021, 3, 1, 9, 30), DriverCard, NoCard,
                      DriverCard, NoCard, 0}};
    c.EventsAndFaults = events;
    test::TVuSpeedMinute minute;
    // The minute runs over midnight, so half of its speeds lie past the end of 1 March.
    minute.Begin = TimeRealOf(2021, 3, 1, 23, 59, 30);
    minute.Speeds.fill(50);
    c.Speed = std::vector<test::TVuSpeedMinute>{minute};
    return c;
}

std::vector<std::uint8_t> Image(const test::TVuContents& contents) {
    test::TVuImageBuilder builder;
    builder.Contents = contents;
    return builder.Build();
}

class VehicleLoad : public ::testing::Test {
protected:
    std::unique_ptr<TVehicleDetailsData> Load(const TTimeZone& zone = Utc) {
        auto details = std::make_unique<TVehicleDetailsData>(Vehicle, Folder, zone);
        // EXPECT is needed here because the ASSERT macros return without a value and do not
        // compile in a function that returns one. A failed load is therefore recorded and the test
        // goes on.
        EXPECT_TRUE(details->Load());
        return details;
    }

    test::TVehicleFileFolder Folder;
};

// The card of a row is the one in the slot when the row starts. The driver card goes in at minute
// 475, so the row from 0 has no card and the row from 480 has one. The last row of the second day
// starts at 660 and keeps the card although it is withdrawn at minute 1080; the withdrawal does
// not split the row.
TEST_F(VehicleLoad, TwoDayFileGivesBothSlotsWithTheirCards) {
    Folder.AddFile(Vehicle, "a.ddd", Image(TwoDayContents()));
    auto details = Load();
    const TVehicleDay* first = details->ExistingDay(DayNumber(2021, 3, 1));
    const TVehicleDay* second = details->ExistingDay(DayNumber(2021, 3, 2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::string driver = KeyOf(DriverCard);
    const std::string coDriver = KeyOf(CoDriverCard);
    EXPECT_EQ(ActivityRows(first->DriverEvents, false),
              (std::vector<TRow>{
                  {0, 0, 480, ""}, {2, 480, 20, driver}, {3, 500, 200, driver}, {0, 700, 740, driver}}));
    EXPECT_EQ(ActivityRows(first->CoDriverEvents, true),
              (std::vector<TRow>{{0, 0, 480, ""}, {1, 480, 960, coDriver}}));
    EXPECT_EQ(ActivityRows(second->DriverEvents, false),
              (std::vector<TRow>{{0, 0, 360, driver}, {3, 360, 300, driver}, {0, 660, 780, driver}}));
    EXPECT_EQ(ActivityRows(second->CoDriverEvents, true),
              (std::vector<TRow>{{1, 0, 720, coDriver}, {0, 720, 720, coDriver}}));
    // A withdrawal files as "0010" in the driver list and "0015" in the co-driver list.
    ASSERT_EQ(OfKind(second->DriverEvents, vekCardOut).size(), 1u);
    // The first fourteen digits are the moment down to the second, 20210302180000 for 18:00.
    EXPECT_EQ(OfKind(second->DriverEvents, vekCardOut)[0]->ListKey, "202103021800000010");
    ASSERT_EQ(OfKind(second->CoDriverEvents, vekCardOut).size(), 1u);
    EXPECT_EQ(OfKind(second->CoDriverEvents, vekCardOut)[0]->ListKey, "202103021801000015");
}

// The record has an end at 09:30, yet no end entry is expected for this kind of fault. The begin
// is filed in the lists of both slots and marks the day as having faults.
TEST_F(VehicleLoad, DownloadingFaultGivesItsBeginOnly) {
    Folder.AddFile(Vehicle, "a.ddd", Image(TwoDayContents()));
    auto details = Load();
    const TVehicleDay* first = details->ExistingDay(DayNumber(2021, 3, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(OfKind(first->DriverEvents, vekFaultBegin).size(), 1u);
    EXPECT_EQ(OfKind(first->CoDriverEvents, vekFaultBegin).size(), 1u);
    EXPECT_TRUE(OfKind(first->DriverEvents, vekFaultEnd).empty());
    EXPECT_TRUE(first->HasFaults);
}

// The distance is the same in both cases and only the driving time changes. 250 km in 300 minutes
// is 50 km/h; with driving from 360 to 420 it would be 250 km/h in one hour, and the expected
// average is then 0 instead.
TEST_F(VehicleLoad, DistanceAndAverageSpeedFromMidnightOdometers) {
    struct TCase {
        int DrivingEnd;
        int DriveMinutes;
        double AverageSpeed;
    };
    for (const TCase& c : {TCase{660, 300, 50.0}, TCase{420, 60, 0.0}}) {
        // A folder for each case keeps the file of the previous case out of the load; the shared
        // fixture folder would list both.
        test::TVehicleFileFolder folder;
        folder.AddFile(Vehicle, "a.ddd", Image(TwoDayContents(c.DrivingEnd)));
        TVehicleDetailsData details(Vehicle, folder, Utc);
        ASSERT_TRUE(details.Load());
        const TVehicleDay* second = details.ExistingDay(DayNumber(2021, 3, 2));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->StartOdometer, 100250);
        EXPECT_EQ(second->EndOdometer, 100500);
        EXPECT_EQ(second->Distance, 250);
        EXPECT_EQ(second->DriveMinutes, c.DriveMinutes);
        EXPECT_DOUBLE_EQ(second->AverageSpeed, c.AverageSpeed) << c.DriveMinutes;
    }
}

// The two counts show that both ends of the range are included and that days without data do not
// count: from 2 March there is one day, from January there are two, and 3 March adds none.
TEST_F(VehicleLoad, LastDayWithOnlyTheDownloadIsDropped) {
    Folder.AddFile(Vehicle, "a.ddd", Image(TwoDayContents()));
    auto details = Load();
    EXPECT_EQ(details->ExistingDay(DayNumber(2021, 3, 3)), nullptr);
    EXPECT_EQ(details->CountDaysWithData(DayNumber(2021, 3, 2), DayNumber(2021, 3, 31)), 1);
    EXPECT_EQ(details->CountDaysWithData(DayNumber(2021, 1, 1), DayNumber(2021, 3, 31)), 2);
}

// From 23:59:30 there are 30 seconds left in the day, so 30 of the speeds are kept and the rest
// open no speed day for 2 March.
TEST_F(VehicleLoad, SpeedMinuteFromTwentyThreeFiftyNineThirtyStoresThirtySpeeds) {
    Folder.AddFile(Vehicle, "a.ddd", Image(TwoDayContents()));
    auto details = Load();
    const TSpeedDay* day = details->SpeedDays.Find(DayNumber(2021, 3, 1));
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(std::count(day->Speeds.begin(), day->Speeds.end(), 50), 30);
    // Speeds are indexed by second of the day: 23 * 3600 + 59 * 60 + 30 = 86370.
    EXPECT_EQ(day->Speeds[86370], 50);
    EXPECT_EQ(day->MaxSpeed, 50);
    // The average covers recorded seconds only; spread over the whole day, 30 speeds of 50 would
    // come out near zero.
    EXPECT_EQ(day->AverageSpeed, 50);
    EXPECT_EQ(details->SpeedDays.Find(DayNumber(2021, 3, 2)), nullptr);
}

TEST_F(VehicleLoad, BlockDatedBefore2005GivesNoDay) {
    test::TVuContents c = TwoDayContents();
    c.Days = {{TimeRealOf(2004, 12, 31), 1000, {}, {ChangeWord(3, 0)}, {}, {}}};
    // The fault and the speeds are dated March 2021 and would create days of their own, so they
    // are removed to leave the old block alone with the download.
    c.EventsAndFaults->Faults.clear();
    c.Speed->clear();
    Folder.AddFile(Vehicle, "a.ddd", Image(c));
    auto details = Load();
    for (const std::unique_ptr<TVehicleDay>& day : details->Days) {
        // The container can hold empty places for dates without a day, so each pointer is tested
        // before use.
        if (!day)
            continue;
        EXPECT_TRUE(day->HasNoActivityData()) << day->DayNumber;
    }
}

TEST_F(VehicleLoad, WithdrawalWithoutInsertionGivesKind29) {
    test::TVuContents c = TwoDayContents();
    c.Days[0].CardInsertions.resize(1);
    // A zero insertion time stands for an unknown insertion. The co-driver's record is dropped
    // just before, so this is the only card record left.
    c.Days[0].CardInsertions[0].Inserted = 0;
    Folder.AddFile(Vehicle, "a.ddd", Image(c));
    auto details = Load();
    const TVehicleDay* second = details->ExistingDay(DayNumber(2021, 3, 2));
    ASSERT_NE(second, nullptr);
    // The ordinary withdrawal entry stays; the kind for the absent insertion is filed in addition
    // to it, at the same moment.
    EXPECT_EQ(OfKind(second->DriverEvents, vekCardOut).size(), 1u);
    ASSERT_EQ(OfKind(second->DriverEvents, vekWithdrawalWithoutInsertion).size(), 1u);
    EXPECT_EQ(OfKind(second->DriverEvents, vekWithdrawalWithoutInsertion)[0]->StartMinute, 18 * 60);
    EXPECT_TRUE(second->HasFaults);
    // Without a known insertion the rows before the withdrawal were driven with the withdrawn card.
    EXPECT_EQ(ActivityRows(second->DriverEvents, false).front().Card, KeyOf(DriverCard));
    EXPECT_EQ(ActivityRows(details->ExistingDay(DayNumber(2021, 3, 1))->DriverEvents, false).back().Card,
              KeyOf(DriverCard));
}

// Both files hold 2 March with different words. Rows come from the file that builds the day first,
// so the three rows with 300 driving minutes win over the older file's single row. Entries are
// merged from both files, and the control found in each of them is filed once.
TEST_F(VehicleLoad, FirstFileKeepsTheRowsAndEveryFileAddsItsEntries) {
    test::TVuContents older = TwoDayContents();
    older.Days[1].Changes = {ChangeWord(2, 0)};
    older.Overview.Controls = {
        {0x40, TimeRealOf(2021, 3, 2, 9, 0), test::TFullCardNumber{2, 0x0D, "DF00000444444001"}}};
    test::TVuContents newer = TwoDayContents();
    newer.Overview.Controls = older.Overview.Controls;
    newer.EventsAndFaults->Events = {
        {0x05, 2, TimeRealOf(2021, 3, 2, 8, 0), 0, DriverCard, NoCard, NoCard, NoCard, 0}};
    // Without its first day the newer file supplies no rows for 1 March but still files its fault
    // there, which the older file then has to build around without doubling it.
    newer.Days.erase(newer.Days.begin());
    // Files are handled from the last one listed: the newer one builds first.
    Folder.AddFile(Vehicle, "older.ddd", Image(older));
    Folder.AddFile(Vehicle, "newer.ddd", Image(newer));
    auto details = Load();
    const TVehicleDay* second = details->ExistingDay(DayNumber(2021, 3, 2));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ActivityRows(second->DriverEvents, false).size(), 3u);
    EXPECT_EQ(second->DriveMinutes, 300);
    EXPECT_EQ(OfKind(second->DriverEvents, vekControl).size(), 1u);
    EXPECT_EQ(OfKind(second->DriverEvents, vekEventBegin).size(), 1u);
    // The first day came only from the older file, after the newer one had filed entries in it.
    const TVehicleDay* first = details->ExistingDay(DayNumber(2021, 3, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ActivityRows(first->DriverEvents, false).size(), 4u);
    EXPECT_EQ(OfKind(first->DriverEvents, vekFaultBegin).size(), 1u);
}

// The files cover 3 and 5 June, so 4 June lies between loaded days and gets one marker in each
// slot's list. A marker is not activity data, and the whole day, 1440 minutes, counts as unknown
// for both slots.
TEST_F(VehicleLoad, MissingDayBetweenFilesGetsNoDataMarkers) {
    test::TVuContents june3 = TwoDayContents();
    june3.Days = {{TimeRealOf(2021, 6, 3), 0xFFFFFF, {}, {ChangeWord(2, 0)}, {}, {}}};
    june3.Overview.DownloadTime = june3.Overview.CurrentTime = TimeRealOf(2021, 6, 3, 22, 0);
    // The March fault and speeds are taken out so that the load spans the June days only. The copy
    // for 5 June is made afterwards and inherits this.
    june3.EventsAndFaults->Faults.clear();
    june3.Speed->clear();
    test::TVuContents june5 = june3;
    june5.Days[0].Date = TimeRealOf(2021, 6, 5);
    june5.Overview.DownloadTime = june5.Overview.CurrentTime = TimeRealOf(2021, 6, 5, 22, 0);
    Folder.AddFile(Vehicle, "3.ddd", Image(june3));
    Folder.AddFile(Vehicle, "5.ddd", Image(june5));
    auto details = Load();
    TVehicleDay* june4 = details->ExistingDay(DayNumber(2021, 6, 4));
    ASSERT_NE(june4, nullptr);
    EXPECT_TRUE(june4->HasNoActivityData());
    ASSERT_EQ(june4->DriverEvents.size(), 1u);
    EXPECT_EQ(june4->DriverEvents[0].Event->Kind, vekNoData);
    ASSERT_EQ(june4->CoDriverEvents.size(), 1u);
    EXPECT_EQ(june4->CoDriverEvents[0].Event->Kind, vekNoData);
    // The totals are worked out anew here before the unknown minutes are read.
    june4->CalcTotals();
    EXPECT_EQ(june4->UnknownMinutes, 1440);
    EXPECT_EQ(june4->CoUnknownMinutes, 1440);
    // Both downloaded days end their work at the download.
    EXPECT_EQ(details->ExistingDay(DayNumber(2021, 6, 5))->WorkMinutes, 22 * 60);
}

// A file that cannot be decoded is named in the report, while a listed file that is absent from
// the folder is passed over silently. Neither stops the good file from loading.
TEST_F(VehicleLoad, CorruptFilesAreReportedAndMissingOnesAreNot) {
    Folder.AddFile(Vehicle, "good.ddd", Image(TwoDayContents()));
    Folder.AddFile(Vehicle, "broken.ddd", {0x76, 0x01, 0x02});
    Folder.ListMissingFile(Vehicle, "gone.ddd");
    // The object is built here and not through the fixture's Load, because the callbacks must be
    // in place before loading begins.
    TVehicleDetailsData details(Vehicle, Folder, Utc);
    std::vector<std::string> reported;
    std::vector<int> progress;
    details.OnLoadProgress = [&](const std::string&, int percent) { progress.push_back(percent); };
    details.OnCorruptFiles = [&](const std::string&, const std::vector<std::string>& files) {
        reported = files;
    };
    ASSERT_TRUE(details.Load());
    EXPECT_EQ(reported, std::vector<std::string>{"broken.ddd"});
    // Progress moves on for each listed file, including the broken and the absent one: 1, 2 and 3
    // of 3 give 33, 66 and 100 in whole percent.
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));
    EXPECT_NE(details.ExistingDay(DayNumber(2021, 3, 1)), nullptr);
}

// With nothing listed the load returns false before it announces a start, so a caller gets no
// start callback and no days.
TEST_F(VehicleLoad, UnknownVehicleOrNoFilesLoadsNothing) {
    TVehicleDetailsData details("013_NONE", Folder, Utc);
    bool started = false;
    details.OnLoadStart = [&](const std::string&, int) { started = true; };
    EXPECT_FALSE(details.Load());
    EXPECT_FALSE(started);
    EXPECT_TRUE(details.Days.empty());
}

// Both files carry the same lock. Each lock gives one entry for its begin and one for its end, and
// equal keys are filed once, so two entries remain and not four.
TEST_F(VehicleLoad, CompanyLocksAreMergedByKey) {
    test::TVuContents c = TwoDayContents();
    c.Overview.Locks = {{TimeRealOf(2021, 3, 1, 8, 0), TimeRealOf(2021, 3, 2, 8, 0), "Spedition", "Road 1",
                         test::TFullCardNumber{4, 0x0D, "DF00000987654001"}}};
    Folder.AddFile(Vehicle, "a.ddd", Image(c));
    Folder.AddFile(Vehicle, "b.ddd", Image(c));
    auto details = Load();
    ASSERT_EQ(details->Locks.size(), 2u);
    EXPECT_EQ(details->Locks[0].Key, "20210301080000I");
    EXPECT_EQ(details->Locks[0].Lock->CompanyName, "Spedition");
    EXPECT_EQ(details->Locks[1].Key, "20210302080000O");
    EXPECT_EQ(OfKind(details->ExistingDay(DayNumber(2021, 3, 1))->CoDriverEvents, vekLockIn).size(), 1u);
}

TEST_F(VehicleLoad, CommentsAreFiledInTheirDays) {
    Folder.AddFile(Vehicle, "a.ddd", Image(TwoDayContents()));
    Folder.AddComment(Vehicle, {1, "tyre change", DayNumber(2021, 3, 1), 600, ""});
    auto details = Load();
    TVehicleDay* first = details->ExistingDay(DayNumber(2021, 3, 1));
    ASSERT_EQ(OfKind(first->DriverEvents, vekComment).size(), 1u);
    const TVehicleEventData* comment = OfKind(first->DriverEvents, vekComment)[0];
    // Minute 600 of 1 March is 10:00:00, which gives the leading 20210301100000.
    EXPECT_EQ(comment->ListKey, "20210301100000200001");
    EXPECT_TRUE(first->HasComment);
    // The activity list has its own rows beside the day's events, so adding or deleting a comment
    // has to change both. The count drops by one and returns to its old value.
    const std::size_t rows = details->ActListData.DayNode(first->DayNumber)->Rows.size();
    // The pointer is borrowed from the day's list, so it is not read again after the deletion.
    details->DeleteComment(comment);
    EXPECT_FALSE(first->HasComment);
    EXPECT_EQ(details->ActListData.DayNode(first->DayNumber)->Rows.size(), rows - 1);
    details->AddComment({2, "again", DayNumber(2021, 3, 1), 610, ""});
    EXPECT_TRUE(first->HasComment);
    EXPECT_EQ(details->ActListData.DayNode(first->DayNumber)->Rows.size(), rows);
}

} // namespace
} // namespace qelm
