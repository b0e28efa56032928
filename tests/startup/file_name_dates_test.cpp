#include "startup/tacho_time.h"

#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

#include <string>

namespace qelm {
namespace {

TEST(FileNameDates, DownloadDateFromTheNamingSchemesAndFromSearches) {
    const double march4 = EncodeDate(2015, 3, 4);
    const struct {
        const char* Name;
        double Date;
    } cases[] = {
        // The "C_" scheme with a three-letter nation: its fixed place wins over the "C_20" search.
        {"C_2000000012345600_DEU_20150304_1230.TGD", march4},
        // A one-letter nation moves the date off the fixed place; the "_20" search finds it.
        {"C_1234567890123456_D_20150304_1230.TGD", march4},
        {"DEU12345678901234150304.C1B", march4},
        {"c_20150304_driver.ddd", march4},
        {"xCR_20150304.ddd", march4},
        {"Driver_2015-03-04_x.ddd", march4},
        {"Fleet_2019_Driver_20150304.ddd", march4},
        {"Driver 2015-03-04.ddd", march4},
        {"Driver 2015-03-04 x_20.ddd", march4}, // too little after the "_20": the blank's date
        {"Driver_2015.ddd 2015.03.04", 0},      // eight characters after the "_20", if no date
        {"Driver 2015-03-4x.ddd", 0},
        {"C_20041231_x.DDD", 0},
        {"C_20150230_x.DDD", 0},
        {"C_2000000012345600_D_20150304_1230.TGD", 0}, // "C_20" found, but its date is no date
        {"C_2015.DD", 0},
        {"nothing_here.ddd", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateFromArchiveFileName(c.Name), c.Date) << c.Name;
}

TEST(FileNameDates, DownloadDatesAfterTodayAreRefused) {
    const double today = Date();
    const std::string todayText = FormatDateTime("yyyymmdd", today);
    const std::string tomorrowText = FormatDateTime("yyyymmdd", today + 1);
    EXPECT_EQ(DateFromArchiveFileName("C_" + todayText + "_x.DDD"), today);
    EXPECT_EQ(DateFromArchiveFileName("C_" + tomorrowText + "_x.DDD"), 0);
}

TEST(FileNameDates, DateTimeAfterTheLastYearMarker) {
    const double march4 = EncodeDate(2015, 3, 4);
    const struct {
        const char* Name;
        double Value;
    } cases[] = {
        {"Name_20150304_1230_.ddd", march4 + EncodeTime(12, 30, 0, 0)},
        {"Name 2015-03-04 09-05.ddd", march4 + EncodeTime(9, 5, 0, 0)},
        {"Name_201503041230.ddd", march4 + EncodeTime(12, 30, 0, 0)},
        {"Name_2015-3-4 9-05.ddd", march4 + EncodeTime(9, 5, 0, 0)},
        {"Name-2015_03_04_23_5x9.ddd", march4 + EncodeTime(23, 59, 0, 0)},
        {"Old_2010-01-01_Name_20150304_1230_.ddd", march4 + EncodeTime(12, 30, 0, 0)},
        {"Name_20150304_1230", march4 + EncodeTime(12, 30, 0, 0)},
        {"Name_201523041230.ddd", 0}, // a month cannot start with 2 when run together
        {"Name_20150304_12.ddd", 0},  // ends before the minute
        {"Name_2015-3-4 9-5.ddd", 0}, // no second minute digit
        {"Name_20150230_1230_.ddd", 0},
        {"Name_2015030412", 0}, // too short after the marker
        {"Name.ddd", 0},
        {"Name_20x50304_1230_.ddd", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeFromFileName(c.Name), c.Value) << c.Name;
}

TEST(FileNameDates, LastPosCountsFromOne) {
    EXPECT_EQ(LastPos("ab", "xabyab"), 5);
    EXPECT_EQ(LastPos("abc", "abc"), 1);
    EXPECT_EQ(LastPos("q", "abc"), 0);
    EXPECT_EQ(LastPos("ab", ""), 0);
    EXPECT_EQ(LastPos("", "abc"), 0);
}

} // namespace
} // namespace qelm
