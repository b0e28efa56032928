/*
 * Checks the calendar of a vehicle's operating grade, from the minutes that count to the painted
 * cells, mouse selection and printout. The fixture builds days and the tree over them, and the
 * calendar is loaded on the same details, so that tree nodes and cells share one selection state.
 * Load must come after the days are added and before nodes or rows are looked up. Clicks are sent
 * as real mouse events, while their time comes from a counter that the tests move on by hand. The
 * print tests write a PDF and read its text back.
 */
#include "evaluation/vehicle_day.h"
#include "platform/print/print_preview.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"
#include "tests/support/temp_dir.h"
#include "tests/vehicleviews/veh_log_fixture.h"
#include "vehicleviews/veh_cal_list.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::VehDay;

TEST(VehCalGrade, CountsTheChosenActivitiesAndBreaks) {
    TVehicleDay day(VehDay(2014, 3, 3), false);
    day.DriveMinutes = 540;
    day.WorkMinutes = 60;
    day.AvailMinutes = 90;
    day.Rest30Minutes = 25;
    // The flags select driving, work and availability in this order; the number is the longest
    // break to include, with 0 for none.
    const TVehUsage noBreaks{true, true, false, 0};
    const int g = VehGradeMinutes(day, noBreaks);
    EXPECT_EQ(g, 600);
    // The share is taken of a 1440-minute day and rounded: 600 / 1440 is 41.67 %, shown as 42.
    EXPECT_EQ(VehGradePercent(g), 42);
    EXPECT_EQ(VehGradeColor(g), TColor(0x00EAD4));
    EXPECT_EQ(VehGradeColor(720), Usage50Color);
    EXPECT_EQ(VehGradePercent(720), 50);
    // A limit of 30 adds the 25 minutes held in Rest30Minutes: 540 + 60 + 25 = 625.
    EXPECT_EQ(VehGradeMinutes(day, {true, true, false, 30}), 625);
    // Without work but with availability it is 540 + 90 = 630.
    EXPECT_EQ(VehGradeMinutes(day, {true, false, true, 0}), 630);
}

class VehCalTest : public ::testing::Test {
protected:
    TVehCalList& Load() {
        F.Load();
        // The old view has to go before its box is replaced: the box is its parent, and a Qt
        // parent deletes its children, which the unique_ptr would then delete again.
        View.reset();
        Box = std::make_unique<TScrollBox>();
        Box->resize(1000, 2000);
        View = std::make_unique<TVehCalList>(Box.get());
        // Replaces the clock that the view measures double clicks with, so the tests need not
        // wait.
        View->TickCount = [this] { return Now; };
        View->SetVehicleData(F.Vehicle, F.Details, true, VehDay(2014, 1, 1), VehDay(2014, 12, 31));
        return *View;
    }
    // Finds a month's row by its number alone, whatever the year, and returns -1 when it has none.
    // The key must be compared before the cast, because only rows with key "1" are taken to carry
    // a month node.
    int MonthTop(int month) const {
        for (int i = 0; i < int(View->Rows.size()); ++i)
            if (View->Rows[i].Key == "1" &&
                static_cast<vehact::TActListMonth*>(View->Rows[i].Node)->Month == month)
                return View->RowTop(i);
        return -1;
    }
    // Days count from 1, and the 5 px move the point off the cell's left border.
    int X(int day) const { return CalCellsLeft + View->CellWidth() * (day - 1) + 5; }
    void Press(int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), Qt::LeftButton,
                          Qt::LeftButton, mods);
        QApplication::sendEvent(View.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), QPointF(x, y), Qt::LeftButton,
                            Qt::NoButton, mods);
        QApplication::sendEvent(View.get(), &release);
    }
    // DayNode's result is dereferenced unchecked, so ask only for days that were added before
    // Load.
    vehact::TActListDay& Node(int month, int day) {
        return *F.Details.ActListData.DayNode(VehDay(2014, month, day));
    }

    // Members are destroyed from the last to the first: the view goes before its box, and both go
    // before the fixture whose details the view shows.
    test::TVehLogFixture F;
    std::unique_ptr<TScrollBox> Box;
    std::unique_ptr<TVehCalList> View;
    std::uint32_t Now = 10000;
};

TEST_F(VehCalTest, CellColoursByDataWeekdayAndSelection) {
    // March 2014: the 3rd is a Monday, the 8th a Saturday.
    for (int d : {3, 4, 5, 8, 9, 16})
        F.AddDay(VehDay(2014, 3, d), {{0, 0}, {360, 3}, {900, 2}, {960, 0}});
    Load();
    Node(3, 4).SelectAll(vehact::alsDriver, F.Details.ActListData.Selection);
    Node(3, 9).SelectAll(vehact::alsDriver, F.Details.ActListData.Selection);
    // Selecting a single row leaves the day partly selected, in contrast to SelectAll above.
    Node(3, 5).Rows[1]->SetSelected(true);
    Node(3, 16).Rows[1]->SetSelected(true);
    const QImage image = test::Picture(*View);
    const int top = MonthTop(3);
    // The cells come in pairs of a weekday and a weekend day: 6 and 15 without data, 3 and 8 with
    // data, 4 and 9 fully selected, 5 and 16 partly selected.
    struct {
        int Day;
        TColor Color;
    } const cases[] = {{6, 0xDDDDDD}, {15, 0xBBBBDD}, {3, 0xFFFFFF}, {8, 0xD7D7FF},
                       {4, 0x8E8E8E}, {9, 0x7A7A8E},  {5, 0xC7C7C7}, {16, 0xA9A9C7}};
    for (const auto& c : cases)
        EXPECT_EQ(FromQRgb(image.pixel(X(c.Day), top + 44)), c.Color) << c.Day;
}

TEST_F(VehCalTest, GradeBarUnderTheCellAndRowWidthByZoom) {
    TVehicleDay& day = F.AddDay(VehDay(2014, 3, 3), {{0, 0}, {360, 3}, {900, 2}, {960, 0}});
    (void)day;
    F.AddDay(VehDay(2014, 3, 4), {});
    Load();
    const QImage image = test::Picture(*View);
    const int top = MonthTop(3);
    // Driving from 360 to 900 and work from 900 to 960 add up to the 600 minutes.
    EXPECT_EQ(FromQRgb(image.pixel(80, top + 50)), VehGradeColor(600));
    EXPECT_EQ(FromQRgb(image.pixel(80, top + 46)), TColor(clWhite));
    EXPECT_EQ(FromQRgb(image.pixel(100, top + 50)), TColor(clWhite)) << "no activity data, no bar";
    EXPECT_EQ(Box->HorzScrollBar.Range(), 1000 - 25);
    View->SetZoom(4);
    test::Picture(*View);
    // At zoom 4 the rows are wider than the 1000 px box, so it has to scroll.
    EXPECT_EQ(Box->HorzScrollBar.Range(), 1902);
}

TEST_F(VehCalTest, OwnDoubleClickOpensTheDayInTheLogList) {
    F.AddDay(VehDay(2014, 3, 3), {{0, 0}, {360, 3}});
    Load();
    std::vector<double> opened;
    View->OnDayClick = [&](double date) { opened.push_back(date); };
    const int y = MonthTop(3) + 40;
    vehact::TActListDay& node = Node(3, 3);
    // Collapsing the month first lets the checks at the end prove that the double click opens the
    // month as well as the day.
    node.MonthNode->Collapse();
    View->ContentHeight();
    Press(X(3), y);
    // 600 ms is too slow for a pair, so the second press starts a new one. The third comes 400 ms
    // after it and 5 px away, and still completes the double click.
    Now += 600;
    Press(X(3), y);
    EXPECT_TRUE(opened.empty());
    Now += 400;
    Press(X(3) + 5, y + 5);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], VehDay(2014, 3, 3));
    EXPECT_TRUE(node.Expanded);
    EXPECT_TRUE(node.MonthNode->Expanded);
}

TEST_F(VehCalTest, DaySelectionByClicksAndShiftRanges) {
    for (int d = 3; d <= 7; ++d)
        F.AddDay(VehDay(2014, 3, d), {{0, 0}, {360, 3}, {600, 0}});
    Load();
    int tips = 0;
    View->OnSelectionTip = [&](QObject*) { ++tips; };
    const int y = MonthTop(3) + 40;
    const auto selectedDays = [&] {
        std::vector<int> days;
        for (int d = 3; d <= 7; ++d)
            if (Node(3, d).SelectionState == 1)
                days.push_back(d);
        return days;
    };
    Press(X(6), y);
    // Moving on by a full second keeps consecutive clicks from pairing up as a double click.
    Now += 1000;
    // Day 6 from the plain click is the anchor, and the range also works towards earlier days.
    Press(X(4), y, Qt::ShiftModifier);
    const std::vector<int> backwards = selectedDays();
    EXPECT_EQ(backwards, (std::vector<int>{4, 5, 6}));
    Now += 1000;
    Press(X(6), y); // fully selected: cleared
    EXPECT_EQ(Node(3, 6).SelectionState, 0);
    EXPECT_EQ(tips, 1);

    Node(3, 7).Rows[1]->SetSelected(true);
    // SetSelected is not given the selection list, so the row is entered here by hand to keep flag
    // and list in agreement.
    F.Details.ActListData.Selection.push_back(Node(3, 7).Rows[1].get());
    Now += 1000;
    Press(X(7), y); // partly selected: completed
    EXPECT_EQ(Node(3, 7).SelectionState, 1);

    Now += 1000;
    Press(X(20), y); // no day model
    // A click on a day without data leaves the anchor where the last valid click put it.
    EXPECT_EQ(View->Anchor, &Node(3, 7));
}

class VehCalPrint : public VehCalTest {
protected:
    // The fixed text metrics are for the screen tests; the printout has to measure with real
    // fonts.
    VehCalPrint() { F.Metrics.reset(); }
    int Print() {
        TPrintPreview preview;
        preview.BeginDoc();
        View->PrintPages(preview);
        preview.EndDoc();
        EXPECT_EQ(preview.PrintJobTitle, "Vehicle operating grade");
        EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(File().string()), 1, preview.TotalPages()));
        return preview.TotalPages();
    }
    std::filesystem::path File() const { return Folder.Path() / "cal.pdf"; }
    // Reads the file that Print saved, so Print has to run first.
    std::string PageText(int page) const {
        std::string all;
        for (const std::string& line : test::PdfLines(File(), page))
            all += line + "\n";
        return all;
    }
    test::TTempDir Folder;
};

TEST_F(VehCalPrint, OnePagePerExpandedYearWithItsMonthsAndLegend) {
    F.AddDay(VehDay(2014, 3, 3), {{0, 0}, {360, 3}});
    F.AddDay(VehDay(2014, 5, 20), {{0, 0}, {360, 3}});
    F.Load();
    View.reset();
    Box = std::make_unique<TScrollBox>();
    View = std::make_unique<TVehCalList>(Box.get());
    // The range limits the printed months: April appears although it has no data, February and
    // June do not.
    View->SetVehicleData(F.Vehicle, F.Details, true, VehDay(2014, 3, 1), VehDay(2014, 5, 31));
    View->SetAllSections(true, true, true, true, true, true, true, true, true, false, 0);
    View->SetPrintInfo(0, 0, "B-XY 123", "Fast Haulage");
    ASSERT_TRUE(View->CanPrint());
    ASSERT_EQ(Print(), 1);
    const std::string text = PageText(1);
    for (const char* part :
         {"Vehicle operating grade", "2014", "B-XY 123", "March 2014", "April 2014", "May 2014",
          "Included activities", "- Driving times", "- Work times", "0 %", "100 %"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    for (const char* part : {"February 2014", "June 2014", "Availability times", "Breaks up to"})
        EXPECT_EQ(text.find(part), std::string::npos) << part;
    View->CollapseAll();
    // Only expanded years give pages, so nothing is left to print.
    EXPECT_FALSE(View->CanPrint());
}

} // namespace
} // namespace qelm
