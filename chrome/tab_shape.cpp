/*
 * Tests a point against the tab's rectangle, then excludes the slanted left cap and the corner
 * under an active next tab.
 */
#include "chrome/tab_shape.h"

namespace qelm {

bool TabShapeHit(const TTabShape& shape, int dx, int y, int width, int prev, int next) {
    const int h = shape.Height;
    if (dx < 0 || dx >= width - 1 || y < shape.Top || y >= h - 3)
        return false;
    if (prev == tsNone) {
        // On the first main tab the slant excludes 32 px at row 0 and 2 px at row 30.
        if (dx < shape.FirstCap && dx < h - 3 - y)
            return false;
    } else {
        if (dx < shape.LaterCap && dx < h - shape.LaterSlant - y)
            return false;
    }
    if (next == tsActive) {
        const int r = dx - width + 17;
        if (r > 0 && r < 17 && y > h - r - 3)
            return false;
    }
    return true;
}

} // namespace qelm
