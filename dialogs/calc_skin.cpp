/*
 * Paints the calculator's pictures into new 32-bit images from fixed sizes and two tables.
 * KeyPlaces gives each key its place and label, from which CalcKeyPicture() draws a normal and a
 * highlighted half; CellSegments gives the strokes that CalcGlyphStrip() stacks into a strip.
 * CalcGlyphCell() turns a character into its cell in that strip, so its order and the table's must
 * stay the same. Nothing is cached: each call paints again.
 */
#include "dialogs/calc_skin.h"
#include "dialogs/time_calculator.h"
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <array>
#include <string_view>

namespace qelm {

namespace {

// Indexed by key number, so the order is fixed: entry 3 is "0" and entry 12 is "9". The fourth
// number is the height of both halves together, so "0" with 74 gives a key 53 wide and 37 high.
constexpr std::array<TCalcKeyPlace, CalcKeyCount> KeyPlaces{{
    {214, 136, 50, 52, "Off"},    {150, 175, 51, 54, "C"},      {214, 175, 51, 54, "Del"},
    {20, 416, 53, 74, "0"},       {20, 364, 53, 72, "1"},       {85, 364, 52, 72, "2"},
    {150, 363, 52, 74, "3"},      {20, 311, 53, 74, "4"},       {85, 311, 52, 74, "5"},
    {149, 311, 53, 72, "6"},      {21, 259, 52, 74, "7"},       {85, 259, 52, 72, "8"},
    {149, 259, 52, 72, "9"},      {85, 416, 52, 74, ":"},       {214, 415, 52, 74, "+"},
    {214, 363, 52, 72, "\u2212"}, {213, 311, 53, 74, "\u00d7"}, {214, 259, 52, 74, "\u00f7"},
    {150, 416, 52, 74, "="},      {22, 214, 51, 54, "M+"},      {86, 214, 51, 54, "M\u2212"},
    {150, 214, 51, 54, "MC"},     {214, 214, 51, 54, "MR"},     {22, 136, 50, 52, "S/D"},
}};

constexpr QRgb GlyphInk = 0xFF1E2A22;

// Segments a to g of a seven-segment cell, then the colon's and the point's dots.
enum TSegment { sA = 1, sB = 2, sC = 4, sD = 8, sE = 16, sF = 32, sG = 64, sColon = 128, sPoint = 256 };

// One mask per cell, in the order CalcGlyphCell() counts: index 11, the minus, lights only the
// middle bar, and index 15 only the point.
constexpr std::array<int, 16> CellSegments{
    sA | sB | sC | sD | sE | sF,
    sB | sC,
    sA | sB | sD | sE | sG,
    sA | sB | sC | sD | sG,
    sB | sC | sF | sG,
    sA | sC | sD | sF | sG,
    sA | sC | sD | sE | sF | sG,
    sA | sB | sC,
    sA | sB | sC | sD | sE | sF | sG,
    sA | sB | sC | sD | sF | sG,
    sColon,
    sG,
    sA | sD | sE | sF | sG,
    sE | sG,
    sC | sD | sE | sG,
    sPoint,
};

// Places the strokes by the cell's size. A large cell of 14 x 36 has strokes 2 thick, with bars 10
// long at 4, 17 and 30 below top; a small one of 7 x 18 has strokes 1 thick, with bars 5 long at
// 2, 8 and 15. The uprights start below one bar and stop before the next, so the corners stay
// open.
void DrawCell(QPainter& painter, int top, int width, int height, int segments) {
    const int t = width >= 14 ? 2 : 1;
    const int left = 0, right = width - t, upper = top + height / 8;
    const int bottom = top + height - height / 8 - t, middle = (upper + bottom) / 2;
    auto bar = [&](int x, int y, int w, int h) { painter.fillRect(x, y, w, h, QColor::fromRgb(GlyphInk)); };
    const int across = right - left - t, down = middle - upper - t;
    if (segments & sA)
        bar(left + t, upper, across, t);
    if (segments & sG)
        bar(left + t, middle, across, t);
    if (segments & sD)
        bar(left + t, bottom, across, t);
    if (segments & sF)
        bar(left, upper + t, t, down);
    if (segments & sB)
        bar(right, upper + t, t, down);
    if (segments & sE)
        bar(left, middle + t, t, bottom - middle - t);
    if (segments & sC)
        bar(right, middle + t, t, bottom - middle - t);
    // Dots are 3 pixels wide in a large cell and 2 in a small one. The colon's dots start halfway
    // between two bars, in a large cell at 10 and 23 below top.
    const int dot = t + 1, centre = width / 2 - dot / 2;
    if (segments & sColon) {
        bar(centre, (upper + middle) / 2, dot, dot);
        bar(centre, (middle + bottom) / 2, dot, dot);
    }
    if (segments & sPoint)
        bar(centre, bottom - 1, dot, dot + 1);
}

void DrawKeyHalf(QPainter& painter, QRect rect, std::string_view label, bool highlighted) {
    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, highlighted ? QColor(255, 214, 140) : QColor(236, 238, 242));
    shade.setColorAt(1, highlighted ? QColor(236, 150, 40) : QColor(170, 176, 188));
    painter.setPen(QColor(70, 76, 90));
    painter.setBrush(shade);
    // Drawn inset, so that the outline stays within its own half of the picture.
    painter.drawRoundedRect(rect.adjusted(1, 1, -2, -2), 6, 6);
    QFont font("DejaVu Sans");
    font.setPixelSize(label.size() > 1 ? 13 : 18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 44, 56));
    painter.drawText(rect, Qt::AlignCenter, QString::fromUtf8(label.data(), qsizetype(label.size())));
}

// A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
QImage Blank(int width, int height, QRgb color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QImage Caption(int width, int height, const char* text) {
    QImage image = Blank(width, height, 0xFF2E3440);
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(height - 1);
    painter.setFont(font);
    painter.setPen(QColor(200, 230, 210));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace

// A number past the table throws std::out_of_range; a negative one does too, since the cast turns
// it into a huge index.
const TCalcKeyPlace& CalcKeyPlace(int key) {
    return KeyPlaces.at(std::size_t(key));
}

QImage CalcBodyPicture() {
    QImage image = Blank(CalcWidth, CalcHeight, 0xFF2E3440);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, CalcHeight);
    shade.setColorAt(0, QColor(76, 86, 106));
    shade.setColorAt(1, QColor(46, 52, 64));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(0, 0, CalcWidth, CalcHeight), 8, 8);
    painter.setBrush(QColor(46, 52, 64));
    // The panel starts 18 pixels above the digits, at y 25, to hold both mode indicators, whose
    // boxes begin at y 30 and end before the digits at 43.
    painter.drawRoundedRect(QRectF(ResultBox.adjusted(-8, -18, 8, 8)), 6, 6);
    painter.drawRect(MemoryBox.adjusted(-3, -3, 3, 3));
    painter.setPen(QColor(200, 230, 210));
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    painter.setFont(font);
    // The caption takes y 164 to 175, just above the memory panel's top edge at 177.
    painter.drawText(QRect(MemoryBox.left(), MemoryBox.top() - 16, 60, 12), Qt::AlignLeft, "Memory");
    return image;
}

QImage CalcKeyPicture(int key) {
    const TCalcKeyPlace& place = CalcKeyPlace(key);
    // TCalcKey cuts the picture at the same height / 2, so the highlighted half must start exactly
    // here.
    const int half = place.PictureHeight / 2;
    QImage image = Blank(place.Width, place.PictureHeight, 0xFF3B4252);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawKeyHalf(painter, QRect(0, 0, place.Width, half), place.Label, false);
    DrawKeyHalf(painter, QRect(0, half, place.Width, half), place.Label, true);
    return image;
}

// Cell n starts n * height down: the "E" of the large strip, cell 12, begins at y 432.
QImage CalcGlyphStrip(bool large) {
    const int width = large ? 14 : 7, height = large ? 36 : 18;
    QImage image = Blank(width, height * 16, DisplayColor);
    QPainter painter(&image);
    for (int cell = 0; cell < 16; ++cell)
        DrawCell(painter, cell * height, width, height, CellSegments[std::size_t(cell)]);
    return image;
}

int CalcGlyphCell(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // The place in this list plus 10 is the cell: "r" is at 3 and gives 13. A comma shares cell 15
    // with the point.
    constexpr std::string_view others = ":-Ero";
    if (const std::size_t at = others.find(c); at != std::string_view::npos)
        return 10 + int(at);
    return c == '.' || c == ',' ? 15 : 0;
}

QImage CalcCursorPicture() {
    QImage image = Blank(13, 8, DisplayColor);
    // Ink fills rows 1 to 3 only. The lower four rows keep the display colour, so copying them
    // over the cursor wipes it out.
    for (int y = 1; y < 4; ++y)
        for (int x = 0; x < 13; ++x)
            image.setPixel(x, y, GlyphInk);
    return image;
}

QImage CalcSexPicture() {
    return Caption(SexBox.width(), SexBox.height(), "h:mm:ss");
}

QImage CalcDecPicture() {
    return Caption(DecBox.width(), DecBox.height(), "dec");
}

// Runs clockwise from the left edge and cuts the corners in small steps, 7 x 5 pixels at the top
// and 9 x 9 at the bottom. Filling the polygon joins the last point, (0, 466), to the first, (0,
// 5).
QPolygon CalcOutline() {
    constexpr int W = CalcWidth, H = CalcHeight;
    return QPolygon(
        {{0, 5},         {1, 5},         {1, 3},         {2, 2},         {4, 2},         {4, 1},
         {7, 1},         {7, 0},         {W - 7, 0},     {W - 7, 1},     {W - 4, 1},     {W - 4, 2},
         {W - 2, 2},     {W - 1, 3},     {W - 1, 5},     {W, 5},         {W, H - 9},     {W - 1, H - 9},
         {W - 1, H - 6}, {W - 2, H - 6}, {W - 2, H - 4}, {W - 3, H - 4}, {W - 3, H - 3}, {W - 4, H - 3},
         {W - 4, H - 2}, {W - 6, H - 2}, {W - 6, H - 1}, {W - 9, H - 1}, {W - 9, H},     {9, H},
         {9, H - 1},     {6, H - 1},     {6, H - 2},     {4, H - 3},     {3, H - 3},     {3, H - 4},
         {2, H - 4},     {2, H - 6},     {1, H - 6},     {1, H - 9},     {0, H - 9}});
}

} // namespace qelm
