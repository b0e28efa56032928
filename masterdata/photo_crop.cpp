/*
 * Keeps the geometry of the crop frame; no pixels are touched here. Picture bounds, frame, handles
 * and mouse points are in view pixels, and FScale, the source pixels per view pixel, leads back to
 * the source in SourceRect. LoadPicture sets bounds, scale and offsets, and until then the mouse
 * methods do nothing. A drag runs from MouseDown, which notes the mode and the starting corner,
 * through MouseMove to MouseUp. Moves and resizes both end in PlaceFrame, which keeps frame and
 * handles together.
 */
#include "masterdata/photo_crop.h"

#include <algorithm>
#include <cmath>

namespace qelm {

// The ratio must agree with the output size, here 400 / 300, or the cut picture is distorted. The
// smallest frame only comes close to it, as 85 * 4 / 3 is 113.33 and not 114.
const TCropLayout DriverCropLayout{532, 400, 85, 114, 4.0 / 3.0, 85, 114, 300, 400};
const TCropLayout VehicleCropLayout{512, 400, 152, 114, 3.0 / 4.0, 152, 114, 400, 300};

namespace {

// DragNone has to stay 0, the value FDragMode starts with in the class.
enum { DragNone, DragMove, DragBottomRight, DragBottomLeft, DragTopRight, DragTopLeft };

int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

bool PointInRect(TCropPoint point, const TCropRect& rect) {
    return rect.Left <= point.X && point.X <= rect.Right && rect.Top <= point.Y && point.Y < rect.Bottom;
}

TPhotoCrop::TPhotoCrop(const TCropLayout& layout) : FLayout(layout) {
    FFrameWidth = layout.MinWidth;
    FFrameHeight = layout.MinHeight;
    FFrameRect = {10, 10, 10 + FFrameWidth, 10 + FFrameHeight};
    // The bounds are still all 0, so the limits push the frame out of the view: for the driver
    // layout it ends at -85, -114, 0, 0.
    PlaceFrame(10, 10);
}

bool TPhotoCrop::LoadPicture(int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return false;
    const double a = static_cast<double>(pictureWidth) / pictureHeight;
    const double v = static_cast<double>(FLayout.ViewWidth) / FLayout.ViewHeight;
    int width = FLayout.ViewWidth;
    int height = FLayout.ViewHeight;
    // The side that fills the view sets the scale. A 1064 × 400 picture in the driver view gives
    // scale 2 and a height of 200, centred at top 100.
    if (a >= v) {
        FScale = static_cast<double>(pictureWidth) / FLayout.ViewWidth;
        height = Round(FLayout.ViewWidth / a);
    } else {
        FScale = static_cast<double>(pictureHeight) / FLayout.ViewHeight;
        width = Round(a * FLayout.ViewHeight);
    }
    const int left = (FLayout.ViewWidth - width) / 2;
    const int top = (FLayout.ViewHeight - height) / 2;
    FPictureBounds = {left, top, left + width, top + height};
    FPictureLoaded = true;
    FFrameWidth = FLayout.MinWidth;
    FFrameHeight = FLayout.MinHeight;
    // Needs the new bounds and the reset frame size, as PlaceFrame limits the position by both.
    PlaceFrame(left, top);
    // Rounded just as in SourceRect, so that the picture's top-left corner maps to exactly 0, 0 in
    // the source.
    FSourceOffsetX = Round(left * FScale);
    FSourceOffsetY = Round(top * FScale);
    return true;
}

void TPhotoCrop::ClearPicture() {
    // Bounds, scale and frame keep their old values; PictureLoaded tells whether they count.
    FPictureLoaded = false;
    FDragMode = DragNone;
}

void TPhotoCrop::PlaceFrame(int x, int y) {
    // The upper limit is applied last, so a frame larger than the picture reaches past its left or top.
    const int left = std::min(std::max(x, FPictureBounds.Left), FPictureBounds.Right - FFrameWidth);
    const int top = std::min(std::max(y, FPictureBounds.Top), FPictureBounds.Bottom - FFrameHeight);
    FFrameRect = {left, top, left + FFrameWidth, top + FFrameHeight};
    const TCropRect& f = FFrameRect;
    // Each handle is 8 pixels wide and high, 5 of them inside the frame and 3 outside.
    FHandleRects[TopLeftHandle] = {f.Left - 3, f.Top - 3, f.Left + 5, f.Top + 5};
    FHandleRects[TopRightHandle] = {f.Right - 5, f.Top - 3, f.Right + 3, f.Top + 5};
    FHandleRects[BottomRightHandle] = {f.Right - 5, f.Bottom - 5, f.Right + 3, f.Bottom + 3};
    FHandleRects[BottomLeftHandle] = {f.Left - 3, f.Bottom - 5, f.Left + 5, f.Bottom + 3};
}

int TPhotoCrop::HitTest(TCropPoint point) const {
    // The handles are tested before the frame because they overlap it; otherwise their inner part
    // would start a move instead of a resize.
    if (PointInRect(point, FHandleRects[TopLeftHandle]))
        return DragTopLeft;
    if (PointInRect(point, FHandleRects[TopRightHandle]))
        return DragTopRight;
    if (PointInRect(point, FHandleRects[BottomLeftHandle]))
        return DragBottomLeft;
    if (PointInRect(point, FHandleRects[BottomRightHandle]))
        return DragBottomRight;
    if (PointInRect(point, FFrameRect))
        return DragMove;
    return DragNone;
}

void TPhotoCrop::MouseDown(bool leftButton, TCropPoint point) {
    // Cleared first, so pressing another button also ends a running drag.
    FDragMode = DragNone;
    if (!leftButton || !FPictureLoaded)
        return;
    FDragMode = HitTest(point);
    FDragStart = point;
    const TCropRect& f = FFrameRect;
    switch (FDragMode) {
    case DragTopRight:
        FDragOrigin = {f.Right, f.Top};
        break;
    case DragBottomLeft:
        FDragOrigin = {f.Left, f.Bottom};
        break;
    case DragBottomRight:
        FDragOrigin = {f.Right, f.Bottom};
        break;
    default:
        FDragOrigin = {f.Left, f.Top};
        break;
    }
}

void TPhotoCrop::MouseUp() {
    FDragMode = DragNone;
}

bool TPhotoCrop::MouseMove(TCropPoint point) {
    if (!FPictureLoaded || FDragMode == DragNone)
        return false;
    // Distances count from the press, not from the last move, so rounding does not add up and a
    // frame held at an edge follows again when the mouse returns.
    const int dx = point.X - FDragStart.X;
    const int dy = point.Y - FDragStart.Y;
    if (FDragMode == DragMove)
        PlaceFrame(FDragOrigin.X + dx, FDragOrigin.Y + dy);
    else
        Resize(dx, dy);
    return true;
}

TCropCursor TPhotoCrop::CursorAt(TCropPoint point) const {
    if (!FPictureLoaded)
        return TCropCursor::Arrow;
    // The same test as in MouseDown, so the cursor shows which drag a press here would start.
    switch (HitTest(point)) {
    case DragTopLeft:
    case DragBottomRight:
        return TCropCursor::SizeNWSE;
    case DragTopRight:
    case DragBottomLeft:
        return TCropCursor::SizeNESW;
    case DragMove:
        return TCropCursor::Move;
    default:
        return TCropCursor::Arrow;
    }
}

void TPhotoCrop::Resize(int dx, int dy) {
    const double k = FLayout.Ratio;
    const TCropRect& b = FPictureBounds;
    TCropRect f = FFrameRect;
    const bool leftHandle = FDragMode == DragBottomLeft || FDragMode == DragTopLeft;
    const bool topHandle = FDragMode == DragTopRight || FDragMode == DragTopLeft;
    const int gx = FDragOrigin.X + dx;
    const int gy = FDragOrigin.Y + dy;
    const int candidateWidth = leftHandle ? f.Right - gx : gx - f.Left;
    const int candidateHeight = topHandle ? f.Bottom - gy : gy - f.Top;
    const int widthLimit = leftHandle ? f.Right - b.Left : b.Right - f.Left;
    const int heightLimit = topHandle ? f.Bottom - b.Top : b.Bottom - f.Top;
    // Positive when the mouse moves outwards from the frame, whichever corner is held.
    const double growX = leftHandle ? -dx : dx;
    const double growY = topHandle ? -dy : dy;
    int w = 0;
    int h = 0;
    // The direction with the larger growth, measured in height, leads and the other side follows
    // by the ratio. Dragging the bottom right of an 85 × 114 driver frame by 30, 10 compares 40
    // with 10: the width becomes 115 and the height 153, if the picture has room.
    if (k * growX >= growY) {
        w = std::min(candidateWidth, widthLimit);
        h = std::min(Round(w * k), heightLimit);
        // Taken back from the height, which the limit may have cut.
        w = Round(h / k);
    } else {
        h = std::min(candidateHeight, heightLimit);
        w = std::min(Round(h / k), widthLimit);
        h = Round(w * k);
    }
    // The ratio can round to one pixel below the minimum: a width of 85 gives a height of 113,
    // raised to 114 here.
    w = std::max(w, FLayout.MinWidth);
    h = std::max(h, FLayout.MinHeight);
    if (leftHandle)
        f.Left = f.Right - w;
    if (topHandle)
        f.Top = f.Bottom - h;
    // Rounding can pass the limit by a pixel: at ratio 3 / 4 a width of 154 gives height 116 and
    // then width 155. PlaceFrame alone would shift the frame and move the opposite corner, so the
    // size is cut instead.
    if (FDragMode == DragBottomLeft && f.Left < b.Left) {
        f.Left = b.Left;
        w = f.Right - b.Left;
        h = Round(w * k);
    }
    // The same for the height: at ratio 4 / 3 a height of 114 gives width 86 and then height 115.
    if (FDragMode == DragTopRight && f.Top < b.Top) {
        f.Top = b.Top;
        h = f.Bottom - b.Top;
        w = Round(h / k);
    }
    FFrameWidth = w;
    FFrameHeight = h;
    PlaceFrame(f.Left, f.Top);
}

TCropRect TPhotoCrop::SourceRect() const {
    // With the 1064 × 400 picture a fresh frame at 0, 100, 85, 214 gives 0, 0, 170, 228 in the
    // source.
    const TCropRect& f = FFrameRect;
    return {Round(f.Left * FScale) - FSourceOffsetX, Round(f.Top * FScale) - FSourceOffsetY,
            Round(f.Right * FScale) - FSourceOffsetX, Round(f.Bottom * FScale) - FSourceOffsetY};
}

} // namespace qelm
