/*
 * Draws on small bitmaps and compares single pixels or the bounds of everything drawn with Windows
 * GDI conventions. Text is tested in two ways: with real fonts against font metrics or a plain
 * QPainter drawing, and with fixed metrics where exact widths are needed. The bitmap tests at the
 * end cover pixel order, mirroring, column copies and stretching.
 */
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_metrics.h"
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qelm {
namespace {

// Rows and columns that hold any pixel other than the background.
QRect InkBounds(const TBitmap& b, TColor background = clWhite) {
    // A default QRect is null and uniting it with a pixel gives that pixel, so an untouched bitmap
    // returns a null rectangle.
    QRect r;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != background)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Installs fixed text metrics for the length of one test. The setting is global, so TearDown must
// reset it with nullptr before Fixed is destroyed.
class FixedMetrics : public ::testing::Test {
protected:
    // Character width 6, ascent 10 and descent 3, so a line is 13 high.
    TFixedTextMetrics Fixed{6, 10, 3};
    void SetUp() override { SetTextMetrics(&Fixed); }
    void TearDown() override { SetTextMetrics(nullptr); }
};

TEST(Canvas, RectangleLeavesRightAndBottomEdgeOut) {
    TBitmap b(10, 10);
    TCanvas& c = b.Canvas();
    c.Pen.Color = clRed;
    c.Brush.Color = clBlue;
    // The right and bottom coordinates are exclusive: 1 to 5 covers pixels 1 to 4, with the pen on
    // the border and the brush inside.
    c.Rectangle(1, 1, 5, 5);
    EXPECT_EQ(b.Pixel(1, 1), clRed);
    EXPECT_EQ(b.Pixel(4, 4), clRed);
    EXPECT_EQ(b.Pixel(2, 3), clBlue);
    EXPECT_EQ(b.Pixel(5, 5), clWhite);
    EXPECT_EQ(b.Pixel(5, 1), clWhite);
    EXPECT_EQ(InkBounds(b), QRect(1, 1, 4, 4));
}

TEST(Canvas, FillAndFrameUseTheBrush) {
    TBitmap b(10, 10);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clBlue;
    // The arguments are edges while QRect takes a size, so 2 to 6 becomes a width of 4.
    c.FillRect({2, 2, 6, 6});
    EXPECT_EQ(InkBounds(b), QRect(2, 2, 4, 4));
    c.Brush.Color = clRed;
    // The frame is one pixel thick and takes the brush colour, not the pen's.
    c.FrameRect({0, 0, 10, 10});
    EXPECT_EQ(b.Pixel(9, 9), clRed);
    EXPECT_EQ(b.Pixel(1, 1), clWhite);
    c.Brush.Style = bsClear;
    // With a clear brush the fill paints nothing, so the inside keeps its white.
    c.FillRect({0, 0, 10, 10});
    EXPECT_EQ(b.Pixel(1, 1), clWhite);
}

// A line omits its last pixel in whichever direction it runs: from x = 5 to x = 0 it paints 5 down
// to 1. The pen position still ends on the omitted point, so that a following LineTo starts there
// and fills it.
TEST(Canvas, LinesLeaveTheirEndPixelOut) {
    struct Case {
        TPoint From, To;
        std::vector<TPoint> Set, Clear;
    } cases[] = {
        {{0, 0}, {5, 0}, {{0, 0}, {4, 0}}, {{5, 0}}},
        {{5, 1}, {0, 1}, {{5, 1}, {1, 1}}, {{0, 1}}},
        {{2, 0}, {2, 4}, {{2, 0}, {2, 3}}, {{2, 4}}},
        {{0, 2}, {2, 0}, {{0, 2}, {1, 1}}, {{2, 0}}},
    };
    for (const Case& k : cases) {
        TBitmap b(8, 8);
        b.Canvas().MoveTo(k.From.X, k.From.Y);
        b.Canvas().LineTo(k.To.X, k.To.Y);
        for (TPoint p : k.Set)
            EXPECT_EQ(b.Pixel(p.X, p.Y), clBlack) << p.X << "," << p.Y;
        for (TPoint p : k.Clear)
            EXPECT_EQ(b.Pixel(p.X, p.Y), clWhite) << p.X << "," << p.Y;
        EXPECT_EQ(b.Canvas().PenPos(), k.To);
    }
}

TEST(Canvas, WidePenCentresOnTheLine) {
    TBitmap b(10, 6);
    b.Canvas().Pen.Width = 3;
    b.Canvas().MoveTo(0, 1);
    // Three rows centred on y = 1 are rows 0 to 2.
    b.Canvas().LineTo(10, 1);
    EXPECT_EQ(InkBounds(b), QRect(0, 0, 10, 3));
}

TEST(Canvas, ClosedPolylineDrawsEveryCorner) {
    TBitmap b(8, 8);
    b.Canvas().Brush.Style = bsClear;
    std::vector<TPoint> octagon{{0, 2}, {2, 0}, {5, 0}, {7, 2}, {7, 5}, {5, 7}, {2, 7}, {0, 5}};
    b.Canvas().Polygon(octagon);
    // Corners are where a closed outline could show gaps, since a line leaves its end pixel out.
    for (TPoint p : octagon)
        EXPECT_EQ(b.Pixel(p.X, p.Y), clBlack) << p.X << "," << p.Y;
    // The first point lies outside the cut corner and the second inside the outline, where the
    // clear brush leaves the white.
    EXPECT_EQ(b.Pixel(0, 0), clWhite);
    EXPECT_EQ(b.Pixel(4, 4), clWhite);
}

TEST(Canvas, TahomaMapsToTheCondensedFontWithWindowsMetrics) {
    TFont tahoma("Tahoma", 8);
    // 8 points at 96 dpi are 8 * 96 / 72 = 10.67, rounded to 11; the minus sign marks a character
    // height without internal leading, as in Windows.
    EXPECT_EQ(tahoma.Height, -11);
    EXPECT_EQ(tahoma.Size(), 8);
    EXPECT_EQ(QFontInfo(tahoma.ToQFont()).family(), "DejaVu Sans Condensed");
    // usWinAscent 1901, usWinDescent 483 at 2048 units per em, 11 pixels.
    TFontMetrics m = WindowsFontMetrics(tahoma);
    // 1901 * 11 / 2048 = 10.2 gives 10, and 483 * 11 / 2048 = 2.6 gives 3.
    EXPECT_EQ(m.Ascent, 10);
    EXPECT_EQ(m.Descent, 3);
    TBitmap b(1, 1);
    b.Canvas().Font = tahoma;
    EXPECT_EQ(b.Canvas().TextHeight("Xg"), 13);
    // The width is only bracketed, because it comes from the real font.
    EXPECT_GT(b.Canvas().TextWidth("Nein"), 15);
    EXPECT_LT(b.Canvas().TextWidth("Nein"), 30);
}

TEST(Canvas, TextOutPlacesTheCellAtItsTopLeft) {
    TBitmap b(60, 30);
    TCanvas& c = b.Canvas();
    c.Font = TFont("Tahoma", 8);
    c.Brush.Style = bsClear;
    c.TextOut(5, 7, "Hg");
    QRect ink = InkBounds(b);
    TFontMetrics m = WindowsFontMetrics(c.Font);
    EXPECT_GE(ink.left(), 5);
    EXPECT_GE(ink.top(), 7);
    // The cell starts at row 7 and is 10 + 3 = 13 high, so its last row is 19.
    EXPECT_LE(ink.bottom(), 7 + m.Height() - 1);
    EXPECT_GE(ink.bottom(), 7 + m.Ascent); // the descender of "g" reaches below the baseline

    TBitmap opaque(60, 30);
    opaque.Canvas().Font = c.Font;
    opaque.Canvas().Brush.Color = clBlue;
    opaque.Canvas().TextOut(5, 7, "Hg");
    // An opaque brush fills the whole cell behind the text, so the bounds are exactly the cell and
    // not just the glyphs.
    EXPECT_EQ(InkBounds(opaque), QRect(5, 7, opaque.Canvas().TextWidth("Hg"), m.Height()));
}

// Each text as the painter draws it from scratch, its top left at (x, y).
QImage DrawnAfresh(const TFont& font, QPoint offset, const std::vector<QString>& texts) {
    QImage image(400, 40 * int(texts.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(offset);
    painter.setFont(font.ToQFont());
    painter.setPen(ToQColor(font.Color));
    // drawText takes the baseline while TextOut takes the top of the cell, hence the added ascent.
    // Subtracting the offset undoes the translation, so text i lands at x = 3 + i, y = 40 * i for
    // any offset.
    for (int i = 0; i < int(texts.size()); ++i)
        painter.drawText(QPoint(3 + i - offset.x(), 40 * i - offset.y() + WindowsFontMetrics(font).Ascent), texts[i]);
    return image;
}

// Repeats the layout of DrawnAfresh through TCanvas, so that the two images can be compared pixel
// by pixel. The clear brush keeps the white ground that a plain drawText leaves.
QImage DrawnByCanvas(const TFont& font, QPoint offset, const std::vector<QString>& texts) {
    QImage image(400, 40 * int(texts.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(offset);
    TCanvas c(painter);
    c.Font = font;
    c.Brush.Style = bsClear;
    for (int i = 0; i < int(texts.size()); ++i)
        c.TextOut(3 + i - offset.x(), 40 * i - offset.y(), texts[i]);
    return image;
}

TEST(Canvas, TextOutDrawsThePixelsOfAFreshLayout) {
    const std::vector<QString> texts = {"12",    "Mo",         "10:35", "9.999.999 km", "äöü ß", "Überschreitung",
                                        " 5 ",   "Wk 09",      "???",   "Ψ ά Ж",       "a\tb", "Ĳ ő"};
    TFont bold("Tahoma", 8, fsBold, clRed);
    TFont large("Arial", 14);
    large.Color = 0x308050;
    TFont underlined("Tahoma", 8, fsUnderline);
    for (const TFont& font : {TFont("Tahoma", 8), bold, large, underlined})
        for (QPoint offset : {QPoint(0, 0), QPoint(-37, -1234), QPoint(-5, 33), QPoint(120, -961152)}) {
            SCOPED_TRACE(font.Name + " " + std::to_string(font.Style) + " at " + std::to_string(offset.x()) + "," +
                         std::to_string(offset.y()));
            const QImage fresh = DrawnAfresh(font, offset, texts);
            EXPECT_EQ(DrawnByCanvas(font, offset, texts), fresh);
            // The second pass must match as well, so anything kept from the first drawing may not
            // shift or recolour the text.
            EXPECT_EQ(DrawnByCanvas(font, offset, texts), fresh) << "drawn again from what was laid out";
        }
}

TEST(Canvas, TextOutKeepsItsFontWhenThePainterGotAnother) {
    const TFont tahoma("Tahoma", 8);
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        TCanvas c(painter);
        c.Font = tahoma;
        c.Brush.Style = bsClear;
        c.TextOut(3, 0, "Hg 12");
        // The painter's font changes behind the canvas while c.Font stays the same, so comparing
        // c.Font with its last value would not notice it.
        painter.setFont(TFont("Arial", 20, fsBold).ToQFont());
        c.TextOut(100, 0, "Hg 12");
    }
    // The strips are 97 wide: the first covers x = 3 to 99 and ends just before the second text
    // begins.
    EXPECT_EQ(image.copy(100, 0, 97, 40), image.copy(3, 0, 97, 40));
}

TEST(Canvas, RotatedTextReadsUpwardsFromItsOrigin) {
    TBitmap b(40, 80);
    TCanvas& c = b.Canvas();
    c.Font = TFont("Tahoma", 8);
    // Escapement counts tenths of a degree anticlockwise, so 900 is a quarter turn and the text
    // runs upwards.
    c.Font.Escapement = 900;
    c.Brush.Style = bsClear;
    c.TextOut(10, 70, "Hello");
    QRect ink = InkBounds(b);
    int w = c.TextWidth("Hello");
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.right(), 10 + c.TextHeight("Hello"));
    EXPECT_LE(ink.bottom(), 70);
    // After the turn the text width is the vertical extent, so the ink lies between rows 70 - w
    // and 70.
    EXPECT_GE(ink.top(), 70 - w);
    EXPECT_GT(ink.height(), ink.width());
}

TEST_F(FixedMetrics, DrawTextMeasures) {
    TBitmap b(1, 1);
    // At 6 per character, "abc def" is 42 wide; wrapped at 30 it becomes two lines of 18, 26 high.
    // A single & is a prefix and takes no width, && counts as one character, and DT_NOPREFIX
    // counts each & as written. DT_SINGLELINE keeps the line break as an ordinary character: 7 * 6
    // = 42.
    struct Case {
        const char* Text;
        unsigned Flags;
        int Width, Right, Bottom;
    } cases[] = {
        {"abc def", DT_SINGLELINE, 100, 42, 13},
        {"abc def", DT_WORDBREAK, 30, 18, 26},
        {"&Yes", 0, 100, 18, 13},
        {"&Yes", DT_NOPREFIX, 100, 24, 13},
        {"a&&b", 0, 100, 18, 13},
        {"one\ntwo", 0, 100, 18, 26},
        {"one\ntwo", DT_SINGLELINE, 100, 42, 13},
        {"", 0, 100, 0, 0},
    };
    for (const Case& k : cases) {
        TRect r{0, 0, k.Width, 1};
        // DT_CALCRECT resizes r instead of drawing, so a bitmap of one pixel is enough.
        b.Canvas().DrawText(k.Text, r, k.Flags | DT_CALCRECT);
        EXPECT_EQ(r.Right, k.Right) << k.Text;
        EXPECT_EQ(r.Bottom, k.Bottom) << k.Text;
    }
}

TEST_F(FixedMetrics, DrawTextUnderlinesTheAccessKey) {
    TBitmap b(60, 20);
    TCanvas& c = b.Canvas();
    c.Brush.Style = bsClear;
    TRect r{10, 2, 60, 20};
    c.DrawText("a&bc", r, 0);
    // Top 2 plus ascent 10 is the baseline, and the line lies one row further down. The "b" is the
    // second character, so it covers x = 10 + 6 = 16 to 21.
    int underline = 2 + 10 + 1;
    EXPECT_EQ(b.Pixel(16, underline), clBlack);
    EXPECT_EQ(b.Pixel(21, underline), clBlack);
    EXPECT_EQ(b.Pixel(15, underline), clWhite);
    EXPECT_EQ(b.Pixel(22, underline), clWhite);
}

TEST(Bitmap, BuildsFromPixelsAndDerives) {
    const std::vector<TColor> pixels{clRed, clBlue, clWhite, 0x123456, clBlack, clFuchsia};
    TBitmap b;
    // Pixels are read row by row: with a width of 3, the fourth value starts the second row.
    BitmapFromPixels(b, pixels, 3, 2);
    ASSERT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Pixel(0, 0), clRed);
    EXPECT_EQ(b.Pixel(1, 0), clBlue);
    EXPECT_EQ(b.Pixel(0, 1), 0x123456u);
    // Looks at the QImage itself, where red must sit in Qt's channel order.
    EXPECT_EQ(b.Image().pixel(0, 0), qRgb(255, 0, 0));
    TBitmap mirrored, column;
    MirrorBitmap(mirrored, b);
    // Mirroring swaps left and right only, so column 0 moves to column 2 in the same row.
    EXPECT_EQ(mirrored.Pixel(2, 0), clRed);
    EXPECT_EQ(mirrored.Pixel(0, 1), clFuchsia);
    CopyBitmapColumn(column, b, 2);
    EXPECT_EQ(column.Width(), 1);
    EXPECT_EQ(column.Pixel(0, 0), clWhite);
    EXPECT_EQ(column.Pixel(0, 1), clFuchsia);
}

TEST(Bitmap, StretchDrawRepeatsAColumnWithoutBlending) {
    const std::vector<TColor> pixels{clRed, clBlue};
    TBitmap column, b(10, 2);
    BitmapFromPixels(column, pixels, 1, 2);
    // One source column is spread over columns 2 to 7; blending would mix red and blue where the
    // two rows meet.
    b.Canvas().StretchDraw({2, 0, 8, 2}, column);
    EXPECT_EQ(b.Pixel(2, 0), clRed);
    EXPECT_EQ(b.Pixel(7, 1), clBlue);
    EXPECT_EQ(b.Pixel(8, 0), clWhite);
    EXPECT_EQ(b.Pixel(1, 1), clWhite);
}

} // namespace
} // namespace qelm
