/*
 * Checks that a day key behaves like the text it was made from when it is compared, copied, moved
 * or extended, and that the helpers build keys from a date, a time and a code. Entries are kept in
 * the order of these keys, so a key that sorted differently from its text would put a day out of
 * order.
 */
#include "evaluation/day_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qelm {
namespace {

const std::string EntryKey = "201403050000001000";
// A comment filed after an entry of an older model's key form: longer than the room in the entry.
const std::string LongKey = EntryKey + "ABCDEFGHIJ" + "00003";

// The lengths are 0, 1, 18, 23, 23, 24, 33 and 34 characters, on both sides of the room in the
// entry; some texts are the beginning of others.
const std::vector<std::string> Texts = {
    "", "2", EntryKey, EntryKey + "00003", std::string(23, '9'), std::string(24, '9'), LongKey, LongKey + "1",
};

TEST(DayKey, OrdersLikeItsText) {
    for (const std::string& a : Texts)
        for (const std::string& b : Texts) {
            EXPECT_EQ(TDayKey(a) < TDayKey(b), a < b) << a << " / " << b;
            EXPECT_EQ(TDayKey(a) == TDayKey(b), a == b) << a << " / " << b;
        }
}

TEST(DayKey, CopiesMovesAndJoinsKeepTheText) {
    for (const std::string& text : Texts) {
        const TDayKey key(text);
        TDayKey copy = key;
        const TDayKey moved = std::move(copy);
        // Assigning to the key just moved from shows that it can be used again.
        copy = key;
        EXPECT_EQ(std::string(moved), text);
        EXPECT_EQ(std::string(copy), text);
        for (const char* tail : {"", "0", "00003"})
            EXPECT_EQ(std::string(key + tail), text + tail) << text << " + " << tail;
    }
}

TEST(DayKey, MadeFromDateTimeAndCode) {
    const double moment = 41703 + (8 * 3600 + 15 * 60 + 42) / 86400.0; // 2014-03-05 08:15:42
    EXPECT_EQ(MomentKey(moment, "0020"), "201403050815420020");
    // The minute key sets the seconds to 00, so the 42 seconds are lost.
    EXPECT_EQ(MinuteKey(moment, "0013"), "201403050815000013");
    // Second 86399 is the last of the day, 23:59:59.
    EXPECT_EQ(SecondKey(41703, 86399), "20140305235959");
    EXPECT_EQ(DateText(41703), "20140305");
    EXPECT_EQ(DateText(41703.75), "20140305");
}

} // namespace
} // namespace qelm
