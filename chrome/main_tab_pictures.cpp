#include "chrome/main_tab_pictures.h"
#include "controls/pixel_art.h"
#include "controls/skin_colors.h"
#include <memory>

namespace qelm {

namespace {

constexpr int PieceHeight = 33;
constexpr int Bottom = PieceHeight - 1;
constexpr TColor Grey = 0x808080;
constexpr TColor IconInk = 0x6C3826;

struct TFaceColors {
    TColor Edge, Face, BottomRow;
};
constexpr TFaceColors Faces[3] = {
    {Grey, clWhite, SkinLineColor},
    {Grey, SkinHoverColor, SkinLineColor},
    {SkinLineColor, SkinPressedColor, SkinPressedColor},
};

// A column piece: the top edge, the face and the bottom row.
TPixelArt Face(int width, const TFaceColors& k, int height = PieceHeight) {
    TPixelArt art(width, height, k.Face);
    art.Fill(0, 0, width, 1, k.Edge);
    if (height == PieceHeight)
        art.Fill(0, Bottom, width, PieceHeight, k.BottomRow);
    return art;
}

// A left cap whose slanted edge rises at 45° until it reaches the cap's right end;
// slantBase is the column of the edge in row 0.
TPixelArt LeftCap(int width, int slantBase, const TFaceColors& k) {
    TPixelArt art = Face(width, k);
    for (int y = 0; y < PieceHeight; ++y) {
        const int edge = slantBase - y;
        art.Fill(0, y, std::min(edge, width), y + 1, y == Bottom ? SkinLineColor : SkinBackColor);
        art.Set(edge, y, k.Edge);
    }
    return art;
}

TPixelArt RightCap(const TFaceColors& k) {
    TPixelArt art = Face(2, k, PieceHeight - 1);
    art.Set(1, 0, SkinBackColor);
    art.Fill(1, 1, 2, PieceHeight - 1, k.Edge);
    return art;
}

// The end of a tab whose next tab is active: the active tab's slanted edge
// continues over it down to the bottom row.
TPixelArt RightCapBeforeActive(const TFaceColors& k) {
    const TFaceColors& active = Faces[mtActive];
    TPixelArt art = Face(17, k);
    art.Fill(1, 0, 17, PieceHeight, SkinBackColor);
    art.Fill(1, 1, 2, PieceHeight, k.Edge);
    for (int c = 1; c < 17; ++c) {
        const int edge = Bottom - c;
        art.Fill(c, edge + 1, c + 1, PieceHeight, active.Face);
        art.Set(c, edge, active.Edge);
    }
    return art;
}

// A person: head and shoulders.
void DrawDriver(TPixelArt& art) {
    art.Disc(7, 11, 3, IconInk);
    art.Fill(3, 16, 12, 22, IconInk);
    art.Fill(2, 18, 13, 22, IconInk);
}

// A lorry: box, cab and two wheels.
void DrawVehicle(TPixelArt& art) {
    art.Fill(2, 9, 21, 20, IconInk);
    art.Fill(21, 13, 28, 20, IconInk);
    art.Fill(22, 14, 25, 16, art.Get(0, 16));
    art.Disc(7, 21, 2, IconInk);
    art.Disc(24, 21, 2, IconInk);
}

// A building with windows.
void DrawBranch(TPixelArt& art) {
    const TColor face = art.Get(0, 16);
    art.Fill(3, 8, 18, 23, IconInk);
    for (int y = 10; y < 21; y += 4)
        for (int x = 5; x < 16; x += 4)
            art.Fill(x, y, x + 2, y + 2, face);
}

TPixelArt Icon(int kind, const TFaceColors& k) {
    TPixelArt art = Face(MainTabIconWidths[kind], k);
    if (kind == 0)
        DrawDriver(art);
    else if (kind == 1)
        DrawVehicle(art);
    else
        DrawBranch(art);
    return art;
}

void Build(TBitmap& bitmap, const TPixelArt& art) {
    BitmapFromPixels(bitmap, art.Pixels(), art.Width(), art.Height());
}

std::unique_ptr<TMainTabPieces> BuildPieces(TMainTabPieceState state) {
    const TFaceColors& k = Faces[state];
    auto p = std::make_unique<TMainTabPieces>();
    Build(p->FirstLeft, LeftCap(33, 32, k));
    Build(p->Left, LeftCap(16, 16, k));
    Build(p->Middle, Face(1, k));
    Build(p->Right, RightCap(k));
    if (state != mtActive)
        Build(p->RightBeforeActive, RightCapBeforeActive(k));
    for (int kind = 0; kind < 3; ++kind)
        Build(p->Icons[std::size_t(kind)], Icon(kind, k));
    return p;
}

} // namespace

const TMainTabPieces& MainTabPieces(TMainTabPieceState state) {
    static const std::unique_ptr<TMainTabPieces> pieces[3] = {BuildPieces(mtNormal), BuildPieces(mtHot),
                                                              BuildPieces(mtActive)};
    return *pieces[state];
}

} // namespace qelm
