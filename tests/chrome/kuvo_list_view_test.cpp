/*
 * Exercises the list view as a whole: rows, header sections, scrolling, sorting, filtering and
 * selection. ViewTest opens a view with fixed text metrics and records each OnSelectItem call as
 * an item and index pair. Tests mostly fill rows through FillRows, whose closing EndUpdate applies
 * the current sort, so an index refers to the sorted order and not to the order of filling.
 * Filtering hides rows without renumbering them: item indices count hidden rows, while the painted
 * rows and SelectRange count shown ones.
 */
#include "chrome/kuvo_list_scroll_box.h"
#include "chrome/kuvo_list_view.h"
#include "controls/skin_colors.h"
#include "tests/chrome/list_view_fill.h"
#include "tests/controls/metrics_scope.h"
#include "tests/controls/render.h"
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::FillRows;
using test::NumberedRows;
using test::PixelAt;
using test::Render;

struct ViewTest : testing::Test {
    // The height of 193 leaves a band of 170 for the rows, which is ten rows of 17. The ascending
    // sort is set before any rows exist, since a view without a chosen order would sort them
    // descending and turn the numbered rows around.
    void Open(std::uint8_t kind = 0, bool withSection = true) {
        host.resize(300, 193);
        view = new TKuvoListView(&host, kind);
        view->resize(300, 193);
        if (withSection)
            view->AddSection("Name", 100);
        view->SetSort(1);
        view->OnSelectItem = [this](QObject*, TListViewItem* item, int index) {
            selects.emplace_back(item, index);
        };
        host.show();
        view->show();
        QApplication::processEvents();
    }
    int Position() const { return view->ScrollBox()->VertPosition(); }
    // Goes through Qt's event delivery to the viewport, unlike the tests that call WheelScroll
    // directly. Qt counts 120 for one full notch, and a negative delta scrolls down.
    void Wheel(int delta) {
        QWheelEvent e(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, {0, delta}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->ScrollBox()->viewport(), &e);
    }
    // Rows 1 and 3 of four pass the filter.
    void FourRowsTwoShown() {
        FillRows(*view, {{"anna a"}, {"bert b"}, {"carl c"}, {"dora b"}});
        view->ApplyFilter("b");
    }
    test::TMetricsScope metrics{6, 10, 3};
    QWidget host;
    TKuvoListView* view = nullptr;
    std::vector<std::pair<TListViewItem*, int>> selects;
};

TEST_F(ViewTest, PhotoKindsHave61PixelRowsThatAWheelStepScrolls) {
    for (std::uint8_t kind : {1, 2}) {
        // The recorded pairs hold raw item pointers of the view deleted in the round before.
        selects.clear();
        Open(kind);
        FillRows(*view, NumberedRows(20));
        EXPECT_EQ(view->Rows()->RowHeight(), 61);
        EXPECT_EQ(view->Rows()->height(), 20 * 61);
        view->WheelScroll({}, -120, {});
        EXPECT_EQ(Position(), 61);
        view->SetShowPictures(false);
        EXPECT_EQ(view->Rows()->height(), 20 * 17);
        // Back to the top first, so that the next position measures a single step at the new row
        // height.
        view->ScrollBox()->SetVertPosition(0);
        view->WheelScroll({}, -120, {});
        EXPECT_EQ(Position(), 17);
        // Open creates a new view on the same host, so the old one has to go before the next
        // round.
        delete view;
    }
}

TEST_F(ViewTest, ScrollToSelectedBringsARowBelowTheBandUp) {
    Open();
    FillRows(*view, NumberedRows(20));
    ASSERT_EQ(view->ScrollBox()->ClientHeight(), 170);
    view->SetItemIndex(9);
    // Row 9 ends at 10 * 17 = 170, level with the lower edge of the band, and selecting it still
    // scrolls by one row.
    EXPECT_EQ(Position(), 17);
    view->SetItemIndex(0);
    EXPECT_EQ(Position(), 0);
}

// What the test trace lists of a list: the rows the band shows, numbered among the shown rows.
TEST_F(ViewTest, RowsInViewAreTheShownRowsInsideTheBand) {
    Open();
    FillRows(*view, NumberedRows(20));
    // With row 0 scrolled out, the band of 170 holds rows 1 to 10. Their rectangles are in host
    // coordinates and as wide as the one section.
    view->ScrollBox()->SetVertPosition(17);
    QApplication::processEvents();
    const std::vector<TTracedPart> scrolled = view->RowsInView(host, "L");
    ASSERT_EQ(scrolled.size(), 10u) << "the band is 170 high";
    const QPoint band = view->ScrollBox()->viewport()->mapTo(&host, QPoint(0, 0));
    EXPECT_EQ(scrolled[0].Name, "L.1");
    EXPECT_EQ(scrolled[0].Text, "row 01");
    EXPECT_EQ(scrolled[0].Rect, (TRect{band.x(), band.y(), band.x() + 100, band.y() + 17}));
    EXPECT_EQ(scrolled[9].Name, "L.10");
    EXPECT_EQ(scrolled[9].Rect.Top, band.y() + 9 * 17);

    view->AddSection("Note", 100);
    // The filter searches the notes as well, so none of them may contain a b. The second and
    // fourth rows remain and are traced as 0 and 1, with their texts joined by a bar.
    FillRows(*view, {{"anna a", "one"}, {"bert b", "two"}, {"carl c", "three"}, {"dora b", "four"}});
    view->ApplyFilter("b");
    std::vector<std::string> rows;
    for (const TTracedPart& part : view->RowsInView(host, "L"))
        rows.push_back(part.Name + " " + part.Text);
    EXPECT_EQ(rows, (std::vector<std::string>{"L.0 bert b | two", "L.1 dora b | four"}));
}

TEST_F(ViewTest, SelectNextAndPriorStopAtTheEnds) {
    Open();
    FillRows(*view, NumberedRows(3));
    view->SelectPrior();
    EXPECT_EQ(view->GetItemIndex(), -1);
    view->SelectNext();
    EXPECT_EQ(view->GetItemIndex(), 0);
    view->SelectPrior();
    EXPECT_EQ(view->GetItemIndex(), 0);
    view->SelectNext();
    view->SelectNext();
    view->SelectNext();
    EXPECT_EQ(view->GetItemIndex(), 2);
    // Seven calls give three reports, for the moves to 0, 1 and 2. Calls that leave the index
    // where it is report nothing.
    EXPECT_EQ(selects.size(), 3u);
}

TEST_F(ViewTest, SelectNextAndPriorStepOverRowsTheFilterHides) {
    Open();
    FourRowsTwoShown();
    view->SetItemIndex(1);
    view->SelectNext();
    EXPECT_EQ(view->GetItemIndex(), 3);
    view->SelectPrior();
    EXPECT_EQ(view->GetItemIndex(), 1);
    view->SetItemIndex(3);
    selects.clear();
    view->SelectNext();
    EXPECT_EQ(view->GetItemIndex(), 3);
    EXPECT_TRUE(selects.empty());
    // Without a selection the search starts at the top and takes the first shown row, which is
    // item 1.
    view->SetItemIndex(-1);
    view->SelectNext();
    EXPECT_EQ(view->GetItemIndex(), 1);
}

TEST_F(ViewTest, SelectedKeyIsTheSelectedRowsKeyAndEmptyWithoutOne) {
    Open();
    FillRows(*view, {{"anna"}, {"bert"}});
    view->GetItem(1)->Key = "K2";
    EXPECT_EQ(view->SelectedKey(), "");
    view->SetItemIndex(1);
    EXPECT_EQ(view->SelectedKey(), "K2");
    view->Clear();
    // The index was 1 before Clear; a stale index would point at an item that no longer exists.
    EXPECT_EQ(view->SelectedKey(), "") << "a cleared list has no selection left";
}

TEST_F(ViewTest, EndUpdateWithoutSectionsDoesNotSort) {
    Open(0, false);
    // The sort names column 0, but the view has no section for it, so the rows stay as they were
    // filled.
    view->SetSort(1);
    FillRows(*view, {{"b"}, {"a"}});
    EXPECT_EQ(view->GetItem(0)->GetCaption(), "b");
}

// A view whose order was never chosen sorts descending when an update ends; rows added outside
// an update keep the order they came in.
TEST_F(ViewTest, WithoutAnOrderTheEndOfAnUpdateSortsDescendingByTheFirstColumn) {
    Open();
    view->SetSort(0);
    FillRows(*view, {{"b"}, {"a"}, {"c"}});
    EXPECT_EQ(view->GetItem(0)->GetCaption(), "c");
    EXPECT_EQ(view->GetItem(2)->GetCaption(), "a");
    view->Clear();
    for (const char* caption : {"b", "a", "c"})
        view->AddItem()->SetCaption(caption);
    EXPECT_EQ(view->GetItem(0)->GetCaption(), "b");
    EXPECT_EQ(view->GetItem(2)->GetCaption(), "c");
}

// The low byte of a sort state is the order, 1 for up and 2 for down, and the bits above it are
// the column. State 0 counts as descending by column 0, so b moves to the front at once even
// though the update is still open. State (1 << 8) | 2 sorts the second column downwards, where 2
// precedes 1 and a leads again.
TEST_F(ViewTest, SetSortActsOnlyOnANewStateAndAtOnceInsideAnUpdate) {
    Open();
    view->AddSection("Second", 100);
    FillRows(*view, {{"b", "1"}, {"a", "2"}});
    view->BeginUpdate();
    view->SetSort(0);
    EXPECT_EQ(view->GetItem(0)->GetCaption(), "b");
    view->SetSort(2);
    EXPECT_EQ(view->GetItem(0)->GetCaption(), "b");
    view->SetSort(1);
    EXPECT_EQ(view->GetItem(0)->GetCaption(), "a");
    EXPECT_EQ(view->GetSection(0)->SortOrder(), soUp);
    view->SetSort((1u << 8) | 2u);
    EXPECT_EQ(view->GetItem(0)->GetCaption(), "a");
    EXPECT_EQ(view->GetSection(1)->SortOrder(), soDown);
    view->EndUpdate();
    EXPECT_EQ(view->SortState(), (1u << 8) | 2u);
}

TEST_F(ViewTest, ClearingTheIndexLeavesNoHighlightButKeepsMarks) {
    Open();
    FillRows(*view, NumberedRows(3));
    view->SetItemIndex(1);
    // The point x 95, y 25 lies in row 1, to the right of its short text, so it shows the row's
    // background.
    EXPECT_EQ(PixelAt(Render(*view->Rows()), 95, 17 + 8), SkinPressedColor);
    selects.clear();
    view->SetItemIndex(-1);
    EXPECT_EQ(PixelAt(Render(*view->Rows()), 95, 17 + 8), clWhite);
    EXPECT_EQ(selects, (std::vector<std::pair<TListViewItem*, int>>{{nullptr, -1}}));
    view->SetMultiSelect(true);
    view->SelectAll();
    // In multi-select the marks are kept apart from the index, so dropping the index leaves all
    // three marked.
    view->SetItemIndex(-1);
    EXPECT_EQ(view->GetSelectedCount(), 3);
    // Index 3 is one past the last row and selects nothing.
    view->SetItemIndex(3);
    EXPECT_EQ(view->GetItemIndex(), -1);
}

TEST_F(ViewTest, SelectAllAndInvertOnAnEmptyViewFireNothing) {
    Open();
    view->SelectAll();
    view->InvertSelection();
    EXPECT_TRUE(selects.empty());
    FillRows(*view, NumberedRows(2));
    view->GetItem(1)->SetSelected(true);
    view->InvertSelection();
    EXPECT_TRUE(view->GetItem(0)->Selected());
    EXPECT_FALSE(view->GetItem(1)->Selected());
    // The inversion flips two rows but reports once, and marking a row directly reports nothing.
    EXPECT_EQ(selects.size(), 1u);
}

TEST_F(ViewTest, WheelStepsClampAtBothEnds) {
    Open();
    FillRows(*view, NumberedRows(12));
    const int end = view->ScrollBox()->verticalScrollBar()->maximum();
    // 204 pixels of rows in a band of 170 leave 34 to scroll, so the third step down has nowhere
    // to go. From position 10 a step of 17 up would end at -7 and stops at 0.
    ASSERT_EQ(end, 12 * 17 - 170);
    view->WheelScroll({}, -120, {});
    view->WheelScroll({}, -120, {});
    view->WheelScroll({}, -120, {});
    EXPECT_EQ(Position(), end);
    view->ScrollBox()->SetVertPosition(10);
    view->WheelScroll({}, 120, {});
    EXPECT_EQ(Position(), 0);
}

TEST_F(ViewTest, WheelEventsStepOncePerFullNotchAndIgnoreSidewaysTurns) {
    Open();
    FillRows(*view, NumberedRows(40));
    Wheel(0);
    EXPECT_EQ(Position(), 0);
    // Small turns add up: three of -30 make -90 and do nothing, the fourth reaches -120 and
    // scrolls one row.
    for (int i = 0; i < 3; ++i)
        Wheel(-30);
    EXPECT_EQ(Position(), 0);
    Wheel(-30);
    EXPECT_EQ(Position(), 17);
    EXPECT_FALSE(view->WheelScroll({}, 0, {}));
    EXPECT_EQ(Position(), 17);
}

TEST_F(ViewTest, AFilterHidingTheSelectedRowClearsTheIndexAndKeepsMarks) {
    Open();
    FillRows(*view, {{"anna berlin"}, {"bert bonn"}, {"carl berlin"}});
    view->GetItem(1)->SetSelected(true);
    view->SetItemIndex(1);
    selects.clear();
    view->ApplyFilter("berlin");
    EXPECT_EQ(view->GetVisibleCount(), 2);
    EXPECT_EQ(view->GetItemIndex(), -1);
    EXPECT_EQ(selects, (std::vector<std::pair<TListViewItem*, int>>{{nullptr, -1}}));
    EXPECT_TRUE(view->GetItem(1)->Selected());
    EXPECT_EQ(view->Rows()->height(), 2 * 17);
    selects.clear();
    // Blanks and upper case make no difference to the filter, so the same rows stay shown and
    // nothing is reported.
    view->ApplyFilter("  BERLIN ");
    EXPECT_TRUE(selects.empty());
}

TEST_F(ViewTest, SortingKeepsTheSelectedRecordAndReportsItsNewIndex) {
    Open();
    FillRows(*view, {{"c"}, {"a"}, {"b"}});
    // The fill has sorted the rows to a, b, c, so index 0 is a. Sorting down moves it to index 2,
    // and the selection follows the item.
    view->SetItemIndex(0);
    selects.clear();
    view->SetSort(soDown);
    EXPECT_EQ(view->GetItem(2)->GetCaption(), "a");
    EXPECT_EQ(view->GetItemIndex(), 2);
    EXPECT_EQ(selects, (std::vector<std::pair<TListViewItem*, int>>{{view->GetItem(2), 2}}));
}

TEST_F(ViewTest, NumericModeSortsTheSecondToLastColumnAsNumbers) {
    Open();
    view->AddSection("Days", 100);
    view->AddSection("Branch", 100);
    view->SetNumericSort(true);
    FillRows(*view, {{"a", "12", "x"}, {"b", "never", "x"}, {"c", "3", "x"}});
    // Sorts column 1 of three upwards. As text, 12 would come before 3; as numbers 3 leads, and a
    // word goes behind the numbers.
    view->SetSort((1u << 8) | soUp);
    EXPECT_EQ(view->GetItem(0)->Texts()[1], "3");
    EXPECT_EQ(view->GetItem(1)->Texts()[1], "12");
    EXPECT_EQ(view->GetItem(2)->Texts()[1], "never");
}

TEST_F(ViewTest, DeletingRowsMovesTheSelectionSensibly) {
    Open();
    FillRows(*view, NumberedRows(4));
    // Hides row 2, so once row 3 is deleted the selection passes over it to row 1, the nearest
    // shown row above.
    view->ApplyFilter("-02");
    view->SetItemIndex(3);
    view->DeleteItem(3);
    EXPECT_EQ(view->GetItemIndex(), 1);
    TListViewItem* selected = view->GetItem(1);
    // Deleting a row in front of the selection shifts the indices, so the test compares the item
    // pointer and not the index.
    view->DeleteItem(0);
    EXPECT_EQ(view->GetItem(view->GetItemIndex()), selected);
    // Of the two rows left, this one is still hidden by the filter; DeleteItem takes item indices
    // and reaches it all the same.
    view->DeleteItem(1);
    view->DeleteItem(0);
    EXPECT_EQ(view->GetItemIndex(), -1);
    EXPECT_EQ(view->GetItemCount(), 0);
}

TEST_F(ViewTest, ShiftClicksMarkAndClearRangesInMultiSelect) {
    Open();
    FillRows(*view, NumberedRows(8));
    view->SetMultiSelect(true);
    QWidget* rows = view->Rows();
    auto press = [rows](int row, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
        const QPointF p(20, row * 17 + 8);
        QMouseEvent e(QEvent::MouseButtonPress, p, rows->mapToGlobal(p), button, button, mods);
        QApplication::sendEvent(rows, &e);
    };
    auto marked = [this] {
        std::string s;
        for (int i = 0; i < view->GetItemCount(); ++i)
            s += view->GetItem(i)->Selected() ? '1' : '0';
        return s;
    };
    // The plain click sets the anchor at 2, the shift click marks 2 to 5 and moves the anchor to
    // 5. The shifted right click then clears from the anchor back to 3, which leaves only row 2
    // marked.
    press(2, Qt::LeftButton, Qt::NoModifier);
    press(5, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(marked(), "00111100");
    EXPECT_EQ(view->Rows()->Anchor(), 5);
    press(3, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(marked(), "00100000");
}

TEST_F(ViewTest, ShiftRangeUnderAFilterMarksOnlyShownRows) {
    Open();
    FillRows(*view, {{"a x"}, {"b"}, {"c x"}, {"d x"}});
    view->SetMultiSelect(true);
    view->ApplyFilter("x");
    view->SetItemIndex(0);
    // The bounds are positions among the shown rows: 0 to 2 stand for items 0, 2 and 3. Read as
    // item indices they would mark the hidden item 1 and miss item 3.
    view->Rows()->SelectRange(0, 2, true);
    EXPECT_FALSE(view->GetItem(1)->Selected());
    EXPECT_TRUE(view->GetItem(3)->Selected());
    EXPECT_EQ(view->GetItemIndex(), 3);
}

TEST_F(ViewTest, HoverWinsOverSelectionAndWideTextsAreCut) {
    Open();
    view->AddSection("Next", 100);
    FillRows(*view, {{"a short", ""}, {"b text far too wide for its column", ""}});
    view->SetItemIndex(0);
    // The pointer rests on row 0, which is also the selected row, so both colours compete for it.
    test::SendMouse(view->Rows(), QEvent::MouseMove, {50, 8});
    const QImage image = Render(*view->Rows());
    EXPECT_EQ(PixelAt(image, 95, 8), SkinHoverColor);
    EXPECT_EQ(PixelAt(image, 95, 17 + 8), clWhite);
    // Cut by the metrics to "b text far t..." and so kept out of the next column.
    const QRect text = test::BoundsWhere(image, test::Darkish, {0, 17, 200, 17});
    EXPECT_GT(text.width(), 30);
    EXPECT_LT(text.right(), 100);
}

} // namespace
} // namespace qelm
