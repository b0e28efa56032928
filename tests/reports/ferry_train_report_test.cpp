/*
 * Renders the ferry/train summary for drivers with generated crossings and checks it in two ways:
 * by the words read back from the PDF and by pixels of the page image. SetUp selects driver D1 and
 * the report; AddCrossings fills a day before RenderPdf runs. The positions assume a text line of
 * 31 units and a lower limit of 2820 for the rows.
 */
#include "platform/ui/canvas.h"
#include "tests/controls/render.h"
#include "tests/reports/list_report_fixture.h"
#include <QRegularExpression>

namespace qelm {
namespace {

using test::Monday;
using test::TodayNumber;

class FerryTrainReport : public test::TListReportFixture {
protected:
    void SetUp() override {
        TListReportFixture::SetUp();
        AddDriver("D1", "Doe", "John");
        Job.Drivers.Add("D1");
        Job.ReportKey = "DrvZug";
    }

    // Crossing i lies at minute 60 + i, so the rows have distinct times in ascending order: the
    // first reads 01:00, the second 01:01, and the last of 70 reads 02:09.
    void AddCrossings(const std::string& key, int dayNumber, int count) {
        for (int i = 0; i < count; ++i)
            Add(Day(key, dayNumber), dekFerryTrain, 60 + i);
    }
};

TEST_F(FerryTrainReport, FutureToDateEndsThePeriodAndTheSentenceToday) {
    // Ten days past the fixed clock, so that both the period line and the sentence have to stop at
    // 08.04.2015.
    Job.ToDate = TodayNumber + 10;
    AddCrossings("D1", Monday, 1);
    RenderPdf();
    EXPECT_NE(LineWith({"Summary ferry/train"}), "");
    EXPECT_NE(LineWith({"09.03.2015 - 08.04.2015"}), "");
    const QString text = QString::fromStdString(LineWith({"period from"}));
    EXPECT_TRUE(text.contains("from 09.03.2015 to 08.04.2015.")) << text.toStdString();
    EXPECT_NE(LineWith({"1", "09.03.2015", "01:00"}), "");
    EXPECT_EQ(Title(), "Summary ferry/train - Doe John");
}

TEST_F(FerryTrainReport, WithoutCrossingsOnlyTheHeaderAndTheNoneText) {
    Add(Day("D1", Monday), dekDriving, 60, 600);
    EXPECT_EQ(RenderPdf(), 1);
    EXPECT_NE(LineWith({"Name:", "John Doe"}), "");
    EXPECT_NE(LineWith({"(Time data:"}), "");
    EXPECT_NE(LineWith({"No ferry/train events have been entered"}), "");
    EXPECT_EQ(LineWith({"Receipt no."}), "");
}

TEST_F(FerryTrainReport, RowsAtTheBottomContinueOnAPageWithTheHeadingRowOnly) {
    AddCrossings("D1", Monday, 70);
    const int pages = RenderPdf();
    ASSERT_EQ(pages, 2);
    EXPECT_NE(LineWith({"No.", "Date", "Time", "Receipt no.", "Comment"}, 2), "");
    EXPECT_EQ(LineWith({"Name:"}, 2), "");
    // The last row of page 1 lies no lower than 2820 - 2.5 h; page 2 goes on with the next number.
    int last = 0;
    double lastTop = 0;
    // The highest number in the left column is the last row of page 1. Words such as "No." convert
    // to 0 and so cannot exceed the start value of last.
    for (const test::TPdfWord& w : Words(1))
        if (w.Box.left() < 400 && w.Text.toInt() > last) {
            last = w.Text.toInt();
            lastTop = w.Box.top();
        }
    // Together the two limits put the row between 2682.5 and 2742.5: low enough to show that the
    // page was filled, high enough to keep the bottom free.
    EXPECT_LT(lastTop, 2820 - 2.5 * 31);
    EXPECT_GT(lastTop, 2820 - 2.5 * 31 - 60);
    EXPECT_NE(LineWith({std::to_string(last + 1), "09.03.2015"}, 2), "");
    EXPECT_NE(LineWith({"70", "09.03.2015"}, 2), "");
}

TEST_F(FerryTrainReport, SecondDriverStartsANewPageNumberedFromOne) {
    AddDriver("D2", "Roe", "Jane");
    Job.Drivers.Add("D2");
    AddCrossings("D1", Monday, 2);
    AddCrossings("D2", Monday, 1);
    ASSERT_EQ(RenderPdf(), 2);
    EXPECT_NE(LineWith({"Jane Roe"}, 2), "");
    EXPECT_NE(LineWith({"1", "09.03.2015", "01:00"}, 2), "");
    EXPECT_EQ(LineWith({"2", "09.03.2015", "01:01"}, 2), "");
    // With two drivers in the job the title ends in a time stamp, whereas a single driver gives
    // the name.
    EXPECT_TRUE(QRegularExpression("^Summary ferry/train - \\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d$")
                    .match(QString::fromStdString(Title()))
                    .hasMatch())
        << Title();
}

TEST_F(FerryTrainReport, KeysWithoutRecordOrDayModelAreSkipped) {
    Job.Drivers.Clear();
    Job.Drivers.Add("NOBODY");
    Job.Drivers.Add("D1"); // no day model
    EXPECT_EQ(RenderPdf(), 1);
    // The preview still counts one page, but neither the unknown key nor the driver without days
    // may leave a word on it.
    EXPECT_TRUE(Words(1).empty());
}

TEST_F(FerryTrainReport, BranchWithoutANameGivesTheTwoLineBox) {
    AddBranch("FM1", "");
    DriversTable->Find("D1")->SetCompany("FM1");
    AddCrossings("D1", Monday, 1);
    RenderPdf();
    // Rows 150 to 241 are the box without a company line; a box with one is 31 units, one text
    // line, taller.
    EXPECT_EQ(test::BoundsOf(PageImage(*Preview, 1), 0xEEDEDE), QRect(QPoint(250, 150), QPoint(1999, 241)));
    EXPECT_EQ(LineWith({"Company:"}), "");
}

TEST_F(FerryTrainReport, HandColumnsAreUnderlinedOneLineBelowTheRow) {
    AddCrossings("D1", Monday, 1);
    RenderPdf();
    const auto receipt = Word("Receipt");
    const auto number = Word("1");
    ASSERT_TRUE(receipt && number);
    const QImage page = PageImage(*Preview, 1);
    // The scan goes down through the middle of the empty receipt column, starting at the top of
    // row 1, so the first black pixel it meets belongs to the underline. The limit of 2820 ends
    // the loop when there is no line.
    const int x = int(receipt->Box.center().x());
    int lineY = int(number->Box.top());
    while (lineY < 2820 && test::PixelAt(page, x, lineY) != clBlack)
        ++lineY;
    EXPECT_NEAR(lineY - number->Box.top(), 31, 8);
    EXPECT_EQ(test::PixelAt(page, x, lineY + 1), clBlack);
    EXPECT_NE(test::PixelAt(page, x, lineY + 2), clBlack);
    // The comment column's line runs to the right edge, 2 mm after the receipt column's.
    int right = x;
    // After this loop right is the last black pixel of the receipt line, and the next one finds
    // the first black pixel of the comment line. Ten units are 1 mm, so a distance of about 20 is
    // the 2 mm gap.
    while (test::PixelAt(page, right + 1, lineY) == clBlack)
        ++right;
    int next = right + 1;
    while (next < 2100 && test::PixelAt(page, next, lineY) != clBlack)
        ++next;
    EXPECT_NEAR(next - right, 20, 2);
    EXPECT_EQ(test::PixelAt(page, 1999, lineY), clBlack);
    EXPECT_NE(test::PixelAt(page, 2001, lineY), clBlack);
}

} // namespace
} // namespace qelm
