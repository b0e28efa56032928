/*
 * Tests the activity list on screen by reading pixels from painted images and by sending it mouse
 * events. SetUp adds two days in March 2014, a test may add more, and Load then evaluates them and
 * returns the view. Row lookups go by the first characters of the row keys, and expanding or
 * collapsing changes which rows exist, so the tests look rows up after setting the expansion.
 */
#include "controls/skin_images.h"
#include "controls/zeq_label.h"
#include "evaluation/vehicle_day.h"
#include "startup/look_values.h"
#include "tests/vehicleviews/veh_log_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::Click;
using test::Send;
using test::VehDay;

// TColor holds red in the lowest byte, while QRgb holds it above green and blue. The expected
// 0xEBEBFF is therefore red 255 with green and blue 235, a pale red.
TColor PixelAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return TColor(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
}

// A Monday 4 March 2014 with driving 06:00-10:30, then a break, work and driving; the co-driver
// works; Sunday 2 March with an event.
class VehLogView : public ::testing::Test {
protected:
    void SetUp() override {
        Monday = &F.AddDay(VehDay(2014, 3, 4), {{0, 0}, {360, 3}, {630, 0}, {700, 2}, {800, 3}},
                           {{0, 0}, {300, 2}, {600, 1}});
        Sunday = &F.AddDay(VehDay(2014, 3, 2), {{0, 0}, {480, 2}});
        // Minute 500 is 08:20, the time the hint test looks for.
        F.AddEntry(*Sunday, vekEventBegin, 500, 120).EventType = 1;
        Sunday->HasEvents = true;
    }
    TVehLogList& Load() {
        F.Load();
        return *F.View;
    }
    // The key is tested before the cast, because only a row whose key starts with '3' is taken to
    // have a day node. Returns -1 if the day has no row.
    int DayRow(int dayNumber) const {
        for (int i = 0; i < int(F.View->Rows.size()); ++i)
            if (F.View->Rows[i].Key[0] == '3' &&
                static_cast<vehact::TActListDay*>(F.View->Rows[i].Node)->Day->DayNumber == dayNumber)
                return i;
        return -1;
    }
    // The first row of Monday's that starts with the code.
    int MondayRow(const std::string& code) const {
        // The search starts at the day's own row and does not stop at the next day. The day must
        // be present and expanded, or a later day's row could be found instead.
        for (int i = DayRow(VehDay(2014, 3, 4)); i < int(F.View->Rows.size()); ++i)
            if (F.View->Rows[i].Key.starts_with(code))
                return i;
        return -1;
    }
    vehact::TActListDay& DayNode(int dayNumber) { return *F.Details.ActListData.DayNode(dayNumber); }
    // The index follows the change list in SetUp: 0 is the break from midnight, 1 driving from
    // 06:00, 2 the break from 10:30, 3 work from 11:40 and 4 driving from 13:20.
    vehact::TActListActivity& DriverEntry(int n) { return *DayNode(VehDay(2014, 3, 4)).Rows[std::size_t(n)]; }
    QPoint At(int index, int x, int dy = 6) const { return {x, F.TopOf(index) + dy}; }

    test::TVehLogFixture F;
    TVehicleDay* Monday = nullptr;
    TVehicleDay* Sunday = nullptr;
};

TEST_F(VehLogView, BandsAndGlyphs) {
    Load();
    F.ExpandOnly(VehDay(2014, 3, 4));
    const QImage image = F.Paint();
    const int sunday = DayRow(VehDay(2014, 3, 2));
    const int monday = DayRow(VehDay(2014, 3, 4));
    const int tuesday = DayRow(VehDay(2014, 3, 3));
    EXPECT_EQ(tuesday, -1) << "no day model, no row";
    EXPECT_EQ(PixelAt(image, 71, F.TopOf(sunday) + 14), TColor(0xEBEBFF));
    EXPECT_EQ(PixelAt(image, 71, F.TopOf(monday) + 14), TColor(0x808080));
    EXPECT_EQ(PixelAt(image, 326, F.TopOf(monday) + 30), DriveColor);
    // The expected glyph is the 9 by 9 tile that starts 9 pixels down in the image. It is
    // converted to RGB32, the format of the other pictures here, so that pixels are compared like
    // with like.
    const QImage minus =
        SkinImages().ExpanderGlyphs.Image().copy(0, 9, 9, 9).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.copy(8, 18, 9, 9), minus);
}

// A paint that exposes only a year or a month row draws it from that row's own node.
TEST_F(VehLogView, YearAndMonthRowsPaintAlone) {
    Load();
    const QImage full = F.Paint();
    ASSERT_EQ(F.View->Rows[0].Key[0], '2');
    ASSERT_EQ(F.View->Rows[1].Key[0], '1');
    for (int row : {0, 1}) {
        const QRect band(0, F.TopOf(row), F.View->width(), F.View->RowHeight(row));
        QImage alone(band.size(), QImage::Format_RGB32);
        // Red shows up any pixel the row leaves unpainted, as it would then differ from the full
        // picture.
        alone.fill(Qt::red);
        // Only the band of this row is exposed; Qt places its top left corner at the origin of the
        // small image.
        F.View->render(&alone, QPoint(), QRegion(band));
        EXPECT_EQ(alone, full.copy(band)) << row;
    }
}

TEST_F(VehLogView, DiagramBarsAndSelection) {
    Load();
    F.ExpandOnly(VehDay(2014, 3, 4));
    const int diagram = MondayRow("*0");
    QImage image = F.Paint();
    const int y = F.TopOf(diagram) + 8;
    // A minute lies at 89 + minute / 2. Driving from 360 to 630 therefore covers 269 up to, but
    // not including, 404, so 403 is its last pixel and 268 and 404 belong to the breaks.
    for (int x : {269, 403})
        EXPECT_EQ(PixelAt(image, x, y), DriveColor) << x;
    EXPECT_EQ(PixelAt(image, 268, y), BreakColor);
    EXPECT_EQ(PixelAt(image, 404, y), BreakColor);
    DriverEntry(1).Selected = true;
    image = F.Paint();
    // Red 103 with green and blue 25: the selected driving is drawn in a dark red instead of
    // DriveColor.
    EXPECT_EQ(PixelAt(image, 300, y), TColor(0x191967));
}

TEST_F(VehLogView, ClicksOnTheDriverDiagramSelect) {
    TVehLogList& view = Load();
    F.ExpandOnly(VehDay(2014, 3, 4));
    const int diagram = MondayRow("*0");
    Click(view, At(diagram, 300));
    // x 300 is minute 422: the driving from 06:00.
    EXPECT_TRUE(DriverEntry(1).Selected);
    EXPECT_EQ(view.Anchor, &DriverEntry(1));
    // x is 494, which is minute 810 and lies in the driving from 13:20. The Shift click selects
    // from the anchor, entry 1, through entry 4 and leaves the anchor where it was.
    Click(view, At(diagram, 89 + 800 / 2 + 5), Qt::LeftButton, Qt::ShiftModifier);
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(DriverEntry(n).Selected) << n;
    EXPECT_FALSE(DriverEntry(0).Selected);
    EXPECT_EQ(view.Anchor, &DriverEntry(1));

    // Neither the co-driver's diagram nor a co-driver row reacts to a click, so no co-driver entry
    // becomes selected.
    Click(view, At(MondayRow("*1"), 300));
    Click(view, At(MondayRow("|1"), 250));
    for (const auto& row : DayNode(VehDay(2014, 3, 4)).CoRows)
        EXPECT_FALSE(row->Selected);

    // A right click clears all three pieces of selection state: the list, the flag on each entry
    // and the anchor.
    Click(view, At(diagram, 300), Qt::RightButton);
    EXPECT_TRUE(F.Details.ActListData.Selection.empty());
    EXPECT_FALSE(DriverEntry(1).Selected);
    EXPECT_EQ(view.Anchor, nullptr);
}

TEST_F(VehLogView, GlyphTogglesOnlyWhenPressAndReleaseMeet) {
    TVehLogList& view = Load();
    const int year = F.RowOf("2");
    vehact::TActListYear& node = *F.Details.ActListData.YearNode(2014);
    // The press is on the glyph at x 10 but the release is at x 100, away from it, so the year
    // stays expanded.
    Send(view, QEvent::MouseButtonPress, At(year, 10, 20));
    Send(view, QEvent::MouseButtonRelease, At(year, 100, 20));
    EXPECT_TRUE(node.Expanded);
    Click(view, At(year, 10, 20));
    EXPECT_FALSE(node.Expanded);
    Click(view, At(year, 10, 20));
    EXPECT_TRUE(node.Expanded);
}

TEST_F(VehLogView, DoubleClickOnADayIconOpensTheDay) {
    TVehLogList& view = Load();
    const int sunday = DayRow(VehDay(2014, 3, 2));
    const QPoint icon = At(sunday, 798 + 16 + 5);
    // Qt reports a double click as press, release, double click, release; the view gets the same
    // sequence here.
    Click(view, icon);
    Send(view, QEvent::MouseButtonDblClick, icon);
    Send(view, QEvent::MouseButtonRelease, icon);
    EXPECT_TRUE(DayNode(VehDay(2014, 3, 2)).Expanded);
}

TEST_F(VehLogView, OneHintAlongADayIcon) {
    TVehLogList& view = Load();
    int shown = 0;
    std::string text;
    view.OnShowHint = [&](QWidget*, int, int, const std::string& hint) {
        ++shown;
        text = hint;
    };
    const int sunday = DayRow(VehDay(2014, 3, 2));
    // The pointer passes over 15 neighbouring pixels of one icon. The hint may appear on the first
    // hit but not again while the pointer stays on the icon.
    for (int x = 798 + 16; x <= 798 + 16 + 14; ++x)
        Send(view, QEvent::MouseMove, At(sunday, x));
    EXPECT_EQ(shown, 1);
    EXPECT_NE(text.find("08:20"), std::string::npos) << text;
}

TEST_F(VehLogView, SummaryOfUnknownEntriesShowsZeros) {
    // The driver's entries are replaced by one unknown activity, which counts for none of the four
    // sums, so each label must still appear and read 0:00.
    Monday->DriverEvents.clear();
    F.AddEntry(*Monday, vekUnknown, 0, 600).IsActivity = true;
    TVehLogList& view = Load();
    // The panel is declared before the labels that have it as parent. The labels are destroyed
    // first and leave the panel; in the other order the panel would delete stack objects.
    QWidget panel;
    TZeqLabelBase caption(&panel);
    caption.SetCaption("Selection");
    TZeqLabelBase drive(&panel), work(&panel), breakLabel(&panel), avail(&panel);
    const TSelectionLabels strip{&panel, &caption, &drive, &work, &breakLabel, &avail, nullptr, false};
    // The handler refers to the local strip, which must live as long as the view can report sums.
    view.OnSelectionSums = [&strip](const TSelectionSums& sums) { ShowSelectionSums(strip, sums); };
    F.ExpandOnly(VehDay(2014, 3, 4));
    Click(view, At(MondayRow("|0"), 250));
    ASSERT_EQ(F.Details.ActListData.Selection.size(), 1u);
    EXPECT_FALSE(panel.isHidden());
    // The labels stand in this order from left to right, with available time before break, unlike
    // the order of the pointers in the strip. Each begins 24 pixels after the end of the one
    // before.
    const TZeqLabelBase* labels[] = {&drive, &work, &avail, &breakLabel};
    const QWidget* previous = &caption;
    for (const TZeqLabelBase* label : labels) {
        EXPECT_NE(label->Caption().find(" 0:00"), std::string::npos) << label->Caption();
        EXPECT_EQ(label->x(), previous->x() + previous->width() + 24);
        previous = label;
    }
}

TEST_F(VehLogView, RowsFarDownReact) {
    // 1 April to 31 December adds 275 days, enough to bring the expanded view above 70000 pixels.
    // The last day then lies at a y that would not fit into 16 bits.
    for (int day = VehDay(2014, 4, 1); day <= VehDay(2014, 12, 31); ++day)
        F.AddDay(day, {{0, 0}, {360, 3}, {630, 0}});
    TVehLogList& view = Load();
    view.ExpandAll();
    ASSERT_GT(view.height(), 70000);
    const int last = DayRow(VehDay(2014, 12, 31));
    Click(view, At(last, 44, 6));
    EXPECT_FALSE(DayNode(VehDay(2014, 12, 31)).Expanded);
}

TEST_F(VehLogView, ScrollToDay) {
    for (int day = VehDay(2014, 3, 5); day <= VehDay(2014, 3, 31); ++day)
        F.AddDay(day, {{0, 0}});
    TVehLogList& view = Load();
    F.Box->show();
    QApplication::processEvents();
    // A day outside the list is refused, and the scroll position must stay untouched.
    EXPECT_FALSE(view.ScrollToDay(VehDay(2015, 1, 1)));
    EXPECT_EQ(F.Box->VertScrollBar.Position(), 0);
    // Opened by the calendar, the height is not yet updated.
    DayNode(VehDay(2014, 3, 4)).Expanded = true;
    ASSERT_TRUE(view.ScrollToDay(VehDay(2014, 3, 4)));
    // The day's row ends up at the top of the box, so the position equals the row's top.
    EXPECT_EQ(F.Box->VertScrollBar.Position(), F.TopOf(DayRow(VehDay(2014, 3, 4))));
}

TEST_F(VehLogView, LastRowIsPaintedWhenTheListEndsInTheBand) {
    Load();
    F.ExpandOnly(VehDay(2014, 3, 4));
    // The view is made 40 pixels taller than its rows, so the painted area reaches past the end of
    // the list.
    F.View->resize(F.View->width(), F.View->height() + 40);
    const QImage image = test::Picture(*F.View);
    const int ticks = MondayRow(")1");
    ASSERT_EQ(ticks, int(F.View->Rows.size()) - 1);
    // Any colour but white at the first tick proves that the last row was drawn.
    EXPECT_NE(PixelAt(image, 97 - 8, F.TopOf(ticks) + 2), clWhite);
}

// A comment's edit and delete buttons stand right of the details column; in a box as wide as the
// log list's on a 1280 px window the view widens to hold them, and the pointer's road reaches them:
// the hand over each button, a click on it runs its command.
TEST_F(VehLogView, CommentButtonsLieInsideTheViewAndAnswerTheMouse) {
    F.AddEntry(*Monday, vekComment, 400).CommentText = "Tyre changed";
    TVehLogList& view = Load();
    F.Box->resize(900, 400);
    F.ExpandOnly(VehDay(2014, 3, 4));
    int row = -1;
    // The loop stops at the first comment entry. The key is checked before the cast, since only
    // rows starting with '|' are read as activities.
    for (int i = 0; i < int(view.Rows.size()) && row < 0; ++i)
        if (view.Rows[i].Key.starts_with('|') &&
            static_cast<vehact::TActListActivity*>(view.Rows[i].Node)->Entry->Kind == vekComment)
            row = i;
    ASSERT_GE(row, 0);
    test::Picture(view);
    QApplication::processEvents();
    // A reference, so the column positions read below are those the view has at that moment.
    const TVehLogColumns& k = view.Columns;
    EXPECT_GT(view.width(), k.DeleteButtonRight) << "the view ends before the delete button";
    std::vector<std::string> calls;
    view.OnEditComment = [&](TVehicleEventData& e) { calls.push_back("edit " + e.CommentText); };
    view.OnDeleteComment = [&](TVehicleEventData& e) { calls.push_back("delete " + e.CommentText); };
    for (int x : {k.EditButtonX + 3, k.DeleteButtonX + 3}) {
        EXPECT_TRUE(view.rect().contains(At(row, x))) << x;
        // Going to the time column first brings the arrow back, so the hand seen next must come
        // from this button and not from the one before.
        Send(view, QEvent::MouseMove, At(row, k.TimeX));
        EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor) << "no hand off the buttons";
        Send(view, QEvent::MouseMove, At(row, x));
        EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor) << x;
        Click(view, At(row, x));
    }
    // The list is exact, so each click runs one command, with the edit first.
    EXPECT_EQ(calls, (std::vector<std::string>{"edit Tyre changed", "delete Tyre changed"}));
}

TEST_F(VehLogView, ClearInsideABracketLetsTheNextEndUpdatePaint) {
    TVehLogList& view = Load();
    view.BeginUpdate();
    view.BeginUpdate();
    // Two updates are open here. Clear drops both, so the count is 0 without any EndUpdate, and
    // the following pair is a complete bracket of its own.
    view.Clear();
    EXPECT_EQ(view.UpdateCount(), 0);
    view.BeginUpdate();
    view.EndUpdate();
    EXPECT_EQ(view.UpdateCount(), 0);
    EXPECT_EQ(view.height(), 0);
}

} // namespace
} // namespace qelm
