#pragma once

// The crop frame of the photo dialogs: where the scaled picture lies in the working view, the red
// frame of fixed ratio with its four corner handles, dragging and resizing by the mouse, and the
// source rectangle the output is cut from. Rounding is to the nearest integer, halves to even.

#include <array>

namespace qelm {

struct TCropRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TCropRect&) const = default;
};

struct TCropPoint {
    int X = 0;
    int Y = 0;
};

// The constants that tell the driver and the vehicle dialog apart.
struct TCropLayout {
    int ViewWidth = 0;
    int ViewHeight = 0;
    int MinWidth = 0; // also the frame size after a load
    int MinHeight = 0;
    double Ratio = 1; // frame height divided by its width
    int PreviewWidth = 0;
    int PreviewHeight = 0;
    int OutputWidth = 0;
    int OutputHeight = 0;
};

extern const TCropLayout DriverCropLayout;
extern const TCropLayout VehicleCropLayout;

enum class TCropCursor { Arrow, SizeNWSE, SizeNESW, Move };

// Indexes into HandleRects.
enum { TopLeftHandle, TopRightHandle, BottomRightHandle, BottomLeftHandle };

// Left <= x <= right and top <= y < bottom.
bool PointInRect(TCropPoint point, const TCropRect& rect);

class TPhotoCrop {
public:
    explicit TPhotoCrop(const TCropLayout& layout);

    // Fits a picture of this size into the view and puts the frame at its top-left corner; false
    // and nothing changed for an empty size.
    bool LoadPicture(int pictureWidth, int pictureHeight);
    void ClearPicture();
    void PlaceFrame(int x, int y);

    void MouseDown(bool leftButton, TCropPoint point);
    void MouseUp();
    // True when the frame changed and the view needs a repaint.
    bool MouseMove(TCropPoint point);
    TCropCursor CursorAt(TCropPoint point) const;

    // The frame in source-picture pixels; may reach past the source's edges.
    TCropRect SourceRect() const;

    const TCropLayout& Layout() const { return FLayout; }
    bool PictureLoaded() const { return FPictureLoaded; }
    double Scale() const { return FScale; }
    const TCropRect& PictureBounds() const { return FPictureBounds; }
    int SourceOffsetX() const { return FSourceOffsetX; }
    int SourceOffsetY() const { return FSourceOffsetY; }
    const TCropRect& FrameRect() const { return FFrameRect; }
    const std::array<TCropRect, 4>& HandleRects() const { return FHandleRects; }
    int DragMode() const { return FDragMode; }

private:
    void Resize(int dx, int dy);
    int HitTest(TCropPoint point) const;

    TCropLayout FLayout;
    bool FPictureLoaded = false;
    double FScale = 1;
    TCropRect FPictureBounds;
    int FSourceOffsetX = 0;
    int FSourceOffsetY = 0;
    TCropRect FFrameRect;
    int FFrameWidth = 0;
    int FFrameHeight = 0;
    std::array<TCropRect, 4> FHandleRects{};
    int FDragMode = 0;
    TCropPoint FDragStart{-1, -1};
    TCropPoint FDragOrigin{10, 10};
};

} // namespace qelm
