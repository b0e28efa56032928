/*
 * Checks the bars the shift list paints, the hints it shows and the months it prints. The
 * fixture's constructor puts days into the activity tree, and tests add shifts and rests, given as
 * minutes of a March day, before they create the view. Colours are read from a rendered picture at
 * points worked out from a minute and a row's top. Hint texts are tested both through mouse moves
 * and directly on hand-built shift and rest objects, without a view.
 */
#include "driverviews/drv_shift_list.h"
#include "driverviews/shift_hints.h"
#include "activityviews/use_list_borders.h"
#include "evaluation/driver_day.h"
#include "evaluation/shift_rest.h"
#include "platform/print/print_preview.h"
#include "platform/ui/scroll_box.h"
#include "startup/look_values.h"
#include "tests/driverviews/driver_fixture.h"
#include "tests/driverviews/view_helpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::DayOf;

// Converts Qt's colour into a TColor, which has red in the lowest byte and blue in the third: pure
// red becomes 0x0000FF, pure blue 0xFF0000. Without this the comparison with the colour constants
// would swap red and blue.
TColor Pixel(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

class DrvShiftList : public ::testing::Test {
protected:
    // Rest days of 1 to 9 March and one day in April and May, the tree built over them.
    DrvShiftList() {
        FBox.resize(1280, 600);
        for (int d = 1; d <= 9; ++d)
            FFixture.AddDay(DayOf(2014, 3, d), {{0, 0}});
        FFixture.AddDay(DayOf(2014, 4, 2), {{3, 0}});
        FFixture.AddDay(DayOf(2014, 5, 2), {{3, 0}});
        FFixture.Build();
    }

    // The node is dereferenced unchecked, so d must be a day the constructor has added, 1 to 9.
    TActListDay& Day(int d) { return *FFixture.Details.ActivityTree->DayNode(DayOf(2014, 3, d)); }
    TActListShift& AddShift(int d, int from, int to, bool team, int driving = 0) {
        return FFixture.AddShift(DayOf(2014, 3, d), from, to, team, driving);
    }
    // counted is a minute between from and to. In a weekly rest it ends the part that is also
    // drawn as a daily rest.
    TActListRest& AddRest(int d, int from, int counted, int to, int kind) {
        return FFixture.AddRest(DayOf(2014, 3, d), from, counted, to, kind);
    }
    // The old view is destroyed before the new one is created, since make_unique alone would run
    // first and leave two views on the box for a moment. Shifts and rests are added before this
    // call.
    TDrvShiftList& Load(bool oldestTop = true) {
        FView.reset();
        FView = std::make_unique<TDrvShiftList>(&FBox);
        FView->SetDriverData(FFixture.Driver, FFixture.Details, DayOf(2014, 3, 1), DayOf(2014, 3, 31),
                             oldestTop);
        return *FView;
    }
    // The key holds just the two-digit day, so the first match counts. That is unambiguous while
    // the loaded range is a single month; -1 means that no such row exists.
    int DayRow(int d) const {
        const std::string key = "|" + std::string(d < 10 ? "0" : "") + std::to_string(d);
        for (int i = 0; i < int(FView->Rows.size()); ++i)
            if (FView->Rows[i].Key == key)
                return i;
        return -1;
    }
    // Asks for the content height, paints once and discards the result, then returns the second
    // picture, so the colours come from a view that has already been through a full paint.
    QImage Paint() {
        FView->ContentHeight();
        test::Picture(*FView);
        return test::Picture(*FView);
    }
    // The x of a minute at step 1 on a day row.
    static int X(int minute) { return 35 + UseListBorders.BarLeft + minute / 2; }
    // Sends the move straight to the view with no button held, so neither a shown window nor the
    // real pointer matters.
    void Move(QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(FView.get(), &e);
    }

    // Declared first, so the fixed metrics are in force before the other members are created and
    // until they are gone. FBox stands before FView so that the view is destroyed ahead of the box
    // it was built on.
    test::TFixedMetricsScope FMetrics;
    test::TDriverFixture FFixture;
    TScrollBox FBox;
    std::unique_ptr<TDrvShiftList> FView;
};

TEST_F(DrvShiftList, CrewSingleAndSplitShiftsFillTheirRows) {
    AddShift(3, 360, 1000, true);
    TActListShift& single = AddShift(4, 0, 1440, false);
    single.HasSplit = true;
    single.SplitStart = 600;
    single.SplitEnd = 800;
    TDrvShiftList& view = Load();
    const QImage image = Paint();
    // UseListBorders is shared state, and X reads BarLeft from it, so the step is set to 1 before
    // positions are computed. X then counts two minutes per pixel.
    UseListBorders.SetZoom(1);
    const int t3 = view.RowTop(DayRow(3)), t4 = view.RowTop(DayRow(4));
    const int x = X(700) + 3;
    // A crew shift is painted as two strips with a two-pixel white gap at offsets 6 and 7; a
    // single driver's shift fills offset 6 as well.
    for (int y : {0, 5, 8, 14})
        EXPECT_EQ(Pixel(image, x, t3 + y), ShiftColor) << y;
    for (int y : {6, 7})
        EXPECT_EQ(Pixel(image, x, t3 + y), TColor(clWhite)) << y;
    EXPECT_EQ(Pixel(image, X(500) + 3, t4 + 6), ShiftColor);
    EXPECT_EQ(Pixel(image, x, t4 + 6), ShiftColor);
    // The split lasts from 600 to 800, so minute 700 shows its colour from offset 7 down, and
    // minute 500 lies outside it.
    EXPECT_EQ(Pixel(image, x, t4 + 7), FullTRZColor) << "split part over the lower rows";
    EXPECT_EQ(Pixel(image, 35 + UseListBorders.BarLeft + 1, t4 + 3), ShiftColor) << "begun the day before";
    EXPECT_EQ(Pixel(image, 35 + UseListBorders.BarRight - 2, t4 + 3), ShiftColor) << "ends the next day";
    view.SetShowMultiDriver(false);
    EXPECT_NE(Pixel(Paint(), x, t3 + 3), ShiftColor) << "a crew shift follows its own flag";
}

TEST_F(DrvShiftList, WeeklyRestShowsItsDailyPartInTheLowerHalf) {
    // The rest runs from 200 to 1300 and its daily part ends at 800. In the lower half, minute 500
    // thus has the daily colour and minute 1000 the weekly one; the upper half is weekly at minute
    // 500.
    AddRest(5, 200, 800, 1300, 2);
    TActListRest& hidden = AddRest(6, 100, 100, 300, 0);
    // A rest that is not the main one is left unpainted, yet its compensation from 500 to 700
    // still appears.
    hidden.IsMain = false;
    hidden.Compensations.push_back({500, 700, nullptr});
    TDrvShiftList& view = Load();
    QImage image = Paint();
    const int t = view.RowTop(DayRow(5)), t6 = view.RowTop(DayRow(6));
    EXPECT_EQ(Pixel(image, X(500) + 3, t + 3), FullWRZColor);
    EXPECT_EQ(Pixel(image, X(500) + 3, t + 10), FullTRZColor);
    EXPECT_EQ(Pixel(image, X(1000) + 3, t + 10), FullWRZColor);
    EXPECT_NE(Pixel(image, X(200) + 3, t6 + 5), FullTRZColor) << "not shown as a rest";
    EXPECT_EQ(Pixel(image, X(600) + 3, t6 + 5), CompColor);
    view.SetShowFullTRZ(false);
    image = Paint();
    // With daily rests switched off, the weekly colour takes over the lower half instead of
    // leaving it blank.
    EXPECT_EQ(Pixel(image, X(500) + 3, t + 10), FullWRZColor);
}

TEST_F(DrvShiftList, FlagsStartOnAndUnchangedValuesDoNotRepaint) {
    AddShift(3, 360, 1000, false);
    TDrvShiftList& view = Load();
    FBox.show();
    // Lets the paints caused by showing the box finish, so that they are not counted below.
    QApplication::processEvents();
    const TShiftSections& s = view.Sections();
    EXPECT_TRUE(s.ShowSingleDriver && s.ShowMultiDriver && s.ShowFullWRZ && s.ShowReducedWRZ &&
                s.ShowFullTRZ && s.ShowReducedTRZ && s.ShowCompensation);
    const int before = view.PaintCount();
    view.SetShowCountries(true);
    view.SetShowReducedWRZ(true);
    EXPECT_EQ(view.PaintCount(), before);
    view.SetShowReducedWRZ(false);
    // The count is read without running the event loop, so the changed flag has to repaint within
    // the setter.
    EXPECT_EQ(view.PaintCount(), before + 1);
    FBox.hide();
}

TEST(ShiftHints, TextsOfShiftsRestsAndCompensations) {
    TDriverDay day(DayOf(2014, 3, 7), false, false);
    const double d = DayOf(2014, 3, 7);
    // Times are day numbers plus a fraction of a day: 360 / 1440 is 06:00 and 1050 / 1440 is
    // 17:30. The length is a field of its own, 690 minutes or 11:30.
    TShiftData2 shift(nullptr, false, d + 360 / 1440.0, d + 1050 / 1440.0, false, 0, 0, 0, 0, &day, &day);
    shift.Minutes = 690;
    shift.DrivingMinutes = 540;
    EXPECT_EQ(ShiftHint(shift),
              "<b>Single driver shift</b><br>Begin: <c:clBlue>07.03.2014 - 06:00</c><br>End: "
              "<c:clBlue>07.03.2014 - 17:30</c><br>Duration: <c:clBlue>11:30</c><br>Driving: "
              "<c:clBlue>9:00</c>");
    TActListDay node(nullptr, &day);
    TRestData data(nullptr, d, d + 2, 0, &day, &day, false, 0, 0, false, 0, 0);
    TActListRest rest(&node, &data);
    rest.IsMain = true;
    struct TCase {
        int Kind, Minutes;
        const char* Duration;
    };
    // 2640 minutes are 44:00 and turn red for kind 2, while the shorter 30:00 of kind 1 and 10:00
    // of kind 0 stay blue: the limit depends on the kind.
    const TCase cases[] = {{1, 1800, "Duration: <c:clBlue>30:00</c>"},
                           {2, 2640, "Duration: <c:clRed>44:00</c>"},
                           {0, 600, "Duration: <c:clBlue>10:00</c>"}};
    const TShiftSections all;
    for (const TCase& c : cases) {
        // The kind is stored in the list node and in its data, and both have to agree.
        rest.RestKind = data.RestKind = std::uint8_t(c.Kind);
        rest.ShownMinutes = c.Minutes;
        EXPECT_NE(RestHint(rest, all).find(c.Duration), std::string::npos) << RestHint(rest, all);
    }
    rest.RestKind = data.RestKind = 1;
    // 900 minutes are the 15:00 still owed. The carrier exists but its list has no index 2, and
    // the hint must then report that no compensation was found.
    data.CompensationDue = 900;
    TRestData carrier(nullptr, d, d + 1, 0, &day, &day, false, 0, 0, false, 0, 0);
    data.CompensatingRest = &carrier;
    data.CompensationIndex = 2; // outside the carrier's list
    const std::string owed = RestHint(rest, all);
    EXPECT_NE(owed.find("Duration: <c:clBlue>15:00</c><br>No compensation found"), std::string::npos) << owed;
    TShiftSections noReduced;
    noReduced.ShowReducedWRZ = false;
    EXPECT_EQ(RestHint(rest, noReduced), "");
    // The split rest counts 1800 - 180 = 1620 minutes, which is the 27:00 expected below.
    data.Minutes = 1800;
    data.Split = true;
    TCompensation piece{d, d + 0.5, 720, 0, 720, &data};
    const std::string comp = CompensationHint(piece);
    EXPECT_NE(comp.find("<br><b>For Reduced weekly rest</b>"), std::string::npos) << comp;
    EXPECT_NE(comp.find("Duration: <c:clBlue>27:00</c>"), std::string::npos)
        << "less 180 when split: " << comp;
}

TEST_F(DrvShiftList, HintsFollowWhatLiesUnderThePointer) {
    AddShift(3, 360, 1000, false, 300);
    AddShift(4, 360, 1000, true);
    // Lies inside the crew shift of the same day, to show that a hidden shift does not let the
    // rest's hint through.
    AddRest(4, 600, 900, 900, 0);
    FFixture.AddEntry(*Day(3).Day, dekFerryTrain, 500);
    TDrvShiftList& view = Load();
    Paint();
    std::vector<std::tuple<int, int, std::string>> shown;
    int hidden = 0;
    view.OnShowHint = [&](QWidget*, int x, int y, const std::string& text) {
        shown.emplace_back(x, y, text);
    };
    view.OnHideHint = [&](QObject*) { ++hidden; };
    const int t3 = view.RowTop(DayRow(3));
    Move({X(500), t3 + 8});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(std::get<2>(shown[0]).find("Ferry"), std::string::npos) << "the symbol wins over the shift";
    Move({X(700), t3 + 8});
    Move({X(720), t3 + 8});
    ASSERT_EQ(shown.size(), 2u) << "moving within one shift fires once";
    // The position comes from the first of the two moves, 35 pixels left of the pointer and 17
    // below the row's top.
    EXPECT_EQ(std::get<0>(shown[1]), X(700) - 35);
    EXPECT_EQ(std::get<1>(shown[1]), t3 + 17);
    view.SetShowMultiDriver(false);
    // Read after the flag has changed, so that a hide caused by the setter itself is not taken for
    // the one from the move.
    const int before = hidden;
    Move({X(700), view.RowTop(DayRow(4)) + 8});
    EXPECT_EQ(shown.size(), 2u) << "a hidden crew shift hides the hint, though a rest lies there";
    EXPECT_GT(hidden, before);
    Move({X(700), 10});
    EXPECT_EQ(shown.size(), 2u) << "year rows hint nothing";
}

TEST_F(DrvShiftList, PrintsEachExpandedMonthLandscape) {
    AddShift(3, 360, 1000, false);
    FView.reset();
    // Builds its own view, as Load stops at the end of March and three months are needed for the
    // three pages.
    FView = std::make_unique<TDrvShiftList>(&FBox);
    FView->SetDriverData(FFixture.Driver, FFixture.Details, DayOf(2014, 3, 1), DayOf(2014, 5, 31), false);
    FView->SetPrintInfo(0, 0, "Jana", "Novak", "Fast Haulage");
    ASSERT_TRUE(FView->CanPrint());
    TPrintPreview preview;
    preview.Orientation = 1;
    preview.BeginDoc();
    FView->PrintPages(preview);
    preview.EndDoc();
    EXPECT_EQ(preview.PrintJobTitle, "Shifts");
    EXPECT_EQ(preview.TotalPages(), 3);
    FView->CollapseAll();
    EXPECT_FALSE(FView->CanPrint()) << "months of a collapsed year are hidden";
}

} // namespace
} // namespace qelm
