/*
 * Checks that ApplyDateTimeFormats derives nine global format texts from the DateFormat and
 * TimeFormat settings. Each row of the table is applied with both clocks, ten runs in all, and
 * each run must overwrite the results of the one before.
 */
#include "mainwindow/frame/date_time_formats.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

namespace qelm {
namespace {

class DateTimeFormats : public test::TConfigSandbox {
protected:
    void TearDown() override {
        // Settings is a global and is dropped before the sandbox beneath it goes.
        Settings.reset();
        TConfigSandbox::TearDown();
    }
};

TEST_F(DateTimeFormats, AllNineSlotsFollowDateFormatAndClock) {
    // Row 7 expects the same texts as row 0, the dotted date. These two rows also repeat the
    // 24-hour text in the last column, so the dotted date never gets "A/P". ShortDate writes
    // months as "MM", the other columns as "mm".
    struct TCase {
        int DateFormat;
        const char *Date, *ShortDate, *DateTime, *DateTimeNoDash, *DateTimeSec24, *DateTimeSec12;
    } const cases[] = {
        {0, R"(dd"."mm"."yyyy)", "dd.MM.yyyy", R"(dd"."mm"."yyyy - hh:nn)", R"(dd"."mm"."yyyy hh:nn)",
         R"(dd"."mm"."yyyy - hh:nn:ss)", R"(dd"."mm"."yyyy - hh:nn:ss)"},
        {1, R"(dd"/"mm"/"yyyy)", "dd/MM/yyyy", R"(dd"/"mm"/"yyyy - hh:nn)", R"(dd"/"mm"/"yyyy hh:nn)",
         R"(dd"/"mm"/"yyyy - hh:nn:ss)", R"(dd"/"mm"/"yyyy - hh:nn:ss A/P)"},
        {2, R"(yyyy"-"mm"-"dd)", "yyyy-MM-dd", R"(yyyy"-"mm"-"dd - hh:nn)", R"(yyyy"-"mm"-"dd hh:nn)",
         R"(yyyy"-"mm"-"dd - hh:nn:ss)", R"(yyyy"-"mm"-"dd - hh:nn:ss A/P)"},
        {3, R"(mm"/"dd"/"yyyy)", "MM/dd/yyyy", R"(mm"/"dd"/"yyyy - hh:nn)", R"(mm"/"dd"/"yyyy hh:nn)",
         R"(mm"/"dd"/"yyyy - hh:nn:ss)", R"(mm"/"dd"/"yyyy - hh:nn:ss A/P)"},
        {7, R"(dd"."mm"."yyyy)", "dd.MM.yyyy", R"(dd"."mm"."yyyy - hh:nn)", R"(dd"."mm"."yyyy hh:nn)",
         R"(dd"."mm"."yyyy - hh:nn:ss)", R"(dd"."mm"."yyyy - hh:nn:ss)"},
    };
    Settings = std::make_unique<TZeqAppSettings>();
    for (const TCase& c : cases)
        for (const int clock : {0, 1}) {
            Settings->DateFormat = c.DateFormat;
            Settings->TimeFormat = clock;
            ApplyDateTimeFormats();
            const std::string where =
                "DateFormat " + std::to_string(c.DateFormat) + ", TimeFormat " + std::to_string(clock);
            EXPECT_EQ(DateFormatText, c.Date) << where;
            EXPECT_EQ(ShortDatePattern, c.ShortDate) << where;
            EXPECT_EQ(SortableDateFormat, "yyyy-mm-dd") << where;
            EXPECT_EQ(DateTimeFormatText, c.DateTime) << where;
            EXPECT_EQ(DateTimeNoDashFormat, c.DateTimeNoDash) << where;
            // Of the texts with date and time, only the one with seconds follows the clock:
            // DateFormat 1 with clock 1 ends in "A/P", while DateTime stays at "hh:nn".
            EXPECT_EQ(DateTimeSecFormat, clock ? c.DateTimeSec12 : c.DateTimeSec24) << where;
            // The pure time texts follow the clock for every date format, even 0 and 7.
            EXPECT_EQ(TimeSecFormat, clock ? "hh:nn:ss A/P" : "hh:nn:ss") << where;
            EXPECT_EQ(TimeFormatText, clock ? "hh:nn A/P" : "hh:nn") << where;
            EXPECT_EQ(TimeFormatText2, clock ? "hh:nn A/P" : "hh:nn") << where;
        }
}

} // namespace
} // namespace qelm
