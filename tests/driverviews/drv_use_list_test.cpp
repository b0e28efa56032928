/*
 * Checks the on-screen use list of a driver: which rows exist and how high they are, when it
 * repaints, how wide it gets, and what colours, sums, scale labels and symbols it draws. Tests put
 * days and entries into the fixture before Load, since the view is filled there, then change view
 * settings and compare a freshly painted image or the words drawn in it. Rows are found by key or
 * day number and located with TopOf, so pixel checks follow the layout. Look colours are globals
 * shared between tests and must be put back.
 */
#include "activityviews/use_list_borders.h"
#include "evaluation/day_passes.h"
#include "evaluation/driver_day.h"
#include "startup/look_values.h"
#include "tests/driverviews/use_list_view.h"

#include <QApplication>
#include <QPaintEvent>

namespace qelm {
namespace {

using test::DayOf;

// Counts paint events reaching the watched widget. Returning false lets them go on to it, so the
// painting itself is not disturbed.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
    int Count = 0;
};

class DrvUseList : public test::UseListTest {
protected:
    // Converts to TColor's byte order, red lowest, so results compare directly with colour
    // settings such as DriveColor.
    TColor Pixel(const QImage& image, int x, int y) const {
        const QRgb rgb = image.pixel(x, y);
        return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
    }
    int TopOf(int row) const { return FView->RowTop(row); }
};

TEST_F(DrvUseList, CollapsedMonthsAndYearsHideTheirRows) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}});
    TDrvUseList& view = Load();
    const int month = RowOf('1'), scale = RowOf('x'), day = DayRow(4);
    ASSERT_EQ(scale, month + 1);
    EXPECT_EQ(view.RowHeight(scale), 32);
    EXPECT_EQ(view.RowHeight(day), 16);
    view.CollapseMonth(month);
    EXPECT_EQ(view.RowHeight(month), 32);
    EXPECT_EQ(view.RowHeight(scale), 0);
    EXPECT_EQ(view.RowHeight(day), 0);
    // The year row and the month row, 32 each, are what is left; 65 in the next check lies just
    // past them.
    EXPECT_EQ(view.ContentHeight(), 64);
    EXPECT_EQ(view.RowAt(65), -1) << "hidden rows are never hit";
    view.ExpandMonth(month);
    view.CollapseYear(0);
    EXPECT_EQ(view.RowHeight(month), 0);
    EXPECT_EQ(view.ContentHeight(), 32);
}

TEST_F(DrvUseList, NewestFirstKeepsEachScaleRowUnderItsMonth) {
    FFixture.AddDay(DayOf(2014, 2, 27), {{0, 0}});
    FFixture.AddDay(DayOf(2014, 3, 2), {{0, 0}});
    FFixture.Build();
    FView = std::make_unique<TDrvUseList>(nullptr);
    // The last argument, false, puts the newest first: March leads, its days run 2, 1, and
    // February follows. Day 1 of March gets a row although data was added for day 2 only. The
    // scale row stays directly below its month instead of being reversed with the days.
    FView->SetDriverData(FFixture.Driver, FFixture.Details, DayOf(2014, 2, 1), DayOf(2014, 3, 31), false);
    std::vector<std::string> keys;
    for (const TActTreeRow& row : FView->Rows)
        keys.push_back(row.Key);
    ASSERT_GE(keys.size(), 6u);
    EXPECT_EQ(keys[1], "103");
    EXPECT_EQ(keys[2], "x");
    EXPECT_EQ(keys[3], "|02");
    EXPECT_EQ(keys[4], "|01");
    EXPECT_EQ(keys[5], "102");
    EXPECT_EQ(keys[6], "x");
}

TEST_F(DrvUseList, NestedBracketsPaintOnceAndClearClosesThem) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    TDrvUseList& view = Load();
    FBox->show();
    // Lets the paint caused by show() happen before the counter is installed; it would otherwise
    // be counted as one of the bracket's.
    QApplication::processEvents();
    PaintCounter counter;
    view.installEventFilter(&counter);
    view.BeginUpdate();
    view.BeginUpdate();
    view.CollapseAll();
    view.EndUpdate();
    EXPECT_EQ(counter.Count, 0);
    // Closing the outer bracket paints at once: the count is checked without running the event
    // loop in between.
    view.EndUpdate();
    EXPECT_EQ(counter.Count, 1);
    view.BeginUpdate();
    // Clear drops the open bracket along with the rows, so the BeginUpdate above needs no
    // EndUpdate. Nothing has been painted by the time it returns.
    view.Clear();
    EXPECT_EQ(counter.Count, 1) << "inside a bracket";
    EXPECT_EQ(view.UpdateCount(), 0);
    EXPECT_TRUE(view.Rows.empty());
}

TEST_F(DrvUseList, OneRowChangesNeitherWidthNorRange) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    TDrvUseList& view = Load();
    // With one row left, painting must leave the geometry alone. 333 is neither the 1054 the rows
    // need nor the 1255 the box would give, so a recalculated width would show.
    view.Rows.resize(1);
    view.resize(333, 32);
    FBox->HorzScrollBar.SetRange(333);
    test::Picture(view);
    EXPECT_EQ(view.width(), 333);
    view.Rows.clear();
    Load();
    Paint();
    EXPECT_EQ(FView->width(), 1280 - 25) << "the box's width less 25 beats the 1054 the rows need";
}

TEST_F(DrvUseList, RefreshAsksOncePerVehicleAndHidesWhatIsNotShown) {
    TDriverDay& a = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}, {2, 600}, {0, 700}});
    TDriverDay& b = FFixture.AddDay(DayOf(2014, 3, 5), {{0, 0}, {3, 480}});
    // Splits the entries between two vehicles at minute 600: the first day's entries at 600 and
    // 700 go to the second vehicle, the other four to the first. That vehicle thus occurs on both
    // days, yet is asked for once per refresh.
    for (TDriverDay* day : {&a, &b})
        for (TDayEntry& e : day->Events)
            e.Event->VehicleKey = e.Event->StartMinute >= 600 ? "013_B_XY_2" : "013_B_AB_1";
    FHidden["013_B_XY_2"] = true;
    FColors["013_B_AB_1"] = 0x00FF00;
    TDrvUseList& view = Load();
    EXPECT_EQ(FAsked["013_B_AB_1"], 1);
    EXPECT_EQ(FAsked["013_B_XY_2"], 1);
    const int day = DayRow(4);
    EXPECT_TRUE(Activity(day, 1).Visible);
    EXPECT_EQ(TColor(Activity(day, 1).Tag), 0x00FF00u);
    EXPECT_FALSE(Activity(day, 2).Visible) << "a hidden vehicle hides its work by activity too";
    // Changing the setting refreshes the segments by itself, which is why the count rises to 2
    // without a call to RefreshSegments.
    view.SetShowDriveTime(false);
    EXPECT_EQ(FAsked["013_B_AB_1"], 2) << "every refresh asks anew";
    EXPECT_FALSE(Activity(day, 1).Visible);
    EXPECT_EQ(TColor(Activity(day, 1).Tag), 0x00FF00u) << "the colour stays";
    view.OnGetVehicleColor = nullptr;
    view.RefreshSegments();
    EXPECT_FALSE(Activity(day, 0).Visible) << "without a handler nothing shows";
}

TEST_F(DrvUseList, SegmentsTakeTheirKindsColourSelectedOrOutOfScope) {
    // At this step a pixel is two minutes and the bar starts at 84. Driving from 360 to 600
    // therefore covers 84 + 180 = 264 up to, but not including, 84 + 300 = 384.
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 360}, {0, 600}});
    day.DrivingMinutes = 240;
    TDrvUseList& view = Load();
    const int row = DayRow(4);
    const int y = TopOf(row) + 5;
    // Hour lines cross the bar at 264, 294, 324 and 354.
    const auto check = [&](TColor expected, const char* what) {
        const QImage image = Paint();
        for (int x : {265, 300, 383})
            EXPECT_EQ(Pixel(image, x, y), expected) << what << " at " << x;
        EXPECT_EQ(Pixel(image, 265, TopOf(row)), expected) << what;
        EXPECT_EQ(Pixel(image, 265, TopOf(row) + 14), expected) << what;
        EXPECT_NE(Pixel(image, 265, TopOf(row) + 15), expected) << what;
        EXPECT_NE(Pixel(image, 263, y), expected) << what;
        EXPECT_NE(Pixel(image, 384, y), expected) << what;
    };
    check(DriveColor, "plain");
    TActListActivity& driving = Activity(row, 1);
    driving.SetSelected(true);
    check(DarkerColor(DriveColor), "selected");
    driving.SetSelected(false);
    driving.Entry->OutOfScope = true;
    check(LighterColor(DriveColor), "out of scope");
    // The entry is still marked out of scope, but with this display off it is drawn in the plain
    // colour again.
    view.SetShowOutOfScope(false);
    const TColor saved = DriveColor;
    // The new colour takes effect at the next paint, with no refresh. The checks are EXPECTs, so
    // even a failing one goes on to the line that restores the global.
    DriveColor = 0x123456;
    check(0x123456, "new colour");
    DriveColor = saved;
}

TEST_F(DrvUseList, SundaysAndWeekdaysFillTheirBoxes) {
    TDriverDay& sunday = FFixture.AddDay(DayOf(2014, 3, 9), {{0, 0}});
    TDriverDay& monday = FFixture.AddDay(DayOf(2014, 3, 10), {{0, 0}});
    sunday.RestMinutes = monday.RestMinutes = 0;
    Load();
    // Both days are rest from minute 0, so the rest segment has to be hidden for the fill beneath
    // it to be seen.
    FView->SetShowBreakTime(false);
    const QImage image = Paint();
    const TBorders& b = UseListBorders;
    const int sy = TopOf(DayRow(9)) + 13, my = TopOf(DayRow(10)) + 13;
    // Column positions in UseListBorders are relative to the table, which starts 35 pixels into
    // the view.
    for (int x : {35 + b.BarLeft + 5, 35 + b.KmLeft + 2, 35 + b.Sum1Left + 2, 35 + b.Sum5Left + 2}) {
        EXPECT_EQ(Pixel(image, x, sy), 0xE8E8FFu) << x;
        if (x > 35 + b.BarRight) {
            EXPECT_EQ(Pixel(image, x, my), 0xFFFFFFu) << x;
        }
    }
    EXPECT_EQ(Pixel(image, 35 + b.DayLeft + 1, my), 0xF0F0F0u);
    EXPECT_EQ(Pixel(image, 35 + b.WeekdayLeft + 1, sy), 0xF0F0F0u);
    bool red = false;
    // Searches the upper part of the day box for one clearly red pixel, as the exact place of the
    // digits depends on the font.
    for (int x = 35 + b.DayLeft; x < 35 + b.DayRight; ++x)
        for (int y = sy - 13; y < sy; ++y) {
            const QRgb p = image.pixel(x, y);
            red = red || (qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100);
        }
    EXPECT_TRUE(red) << "the Sunday's number";
}

TEST_F(DrvUseList, SumsAndDistanceShowUnlessTheDayIsBlank) {
    // Driving from 60 to 665 is 605 minutes, which the sum column shows as 10:05.
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 60}, {0, 665}});
    day.Distance = 512;
    TDriverDay& negative = FFixture.AddDay(DayOf(2014, 3, 5), {{0, 0}});
    negative.Distance = -1;
    FFixture.AddBlankDay(DayOf(2014, 3, 6));
    Load();
    FView->ContentHeight();
    const std::vector<test::TPdfWord> words = test::WidgetWords(*FView);
    // A word belongs to a row if its centre lies within the row's 16 pixels, so text slightly
    // taller than the row still counts.
    const auto inRow = [&](int row, const QString& text) {
        const int top = TopOf(row);
        for (const auto& w : words)
            if (w.Text == text && w.Box.center().y() > top && w.Box.center().y() < top + 16)
                return true;
        return false;
    };
    EXPECT_TRUE(inRow(DayRow(4), "10:05"));
    EXPECT_TRUE(inRow(DayRow(4), "512"));
    EXPECT_FALSE(inRow(DayRow(5), "-1"));
    int texts = 0;
    for (const auto& w : words)
        texts += w.Box.center().y() > TopOf(DayRow(6)) + 0 && w.Box.center().y() < TopOf(DayRow(6)) + 16;
    EXPECT_EQ(texts, 2) << "a blank day shows its number and weekday only";
}

TEST_F(DrvUseList, ScaleLabelsFollowTheZoomStep) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    TDrvUseList& view = Load();
    const auto labels = [&]() {
        view.ContentHeight();
        QStringList found;
        // The limits keep to the scale row and to words starting left of the bar's end, which
        // leaves out what stands over the sum columns.
        const int top = TopOf(RowOf('x'));
        for (const auto& w : test::WidgetWords(view))
            if (w.Box.center().y() > top + 8 && w.Box.center().y() < top + 30 &&
                w.Box.left() < 35 + UseListBorders.BarRight)
                found << w.Text;
        return found;
    };
    QStringList hours;
    for (int i = 0; i < 24; ++i)
        hours << QString::number(i);
    // The bar has 25 labels, as the midnight that ends the day is labelled 0 like the one that
    // begins it.
    hours << "0";
    EXPECT_EQ(labels(), hours);
    view.SetZoom(3);
    FBox->resize(3000, 400);
    QStringList whole;
    for (const QString& h : hours)
        whole << h + ":00";
    // Just the first 25 words are compared, so further words picked up at the wider step do not
    // matter.
    EXPECT_EQ(labels().mid(0, 25), whole);
}

TEST_F(DrvUseList, SymbolsStayOnTheBarAndUnknownNationsDrawNothing) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    FFixture.AddEntry(day, dekControl, 0);
    // Minutes 0 and 1439 are the two ends of the day, where a symbol centred on its time would
    // stick out of the bar.
    FFixture.AddEntry(day, dekControl, 1439);
    TDriverDay& other = FFixture.AddDay(DayOf(2014, 3, 5), {{0, 0}});
    for (int nation : {0, 51, 200})
        FFixture.AddEntry(other, dekOdometer, 600).PlaceCountry = std::uint8_t(nation);
    Load();
    const QImage image = Paint();
    // The same view painted without controls and countries. Whatever differs from the first image
    // was drawn by a symbol, so the first image has to be taken before these switches change.
    const QImage plain = [&] {
        FView->SetShowControls(false);
        FView->SetShowCountries(false);
        return Paint();
    }();
    // Lists the columns in which some pixel of the row's bar differs, in ascending order, so
    // front() and back() are the outermost ones.
    const auto changedColumns = [&](int row) {
        std::vector<int> xs;
        for (int x = 0; x < image.width(); ++x)
            for (int y = TopOf(row); y < TopOf(row) + 15; ++y)
                if (image.pixel(x, y) != plain.pixel(x, y)) {
                    xs.push_back(x);
                    break;
                }
        return xs;
    };
    const std::vector<int> symbols = changedColumns(DayRow(4));
    ASSERT_FALSE(symbols.empty());
    // Each 14-pixel symbol stays inside the bar, 84 to 804.
    EXPECT_GE(symbols.front(), 84);
    EXPECT_LT(symbols.front(), 84 + 14);
    EXPECT_LT(symbols.back(), 804);
    EXPECT_GE(symbols.back(), 804 - 14);
    EXPECT_TRUE(changedColumns(DayRow(5)).empty()) << "codes 0, 51 and 200 have no flag";
}

TEST_F(DrvUseList, DeepZoomClipsSegmentsToTheVisibleWindow) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 600}, {0, 720}});
    TDriverEventData& attest = FFixture.AddEntry(day, dekAttested, 900, 3600);
    attest.AttestationReason = 3;
    Load();
    FBox->show();
    FView->SetZoom(10);
    // At this step a pixel is one second: 84 + 86400 for the bar plus 250 to its right make 86734,
    // just as 84 + 720 + 250 make 1054 at the starting step.
    EXPECT_EQ(FView->width(), 86684 + 50);
    // Driving 10:00-12:00 lies at 36000-43200 past the bar; the window shows 40000-41280.
    FBox->HorzScrollBar.SetPosition(84 + 40000);
    const int row = DayRow(4);
    QImage band(1280, 16, QImage::Format_RGB32);
    // Renders just the visible strip, moved to the band's origin, so band column 5 is 40005 past
    // the bar's start. Both probes lie inside the driving segment while its two ends lie outside
    // the window, so it must be cut and not dropped.
    FView->render(&band, QPoint(), QRegion(84 + 40000, TopOf(row), 1280, 16));
    EXPECT_EQ(Pixel(band, 5, 5), DriveColor);
    EXPECT_EQ(Pixel(band, 1270, 5), DriveColor);
}

TEST_F(DrvUseList, VehicleColouringDropsTheSumColumns) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 60}});
    FFixture.AddDay(DayOf(2014, 3, 5), {{0, 0}});
    TDrvUseList& view = Load();
    // In a box this narrow the width the rows need decides, not the box's width less 25. The two
    // widths differ by the 185 pixels of the dropped columns.
    FBox->resize(400, 300);
    view.SetColorActivities(false);
    Paint();
    EXPECT_EQ(view.width(), 869);
    view.SetColorActivities(true);
    Paint();
    EXPECT_EQ(view.width(), 1054);
}

TEST_F(DrvUseList, TwoViewsAtDifferentStepsDrawTheirOwnBars) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 0}});
    TDrvUseList& first = Load();
    auto box = std::make_unique<TScrollBox>();
    box->resize(1280, 400);
    TDrvUseList second(box.get());
    second.OnGetVehicleColor = first.OnGetVehicleColor;
    second.SetDriverData(FFixture.Driver, FFixture.Details, DayOf(2014, 3, 1), DayOf(2014, 3, 31), true);
    second.RefreshSegments();
    second.SetZoom(3);
    first.SetZoom(1);
    // Both views list the same days in the same order, so one row position serves for both images.
    const int y = TopOf(DayRow(4)) + 5;
    const QImage a = Paint();
    second.ContentHeight();
    const QImage b = test::Picture(second);
    // The whole day is driven. At step 1 the bar is 720 pixels long, so 700 is inside it and 730
    // beyond; at step 3 it still covers 1100. A bar length shared between the views would fail one
    // of these.
    EXPECT_EQ(Pixel(a, 84 + 700, y), DriveColor);
    EXPECT_NE(Pixel(a, 84 + 730, y), DriveColor);
    EXPECT_EQ(Pixel(b, 84 + 1100, y), DriveColor);
}

} // namespace
} // namespace qelm
