/*
 * Checks the measures of the log list: row heights, column positions, view width, repaints and
 * scrolling. Heights are tested twice, once through free functions that take a row or an entry,
 * the section flags and a line counter, and once through a loaded view. Text lines count 16
 * pixels, and a row that is switched off or collapsed stays in Rows with height 0. The tests with
 * a scroll box pass true to Load and expose the widget before they read widths or scroll
 * positions.
 */
#include "driverviews/log_list_rows.h"
#include "evaluation/driver_day.h"
#include "evaluation/infringement.h"
#include "platform/ui/scroll_box.h"
#include "tests/driverviews/log_list_view.h"

#include <QEvent>

namespace qelm {
namespace {

using test::DayOf;

class DrvLogListLayout : public test::LogListTest {
protected:
    // One Tuesday with rest, driving, rest and work.
    void AddFourActivities() { FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 360}, {0, 630}, {2, 900}}); }
    // Sums from the first day band to the last row, so it gives the height of one day only while
    // the fixture holds a single day.
    int DayRowsHeight() const {
        int height = 0;
        for (int i = RowOf('3'); i < int(FView->Rows.size()); ++i)
            height += FView->RowHeight(i);
        return height;
    }
};

TEST_F(DrvLogListLayout, DayHeightsCollapsedExpandedAndWithoutDiagrams) {
    AddFourActivities();
    TDrvLogList& view = Load();
    // The rows of the day are there before it is expanded; opening it changes their heights, not
    // their number.
    ASSERT_EQ(view.Rows.size(), 12u);
    EXPECT_EQ(DayRowsHeight(), 16) << "a collapsed day is its band only";
    view.ExpandDay(RowOf('3'));
    // The band grows from 16 to 32, the four activities take 16 each, and the last 3 * 16 belong
    // to the diagrams. Without those, 192 - 48 = 144 remain.
    EXPECT_EQ(DayRowsHeight(), 32 + 32 + 4 * 16 + 16 + 3 * 16);
    view.SetShowDiagrams(false);
    EXPECT_EQ(DayRowsHeight(), 144);
    EXPECT_EQ(view.ContentHeight(), 32 + 32 + 144);
    EXPECT_EQ(view.height(), view.ContentHeight());

    // The five leading false flags remove the four activity rows, 144 - 64 = 80. The eleventh
    // keeps the diagrams off, otherwise their 48 pixels would return.
    view.SetAllSections(false, false, false, false, false, true, true, true, true, true, false, true, true,
                        true, true, true, true, true);
    EXPECT_EQ(DayRowsHeight(), 32 + 32 + 16) << "no activity rows, the band and the table stay";
    EXPECT_EQ(view.RowHeight(RowOf('3')), 32);
}

TEST(DrvLogEntryHeights, ByKindAndSection) {
    struct TCase {
        std::uint8_t Kind;
        int Code;
        double PeriodBegin;
        std::uint8_t ControlFlags;
        int Height;
    };
    // A control takes 16 pixels, 16 more for a period and 16 more for its flags, so 48 with both.
    // Information codes without a text, here 0 and 9, take no space at all.
    const TCase cases[] = {
        {dekControl, 0, 41700, 3, 48}, {dekControl, 0, 0, 0, 16},     {dekControl, 0, 0, 8, 32},
        {dekInformation, 8, 0, 0, 32}, {dekInformation, 1, 0, 0, 16}, {dekInformation, 7, 0, 0, 16},
        {dekInformation, 9, 0, 0, 0},  {dekInformation, 0, 0, 0, 0},  {dekSpecificCondition, 0, 0, 0, 0},
    };
    const TLogListSections sections;
    // A fixed line count replaces the wrapping, so the height can be tested without a view or a
    // font: 3 lines give 48.
    const TInfringementLineCount lines = [](const TDriverEventData&) { return 3; };
    for (const TCase& c : cases) {
        TDriverEventData e;
        e.Kind = c.Kind;
        e.EventType = static_cast<std::uint8_t>(c.Code);
        e.DownloadPeriodBegin = c.PeriodBegin;
        // The end is set even if the begin is 0, and such a control still measures 16, so a zero
        // begin alone means that there is no period.
        e.DownloadPeriodEnd = c.PeriodBegin + 27;
        e.ControlFlags = c.ControlFlags;
        EXPECT_EQ(DriverEntryHeight(e, sections, lines), c.Height) << int(c.Kind) << " code " << c.Code;
    }
    TDriverEventData infringement;
    infringement.Kind = dekInfringement;
    EXPECT_EQ(DriverEntryHeight(infringement, sections, lines), 48) << "16 a wrapped line";
    TLogListSections off;
    off.Infringements = off.Controls = false;
    EXPECT_EQ(DriverEntryHeight(infringement, off, lines), 0);
}

TEST(DrvLogInfringementLines, UnknownTypesKeepTheirSeverityCaption) {
    TDriverEventData e;
    e.Kind = dekInfringement;
    e.InfringementSeverity = 3;
    // 0 and 99 stand for types without a description. The result must be the severity caption
    // alone, not an empty list, which would leave the row without text.
    for (int type : {0, 99}) {
        e.InfringementType = static_cast<std::uint8_t>(type);
        EXPECT_EQ(InfringementLines(e, nullptr, true), std::vector<std::string>{SeverityCaption(3)}) << type;
    }
}

TEST(DrvLogRowHeights, RowsWithoutKeyOrNode) {
    const TLogListSections sections;
    const TInfringementLineCount lines = [](const TDriverEventData&) { return 1; };
    // An empty key marks a spacing row of one line. Where the key calls for a node and there is
    // none, the height is 0 and the null pointer is not followed.
    EXPECT_EQ(DriverLogRowHeight({"", nullptr}, sections, lines), 16);
    EXPECT_EQ(DriverLogRowHeight({"305", nullptr}, sections, lines), 0) << "a hand-built row without a node";
    EXPECT_EQ(DriverLogRowHeight({"|005", nullptr}, sections, lines), 0);
}

TEST_F(DrvLogListLayout, InfringementLinesFollowTheWrappingWidth) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    TDriverEventData& e = FFixture.AddEntry(day, dekInfringement, 600, 600);
    e.InfringementType = 1;
    TDrvLogList& view = Load();
    view.ExpandDay(RowOf('3'));
    // The rest that starts the day is activity 0, so the infringement is the second '|' row; the
    // check of its address confirms that.
    const int row = RowOf('|', 1);
    ASSERT_EQ(static_cast<const TActListActivity*>(view.Rows[row].Node)->Entry, &e);
    const int width = view.Columns.RowEndX - view.Columns.ActivityX;
    const std::vector<std::string> lines = InfringementLines(e, nullptr, true);
    ASSERT_EQ(lines.size(), 1u) << "no profile, no detail lines";
    // Estimates the lines at 6 pixels a character: 100 characters in 500 pixels give 600 / 500 + 1
    // = 2. Wrapping at words can break earlier than that, so the upper bound allows one line more.
    const int wrapped = int(QString::fromStdString(lines[0]).size()) * 6 / width + 1;
    EXPECT_GE(view.RowHeight(row), 16);
    EXPECT_LE(view.RowHeight(row), 16 * (wrapped + 1));
    view.SetShowInfringements(false);
    EXPECT_EQ(view.RowHeight(row), 0);
}

TEST_F(DrvLogListLayout, ColumnsFromTheTextWidths) {
    // No day is added, so the positions come from the text widths alone. They hold for the fixed
    // character width of the tests and would move with another font.
    TDrvLogList& view = Load();
    const TDrvLogColumns& k = view.Columns;
    EXPECT_EQ(k.PeriodEnd, 165);
    EXPECT_EQ(k.DistanceRight, 267);
    EXPECT_EQ(k.DrivingRight, 369);
    EXPECT_EQ(k.UnknownRight, 783);
    EXPECT_EQ(k.IconsX, 798);
    EXPECT_EQ(k.IconsRight, 908);
    EXPECT_EQ(k.TimeX, 97);
    EXPECT_EQ(k.DurationX, 161);
    EXPECT_EQ(k.ActivityX, 225);
    EXPECT_EQ(k.DrivingPctX, 369 - 42);
}

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        // Returning false passes the event on, so the view still paints while the paints are
        // counted.
        return false;
    }
    int Paints = 0;
};

TEST_F(DrvLogListLayout, UpdateBracketPaintsOnceAndOnlyOnChanges) {
    AddFourActivities();
    TDrvLogList& view = Load();
    Expose(view);
    PaintCounter counter;
    view.installEventFilter(&counter);
    view.SetShowDriveTime(true);
    view.SetShowComments(true);
    EXPECT_EQ(counter.Paints, 0) << "a flag set to its value paints nothing";
    // Brackets nest: the inner EndUpdate only lowers the count, and the outer one paints once for
    // both changes. The count is read directly afterwards, so the paint has to happen within
    // EndUpdate.
    view.BeginUpdate();
    view.BeginUpdate();
    view.SetShowDriveTime(false);
    view.SetShowWorkTime(false);
    view.EndUpdate();
    EXPECT_EQ(counter.Paints, 0);
    view.EndUpdate();
    EXPECT_EQ(counter.Paints, 1);
    EXPECT_FALSE(view.Sections().DriveTime);

    // At this point the count is already 0. If these calls took it to -2, the next BeginUpdate
    // would give -1 and the brackets would no longer match.
    view.EndUpdate();
    view.EndUpdate();
    view.BeginUpdate();
    EXPECT_EQ(view.UpdateCount(), 1) << "an unbalanced EndUpdate counts from 1 again";
    view.EndUpdate();
}

TEST_F(DrvLogListLayout, EmptyViewFindsNothing) {
    // Has neither a parent nor driver data, so each call has to cope with an empty row list.
    TDrvLogList view(nullptr);
    EXPECT_EQ(view.RowAt(0), -1);
    EXPECT_EQ(view.RowAt(100), -1);
    EXPECT_FALSE(view.ScrollToDay(DayOf(2014, 3, 4)));
    EXPECT_EQ(view.ContentHeight(), 0);
    view.Clear();
    // A count left above 0 by Clear would hold back the paints of later changes.
    EXPECT_EQ(view.UpdateCount(), 0);
}

TEST_F(DrvLogListLayout, ARepaintOfOneRowKeepsTheWidthTheOtherShownRowsNeed) {
    // A day attested through, its reason written after the symbols: the widest shown row.
    FFixture.AddDay(DayOf(2014, 3, 3), {{0, 0}, {3, 360}, {0, 630}});
    TDriverDay& sick = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    FFixture.AddEntry(sick, dekAttested, 0, 86400).AttestationReason = 0;
    sick.Attested = true;
    // A mask with bit 0 set, which matches reason 0 of the entry above.
    sick.AttestationReasons = 1;
    TDrvLogList& view = Load(true);
    TScrollBox& box = *FBox;
    box.resize(300, 400);
    Expose(box);
    const int wide = view.width();
    ASSERT_GT(wide, box.width()) << "the rows need more than the box shows";

    // The hover repaints the plain day alone; the attested day stays shown whole.
    view.repaint(QRect(0, TopOf(RowOf('3')), 40, view.RowHeight(RowOf('3'))));
    // If the width were taken from the repainted rows alone, it would shrink to the plain day here
    // and the scroll range would jump while the mouse moves.
    EXPECT_EQ(view.width(), wide);
    EXPECT_EQ(box.HorzScrollBar.Range(), wide);
    // Without the attestations the rows need less, and the view follows them.
    view.SetAllSections(true, true, true, true, true, true, true, true, true, true, true, true, true, true,
                        true, false, true, true);
    Expose(box);
    EXPECT_LT(view.width(), wide);
}

TEST_F(DrvLogListLayout, ScrollToDayInsideAndOutsideTheInterval) {
    test::FillSampleWeek(FFixture);
    TDrvLogList& view = Load(true);
    TScrollBox& box = *FBox;
    view.ExpandAll();
    Expose(box);
    EXPECT_EQ(box.VertScrollBar.Range(), view.ContentHeight());
    ASSERT_TRUE(view.ScrollToDay(DayOf(2014, 3, 6)));
    // One pixel below the scroll position lies inside the topmost visible row, which has to be the
    // band of 6 March.
    const int row = view.RowAt(box.VertScrollBar.Position() + 1);
    EXPECT_EQ(view.Rows[row].Key, "306");
    const int position = box.VertScrollBar.Position();
    // 6 April has the same day number, and the keys carry no month, so the date itself must be
    // checked. A failed call leaves the position alone.
    EXPECT_FALSE(view.ScrollToDay(DayOf(2014, 4, 6)));
    EXPECT_EQ(box.VertScrollBar.Position(), position);
}

} // namespace
} // namespace qelm
