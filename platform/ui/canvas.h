#pragma once
// A drawing surface with the rules of the Windows canvas that the program's
// controls rely on: pen, brush and font state read at each call; text placed by
// its top-left corner; rectangles exclusive of their right and bottom edge;
// lines without their end pixel.
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include <QPainter>
#include <QString>
#include <memory>
#include <span>

class QImage;
class QPaintDevice;

namespace qelm {

class TBitmap;

enum TPenStyle { psSolid, psClear };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// DrawText format flags, with Windows' values.
enum : unsigned {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
};

class TCanvas {
public:
    // Paints on the device with a painter of its own for the canvas' lifetime.
    explicit TCanvas(QPaintDevice* device);
    // Paints through a painter that the caller owns (a paint event's).
    explicit TCanvas(QPainter& painter);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    QPainter& Painter() { return *FPainter; }

    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    void LineTo(int x, int y);
    TPoint PenPos() const { return FPenPos; }
    void Polyline(std::span<const TPoint> points);
    void Polygon(std::span<const TPoint> points);

    // Frame in the pen, inside filled with the brush; right and bottom exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    // A 1-pixel frame in the brush colour.
    void FrameRect(const TRect& r);

    void SetPixel(int x, int y, TColor color);
    // The pixel of an image canvas; clBlack on other devices.
    TColor Pixel(int x, int y) const;

    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QSize TextExtent(const QString& text) const { return {TextWidth(text), TextHeight(text)}; }
    // Returns the height of the text; with DT_CALCRECT only measures, into r.
    int DrawText(const QString& text, TRect& r, unsigned flags);

    void Draw(int x, int y, const TBitmap& bitmap);
    void Draw(int x, int y, const QImage& image);
    void StretchDraw(const TRect& r, const TBitmap& bitmap);

private:
    void FillSolid(const QRect& r, TColor color);
    void PlotLine(TPoint from, TPoint to);
    void ApplyFont();
    void DrawTextLine(const QString& line, int x, int y, int underlined);
    void UnderlineTrailingBlanks(const QString& line, int x, int baseline, int width);

    std::unique_ptr<QPainter> FOwnPainter;
    QPainter* FPainter;
    QImage* FImage = nullptr;
    TPoint FPenPos;
};

} // namespace qelm
