/*
 * Tests the driver use list, where each day is a bar: its zoom geometry, colours, sums, mouse
 * handling and printing. Days are added first and Load then builds a scroll box and a view over
 * them; the mouse tests connect their labels and handlers after that, because Load replaces the
 * view. Most checks read pixels, painted text or label captions. The drivers table and the time
 * zone are globals, set up and put back around each test.
 */
#include "archive/drivers_table.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "activityviews/use_list_borders.h"
#include "evaluation/vehicle_day.h"
#include "platform/print/print_preview.h"
#include "startup/look_values.h"
#include "tests/support/temp_dir.h"
#include "tests/vehicleviews/veh_log_fixture.h"
#include "vehicleviews/veh_use_list.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <map>

namespace qelm {
namespace {

using test::VehDay;

// The only card key entered in the drivers table; the other keys used below stand for drivers the
// table does not know.
constexpr const char* Known = "D1234";

class VehUseListTest : public ::testing::Test {
protected:
    VehUseListTest() {
        DriversTable = std::make_unique<TDriversTable>();
        auto driver = std::make_unique<TDriverData>(Known);
        driver->FirstNames = "Anna Maria";
        driver->Surname = "Berg";
        DriversTable->Add(std::move(driver));
    }
    // The table and the zone outlive the fixture object, so they are cleared for the tests that
    // follow.
    ~VehUseListTest() override {
        DriversTable.reset();
        UtcOffsetMinutes = 0;
        UseSummerTime = false;
    }

    // One day's driver slot from change words, every activity carrying the driver card.
    TVehicleDay& Day(int dayNumber, std::vector<std::pair<int, int>> words, const std::string& key = Known) {
        TVehicleDay& day = F.AddDay(dayNumber, std::move(words));
        // Only the driver slot gets the card key; entries of the co-driver slot are left as they
        // are.
        for (auto& entry : day.DriverEvents)
            entry.Event->DriverSlotCard = key;
        return day;
    }

    TVehUseList& Load(bool withHandler = true) {
        F.Load();
        // The old view has to go before its box is replaced. The box is its Qt parent and would
        // delete it, and the unique_ptr would then delete it a second time.
        View.reset();
        Box = std::make_unique<TScrollBox>();
        Box->resize(1400, 600);
        View = std::make_unique<TVehUseList>(Box.get());
        if (withHandler)
            View->OnGetDriverColor = [this](const std::string& key, bool& shown, TColor& color) {
                // Counts the questions for each key, so a test can see how often a driver was
                // asked about.
                ++Asked[key];
                shown = key != Hidden;
                color = 0x00FF00;
            };
        View->SetVehicleData(F.Vehicle, F.Details, true, VehDay(2014, 1, 1), VehDay(2014, 12, 31));
        View->RefreshSegments();
        return *View;
    }

    // The keys hold only the day of the month, such as "|03". With several months loaded, the
    // first match is returned.
    int DayRow(int dayOfMonth) const {
        for (int i = 0; i < int(View->Rows.size()); ++i)
            if (View->Rows[i].Key == "|" + QString::number(dayOfMonth).rightJustified(2, '0').toStdString())
                return i;
        return -1;
    }

    QImage Paint() {
        View->ContentHeight();
        return test::Picture(*View);
    }

    void Press(int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), button, button, mods);
        QApplication::sendEvent(View.get(), &press);
        // Press and release fall on the same point. As in real Qt events, the release names its
        // button but reports no button as still held.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), QPointF(x, y), button, Qt::NoButton,
                            mods);
        QApplication::sendEvent(View.get(), &release);
    }

    void Move(int x, int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(View.get(), &move);
    }

    // x of a minute on the bar at step 1.
    static int BarX(int minute) { return 35 + 49 + minute / 2; }

    test::TVehLogFixture F;
    // Declared before View, so the view is destroyed first and the box no longer has it as a
    // child.
    std::unique_ptr<TScrollBox> Box;
    std::unique_ptr<TVehUseList> View;
    std::map<std::string, int> Asked;
    std::string Hidden;
};

TEST(VehUseGeometry, MinuteAndPixelFollowTheZoomStep) {
    // Step 1 has 0.5 pixels per minute, step 2 has 0.75 and step 4 has 1.5. Halves go to the even
    // pixel: 30.5 gives 30, 1.5 gives 2 and 4.5 gives 4.
    struct {
        int Step, Minute, Pixel;
    } const toPixel[] = {{1, 61, 30}, {1, 68, 34}, {2, 2, 2}, {2, 6, 4}, {4, 1, 2}, {4, 3, 4}};
    for (const auto& c : toPixel)
        EXPECT_EQ(UseListMinuteToX(c.Step, c.Minute), c.Pixel) << c.Step << " " << c.Minute;
    // The way back divides by the same scale: 3 / 0.75 is 4 and 3 / 1.5 is 2.
    EXPECT_EQ(UseListMinuteAt(2, 3), 4);
    EXPECT_EQ(UseListMinuteAt(4, 3), 2);
}

TEST_F(VehUseListTest, TwoViewsAtDifferentStepsPaintWithTheirOwnBars) {
    Day(VehDay(2014, 3, 3), {{0, 0}, {75, 3}, {82, 0}});
    TVehUseList& a = Load();
    TScrollBox otherBox;
    otherBox.resize(1400, 600);
    TVehUseList b(&otherBox);
    b.OnGetDriverColor = a.OnGetDriverColor;
    b.SetVehicleData(F.Vehicle, F.Details, true, VehDay(2014, 1, 1), VehDay(2014, 12, 31));
    b.SetZoom(4);
    Paint();
    test::Picture(b);
    // At step 1 the content needs 720 + 247 + 50 = 1017 pixels, less than the 1375 the box offers,
    // so the larger value counts.
    EXPECT_EQ(Box->HorzScrollBar.Range(), std::max(1400 - 25, 720 + 247 + 50));
    // At step 4 the 1440 minutes take 2160 pixels, 2457 with the rest, which is more than the box
    // is wide.
    EXPECT_EQ(otherBox.HorzScrollBar.Range(), 2160 + 247 + 50);
    // Painting the other view left the shared geometry at its step; this one still hits its own bar.
    const QImage image = Paint();
    const int y = a.RowTop(DayRow(3)) + 8;
    // Minute 76 is at x 122, inside the driving from 75 to 82. If the other view's step were still
    // in force, the bar would lie elsewhere.
    EXPECT_EQ(FromQRgb(image.pixel(BarX(76), y)), DriveColor);
}

TEST_F(VehUseListTest, DayBarColoursBySelectionScopeAndWeekday) {
    TVehicleDay& monday = Day(VehDay(2014, 3, 3), {{0, 0}, {75, 3}, {82, 0}});
    // 9 March 2014 is a Sunday and 4 March a weekday. Neither has activities, so only the
    // background of the bar shows.
    Day(VehDay(2014, 3, 9), {});
    Day(VehDay(2014, 3, 4), {});
    Load();
    const int y = View->RowTop(DayRow(3)) + 8;
    const auto at = [&](const QImage& image, int x, int row) {
        return FromQRgb(image.pixel(x, View->RowTop(DayRow(row)) + 8));
    };
    QImage image = Paint();
    // Driving from minute 75 to 82 starts at 84 + 37 = 121 and ends before 84 + 41 = 125.
    for (int x = 121; x <= 124; ++x)
        EXPECT_EQ(FromQRgb(image.pixel(x, y)), DriveColor) << x;
    EXPECT_NE(FromQRgb(image.pixel(125, y)), DriveColor);
    // In TColor's order this is red 255 with green and blue 232, the tint of a Sunday; the weekday
    // below is plain white.
    EXPECT_EQ(at(image, 400, 9), TColor(0xE8E8FF));
    EXPECT_EQ(at(image, 400, 4), TColor(clWhite));

    vehact::TActListActivity& driving = *F.Details.ActListData.DayNode(monday.DayNumber)->Rows[1];
    driving.SetSelected(true);
    EXPECT_EQ(FromQRgb(Paint().pixel(122, y)), TColor(0x191967));
    // The selection is taken off first, so that the next colour can only come from the scope flag.
    driving.SetSelected(false);
    driving.Entry->OutOfScope = true;
    // Red 255 with green and blue 44: driving that is out of scope stands out in a bright red.
    EXPECT_EQ(FromQRgb(Paint().pixel(122, y)), TColor(0x2C2CFF));
}

TEST_F(VehUseListTest, SumsFollowTheShownSlotAndDaysWithoutData) {
    TVehicleDay& day = Day(VehDay(2014, 3, 3), {{0, 0}, {360, 3}, {600, 0}});
    day.Distance = 412;
    // Gives 4 March a day without any entries, which must not show a placeholder for its distance.
    F.Details.DayOf(VehDay(2014, 3, 4));
    Load();
    const std::string text = test::WidgetText(*View).toStdString();
    EXPECT_NE(text.find("412"), std::string::npos);
    EXPECT_NE(text.find("4:00"), std::string::npos);
    EXPECT_EQ(text.find("???"), std::string::npos); // the day without data shows no distance

    // The co-driver slot is empty, so the 4:00 of driving from minute 360 to 600 goes, and the
    // distance is not shown for this slot either.
    View->SetPaintCoDrivers(true);
    const std::string co = test::WidgetText(*View).toStdString();
    EXPECT_EQ(co.find("412"), std::string::npos);
    EXPECT_EQ(co.find("4:00"), std::string::npos);
}

TEST_F(VehUseListTest, LastScaleLabelByStep) {
    Day(VehDay(2014, 3, 3), {{0, 0}});
    Load();
    const QString step1 = test::WidgetText(*View);
    // At step 1 the scale shows bare hours; at step 3 there is room for hours with minutes.
    EXPECT_TRUE(step1.contains(" 23 0 ")) << step1.toStdString();
    View->SetZoom(3);
    EXPECT_TRUE(test::WidgetText(*View).contains("23:00 0:00"));
}

TEST_F(VehUseListTest, RefreshSegmentsAsksEachDriverOnceAndHidesThoseNotShown) {
    Day(VehDay(2014, 3, 3), {{0, 0}, {60, 3}, {120, 2}, {180, 0}});
    Day(VehDay(2014, 3, 4), {{0, 0}, {60, 3}}, "D999");
    Hidden = "D999";
    Load();
    // This driver has four activities on the day but is asked about once, so the answer is reused
    // within a run.
    EXPECT_EQ(Asked[Known], 1);
    EXPECT_EQ(Asked["D999"], 1);
    const auto& hidden = F.Details.ActListData.DayNode(VehDay(2014, 3, 4))->Rows;
    for (const auto& node : hidden)
        EXPECT_FALSE(node->Visible);
    // Changing the colouring starts a new run. The hidden driver is asked about again and stays
    // hidden.
    View->SetColorActivities(false);
    for (const auto& node : hidden)
        EXPECT_FALSE(node->Visible);
    EXPECT_EQ(Asked["D999"], 2); // a new run asks again

    // Without a handler nobody reports a driver as shown, so nothing is visible.
    Load(false);
    for (const auto& node : F.Details.ActListData.DayNode(VehDay(2014, 3, 3))->Rows)
        EXPECT_FALSE(node->Visible);
}

TEST_F(VehUseListTest, ZoomKeepsTheShareAtTheBoxCentre) {
    Day(VehDay(2014, 3, 3), {{0, 0}});
    Load();
    // Half of the 400 pixel box is 200, the centre used in the sums below.
    Box->resize(400, 600);
    Box->show();
    Box->HorzScrollBar.SetRange(1000);
    QApplication::processEvents();
    Box->HorzScrollBar.SetPosition(0);
    // With the scroll position at 0, the box centre lies at x 200 of the view. Its share of the
    // width is taken before zooming, because ZoomIn changes the width.
    const double ratio = 200.0 / View->width();
    View->ZoomIn();
    EXPECT_EQ(View->Zoom(), 2);
    EXPECT_EQ(View->width(), 1080 + 247 + 50);
    // The same share of the new width, 1377 pixels, must lie at the centre again, so half the box
    // is taken off to get the left edge.
    EXPECT_EQ(Box->HorzScrollBar.Position(), int(std::nearbyint(ratio * View->width())) - 200);
}

class VehUseMouse : public VehUseListTest {
protected:
    // Call this after Load, since it writes into the current view. The labels belong to Panel as
    // their Qt parent and are deleted with it, so plain pointers are enough.
    void Wire() {
        for (TZeqLabelBase** label : {&Date, &Activity, &Duration, &Begin, &End}) {
            *label = new TZeqLabelBase(&Panel);
            (*label)->move(0, 2);
        }
        Driver = new TJaqoLabel(&Panel);
        View->DateTimeLabel = Date;
        View->ActivityLabel = Activity;
        View->DurationLabel = Duration;
        View->ActBeginLabel = Begin;
        View->ActEndLabel = End;
        View->DriverLabel = Driver;
        for (TZeqLabelBase** label : {&SelDrive, &SelWork, &SelBreak, &SelAvail})
            *label = new TZeqLabelBase(&Panel);
        SelCaption = new TZeqLabelBase(&Panel);
        View->OnSelectionSums = [this](const TSelectionSums& sums) {
            ShowSelectionSums({&Panel, SelCaption, SelDrive, SelWork, SelBreak, SelAvail, nullptr, true},
                              sums);
        };
        View->OnShowHint = [this](QWidget*, int, int, const std::string& text) { Hints.push_back(text); };
        View->OnHideHint = [this](QObject*) { ++Hides; };
        View->OnSelectionTip = [this](QObject*) { ++Tips; };
    }
    // Eight pixels below the row's top is inside the day's bar.
    int Y(int day) const { return View->RowTop(DayRow(day)) + 8; }

    QWidget Panel;
    TZeqLabelBase *Date = nullptr, *Activity = nullptr, *Duration = nullptr, *Begin = nullptr, *End = nullptr;
    TZeqLabelBase *SelCaption = nullptr, *SelDrive = nullptr, *SelWork = nullptr, *SelBreak = nullptr,
                  *SelAvail = nullptr;
    TJaqoLabel* Driver = nullptr;
    std::vector<std::string> Hints;
    int Hides = 0;
    int Tips = 0;
};

TEST_F(VehUseMouse, HoverFillsTheDetailsAndLeavingResetsThem) {
    Day(VehDay(2014, 3, 3), {{0, 0}, {360, 3}, {630, 0}});
    Day(VehDay(2014, 3, 4), {{0, 0}, {360, 3}, {630, 0}}, "D777");
    Load();
    Wire();
    Paint();
    // Minute 480 is 08:00 and lies in the driving from 360 to 630, which gives 6:00 to 10:30 and a
    // duration of 4:30.
    Move(BarX(480), Y(3));
    EXPECT_EQ(Date->Caption(), "03.03.2014 - 08:00");
    EXPECT_EQ(Activity->Caption(), "Driving");
    EXPECT_EQ(Duration->Caption(), "Duration: 4:30");
    EXPECT_EQ(Begin->Caption(), "From: 6:00");
    EXPECT_EQ(End->Caption(), "To: 10:30");
    EXPECT_EQ(Driver->CaptionUTF8(), "Driver: Anna Maria Berg");
    // The labels are lined up from left to right, each 16 pixels after the end of its neighbour,
    // so their places depend on the captions.
    EXPECT_EQ(Activity->x(), Date->x() + Date->width() + 16);
    EXPECT_EQ(Driver->x(), End->x() + End->width() + 16);

    // This day carries a card key that is not in the drivers table.
    Move(BarX(480), Y(4));
    EXPECT_EQ(Driver->CaptionUTF8(), "Driver: Unknown");

    // x 5 is left of the bar, which begins at 84. The instruction text returns, the other captions
    // are emptied and the activity label moves back to x 0.
    Move(5, Y(4));
    EXPECT_EQ(Date->Caption(), "Move the mouse over an activity to see its details. "
                               "Click on different activities to add their times.");
    EXPECT_EQ(Activity->Caption(), "");
    EXPECT_EQ(Activity->x(), 0);
}

TEST_F(VehUseMouse, MarkHintsShowOnceAndHideOffTheMarks) {
    TVehicleDay& day = Day(VehDay(2014, 3, 3), {{0, 0}});
    F.AddEntry(day, vekFerryTrain, 600);
    F.AddEntry(day, vekOdometer, 900).PlaceCountry = 0;
    Load();
    Wire();
    Paint();
    Move(BarX(600), Y(3));
    // One pixel further is still the same mark, so the hint is not sent again.
    Move(BarX(600) + 1, Y(3));
    ASSERT_EQ(Hints.size(), 1u);
    EXPECT_NE(Hints[0].find("Ferry"), std::string::npos) << Hints[0];
    Move(BarX(300), Y(3));
    EXPECT_EQ(Hides, 1);
    // The odometer entry without a country gives no hint. The pointer counts as off the marks, and
    // hiding is requested a second time.
    Move(BarX(900), Y(3));
    EXPECT_EQ(Hides, 2);
    EXPECT_EQ(Hints.size(), 1u);
}

TEST_F(VehUseMouse, ClicksToggleAndShiftRangesSelectAlikeBothWays) {
    for (int d = 3; d <= 5; ++d)
        Day(VehDay(2014, 3, d), {{0, 0}, {360, 3}, {600, 2}, {700, 0}});
    Load();
    Wire();
    Paint();
    // Collects the selected nodes in day and row order, whatever the order of the clicks, so two
    // selections can be compared directly.
    const auto selected = [&] {
        std::vector<const void*> list;
        for (int d = 3; d <= 5; ++d)
            for (const auto& node : F.Details.ActListData.DayNode(VehDay(2014, 3, d))->Rows)
                if (node->Selected)
                    list.push_back(node.get());
        return list;
    };
    Press(BarX(400), Y(3));
    EXPECT_EQ(selected().size(), 1u);
    // The panel is 34 pixels high while something is selected; without a selection the driver
    // colouring test below finds it at 18.
    EXPECT_EQ(Panel.height(), 34);
    EXPECT_EQ(SelDrive->Caption(), "Driving time: 4:00");
    Press(BarX(400), Y(3));
    EXPECT_TRUE(selected().empty());

    // The anchor is the work on the 5th, as minute 650 lies between 600 and 700. The Shift click
    // on the driving of the 3rd then selects upwards through the list.
    Press(BarX(650), Y(5));
    Press(BarX(400), Y(3), Qt::ShiftModifier);
    const auto forward = selected();
    // A right click clears the selection and also forgets the anchor, which the next click relies
    // on.
    Press(0, Y(3), Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(F.Details.ActListData.Selection.empty());

    Press(BarX(400), Y(3), Qt::ShiftModifier); // no anchor: a plain click
    EXPECT_EQ(selected().size(), 1u);
    Press(BarX(650), Y(5), Qt::ShiftModifier);
    // Selecting downwards from the 3rd to the 5th gives the same nodes as selecting upwards did.
    EXPECT_EQ(selected(), forward);
    EXPECT_EQ(Tips, 1); // only the first selection of the view's life
}

TEST_F(VehUseMouse, DriverColouringSelectsNothing) {
    Day(VehDay(2014, 3, 3), {{0, 0}, {360, 3}, {600, 0}});
    Load();
    Wire();
    // With bars coloured by driver, a click on an activity selects nothing, so no sums and no tip
    // appear.
    View->SetColorActivities(false);
    Paint();
    Press(BarX(400), Y(3));
    EXPECT_TRUE(F.Details.ActListData.Selection.empty());
    EXPECT_EQ(Panel.height(), 18);
    EXPECT_EQ(Tips, 0);
}

class VehUsePrint : public VehUseListTest {
protected:
    VehUsePrint() { F.Metrics.reset(); }
    int Print() {
        TPrintPreview preview;
        preview.Orientation = 1;
        preview.BeginDoc();
        View->PrintPages(preview);
        preview.EndDoc();
        EXPECT_EQ(preview.PrintJobTitle, "Vehicle activities");
        EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(File().string()), 1, preview.TotalPages()));
        return preview.TotalPages();
    }
    std::filesystem::path File() const { return Folder.Path() / "use.pdf"; }
    // Lines are joined with a line break, so a search cannot match text that runs from one line
    // into the next.
    std::string PageText(int page) const {
        std::string all;
        for (const std::string& line : test::PdfLines(File(), page))
            all += line + "\n";
        return all;
    }
    test::TTempDir Folder;
};

TEST_F(VehUsePrint, OnePagePerExpandedMonthWithHeaderAndZone) {
    Day(VehDay(2014, 3, 3), {{0, 0}, {360, 3}, {600, 0}}).Distance = 388;
    Day(VehDay(2014, 4, 7), {{0, 0}});
    Load();
    View->CollapseAll();
    // With all months closed there is nothing to print; opening them makes printing possible.
    EXPECT_FALSE(View->CanPrint());
    View->ExpandAll();
    ASSERT_TRUE(View->CanPrint());
    View->SetPrintInfo(0, 0, "B-XY 123", "Fast Haulage");
    UtcOffsetMinutes = 60;
    UseSummerTime = false;
    // March and April are both expanded, and each takes a page of its own.
    ASSERT_EQ(Print(), 2);
    const std::string text = PageText(1);
    for (const char* part : {"Vehicle activities", "March 2014", "B-XY 123", "Fast Haulage",
                             "Time zone used: Central European Standard Time", "388", "4:00"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_NE(PageText(2).find("April 2014"), std::string::npos);
}

TEST_F(VehUsePrint, DriverColouringPrintsALegendOfKnownDrivers) {
    Day(VehDay(2014, 3, 3), {{0, 0}, {360, 3}, {600, 0}});
    Day(VehDay(2014, 3, 4), {{0, 0}, {360, 3}}, "D555");
    Load();
    View->SetColorActivities(false);
    ASSERT_EQ(Print(), 1);
    const std::string text = PageText(1);
    EXPECT_NE(text.find("Berg, Anna Maria"), std::string::npos);
    // The text "Drv." must be missing when the bars are coloured by driver.
    EXPECT_EQ(text.find("Drv."), std::string::npos);
}

} // namespace
} // namespace qelm
