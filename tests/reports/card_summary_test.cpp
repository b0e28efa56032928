/*
 * Prints the card summary of one driver to a PDF and checks the text, colours and geometry that
 * come out. SetUp fills the driver, the job and three weeks of activities; a test then changes the
 * job, the profile or the day entries and prints again, because the checks read the pages of the
 * last print. Positions are in tenths of a millimetre on a landscape page. In the model, start
 * times are minutes of the day, durations are seconds, and dates are day numbers with the time as
 * a fraction.
 */
#include "archive/profiles_data.h"
#include "archive/vehicle_data.h"
#include "evaluation/driver_details.h"
#include "platform/rtl/date_time.h"
#include "reports/card_summary.h"
#include "reports/print_form.h"
#include "reports/report_page.h"
#include "startup/look_values.h"
#include "tests/controls/render.h"
#include "tests/reports/report_pdf_fixture.h"
#include <QRegularExpression>
#include <cstdlib>
#include <gtest/gtest.h>

namespace qelm {
namespace {

const int Sunday = int(EncodeDate(2015, 1, 11));
const double ReadTime = Sunday + 18.5 / 24;

class CardSummary : public test::TReportPdfFixture {
protected:
    void SetUp() override {
        TReportPdfFixture::SetUp();
        Orientation = 1;
        TDriverData& driver = AddDriver("D1", "Doe", "John");
        driver.CardNumber = "DF00001234567890";
        driver.SetCardExpiry(EncodeDate(2019, 4, 30));
        Job.Drivers.Add("D1");
        Job.ReportKey = "CrdOvv";
        Job.ReferenceDate = ReadTime;
        // A fixed current time, 1 February 2015 at 06:00. It differs from ReadTime, so a test can
        // tell which of the two was printed.
        Job.OnGetTime = [] { return EncodeDate(2015, 2, 1) + 0.25; };
        FillWeeks();
    }

    // An hour of work every day of the three weeks, two hours of driving on the last.
    void FillWeeks() {
        // Drops what a test has added before, so that a second call starts from the same three
        // weeks. The profile pointer goes with the old details and has to be set again.
        DetailsByKey.clear();
        Details("D1").Profile = &Profile;
        for (int day = Sunday - 20; day <= Sunday; ++day)
            AddActivity(Day("D1", day), dekWork, 480, 3600);
        // Runs from 10:00 to 12:00, after the hour of work at 08:00, which makes 12:00 the end of
        // the last activity.
        AddActivity(Day("D1", Sunday), dekDriving, 600, 2 * 3600);
        // The card days count from FirstDayNumber, unlike the plain day numbers used elsewhere
        // here, so both ends need the subtraction.
        Details("D1").FirstCardDay = Sunday - 20 - FirstDayNumber;
        Details("D1").LastCardDay = Sunday - FirstDayNumber;
    }

    // The entry lasts one hour and prints as 1:00. It is returned by reference so that a caller
    // can still change its group before printing.
    TDriverEventData& AddInfringement(int day, int minute, int type = 6) {
        TDriverEventData& e = Add(Day("D1", day), dekInfringement, minute, 3600);
        e.InfringementType = std::uint8_t(type);
        e.InfringementGroup = 1;
        e.InfringementSeverity = 2;
        return e;
    }

    // Runs of the colour down a column of the page: their top rows and heights.
    std::vector<std::pair<int, int>> Runs(int x, TColor color, int page = 1) const {
        const QImage image = Page(page);
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < image.height(); ++y)
            if (test::PixelAt(image, x, y) == color) {
                // The last run ends just above row y when its top plus its height equals y. With a
                // run of {260, 3}, row 263 makes it {260, 4}, while row 265 would start a new run
                // {265, 1}.
                if (!runs.empty() && runs.back().first + runs.back().second == y)
                    ++runs.back().second;
                else
                    runs.push_back({y, 1});
            }
        return runs;
    }

    // The details keep a pointer to this profile, so a changed field takes effect at the next
    // Print.
    TProfilesData Profile;
};

TEST_F(CardSummary, PageGeometry) {
    Print();
    ASSERT_EQ(Pages(), 1);
    const QImage page = Page();
    EXPECT_EQ(page.width(), 2970);
    EXPECT_EQ(test::BoundsOf(page, 0xEEDEDE), QRect(QPoint(200, 100), QPoint(2819, 222)));
    EXPECT_NEAR(Word("(Time").Box.top(), 228, 3);
    // Beside the texts of the calendar's header and of the table's clause heading.
    const auto calendar = Runs(1800, Silver), table = Runs(2700, Silver);
    // front() and back() below are undefined on an empty vector, so the test has to stop here if a
    // column holds no silver.
    ASSERT_FALSE(calendar.empty());
    ASSERT_FALSE(table.empty());
    // Silver inside the boxes' grey outlines of 2 units.
    EXPECT_EQ(calendar.front(), std::pair(260, 42));
    EXPECT_EQ(table.back(), std::pair(1208, 42));
    EXPECT_EQ(test::PixelAt(page, 1800, 258), clGray);
    EXPECT_EQ(test::PixelAt(page, 2700, 1206), clGray);
    EXPECT_EQ(PageText().find("Company"), std::string::npos);
    EXPECT_TRUE(FPreview->PrintJobTitle.starts_with("Card data summary - Doe John"));
}

TEST_F(CardSummary, ThreeWeeksUpToTheSundayOfTheReference) {
    Print();
    EXPECT_NE(LineWith({"22.12.2014 Mo"}), "");
    EXPECT_NE(LineWith({"11.01.2015 Su"}), "");
    EXPECT_EQ(LineWith({"12.01.2015"}), "");
    const std::string text = PageText();
    for (const char* week : {"Wk 52 ", "Wk 1 ", "Wk 52 + 1", "Wk 1 + 2", "Total"})
        EXPECT_NE(text.find(week), std::string::npos) << week;
    // The last week has seven days with an hour of work each and the only two hours of driving.
    // Over the three weeks the work adds up to 21:00 and the driving stays at 2:00.
    EXPECT_NE(LineWith({"Wk 2", "2:00", "7:00"}), "");
    EXPECT_NE(LineWith({"Total", "2:00", "21:00"}), "");
    // Rows of 4 mm below the 46 high header at 258; Sundays are the seventh row of each week.
    const int dateCellX = 200 + 46 + 4;
    // 258 + 46 is the top of the first row, 6 * 40 skips Monday to Saturday, and 20 leads to the
    // middle of the row, so y is 564. The Saturday is probed at 524 and the third Sunday at 1124.
    EXPECT_EQ(test::PixelAt(Page(), dateCellX, 258 + 46 + 6 * 40 + 20), TColor(0xDFDFF7));
    EXPECT_EQ(test::PixelAt(Page(), dateCellX, 258 + 46 + 5 * 40 + 20), clWhite);
    EXPECT_EQ(test::PixelAt(Page(), dateCellX, 258 + 46 + 20 * 40 + 20), TColor(0xDFDFF7));
}

TEST_F(CardSummary, HeaderShowsTheCardAndTheReadingMoments) {
    AddBranch("B1", "");
    DriversTable->Find("D1")->SetCompany("B1");
    Print();
    EXPECT_NE(LineWith({"Birth date:", "17.05.1970", "Driver card:", "DF00001234567890",
                        "Card read:", "11.01.2015 - 18:30"}),
              "");
    // The latest next reading lies 28 days after the reading, at the same time of day.
    EXPECT_NE(LineWith({"Valid to:", "30.04.2019", "Next card reading latest:", "08.02.2015 - 18:30"}), "");
    EXPECT_EQ(PageText().find("Company"), std::string::npos);
    EXPECT_EQ(Job.GetPrintDate(), ReadTime);
}

TEST_F(CardSummary, ThroughThePrintFormTheFooterCarriesTheReadingMoment) {
    // Points CUPS at a socket that does not exist, so PrintDirect fails. The pages are built all
    // the same and are saved from the form's preview below.
    setenv("CUPS_SERVER", (FDir / "missing" / "cups.sock").c_str(), 1);
    TPrintForm form;
    form.OnBuildPages = [&](TPrintPreview& preview) { Job.BuildPages(preview); };
    form.OnGetPrintDate = [&] { return Job.GetPrintDate(); };
    EXPECT_FALSE(form.PrintDirect(nullptr, "Nowhere", 1));
    unsetenv("CUPS_SERVER");
    ASSERT_EQ(form.PrintPreview->TotalPages(), 1);
    ASSERT_TRUE(form.PrintPreview->SaveToPdf(QString::fromStdString(FPdf.string()), 1, 1));
    QStringList footer;
    // The reading moment also stands in the header, so only words below 1990 count as footer.
    for (const test::TPdfWord& w : test::PdfWords(FPdf, 1))
        if (w.Box.top() > 1990)
            footer << w.Text;
    EXPECT_TRUE(footer.join(' ').contains("2015-01-11")) << footer.join(' ').toStdString();
    EXPECT_TRUE(footer.join(' ').contains("18:30")) << footer.join(' ').toStdString();
    EXPECT_EQ(test::PdfTitle(FPdf).rfind("Card data summary - ", 0), 0u);
}

TEST_F(CardSummary, DrvOvvTakesTheEndOfTheLastActivityAndRestoresTheReference) {
    Job.ReportKey = "DrvOvv";
    // With no reference date and OverviewAtNow off, the summary is drawn for the end of the last
    // activity. Once it is printed, the job must again hold the 0 set here.
    Job.ReferenceDate = 0;
    Job.OverviewAtNow = false;
    Details("D1").RestTimes->ExtendedDrivesTaken = 7;
    Print();
    EXPECT_NE(LineWith({"Card read:", "11.01.2015 - 12:00"}), "");
    EXPECT_EQ(Job.ReferenceDate, 0);
    EXPECT_EQ(Job.GetPrintDate(), EncodeDate(2015, 2, 1) + 0.25);
    EXPECT_EQ(Details("D1").RestTimes->ExtendedDrivesTaken, 7);
    Job.OverviewAtNow = true;
    Print();
    EXPECT_NE(LineWith({"Card read:", "01.02.2015 - 06:00"}), "");
}

TEST_F(CardSummary, TakenCountsTurnRedAboveTheirLimits) {
    TRestTimesData rest(&Profile);
    auto draw = [&](int extended, int reduced) {
        rest.ExtendedDrivesTaken = extended;
        rest.ReducedRestsTaken = reduced;
        // The remaining times go on a second page, where their digits can be looked up without
        // hitting the figures of the calendar.
        PrintWith([&](TPrintPreview& preview) {
            TCardSummary s(Job, preview);
            s.DrawDrvOvv(*DriversTable->Find("D1"), "", false, ReadTime, Details("D1"));
            preview.NewPage();
            s.DrawRemainingTimes(300, rest);
        });
    };
    // Three extended drives exceed the limit of two, and four reduced rests the limit of three.
    // What remains stops at 0 instead of turning negative. Counts equal to the limits, drawn next,
    // stay black.
    draw(3, 4);
    EXPECT_NE(LineWith({"Taken", "3", "Remaining", "0"}, 2), "");
    EXPECT_NE(LineWith({"Taken", "4", "Remaining", "0"}, 2), "");
    EXPECT_EQ(InkOf("3", 2), 'r');
    EXPECT_EQ(InkOf("4", 2), 'r');
    draw(2, 3);
    EXPECT_EQ(InkOf("2", 2), 'k');
    EXPECT_EQ(InkOf("3", 2), 'k');
}

TEST_F(CardSummary, LastVehiclesNewestFirst) {
    auto vehicle = std::make_unique<TVehicleData>("V1");
    vehicle->Nation = 13;
    vehicle->Registration = "B-QL 3003";
    VehiclesTable->Add(std::move(vehicle));
    DriversTable->Find("D1")->Vehicles = {{"V1", std::int64_t(Sunday - 3) * 1440 + 600}};
    Print();
    const std::vector<std::string> lines = Lines();
    const auto title = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.find("Last vehicles") != l.npos; });
    ASSERT_NE(title, lines.end());
    ASSERT_NE(title + 1, lines.end());
    EXPECT_TRUE(QRegularExpression("08\\.01\\.2015\\s+\\(D\\) B-QL 3003$")
                    .match(QString::fromStdString(title[1]))
                    .hasMatch())
        << title[1];
    EXPECT_EQ(QString::fromStdString(PageText()).count("B-QL"), 1);
}

TEST_F(CardSummary, FootnoteNamesTheChecksSwitchedOff) {
    Print();
    const std::string all = PageText();
    EXPECT_NE(all.find("All stated times are based solely on driver card data"), std::string::npos);
    EXPECT_EQ(all.find("has been disabled"), std::string::npos);
    Profile.CheckDirective15 = 0;
    Print();
    EXPECT_NE(LineWith({"has been disabled in the program settings: 2002/15/EC"}), "");
}

TEST_F(CardSummary, EmptyTableSaysSoAndTheLaterDayComesFirst) {
    Print();
    EXPECT_NE(PageText().find("No infringements of regulation (EC)561/2006 or regulation 2002/15/EC"),
              std::string::npos);
    // Seven entries go in and are numbered from the latest day down, by time within a day. This
    // Saturday entry comes out as number 4, after those of Sunday 01:00 and 02:00, so only one of
    // the last four Sunday entries gets a row.
    AddInfringement(Sunday - 1, 60, 1);
    AddInfringement(Sunday, 60, 27).InfringementGroup = 2;
    auto& fault = Add(Day("D1", Sunday), dekFaultBegin, 120, 0);
    fault.EventType = 0x31;
    AddInfringement(Sunday, 180, 34);
    AddInfringement(Sunday, 200, 37);
    AddInfringement(Sunday, 220, 6).InfringementGroup = 0;
    Job.ListWorkingTimeAct = false;
    AddInfringement(Sunday, 240, 28).InfringementGroup = 3;
    Print();
    EXPECT_EQ(LineWith({"5", "10.01.2015"}), "");
    const auto first = Word("2002/15/EC,"), second = Word("clause");
    ASSERT_FALSE(first.Text.isEmpty());
    ASSERT_FALSE(second.Text.isEmpty());
    EXPECT_LT(first.Box.top(), second.Box.top());
    EXPECT_NE(LineWith({"1", "11.01.2015", "01:00", "1:00"}), "");
    // The fault has a duration of 0: its text must follow the time directly, with no 0:00 in
    // between.
    const std::string faultLine = LineWith({"2", "11.01.2015", "02:00"});
    EXPECT_TRUE(QRegularExpression("02:00\\s+\\S+ \\S+").match(QString::fromStdString(faultLine)).hasMatch());
    EXPECT_EQ(faultLine.find("0:00"), std::string::npos) << faultLine;
    EXPECT_NE(LineWith({"4", "10.01.2015", "01:00", "1:00", "EC/561/2006, art. 6, para. 1, clause 1"}), "");
}

TEST_F(CardSummary, ShortenedTableCountsWhatItLeavesOut) {
    const QRegularExpression more(
        "There (are (\\d+) more infringements|is one more infringement) recorded in the "
        "period from 22.12.2014 to 11.01.2015\\.");
    for (int count : {30, 20, 14, 13, 12}) {
        FillWeeks();
        // Spreads the entries over the 21 days, each with its own minute from 05:00 on, so that
        // "05:" marks their rows. Entry 21 is back on the Sunday, at 05:21.
        for (int i = 0; i < count; ++i)
            AddInfringement(Sunday - i % 21, 300 + i);
        Print();
        ASSERT_EQ(Pages(), 1);
        int rows = 0;
        for (int n = 1; n <= count; ++n)
            rows += LineWith({std::to_string(n) + " ", ".20", "05:", "1:00"}) != "" ? 1 : 0;
        const auto match = more.match(QString::fromStdString(PageText()));
        // No sentence means that nothing was left out, a sentence without a number stands for one
        // entry, and otherwise the second group holds the number.
        const int left = !match.hasMatch() ? 0 : match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
        EXPECT_EQ(rows + left, count) << count;
        if (match.hasMatch() && !match.captured(2).isEmpty()) {
            EXPECT_GE(left, 2) << count;
        }
        const QImage image = Page();
        EXPECT_LE(test::BoundsOfOther(image, clWhite, image.rect()).bottom(), 2000);
    }
}

TEST_F(CardSummary, DetailedTableGoesOnWithItsHeaderOnly) {
    Job.ReportKey = "DrvOvv";
    Job.ReferenceDate = ReadTime;
    Job.OverviewDetailed = true;
    for (int i = 0; i < 40; ++i)
        AddInfringement(Sunday - i % 21, 300 + i, 1 + i % 30);
    Print();
    ASSERT_GE(Pages(), 2);
    EXPECT_NE(LineWith({"No.", "Date", "Time", "Duration", "Infringements - instruction letter"}, 2), "");
    EXPECT_EQ(PageText(2).find("Overview card activities"), std::string::npos);
    EXPECT_EQ(PageText(Pages()).find("There are"), std::string::npos);
    // OverviewDetailed is still set but has no effect with this key: the same forty entries are
    // cut down to one page.
    Job.ReportKey = "CrdOvv";
    Print();
    EXPECT_EQ(Pages(), 1);
}

} // namespace
} // namespace qelm
