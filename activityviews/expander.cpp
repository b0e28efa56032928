/*
 * Draws the expander and tests clicks against its box.
 */
#include "activityviews/expander.h"

#include "controls/skin_images.h"
#include "platform/ui/canvas.h"

namespace qelm {

void DrawExpander(TCanvas& canvas, int x, int y, bool expanded) {
    // Both glyphs are cut out on the first call and kept, so later changes to the skin picture do
    // not show.
    static const QImage plus = SkinImages().ExpanderGlyphs.Image().copy(0, 0, ExpanderSize, ExpanderSize);
    static const QImage minus =
        SkinImages().ExpanderGlyphs.Image().copy(0, ExpanderSize, ExpanderSize, ExpanderSize);
    canvas.Draw(x, y, expanded ? minus : plus);
}

bool InExpandBox(char kind, int x, int relativeY) {
    const int left = kind == '2' ? 8 : 24;
    // Both edges count, giving nine pixels each way; day rows have no box here.
    return (kind == '2' || kind == '1') && x >= left && x <= left + 8 && relativeY >= 18 && relativeY <= 26;
}

} // namespace qelm
