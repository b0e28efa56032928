#include "activityviews/view_zoom.h"

#include "platform/ui/scroll_box.h"

#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// A 400 px wide box whose content is wide enough to scroll to every position the cases expect.
struct TWideBox {
    TWideBox() {
        Box.resize(400, 300);
        Box.setWidget(new QWidget);
        Box.show();
        Box.HorzScrollBar.SetRange(5000);
        QApplication::processEvents();
    }
    TScrollBox Box;
};

// A zoom that makes the growing part wider, with the range following as a view would.
struct TZoomCase {
    TZoomSpan Before;
    TZoomSpan After;
    int Position;
    int Expected;
};

TEST(ViewZoom, ThePointAtTheCentreKeepsItsShareOfTheGrowingPart) {
    const TZoomCase cases[] = {
        {{0, 1000}, {0, 2000}, 300, 2 * (300 + 200) - 200},
        // The part starts at 100: only what lies past it grows.
        {{100, 720}, {100, 1440}, 0, 100 + 2 * (200 - 100) - 200},
        {{100, 720}, {100, 1440}, 500, 100 + 2 * (700 - 100) - 200},
        // Zooming out halves the share's distance.
        {{0, 2000}, {0, 1000}, 1000, (1000 + 200) / 2 - 200},
        // A part without width keeps its start at the centre.
        {{50, 0}, {50, 720}, 400, 50 - 200},
    };
    for (const TZoomCase& c : cases) {
        TWideBox wide;
        TScrollBox& box = wide.Box;
        box.HorzScrollBar.SetPosition(c.Position);
        bool zoomed = false;
        ZoomAboutCentre(&box, 200, [&] { return zoomed ? c.After : c.Before; }, [&] { zoomed = true; });
        EXPECT_TRUE(zoomed);
        EXPECT_EQ(box.HorzScrollBar.Position(), std::max(0, c.Expected))
            << c.Before.Start << "+" << c.Before.Width << " at " << c.Position;
    }
}

TEST(ViewZoom, WithoutABoxTheZoomRunsAlone) {
    int zooms = 0;
    ZoomAboutCentre(nullptr, [&] { ++zooms; });
    QWidget view;
    ZoomAboutCentre(nullptr, view, [&] { ++zooms; });
    EXPECT_EQ(zooms, 2);
}

TEST(ViewZoom, TheRangeAndTheViewWidthAreTheirOwnSpans) {
    TWideBox wide;
    TScrollBox& box = wide.Box;
    box.HorzScrollBar.SetRange(1000);
    box.HorzScrollBar.SetPosition(300);
    ZoomAboutCentre(&box, [&] { box.HorzScrollBar.SetRange(2000); });
    EXPECT_EQ(box.HorzScrollBar.Position(), 2 * 500 - 200);

    QWidget view;
    view.resize(1000, 10);
    box.HorzScrollBar.SetRange(5000);
    box.HorzScrollBar.SetPosition(300);
    ZoomAboutCentre(&box, view, [&] { view.resize(3000, 10); });
    EXPECT_EQ(box.HorzScrollBar.Position(), 3 * 500 - 200);
}

} // namespace
} // namespace qelm
