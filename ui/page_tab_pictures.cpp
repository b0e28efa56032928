/*
 * Draws the tab strip's pictures pixel by pixel once and then hands out pointers to them. LeftCap,
 * Middle and RightCap paint one part in a given colour set, and RightCapBeforeActive adds the
 * piece where the next tab's slant already begins. BuildPictures runs on the first PageTabPictures
 * call, and PageTabLook picks three bitmaps for one tab. They live in a function static, so the
 * pointers in a TPageTabLook stay valid after the call.
 */
#include "ui/page_tab_pictures.h"
#include "controls/pixel_art.h"
#include <memory>

namespace qelm {

namespace {

constexpr int TabHeight = 21;
constexpr TColor Outside = 0xF6EDEA;
constexpr TColor DarkBlue = 0x6C3826;
constexpr TColor Grey = 0x808080;

// Bottom equal to Fill marks the tab that is open towards the page; BottomRow tests for this and
// then leaves outline pixels standing.
struct TTabColors {
    TColor Outline, Fill, Bottom;
};
constexpr TTabColors Normal{Grey, clWhite, DarkBlue};
constexpr TTabColors Hot{Grey, 0x69E4FF, DarkBlue};
constexpr TTabColors Active{DarkBlue, 0x69BAFF, 0x69BAFF};

// Averages each channel, truncating: Outside with Grey gives red (234 + 128) / 2 = 181.
TColor Blend(TColor a, TColor b) {
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

// Bottom row: the fill for the active tab (it opens into the page), else the dark line.
void BottomRow(TPixelArt& art, const TTabColors& k) {
    for (int x = 0; x < art.Width(); ++x)
        if (art.Get(x, TabHeight - 1) != k.Outline || k.Bottom != k.Fill)
            art.Set(x, TabHeight - 1, k.Bottom);
}

// A left cap whose slanted edge rises from (edgeAtBottom, 20) to the top-right corner.
TPixelArt LeftCap(int width, const TTabColors& k) {
    TPixelArt art(width, TabHeight, k.Fill);
    for (int y = 0; y < TabHeight; ++y) {
        // Moves one column left per row: at width 21 from column 20 to column 0 in row 20. At
        // width 12 it reaches column 0 in row 11 and is negative below, so those rows are all
        // fill.
        int edge = width - 1 - y;
        for (int x = 0; x < width; ++x) {
            if (x < edge)
                art.Set(x, y, Outside);
            else if (x == edge)
                art.Set(x, y, k.Outline);
        }
        if (edge - 1 >= 0)
            art.Set(edge - 1, y, Blend(Outside, k.Outline));
    }
    art.Fill(0, 0, width, 1, k.Outline);
    // Only the corner pixel keeps the outline; this also overwrites the blended pixel the loop put
    // in row 0.
    art.Fill(0, 0, width - 1, 1, Outside);
    art.Set(width - 1, 0, k.Outline);
    BottomRow(art, k);
    return art;
}

TPixelArt Middle(const TTabColors& k) {
    TPixelArt art(1, TabHeight, k.Fill);
    art.Set(0, 0, k.Outline);
    BottomRow(art, k);
    return art;
}

// Vertical edge in the last column from row 2 down, softened into the top.
TPixelArt RightCap(const TTabColors& k) {
    TPixelArt art(2, TabHeight, k.Fill);
    art.Set(0, 0, k.Outline);
    art.Set(1, 0, Outside);
    art.Set(1, 1, Blend(Outside, k.Outline));
    art.Fill(1, 2, 2, TabHeight, k.Outline);
    BottomRow(art, k);
    return art;
}

// The 9-pixel cap before the active tab: its own edge from row 2 to row 11,
// below that the lower part of the active tab's slanted edge.
TPixelArt RightCapBeforeActive(const TTabColors& k) {
    TPixelArt art(9, TabHeight, k.Fill);
    art.Set(0, 0, k.Outline);
    art.Fill(1, 0, 9, 1, Outside);
    art.Set(1, 0, Blend(Outside, k.Outline));
    art.Fill(1, 2, 2, 12, k.Outline);
    art.Fill(2, 0, 9, 12, Outside);
    // These 9 columns and the 12 of the active left cap together make the 21-column slant: the
    // edge runs from column 8 in row 12 to column 0 in row 20, and the next cap holds its upper
    // part, ending at its own column 0 in row 11.
    for (int y = 12; y < TabHeight; ++y) {
        int edge = 20 - y;
        art.Fill(edge + 1, y, 9, y + 1, Active.Fill);
        art.Set(edge, y, Active.Outline);
    }
    art.Fill(0, 12, 1, TabHeight - 1, k.Fill);
    // BottomRow is not used here, since row 20 right of this pixel already belongs to the open
    // active tab.
    art.Set(0, TabHeight - 1, DarkBlue);
    return art;
}

void Build(TBitmap& bitmap, const TPixelArt& art) {
    BitmapFromPixels(bitmap, art.Pixels(), art.Width(), art.Height());
}

std::unique_ptr<TPageTabPictures> BuildPictures() {
    auto p = std::make_unique<TPageTabPictures>();
    Build(p->PageTabHotMiddle, Middle(Hot));
    Build(p->PageTabHotFirstLeft, LeftCap(21, Hot));
    Build(p->PageTabHotLeft, LeftCap(12, Hot));
    Build(p->PageTabHotRight, RightCap(Hot));
    Build(p->PageTabHotRightBeforeActive, RightCapBeforeActive(Hot));
    Build(p->PageTabNormalMiddle, Middle(Normal));
    Build(p->PageTabNormalFirstLeft, LeftCap(21, Normal));
    Build(p->PageTabNormalLeft, LeftCap(12, Normal));
    Build(p->PageTabNormalRight, RightCap(Normal));
    Build(p->PageTabNormalRightBeforeActive, RightCapBeforeActive(Normal));
    Build(p->PageTabActiveMiddle, Middle(Active));
    Build(p->PageTabActiveFirstLeft, LeftCap(21, Active));
    Build(p->PageTabActiveRight, RightCap(Active));
    Build(p->PageTabActiveLeft, LeftCap(12, Active));
    return p;
}

} // namespace

const TPageTabPictures& PageTabPictures() {
    static const std::unique_ptr<TPageTabPictures> pictures = BuildPictures();
    return *pictures;
}

// Active wins over hot, and nextVisibleIsActive has no effect on the active tab itself.
TPageTabLook PageTabLook(bool active, bool hot, bool firstVisible, bool nextVisibleIsActive) {
    const TPageTabPictures& p = PageTabPictures();
    // Must match the LeftCap widths in BuildPictures, or the caption would no longer start where
    // the cap ends.
    const int offset = firstVisible ? 21 : 12;
    if (active)
        return {firstVisible ? &p.PageTabActiveFirstLeft : &p.PageTabActiveLeft, &p.PageTabActiveMiddle,
                &p.PageTabActiveRight, offset, clBlack};
    if (hot)
        return {firstVisible ? &p.PageTabHotFirstLeft : &p.PageTabHotLeft, &p.PageTabHotMiddle,
                nextVisibleIsActive ? &p.PageTabHotRightBeforeActive : &p.PageTabHotRight, offset, clBlack};
    return {firstVisible ? &p.PageTabNormalFirstLeft : &p.PageTabNormalLeft, &p.PageTabNormalMiddle,
            nextVisibleIsActive ? &p.PageTabNormalRightBeforeActive : &p.PageTabNormalRight, offset,
            0x404040};
}

} // namespace qelm
