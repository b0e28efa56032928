/*
 * Draws four 16 by 16 glyphs in code and keeps them in one image list. FileToolImages gives each
 * drawing function a fresh bitmap filled with the mask colour and with the ink pen set, so a glyph
 * sets no more than what differs, and its changes do not reach the next one.
 */
#include "dialogs/file_tool_images.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_list.h"
#include <array>
#include <functional>

namespace qelm {

namespace {

constexpr int Size = 16;
constexpr TColor Mask = 0xFF00FF;
constexpr TColor Ink = 0x404040;
constexpr TColor Paper = 0xFFFFFF;

void Envelope(TCanvas& canvas) {
    canvas.Brush.Color = Paper;
    canvas.Rectangle(1, 3, 15, 13);
    canvas.MoveTo(1, 3);
    canvas.LineTo(8, 9);
    canvas.LineTo(15, 3);
}

void Seal(TCanvas& canvas) {
    canvas.Brush.Color = 0x30A030;
    canvas.Rectangle(2, 2, 14, 14);
    canvas.Pen.Color = Paper;
    const std::array<TPoint, 3> tick = {TPoint{5, 8}, TPoint{7, 10}, TPoint{11, 5}};
    canvas.Polyline(tick);
}

void UploadArrow(TCanvas& canvas) {
    canvas.Brush.Color = 0xC07020;
    const std::array<TPoint, 7> arrow = {TPoint{8, 1},  TPoint{14, 7}, TPoint{10, 7}, TPoint{10, 14},
                                         TPoint{6, 14}, TPoint{6, 7},  TPoint{2, 7}};
    canvas.Polygon(arrow);
}

void TwoSheets(TCanvas& canvas) {
    canvas.Brush.Color = Paper;
    canvas.Rectangle(1, 1, 10, 12);
    // Drawn second so that its filled area covers the corner of the sheet behind.
    canvas.Rectangle(5, 4, 15, 15);
}

} // namespace

const TImageList& FileToolImages() {
    static const TImageList images = [] {
        TImageList list(Size, Size);
        // The order gives the image index and must match TFileToolImage: UploadArrow is third,
        // hence ftiFtp is 2.
        const std::function<void(TCanvas&)> glyphs[] = {Envelope, Seal, UploadArrow, TwoSheets};
        for (const auto& draw : glyphs) {
            TBitmap bitmap(Size, Size);
            TCanvas& canvas = bitmap.Canvas();
            canvas.Brush.Color = Mask;
            canvas.FillRect({0, 0, Size, Size});
            canvas.Pen.Color = Ink;
            draw(canvas);
            bitmap.ReleaseCanvas();
            // Pixels still in the mask colour become transparent, so no glyph may draw with it.
            list.AddMasked(bitmap, Mask);
        }
        return list;
    }();
    return images;
}

} // namespace qelm
