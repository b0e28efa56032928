/*
 * Checks one vehicle day from its raw records to its totals. Change words become activity rows for
 * the driver and co-driver slots, and events, cards, conditions, controls, downloads and comments
 * join them under keys that start with date and time. SortAndRemoveDuplicates has to run once the
 * records are in, because the later steps for cards, out-of-scope periods and odometer readings
 * walk the rows in time order. What a day cannot settle alone goes to the day before it through
 * callbacks, which the tests connect by hand.
 */
#include "acquisition/vu_records.h"
#include "archive/comment_data.h"
#include "evaluation/vehicle_day.h"
#include "platform/rtl/date_time.h"
#include "tests/fixtures/fixture_values.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::ChangeWord;

const int March1 = static_cast<int>(EncodeDate(2021, 3, 1));

// Gives a day number with the time as its fraction of 1440 minutes, so 12:00 adds 0.5.
double At(int dayNumber, int hour, int minute) {
    return dayNumber + (hour * 60 + minute) / 1440.0;
}

std::vector<std::string> Keys(const TVehicleEventList& list) {
    std::vector<std::string> keys;
    for (const TVehicleDayEntry& item : list)
        keys.push_back(item.Key);
    return keys;
}

// The pointers are borrowed: the list still owns the events, so it has to outlive the result.
std::vector<const TVehicleEventData*> Activities(const TVehicleEventList& list) {
    std::vector<const TVehicleEventData*> rows;
    for (const TVehicleDayEntry& item : list)
        if (item.Event->IsActivity)
            rows.push_back(item.Event.get());
    return rows;
}

// In the tests below type 1 begins an out-of-scope period and type 2 ends it.
TVuConditionRecord Condition(double moment, std::uint8_t type) {
    return {moment, true, type};
}

// A moment of 0 stands for one that was not recorded and clears its valid flag. The card keys
// expected below come from these fields: nation 0x0D is written as 013, and the number loses its
// last two characters, so DF00000123456001 becomes 013_DF000001234560.
TCardIWRecord Card(const std::string& number, double inserted, double withdrawn, int slot = 0) {
    TCardIWRecord card;
    card.CardNation = 0x0D;
    card.CardNumber = number;
    card.Inserted = inserted;
    card.InsertedValid = inserted != 0;
    card.Withdrawn = withdrawn;
    card.WithdrawnValid = withdrawn != 0;
    card.Slot = slot;
    return card;
}

TEST(VehicleDay, RowsFromChangeWordsKeepTheFirstOfOneMinute) {
    TVehicleDay day(March1, false);
    const std::uint16_t words[] = {ChangeWord(0, 0),       ChangeWord(2, 480), ChangeWord(3, 480),
                                   ChangeWord(1, 0, true), ChangeWord(0, 600), ChangeWord(2, 1440)};
    day.BuildActivities(words);
    // The count covers all six words, also those that give no row. A key is the date, the time and
    // 1000 plus the index of the word: words[4] at minute 600 ends in 100000 and 1004. Of the two
    // words at 480 the first is kept, and minute 1440 already lies outside the day.
    EXPECT_EQ(day.ChangeCount, 6);
    EXPECT_EQ(Keys(day.DriverEvents),
              (std::vector<std::string>{"202103010000001000", "202103010800001001", "202103011000001004"}));
    EXPECT_EQ(Keys(day.CoDriverEvents), std::vector<std::string>{"202103010000001003"});
    const auto rows = Activities(day.DriverEvents);
    EXPECT_EQ(rows[1]->Kind, vekWork);
    // A row lasts until the next one in its own slot, here 600 - 480; the last one runs to
    // midnight, 1440 - 600 = 840.
    EXPECT_EQ(rows[1]->DurationMinutes, 120);
    EXPECT_EQ(rows[2]->DurationSeconds, 840 * 60);
    EXPECT_EQ(Activities(day.CoDriverEvents)[0]->CoDriverSlot, 1);
}

TEST(VehicleDay, LastDrivingMovesBeforeTheEntriesOfItsMinute) {
    TVehicleDay day(March1, false);
    const std::uint16_t words[] = {ChangeWord(0, 0), ChangeWord(3, 600)};
    day.BuildActivities(words);
    TVuEventRecord event;
    event.Begin = At(March1, 10, 0);
    event.BeginValid = true;
    day.AddEventBegin(event);
    day.SortAndRemoveDuplicates();
    // By key the event, ending in 0020, sorts before the driving row of the same minute, ending in
    // 1001. The move has to follow the sort, which would otherwise put the row back behind the
    // event.
    day.MoveLastDriving();
    EXPECT_EQ(Keys(day.DriverEvents), (std::vector<std::string>{"202103010000001000", "202103011000001001",
                                                                "202103011000000020"}));
    // A card-less driving row stays where its key put it.
    TVehicleDay manual(March1, false);
    const std::uint16_t manualWords[] = {ChangeWord(0, 0), ChangeWord(3, 600, false, false, true)};
    manual.BuildActivities(manualWords);
    manual.AddEventBegin(event);
    manual.SortAndRemoveDuplicates();
    manual.MoveLastDriving();
    EXPECT_EQ(manual.DriverEvents.back().Key, "202103011000001001");
}

TEST(VehicleDay, DayWithoutWordsHasNoDataMarkersAndUnknownMinutes) {
    // With true as second argument the day starts with a no-data marker in each slot. A marker
    // spans the whole day, so all 1440 minutes count as unknown.
    TVehicleDay day(March1, true);
    day.CalcTotals();
    ASSERT_EQ(day.DriverEvents.size(), 1u);
    EXPECT_EQ(day.DriverEvents[0].Event->Kind, vekNoData);
    EXPECT_EQ(day.DriverEvents[0].Key, "202103010000000000");
    EXPECT_EQ(day.DriverEvents[0].Event->DurationMinutes, 1440);
    ASSERT_EQ(day.CoDriverEvents.size(), 1u);
    EXPECT_EQ(day.UnknownMinutes, 1440);
    EXPECT_EQ(day.CoUnknownMinutes, 1440);
}

TEST(VehicleDay, RestBands) {
    struct TCase {
        int Minutes, Rest15, Rest30, Rest45, Rest60;
    };
    for (const TCase& c : {TCase{15, 15, 15, 15, 15}, TCase{30, 0, 30, 30, 30}, TCase{45, 0, 0, 45, 45},
                           TCase{60, 0, 0, 0, 60}, TCase{61, 0, 0, 0, 0}}) {
        TVehicleDay day(March1, false);
        const std::uint16_t words[] = {ChangeWord(2, 0), ChangeWord(0, 600), ChangeWord(2, 600 + c.Minutes)};
        day.BuildActivities(words);
        day.CalcTotals();
        EXPECT_EQ(day.RestMinutes, c.Minutes);
        // Each band takes a rest up to and including its own limit, so the bands overlap: 30
        // minutes count in the bands 30, 45 and 60 but not in 15. The rest of 61 minutes falls in
        // none of them, although RestMinutes still has it.
        EXPECT_EQ(day.Rest15Minutes, c.Rest15) << c.Minutes;
        EXPECT_EQ(day.Rest30Minutes, c.Rest30) << c.Minutes;
        EXPECT_EQ(day.Rest45Minutes, c.Rest45) << c.Minutes;
        EXPECT_EQ(day.Rest60Minutes, c.Rest60) << c.Minutes;
        EXPECT_EQ(day.WorkMinutes, 1440 - c.Minutes);
        EXPECT_EQ(day.UnknownMinutes, 0);
    }
}

TEST(VehicleDay, SameControlFromTwoDownloadsRemainsOnce) {
    TVehicleDay day(March1, false);
    TControlRecord control;
    control.ControlType = 0xA0;
    control.ControlTime = At(March1, 9, 0);
    control.ControlTimeValid = true;
    control.PeriodBegin = At(March1 - 28, 0, 0);
    control.PeriodBeginValid = true;
    day.AddControl(control);
    // The second record gets the same key as the first, and that is how the sort finds it as a
    // duplicate.
    day.AddControl(control);
    day.SortAndRemoveDuplicates();
    ASSERT_EQ(day.DriverEvents.size(), 1u);
    const TVehicleEventData& entry = *day.DriverEvents[0].Event;
    EXPECT_EQ(entry.ListKey, "202103010900000050");
    // The bits are renumbered from the top: 0xA0 has 0x80 and 0x20 set, which become 1 and 4. The
    // period end was not recorded and stays 0.
    EXPECT_EQ(entry.ControlTypeBits, 1 | 4);
    EXPECT_DOUBLE_EQ(entry.DownloadPeriodBegin, March1 - 28);
    EXPECT_EQ(entry.DownloadPeriodEnd, 0);
    EXPECT_TRUE(day.HasControl);
}

TEST(VehicleDay, CardInsertionAssignsRowsUntilTheWithdrawal) {
    TVehicleDay day(March1, false);
    const std::uint16_t words[] = {ChangeWord(0, 0), ChangeWord(3, 480), ChangeWord(0, 960)};
    day.BuildActivities(words);
    day.AddCardInsertion(Card("DF00000123456001", At(March1, 8, 0), At(March1, 16, 0)));
    day.AddCardWithdrawal(Card("DF00000123456001", At(March1, 8, 0), At(March1, 16, 0)));
    day.SortAndRemoveDuplicates();
    std::string current = "013_PREVIOUSCARD00";
    // `current` carries the card in the slot from day to day and is updated in place. The row at
    // 0:00 still has the card from before, the insertion at 8:00 replaces it for the row starting
    // in that minute, and the row at 16:00 starts with the withdrawal and has none.
    day.AssignDriverSlotCards(current);
    const auto rows = Activities(day.DriverEvents);
    EXPECT_EQ(rows[0]->DriverSlotCard, "013_PREVIOUSCARD00");
    EXPECT_EQ(rows[1]->DriverSlotCard, "013_DF000001234560");
    EXPECT_EQ(rows[2]->DriverSlotCard, "");
    EXPECT_EQ(current, "");
}

TEST(VehicleDay, WithdrawalWithNoCardKnownFillsTheRowsBeforeIt) {
    TVehicleDay previous(March1 - 1, false);
    const std::uint16_t previousWords[] = {ChangeWord(0, 0), ChangeWord(3, 1200)};
    previous.BuildActivities(previousWords);
    TVehicleDay day(March1, false);
    const std::uint16_t words[] = {ChangeWord(3, 0), ChangeWord(0, 120)};
    day.BuildActivities(words);
    day.AddCardWithdrawal(Card("DF00000123456001", 0, At(March1, 3, 0)));
    day.SortAndRemoveDuplicates();
    int backfilledDay = 0;
    // The withdrawal at 3:00 shows that its card was already in the slot, so both rows before it
    // get the card. No insertion stops the search within the day, so it goes on into the day
    // before through this callback.
    day.OnCardBackfill = [&](int dayNumber, const std::string& key) {
        backfilledDay = dayNumber;
        previous.CardBackfillDriver(key);
    };
    std::string current;
    day.AssignDriverSlotCards(current);
    EXPECT_EQ(backfilledDay, March1 - 1);
    for (const TVehicleEventData* row : Activities(day.DriverEvents))
        EXPECT_EQ(row->DriverSlotCard, "013_DF000001234560");
    for (const TVehicleEventData* row : Activities(previous.DriverEvents))
        EXPECT_EQ(row->DriverSlotCard, "013_DF000001234560");
}

TEST(VehicleDay, OutOfScopeEndWithoutBeginMarksBackToTheBegin) {
    TVehicleDay previous(March1 - 1, false);
    const std::uint16_t previousWords[] = {ChangeWord(0, 0), ChangeWord(3, 600), ChangeWord(0, 900)};
    previous.BuildActivities(previousWords);
    previous.AddCondition(Condition(At(March1 - 1, 12, 0), 1));
    previous.SortAndRemoveDuplicates();
    TVehicleDay day(March1, false);
    const std::uint16_t words[] = {ChangeWord(0, 0), ChangeWord(3, 300), ChangeWord(0, 600)};
    day.BuildActivities(words);
    day.AddCondition(Condition(At(March1, 8, 0), 2));
    day.SortAndRemoveDuplicates();
    day.OnOutOfScopeBackfill = [&](int) { previous.OutOfScopeBackfillDriver(); };
    bool outOfScope = false;
    // The end at 8:00 finds no open period, so the rows that start before it are marked and the
    // callback goes on in the day before. There the begin at 12:00 stops the marking. A row is
    // judged by its start: the one from 10:00 to 15:00 runs past the begin and stays unmarked.
    day.MarkDriverOutOfScope(outOfScope);
    EXPECT_FALSE(outOfScope);
    const auto rows = Activities(day.DriverEvents);
    EXPECT_TRUE(rows[0]->OutOfScope);
    EXPECT_TRUE(rows[1]->OutOfScope);
    EXPECT_FALSE(rows[2]->OutOfScope);
    const auto previousRows = Activities(previous.DriverEvents);
    EXPECT_FALSE(previousRows[0]->OutOfScope);
    EXPECT_FALSE(previousRows[1]->OutOfScope); // 10:00, before the begin at 12:00
    EXPECT_TRUE(previousRows[2]->OutOfScope);
    EXPECT_TRUE(previous.HasEvents);
}

TEST(VehicleDay, DrivingOverMidnightWithoutOdometerGivesDistanceUnknown) {
    TVehicleDay day(March1, false);
    const std::uint16_t words[] = {ChangeWord(3, 0), ChangeWord(0, 120)};
    day.BuildActivities(words);
    int endDay = 0;
    int endValue = 0;
    // -1 stands for an unknown reading. The vehicle is driving at midnight and neither day has a
    // value, so a distance-unknown marker goes to the front of this day and the day before gets -1
    // as its end reading.
    day.OnGetLastOdometer = [](int) { return -1; };
    day.OnSetEndOdometer = [&](int dayNumber, int value) {
        endDay = dayNumber;
        endValue = value;
    };
    day.SetStartOdometer();
    EXPECT_EQ(day.StartOdometer, -1);
    EXPECT_EQ(day.DriverEvents.front().Event->Kind, vekDistanceUnknown);
    EXPECT_EQ(day.DriverEvents.front().Key, "202103010000000000");
    EXPECT_EQ(endDay, March1 - 1);
    EXPECT_EQ(endValue, -1);
}

TEST(VehicleDay, OdometerReadingsGiveDistanceMarkers) {
    TVehicleDay day(March1, false);
    const std::uint16_t words[] = {ChangeWord(0, 0), ChangeWord(3, 480), ChangeWord(0, 720)};
    day.BuildActivities(words);
    day.AddCardInsertion(Card("DF00000123456001", At(March1, 7, 0), 0));
    // This has to come before the sort: the insertion was just appended and is still last, but its
    // time of 7:00 will move it before the row at 8:00.
    day.DriverEvents.back().Event->Value = 1000; // the reading at the insertion
    day.SortAndRemoveDuplicates();
    day.CalcTotals();
    day.SetStartOdometer();
    day.SetEndOdometer(1240);
    day.AddDistanceMarkers();
    day.CalcDistance();
    EXPECT_EQ(day.StartOdometer, 1000);
    EXPECT_EQ(day.Distance, 240);
    // The distance is 1240 - 1000 = 240, and the driving from 8:00 to 12:00 takes four hours,
    // which gives 60.
    EXPECT_DOUBLE_EQ(day.AverageSpeed, 60.0);
    std::vector<int> distances;
    for (const TVehicleDayEntry& item : day.DriverEvents)
        if (item.Event->Kind == vekDistance)
            distances.push_back(item.Event->Distance);
    EXPECT_EQ(distances, std::vector<int>{240});
}

TEST(VehicleDay, LastRowEndsAtTheDownload) {
    TVehicleDay day(March1, false);
    const std::uint16_t words[] = {ChangeWord(0, 0), ChangeWord(2, 480)};
    day.BuildActivities(words);
    day.AddDownload(4, 0x0D, "Firm", "DF00000987654001", At(March1, 10, 0));
    day.SortAndRemoveDuplicates();
    day.CalcTotals();
    EXPECT_TRUE(day.TrimLastActivityAtDownload());
    // The work row from 8:00 is cut at the download at 10:00, leaving 120 minutes. The 840 from
    // there to midnight become unknown, and the totals change with no second call of CalcTotals.
    EXPECT_EQ(day.WorkMinutes, 120);
    EXPECT_EQ(day.UnknownMinutes, 840);
    TVehicleDay empty(March1, false);
    EXPECT_FALSE(empty.TrimLastActivityAtDownload());
}

TEST(VehicleDay, CommentSetsAndRemovingClearsTheFlag) {
    TVehicleDay day(March1, true);
    day.AddComment({7, "note", March1, 600, ""});
    day.AddComment({8, "on the marker", March1, 0, "202103010000000000"});
    EXPECT_TRUE(day.HasComment);
    // AddComment keeps the list in key order without a sort. Comment 8 names an entry and gets the
    // key of that entry followed by its number, so it stands directly behind the marker. Comment 7
    // names none and is placed by its minute, 600 being 10:00.
    EXPECT_EQ(
        Keys(day.DriverEvents),
        (std::vector<std::string>{"202103010000000000", "20210301000000000000008", "20210301100000200007"}));
    day.RemoveEvent(day.DriverEvents[1].Event.get());
    EXPECT_TRUE(day.HasComment);
    // The first removal moved the remaining comment to index 1. The flag clears when the last
    // comment has gone, although the marker is still in the list.
    day.RemoveEvent(day.DriverEvents[1].Event.get());
    EXPECT_FALSE(day.HasComment);
}

} // namespace
} // namespace qelm
