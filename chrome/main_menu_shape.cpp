/*
 * Builds both outlines by starting from the full rectangle and toggling single corner pixels and
 * blocks with exclusive-or. Toggling removes what is inside and adds what is outside, so a pixel
 * toggled twice is back where it began.
 */
#include "chrome/main_menu_shape.h"
#include "platform/ui/region.h"
#include <array>

namespace qelm {

namespace {

// Quarters of the corner mask: the pixels outside the shape, as (column, row).
constexpr std::array<std::array<int, 2>, 3> TopLeftOut{{{0, 0}, {1, 0}, {0, 1}}};
constexpr std::array<std::array<int, 2>, 3> BottomLeftOut{{{0, 4}, {0, 5}, {1, 5}}};
constexpr std::array<std::array<int, 2>, 3> BottomRightOut{{{5, 4}, {4, 5}, {5, 5}}};

} // namespace

QRegion MainMenuBarRegion(int width, int height, bool dropDownOpen) {
    QRegion region = CreateRectRgn(0, 0, width, height);
    for (auto [x, y] : TopLeftOut)
        region = XorPixel(region, x, y);
    // Mask row 5 plus 18 is row 23, so this corner fits a bar 24 pixels high; height does not move
    // it.
    if (!dropDownOpen)
        for (auto [x, y] : BottomLeftOut)
            region = XorPixel(region, x, y + 18);
    return region;
}

QRegion MainMenuDropDownRegion(int width, int height, int menuWidth, int barHeight) {
    QRegion region = CreateRectRgn(0, 0, width, height);
    for (auto [x, y] : TopLeftOut) {
        region = XorPixel(region, x, y);
        region = XorPixel(region, x, height - 1 - y);
    }
    for (auto [x, y] : BottomRightOut)
        region = XorPixel(region, menuWidth - 6 + x, height - 6 + y);
    // Takes away the block to the right of the entry column below the bar, leaving an L shape.
    region = region.xored(CreateRectRgn(menuWidth, barHeight, width, height));
    // These pixels lie in the block just removed, so toggling puts them back and rounds the inner
    // corner of the L.
    for (auto [x, y] : {std::array{0, 0}, std::array{1, 0}, std::array{0, 1}})
        region = XorPixel(region, menuWidth + x, barHeight + y);
    return region;
}

} // namespace qelm
