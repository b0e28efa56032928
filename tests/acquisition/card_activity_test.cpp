/*
 * Exercises the walk through a card's cyclic activity buffer and the first and last dates derived
 * from it. The images start with two 2-byte pointers, oldest and newest, followed by the ring, so
 * a record at ring position p begins at byte p + 4. The tests then bend single bytes to force
 * wrap-around, overwritten records, unusable pointers and impossible lengths. A date of 0 stands
 * for no date.
 */
#include "acquisition/card_activity.h"

#include "tests/acquisition/card_images.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qelm {
namespace {

using rawimage::ActivityData;
using rawimage::ApplicationIdentification;
using rawimage::Put;
using rawimage::TBytes;
using rawimage::TCardDay;
using rawimage::TimeReal;

// Drops the time of day, because the dates under test are whole days.
double Day(int year, int month, int day) {
    return std::floor(rawimage::DateTimeOf(TimeReal(year, month, day)));
}

// Consecutive days from 1 March 2025. A record takes 12 + 2 × changes bytes: 18 with the default
// three changes, 20 with four.
std::vector<TCardDay> Days(int count, int changes = 3) {
    std::vector<TCardDay> days;
    for (int i = 0; i < count; ++i)
        days.push_back({TimeReal(2025, 3, 1 + i), std::vector<std::uint16_t>(changes, 0x1800)});
    return days;
}

TEST(CardActivity, WalksARecordWhoseHeaderIsSplitAtTheBufferEnd) {
    // 18-byte records from 5 before the end of a 100-byte buffer: the header wraps 5 + 7.
    const TBytes activity = ActivityData(100, 95, Days(2));
    TCardActivityRecord record;
    int position = 95;
    // The limit 104 is the 100-byte ring plus the 4 pointer bytes. The position moves on to 95 +
    // 18 − 100 = 13, where the second day starts.
    ASSERT_TRUE(NextCardActivityRecord(activity, 104, record, position, 95, false));
    EXPECT_EQ(record.PreviousLength, 0);
    EXPECT_EQ(record.Length, 18);
    EXPECT_EQ(record.Bytes[4], 0x67); // date bytes read from the buffer's start
    EXPECT_EQ(record.Bytes[16], 0x18);
    EXPECT_EQ(position, 13);
    ASSERT_TRUE(NextCardActivityRecord(activity, 104, record, position, 95, false));
    EXPECT_EQ(record.PreviousLength, 18);
    EXPECT_EQ(position, 31);

    int back = 13;
    // Going backward, the step is the previous length stored in the record at 13, not that
    // record's own length.
    ASSERT_TRUE(NextCardActivityRecord(activity, 104, record, back, 13, true));
    EXPECT_EQ(back, 95); // 13 − 18 wraps round to the end
    EXPECT_EQ(CardActivityFirstDate(ApplicationIdentification(100), activity), Day(2025, 3, 1));
    EXPECT_EQ(CardActivityLastDate(ApplicationIdentification(100), activity), Day(2025, 3, 2));
}

TEST(CardActivity, FullBufferWhoseOldestRecordFollowsTheNewestGivesBothDates) {
    // Seven 20-byte days in a 120-byte ring: the oldest has been written over.
    const TBytes all = ActivityData(120, 0, Days(7, 4));
    // Seven days need 140 bytes, so the seventh lands on position 0, over the first. The newest
    // pointer is then 0, and the oldest has to be moved to 20 by hand.
    TBytes activity = all;
    activity[0] = 0, activity[1] = 20; // oldest: the second day
    EXPECT_EQ(CardActivityFirstDate(ApplicationIdentification(120), activity), Day(2025, 3, 2));
    EXPECT_EQ(CardActivityLastDate(ApplicationIdentification(120), activity), Day(2025, 3, 7));
}

TEST(CardActivity, NewestPointerOutsideTheBufferWalksForwardFromTheOldest) {
    // The days lie at 0, 18, 36 and 54. Behind them the ring is zero, and a record of length 0 is
    // refused, which ends the forward walk on the fourth day.
    TBytes activity = ActivityData(200, 0, Days(4));
    activity[2] = 0xFF; // newest pointer far beyond B + 4
    EXPECT_EQ(CardActivityLastDate(ApplicationIdentification(200), activity), Day(2025, 3, 4));
    TBytes oldestOutside = ActivityData(200, 0, Days(4));
    // With the oldest pointer unusable, the walk runs backward from 54 to the record whose
    // previous length is 0.
    oldestOutside[0] = 0xFF;
    EXPECT_EQ(CardActivityFirstDate(ApplicationIdentification(200), oldestOutside), Day(2025, 3, 1));
}

TEST(CardActivity, RefusesRecordsOfImpossibleLength) {
    for (std::uint16_t length : {0, 11, 2895, 0xFFFF}) {
        TBytes activity = ActivityData(3000, 0, Days(1));
        // Bytes 6 and 7 hold the first record's own length, after the 4 pointer bytes and its
        // 2-byte previous length. 11 is one less than the fixed part of a record; 2895 would still
        // fit into the 3000-byte ring, so its refusal does not come from the ring's size.
        activity[6] = static_cast<std::uint8_t>(length >> 8);
        activity[7] = static_cast<std::uint8_t>(length);
        TCardActivityRecord record;
        int position = 0;
        EXPECT_FALSE(NextCardActivityRecord(activity, 3004, record, position, 0, false)) << length;
    }
}

TEST(CardActivity, BrokenGeometryGivesNoDateAndNeverDivides) {
    const TBytes activity = ActivityData(200, 0, Days(2));
    struct TCase {
        const char* Name;
        TBytes Application;
        TBytes Activity;
    };
    const TCase cases[] = {
        {"buffer length 0", ApplicationIdentification(0), activity},
        {"buffer beyond the standard", ApplicationIdentification(13777), activity},
        {"buffer longer than the EF", ApplicationIdentification(300), activity},
        {"EF without pointers", ApplicationIdentification(200), TBytes{0}},
        {"application EF cut short", TBytes{1, 0, 0}, activity},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CardActivityFirstDate(c.Application, c.Activity), 0) << c.Name;
        EXPECT_EQ(CardActivityLastDate(c.Application, c.Activity), 0) << c.Name;
    }
    TCardActivityRecord record;
    int position = 0;
    // A limit of 4 leaves room for the pointers and no ring; 205 is one more than the 204 bytes of
    // the image.
    EXPECT_FALSE(NextCardActivityRecord(activity, 4, record, position, 0, false));
    EXPECT_FALSE(NextCardActivityRecord(activity, 205, record, position, 0, false));
}

TEST(CardActivity, WalksEndOnARingThatClosesOnItself) {
    // Every record claims a predecessor, so the backward walk never meets a first record.
    TBytes ring;
    for (int i = 0; i < 10; ++i) {
        Put(ring, 20, 2);
        Put(ring, 20, 2);
        Put(ring, TimeReal(2025, 4, 1 + i), 4);
        Put(ring, 0, 6);
        Put(ring, 0, 6); // counter, distance and four change words
    }
    TBytes activity;
    Put(activity, 0xFFFF, 2); // both pointers outside: both dates come from walks
    Put(activity, 180, 2);
    rawimage::Append(activity, ring);
    // The newest record is at 180. Nine steps back reach 0, and a tenth would wrap round to 180
    // again, so the walk has to notice that it has come full circle.
    EXPECT_EQ(CardActivityFirstDate(ApplicationIdentification(200), activity), Day(2025, 4, 1));
    activity[0] = 0, activity[1] = 0, activity[2] = 0xFF;
    // Now the oldest pointer is 0 and the newest is outside, so the walk runs forward to 180, from
    // where the next step would lead back to 0.
    EXPECT_EQ(CardActivityLastDate(ApplicationIdentification(200), activity), Day(2025, 4, 10));
}

} // namespace
} // namespace qelm
