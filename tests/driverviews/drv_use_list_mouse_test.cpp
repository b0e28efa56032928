/*
 * Sends mouse events to the driver use list, where a day is one bar of segments, and checks
 * expansion, selection, the label strip, hints and zoom. Tests add days and call Load; those that
 * look at the strip call AddStrip afterwards, which creates the labels and connects them to the
 * view. Points come from X for the minute and from At for the row. The strip shows the hovered
 * segment's details or the sums of the selection, and some of its changes wait for the next paint.
 */
#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "evaluation/driver_day.h"
#include "tests/driverviews/use_list_view.h"

#include <QApplication>
#include <QMouseEvent>

namespace qelm {
namespace {

using test::Click;
using test::Send;
using test::DayOf;

// The x of a minute at step 1.
int X(int minute) {
    // Minute 0 is at x 84. The division drops odd minutes, so two minutes share a pixel: 514 and
    // 515 both give 84 + 257 = 341.
    return 84 + minute / 2;
}

class DrvUseListMouse : public test::UseListTest {
protected:
    // Needs the view from Load. The labels are children of FStrip, which deletes them, and the
    // true at the end of the sums' label set makes the strip change its height instead of being
    // hidden.
    void AddStrip() {
        for (auto* label : {&DateTime, &Act, &Duration, &Begin, &End})
            *label = new TZeqLabel(&FStrip);
        Vehicle = new TJaqoLabel(&FStrip);
        Caption = new TZeqLabel(&FStrip);
        Caption->SetCaption("Selection:");
        for (auto* label : {&Drive, &Work, &Break, &Avail, &Unknown})
            *label = new TZeqLabel(&FStrip);
        FView->DateTimeLabel = DateTime;
        FView->ActivityLabel = Act;
        FView->DurationLabel = Duration;
        FView->BeginLabel = Begin;
        FView->EndLabel = End;
        FView->VehicleLabel = Vehicle;
        FView->OnSelectionSums = [this](const TSelectionSums& sums) {
            ShowSelectionSums({&FStrip, Caption, Drive, Work, Break, Avail, Unknown, true}, sums);
        };
        FView->ContentHeight();
    }
    QPoint At(int row, int x, int dy = 6) const { return {x, FView->RowTop(row) + dy}; }
    // Looks the month row up on each call, so it stays right after rows have opened or closed.
    bool MonthOpen() const { return static_cast<TActListMonth*>(FView->Rows[RowOf('1')].Node)->Expanded; }

    QWidget FStrip;
    // These pointers have no value until AddStrip has run; a test without the strip must not use
    // them.
    TZeqLabel *DateTime, *Act, *Duration, *Begin, *End, *Caption, *Drive, *Work, *Break, *Avail, *Unknown;
    TJaqoLabel* Vehicle = nullptr;
};

TEST_F(DrvUseListMouse, BoxesToggleOnlyWhenPressAndReleaseMeet) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    TDrvUseList& view = Load();
    const int month = RowOf('1');
    // Pressed on the month's box and released on the year's: both must stay open.
    Send(view, QEvent::MouseButtonPress, At(month, 28, 22));
    Send(view, QEvent::MouseButtonRelease, At(0, 12, 22));
    EXPECT_TRUE(MonthOpen());
    Click(view, At(month, 28, 22));
    EXPECT_FALSE(MonthOpen());
    // Just beside the boxes a double click does nothing, for the month or the year; at x 60,
    // further along the row, it toggles the month.
    for (QPoint p : {At(month, 33, 10), At(0, 17, 10)})
        Send(view, QEvent::MouseButtonDblClick, p);
    EXPECT_FALSE(MonthOpen());
    EXPECT_TRUE(static_cast<TActListYear*>(view.Rows[0].Node)->Expanded);
    Send(view, QEvent::MouseButtonDblClick, At(month, 60, 10));
    EXPECT_TRUE(MonthOpen());
}

TEST_F(DrvUseListMouse, ClicksSelectAndSumTheSelection) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}, {2, 510}, {0, 525}});
    TDrvUseList& view = Load();
    AddStrip();
    const int row = DayRow(4);
    // The clicks add up without a modifier: driving from 480 to 510 is 0:30, work from 510 to 525
    // is 0:15.
    Click(view, At(row, X(490)));
    Click(view, At(row, X(515)));
    ASSERT_EQ(view.Selection->size(), 2u);
    EXPECT_EQ(Drive->Caption(), "Driving time: 0:30");
    EXPECT_EQ(Work->Caption(), "Work time: 0:15");
    EXPECT_EQ(Break->Caption(), "Break time: 0:00");
    EXPECT_EQ(FStrip.height(), 34);
    EXPECT_EQ(Work->x(), Drive->x() + Drive->width() + 24);
    Click(view, At(row, X(490)), Qt::RightButton);
    EXPECT_TRUE(view.Selection->empty());
    // The right button empties the selection at once, but the strip drops from 34 to 18 pixels
    // with the next paint.
    test::Picture(view);
    EXPECT_EQ(FStrip.height(), 18);
}

TEST_F(DrvUseListMouse, ShiftSelectsRangesEvenOverHiddenSegments) {
    // Counted from 0, segment 1 is driving from 480, segment 2 work from 510 and segment 3 driving
    // from 600 to 700.
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}, {2, 510}, {3, 600}, {0, 700}});
    TDrvUseList& view = Load();
    AddStrip();
    const int row = DayRow(4);
    Click(view, At(row, X(490)), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(view.Selection->size(), 1u) << "no anchor yet: a plain toggle";
    EXPECT_EQ(view.RangeAnchor, &Activity(row, 1));
    view.SetShowWorkTime(false);
    Click(view, At(row, X(520)));
    EXPECT_FALSE(Activity(row, 2).Selected) << "a hidden segment is not clicked";
    Click(view, At(row, X(650)), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(view.Selection->size(), 2u) << "Ctrl+Shift toggles, no range";
    Click(view, At(row, X(650)));
    Click(view, At(row, X(490)));
    // The range must run from segment 1, clicked last, to segment 3. Were the anchor still on
    // segment 3, the work between them would stay unselected. It adds 600 - 510 = 90 minutes, the
    // 1:30 below.
    Click(view, At(row, X(650)), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(Activity(row, 2).Selected) << "the range takes the hidden work";
    test::Picture(view);
    EXPECT_EQ(Work->Caption(), "Work time: 1:30");
}

TEST_F(DrvUseListMouse, TipOnceAndAttestationClicks) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}, {0, 600}});
    // The rest ends where the attested hour begins.
    TDriverEventData& rest = day.Entry(day.Events.size() - 1);
    // Seconds and minutes are stored separately, so both are changed. The rest starts at 600 and
    // with 400 minutes ends at 1000, where the attested hour begins.
    rest.DurationSeconds = 400 * 60;
    rest.DurationMinutes = 400;
    FFixture.AddEntry(day, dekAttested, 1000, 3600).AttestationReason = 1;
    TDrvUseList& view = Load();
    int tips = 0;
    std::vector<int> attests;
    view.OnSelectionTip = [&](QObject*) { ++tips; };
    view.OnAttestClick = [&](const std::string&, int d) { attests.push_back(d); };
    const int row = DayRow(4);
    // Four clicks in all, one of them with the right button, yet the tip is fired a single time.
    Click(view, At(row, X(10)), Qt::RightButton);
    Click(view, At(row, X(500)));
    Click(view, At(row, X(500)));
    Click(view, At(row, X(500)));
    EXPECT_EQ(tips, 1);
    // The attested hour is pressed but the release falls on the driving, so no attestation opens;
    // the full click after it reports the day number.
    Send(view, QEvent::MouseButtonPress, At(row, X(1010)));
    Send(view, QEvent::MouseButtonRelease, At(row, X(500)));
    EXPECT_TRUE(attests.empty());
    Click(view, At(row, X(1010)));
    EXPECT_EQ(attests, std::vector<int>{DayOf(2014, 3, 4)});
}

TEST_F(DrvUseListMouse, HoverFillsTheStripAndLeavingResetsIt) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 7), {{0, 0}, {3, 495}, {0, 540}});
    for (TDayEntry& e : day.Events)
        e.Event->VehicleKey = "013_UNKNOWN";
    TDrvUseList& view = Load();
    AddStrip();
    const int row = DayRow(7);
    // Minute 496 is 08:16, inside the driving from 495 to 540, which the strip shows as 8:15 to
    // 9:00 and 0:45.
    Send(view, QEvent::MouseMove, At(row, X(496)));
    EXPECT_EQ(DateTime->Caption(), "07.03.2014 - 08:16");
    EXPECT_EQ(Act->Caption(), "Driving");
    EXPECT_EQ(Duration->Caption(), "Duration: 0:45");
    EXPECT_EQ(Begin->Caption(), "From: 8:15");
    EXPECT_EQ(End->Caption(), "To: 9:00");
    EXPECT_EQ(Vehicle->CaptionUTF8(), "Vehicle: Unknown");
    EXPECT_EQ(Act->x(), DateTime->x() + DateTime->width() + 16);
    EXPECT_EQ(End->x(), Begin->x() + Begin->width() + 16);
    const int scale = RowOf('x');
    Send(view, QEvent::MouseMove, At(scale, X(100), 20));
    EXPECT_EQ(Act->Caption(), "Driving") << "a scale row changes nothing";
    // No real pointer is involved, so leaving has to be sent by hand. It brings the prompt back
    // and empties the other labels.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    EXPECT_EQ(DateTime->Caption(), "Move the mouse over an activity to see its details. Click on different "
                                   "activities to add their times.");
    EXPECT_EQ(Act->Caption(), "");
    EXPECT_EQ(Begin->x(), 0);
}

TEST_F(DrvUseListMouse, HintsFireOncePerSymbolSet) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    FFixture.AddEntry(day, dekCardIn, 600);
    // Two minutes are one pixel at this step, so both card symbols lie under the pointer and share
    // one hint, separated by a line break.
    FFixture.AddEntry(day, dekCardOut, 602);
    TDrvUseList& view = Load();
    AddStrip();
    std::vector<std::pair<QPoint, std::string>> shown;
    int hidden = 0;
    view.OnShowHint = [&](QWidget* sender, int x, int y, const std::string& text) {
        // The hint is announced for the scroll box, not for the list inside it.
        EXPECT_EQ(sender, FBox.get());
        shown.push_back({{x, y}, text});
    };
    view.OnHideHint = [&](QObject*) { ++hidden; };
    const int row = DayRow(4);
    Send(view, QEvent::MouseMove, At(row, X(600)));
    // X(601) gives the same pixel as X(600), because 601 / 2 is 300, so the second move repeats
    // the first and must not fire again.
    Send(view, QEvent::MouseMove, At(row, X(601)));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, QPoint(X(600) - 35, view.RowTop(row) + 17));
    EXPECT_NE(shown[0].second.find("<br>"), std::string::npos) << "both symbols";
    Send(view, QEvent::MouseMove, At(row, X(900)));
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(view.LastHint.empty());
}

TEST_F(DrvUseListMouse, ZoomKeepsTheCentreAndStopsAtTheEnds) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    FFixture.AddDay(DayOf(2014, 3, 5), {{0, 0}});
    TDrvUseList& view = Load();
    FBox->resize(600, 300);
    FBox->show();
    QApplication::processEvents();
    const int half = FBox->viewport()->width() / 2;
    view.SetZoom(3);
    QApplication::processEvents();
    // At step 3 a minute is one pixel wide, so noon lies at 84 + 720; subtracting half the
    // viewport puts it in the centre. The events were processed first so that the bar has taken up
    // the new width.
    FBox->HorzScrollBar.SetPosition(84 + 720 - half);
    view.ZoomIn();
    EXPECT_EQ(view.ZoomStep(), 4);
    // Step 4 draws 1.5 pixels per minute, which moves noon to 84 + 1080, and the scroll position
    // has to follow it.
    EXPECT_EQ(FBox->HorzScrollBar.Position() + half, 84 + 1080) << "hour 12 stays centred";
    // Steps run from 1 to 10; zooming past either end leaves the step as it is.
    view.SetZoom(10);
    view.ZoomIn();
    EXPECT_EQ(view.ZoomStep(), 10);
    view.SetZoom(1);
    view.ZoomOut();
    EXPECT_EQ(view.ZoomStep(), 1);
}

} // namespace
} // namespace qelm
