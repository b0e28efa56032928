/*
 * Tests the row layout, painting, update brackets and wheel scrolling of TActivityView through a
 * small subclass. TRowsView supplies row heights from a plain vector and records which heights are
 * asked for, which rows are painted and how often a layout runs. The tests set Heights, trigger a
 * layout or a render, and compare those records with the rows expected. Heights are plain data, so
 * a test that changes them later has to do so inside an update bracket for the view to take them
 * up.
 */
#include "activityviews/activity_view.h"

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_box.h"

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace qelm {
namespace {

// Rows of given heights; each paint and each height asked is written down.
class TRowsView : public TActivityView {
public:
    explicit TRowsView(QWidget* owner = nullptr) : TActivityView(owner) {}

    int RowHeight(int row) const override {
        Asked.push_back(row);
        return Heights[row];
    }
    using TActivityView::BeginUpdateFrom;
    using TActivityView::SetSection;

    std::vector<int> Heights;
    // Mutable because RowHeight is const and still has to record its calls.
    mutable std::vector<int> Asked;
    std::vector<int> Painted;
    int Layouts = 0;

protected:
    int RowCount() const override { return int(Heights.size()); }
    int PaintRow(TCanvas& c, int row, const TRect& rect) override {
        Painted.push_back(row);
        c.Brush = {clBlack, bsSolid};
        c.FillRect(rect);
        return 0;
    }
    void UpdateLayout() override {
        ++Layouts;
        // The count is added on top of the real layout; without the base call the view would keep
        // its old height.
        TActivityView::UpdateLayout();
    }
};

std::vector<int> Range(int from, int to) {
    std::vector<int> rows;
    for (int i = from; i < to; ++i)
        rows.push_back(i);
    return rows;
}

TEST(ActivityView, PaintsOnlyTheRowsInTheBand) {
    TRowsView view;
    view.Heights.assign(10000, 16);
    // A closed row has height 0: it adds nothing to the content height and must not be painted,
    // although it lies inside the band.
    view.Heights[5000] = 0;
    EXPECT_EQ(view.ContentHeight(), 9999 * 16);
    QImage image(200, 800, QImage::Format_RGB32);
    // The band from the middle of row 4990 to the top pixel of row 5010, past the closed row 5000.
    view.render(&image, QPoint(), QRegion(0, 4990 * 16 + 8, 200, 19 * 16 + 1));
    std::vector<int> expected = Range(4990, 5000);
    const std::vector<int> rest = Range(5001, 5011);
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Measured from the top of row 4990, the band covers 8 to 312. Row 5000 takes no space, so row
    // 5010 starts at 19 * 16 = 304 and is still touched, while row 5011 starts at 320 and is not.
    EXPECT_EQ(view.Painted, expected);
}

TEST(ActivityView, BelowTheLastRowIsWhite) {
    TRowsView view;
    view.Heights = {16, 16};
    view.ContentHeight();
    view.resize(50, 64);
    QImage image(50, 64, QImage::Format_RGB32);
    // Red stands for pixels nobody painted, so the white expected below the rows has to come from
    // the view itself.
    image.fill(Qt::red);
    view.render(&image);
    EXPECT_EQ(image.pixelColor(10, 31), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(10, 32), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 63), QColor(Qt::white));
}

TEST(ActivityView, RowAtCountsABottomEdgeToItsRow) {
    TRowsView view;
    view.Heights = {16, 0, 16};
    view.ContentHeight();
    struct TCase {
        int Y, Row, Offset;
    };
    // The offset is the distance up from the row's bottom edge. The bottoms are 16, 16 and 32, so
    // y 17 lies in row 2 with offset 32 - 17 = 15, and the closed row 1 is never hit. Past the
    // last row the result is -1 with offset 0.
    const TCase cases[] = {{0, 0, 16}, {1, 0, 15}, {16, 0, 0}, {17, 2, 15}, {32, 2, 0}, {33, -1, 0}};
    for (const TCase& c : cases) {
        int offset = -1;
        EXPECT_EQ(view.RowAtWithOffset(c.Y, offset), c.Row) << c.Y;
        EXPECT_EQ(offset, c.Offset) << c.Y;
    }
}

TEST(ActivityView, OneLayoutPerOutermostBracketFromItsFirstChangedRow) {
    TRowsView view;
    view.Heights.assign(100, 16);
    view.ContentHeight();
    // Forgets the heights asked for by the first measurement, so that the count below belongs to
    // the brackets alone.
    view.Asked.clear();
    view.BeginUpdate();
    view.BeginUpdateFrom(60);
    view.Heights[60] = 32;
    view.EndUpdate();
    EXPECT_EQ(view.Layouts, 0);
    view.EndUpdate();
    EXPECT_EQ(view.Layouts, 1);
    EXPECT_EQ(view.Asked.size(), 100u); // the outer bracket said nothing about its rows
    // 99 rows of 16 and one of 32 make 101 * 16.
    EXPECT_EQ(view.height(), 101 * 16);

    view.Asked.clear();
    view.BeginUpdateFrom(80);
    view.Heights[80] = 0;
    view.EndUpdate();
    // Rows 0 to 79 keep their places without being asked again; the 20 rows from 80 on are asked
    // once each.
    EXPECT_EQ(view.Asked, Range(80, 100));
    EXPECT_EQ(view.height(), 100 * 16);
}

TEST(ActivityView, SectionSetterLaysOutOnlyOnAChange) {
    struct TSections {
        bool Shown = false;
    } sections;
    TRowsView view;
    view.Heights = {16};
    // Setting the value it already has must not cost a layout.
    view.SetSection(sections, &TSections::Shown, false);
    EXPECT_EQ(view.Layouts, 0);
    view.SetSection(sections, &TSections::Shown, true);
    EXPECT_TRUE(sections.Shown);
    EXPECT_EQ(view.Layouts, 1);
}

TEST(ActivityView, WheelStepsScrollTheBox) {
    TScrollBox box;
    box.resize(200, 100);
    TRowsView view(&box);
    view.Heights.assign(100, 16);
    // An empty bracket is enough to run the layout, which makes the view 1600 pixels high in a box
    // of 100 and so gives the bar room to move.
    view.BeginUpdate();
    view.EndUpdate();
    box.show();
    QApplication::processEvents();
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    };
    // Qt reports 120 per wheel notch, so the view has to add up smaller deltas until they make a
    // whole step.
    wheel(-60); // half a notch does nothing yet
    EXPECT_EQ(box.VertScrollBar.Position(), 0);
    wheel(-60);
    EXPECT_EQ(box.VertScrollBar.Position(), box.VertScrollBar.Increment);
    // Two notches up from a single step down stop at 0 and do not go negative.
    wheel(240);
    EXPECT_EQ(box.VertScrollBar.Position(), 0);
}

} // namespace
} // namespace qelm
