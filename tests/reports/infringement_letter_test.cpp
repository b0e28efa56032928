/*
 * Prints the letter that informs a driver about infringements and checks its wording, its numbered
 * list and its signature rules, along with the clause text looked up for an infringement type.
 * SetUp selects driver D1 for the week from 09.03.2015 to 15.03.2015 under a clock standing at
 * 20.03.2015, noon. Tests add events, change the job's selection flags and call Print again, so
 * one test can compare several outputs. Texts come from the page's words, while the rules are
 * found as black pixels in the page image.
 */
#include "evaluation/driver_details.h"
#include "platform/rtl/date_time.h"
#include "reports/infringement_clause.h"
#include "reports/infringement_letter.h"
#include "startup/languages.h"
#include "tests/controls/render.h"
#include "tests/reports/report_pdf_fixture.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::Monday;

class InfringementLetter : public test::TReportPdfFixture {
protected:
    void SetUp() override {
        TReportPdfFixture::SetUp();
        AddDriver("D1", "Doe", "John");
        Job.Drivers.Add("D1");
        Job.ReportKey = "DrvInf";
        Job.FromDate = Monday;
        Job.ToDate = Monday + 6;
        Job.OnGetTime = [] { return EncodeDate(2015, 3, 20) + 0.5; };
        Details("D1");
    }
    void TearDown() override {
        // Drops the language object that a test may have installed, before the base fixture is
        // taken down.
        Languages.reset();
        TReportPdfFixture::TearDown();
    }

    // The severity is fixed at 2, which the list words as "serious infringement:". The default of
    // 3600 s appears as 1:00; type and group decide whether the event is listed at all.
    TDriverEventData& AddInfringement(int day, int minute, int type, int group, int seconds = 3600,
                                      const std::string& driver = "D1") {
        TDriverEventData& e = Add(Day(driver, day), dekInfringement, minute, seconds);
        e.InfringementType = std::uint8_t(type);
        e.InfringementGroup = std::uint8_t(group);
        e.InfringementSeverity = 2;
        return e;
    }

    // Builds a new letter for each call, so the phrase follows the flags that Job holds at that
    // moment. The preview is needed for construction and is thrown away.
    std::string Phrase() {
        TPrintPreview preview;
        return TInfringementLetter(Job, preview).RulePhrase();
    }

    // The first rows of the horizontal rules that cross all the columns.
    std::vector<int> RuleRows(std::initializer_list<int> xs, int page = 1) const {
        const QImage image = Page(page);
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            bool all = true;
            for (int x : xs)
                all = all && test::PixelAt(image, x, y) == clBlack;
            // A rule is several pixels thick, so a row counts as a new rule when it lies more than
            // 3 rows below the last one recorded. After row 100, rows 101 to 103 are passed over
            // and 104 would count again.
            if (all && (rows.empty() || rows.back() < y - 3))
                rows.push_back(y);
        }
        return rows;
    }
};

TEST_F(InfringementLetter, RulePhraseNamesTheSelectedRules) {
    struct TCase {
        bool Ec, Dir, Act, Cards;
        const char* Phrase;
    };
    // Card events have no name of their own: selected alone they yield the EC regulation. Two
    // names are joined by "or", three by a comma and "or", and no selection gives an empty phrase.
    const TCase cases[] = {
        {true, true, true, true, "regulation (EC)561/2006, regulation 2002/15/EC or the Working Time Act"},
        {true, true, false, false, "regulation (EC)561/2006 or regulation 2002/15/EC"},
        {false, false, false, true, "regulation (EC)561/2006"},
        {false, true, false, false, "regulation 2002/15/EC"},
        {false, false, true, false, "the Working Time Act"},
        {false, false, false, false, ""},
    };
    for (const TCase& c : cases) {
        Job.ListEC561 = c.Ec;
        Job.ListDir2002_15 = c.Dir;
        Job.ListWorkingTimeAct = c.Act;
        Job.ListCardEvents = c.Cards;
        EXPECT_EQ(Phrase(), c.Phrase);
    }
}

TEST_F(InfringementLetter, NothingCountedPrintsTheSentenceAndTheSignaturesOnly) {
    Job.SkipNoInfringements = true;
    Print();
    // With the skip flag set, a driver without infringements gets no letter, and the print job
    // keeps its default title.
    EXPECT_EQ(FPreview->PrintJobTitle, "Untitled");
    Job.SkipNoInfringements = false;
    Print();
    ASSERT_EQ(Pages(), 1);
    EXPECT_NE(
        PageText().find("No infringements of regulation (EC)561/2006, regulation 2002/15/EC or the Working "
                        "Time Act by the above mentioned driver were observed in the period from 09.03.2015 "
                        "to 15.03.2015."),
        std::string::npos);
    EXPECT_EQ(PageText().find("Statement"), std::string::npos);
    EXPECT_EQ(PageText().find("No. Date"), std::string::npos);
    const test::TPdfWord place = Word("Place,");
    ASSERT_FALSE(place.Text.isEmpty());
    // The sample points lie just inside the ends of the two signature columns, 555 to 1245 and
    // 1305 to 1995. Equal lists mean that both columns have their rules at the same heights, here
    // two rules 150 units apart.
    const std::vector<int> left = RuleRows({555, 900, 1245}), right = RuleRows({1305, 1600, 1995});
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left, right);
    EXPECT_EQ(left[1] - left[0], 150);
    EXPECT_NEAR(place.Box.top(), left[0] + 10, 6);
    // Points just outside the columns: no rule may begin as far left as 545, and none may cross
    // the gap at 1275.
    EXPECT_TRUE(RuleRows({545, 900}).empty());
    EXPECT_TRUE(RuleRows({1275}).empty());
    EXPECT_NE(LineWith({"Place, date", "Signature of the driver"}), "");
    EXPECT_NE(LineWith({"Place, date", "Signature of the authorized representative"}), "");
}

TEST_F(InfringementLetter, OtherLanguagesNameThePeriodFirst) {
    Job.SkipNoInfringements = false;
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 9);
    const std::pair<int, const char*> cases[] = {
        {7, "Bei dem oben genannten Fahrer wurden im Zeitraum vom 09.03.2015 bis 15.03.2015 keine Verstöße "
            "gegen "},
        {24, "În perioada 09.03.2015 - 15.03.2015 nu au fost constatate încălcări ale "},
        {9, "No infringements of regulation"},
    };
    for (auto [lang, start] : cases) {
        Languages->SelectLanguage(std::uint8_t(lang));
        // Stops the test if the switch did not take effect, since the comparisons below would then
        // run against a text in another language. English comes last, which also covers switching
        // back.
        ASSERT_EQ(Languages->LangID(), lang);
        Print();
        EXPECT_NE(PageText().find(start), std::string::npos) << lang << ": " << PageText();
    }
}

TEST_F(InfringementLetter, APeriodIntoTheFutureEndsToday) {
    Job.SkipNoInfringements = false;
    // The end of the period lies after the clock of 20.03.2015, so both the period line and the
    // sentence must end on that day.
    Job.ToDate = int(EncodeDate(2015, 4, 30));
    AddInfringement(Monday, 60, 6, 1);
    Print();
    EXPECT_NE(LineWith({"09.03.2015 - 20.03.2015"}), "");
    EXPECT_NE(PageText().find("in the period from 09.03.2015 to 20.03.2015."), std::string::npos);
}

TEST_F(InfringementLetter, ListsOnlyWhatTheSelectionCounts) {
    // Of the four infringements, the first and the last are listed. Type 37 is left out although
    // its group is 1, and type 6 is left out when its group is 0. The fault then becomes row 3.
    AddInfringement(Monday, 60, 6, 1);
    AddInfringement(Monday, 120, 37, 1);
    AddInfringement(Monday, 180, 6, 0);
    AddInfringement(Monday + 1, 60, 27, 2, 0);
    TDriverEventData& fault = Add(Day("D1", Monday + 1), dekFaultBegin, 600, 0);
    fault.EventType = 0x31;
    Print();
    const std::string text = PageText();
    EXPECT_NE(text.find("serious infringement: "), std::string::npos);
    EXPECT_NE(text.find(" EC/561/2006, art. 7"), std::string::npos);
    EXPECT_NE(LineWith({"1", "09.03.2015", "01:00", "1:00", "serious infringement:"}), "");
    EXPECT_NE(LineWith({"2", "10.03.2015", "01:00", "0:00", "serious infringement:"}), "");
    const std::string faultLine = LineWith({"3", "10.03.2015", "10:00", "Fault:"});
    // Nothing but blanks may stand between the time and "Fault:", so a fault shows no duration,
    // while the infringement of 0 seconds in row 2 does show 0:00.
    EXPECT_TRUE(QRegularExpression("10:00\\s+Fault: ").match(QString::fromStdString(faultLine)).hasMatch())
        << faultLine;
    EXPECT_EQ(LineWith({"4", "09.03.2015"}), "");
    EXPECT_NE(text.find("Statement of the driver"), std::string::npos);

    // Without the EC rules the type 6 row disappears, and the row of 10.03.2015 moves up from
    // number 2 to number 1.
    Job.ListEC561 = false;
    Print();
    EXPECT_EQ(PageText().find("art. 7"), std::string::npos);
    EXPECT_NE(LineWith({"1", "10.03.2015", "01:00"}), "");
}

TEST_F(InfringementLetter, LongListsRepeatOnlyTheTableHeaderAndEachDriverCountsFromOne) {
    // Spreads 70 events over the seven days of the period, ten a day, at distinct minutes from 0
    // to 690. That is enough to carry the first driver's list past page 1.
    for (int i = 0; i < 70; ++i)
        AddInfringement(Monday + i % 7, i * 10, 6, 1);
    AddDriver("D2", "Roe", "Jane");
    Job.Drivers.Add("D2");
    AddInfringement(Monday, 60, 6, 1, 60, "D2");
    Print();
    ASSERT_GE(Pages(), 3);
    EXPECT_NE(LineWith({"No.", "Date", "Time", "Duration", "Infringement"}, 2), "");
    EXPECT_EQ(LineWith({"Name:"}, 2), "");
    for (int page = 1; page <= Pages(); ++page) {
        const QImage image = Page(page);
        // Whatever is not white counts here, so neither a row nor a rule may reach below 2820 on
        // any page.
        EXPECT_LE(test::BoundsOfOther(image, clWhite, image.rect()).bottom(), 2820) << page;
    }
    const std::string last = PageText(Pages());
    EXPECT_NE(last.find("Jane Roe"), std::string::npos);
    // The second driver's single event of 60 s shows as 0:01 and has number 1, although 70 rows
    // went before it.
    EXPECT_NE(LineWith({"1", "09.03.2015", "01:00", "0:01"}, Pages()), "");
    EXPECT_TRUE(FPreview->PrintJobTitle.starts_with("Driver information about infringements - "));
}

TEST(InfringementClause, ByType) {
    const std::pair<int, const char*> cases[] = {
        {1, "EC/561/2006, art. 6, para. 1, clause 1"},
        {3, "EC/561/2006, art. 6, para. 1, clause 2"},
        {5, "EC/561/2006, art. 6, para. 3"},
        {10, "EC/561/2006, art. 7"},
        {26, "EC/561/2006, art. 8, para. 6, clause 3"},
        {27, "2002/15/EC, art. 4"},
        {33, "2002/15/EC, art. 7"},
        {36, "EC/561/2006, art. 8, para. 6"},
        {0, ""},
        {34, ""},
        {37, ""},
        {200, ""},
    };
    // Types without a clause, such as 0, 34, 37 and the out-of-range 200, must give an empty text.
    for (auto [type, clause] : cases)
        EXPECT_EQ(InfringementClause(type), clause) << type;
}

} // namespace
} // namespace qelm
