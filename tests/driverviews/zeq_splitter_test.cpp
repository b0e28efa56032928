/*
 * Checks the splitter's painting pixel by pixel in both orientations, then its effect on the
 * neighbouring widget when it is dragged or told to resize. Positions on the bar are given as
 * along and across, so one set of expectations serves vertical and horizontal bars.
 */
#include "driverviews/zeq_splitter.h"

#include "platform/ui/align.h"
#include "tests/controls/render.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

constexpr TColor Fill = RGB(199, 210, 241);
constexpr TColor Line = RGB(117, 154, 183);

// The grip's dots along the bar, read at the given cross position.
std::vector<int> DotsAlong(const QImage& image, bool vertical, int across) {
    std::vector<int> dots;
    const int length = vertical ? image.height() : image.width();
    // The first and last pixel of the bar are left out, so only what lies between the ends is
    // collected.
    for (int along = 1; along < length - 1; ++along)
        if (test::PixelAt(image, vertical ? across : along, vertical ? along : across) == Line)
            dots.push_back(along);
    return dots;
}

TEST(ZeqSplitter, DrawsTheGripCentredOnTheBarWithOpenEnds) {
    struct TCase {
        TAlign Align;
        QSize Size;
    };
    for (const TCase& c : {TCase{alLeft, {5, 200}}, TCase{alTop, {200, 5}}}) {
        QWidget parent;
        parent.resize(300, 300);
        TZeqSplitter splitter(&parent);
        SetAlign(&splitter, c.Align);
        splitter.setFixedSize(c.Size);
        const QImage image = test::Render(splitter);
        const bool vertical = c.Align == alLeft;
        std::vector<int> expected;
        // 32 dots on every second pixel, around the middle of the 200 pixel bar.
        for (int along = 70; along <= 132; along += 2)
            expected.push_back(along);
        EXPECT_EQ(DotsAlong(image, vertical, 2), expected) << c.Align;
        // Swaps the coordinates for a vertical bar: at(71, 0) reads x 0, y 71 there and x 71, y 0
        // on a horizontal one.
        auto at = [&](int along, int across) {
            return test::PixelAt(image, vertical ? across : along, vertical ? along : across);
        };
        EXPECT_EQ(at(0, 2), Fill) << "end opened";
        // 71 lies between the dots at 70 and 72, so the middle shows the fill while both edges, 0
        // and 4, show the side lines.
        EXPECT_EQ(at(71, 2), Fill);
        EXPECT_EQ(at(71, 0), Line) << "side line";
        EXPECT_EQ(at(71, 4), Line);
    }
}

TEST(ZeqSplitter, DraggingResizesTheNeighbourWithinTheCanResizeLimit) {
    QWidget parent;
    parent.resize(900, 400);
    QWidget left(&parent);
    SetAlign(&left, alLeft);
    left.resize(185, 400);
    TZeqSplitter splitter(&parent);
    SetAlign(&splitter, alLeft);
    QWidget rest(&parent);
    SetAlign(&rest, alClient);
    parent.show();
    RealignChildren(&parent);
    ASSERT_EQ(splitter.x(), 185);
    splitter.OnCanResize = [](TZeqSplitter*, int& size, bool& accept) {
        size = std::min(size, 500);
        accept = true;
    };
    test::SendMouse(&splitter, QEvent::MouseButtonPress, {2, 50});
    // Mouse positions are relative to the splitter. Moving from 2 to 517 is 515 pixels to the
    // right, which asks for a width of 185 + 515 = 700; the handler lowers that to 500.
    test::SendMouse(&splitter, QEvent::MouseMove, {2 + 700 - 185, 50});
    test::SendMouse(&splitter, QEvent::MouseButtonRelease, {2 + 700 - 185, 50});
    EXPECT_EQ(left.width(), 500);
    EXPECT_EQ(splitter.x(), 500);

    // Refusing through accept leaves the width as it was, also when the resize comes from code and
    // not from the mouse.
    splitter.OnCanResize = [](TZeqSplitter*, int&, bool& accept) { accept = false; };
    splitter.ResizeNeighbour(200);
    EXPECT_EQ(left.width(), 500) << "refused";
}

} // namespace
} // namespace qelm
