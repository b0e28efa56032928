/*
 * Compares the markup built for the list's hints with exact expected strings, from faults, events
 * and controls to activities, downloads, company locks, overspeeding and card changes. The
 * builders take a minute of the day or an event record and return lines joined by <br>, leaving
 * out a line whose value is missing. One test passes a hint on to the label that displays it, to
 * see that foreign text is not taken for markup.
 */
#include "driverviews/hint_texts.h"

#include "archive/driver_data.h"
#include "controls/xelt_x_label.h"
#include "evaluation/driver_event.h"
#include "evaluation/vehicle_event.h"
#include "platform/rtl/date_time.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(HintTexts, BeginAndEndBuilders) {
    struct TCase {
        std::string Text;
        std::string Expected;
    };
    // Times are minutes of the day, 425 being 07:05, while durations are seconds, 3725 being
    // 1:02:05. A negative duration shows without its sign and a zero one drops the line. The 600
    // seconds given with event 5 and fault 64 do not appear. Unlisted codes still yield a text
    // with the number, and a null card holder leaves out the name.
    const TCase cases[] = {
        {FaultBeginHint(425, 9, 3725),
         "<c:clBlue>07:05</c> Fault begin: Motion data error (9)<br><t:30>Duration: <c:clBlue>1:02:05</c>"},
        {FaultBeginHint(425, 9, -3725),
         "<c:clBlue>07:05</c> Fault begin: Motion data error (9)<br><t:30>Duration: <c:clBlue>1:02:05</c>"},
        {FaultBeginHint(425, 9, 0), "<c:clBlue>07:05</c> Fault begin: Motion data error (9)"},
        {EventBeginHint(60, 5, 600), "<c:clBlue>01:00</c> Event: Card insertion while driving, (5)"},
        {FaultBeginHint(60, 64, 600), "<c:clBlue>01:00</c> Faults: Card fault (64)"},
        {EventEndHint(0, 200), "<c:clBlue>00:00</c> Event end: Vendor specific error code (200)"},
        {FaultEndHint(1439, 99), "<c:clBlue>23:59</c> Fault end: Unknown (99)"},
        {OutOfScopeBeginHint(61), "<c:clBlue>01:01</c> Event begin: Out of scope"},
        {FerryTrainHint(61), "<c:clBlue>01:01</c> Event: Ferry/train"},
        {ActivityDataMissingHint(), "Activity data missing"},
        {CountryHint(600, 13), "<c:clBlue>10:00</c> Germany"},
        {SlotCardInsertedHint(600, nullptr), "<c:clBlue>10:00</c> Card inserted"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.Text, c.Expected);
}

// A comment or a company name that looks like markup shows as typed: it neither changes the
// hint's look nor hides part of it.
TEST(HintTexts, TextOfUsersAndDownloadsShowsInTheHintLabelAsItIs) {
    // The colour tag is not closed, so if it were obeyed it would affect the text after it as
    // well.
    const std::string typed = "<b>M\u00fcller</b> & <c:clRed>S\u00f6hne<br>";
    TVehicleEventData download;
    download.StartMinute = 600;
    download.DownloadCompanyName = typed;
    QWidget parent;
    TXeltXLabel label(&parent);
    label.SetCaption(QString::fromUtf8(DownloadHint(download)));
    QString shown;
    for (const TPlacedText& placed : label.PlacedTexts()) {
        EXPECT_FALSE(placed.Font.IsBold()) << placed.Text.toStdString();
        EXPECT_NE(placed.Font.Color, clRed) << placed.Text.toStdString();
        shown += placed.Text;
    }
    // The blanks lie between the placed pieces.
    shown.remove(QChar(0x2060)).remove(' ');
    EXPECT_TRUE(shown.contains(QString::fromUtf8(typed).remove(' '))) << shown.toStdString();
    // The invisible word joiner after < keeps it from opening a tag without changing how the text
    // looks.
    EXPECT_EQ(HintLiteral("a<b"), "a<\u2060b");
}

TEST(HintTexts, ControlLines) {
    TDriverEventData control;
    control.StartMinute = 600;
    control.DownloadPeriodBegin = EncodeDate(2014, 3, 1);
    control.DownloadPeriodEnd = EncodeDate(2014, 3, 28);
    // The flags combine: 3 names two sources, listed with a comma, and 8 further down stands for
    // the display alone.
    control.ControlFlags = 3;
    control.ControlCardNation = 13;
    EXPECT_EQ(
        DriverControlHint(control),
        "<c:clBlue>10:00</c> <b>Control</b><br><t:30>Period: <c:clBlue>01.03.2014 - 28.03.2014</c><br><t:30>"
        "Data from: <c:clBlue>Driver card, Vehicle unit</c><br><t:30>Country: <c:clBlue>Germany</c>");
    // Without an end date the period line goes, even though the begin date is still set.
    control.DownloadPeriodEnd = 0;
    control.ControlFlags = 8;
    EXPECT_EQ(DriverControlHint(control), "<c:clBlue>10:00</c> <b>Control</b><br><t:30>Data from: "
                                          "<c:clBlue>Display</c><br><t:30>Country: <c:clBlue>Germany</c>");
    TVehicleEventData vehicle;
    vehicle.StartMinute = 600;
    // With no bits set there is no "Data from" line at all.
    vehicle.ControlTypeBits = 0;
    vehicle.ControlCardNation = 13;
    EXPECT_EQ(VehicleControlHint(vehicle),
              "<c:clBlue>10:00</c> <b>Control</b><br><t:30>Country: <c:clBlue>Germany</c>");
}

TEST(HintTexts, ActivityLines) {
    TDriverEventData driving;
    driving.Kind = dekDriving;
    driving.StartMinute = 480;
    // 480 + 270 = 750, which is 12:30. The hour has no leading zero here, unlike in the hints of
    // single events.
    driving.DurationMinutes = 270;
    EXPECT_EQ(DriverActivityHint(driving),
              "<b>Driving</b><br>Start: <c:clBlue>8:00</c><br>End: <c:clBlue>12:30</c>"
              "<br>Duration: <c:clBlue>4:30</c>");
    TVehicleEventData rest;
    rest.Kind = 0;
    rest.StartMinute = 1380;
    // 1380 + 60 = 1440, which must read 24:00 and not 0:00. Sixty minutes are also the shortest
    // length called rest here; 59 make it a break.
    rest.DurationMinutes = 60;
    EXPECT_EQ(VehicleActivityHint(rest),
              "<b>Rest</b><br>Start: <c:clBlue>23:00</c><br>End: <c:clBlue>24:00</c>"
              "<br>Duration: <c:clBlue>1:00</c>");
    rest.DurationMinutes = 59;
    EXPECT_TRUE(VehicleActivityHint(rest).starts_with("<b>Break</b>"));
    // A kind that is not an activity gives an empty hint.
    driving.Kind = dekEventBegin;
    EXPECT_EQ(DriverActivityHint(driving), "");
}

TEST(HintTexts, VehicleUnitRecords) {
    TVehicleEventData download;
    // With card number and company empty, the heading is the whole hint.
    download.StartMinute = 75;
    EXPECT_EQ(DownloadHint(download), "<c:clBlue>01:15</c> Download of vehicle unit data");
    download.DownloadCardNumber = "12345";
    // A nation code without a known sign shows as (?) in front of the number.
    download.DownloadCardNation = 0x40;
    download.DownloadCompanyName = "Fast \xC3\x9C";
    EXPECT_EQ(DownloadHint(download),
              "<c:clBlue>01:15</c> Download of vehicle unit data<br><t:30>Card number: "
              "<c:clBlue>(?) 12345</c><br><t:30>Company: <c:clBlue>Fast \xC3\x9C</c>");
    TVehicleEventData lock;
    lock.Kind = 12;
    lock.StartMinute = 75;
    lock.LockCompanyName = "Haulage";
    EXPECT_EQ(CompanyLockHint(lock), "<c:clBlue>01:15</c> <b>Company lock activated</b><br><t:30>Haulage");
    TVehicleEventData speeding;
    speeding.StartMinute = 75;
    speeding.MaxSpeed = 104;
    speeding.AverageSpeed = 96;
    // The same 75 reads as 0:01:15 here, in seconds, and as 01:15 for the start, in minutes.
    speeding.DurationSeconds = 75;
    EXPECT_EQ(OverspeedingHint(speeding),
              "<c:clBlue>01:15</c> <b>Overspeeding</b><br><t:30>Maximum: <c:clBlue>104 "
              "km/h</c><br><t:30>Average: <c:clBlue>96 km/h</c><br><t:30>Duration: "
              "<c:clBlue>0:01:15</c>");
    TDriverData holder("013_X");
    holder.FirstNames = "Jana";
    holder.Surname = "Novak";
    EXPECT_EQ(SlotCardRemovedHint(75, &holder), "<c:clBlue>01:15</c> Card removed: <c:clBlue>Jana Novak</c>");
}

TEST(HintTexts, LinesJoinedWithoutALeadingBreak) {
    std::string text;
    AppendHintLine(text, "a");
    AppendHintLine(text, "b");
    EXPECT_EQ(FinishHint(text), "a<br>b");
    // Finishing a text without lines leaves it empty, so no stray break is shown.
    EXPECT_EQ(FinishHint(""), "");
}

} // namespace
} // namespace qelm
