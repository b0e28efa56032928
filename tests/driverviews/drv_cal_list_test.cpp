/*
 * Checks a calendar that shows years and months as rows and days as cells: measures, colours, row
 * order, mouse handling, zoom and printing. The first two tests call free functions and need no
 * widget. The others add days to a driver fixture and call Load, which builds the fixture and puts
 * a fresh view into a scroll box. They then send mouse events, render or print, and compare node
 * states, pixels, label captions, hints or PDF text. The view takes its time from a counter that
 * the tests advance by hand.
 */
#include "controls/zeq_label.h"
#include "driverviews/drv_cal_list.h"
#include "evaluation/driver_day.h"
#include "platform/print/print_preview.h"
#include "platform/ui/scroll_box.h"
#include "startup/look_values.h"
#include "tests/driverviews/driver_fixture.h"
#include "tests/driverviews/view_helpers.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::DayOf;

// QRgb holds red in the highest of its three colour bytes, a TColor in the lowest, so the channels
// change places here. A pixel with red 0xDD, green 0xBB and blue 0xBB comes back as 0xBBBBDD, the
// form of the constants below.
TColor Pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

TEST(CalCells, WidthsAndSymbolOffsetsFollowTheZoomStep) {
    struct TCase {
        int Step, Cell, Row;
        std::vector<int> One, Two, Three;
    };
    // A row has room for 31 cells plus 42 pixels: 42 + 31 * 20 = 662 and 42 + 31 * 60 = 1902. Step
    // 7 lies above the highest zoom step and gets the measures of step 1.
    const TCase cases[] = {{1, 20, 662, {3}, {2, 5}, {2, 4, 5}},
                           {2, 32, 1034, {9}, {2, 17}, {2, 10, 17}},
                           {3, 40, 1282, {13}, {5, 22}, {2, 14, 25}},
                           {4, 60, 1902, {23}, {12, 35}, {6, 24, 41}},
                           {7, 20, 662, {3}, {2, 5}, {2, 4, 5}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Step);
        EXPECT_EQ(CalCellWidth(c.Step), c.Cell);
        EXPECT_EQ(CalRowWidth(c.Cell), c.Row);
        const TCalIconOffsets o = ComputeIconOffsets(c.Cell);
        // The first index is the number of symbols in a cell, and just that many entries are
        // compared; what the rest of the array holds does not matter.
        EXPECT_EQ(std::vector<int>(o[1].begin(), o[1].begin() + 1), c.One);
        EXPECT_EQ(std::vector<int>(o[2].begin(), o[2].begin() + 2), c.Two);
        EXPECT_EQ(std::vector<int>(o[3].begin(), o[3].begin() + 3), c.Three);
    }
    // Printing has offsets of its own that depend on no zoom step. Three symbols stand 4 apart,
    // and a fourth is fitted into the same span from 0 to 8.
    const TCalIconOffsets p = ComputePrintIconOffsets();
    EXPECT_EQ(p[1][0], 4);
    EXPECT_EQ(std::vector<int>(p[3].begin(), p[3].begin() + 3), (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(std::vector<int>(p[4].begin(), p[4].begin() + 4), (std::vector<int>{0, 3, 5, 8}));
}

TEST(CalCells, ShadesOfSelectionAndBarsOfAttestations) {
    const TCalColors k = CalCellColors();
    // Read as blue, green, red, the weekend shade 0x7A7A8E keeps the red of the weekday shade
    // 0x8E8E8E and loses green and blue, so it looks reddish. The Part shades are the lighter
    // ones, 0xC7 against 0x8E.
    EXPECT_EQ(k.WeekdaySel, 0x8E8E8Eu);
    EXPECT_EQ(k.WeekendSel, 0x7A7A8Eu);
    EXPECT_EQ(k.WeekdayPart, 0xC7C7C7u);
    EXPECT_EQ(k.WeekendPart, 0xA9A9C7u);
    TDriverDay driving(DayOf(2014, 3, 3), false, false);
    driving.DrivingMinutes = 60;
    TColor color = 0;
    ASSERT_TRUE(CalBarColor(driving, true, color));
    EXPECT_EQ(color, DriveColor);
    driving.Attested = true;
    ASSERT_TRUE(CalBarColor(driving, true, color));
    EXPECT_EQ(color, clGray) << "activities and an attestation";
    TDriverDay vacation(DayOf(2014, 3, 4), false, false);
    vacation.Attested = true;
    // The reasons form a bit mask, so this sets reason 1 alone. The flag passed to CalBarColor
    // decides whether the reason gets its own colour or the bar falls back to UnknownColor.
    vacation.AttestationReasons = 1 << 1;
    CalBarColor(vacation, true, color);
    EXPECT_EQ(color, HolidayColor);
    CalBarColor(vacation, false, color);
    EXPECT_EQ(color, UnknownColor);
    TDriverDay blank(DayOf(2014, 3, 5), false, false);
    EXPECT_FALSE(CalBarColor(blank, true, color)) << "the bar keeps the cell colour";
}

class DrvCalList : public ::testing::Test {
protected:
    DrvCalList() {
        FBox.resize(900, 400);
        // The labels are children of FStrip, which deletes them, so the plain pointers of the
        // fixture own nothing.
        for (TZeqLabel** label : {&FDate, &FDrive, &FWork, &FAvail, &FBreak})
            *label = new TZeqLabel(&FStrip);
        FDate->SetAutoSize(true);
    }

    TDrvCalList& Load(double from, double to, bool oldestTop = false, bool toLastData = false) {
        FFixture.Build();
        // The old view is destroyed before its successor is created, so a test can call Load twice
        // and the box never holds two views.
        FView.reset();
        FView = std::make_unique<TDrvCalList>(&FBox);
        // Replaces the clock by FNow. The time between two clicks is then exactly what a test adds
        // to the counter, however slowly the test runs.
        FView->TickCount = [this] { return FNow; };
        FView->SetDriverData(FFixture.Driver, FFixture.Details, from, to, oldestTop, toLastData);
        FView->DateLabel = FDate;
        FView->DriveLabel = FDrive;
        FView->WorkLabel = FWork;
        FView->AvailLabel = FAvail;
        FView->BreakLabel = FBreak;
        return *FView;
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        // The key tells the type behind Node: "2" is a year, "1" a month. The casts are unchecked,
        // so the key has to be tested before Node is used.
        for (const TActTreeRow& row : FView->Rows) {
            if (row.Key == "2")
                names.push_back(std::to_string(static_cast<TActListYear*>(row.Node)->Year));
            else
                names.push_back(std::to_string(static_cast<TActListMonth*>(row.Node)->Month));
        }
        return names;
    }
    // Gives the first match from the top, which is the newest year if several years contain the
    // month, or -1 if none does.
    int MonthRow(int month) const {
        for (int i = 0; i < int(FView->Rows.size()); ++i)
            if (FView->Rows[i].Key == "1" && static_cast<TActListMonth*>(FView->Rows[i].Node)->Month == month)
                return i;
        return -1;
    }
    // The centre of day d's cell in a month row.
    QPoint Cell(int row, int d, int y = 40) const {
        // The cells start 32 pixels from the left. With 20 pixel cells, day 7 has its centre at 32
        // + 20 * 6 + 10 = 162.
        return {32 + FView->CellWidth() * (d - 1) + FView->CellWidth() / 2, FView->RowTop(row) + y};
    }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Follows Qt's convention: a move names no button of its own, and the set of held buttons
        // contains the button on a press or double click but no longer on its release.
        QMouseEvent e(type, QPointF(p), QPointF(p), type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? button
                                                                                              : Qt::NoButton,
                      modifiers);
        // sendEvent returns after the view has handled the event, so a test can check the outcome
        // on its next line.
        QApplication::sendEvent(FView.get(), &e);
    }
    void Press(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Send(QEvent::MouseButtonPress, p, Qt::LeftButton, modifiers);
        Send(QEvent::MouseButtonRelease, p, Qt::LeftButton, modifiers);
    }
    // Looks into March 2014 only and dereferences the result, so d must be a day for which the
    // tree has a node.
    const TActListDay& Node(int d) const {
        return *FFixture.Details.ActivityTree->DayNode(DayOf(2014, 3, d));
    }

    // Declared first, so it is constructed before the widgets and destroyed after them.
    test::TFixedMetricsScope FMetrics;
    test::TDriverFixture FFixture;
    TScrollBox FBox;
    QWidget FStrip;
    TZeqLabel *FDate = nullptr, *FDrive = nullptr, *FWork = nullptr, *FAvail = nullptr, *FBreak = nullptr;
    // Declared after FBox and therefore destroyed before it. In the other order the box would
    // delete the view as its child, and the pointer would delete it again.
    std::unique_ptr<TDrvCalList> FView;
    std::uint32_t FNow = 100000;
};

TEST_F(DrvCalList, RowsRunNewestFirstAndToTheLastDataOnRequest) {
    // One day a week, the last on 29 June, leaves no month between November and June without data.
    for (int day = DayOf(2014, 11, 3); day <= DayOf(2015, 6, 30); day += 7)
        FFixture.AddDay(day, {{3, 0}});
    // The interval opens in January 2014, yet the rows stop at November, the first month with
    // data. The second Load asks for the last data and so runs on to June, past the end of
    // February.
    Load(DayOf(2014, 1, 1), DayOf(2015, 2, 28));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"2015", "2", "1", "2014", "12", "11"}));
    Load(DayOf(2014, 1, 1), DayOf(2015, 2, 28), false, true);
    EXPECT_EQ(RowNames(),
              (std::vector<std::string>{"2015", "6", "5", "4", "3", "2", "1", "2014", "12", "11"}));
}

TEST_F(DrvCalList, GeometryOfRowsCellsAndBars) {
    FFixture.AddDay(DayOf(2016, 2, 3), {{0, 0}, {3, 480}, {0, 600}});
    FFixture.AddDay(DayOf(2015, 2, 3), {{0, 0}});
    TDrvCalList& view = Load(DayOf(2015, 2, 1), DayOf(2016, 2, 29));
    // Both years have a February. The search from the top finds that of 2016, while the last row
    // is that of 2015, hence 29 and 28 days.
    const int leap = MonthRow(2);
    EXPECT_EQ(view.RowHeight(0), 32);
    EXPECT_EQ(view.RowHeight(leap), 66);
    EXPECT_EQ(static_cast<TActListMonth*>(view.Rows[leap].Node)->DayCount, 29);
    EXPECT_EQ(static_cast<TActListMonth*>(view.Rows.back().Node)->DayCount, 28);
    const int top = view.RowTop(leap);
    view.ContentHeight();
    const QImage image = test::Picture(view);
    const int x0 = 32 + 20 * 2; // day 3, Wednesday
    EXPECT_EQ(Pixel(image, x0, top + 30), TColor(clGray)) << "cell border";
    EXPECT_EQ(Pixel(image, x0 + 20, top + 30), TColor(clGray)) << "shared with the next cell";
    EXPECT_EQ(Pixel(image, x0 + 10, top + 50), DriveColor) << "bar";
    EXPECT_EQ(Pixel(image, x0 + 10, top + 60), TColor(clWhite)) << "below the cell";
    // 6 February 2016 has the weekend colour, in which red, the low byte, is the strongest.
    EXPECT_EQ(Pixel(image, 32 + 20 * 5 + 3, top + 44), 0xBBBBDDu) << "a Saturday without a record";
    EXPECT_EQ(Pixel(image, 32 + 20 * 29 + 10, top + 44), TColor(clWhite)) << "no 30th cell";
    view.CollapseAll();
    EXPECT_EQ(view.RowHeight(leap), 0);
    // What remains is the two year rows of 32 pixels each.
    EXPECT_EQ(view.ContentHeight(), 64);
}

TEST_F(DrvCalList, DoubleClickOpensTheDayAndKeepsTheSelection) {
    FFixture.AddDay(DayOf(2014, 3, 7), {{0, 0}, {3, 480}, {0, 750}});
    TDrvCalList& view = Load(DayOf(2014, 3, 1), DayOf(2014, 3, 31));
    std::vector<int> opened;
    view.OnDayClick = [&](int day) { opened.push_back(day); };
    const QPoint p = Cell(MonthRow(3), 7);
    Press(p);
    EXPECT_EQ(Node(7).SelectionState, 1);
    // 300 ms later and 3 pixels aside still counts as a double click. It opens the day but must
    // not toggle the selection, which the first press had already set to 1.
    FNow += 300;
    Send(QEvent::MouseButtonDblClick, p + QPoint(3, 0));
    EXPECT_EQ(opened, std::vector<int>{DayOf(2014, 3, 7)});
    EXPECT_TRUE(Node(7).Expanded);
    EXPECT_EQ(Node(7).SelectionState, 1) << "the double-click press leaves the selection";
    FNow += 2000;
    Press(p);
    EXPECT_EQ(Node(7).SelectionState, 0);
    FNow += 600;
    Press(p);
    EXPECT_EQ(Node(7).SelectionState, 1) << "600 ms apart: two single clicks";
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(DrvCalList, ShiftClicksSelectWholeDaysBetweenTheAnchor) {
    for (int d = 3; d <= 9; ++d)
        FFixture.AddDay(DayOf(2014, 3, d), {{0, 0}, {3, 480}});
    TDrvCalList& view = Load(DayOf(2014, 3, 1), DayOf(2014, 3, 31));
    const int row = MonthRow(3);
    // Without an anchor a shift click selects its own day and makes it the anchor. The next one,
    // on day 4, fills days 4 to 6 and leaves the anchor on 6.
    Press(Cell(row, 6), Qt::ShiftModifier);
    EXPECT_EQ(view.RangeAnchor, &Node(6));
    EXPECT_EQ(Node(5).SelectionState, 0);
    EXPECT_EQ(Node(6).SelectionState, 1);
    FNow += 1000;
    Press(Cell(row, 4), Qt::ShiftModifier);
    for (int d : {4, 5, 6})
        EXPECT_EQ(Node(d).SelectionState, 1) << d;
    EXPECT_EQ(view.RangeAnchor, &Node(6));
    FNow += 1000;
    // A right press on a day that is itself selected empties the whole selection.
    Send(QEvent::MouseButtonPress, Cell(row, 4), Qt::RightButton);
    EXPECT_TRUE(view.Selection->empty());
    EXPECT_EQ(Node(5).SelectionState, 0);
}

TEST_F(DrvCalList, PressesLeftOfTheCellsAndOffTheBoxChangeNothing) {
    FFixture.AddDay(DayOf(2014, 3, 1), {{3, 0}});
    TDrvCalList& view = Load(DayOf(2014, 3, 1), DayOf(2014, 3, 31));
    std::vector<int> opened;
    view.OnDayClick = [&](int day) { opened.push_back(day); };
    const int row = MonthRow(3);
    // Integer division rounds towards zero, so (20 - 32) / 20 gives 0, the index of day 1. The
    // margin therefore needs a check of its own before the division.
    Press({20, view.RowTop(row) + 40});
    Send(QEvent::MouseButtonDblClick, {20, view.RowTop(row) + 40});
    EXPECT_EQ(Node(1).SelectionState, 0) << "x 20 lies in the margin, not on day 1";
    EXPECT_TRUE(opened.empty());
    // Pressed on the box but released beside it, the year stays open. It closes only when both
    // press and release hit the box.
    Send(QEvent::MouseButtonPress, {12, 22});
    Send(QEvent::MouseButtonRelease, {40, 22});
    EXPECT_TRUE(static_cast<TActListYear*>(view.Rows[0].Node)->Expanded);
    FNow += 1000;
    Press({12, 22});
    EXPECT_FALSE(static_cast<TActListYear*>(view.Rows[0].Node)->Expanded);
}

TEST_F(DrvCalList, HoverFillsTheDetailsAndHintsTheSymbolsUnderThePointer) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 7), {{0, 0}, {3, 480}, {2, 750}, {1, 800}, {0, 830}});
    TDriverEventData& e = FFixture.AddEntry(day, dekEventBegin, 400, 600);
    e.EventType = 9;
    day.HasEvents = true;
    TDriverEventData& f = FFixture.AddEntry(day, dekFaultBegin, 500, 60);
    f.EventType = 2;
    day.HasFaults = true;
    FFixture.AddDay(DayOf(2014, 3, 10), {{3, 0}});
    TDrvCalList& view = Load(DayOf(2014, 3, 1), DayOf(2014, 3, 31));
    std::vector<std::tuple<int, int, std::string>> hints;
    view.OnShowHint = [&](QWidget*, int x, int y, const std::string& text) {
        hints.emplace_back(x, y, text);
    };
    const int row = MonthRow(3);
    const int x0 = 32 + 20 * 6;
    // Driving lasts from minute 480 to 750, which is 270 minutes or 4:30. The two symbols of a 20
    // pixel cell start at 2 and 5, so x0 + 5 touches both and one hint carries both texts, the
    // event first.
    Send(QEvent::MouseMove, {x0 + 5, view.RowTop(row) + 38});
    EXPECT_EQ(FDate->Caption(), "07.03.2014");
    EXPECT_EQ(FDrive->Caption(), "Driving time: 4:30");
    EXPECT_EQ(FDrive->x(), FDate->x() + FDate->width() + 16);
    EXPECT_EQ(FWork->x(), FDrive->x() + FDrive->width() + 16);
    ASSERT_EQ(hints.size(), 1u) << "symbols at 2 and 5 both lie under x0 + 5";
    EXPECT_EQ(std::get<0>(hints[0]), x0);
    EXPECT_EQ(std::get<1>(hints[0]), view.RowTop(row) + 46);
    const std::string& text = std::get<2>(hints[0]);
    EXPECT_LT(text.find("Motion data error"), text.find("<br>")) << text;
    Send(QEvent::MouseMove, {x0 + 6, view.RowTop(row) + 38});
    EXPECT_EQ(hints.size(), 1u) << "the same symbols of the same day fire once";
    // Day 12 lies in the month but has no record, so the prompt replaces the date and the times
    // are cleared.
    Send(QEvent::MouseMove, {32 + 20 * 11 + 5, view.RowTop(row) + 38});
    EXPECT_EQ(
        FDate->Caption(),
        "Move the mouse over a day to see its details. Click on different days to add their activity times.");
    EXPECT_EQ(FDrive->Caption(), "");
}

TEST_F(DrvCalList, ZoomKeepsTheScrollCentreShare) {
    FFixture.AddDay(DayOf(2014, 3, 7), {{3, 0}});
    TDrvCalList& view = Load(DayOf(2014, 3, 1), DayOf(2014, 3, 31));
    FBox.resize(400, 300);
    view.SetZoom(2);
    test::Picture(view);
    TScrollBoxBar& bar = FBox.HorzScrollBar;
    // Half the box is 200 pixels, so the centre is Position + 200. At a range of 1034 the position
    // becomes 413 - 200 = 213, a share of about 0.399.
    bar.SetPosition(int(0.4 * bar.Range()) - 200);
    const double before = double(bar.Position() + 200) / bar.Range();
    view.ZoomIn();
    EXPECT_EQ(view.ZoomStep(), 3);
    EXPECT_EQ(bar.Range(), 1282);
    // Positions are whole pixels, and one pixel of 1282 is a share of about 0.0008, so the
    // tolerance allows a little over two pixels.
    EXPECT_NEAR(double(bar.Position() + 200) / bar.Range(), before, 0.002);
    // The first call reaches step 4, the second has to stay there.
    view.ZoomIn();
    view.ZoomIn();
    EXPECT_EQ(view.ZoomStep(), 4);
}

TEST_F(DrvCalList, PrintsOneExpandedYearAPage) {
    // These settings are global and outlive the view, so the test chooses them before printing and
    // sets the offset to zero at its end.
    UtcOffsetMinutes = 60;
    UseSummerTime = false;
    FFixture.AddDay(DayOf(2013, 5, 7), {{3, 0}});
    FFixture.AddDay(DayOf(2014, 3, 7), {{3, 0}});
    TDrvCalList& view = Load(DayOf(2013, 1, 1), DayOf(2014, 12, 31));
    view.SetPrintInfo(0, 0, "Jana", "Novak", "Fast Haulage");
    // Pages come from expanded years, so with all of them collapsed there is nothing to print.
    view.CollapseAll();
    EXPECT_FALSE(view.CanPrint());
    view.ExpandAll();
    ASSERT_TRUE(view.CanPrint());
    TPrintPreview preview;
    preview.BeginDoc();
    view.PrintPages(preview);
    preview.EndDoc();
    EXPECT_EQ(preview.PrintJobTitle, "Driver activities");
    ASSERT_EQ(preview.TotalPages(), 2);
    test::TTempDir folder;
    const auto file = folder.Path() / "cal.pdf";
    ASSERT_TRUE(preview.SaveToPdf(QString::fromStdString(file.string()), 1, 2));
    std::string first;
    for (const std::string& line : test::PdfLines(file, 1))
        first += line + "\n";
    for (const char* text : {"Driver activities", "2014", "Jana Novak", "Fast Haulage", "March 2014",
                             "Time zone used: Central European Standard Time"})
        EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << first;
    EXPECT_EQ(first.find("May 2013"), std::string::npos) << "the other year has its own page";
    // An offset of 180 minutes has no zone name to print here, and the whole line is left out.
    UtcOffsetMinutes = 180;
    TPrintPreview other;
    other.BeginDoc();
    view.PrintPages(other);
    other.EndDoc();
    ASSERT_TRUE(other.SaveToPdf(QString::fromStdString(file.string()), 1, 1));
    std::string zoneless;
    for (const std::string& line : test::PdfLines(file, 1))
        zoneless += line;
    EXPECT_EQ(zoneless.find("Time zone"), std::string::npos);
    UtcOffsetMinutes = 0;
}

} // namespace
} // namespace qelm
