/*
 * Drives the driver log list with synthetic mouse and wheel events and checks what they change:
 * expanded nodes, the selection with its anchor, and the hint, attestation and comment callbacks.
 * Tests add days to the fixture, load the view, find rows by the first character of their key and
 * send events at pixel positions worked out from row tops and column offsets. Rows shift as nodes
 * open and close, so a row number holds just until something above it expands or collapses.
 */
#include "controls/zeq_label.h"
#include "evaluation/driver_day.h"
#include "tests/driverviews/log_list_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace qelm {
namespace {

using test::Click;
using test::Send;
using test::DayOf;

// Replays the sequence Qt delivers for a real double click: press, release, a double-click event
// in place of the second press, release. The view therefore also handles the plain click that
// comes first, which a lone MouseButtonDblClick would leave out.
void DoubleClick(QWidget& w, QPoint p) {
    Click(w, p);
    Send(w, QEvent::MouseButtonDblClick, p);
    Send(w, QEvent::MouseButtonRelease, p);
}

class DrvLogListMouse : public test::LogListTest {
protected:
    // The cast is unchecked, so row must be a day row such as RowOf('3') finds; other rows hold
    // other node types.
    bool Expanded(int row) const { return static_cast<const TActListDay*>(FView->Rows[row].Node)->Expanded; }
    // Valid for '|' rows, whose nodes are activities. It returns the node itself, so its address
    // can be compared with view.Anchor.
    TActListActivity& Node(int row) const { return *static_cast<TActListActivity*>(FView->Rows[row].Node); }
    QPoint InRow(int row, int x, int dy = 6) const { return {x, TopOf(row) + dy}; }
};

TEST_F(DrvLogListMouse, ExpandersActOnlyWhenPressAndReleaseMeet) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}});
    FFixture.AddDay(DayOf(2014, 3, 5), {{0, 0}, {3, 480}});
    TDrvLogList& view = Load();
    const int first = RowOf('3'), second = RowOf('3', 1);
    // Press and release hit the expanders of two different days at the same x, so neither may
    // toggle. A handler that looked at the release alone would open the second day.
    Send(view, QEvent::MouseButtonPress, InRow(first, 44));
    Send(view, QEvent::MouseButtonRelease, InRow(second, 44));
    EXPECT_FALSE(Expanded(first));
    EXPECT_FALSE(Expanded(second));
    Click(view, InRow(second, 44));
    EXPECT_TRUE(Expanded(second));
    // The year's expander lies at x 12 and 22 pixels down, not at x 44 as on day rows. The year
    // starts expanded, so one click closes it.
    Click(view, {12, TopOf(0) + 22});
    EXPECT_FALSE(static_cast<const TActListYear*>(view.Rows[0].Node)->Expanded) << "the year's expander";
}

TEST_F(DrvLogListMouse, DoubleClickTogglesTheDayButNotRightAfterASymbolClick) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}});
    TDriverDay& second = FFixture.AddDay(DayOf(2014, 3, 5), {{0, 0}, {3, 480}});
    second.HasEvents = true;
    TDrvLogList& view = Load();
    const int first = RowOf('3');
    DoubleClick(view, InRow(first, 60));
    EXPECT_TRUE(Expanded(first));
    // x 60 is on the day's band and toggles it, x 50 is not, so the day stays as the first double
    // click left it.
    DoubleClick(view, InRow(first, 50));
    EXPECT_TRUE(Expanded(first)) << "left of the band";
    view.CollapseDay(first);

    // Looked up after the collapse, because the open rows of the first day would push the second
    // one further down.
    const int row = RowOf('3', 1);
    // Symbol slots are 16 pixels wide and start at IconsX, so 16 + 5 lands in the second slot, the
    // one for events.
    Click(view, InRow(row, view.Columns.IconsX + 16 + 5));
    EXPECT_TRUE(Expanded(row)) << "the events symbol opens its day";
    // Sent without a click before it, so the symbol click above is still the latest one. The same
    // spot toggled this day earlier; the difference is the time passed, and the test relies on
    // getting here within the 500 ms.
    Send(view, QEvent::MouseButtonDblClick, InRow(first, 60));
    EXPECT_FALSE(Expanded(first)) << "within 500 ms of the symbol click";
}

TEST_F(DrvLogListMouse, SymbolSlotsExpandOrOpenTheAttestations) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}});
    day.HasInfringements = true;
    day.Attested = true;
    TDrvLogList& view = Load();
    // Both callbacks write to one list, so their order is tested as well: the hint is hidden
    // before the attestation opens.
    std::vector<std::string> calls;
    view.OnHideHint = [&](QObject*) { calls.push_back("hide"); };
    view.OnAttestClick = [&](const std::string& key, int dayNumber) {
        calls.push_back("attest " + key + " " + std::to_string(dayNumber));
    };
    const int row = RowOf('3');
    // Counted from 0, slot 5 holds the attestation symbol: 5 * 16 + 3 = 83 pixels right of IconsX.
    // Clicking it leaves the day closed.
    Click(view, InRow(row, view.Columns.IconsX + 5 * 16 + 3));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "hide");
    EXPECT_EQ(calls[1], "attest 013_DRV000000001 " + std::to_string(DayOf(2014, 3, 4)));
    EXPECT_FALSE(Expanded(row));
    Click(view, InRow(row, view.Columns.IconsX + 5 * 16 + 15));
    EXPECT_EQ(calls.size(), 2u) << "the gap after the symbol";
    // Slot 2 stands for infringements and, unlike the attestation slot, expands the day.
    Click(view, InRow(row, view.Columns.IconsX + 2 * 16 + 7));
    EXPECT_TRUE(Expanded(row));
}

TEST_F(DrvLogListMouse, SelectionByClicksShiftRangesAndTheRightButton) {
    // Each pair is an activity kind and a start minute, and a segment lasts until the next start
    // or midnight: rest 0 to 360, driving to 630, rest to 900, work to 1440.
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 360}, {0, 630}, {2, 900}});
    TDrvLogList& view = Load();
    view.ExpandDay(RowOf('3'));
    // Once the day is open its four activities occupy consecutive rows, so the loop from rest to
    // work covers the whole range.
    const int rest = RowOf('|'), work = RowOf('|', 3);
    Click(view, InRow(rest, 300), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(Node(rest).Selected) << "without an anchor a Shift click toggles";
    EXPECT_EQ(view.Anchor, &Node(rest));
    Click(view, InRow(work, 300), Qt::LeftButton, Qt::ShiftModifier);
    for (int i = rest; i <= work; ++i)
        EXPECT_TRUE(Node(i).Selected) << i;
    EXPECT_EQ(view.Anchor, &Node(rest)) << "the range keeps its anchor";
    EXPECT_EQ(view.Selection->size(), 4u);
    // The right button drops the anchor together with the selection; a later Shift click would
    // then be a plain toggle again.
    Click(view, InRow(work, 300), Qt::RightButton);
    EXPECT_TRUE(view.Selection->empty());
    EXPECT_FALSE(Node(rest).Selected);
    EXPECT_EQ(view.Anchor, nullptr);
}

TEST_F(DrvLogListMouse, SharedMinuteSelectsTheEarlierAndHintsTheLater) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 360}, {0, 630}});
    TDrvLogList& view = Load();
    view.ExpandDay(RowOf('3'));
    std::string hint;
    view.OnShowHint = [&](QWidget*, int, int, const std::string& text) { hint = text; };
    const int diagram = RowOf('*');
    // The diagram starts 8 pixels left of TimeX and packs two minutes into a pixel, hence 180
    // pixels for minute 360.
    const int x = view.Columns.TimeX - 8 + 360 / 2; // minute 360: rest ends, driving begins
    // Hover and click resolve this pixel differently: the hint names the segment that begins here,
    // the click takes the one that ends here.
    Send(view, QEvent::MouseMove, InRow(diagram, x));
    EXPECT_TRUE(hint.starts_with("<b>Driving</b>")) << hint;
    Click(view, InRow(diagram, x));
    EXPECT_TRUE(Node(RowOf('|')).Selected);
    EXPECT_FALSE(Node(RowOf('|', 1)).Selected);
}

TEST_F(DrvLogListMouse, ClicksFarDownInATallView) {
    // 400 consecutive days run to 4 February 2015, so the range given to the view has to reach
    // beyond 2014.
    for (int d = 0; d < 400; ++d)
        FFixture.AddDay(DayOf(2014, 1, 1) + d, {{0, 0}, {3, 360}, {0, 630}, {2, 900}});
    FFixture.Build();
    TDrvLogList view(nullptr);
    view.SetDriverData(FFixture.Driver, FFixture.Details, DayOf(2014, 1, 1), DayOf(2015, 12, 31), true);
    view.ExpandAll();
    // Secures the premise of the test. 32767 is the largest signed 16-bit value, and the y of
    // 40000 used below is already past it, so a coordinate cut to 16 bits would hit some other
    // row.
    ASSERT_GT(view.ContentHeight(), 32767 * 2);
    int offset = 0;
    int y = 40000;
    int row = view.RowAtWithOffset(y, offset);
    // y 40000 may fall on another kind of row, so the search moves down until the key starts with
    // '|'. The cast to an activity after the click depends on that.
    while (view.Rows[row].Key[0] != '|') {
        y += offset + 1;
        row = view.RowAtWithOffset(y, offset);
    }
    Click(view, {300, y});
    EXPECT_TRUE(static_cast<TActListActivity*>(view.Rows[row].Node)->Selected);
    EXPECT_EQ(view.Selection->size(), 1u);
}

TEST_F(DrvLogListMouse, SelectionPanelSumsTheSelectedMinutes) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 360}, {2, 390}, {0, 405}});
    TDrvLogList& view = Load();
    view.ExpandDay(RowOf('3'));
    QWidget panel;
    TZeqLabel caption(&panel), drive(&panel), work(&panel), brk(&panel), avail(&panel), unknown(&panel);
    caption.SetCaption("Selection:");
    // The members list break before availability, whereas on screen availability comes before
    // break, as the x checks below show. With false at the end, the panel itself is hidden when
    // nothing is selected.
    const TSelectionLabels labels{&panel, &caption, &drive, &work, &brk, &avail, &unknown, false};
    view.OnSelectionSums = [&labels](const TSelectionSums& sums) { ShowSelectionSums(labels, sums); };
    Expose(panel);
    // Plain clicks add to the selection: driving from 360 to 390 gives 0:30, work from 390 to 405
    // gives 0:15.
    Click(view, InRow(RowOf('|', 1), 300));
    Click(view, InRow(RowOf('|', 2), 300));
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(drive.Caption(), "Driving time: 0:30");
    EXPECT_EQ(work.Caption(), "Work time: 0:15");
    EXPECT_EQ(brk.Caption(), "Break time: 0:00");
    EXPECT_EQ(avail.Caption(), "Availability time: 0:00");
    EXPECT_EQ(unknown.Caption(), "Unknown time: 0:00");
    EXPECT_EQ(drive.x(), caption.x() + caption.width() + 24);
    EXPECT_EQ(work.x(), drive.x() + drive.width() + 24);
    EXPECT_EQ(avail.x(), work.x() + work.width() + 24);
    EXPECT_EQ(brk.x(), avail.x() + avail.width() + 24);
    EXPECT_EQ(unknown.x(), brk.x() + brk.width() + 24);
    // Clearing is not passed on to the panel at once but with the next paint, which Picture brings
    // about.
    Click(view, InRow(RowOf('|', 1), 300), Qt::RightButton);
    EXPECT_FALSE(panel.isHidden()) << "until the next paint";
    test::Picture(view);
    EXPECT_TRUE(panel.isHidden());
}

TEST_F(DrvLogListMouse, CaptionsAndCommentButtonsFireTheirEvents) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 360}});
    // Minute 400 lies within the driving that starts at 360, so the comment is listed after it, as
    // the third '|' row.
    TDriverEventData& comment = FFixture.AddEntry(day, dekComment, 400);
    comment.CommentText = "Note";
    TDrvLogList& view = Load();
    view.ExpandDay(RowOf('3'));
    std::vector<std::string> calls;
    view.OnAddComment = [&](TDriverEventData& e) {
        calls.push_back("add " + std::to_string(e.Kind));
        return true;
    };
    view.OnEditComment = [&](TDriverEventData& e) {
        calls.push_back("edit " + e.CommentText);
        return true;
    };
    view.OnDeleteComment = [&](TDriverEventData& e) {
        calls.push_back("delete " + e.CommentText);
        return true;
    };
    const TDrvLogColumns& k = view.Columns;
    const int driving = RowOf('|', 1), note = RowOf('|', 2);
    Click(view, InRow(driving, k.ActivityX + 4));
    EXPECT_TRUE(calls.empty()) << "no hover, no comment";
    EXPECT_TRUE(Node(driving).Selected) << "the click selects instead";
    // Captions and buttons answer a click after a mouse move has made them hovered; without it the
    // click went to the selection above. Each target below therefore gets its own move first.
    Send(view, QEvent::MouseMove, InRow(driving, k.ActivityX + 4));
    Click(view, InRow(driving, k.ActivityX + 4));
    Send(view, QEvent::MouseMove, InRow(note, k.EditButtonX + 3));
    Click(view, InRow(note, k.EditButtonX + 3));
    Send(view, QEvent::MouseMove, InRow(note, k.DeleteButtonX + 3));
    Click(view, InRow(note, k.DeleteButtonX + 3));
    EXPECT_EQ(calls, (std::vector<std::string>{"add 3", "edit Note", "delete Note"}));
}

TEST_F(DrvLogListMouse, SymbolHintsListTheDaysEntriesOfTheirSlot) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 360}});
    // The last argument is in seconds: 3725 is 1:02:05, and minute 425 is 07:05. The end entry is
    // added without one, so its hint has no duration line.
    TDriverEventData& fault = FFixture.AddEntry(day, dekFaultBegin, 425, 3725);
    fault.EventType = 9;
    TDriverEventData& end = FFixture.AddEntry(day, dekFaultEnd, 500);
    end.EventType = 9;
    FFixture.AddEntry(day, dekEventBegin, 510, 60).EventType = 3;
    day.HasFaults = day.HasEvents = true;
    TDrvLogList& view = Load();
    std::vector<std::string> hints;
    int hintX = 0, hintY = 0, hides = 0;
    view.OnShowHint = [&](QWidget*, int x, int y, const std::string& text) {
        hints.push_back(text);
        hintX = x;
        hintY = y;
    };
    view.OnHideHint = [&](QObject*) { ++hides; };
    const int row = RowOf('3');
    Send(view, QEvent::MouseMove, InRow(row, view.Columns.IconsX + 3, 5));
    ASSERT_EQ(hints.size(), 1u);
    // The first slot lists the day's faults in order of time. The event belongs to the second slot
    // and does not appear here.
    EXPECT_EQ(hints[0], "<c:clBlue>07:05</c> Fault begin: Motion data error (9)<br><t:30>Duration: "
                        "<c:clBlue>1:02:05</c><br><c:clBlue>08:20</c> Fault end: Motion data error (9)");
    EXPECT_EQ(hintX, view.Columns.IconsX);
    // The hint's y is the row's top rounded down to a multiple of 16, plus 14: a top of 50 would
    // give 48 + 14 = 62.
    EXPECT_EQ(hintY, TopOf(row) / 16 * 16 + 14);
    Send(view, QEvent::MouseMove, InRow(row, view.Columns.IconsX + 5, 6));
    EXPECT_EQ(hints.size(), 1u) << "the same slot shows its hint once";
    EXPECT_EQ(hides, 0);
    Send(view, QEvent::MouseMove, InRow(row, view.Columns.IconsX + 3 * 16 + 3, 6));
    EXPECT_EQ(hints.size(), 1u) << "an empty slot shows nothing but keeps the hint";
    EXPECT_EQ(hides, 0);
    // x 300 is outside the symbol slots, and leaving them is what hides the hint.
    Send(view, QEvent::MouseMove, InRow(row, 300, 6));
    EXPECT_EQ(hides, 1);
    Send(view, QEvent::MouseMove, InRow(row, view.Columns.IconsX + 16 + 3, 6));
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[1],
              "<c:clBlue>08:30</c> Event begin: Time overlap (3)<br><t:30>Duration: <c:clBlue>0:01:00</c>");
}

TEST_F(DrvLogListMouse, WheelStepsByTheScrollBoxIncrement) {
    // Eighteen expanded days make the content taller than the box; the bar needs at least 96
    // pixels of travel for the positions below.
    for (int d = 3; d <= 20; ++d)
        FFixture.AddDay(DayOf(2014, 3, d), {{0, 0}, {3, 360}});
    TDrvLogList& view = Load(true);
    view.ExpandAll();
    Expose(*FBox);
    TScrollBoxBar& bar = FBox->VertScrollBar;
    const auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(100, 10), QPointF(100, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &e);
    };
    // A notch is 120 units and moves 48 pixels, down for negative values. Parts of a notch are
    // summed: the first -60 leaves 48, the second completes the notch and gives 96, and 240 goes
    // two notches back to 0.
    wheel(-120);
    EXPECT_EQ(bar.Position(), 48);
    wheel(-60);
    EXPECT_EQ(bar.Position(), 48) << "half a notch waits for the other half";
    wheel(-60);
    EXPECT_EQ(bar.Position(), 96);
    wheel(240);
    EXPECT_EQ(bar.Position(), 0);
}

} // namespace
} // namespace qelm
