/*
 * Sets pairs of date and time format numbers, applies them and compares the five format strings
 * that result.
 */
#include "mainwindow/date_time_formats.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

namespace qelm {
namespace {

class DateTimeFormats : public test::TConfigSandbox {
protected:
    void TearDown() override {
        // The settings are released while the sandbox they were made in is still set up.
        Settings.reset();
        TConfigSandbox::TearDown();
    }
};

TEST_F(DateTimeFormats, DateAndClockFollowTheSettings) {
    // The date number picks the order and the separator, and the time number adds A/P. With time
    // format 1 the date and time without seconds still has no A/P, while the other three with a
    // time do.
    struct TCase {
        int DateFormat, TimeFormat;
        const char *Date, *DateTime, *DateTimeSec, *Time, *TimeSec;
    } const cases[] = {
        {0, 0, R"(dd"."mm"."yyyy)", R"(dd"."mm"."yyyy - hh:nn)", R"(dd"."mm"."yyyy - hh:nn:ss)", "hh:nn",
         "hh:nn:ss"},
        {1, 0, R"(dd"/"mm"/"yyyy)", R"(dd"/"mm"/"yyyy - hh:nn)", R"(dd"/"mm"/"yyyy - hh:nn:ss)", "hh:nn",
         "hh:nn:ss"},
        {2, 1, R"(yyyy"-"mm"-"dd)", R"(yyyy"-"mm"-"dd - hh:nn)", R"(yyyy"-"mm"-"dd - hh:nn:ss A/P)",
         "hh:nn A/P", "hh:nn:ss A/P"},
        {3, 1, R"(mm"/"dd"/"yyyy)", R"(mm"/"dd"/"yyyy - hh:nn)", R"(mm"/"dd"/"yyyy - hh:nn:ss A/P)",
         "hh:nn A/P", "hh:nn:ss A/P"},
        {0, 1, R"(dd"."mm"."yyyy)", R"(dd"."mm"."yyyy - hh:nn)", R"(dd"."mm"."yyyy - hh:nn:ss A/P)",
         "hh:nn A/P", "hh:nn:ss A/P"},
    };
    Settings = std::make_unique<TZeqAppSettings>();
    for (const TCase& c : cases) {
        Settings->DateFormat = c.DateFormat;
        Settings->TimeFormat = c.TimeFormat;
        // The format strings are shared and change only through this call, so it has to follow
        // each change of the settings. The last case returns to date format 0 and so shows that
        // nothing of the case before remains.
        ApplyDateTimeFormats();
        const std::string where =
            "DateFormat " + std::to_string(c.DateFormat) + ", TimeFormat " + std::to_string(c.TimeFormat);
        EXPECT_EQ(DateFormatText, c.Date) << where;
        EXPECT_EQ(DateTimeFormatText, c.DateTime) << where;
        EXPECT_EQ(DateTimeSecFormat, c.DateTimeSec) << where;
        EXPECT_EQ(TimeFormatText, c.Time) << where;
        EXPECT_EQ(TimeSecFormat, c.TimeSec) << where;
    }
}

} // namespace
} // namespace qelm
