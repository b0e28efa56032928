/*
 * Checks the log list's measurements and texts: column positions, the strip of totals, row
 * heights, and what an entry shows for its kind. Fixed text metrics make the pixel values
 * repeatable. The height tests load one day through the fixture and then switch sections or
 * collapse nodes; hidden rows stay in the list with height 0. The entry tests need no view: they
 * fill an entry by hand and ask the row functions directly.
 */
#include "activityviews/log_list_header.h"
#include "driverviews/log_list_texts.h"
#include "evaluation/vehicle_day.h"
#include "tests/vehicleviews/veh_log_fixture.h"
#include "vehicleviews/veh_entry_rows.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::VehDay;

TEST(VehLogLayout, ColumnsFollowTheirTexts) {
    // The scope has to exist before the view, whose columns are measured from text widths.
    test::TFixedMetricsScope metrics;
    // The columns can be read without a parent, vehicle data or a paint.
    TVehLogList view(nullptr);
    const TVehLogColumns& k = view.Columns;
    EXPECT_EQ(k.DateRight, 165);
    EXPECT_EQ(k.DistanceRight, 267);
    EXPECT_EQ(k.DrivingRight, 369);
    EXPECT_EQ(k.BreakRight, 459);
    EXPECT_EQ(k.WorkRight, 549);
    EXPECT_EQ(k.AvailRight, 681);
    EXPECT_EQ(k.UnknownRight, 783);
    EXPECT_EQ(k.IconsX, 798);
    EXPECT_EQ(k.IconsRight, 924);
    const int xs[] = {k.TimeX, k.DurationX, k.ActivityX, k.KmX, k.SingleX, k.CardX, k.DetailsX};
    const int expected[] = {97, 161, 225, 329, 387, 481, 569};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(xs[i], expected[i]) << i;
    EXPECT_EQ(k.DetailsRight, 953);
    EXPECT_EQ(k.EditButtonX, 985);
    EXPECT_EQ(k.EditButtonRight, 999);
    EXPECT_EQ(k.DeleteButtonX, 1003);
    EXPECT_EQ(k.DeleteButtonRight, 1017);
    // Icon slots are 16 px apart and an icon takes 15 of them. Slot 1 covers 814 to 828, so 829
    // belongs to no icon, and 828 is the last pixel that still hits it.
    EXPECT_EQ(k.IconSlotAt(798 + 16 + 15), -1) << "the gap after an icon";
    EXPECT_EQ(k.IconSlotAt(798 + 16 + 14), 1);
}

TEST(VehLogLayout, StripShowsTheTotals) {
    test::TFixedMetricsScope metrics;
    TXeltLogListHeader strip(nullptr);
    strip.resize(900, 32);
    struct TCase {
        int Distance, Minutes;
        std::string DistanceText, TimeText;
    };
    // A distance of -1 means unknown and shows question marks. Hours are padded to three places,
    // run on past 24 (1500 minutes are 25:00) and take a fourth place when needed: 100000 / 60 is
    // 1666 hours and 40 minutes.
    for (const TCase& c : {TCase{0, 0, "0 km", "  0:00 h"}, TCase{-1, 1500, "??? km", " 25:00 h"},
                           TCase{1234567, 100000, "1,234,567 km", "1666:40 h"}}) {
        strip.SetTotals(c.Distance, c.Minutes, c.Minutes, c.Minutes, c.Minutes, c.Minutes);
        const QString text = test::WidgetText(strip);
        EXPECT_EQ(DistanceTotalText(strip.Distance), c.DistanceText);
        EXPECT_EQ(TimeTotalText(strip.UnknownTime), c.TimeText);
        // The distance text is also looked for in what the widget draws, so the values must get
        // from SetTotals to the screen.
        EXPECT_TRUE(text.contains(QString::fromStdString(c.DistanceText))) << text.toStdString();
    }
    const test::TPdfWord* distance = test::FindWord(test::WidgetWords(strip), "Distance");
    ASSERT_NE(distance, nullptr);
    // Right-aligned at 261 by the fixed metrics: "Distance" is 48 wide.
    EXPECT_NEAR(distance->Box.left(), 261 - 48, 2);
}

// Shares one day with activities in both slots. SetUp only adds the day; each test calls Load
// itself, so it can put in further entries beforehand.
class VehLogHeights : public ::testing::Test {
protected:
    test::TVehLogFixture F;
    int FDay = VehDay(2014, 3, 4);

    void SetUp() override {
        F.AddDay(FDay, {{0, 0}, {360, 3}, {630, 0}, {700, 2}, {800, 3}}, {{0, 0}, {300, 2}, {600, 1}});
    }
    // Adds up all rows from the first day row to the end of the list. This equals the day's height
    // only because the fixture holds a single day, and it needs a loaded view.
    int DayHeight() const {
        int height = 0;
        for (int i = F.RowOf("3"); i < int(F.View->Rows.size()); ++i)
            height += F.View->RowHeight(i);
        return height;
    }
};

TEST_F(VehLogHeights, ExpandedDayBySections) {
    F.Load();
    F.ExpandOnly(FDay);
    EXPECT_EQ(DayHeight(), 368);
    F.View->SetShowDiagrams(false);
    F.View->SetShowCoDrivers(false);
    // Diagrams and co-driver rows together make up 368 - 160 = 208 px of the open day.
    EXPECT_EQ(DayHeight(), 160);
    // The widget's own height must follow the switches and match the sum of its rows.
    EXPECT_EQ(F.View->height(), F.TopOf(int(F.View->Rows.size())));
}

TEST_F(VehLogHeights, CollapsedYearHidesItsMonthsAndDays) {
    F.Load();
    F.ExpandOnly(FDay);
    // Row keys start with "2" for the year, "1" for the month and "3" for the day.
    F.View->CollapseYear(F.RowOf("2"));
    EXPECT_EQ(F.View->RowHeight(F.RowOf("1")), 0);
    EXPECT_EQ(DayHeight(), 0);
    // What remains is the row of the year itself.
    EXPECT_EQ(F.View->height(), 32);
}

TEST_F(VehLogHeights, CoDriverOffHidesItsCardEventsAndComments) {
    TVehicleDay& day = *F.Details.DayOf(FDay);
    F.AddEntry(day, vekCardIn, 290, 0, true);
    F.AddEntry(day, vekComment, 400, 0, true);
    F.Load();
    F.ExpandOnly(FDay);
    // Counting starts at 0, so this is the fourth row with that prefix. The index stays usable
    // after the switch, because hidden rows keep their place.
    const int card = F.RowOf("|1", 3);
    EXPECT_EQ(F.View->RowHeight(card), 16);
    F.View->SetShowCoDrivers(false);
    EXPECT_EQ(F.View->RowHeight(card), 0);
    EXPECT_EQ(F.View->RowHeight(card + 1), 0);
}

TEST(VehEntryRows, HeightsByKind) {
    TVehLogSections sections;
    // Heights grow in steps of 16, one for each line of text. A control has 16 on its own, 32 with
    // control bits and 48 with a download period as well. A company address or name likewise adds
    // a line. Kinds without a row of their own, such as the end of an overspeeding, give 0.
    struct TCase {
        int Kind;
        double PeriodBegin, PeriodEnd;
        int ControlBits;
        std::string Address, Number, Company;
        int Height;
    };
    const TCase cases[] = {
        {vekControl, 0, 0, 0, "", "", "", 16},
        {vekControl, 0, 0, 3, "", "", "", 32},
        {vekControl, 41000, 41001, 3, "", "", "", 48},
        {vekLockIn, 0, 0, 0, "", "1234", "", 32},
        {vekLockOut, 0, 0, 0, "Street 1", "1234", "", 48},
        {vekDownload, 0, 0, 0, "", "DF123", "", 16},
        {vekDownload, 0, 0, 0, "", "DF123", "Fast Haulage", 32},
        {vekOverspeedBegin, 0, 0, 0, "", "", "", 32},
        {vekOverspeedEnd, 0, 0, 0, "", "", "", 0},
        {vekSpecificCondition, 0, 0, 0, "", "", "", 0},
    };
    for (const TCase& c : cases) {
        TVehicleEventData e;
        e.SetKind(std::uint8_t(c.Kind));
        e.DownloadPeriodBegin = c.PeriodBegin;
        e.DownloadPeriodEnd = c.PeriodEnd;
        e.ControlTypeBits = std::uint8_t(c.ControlBits);
        e.LockCompanyAddress = c.Address;
        // One table column feeds both card number fields, so lock and download cases can share it.
        e.LockCardNumber = c.Number;
        e.DownloadCardNumber = c.Number;
        e.DownloadCompanyName = c.Company;
        EXPECT_EQ(VehEntryHeight(e, sections, false), c.Height) << c.Kind;
    }
    TVehicleEventData event;
    event.SetKind(vekEventBegin);
    // The last argument asks for the co-driver slot.
    EXPECT_EQ(VehEntryHeight(event, sections, true), 0) << "events only in the driver slot";
    sections.Events = false;
    EXPECT_EQ(VehEntryHeight(event, sections, false), 0);
}

TEST(VehEntryRows, Texts) {
    struct TCase {
        int Kind, Seconds, Code;
        bool Shown;
        int Minutes;
        std::string Name;
    };
    // A break turns into a rest at 60 minutes. An event can show its duration even when it is 0
    // seconds, depending on its code; codes 5 and 52 here show none and lose the "begin" in their
    // name. An event's end shows no duration although it has 600 seconds.
    const TCase cases[] = {
        {vekRest, 59 * 60, 0, true, 59, "Break"},         {vekRest, 60 * 60, 0, true, 60, "Rest"},
        {vekEventBegin, 631, 1, true, 11, "Event begin"}, {vekEventBegin, 630, 1, true, 10, "Event begin"},
        {vekEventBegin, 0, 5, false, 0, "Event"},         {vekEventBegin, 0, 1, true, 0, "Event begin"},
        {vekFaultBegin, 0, 52, false, 0, "Fault"},        {vekEventEnd, 600, 1, false, 0, "Event end"},
    };
    for (const TCase& c : cases) {
        TVehicleEventData e;
        e.SetKind(std::uint8_t(c.Kind));
        e.DurationSeconds = c.Seconds;
        // Whole minutes only: 631 and 630 seconds both store 10. The shown 11 and 10 therefore
        // come from the seconds, 10.52 and 10.5 minutes, rounded.
        e.DurationMinutes = c.Seconds / 60;
        // Events and faults keep their code in separate fields; setting both lets one column serve
        // either kind.
        e.EventType = e.FaultType = std::uint8_t(c.Code);
        EXPECT_EQ(VehEntryDurationShown(e), c.Shown) << c.Name << c.Seconds;
        EXPECT_EQ(VehEntryShownMinutes(e), c.Minutes) << c.Name << c.Seconds;
        EXPECT_EQ(VehEntryName(e), c.Name) << c.Seconds;
    }
    TVehicleEventData control;
    control.SetKind(vekControl);
    // 3 sets the two lowest bits, and each contributes one name to the list.
    control.ControlTypeBits = 3;
    EXPECT_EQ(VehEntryDetails(control).front(), "Data from: Driver card, Vehicle unit");
    TVehicleEventData card;
    card.SetKind(vekCardIn);
    card.DriverSlotCard = "D19999";
    // A card number alone does not produce a holder text.
    EXPECT_EQ(CardHolderText(card, false), "");
}

TEST(VehEntryRows, KmColumnShowsOdometerReadingsCardOdometersAndDistances) {
    // The flag marks a midnight reading, and the moment fits it: 44000.0 is the start of a day,
    // 44000.5 is noon.
    const auto odometer = TVehicleEventData::CreateOdometer(123456, false, 44000.5);
    const auto midnight = TVehicleEventData::CreateOdometer(654321, true, 44000.0);
    TVehicleEventData card;
    card.SetKind(vekCardIn);
    card.Odometer = 2000;
    TVehicleEventData distance;
    distance.SetKind(vekDistance);
    // A distance entry keeps its value in a field of its own, yet appears in the same column as
    // the odometer readings.
    distance.Distance = 87;
    EXPECT_EQ(VehEntryKm(*odometer), 123456);
    EXPECT_EQ(VehEntryKm(*midnight), 654321);
    EXPECT_EQ(VehEntryKm(card), 2000);
    EXPECT_EQ(VehEntryKm(distance), 87);
}

TEST(VehEntryRows, ActivityFills) {
    // The same entry gains one flag after another, so the order of the checks matters. Being out
    // of scope gives a grey fill, a manual entry turns it white although OutOfScope is still set,
    // and selection overrides both.
    TVehicleEventData e;
    e.SetKind(vekDriving);
    e.IsActivity = true;
    EXPECT_FALSE(VehEntryLook(e, false, false).Filled);
    EXPECT_EQ(VehEntryLook(e, false, true).Background, SelectionFill);
    e.OutOfScope = true;
    EXPECT_EQ(VehEntryLook(e, false, false).Background, TColor(0xE1E7EB));
    EXPECT_FALSE(VehEntryLook(e, false, false).Holder);
    e.ManualEntry = true;
    EXPECT_EQ(VehEntryLook(e, false, false).Background, clWhite);
    EXPECT_EQ(VehEntryLook(e, false, true).Background, SelectionFill);
}

TEST(VehLogTexts, DayValues) {
    EXPECT_EQ(AverageSpeedText(300, 240), "75 km/h");
    // 3 km in 40 minutes is 4.5 km/h and shows as 4.
    EXPECT_EQ(AverageSpeedText(3, 40), "4 km/h");
    // 240 km in 120 minutes would be 120 km/h, for which the text stays empty.
    EXPECT_EQ(AverageSpeedText(240, 120), "");
    EXPECT_EQ(DaySharePercent(720), "50.00 %");
    // The full day is written without decimals, unlike the 50.00 % above.
    EXPECT_EQ(DaySharePercent(1440), "100 %");
}

} // namespace
} // namespace qelm
