/*
 * Renders the daily activity report and checks its pages as images and as text lines read back
 * from a PDF. SetUp gives the job one driver, and the tests add the entries they need to a day
 * before rendering. Lines, and through it LineWith and HasLineMatching, renders the job anew at
 * each call, so a change to the model shows in the next text check without further steps. An image
 * check, in contrast, sees the model as it was when its own preview was rendered. Positions are in
 * tenths of a millimetre.
 */
#include "archive/vehicle_data.h"
#include "reports/daily_activity_report.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "tests/controls/render.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/reports/report_fixture.h"
#include "tests/support/temp_dir.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::Monday;

class DailyReport : public test::TReportFixture {
protected:
    void SetUp() override {
        TReportFixture::SetUp();
        AddDriver("D1", "Doe", "John");
        Job.Drivers.Add("D1");
    }

    // Monday is 09.03.2015, the day that most tests fill.
    TDriverDay& Monday1() { return Day("D1", Monday); }

    // The job as a PDF; its pages' text lines.
    std::vector<std::string> Lines(int page = 1) {
        TPrintPreview preview;
        Render(preview);
        const auto file = FPdfDir / "report.pdf";
        EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(file.string()), 1, preview.TotalPages()));
        return test::PdfLines(file, page);
    }

    // The first line holding every one of the texts, in this order.
    std::string LineWith(const std::vector<std::string>& texts, int page = 1) {
        for (const std::string& line : Lines(page)) {
            // Each search starts behind the text found before, so the texts have to follow one
            // another without overlapping. In "1:00 Rest", looking for "Rest" and then "1:00"
            // fails. An empty result means that no line fits.
            std::size_t at = 0;
            bool all = true;
            for (const std::string& t : texts)
                if ((at = line.find(t, at)) == std::string::npos) {
                    all = false;
                    break;
                } else
                    at += t.size();
            if (all)
                return line;
        }
        return {};
    }

    // Looks at the first page only. The pattern is tried on one line at a time, so ^ and $ stand
    // for the ends of a printed line.
    bool HasLineMatching(const char* pattern) {
        const QRegularExpression re(pattern);
        for (const std::string& line : Lines())
            if (re.match(QString::fromStdString(line)).hasMatch())
                return true;
        return false;
    }

    test::TTempDir FPdfDir;
};

TEST_F(DailyReport, HeaderBoxIsTallerWithABranch) {
    AddActivity(Monday1(), dekDriving, 360, 3600);
    {
        TPrintPreview preview;
        Render(preview);
        EXPECT_EQ(test::BoundsOf(PageImage(preview, 1), 0xEEDEDE),
                  QRect(QPoint(250, 150), QPoint(1999, 241)));
    }
    AddBranch("FM1", "North depot");
    DriversTable->Find("D1")->SetCompany("FM1");
    TPrintPreview preview;
    Render(preview);
    // The bottom moves from 241 to 272: the company takes one more text line of 31 units.
    EXPECT_EQ(test::BoundsOf(PageImage(preview, 1), 0xEEDEDE), QRect(QPoint(250, 150), QPoint(1999, 272)));
    EXPECT_NE(LineWith({"Company:", "North depot"}), "");
}

TEST_F(DailyReport, TitleEndsOneMillimetreInsideAndTheNoteNamesTheZone) {
    Settings->TimeZone = 1;
    Settings->UseSummerTime = true;
    AddActivity(Monday1(), dekDriving, 360, 3600);
    TPrintPreview preview;
    Render(preview);
    const auto file = FPdfDir / "title.pdf";
    ASSERT_TRUE(preview.SaveToPdf(QString::fromStdString(file.string()), 1, 1));
    const auto words = test::PdfWords(file, 1);
    auto title = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.Text == "(driver)"; });
    ASSERT_NE(title, words.end());
    // The box ends at 2000, so a right edge of 1990 is 10 units, or 1 mm, inside it.
    EXPECT_NEAR(title->Box.right(), 1990, 5);
    EXPECT_NE(LineWith({"(Time data: Central European Standard and Summer Time)"}), "");
    EXPECT_NE(LineWith({"Name:", "John Doe"}), "");
    EXPECT_NE(LineWith({"Birth date:", "17.05.1970"}), "");
    EXPECT_NE(LineWith({"09.03.2015", "Mo"}), "");
}

TEST_F(DailyReport, BarFillsDrivingInItsRowsAndLeavesUnknownTimeWhite) {
    AddActivity(Monday1(), dekDriving, 360, 4 * 3600);
    AddActivity(Monday1(), dekUnknown, 600, 2 * 3600);
    TPrintPreview preview;
    Render(preview);
    const QImage page = PageImage(preview, 1);
    // The search is limited to the rows from 250 to 449, just below the header box, so the drive
    // colour is measured in the bar alone.
    const QRect drive = test::BoundsOf(page, DriveColor, QRect(0, 250, 2100, 200));
    ASSERT_FALSE(drive.isEmpty());
    // Driving lasts 4 of 24 hours, so the whole bar is six times as wide as the coloured part. It
    // starts at 06:00, a quarter of the day, hence the left edge lies a quarter of the bar further
    // left. For a bar from 250 to 2000, driving begins near 687 and is about 292 wide.
    const double width = drive.width() / (4.0 / 24);
    const double left = drive.left() - width / 4;
    EXPECT_NEAR(left, 250, 12);
    EXPECT_NEAR(left + width, 2000, 12);
    EXPECT_NEAR(drive.height(), 80 * 20 / 25.0, 2);
    // 11/24 is 11:00, in the middle of the unknown time from 10:00 to 12:00. There the base line
    // just below the driving block is black, while the area above it stays white.
    const int baseRow = drive.bottom() + 2;
    EXPECT_EQ(test::PixelAt(page, int(left + width * 11 / 24), baseRow), clBlack);
    EXPECT_EQ(test::PixelAt(page, int(left + width * 11 / 24), drive.top() + 10), clWhite);
    // The hour scale: 0 to 3, then the nineteen numbers from 4 to 22, then 23 and the closing 0.
    EXPECT_TRUE(HasLineMatching("^\\s*0\\s+1\\s+2\\s+3(\\s+\\d+){19}\\s+23\\s+0\\s*$"));
}

TEST_F(DailyReport, TotalsShowDistanceAndTimes) {
    AddActivity(Monday1(), dekDriving, 360, 2 * 3600);
    AddActivity(Monday1(), dekWork, 480, 1800);
    // A distance of -1 stands for an unknown one and prints as question marks.
    Monday1().Distance = -1;
    EXPECT_NE(LineWith({"??? km", "2:00 h", "0:30 h"}), "");
    EXPECT_NE(LineWith({"2:30 h"}), "");
    Monday1().Distance = 345;
    EXPECT_NE(LineWith({"345 km", "2:00 h"}), "");
}

TEST_F(DailyReport, RowsPrintTheTextsOfTheirKind) {
    struct TCase {
        const char* Name;
        std::function<void(TDriverDay&)> Fill;
        std::vector<std::string> Texts;
    };
    // The first two cases sit on either side of a rounding step: 59:40 rounds up to 60 minutes and
    // counts as Rest, while 59:20 rounds down to 59 minutes and stays a Break.
    const std::vector<TCase> cases{
        {"long break rounds up to rest",
         [&](TDriverDay& d) { AddActivity(d, dekRest, 60, 59 * 60 + 40); },
         {"01:00:00", "1:00", "Rest"}},
        {"short break", [&](TDriverDay& d) { AddActivity(d, dekRest, 60, 59 * 60 + 20); }, {"0:59", "Break"}},
        {"card-present driving",
         [&](TDriverDay& d) { AddActivity(d, dekDriving, 60, 3600); },
         {"Driving", "Yes", "Driver", "Yes"}},
        {"crew on the co-driver slot without card",
         [&](TDriverDay& d) {
             // Compared with the plain driving case, the first column turns from Yes to No and the
             // slot text becomes Co-driver, while the last column stays Yes.
             auto& e = AddActivity(d, dekWork, 60, 600);
             e.CrewOrKnown = true;
             e.CoDriverSlot = 1;
         },
         {"Work", "No", "Co-driver", "Yes"}},
        {"manual break",
         [&](TDriverDay& d) {
             // Ten minutes are below the hour that makes a rest, so the text is Break even for a
             // manual entry.
             auto& e = AddActivity(d, dekRest, 60, 600);
             e.ManualEntry = e.CardNotInserted = e.CrewOrKnown = true;
         },
         {"Break", "manually added"}},
        {"out of scope",
         [&](TDriverDay& d) { AddActivity(d, dekDriving, 60, 600).OutOfScope = true; },
         {"Driving", "Activity out of scope"}},
        {"short event code",
         [&](TDriverDay& d) { Add(d, dekEventBegin, 60, 120).EventType = 5; },
         {"Event", "(5)"}},
        {"event begin",
         [&](TDriverDay& d) { Add(d, dekEventBegin, 60, 120).EventType = 9; },
         {"Event begin", "Motion data error (9)"}},
        {"speed of a distance",
         [&](TDriverDay& d) { Add(d, dekDistance, 60, 3600).Distance = 100; },
         {"1:00", "Distance", "100", "100 km/h"}},
        {"odometer",
         [&](TDriverDay& d) { Add(d, dekOdometer, 60).Value = 123456; },
         {"Odometer value", "123456"}},
        {"unknown distance",
         [&](TDriverDay& d) { Add(d, dekDistanceUnknown, 60); },
         {"Fault", "Odometer value is missing."}},
        {"comment",
         [&](TDriverDay& d) { Add(d, dekComment, 60).CommentText = "Tyre changed"; },
         {"Tyre changed"}},
        {"summer time",
         [&](TDriverDay& d) { Add(d, dekSummerTimeBegin, 60); },
         {"Event", "Begin of daylight-saving time"}},
    };
    for (const TCase& c : cases) {
        // Without this the entries of the earlier cases would stay in the day, and their rows
        // could satisfy the check of a later case.
        DetailsByKey.clear();
        c.Fill(Monday1());
        EXPECT_NE(LineWith(c.Texts), "") << c.Name;
    }
}

TEST_F(DailyReport, ControlListsPeriodKindsAndCountryOnLinesOfTheirOwn) {
    auto& control = Add(Monday1(), dekControl, 60, 60);
    // 28 days before 09.03.2015 is 09.02.2015, the first date of the printed period.
    control.DownloadPeriodBegin = Monday - 28;
    control.DownloadPeriodEnd = Monday;
    control.ControlFlags = 1 | 2;
    control.ControlCardNation = 13;
    AddActivity(Monday1(), dekDriving, 120, 60);
    EXPECT_NE(LineWith({"Control"}), "");
    EXPECT_NE(LineWith({"Period: 09.02.2015 - 09.03.2015"}), "");
    EXPECT_NE(LineWith({"Data from: Driver card, Vehicle unit"}), "");
    EXPECT_NE(LineWith({"Country: Germany"}), "");
    TPrintPreview preview;
    TDailyActivityReport report(Job, preview);
    preview.BeginDoc();
    // Row heights are asked for between BeginDoc and EndDoc, after a page of the day has been
    // drawn.
    report.DrawDrvActDayPage(*DriversTable->Find("D1"), "", nullptr, Monday1());
    EXPECT_EQ(report.RowHeight(control), 4 * 31);
    // Without a period and a country, two of the four lines go, leaving the title and the data
    // source. The reference is used after another entry was added to the day, so adding must not
    // move existing entries.
    control.DownloadPeriodBegin = 0;
    control.ControlCardNation = 0;
    EXPECT_EQ(report.RowHeight(control), 2 * 31);
    preview.EndDoc();
}

TEST_F(DailyReport, MissingActivityDataIsMarkedInRedWithoutATime) {
    Add(Monday1(), dekNoData, 0);
    TPrintPreview preview;
    Render(preview);
    EXPECT_FALSE(test::BoundsWhere(PageImage(preview, 1), test::Reddish).isEmpty());
    const std::string line = LineWith({"Activity data missing!"});
    EXPECT_NE(line, "");
    EXPECT_EQ(line.find("00:00:00"), std::string::npos);
}

TEST_F(DailyReport, EmptyKmColumnForNoOdometerAndNoDistance) {
    Add(Monday1(), dekDistance, 360);
    // The pattern ends right after the text: neither a duration nor a distance may be printed as
    // 0.
    EXPECT_TRUE(HasLineMatching("^\\s*06:00:00\\s+Distance\\s*$"));
}

TEST_F(DailyReport, OnePagePerDriverAndDayAndEmptyDaysOnlyOnRequest) {
    AddDriver("D2", "Roe", "Jane");
    Job.Drivers.Add("D2");
    Job.ToDate = Monday + 2;
    for (const char* key : {"D1", "D2"})
        for (int day = Monday; day <= Monday + 2; ++day)
            AddActivity(Day(key, day), dekWork, 480, 3600);
    {
        TPrintPreview preview;
        Render(preview);
        EXPECT_EQ(preview.TotalPages(), 6);
    }
    // A full day of unknown time, 86400 seconds, for D1 only. It brings the seventh page; D2 has
    // no entry on that day and gets none. With PrintEmptyDays off the page goes again.
    AddActivity(Day("D1", Monday + 3), dekUnknown, 0, 86400);
    Job.ToDate = Monday + 3;
    TPrintPreview all;
    Render(all);
    EXPECT_EQ(all.TotalPages(), 7);
    Job.PrintEmptyDays = false;
    TPrintPreview reportable;
    Render(reportable);
    EXPECT_EQ(reportable.TotalPages(), 6);
}

TEST_F(DailyReport, LongTablesContinueWithoutHeaderAndKeepClearOfTheFooter) {
    // Controls of four lines each, so that a break on the first line alone would overrun.
    for (int i = 0; i < 60; ++i) {
        // One control every 20 minutes, the last at 19:50. At four lines of 31 units, 60 of them
        // need 7440 units, more than two pages can hold.
        auto& control = Add(Monday1(), dekControl, 10 + i * 20, 60);
        control.DownloadPeriodBegin = Monday - 1;
        control.DownloadPeriodEnd = Monday;
        control.ControlFlags = 1;
        control.ControlCardNation = 1;
    }
    TPrintPreview preview;
    Render(preview);
    ASSERT_GE(preview.TotalPages(), 3);
    for (int page = 1; page <= preview.TotalPages(); ++page) {
        const QImage image = PageImage(preview, page);
        const QRect used = test::BoundsOfOther(image, clWhite, image.rect());
        EXPECT_LE(used.bottom(), page == 1 ? 2870 : 2820) << "page " << page;
    }
    EXPECT_NE(LineWith({"Time", "Duration", "Activity"}, 1), "");
    EXPECT_EQ(LineWith({"Time", "Duration", "Activity"}, 2), "");
    EXPECT_NE(LineWith({"Control"}, 2), "");
}

TEST_F(DailyReport, WrappedInfringementRowKeepsClearOfTheFooter) {
    // The last entry starts at 23:00 and lasts an hour, so all 70 stay within the day.
    for (int i = 0; i < 70; ++i) {
        auto& e = Add(Monday1(), dekInfringement, i * 20, 3600);
        e.InfringementType = 1;
        e.InfringementSeverity = 2;
    }
    TPrintPreview preview;
    Render(preview);
    for (int page = 1; page <= preview.TotalPages(); ++page) {
        const QImage image = PageImage(preview, page);
        EXPECT_LE(test::BoundsOfOther(image, clWhite, image.rect()).bottom(), page == 1 ? 2870 : 2820);
    }
    EXPECT_NE(LineWith({"serious infringement:"}), "");
}

TEST_F(DailyReport, BadInputIsSkippedSilently) {
    Job.Drivers.Add("NOT-IN-TABLE");
    AddDriver("D3", "Noe", "Nobody"); // no day model
    Job.Drivers.Add("D3");
    // The list now holds an unknown key and a driver without a day model, and the period reaches
    // past the day list. Rendering must get through all of it and still end with one page.
    Job.ToDate = Monday + 5000; // beyond the day list
    TPrintPreview preview;
    Render(preview);
    EXPECT_EQ(preview.TotalPages(), 1);
    // The bytes ff and fe never occur in valid UTF-8. The hex escape ends before the N, which is
    // not a hex digit, so "Name" stays intact and has to be printed after the bad bytes.
    AddDriver("D4", "Bad\xff\xfeName", "X");
    Job.Drivers.Clear();
    Job.Drivers.Add("D4");
    AddActivity(Day("D4", Monday), dekWork, 60, 60);
    TPrintPreview bad;
    Render(bad);
    EXPECT_NE(QString::fromStdString(bad.PrintJobTitle).size(), 0);
    EXPECT_NE(LineWith({"X Bad", "Name"}), "");
}

} // namespace
} // namespace qelm
