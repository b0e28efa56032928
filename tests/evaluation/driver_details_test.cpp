/*
 * Writes driver card images into a provider folder, loads them through the global
 * DriverDetailsList and checks the days, shifts, rests, infringements, counts and tree rows that
 * result. The DriverDetails fixture makes a fresh list for each test; card files are written
 * before StartProgram, after which drivers and files can be looked up in the global tables. The
 * tests then reach the data by Get, which fills the cache, by GetForReport and GetWithCounts,
 * which load uncached drivers into a single slot beside it, or by period questions that leave no
 * entry. One test needs no folder and fills its days by hand.
 */
#include "evaluation/driver_details_list.h"

#include "archive/attests_table.h"
#include "archive/cfile_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "evaluation/day_passes.h"
#include "evaluation/infringement.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/look_values.h"
#include "tests/archive/provider_folder.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qelm {
namespace {

using test::ChangeWord;
using test::TCardDay;
using test::TimeRealOf;

constexpr const char* DriverKey = "013_DF000001234560";

// Callers add a time of day as a fraction: Day(2021, 3, 2) + 11.0 / 24 is 11:00 on that day.
int Day(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

// A change word holds an activity and the minute of the day at which it begins; the activity lasts
// until the next word or midnight. ChangeWord(3, 360) followed by ChangeWord(0, 1050) is driving
// from 06:00 to 17:30, which is 690 minutes. Activity 0 is rest, 2 is work and 3 is driving.
TCardDay CardDay(int year, int month, int day, std::vector<std::uint16_t> changes) {
    return {TimeRealOf(year, month, day), static_cast<std::uint16_t>(day), 0, std::move(changes)};
}

// A week of a driver: 11:30 of driving without a break on Monday, a plain Tuesday, no record on
// Wednesday and work on Thursday.
std::vector<std::uint8_t> WeekCard() {
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    builder.Contents.Days = {
        CardDay(2021, 3, 1, {ChangeWord(0, 0), ChangeWord(3, 360), ChangeWord(0, 1050)}),
        CardDay(2021, 3, 2, {ChangeWord(0, 0), ChangeWord(3, 420), ChangeWord(0, 720)}),
        CardDay(2021, 3, 4, {ChangeWord(0, 0), ChangeWord(2, 480), ChangeWord(0, 960)}),
    };
    return builder.Build();
}

// The pointers are borrowed from the entries of the day, so the details must be neither reloaded
// nor freed while the result is in use.
std::vector<const TDriverEventData*> InfringementEntries(const TDriverDay& day) {
    std::vector<const TDriverEventData*> entries;
    for (const TDayEntry& item : day.Events)
        if (item.Event->Kind == dekInfringement || item.Event->Kind == dekInformation)
            entries.push_back(item.Event.get());
    return entries;
}

// Every infringement lies on the day of its reference date; the types found, in day order.
std::vector<int> CheckInfringementDays(const TDriverDetailsData& details) {
    std::vector<int> types;
    // The walk goes by index, whereas Find takes a day number. An index without a day gives null
    // and is skipped.
    for (int i = 0; i < details.Days.Count(); ++i) {
        const TDriverDay* day = details.Days.At(i);
        if (day == nullptr)
            continue;
        for (const TDriverEventData* entry : InfringementEntries(*day)) {
            // Moment is a day number with the time as its fraction, so the floor must give the day
            // the entry is filed under, whatever its hour.
            EXPECT_EQ(static_cast<int>(std::floor(entry->Moment)), day->DayNumber);
            types.push_back(entry->InfringementType);
        }
    }
    return types;
}

class DriverDetails : public test::TProviderFolder {
protected:
    void SetUp() override {
        TProviderFolder::SetUp();
        // With no offset and no summer time the minutes of the card appear unchanged in the days,
        // so the expected values can be read straight from the change words.
        UtcOffsetMinutes = 0;
        UseSummerTime = false;
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
    }
    void TearDown() override {
        // The list goes first, while everything the base fixture has set up still exists; this is
        // the reverse of SetUp.
        DriverDetailsList.reset();
        TProviderFolder::TearDown();
    }
};

TEST_F(DriverDetails, CardFileGivesDaysShiftsRestsAndInfringementsOnTheirDays) {
    WriteBytes(CFiles() / "CARD_0001.DDD", WeekCard());
    StartProgram();
    std::vector<int> loadStarts;
    // The lambda refers to a local of the test, but the list lives on until TearDown, so nothing
    // may load details once the body has ended.
    DriverDetailsList->OnDetailsLoadStart = [&](const std::string&, int count) {
        loadStarts.push_back(count);
    };
    TDriverDetailsData& details = DriverDetailsList->Get(DriverKey);
    EXPECT_EQ(loadStarts, std::vector<int>{1});

    EXPECT_EQ(details.FirstDay(), Day(2021, 3, 1));
    EXPECT_EQ(details.LastDay(), Day(2021, 3, 4));
    ASSERT_NE(details.Days.Find(Day(2021, 3, 1)), nullptr);
    EXPECT_EQ(details.Days.Find(Day(2021, 3, 1))->DrivingMinutes, 690);
    EXPECT_EQ(details.Days.Find(Day(2021, 3, 4))->WorkMinutes, 480);
    // Wednesday has no record on the card, yet a day is made for it with a single entry, so Find
    // gives no null between the recorded days.
    EXPECT_EQ(details.Days.Find(Day(2021, 3, 3))->ChangeCount, 1) << "a day without record is unknown";
    // Index 0 stands for FirstDayNumber, so the last index plus FirstDayNumber is the last day the
    // list covers.
    EXPECT_EQ(details.Days.Count() - 1 + FirstDayNumber, Day(2021, 12, 31)) << "the list ends with the year";
    EXPECT_TRUE(details.Days.Find(Day(2021, 12, 31))->UnknownDay);

    // Shifts holds shifts and rests together, told apart by IsRest. Each of the three recorded
    // days gives one shift; the rests are checked only for a lower bound, the two gaps between
    // those shifts.
    int shifts = 0, rests = 0;
    for (const auto& record : details.Shifts)
        (record->IsRest ? rests : shifts) += 1;
    EXPECT_EQ(shifts, 3);
    EXPECT_GE(rests, 2);
    const std::vector<int> types = CheckInfringementDays(details);
    EXPECT_FALSE(types.empty());
    const auto monday = InfringementEntries(*details.Days.Find(Day(2021, 3, 1)));
    // Type 2 is daily driving above ten hours: 690 minutes are 90 more than the 600 allowed.
    EXPECT_TRUE(std::any_of(monday.begin(), monday.end(), [](auto* e) { return e->InfringementType == 2; }))
        << "11:30 of driving in one day";
    // Type 7 is the break rule: the 690 minutes are one block, and a break is due after 270.
    EXPECT_TRUE(std::any_of(monday.begin(), monday.end(), [](auto* e) { return e->InfringementType == 7; }))
        << "no break after 4:30 of driving";

    TActTreeRows rows;
    // Both limits are 2 March, so the rows cover that day alone, below the rows that lead to it.
    // Their keys end in the parts of the date: 2021, 03 and 02.
    details.ActivityTree->BuildLogListRows(rows, Day(2100, 1, 1), true, Day(2021, 3, 2), Day(2021, 3, 2));
    std::vector<std::string> expected = {"22021", "103", "302", "[002"};
    // The number of "|" rows is taken from the tree node itself. The test therefore fixes the keys
    // and their order, but not how many rows the activities of Tuesday need.
    expected.insert(expected.end(), details.ActivityTree->DayNode(Day(2021, 3, 2))->Rows.size(), "|002");
    expected.insert(expected.end(), {"]002", "(002", "*002", ")002"});
    std::vector<std::string> keys;
    for (const TActTreeRow& row : rows)
        keys.push_back(row.Key);
    EXPECT_EQ(keys, expected);

    EXPECT_EQ(details.RestTimesFlag, 2) << "the data lie in the past";
    // The limits are passed in reverse order on purpose of the check: a later first day must still
    // find the data between them.
    EXPECT_TRUE(DriverDetailsList->HasDataInDays(DriverKey, Day(2021, 3, 2), Day(2021, 3, 1)));
    EXPECT_FALSE(DriverDetailsList->HasDataInDays(DriverKey, Day(2021, 3, 3), Day(2021, 3, 3)));
    // The end lies at noon, but the expected number is taken over all entries of Monday at any
    // hour, so the fraction of the end must not cut the day short. Type 37 is an information
    // record and is left out of the count.
    EXPECT_EQ(DriverDetailsList->CountEvents(DriverKey, Day(2021, 3, 1), Day(2021, 3, 1) + 0.5, false, true,
                                             false, false),
              static_cast<int>(std::count_if(monday.begin(), monday.end(), [](auto* e) {
                  return e->InfringementGroup == 1 && e->InfringementType != 37;
              })));
}

TEST_F(DriverDetails, PeriodQuestionsOfUncachedDriversReadOnlyThePeriod) {
    WriteBytes(CFiles() / "CARD_0001.DDD", WeekCard());
    StartProgram();
    struct Case {
        int From, To;
        bool Has;
    };
    // Wednesday must answer no although recorded days surround it, and the last case begins before
    // the data and meets only their first day, so an overlap of one day is enough.
    const Case cases[] = {
        {Day(2021, 3, 4), Day(2021, 3, 4), true}, // the last day of the data
        {Day(2021, 3, 3), Day(2021, 3, 3), false},
        {Day(2021, 3, 5), Day(2021, 3, 9), false},
        {Day(2021, 2, 1), Day(2021, 3, 1), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DriverDetailsList->HasDataInDays(DriverKey, c.From, c.To), c.Has) << c.From << ".." << c.To;
    // Driving on Tuesday ends at minute 720, so a period from 11:00 still meets its last hour.
    EXPECT_TRUE(DriverDetailsList->HasDataInPeriod(DriverKey, Day(2021, 3, 2) + 11.0 / 24, Day(2021, 3, 3)));
    // Work on Thursday ends at minute 960, which is 16:00. A period from 17:00 meets nothing but
    // the rest up to midnight.
    EXPECT_TRUE(DriverDetailsList->HasDataInPeriod(DriverKey, Day(2021, 3, 4) + 17.0 / 24, Day(2021, 3, 6)))
        << "the closing rest is a known activity";
    EXPECT_FALSE(DriverDetailsList->HasDataInPeriod(DriverKey, Day(2021, 3, 5) + 10.0 / 24, Day(2021, 3, 6)));
    // None of the questions above may leave an entry in the cache.
    EXPECT_TRUE(DriverDetailsList->Entries().empty());
}

TEST_F(DriverDetails, FilesOfOneDayAreReadByNameNewestFirstAndBrokenOnesReported) {
    // A and B hold the same day and the same times, 06:00 to 10:00, but A has driving and B has
    // work. The totals of the day thus tell which file was used.
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    builder.Contents.Days = {CardDay(2021, 3, 1, {ChangeWord(0, 0), ChangeWord(3, 360), ChangeWord(0, 600)})};
    WriteBytes(CFiles() / "A.DDD", builder.Build());
    builder.Contents.Days = {CardDay(2021, 3, 1, {ChangeWord(0, 0), ChangeWord(2, 360), ChangeWord(0, 600)})};
    WriteBytes(CFiles() / "B.DDD", builder.Build());
    WriteBytes(CFiles() / "BROKEN.DDD", std::vector<std::uint8_t>(1000, 0x55));
    // Archived under its own lower-case name, known by the upper-case one.
    WriteBytes(CFiles() / "broken2.ddd", std::vector<std::uint8_t>(1000, 0x55));
    StartProgram();
    TDriverData* record = DriversTable->Find(DriverKey);
    ASSERT_NE(record, nullptr);
    const int downloaded = Day(2021, 3, 2);
    // The list is set by hand to control the download dates. Newest date first and, within a date,
    // last name first gives the order B, A, BROKEN2, BROKEN, MISSING. BROKEN2.DDD comes before
    // BROKEN.DDD because '2' sorts after '.'.
    record->CardFiles = {{"A.DDD", downloaded},
                         {"B.DDD", downloaded},
                         {"BROKEN.DDD", downloaded - 1},
                         {"BROKEN2.DDD", downloaded - 1},
                         {"MISSING.DDD", downloaded - 2}};

    // The outer vector gets one element for each call, so the check below also proves that both
    // names arrive in a single report and in reading order.
    std::vector<std::vector<std::string>> failed;
    std::vector<int> progress;
    DriverDetailsList->OnFilesFailed = [&](const std::string&, const std::vector<std::string>& names) {
        failed.push_back(names);
    };
    DriverDetailsList->OnDetailsProgress = [&](const std::string&, int percent) {
        progress.push_back(percent);
    };
    const TDriverDetailsData& details = DriverDetailsList->Get(DriverKey);

    const TDriverDay& day = *details.Days.Find(Day(2021, 3, 1));
    // From minute 360 to 600 are 240 minutes of work. Driving stays 0, so the day of A neither
    // replaces nor adds to the one already taken from B.
    EXPECT_EQ(day.WorkMinutes, 240) << "B sorts last and is read first";
    EXPECT_EQ(day.DrivingMinutes, 0);
    EXPECT_EQ(failed, (std::vector<std::vector<std::string>>{{"BROKEN2.DDD", "BROKEN.DDD"}}))
        << "a missing file is skipped silently";
    // Each of the five files moves the progress by 100 / 5 = 20, the broken and the missing ones
    // included.
    EXPECT_EQ(progress, (std::vector<int>{20, 40, 60, 80, 100}));
}

TEST_F(DriverDetails, AttestationsAloneGiveAttestedUnknownDaysAndATree) {
    StartProgram();
    const std::string key = "013_DF000009999990";
    // The driver is entered without card files, so the attestation is the only source Load can
    // draw on.
    DriversTable->Add(std::make_unique<TDriverData>(key));
    auto attestation = std::make_unique<TAttestData>();
    attestation->Id = key + "210301080000000";
    attestation->DriverKey = key;
    attestation->ActivityKind = 1;
    // The period begins at 08:00 on the first day and ends at 16:00 on the third. The loop below
    // expects the partly covered days at both ends to be marked just like the full day between
    // them.
    attestation->PeriodFrom = Day(2021, 3, 1) + 8.0 / 24;
    attestation->PeriodTo = Day(2021, 3, 3) + 16.0 / 24;
    AttestsTable->Add(key, std::move(attestation));

    TDriverDetailsData details(key);
    ASSERT_TRUE(details.Load());
    for (int dayNumber = Day(2021, 3, 1); dayNumber <= Day(2021, 3, 3); ++dayNumber) {
        const TDriverDay* day = details.Days.Find(dayNumber);
        ASSERT_NE(day, nullptr);
        EXPECT_TRUE(day->Attested && day->UnknownDay);
    }
    // Attested days have no activities to build shifts from, but the tree still gets its day
    // nodes.
    EXPECT_TRUE(details.Shifts.empty());
    EXPECT_NE(details.ActivityTree->DayNode(Day(2021, 3, 2)), nullptr);
    EXPECT_EQ(details.Days.Count() - 1 + FirstDayNumber, Day(2021, 12, 31));

    // Two ways to have nothing: a key that is not in DriversTable makes Load fail, and a driver in
    // the table without any source gives null from GetForReport.
    TDriverDetailsData unknown("013_DF000000000000");
    EXPECT_FALSE(unknown.Load());
    DriversTable->Add(std::make_unique<TDriverData>("013_DF000000000001"));
    EXPECT_FALSE(DriverDetailsList->GetForReport("013_DF000000000001"))
        << "neither card files nor attestations";
}

TEST_F(DriverDetails, CacheKeepsTwentyAndTheReportSlotStaysOutside) {
    WriteBytes(CFiles() / "CARD_0001.DDD", WeekCard());
    StartProgram();
    // The keys K01 to K21 belong to no driver in the table. Get caches an entry for them all the
    // same, which lets the test fill the cache without card files.
    const auto key = [](int i) { return "K" + Format("%.2d", i); };
    const auto order = [] {
        std::string text;
        for (const auto& entry : DriverDetailsList->Entries())
            text += entry.Key.substr(1) + " ";
        return text;
    };
    for (int i = 1; i <= 20; ++i)
        DriverDetailsList->Get(key(i));
    // A hit swaps the entry with the last one instead of shifting the rest: 05 goes to the end and
    // 20 takes its place, fifth in the row.
    DriverDetailsList->Get(key(5));
    EXPECT_EQ(order(), "01 02 03 04 20 06 07 08 09 10 11 12 13 14 15 16 17 18 19 05 ");
    // The cache is full at twenty, so a new key drops the entry at the front, here 01, and is
    // added at the end.
    DriverDetailsList->Get(key(21));
    EXPECT_EQ(order(), "02 03 04 20 06 07 08 09 10 11 12 13 14 15 16 17 18 19 05 21 ");

    // A cached key, loaded or not, comes back without moving; an uncached one goes to the slot.
    EXPECT_EQ(DriverDetailsList->GetForReport(key(7)), DriverDetailsList->Entries()[5].Details.get());
    EXPECT_EQ(DriverDetailsList->ReportSlot(), nullptr);
    std::vector<int> reportProgress, viewProgress;
    DriverDetailsList->OnReportProgress = [&](const std::string&, int percent) {
        reportProgress.push_back(percent);
    };
    DriverDetailsList->OnDetailsProgress = [&](const std::string&, int percent) {
        viewProgress.push_back(percent);
    };
    // The only card file takes the report progress straight to 100. The view callback stays silent
    // and the order of the cache does not change.
    const TDriverDetailsData* report = DriverDetailsList->GetForReport(DriverKey);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report, DriverDetailsList->ReportSlot());
    EXPECT_EQ(reportProgress, std::vector<int>{100});
    EXPECT_TRUE(viewProgress.empty());
    EXPECT_EQ(order(), "02 03 04 20 06 07 08 09 10 11 12 13 14 15 16 17 18 19 05 21 ");
    // Every miss loads the slot anew (the object before it is freed, so `report` is not touched again).
    int dataDays = 0, activeDays = 0;
    // The limits are again in reverse order. From 1 to 4 March there are four days with data, as
    // the filled-in Wednesday counts, but only three active ones.
    const TDriverDetailsData* counted =
        DriverDetailsList->GetWithCounts(DriverKey, Day(2021, 3, 4), Day(2021, 3, 1), dataDays, activeDays);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted, DriverDetailsList->ReportSlot());
    EXPECT_EQ(reportProgress, (std::vector<int>{100, 100}));
    EXPECT_EQ(std::make_pair(dataDays, activeDays), std::make_pair(4, 3));

    DriverDetailsList->Remove(key(20));
    // Clear empties the cache but leaves the report slot alone, so `counted` may still be read
    // afterwards.
    DriverDetailsList->Clear();
    EXPECT_TRUE(DriverDetailsList->Entries().empty());
    EXPECT_EQ(DriverDetailsList->ReportSlot(), counted);
    EXPECT_EQ(counted->DriverKey, DriverKey);
}

TEST(DriverDetailsCounts, CountsInRangeWeeksMonthsAndEvents) {
    TDriverDetailsData details("013_DF000000000002");
    // The three days are Saturdays of different weeks in one month, which gives the expected 3
    // weeks and 1 month.
    for (int day : {1, 8, 15}) {
        TDriverDay& d = *details.GetOrCreateDay(Day(2014, 3, day));
        // The last change word has no successor, so driving runs from 10:00 to midnight. The
        // totals are computed only after the activities have been filled in, as they are derived
        // from them.
        d.FillActivities(std::vector<std::uint16_t>{ChangeWord(0, 0), ChangeWord(3, 600)});
        ComputeDayTotals(d);
    }
    // This day lies after the counted range, which ends on 20 March, and must not add to any
    // number.
    details.GetOrCreateDay(Day(2014, 3, 31));
    int dataDays = 0, activeDays = 0, pages = 0, weeks = 0, months = 0;
    details.CountDataInRange(Day(2014, 3, 1), Day(2014, 3, 20), dataDays, activeDays, pages, weeks, months);
    EXPECT_EQ((std::vector<int>{dataDays, activeDays, pages, weeks, months}),
              (std::vector<int>{3, 3, 0, 3, 1}));

    // All three records have the same moment, so only their types can make a difference to the
    // count. With both groups chosen the result is 2 of 3, because type 37 belongs to neither.
    TInfringementData2 driving(1, Day(2014, 3, 8) + 0.5, 90, 0, 0, 0, 0, 0);
    TInfringementData2 nightWork(32, Day(2014, 3, 8) + 0.5, 90, 0, 0, 0, 0, 0);
    TInfringementData2 information(37, Day(2014, 3, 8) + 0.5, 7, 0, 0, 0, 0, 0);
    TDriverDay& day = *details.Days.Find(Day(2014, 3, 8));
    for (const auto* infringement : {&driving, &nightWork, &information})
        day.AddInfringement(*infringement);
    // Driving time is a rule of EC 561/2006, night work one of 2002/15/EC; information records never count.
    struct Case {
        bool Group1, Group2;
        int Count;
    };
    for (const Case c :
         {Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 2}, Case{false, false, 0}})
        EXPECT_EQ(details.CountEvents(Day(2014, 3, 1), Day(2014, 3, 31), false, c.Group1, c.Group2, true),
                  c.Count);
}

TEST_F(DriverDetails, RealCardSamplesLoadAndFileTheirInfringements) {
    int found = 0;
    for (const char* name : {"g1_card_ES.tgd", "g1_card_RU.ddd"}) {
        const auto image = test::ReadSample(name);
        if (!image)
            continue;
        // Files are numbered by the samples found, not by their place in the list, so the names
        // run from SAMPLE_1 without gaps even if the first sample is absent.
        ++found;
        WriteBytes(CFiles() / ("SAMPLE_" + std::to_string(found) + ".DDD"), *image);
    }
    if (found == 0)
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    StartProgram();
    for (int i = 1; i <= found; ++i) {
        // The driver of a sample is not known beforehand; the file table gives the key read from
        // the card.
        const TCFileData* file = CFileTable->Find("SAMPLE_" + std::to_string(i) + ".DDD");
        ASSERT_NE(file, nullptr);
        // Each uncached driver reuses the one report slot, so `details` must not be kept beyond
        // its turn of the loop.
        const TDriverDetailsData* details = DriverDetailsList->GetForReport(file->DriverKey);
        ASSERT_NE(details, nullptr);
        EXPECT_FALSE(details->Shifts.empty());
        EXPECT_LE(details->FirstDay(), details->LastDay());
        CheckInfringementDays(*details);
        TActTreeRows rows;
        details->ActivityTree->BuildLogListRows(rows, details->LastDay(), true, details->FirstDay(),
                                                details->LastDay());
        EXPECT_FALSE(rows.empty());
        EXPECT_GT(details->ActivityTree->Totals.Driving, 0);
        EXPECT_GT(details->LastDataTime(), details->FirstDay());
    }
}

} // namespace
} // namespace qelm
