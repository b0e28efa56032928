/*
 * Tests a status bar by rendering it to an image and sending it mouse events, with fixed text
 * metrics so that the widths of its areas are exact. The fixture records the fired handlers as
 * strings in one list, which lets tests check both their order and their absence. Tests that
 * change the counts, the bar's size or the grip render again before they read areas or send the
 * mouse to them.
 */
#include "chrome/xelt_status_bar.h"
#include "controls/skin_colors.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/form.h"
#include "platform/ui/text_metrics.h"
#include "tests/controls/render.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace qelm {
namespace {

using test::Click;
using test::PixelAt;
using test::Render;
using test::SendMouse;
using A = TXeltStatusBar;

// An area that is not drawn has an empty rectangle, whose centre is (0, 0), so a caller must make
// sure that its area is laid out.
QPoint Centre(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

TEST(StatusBarDateLine, DayWithoutLeadingZeroAndTwoDigitIsoWeek) {
    EXPECT_EQ(StatusBarDateLine(EncodeDate(2015, 6, 15)), "Monday, 15. June 2015, Wk 25");
    // The year is the calendar year, while the week follows ISO 8601: 1 January 2021 is a Friday
    // and still belongs to the last week of 2020, number 53.
    EXPECT_EQ(StatusBarDateLine(EncodeDate(2021, 1, 1)), "Friday, 1. January 2021, Wk 53");
    // ISO weeks end on Sunday. 1 January 2024 was a Monday, so Sunday the 7th still closes week 1,
    // which is padded to two digits.
    EXPECT_EQ(StatusBarDateLine(EncodeDate(2024, 1, 7)), "Sunday, 7. January 2024, Wk 01");
}

struct StatusBarTest : testing::Test {
    void SetUp() override {
        // Installed before the first render, because the area widths come from these metrics. The
        // global setting points into the fixture, so TearDown has to clear it before the member is
        // destroyed.
        SetTextMetrics(&metrics);
        form.resize(1000, 54);
        bar = new TXeltStatusBar(&form);
        bar->resize(1000, 54);
        bar->SetCardStateStr("No card");
        bar->SetKeyStateStr("No key");
        bar->SetTimeStr("UTC+1");
        bar->SetDataPathStr("/data/qelm/");
        bar->OnDriversClicked = [this] { clicks.push_back("drivers"); };
        bar->OnVehiclesClicked = [this] { clicks.push_back("vehicles"); };
        bar->OnLicensesClicked = [this] { clicks.push_back("licences"); };
        bar->OnMinimizeClicked = [this] { clicks.push_back("min"); };
        bar->OnMaximizeClicked = [this] { clicks.push_back("max"); };
        form.show();
        image = Render(*bar);
    }
    void TearDown() override { SetTextMetrics(nullptr); }
    // The first value is the width of a character, which the tests multiply by the text length to
    // get an area's width.
    TFixedTextMetrics metrics{6, 10, 3};
    TForm form;
    TXeltStatusBar* bar = nullptr;
    QImage image;
    std::vector<std::string> clicks;
};

TEST_F(StatusBarTest, BackgroundButtonAndGripInTheSkinColours) {
    EXPECT_EQ(PixelAt(image, 500, 0), SkinLineColor);
    EXPECT_EQ(PixelAt(image, 500, 1), SkinColor);
    EXPECT_EQ(PixelAt(image, 500, 3), SkinBackColor);
    EXPECT_EQ(PixelAt(image, 4, 6), 0xEED6CDu);
    // The point (7, 9) lies on the button, and (4, 6) is a pixel of its face. Each state needs a
    // fresh render, since the image from SetUp shows the bar before the mouse came.
    SendMouse(bar, QEvent::MouseMove, {7, 9});
    EXPECT_EQ(PixelAt(Render(*bar), 4, 6), SkinHoverColor);
    SendMouse(bar, QEvent::MouseButtonPress, {7, 9});
    EXPECT_EQ(PixelAt(Render(*bar), 4, 6), 0x69B7FFu);

    const int w = 1000, h = 54;
    // These four pixels form one 2x2 dot of the grip. Its lower right pixel has the colour that is
    // counted below.
    EXPECT_EQ(PixelAt(image, w - 3, h - 3), 0xF2F2F2u);
    EXPECT_EQ(PixelAt(image, w - 2, h - 3), 0xD69B8Au);
    EXPECT_EQ(PixelAt(image, w - 3, h - 2), 0xE6C8BFu);
    EXPECT_EQ(PixelAt(image, w - 2, h - 2), 0xC46241u);
    // Counts the pixels of that one colour in the 24x24 corner, so the other three shades of a dot
    // add nothing. Each comparison adds 0 or 1.
    auto dots = [&](const QImage& im) {
        int n = 0;
        for (int y = h - 24; y < h; ++y)
            for (int x = w - 24; x < w; ++x)
                n += PixelAt(im, x, y) == 0xC46241u;
        return n;
    };
    EXPECT_EQ(dots(image), 28);
    bar->SetShowSizeGrip(false);
    EXPECT_EQ(dots(Render(*bar)), 0);
}

// Counts the paints of the widget it watches.
struct TPaintCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint;
        // Returning false lets the event go on to the widget, so counting does not stop it from
        // painting.
        return false;
    }
};

TEST_F(StatusBarTest, RepaintsOnlyWhenTheDateLineIsADayBehind) {
    // Delivers the paints still pending from showing the form, which would otherwise be counted as
    // repaints.
    QCoreApplication::processEvents();
    TPaintCounter counter;
    bar->installEventFilter(&counter);
    const double painted = bar->LastPaintTime();
    bar->RepaintOnNewDay(painted);
    EXPECT_EQ(counter.Paints, 0);
    // Adding 1 to the date value moves it one day on. The count is read without running the event
    // loop, so the repaint has to happen inside the call.
    bar->RepaintOnNewDay(painted + 1);
    EXPECT_EQ(counter.Paints, 1);
}

TEST_F(StatusBarTest, GripSizesTheWindowOnlyWhileShown) {
    // Moves from (995, 50) to (1015, 60), that is by 20 and 10, which turns 1000x54 into 1020x64.
    // The events go to the bar, but the size that is checked is the form's.
    auto drag = [&] {
        SendMouse(bar, QEvent::MouseButtonPress, {995, 50});
        QMouseEvent move(QEvent::MouseMove, QPointF(1015, 60), QPointF(bar->mapToGlobal(QPoint(1015, 60))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        SendMouse(bar, QEvent::MouseButtonRelease, {1015, 60});
    };
    // The hidden case comes first because it must leave the form at 1000x54, the size for which
    // the drag's start point lies on the grip.
    bar->SetShowSizeGrip(false);
    Render(*bar);
    drag();
    EXPECT_EQ(form.size(), QSize(1000, 54));
    bar->SetShowSizeGrip(true);
    Render(*bar);
    drag();
    EXPECT_EQ(form.size(), QSize(1020, 64));
}

TEST_F(StatusBarTest, CountsOfZeroDrawBlackAndDoNotReact) {
    const TRect drivers = bar->AreaRect(A::saDrivers);
    // The text has 28 characters of 6 pixels each, so the area is 168 wide.
    EXPECT_EQ(drivers.Width(), int(std::string("No drivers to be archived...").size()) * 6);
    EXPECT_FALSE(test::BoundsWhere(image, test::Darkish, drivers.ToQRect()).isNull());
    EXPECT_TRUE(test::BoundsWhere(image, test::Reddish, drivers.ToQRect()).isNull());
    SendMouse(bar, QEvent::MouseMove, Centre(drivers));
    EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);
    Click(bar, Centre(drivers));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(StatusBarTest, ADueCountIsRedHoversAndClicks) {
    bar->SetDriversCount(1);
    // The area and its colours are read from a new render, since the count changed after the one
    // in SetUp.
    image = Render(*bar);
    const TRect drivers = bar->AreaRect(A::saDrivers);
    EXPECT_EQ(drivers.Width(), int(std::string("One driver to be archived...").size()) * 6);
    EXPECT_FALSE(test::BoundsWhere(image, test::Reddish, drivers.ToQRect()).isNull());
    SendMouse(bar, QEvent::MouseMove, Centre(drivers));
    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);
    Click(bar, Centre(drivers));
    EXPECT_EQ(clicks, std::vector<std::string>{"drivers"});
}

TEST_F(StatusBarTest, PressAndReleaseOnDifferentAreasFireNothing) {
    // Both counts are above zero so that both areas react. With a zero count the empty click list
    // would prove nothing about the mismatched press and release.
    bar->SetDriversCount(2);
    bar->SetVehiclesCount(3);
    Render(*bar);
    SendMouse(bar, QEvent::MouseButtonPress, Centre(bar->AreaRect(A::saDrivers)));
    SendMouse(bar, QEvent::MouseButtonRelease, Centre(bar->AreaRect(A::saVehicles)));
    EXPECT_TRUE(clicks.empty());
    // A full click on the second area then fires once, so the earlier press leaves nothing behind.
    Click(bar, Centre(bar->AreaRect(A::saVehicles)));
    EXPECT_EQ(clicks, std::vector<std::string>{"vehicles"});
}

TEST_F(StatusBarTest, TimeReactsOnlyWithItsEvent) {
    const QPoint time = Centre(bar->AreaRect(A::saTime));
    SendMouse(bar, QEvent::MouseMove, time);
    EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);
    int zone = 0;
    // SetUp leaves this handler unset, which is why the cursor stayed an arrow. The next mouse
    // move finds it, without another render in between.
    bar->OnTimeZoneClicked = [&] { ++zone; };
    SendMouse(bar, QEvent::MouseMove, time);
    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);
    Click(bar, time);
    EXPECT_EQ(zone, 1);
}

TEST_F(StatusBarTest, ButtonCollapsesAndCollapsedShowsOneLine) {
    Click(bar, {7, 9});
    EXPECT_FALSE(bar->Expanded());
    EXPECT_EQ(clicks, std::vector<std::string>{"min"});
    // The handler here just records the click, so the test shrinks the bar to the one-line height
    // itself.
    bar->resize(1000, 28);
    image = Render(*bar);
    EXPECT_EQ(bar->AreaRect(A::saTime), TRect{});
    EXPECT_EQ(bar->AreaRect(A::saDataPath), TRect{});
    // Looks for dark text in rows 21 to 27, where the second line would be. The rightmost 40
    // columns, which contain the grip, are left out.
    EXPECT_TRUE(test::BoundsWhere(image, test::Darkish, QRect(0, 21, 960, 7)).isNull());
    bar->SetExpanded(true);
    EXPECT_EQ(clicks, (std::vector<std::string>{"min", "max"}));
    // Setting the state it already has fires nothing, so the list stays at two entries.
    bar->SetExpanded(true);
    EXPECT_EQ(clicks.size(), 2u);
}

// Shrinks the bar in steps of 5 pixels and records the set of drawn items whenever it changes. The
// expected list has one item less in each state, so two items vanishing in the same step, or one
// coming back at a smaller width, would fail the test.
TEST_F(StatusBarTest, NarrowingDropsDateThenAnniversariesEventsLicences) {
    // 0 date, 1 anniversaries, 2 events, 3 licences: what is still drawn at each width.
    std::vector<std::array<bool, 4>> states;
    for (int w = 1400; w >= 200; w -= 5) {
        bar->resize(w, 54);
        Render(*bar);
        // The drivers and vehicles areas must survive at every tested width, down to 200.
        ASSERT_GT(bar->AreaRect(A::saDrivers).Width(), 0) << w;
        ASSERT_GT(bar->AreaRect(A::saVehicles).Width(), 0) << w;
        std::array<bool, 4> s{bar->DateLineShown(), bar->AreaRect(A::saAnnies).Width() > 0,
                              bar->AreaRect(A::saDates).Width() > 0,
                              bar->AreaRect(A::saLicenses).Width() > 0};
        if (states.empty() || states.back() != s)
            states.push_back(s);
    }
    const std::vector<std::array<bool, 4>> expected{{true, true, true, true},
                                                    {false, true, true, true},
                                                    {false, false, true, true},
                                                    {false, false, false, true},
                                                    {false, false, false, false}};
    EXPECT_EQ(states, expected);
}

} // namespace
} // namespace qelm
