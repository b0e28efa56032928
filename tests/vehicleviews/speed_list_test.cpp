/*
 * Drives the speed list with mouse, wheel and zoom calls in a shown window and checks pixels,
 * sizes, the readout and the callbacks. Fill loads the days and fits a day to the graph, which at
 * the default size is 1440 pixels from x 130, one pixel a minute. With a threshold of 80 and no
 * vertical zoom the axis ends at 120 and a row is 120 high, so one pixel is one km/h and y 60 in
 * the first row means 60 km/h. Most expected positions follow from these two scales.
 */
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "tests/controls/render.h"
#include "tests/vehicleviews/speed_harness.h"
#include "vehicleviews/speed_statistics.h"
#include "vehicleviews/xelt_speed_list.h"
#include <QApplication>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;

// Colours hold blue in the high byte and red in the low one, so 0x0000FF in the checks below is
// red.
constexpr TColor RowBackground = 0xF7ECE9;
constexpr TColor Silver = 0xC0C0C0;
const double Monday = EncodeDate(2021, 3, 1);

// The event is sent straight to the widget and handled before the call returns, so the result can
// be checked on the next line.
void Press(QWidget* w, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), QPointF(w->mapToGlobal(p)), button, button,
                  modifiers);
    QApplication::sendEvent(w, &e);
}

void Move(QWidget* w, QPoint p) {
    test::SendMouse(w, QEvent::MouseMove, p);
}

// The delta is in Qt's angle units, where 120 is one notch and a positive value turns away from
// the user.
void Wheel(QWidget* w, int delta) {
    QWheelEvent e(QPointF(300, 50), QPointF(w->mapToGlobal(QPoint(300, 50))), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

bool AnyWhere(const QImage& image, QRect area, bool (*pred)(TColor)) {
    return !test::BoundsWhere(image, pred, area).isNull();
}

// The limit of 110 takes in the softened edges of black text but neither silver lines, at 192, nor
// red text, whose red part is high.
bool Blackish(TColor c) {
    return GetRValue(c) < 110 && GetGValue(c) < 110 && GetBValue(c) < 110;
}

class SpeedList : public ::testing::Test {
protected:
    test::TSpeedHarness H;
    std::unique_ptr<TSpeedDay> Constant90 = test::MakeSpeedDay(Monday, 90);
    std::unique_ptr<TSpeedDay> Standing = test::MakeSpeedDay(Monday + 1);
};

// Each statistic's label ends clear of its value, for the widest values a day can give, in every
// language: the labels stand at x 12 and the values end at x 88.
TEST(SpeedListStatistics, LabelsKeepClearOfTheirValuesInEveryLanguage) {
    TSpeedStatistics widest;
    // 86399 is one second short of a day, and 199 gives three digits to each speed.
    widest.Dt = widest.tOv = widest.lOv = 86399;
    widest.aS = widest.mS = widest.aOv = 199;
    const std::array<std::string, 6> values = SpeedStatisticTexts(widest);
    TXeltSpeedList list(nullptr);
    // The painter needs something to paint on; the image is used for measuring text only.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas canvas(painter);
    canvas.Font = list.Font;
    for (std::uint8_t language : {9, 7, 24}) {
        TLibLanguages languages(QELM_BIN_DIR, language);
        languages.SelectLanguage(language);
        for (int i = 0; i < 6; ++i) {
            const std::string label = languages.LangText(1550 + i) + ":";
            const int labelEnd = 12 + canvas.TextWidth(ToQString(label));
            const int valueStart = 88 - canvas.TextWidth(ToQString(values[std::size_t(i)]));
            // Label and value share the 76 pixels from x 12 to x 88, and at least three must stay
            // free between them.
            EXPECT_GE(valueStart - labelEnd, 3) << int(language) << " " << label << values[std::size_t(i)];
        }
    }
}

TEST_F(SpeedList, ColumnsShowAverageAndRedAboveTheThreshold) {
    H.Fill({Constant90.get(), Standing.get()}, 80);
    ASSERT_EQ(H.List->RowHeight(), 120);
    const QImage image = H.Grab();
    // The column of 90 ends at y 30 and the threshold of 80 lies at y 40. So y 60 is in the normal
    // colour, y 35 in the red part above the threshold, and y 25 above the column.
    EXPECT_EQ(PixelAt(image, 230, 60), 0xE48684u);
    EXPECT_EQ(PixelAt(image, 230, 35), 0x0000FFu);
    EXPECT_EQ(PixelAt(image, 230, 25), RowBackground);
    // The standing day draws no column at all.
    EXPECT_FALSE(
        AnyWhere(image, {131, 125, 1400, 110}, [](TColor c) { return c == 0xE48684u || c == 0xC83232u; }));
    // The second row starts at y 120, which puts its threshold line at y 160; the area stops at y
    // 158 to leave that line out.
    EXPECT_FALSE(AnyWhere(image, {131, 125, 1400, 34}, test::Reddish)); // above the threshold line
    EXPECT_EQ(PixelAt(image, 230, 180), RowBackground);
}

TEST_F(SpeedList, ThresholdOfEightyFiveHidesTheLabelNinetyBelowStepTwo) {
    H.Fill({Standing.get()}, 85);
    for (int step : {0, 1, 2}) {
        H.List->SetVertZoom(step);
        const QImage image = H.Grab();
        // At step 0 the line for 90 is at y 30 and the threshold of 85 at y 35, too close for two
        // labels. The line itself is drawn at each step; only its label gives way.
        const int y90 = H.List->RowHeight() - 90 * H.List->RowHeight() / 120;
        EXPECT_EQ(PixelAt(image, 300, y90), Silver) << step;
        // The red 85 label can reach into this area at low steps, which is why the check asks for
        // blackish pixels only.
        EXPECT_EQ(AnyWhere(image, {105, y90 - 4, 21, 9}, Blackish), step >= 2) << step;
        // The threshold's own label in red.
        const int y85 = H.List->RowHeight() - int(std::nearbyint(85.0 * H.List->RowHeight() / 120));
        EXPECT_TRUE(AnyWhere(image, {105, y85 - 4, 21, 9}, test::Reddish)) << step;
        EXPECT_EQ(PixelAt(image, 300, y85), 0x0000FFu) << step;
    }
}

TEST_F(SpeedList, NoThresholdLineAtZeroOrAboveTheAxis) {
    H.Fill({Constant90.get()}, 0);
    QImage image = H.Grab();
    // Every column red from the bottom up.
    EXPECT_EQ(PixelAt(image, 230, 108), 0x0000FFu);
    // On an axis up to 120 a column of 90 would end at y 30, so red at y 22 shows that the axis
    // ends lower without a threshold.
    EXPECT_EQ(PixelAt(image, 230, 22), 0x0000FFu);
    EXPECT_FALSE(AnyWhere(image, {0, 0, 130, 110}, test::Reddish));
    H.Fill({Standing.get()}, 200);
    image = H.Grab();
    // The axis stops at 190 even for a threshold of 200, so neither its line nor its red label has
    // a place in the row.
    EXPECT_EQ(H.List->AxisTop(), 190);
    EXPECT_FALSE(AnyWhere(image, {0, 0, image.width(), H.List->RowHeight()}, test::Reddish));
}

TEST_F(SpeedList, AxisTopAndVerticalZoomSizeTheView) {
    std::vector<int> fired;
    // Set before Fill because the threshold's change is the first call to be counted.
    H.List->OnZoomChanged = [&](int step) { fired.push_back(step); };
    H.Fill({Standing.get(), Standing.get(), Standing.get()}, 85);
    // Three rows of 120 and 4 more pixels.
    EXPECT_EQ(H.List->height(), 364);
    // Step 8 is the highest; 9 is ignored, not cut down to 8, and makes no callback.
    H.List->SetVertZoom(9);
    EXPECT_EQ(H.List->VertZoom(), 0);
    H.List->SetVertZoom(8);
    EXPECT_EQ(H.List->RowHeight(), 600);
    EXPECT_EQ(H.List->height(), 3 * 600 + 4);
    // Already at the top step, so nothing changes and nothing is added to fired.
    H.List->VertZoomIn();
    H.List->SetVertZoom(3);
    EXPECT_EQ(H.List->RowHeight(), 300);
    EXPECT_EQ(fired.back(), 3);
    EXPECT_EQ(fired.size(), 3u); // the threshold, step 8 and step 3
}

TEST_F(SpeedList, ZoomKeepsTheClickedTimeInPlace) {
    H.Fill({Constant90.get()}, 80);
    ASSERT_EQ(H.List->GraphWidth(), 1440);
    EXPECT_TRUE(H.ScrollPanel->isHidden());
    Move(H.List, {850, 60});
    // x 850 is 720 pixels into the graph, which is noon. The speed is the one at the pointer's
    // height, not the day's 90.
    EXPECT_EQ(H.Readout(), "12:00:00 - 60 km/h");
    H.List->ZoomInAt(850);
    EXPECT_EQ(H.List->DayWidth(), 2880);
    // Noon moves to 1440 in a day of 2880 pixels; to keep it at column 720 the view must scroll by
    // 1440 - 720 = 720.
    EXPECT_EQ(H.ScrollBar->value(), 720);
    EXPECT_FALSE(H.ScrollPanel->isHidden());
    Move(H.List, {850, 60});
    EXPECT_EQ(H.Readout(), "12:00:00 - 60 km/h");
    EXPECT_EQ(H.Ruler->DayWidth(), 2880);
    EXPECT_EQ(H.Ruler->Position(), 720);

    H.List->ZoomInAt(130); // the left edge's time, 06:00, stays
    // 06:00 lies at 720 of 2880 and at 1440 of 5760, and it must stay at column 0.
    EXPECT_EQ(H.ScrollBar->value(), 1440);
    Move(H.List, {130, 60});
    EXPECT_EQ(H.Readout(), "06:00:00 - 60 km/h");
    Move(H.List, {850, 60});
    const std::string centre = H.Readout();
    H.List->ZoomOutAt(-1); // about column G div 2
    Move(H.List, {850, 60});
    EXPECT_EQ(H.Readout(), centre);
    EXPECT_EQ(H.Ruler->Position(), H.ScrollBar->value());

    H.ScrollBar->setValue(100);
    EXPECT_EQ(H.Ruler->Position(), 100);
    H.List->ZoomOutAt(500);
    H.List->ZoomOutAt(500);
    // The two steps go from 2880 to 1440 and 720. The day is then narrower than the graph, so
    // there is nothing to scroll and the position returns to 0.
    EXPECT_EQ(H.List->DayWidth(), 720);
    EXPECT_TRUE(H.ScrollPanel->isHidden());
    EXPECT_EQ(H.ScrollBar->value(), 0);
}

TEST_F(SpeedList, ZoomStopsAtItsLimits) {
    H.Fill({Constant90.get()}, 80);
    // Ends only if zooming reaches the limit exactly or passes it; the check below asks for the
    // exact value.
    while (H.List->DayWidth() < MaxSpeedDayWidth)
        H.List->ZoomInAt(700);
    const int position = H.ScrollBar->value();
    H.List->ZoomInAt(300);
    EXPECT_EQ(H.List->DayWidth(), MaxSpeedDayWidth);
    // A zoom refused at the limit must not scroll either, although it names another column.
    EXPECT_EQ(H.ScrollBar->value(), position);
    EXPECT_EQ(H.ScrollBar->maximum(), MaxSpeedDayWidth - 1440);
    while (H.List->DayWidth() > MinSpeedDayWidth)
        H.List->ZoomOutAt(700);
    H.List->ZoomOutAt(300);
    EXPECT_EQ(H.List->DayWidth(), MinSpeedDayWidth);
    EXPECT_EQ(H.ScrollBar->value(), 0);
}

TEST_F(SpeedList, ClicksZoomAndCtrlClicksZoomTheSpeedAxis) {
    H.Fill({Constant90.get()}, 80);
    Press(H.List, {850, 60}, Qt::LeftButton);
    EXPECT_EQ(H.List->DayWidth(), 2880);
    Press(H.List, {850, 60}, Qt::RightButton);
    EXPECT_EQ(H.List->DayWidth(), 1440);
    Press(H.List, {850, 60}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(H.List->VertZoom(), 1);
    Press(H.List, {850, 60}, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(H.List->VertZoom(), 0);
    // Outside the graph nothing happens.
    Press(H.List, {129, 60}, Qt::LeftButton);
    // The graph covers x 130 to 1569; 129 and 1571 are just outside on either side.
    Press(H.List, {H.List->width() - 5, 60}, Qt::LeftButton);
    EXPECT_EQ(H.List->DayWidth(), 1440);
}

TEST_F(SpeedList, StatisticsHintsAndLeaving) {
    H.Fill({Constant90.get(), Constant90.get()}, 80);
    std::vector<std::tuple<std::string, int, int>> shown;
    int hidden = 0;
    H.List->OnShowHint = [&](const std::string& text, int x, int y) { shown.emplace_back(text, x, y); };
    H.List->OnHideHint = [&] { ++hidden; };
    for (int line = 0; line < 6; ++line) {
        shown.clear();
        // The second row is used so that its offset of 120 counts too. The lines start 31 below
        // the row's top and are 13 high; 6 more hits the middle of each.
        Move(H.List, {50, 120 + 31 + 13 * line + 6});
        ASSERT_EQ(shown.size(), 1u) << line;
        EXPECT_EQ(std::get<0>(shown[0]), LangText(1556 + line));
        EXPECT_EQ(std::get<1>(shown[0]), 98);
        EXPECT_EQ(std::get<2>(shown[0]), 120 + 13 * line + 31);
    }
    Move(H.List, {96, 160});
    // A count of 1 after all six lines also shows that going from one line to the next does not
    // call the hide callback.
    EXPECT_EQ(hidden, 1);
    Move(H.List, {96, 160}); // hidden once only
    EXPECT_EQ(hidden, 1);
    Move(H.List, {50, 160});
    // y 140 is 20 into the row, above the first line at 31, so the hint goes although x has not
    // changed.
    Move(H.List, {50, 140});
    EXPECT_EQ(hidden, 2);

    Move(H.List, {50, 160});
    Move(H.List, {400, 160});
    EXPECT_EQ(hidden, 3);
    EXPECT_EQ(H.List->cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(H.Readout().empty());
    Move(H.List, {50, 160});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(H.List, &leave);
    EXPECT_EQ(hidden, 4);
    EXPECT_EQ(H.Readout(), "");
    EXPECT_EQ(H.List->cursor().shape(), Qt::ArrowCursor);
    // Below the last row: the hint goes and the readout clears.
    Move(H.List, {400, 160});
    // Two rows end at y 240 and the list is 244 high, so y 243 is still on the widget but in no
    // row.
    Move(H.List, {400, 243});
    EXPECT_EQ(H.Readout(), "");
}

TEST_F(SpeedList, WheelStepsTheScrollBoxWithinItsRange) {
    std::vector<const TSpeedDay*> days(6, Standing.get());
    H.Fill(days, 80);
    QScrollBar* bar = H.Box->verticalScrollBar();
    // Six rows of 120 are higher than the box of 400; without a range to scroll the checks below
    // would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    Wheel(H.List, 120);
    EXPECT_EQ(bar->value(), 0);
    Wheel(H.List, -60);
    EXPECT_EQ(bar->value(), 0); // half a notch
    // The two halves add up to one notch and move the bar by one single step.
    Wheel(H.List, -60);
    EXPECT_EQ(bar->value(), bar->singleStep());
    bar->setValue(bar->maximum());
    Wheel(H.List, -120);
    EXPECT_EQ(bar->value(), bar->maximum());
    // The notch turned at the end of the range is not saved up, so one notch back moves at once.
    Wheel(H.List, 120);
    EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep());
}

TEST(SpeedListNarrow, GraphNarrowerThanAColumnDrawsFramesOnly) {
    // A view of 100 ends before the graph's start at 130, so no column fits.
    test::TSpeedHarness h(100);
    auto day = test::MakeSpeedDay(Monday, 90);
    h.Fill({day.get()}, 80);
    EXPECT_GE(h.List->DayWidth(), 1);
    for (int x : {-1, 50, 99})
        h.List->ZoomInAt(x), h.List->ZoomOutAt(x);
    h.List->ResetZoom();
    // A day width below 1 is not accepted, which keeps it usable as a divisor when pixels are
    // turned into times.
    h.List->SetDayWidth(-5);
    EXPECT_GE(h.List->DayWidth(), 1);
    Move(h.List, {90, 60});
    Press(h.List, {95, 60}, Qt::LeftButton);
    EXPECT_EQ(h.Readout(), "");
    EXPECT_GE(h.List->DayWidth(), 1);
    EXPECT_TRUE(h.ScrollPanel->isHidden());
    const QImage image = h.Grab();
    EXPECT_EQ(PixelAt(image, 5, 60), clGray);
    EXPECT_TRUE(AnyWhere(image, {0, 0, 100, 30}, test::Darkish)); // the day label
    EXPECT_FALSE(AnyWhere(image, {0, 0, 100, 120}, [](TColor c) { return c == 0xE48684u; }));
}

} // namespace
} // namespace qelm
