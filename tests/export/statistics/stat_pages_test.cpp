#include "archive/drivers_table.h"
#include "export/stat_pages.h"
#include "platform/rtl/date_time.h"
#include "reports/report_page.h"
#include "tests/controls/render.h"
#include "tests/export/statistics/stat_fixture.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

int DayOf(int year, int month, int day) {
    return int(EncodeDate(year, month, day));
}

class StatPages : public test::TStatFixture {
protected:
    void SetUp() override {
        TStatFixture::SetUp();
        Stat.FromDay = DayOf(2015, 3, 1);
        Stat.ToDay = DayOf(2015, 3, 31);
    }

    // One driver with the infringements of `types` (type, severity), collected for the key.
    void OneDriver(const std::string& key, const std::vector<std::pair<int, int>>& infringements) {
        DetailsByKey.erase("D1");
        if (!DriversTable->Find("D1"))
            AddDriver("D1", "Doe", "John");
        DataDays("D1", Stat.FromDay, Stat.ToDay);
        for (const auto& [type, severity] : infringements)
            AddInfringement("D1", Stat.FromDay + 2, type, severity);
        Stat.StatisticKey = key;
        Stat.Drivers.Clear();
        Stat.Drivers.AddObject("D1", DriversTable->Find("D1"));
        Collect();
        PrintStat();
    }

    // The words on the line of the first word equal to `first` (after `skip` others) from it on,
    // left to right.
    std::vector<test::TPdfWord> RowFrom(const QString& first, int skip = 0, int page = 1) const {
        const std::vector<test::TPdfWord> words = Words(page);
        const test::TPdfWord* anchor = nullptr;
        for (const test::TPdfWord& w : words)
            if (w.Text == first && skip-- == 0) {
                anchor = &w;
                break;
            }
        std::vector<test::TPdfWord> row;
        if (!anchor)
            return row;
        for (const test::TPdfWord& w : words)
            if (std::abs(w.Box.center().y() - anchor->Box.center().y()) < 5 &&
                w.Box.left() >= anchor->Box.left())
                row.push_back(w);
        std::sort(row.begin(), row.end(), [](const test::TPdfWord& a, const test::TPdfWord& b) {
            return a.Box.left() < b.Box.left();
        });
        return row;
    }

    static QStringList Texts(const std::vector<test::TPdfWord>& row) {
        QStringList texts;
        for (const test::TPdfWord& w : row)
            texts << w.Text;
        return texts;
    }

    // The right edge of the word of the row with that text, counted from the row's start.
    static double RightOf(const std::vector<test::TPdfWord>& row, int index) {
        return index < int(row.size()) ? row[std::size_t(index)].Box.right() : -1;
    }

    static const std::vector<std::pair<int, int>>& FiveArticle61() {
        static const std::vector<std::pair<int, int>> five = {{1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 3}};
        return five;
    }
};

TEST_F(StatPages, RuleSet561CountsSumsAndPercentagesInTheirColumns) {
    OneDriver("Inf561Drv", FiveArticle61());
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(Page().width(), 2970);
    EXPECT_EQ(Page().height(), 2100);
    const auto row = RowFrom("Art.");
    ASSERT_EQ(Texts(row).mid(0, 2), QStringList({"Art.", "6.1"}));
    const QStringList values = Texts(row).mid(Texts(row).size() - 6);
    EXPECT_EQ(values, QStringList({"2", "1", "2", "5", "100.0", "%"}));
    const int n = int(row.size());
    const double rights[] = {2000, 2200, 2400, 2600};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(RightOf(row, n - 6 + i), rights[i], 3) << i;
    EXPECT_NEAR(RightOf(row, n - 1), 2820, 3);

    const QStringList sum = Texts(RowFrom("Sum", 1));
    EXPECT_EQ(sum, QStringList({"Sum", "6.1", "2", "1", "2", "5"})) << sum.join(' ').toStdString();
    EXPECT_NE(LineWith({"Sum group B", "2", "1", "2", "5", "100.0 %"}), "");
    EXPECT_NE(LineWith({"Total number of infringements", "2", "1", "2", "5"}), "");
    EXPECT_NE(LineWith({"40.0 %", "20.0 %", "40.0 %", "100.0 %"}), "");
    const auto classes = RowFrom("40.0");
    ASSERT_GE(classes.size(), 2u);
    EXPECT_NEAR(classes[0].Box.right(), 2000, 3) << "the number ends at the class column";
    EXPECT_GT(classes[1].Box.left(), 2000) << "the percent sign follows it";
    EXPECT_NE(LineWith({"VSI", "= very serious infringement"}), "");
    EXPECT_EQ(LineWith({"NCI"}), "");
}

TEST_F(StatPages, RuleSetAllAddsTheNotClassifiedColumn) {
    // Rows 13, 14, 18 and 19 count in NCI only, whatever their severity.
    OneDriver("InfAllDrv",
              {{1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 3}, {26, 3}, {36, 0}, {24, 1}, {30, 2}, {31, 1}});
    const auto row = RowFrom("Art.");
    const int n = int(row.size());
    EXPECT_EQ(Texts(row).mid(n - 7), QStringList({"2", "1", "2", "0", "5", "50.0", "%"}));
    const double rights[] = {2000, 2150, 2300, 2450, 2650};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(RightOf(row, n - 7 + i), rights[i], 3) << i;
    EXPECT_NE(LineWith({"Total number of infringements", "2", "1", "2", "5", "10"}), "");
    EXPECT_NE(LineWith({"Sum group D", "0", "0", "0", "3", "3", "30.0 %"}), "");
    EXPECT_NE(LineWith({"Sum group E", "0", "0", "0", "2", "2", "20.0 %"}), "");
    EXPECT_NE(LineWith({"20.0 %", "10.0 %", "20.0 %", "50.0 %", "100.0 %"}), "");
    EXPECT_NE(LineWith({"E - Work times", "(2002/15/EC)"}), "");
    EXPECT_NE(LineWith({"NCI", "= not class"}), "") << "the text has a ligature in the PDF";
}

TEST_F(StatPages, PercentagesTakeTheDecimalMarkButTheHundredStays) {
    Stat.OnGetDecimalSeparator = [] { return std::string(","); };
    OneDriver("Inf561Drv", FiveArticle61());
    EXPECT_NE(LineWith({"40,0 %", "20,0 %", "40,0 %", "100.0 %"}), "");
    EXPECT_NE(LineWith({"Art. 6.1", "5", "100,0 %"}), "");

    OneDriver("Inf561Drv", {});
    EXPECT_NE(LineWith({"Art. 6.1", "0", "0", "0", "0", "0,0 %"}), "");
    EXPECT_NE(LineWith({"0,0 %", "0,0 %", "0,0 %", "100.0 %"}), "");

    const struct {
        int Count, Total;
        const char* Text;
    } cases[] = {{1, 3, "33.3"}, {2, 3, "66.7"}, {1, 16, "6.3"}, {3, 0, "0.0"}, {7, 7, "100.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(StatPercentText(c.Count, c.Total, "."), c.Text) << c.Count << "/" << c.Total;
}

TEST_F(StatPages, DriverHeaderBoxGrowsWithTheBranchAndTitlesNameTheSubject) {
    OneDriver("Inf561Drv", {});
    EXPECT_EQ(test::BoundsOf(Page(), 0xEEDEDE), QRect(QPoint(150, 250), QPoint(2819, 337)));
    EXPECT_EQ(FPreview->PrintJobTitle, "Infringement statistics - Doe John");
    EXPECT_NE(LineWith({"Name:", "John Doe", "Infringement statistics - Driver"}), "");
    EXPECT_NE(LineWith({"Birth date:", "17.05.1970", "01.03.2015 - 31.03.2015"}), "");

    AddBranch("B1", "North depot").City = "Lyon";
    DriversTable->Find("D1")->SetCompany("B1");
    auto unknown = std::make_unique<TDriverData>("D2");
    unknown->SetSurname("Roe");
    unknown->SetFirstNames("Jane");
    DriversTable->Add(std::move(unknown));
    DataDays("D2", Stat.FromDay, Stat.ToDay);
    Stat.Drivers.AddObject("D2", DriversTable->Find("D2"));
    Collect();
    PrintStat();
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(test::BoundsOf(Page(1), 0xEEDEDE), QRect(QPoint(150, 250), QPoint(2819, 381)));
    EXPECT_NE(LineWith({"Company:", "North depot, Lyon"}, 1), "");
    EXPECT_NE(LineWith({"Birth date:", "Unknown"}, 2), "");
    EXPECT_EQ(FPreview->PrintJobTitle, "Infringement statistics - 2015-03-20-14-05-06");
}

TEST_F(StatPages, BranchAndCompanyPages) {
    AddBranch("B1", "North depot").City = "Lyon";
    AddBranch("B2", "South depot").IsMain = true;
    AddDriver("D1", "Doe", "John", "B1");
    AddDriver("D2", "Roe", "Jane", "B1");
    AddDriver("D3", "Loe", "Lone");
    for (const char* key : {"D1", "D2", "D3"}) {
        DataDays(key, Stat.FromDay, Stat.ToDay);
        AddInfringement(key, Stat.FromDay, 5, 3);
        Stat.Drivers.AddObject(key, DriversTable->Find(key));
    }
    Stat.StatisticKey = "Inf561Zwg";
    Collect();
    PrintStat();
    ASSERT_EQ(Pages(), 1) << "drivers without a branch print nothing";
    EXPECT_EQ(FPreview->PrintJobTitle, "Infringement statistics - North depot");
    EXPECT_NE(LineWith({"Branch:", "North depot, Lyon", "Infringement statistics - Branch"}), "");
    EXPECT_NE(LineWith({"Number of drivers:", "2"}), "");
    EXPECT_NE(LineWith({"Art. 6.3", "2", "0", "0", "2", "100.0 %"}), "");

    Stat.StatisticKey = "InfAllCmp";
    Collect(true, 2);
    PrintStat();
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(FPreview->PrintJobTitle, "Infringement statistics - Company");
    EXPECT_NE(LineWith({"Number of branches:", "2"}), "");
    EXPECT_NE(LineWith({"Number of drivers:", "3"}), "");
    EXPECT_NE(LineWith({"Art. 6.3", "3", "0", "0", "0", "3", "100.0 %"}), "");
}

TEST_F(StatPages, DispatchByKey) {
    AddBranch("B1", "North depot");
    AddDriver("D1", "Doe", "John", "B1");
    DataDays("D1", Stat.FromDay, Stat.ToDay, 60);
    const struct {
        const char* Key;
        const char* Text;
    } cases[] = {
        {"Inf561Drv", "grouped according to directive 2009/5/EC"},
        {"Inf561Zwg", "Infringement statistics - Branch"},
        {"Inf561Cmp", "Number of branches:"},
        {"InfAllDrv",
         "Statistical information about infringements of regulations EC/561/2006 and 2002/15/EC"},
        {"InfAllZwg", "(2002/15/EC)"},
        {"InfAllCmp", "NCI = not class"},
        {"AvgWrkDrv", "Weekly working hours"},
        {"AvgWrkZwg", "W16"},
    };
    for (const auto& c : cases) {
        Stat.StatisticKey = c.Key;
        Stat.Drivers.Clear();
        Stat.Drivers.AddObject("D1", DriversTable->Find("D1"));
        Stat.Branches.Clear();
        Stat.Branches.Add("B1");
        Stat.ToDay = DayOf(2015, 3, 29);
        Collect(true, 1);
        PrintStat();
        EXPECT_NE(LineWith({c.Text}), "") << c.Key;
    }
    Stat.StatisticKey = "Nothing";
    PrintStat();
    EXPECT_EQ(Pages(), 1);
    EXPECT_TRUE(Words().empty());
    EXPECT_EQ(Stat.GetPrintDate(), Stat.OnGetNow());
}

class StatHoursPages : public StatPages {
protected:
    // A driver page of the weeks from the Monday, with their minutes and averages.
    void DriverWeeks(int monday, const std::vector<std::pair<int, int>>& weeks) {
        AddDriver("D1", "Doe", "John");
        auto result = std::make_unique<TStatAvgData>("D1");
        result->AverageWeeks = 16;
        for (int i = 0; i < 16; ++i)
            result->Weeks.emplace_back(monday - 7, 0);
        for (std::size_t i = 0; i < weeks.size(); ++i) {
            result->Weeks.emplace_back(monday + 7 * int(i), weeks[i].first);
            result->Weeks.back().Average = weeks[i].second;
        }
        Stat.AverageResults.push_back(std::move(result));
        Stat.Drivers.AddObject("D1", DriversTable->Find("D1"));
        Stat.StatisticKey = "AvgWrkDrv";
        Stat.FromDay = monday;
        Stat.ToDay = monday + 7 * int(weeks.size()) - 1;
        PrintStat();
    }

    // The length of the black run from the first black pixel right of x on the word's row.
    int BarLength(const test::TPdfWord& label, int fromX) const {
        const QImage page = Page();
        const int y = int(label.Box.top()) + 18;
        int x = fromX;
        while (x < page.width() && test::PixelAt(page, x, y) != clBlack)
            ++x;
        const int start = x;
        while (x < page.width() && test::PixelAt(page, x, y) == clBlack)
            ++x;
        return x - start;
    }
};

TEST_F(StatHoursPages, DriverWeeksColouredAtTheirThresholds) {
    DriverWeeks(DayOf(2014, 12, 29),
                {{2880, 2880}, {2881, 2881}, {3600, 0}, {3601, 0}, {3000, 0}, {6000, 0}, {9000, 0}});
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(Page().width(), 2100);
    EXPECT_NE(LineWith({"The average working hours are calculated over 16 consecutive weeks."}), "");
    EXPECT_NE(LineWith({"Week", "Start date", "Weekly working hours", "Average"}), "");
    EXPECT_NE(LineWith({"01/2015", "29.12.2014", "48:00", "48:00"}), "") << "week 1 of 2015";
    EXPECT_NE(LineWith({"02/2015", "05.01.2015"}), "");
    const struct {
        const char* Label;
        char Weekly, Average;
    } cases[] = {{"01/2015", 'k', 'k'}, {"02/2015", 'b', 'r'}, {"03/2015", 'b', 'k'}, {"04/2015", 'r', 'k'}};
    for (const auto& c : cases) {
        const auto row = RowFrom(c.Label);
        ASSERT_EQ(row.size(), 4u) << c.Label;
        EXPECT_EQ(InkOf(row[2]), c.Weekly) << c.Label;
        EXPECT_EQ(InkOf(row[3]), c.Average) << c.Label;
    }
    const auto half = RowFrom("05/2015"), full = RowFrom("06/2015"), over = RowFrom("07/2015");
    const int from = int(half[2].Box.right()) + 5;
    const int fullBar = BarLength(full[0], from);
    EXPECT_GT(fullBar, 300);
    EXPECT_EQ(BarLength(over[0], from), fullBar) << "never wider than the area";
    EXPECT_NEAR(BarLength(half[0], from), fullBar / 2.0, 2);
    EXPECT_LT(from + fullBar, half[3].Box.left()) << "the bar stays left of the average";
}

TEST_F(StatHoursPages, ALongTableContinuesWithItsHeaderAndTheWiderRightMargin) {
    std::vector<std::pair<int, int>> weeks(80, {600, 600});
    DriverWeeks(DayOf(2015, 1, 5), weeks);
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(test::BoundsOf(Page(1), Silver).right(), 1949);
    EXPECT_EQ(test::BoundsOf(Page(2), Silver).right(), 1999);
    EXPECT_NE(LineWith({"Week", "Start date", "Weekly working hours", "Average"}, 2), "");
    int rows = 0;
    for (int page = 1; page <= 2; ++page)
        for (const test::TPdfWord& w : Words(page))
            rows += w.Text.contains(QRegularExpression("^\\d\\d/20\\d\\d$")) ? 1 : 0;
    EXPECT_EQ(rows, 80);
    EXPECT_EQ(FPreview->PrintJobTitle, "Average weekly working hours - Doe John");
}

class StatBranchGrid : public StatPages {
protected:
    void SetUp() override {
        StatPages::SetUp();
        AddBranch("B0", "Empty depot");
        AddBranch("B1", "North depot");
        Stat.StatisticKey = "AvgWrkZwg";
        Stat.ToDay = DayOf(2015, 3, 29);
        Stat.Branches.Add("B0");
        Stat.Branches.Add("B1");
    }
    void Drivers(int count, int weeklyMinutes) {
        for (int i = 0; i < count; ++i) {
            const std::string key = "D" + std::to_string(10 + i);
            AddDriver(key, "Name" + std::to_string(10 + i), "First", "B1");
            for (int week = 0; week < 16; ++week)
                Day(key, Stat.ToDay - 6 - 7 * week).WorkMinutes = weeklyMinutes;
        }
    }
    // The black columns of a pixel row.
    static std::vector<int> BlackColumns(const QImage& page, int y) {
        std::vector<int> columns;
        for (int x = 0; x < page.width(); ++x)
            if (test::PixelAt(page, x, y) == clBlack && (columns.empty() || columns.back() < x - 1))
                columns.push_back(x);
        return columns;
    }
};

TEST_F(StatBranchGrid, ColumnsHeadingsAndSymbols) {
    Drivers(2, 3000);
    PrintStat();
    ASSERT_EQ(Pages(), 1) << "the branch without drivers gets no page";
    EXPECT_EQ(Page().width(), 2970);
    EXPECT_TRUE(FPreview->PrintJobTitle.starts_with("Average weekly working hours - 2015-03-20-14-05-06"));
    EXPECT_NE(LineWith({"Branch:", "North depot", "Average weekly working hours - Branch"}), "");
    const QImage page = Page();
    // Left of the heading's text in the name column.
    const QRect band = test::BoundsOf(page, 0xDDDDDD, QRect(102, 0, 6, 560));
    ASSERT_FALSE(band.isEmpty());
    EXPECT_EQ(band.height(), 210 - 2) << "less the lines at its top and bottom";
    EXPECT_EQ(band.top(), 250 + 2 * 34 - 5) << "below the header box";
    std::vector<int> expected = {100, 550, 594};
    for (int i = 1; i <= 16; ++i)
        expected.push_back(594 + 121 * i);
    expected.insert(expected.end(), {2640, 2750, 2870});
    const std::vector<int> lines = BlackColumns(page, band.top() + 2);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i], expected[i], 1) << i;
    for (int week = 1; week <= 16; ++week)
        EXPECT_NE(LineWith({"W" + std::to_string(week)}), "") << week;
    const std::string text = PageText();
    EXPECT_NE(text.find("\u2211"), std::string::npos);
    EXPECT_NE(text.find("\u2205"), std::string::npos);
    EXPECT_NE(text.find(FormatDateTime("dd.mm.yyyy", Stat.FromDay)), std::string::npos) << "rotated dates";
    // 16 weeks of 50 hours: the average is red and nothing is left.
    const auto row = RowFrom("Name10,");
    ASSERT_GE(row.size(), 20u);
    EXPECT_EQ(row[row.size() - 3].Text, "800:00");
    EXPECT_EQ(row[row.size() - 2].Text, "50:00");
    EXPECT_EQ(InkOf(row[row.size() - 2]), 'r');
    EXPECT_EQ(row.back().Text, "-32:00");
}

TEST_F(StatBranchGrid, RowsAlternateFromWhiteOnEveryPage) {
    Drivers(30, 600);
    PrintStat();
    ASSERT_EQ(Pages(), 2);
    const auto shade = [&](const char* name, int page) {
        const test::TPdfWord w = Word(name, page);
        EXPECT_FALSE(w.Text.isEmpty()) << name;
        return test::PixelAt(Page(page), 104, int(w.Box.center().y()));
    };
    EXPECT_EQ(shade("Name10,", 1), clWhite);
    EXPECT_EQ(shade("Name11,", 1), 0xDDDDDDu);
    EXPECT_EQ(shade("Name12,", 1), clWhite);
    test::TPdfWord firstOnTwo;
    for (const test::TPdfWord& w : Words(2))
        if (w.Text.startsWith("Name") && (firstOnTwo.Text.isEmpty() || w.Box.top() < firstOnTwo.Box.top()))
            firstOnTwo = w;
    ASSERT_FALSE(firstOnTwo.Text.isEmpty());
    EXPECT_EQ(test::PixelAt(Page(2), 104, int(firstOnTwo.Box.center().y())), clWhite);
    const QRect band = test::BoundsOf(Page(2), 0xDDDDDD, QRect(102, 0, 6, 420));
    EXPECT_EQ(band.top(), 201) << "the header at the top";
    EXPECT_EQ(band.bottom(), 408);
}

} // namespace
} // namespace qelm
