/*
 * Draws lines, shapes and text through a QPainter while keeping to the pixel rules of Windows GDI.
 * Straight lines, frames and fills come down to FillSolid, so their edges do not depend on how Qt
 * strokes a pen. DrawText strips the access-key marks, breaks the text into lines, and either
 * measures them or hands each to DrawTextLine. Widths come from TextMetrics() rather than the
 * painter, so measuring and drawing place text alike. The font and text caches are static and
 * shared by all canvases without a lock.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/text_metrics.h"
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStaticText>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace qelm {

namespace {

struct TPrefixedText {
    QString Text;
    int Underlined = -1; // index of the access-key character, -1 for none
};

// "&x" underlines x, "&&" stands for one "&".
TPrefixedText StripPrefix(const QString& text, bool noPrefix) {
    if (noPrefix)
        return {text, -1};
    TPrefixedText result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone "&" at the very end stays in the text. "&File" gives "File" with index 0, "a&&b"
        // gives "a&b" with none; of several marks the last wins.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&')
                result.Underlined = int(result.Text.size());
        }
        result.Text += text[i];
    }
    return result;
}

struct TTextLine {
    QString Text;
    // DrawText subtracts it from the access-key index to get the position within the line.
    int Start = 0; // index of the line's first character in the whole text
};

constexpr int TabColumns = 8;

// Bresenham without the end point, as the Windows pen draws.
QPolygon ThinLinePoints(TPoint from, TPoint to) {
    QPolygon points;
    int dx = std::abs(to.X - from.X), sx = from.X < to.X ? 1 : -1;
    int dy = -std::abs(to.Y - from.Y), sy = from.Y < to.Y ? 1 : -1;
    // From (0,0) to (3,1) err starts at 3 - 1 = 2 and the points are (0,0), (1,0) and (2,1); the
    // loop ends on reaching (3,1) without plotting it.
    int err = dx + dy, x = from.X, y = from.Y;
    while (x != to.X || y != to.Y) {
        points << QPoint(x, y);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return points;
}

// Where a text laid out once draws the very pixels that drawing it anew draws: Latin letters
// without combining marks, no line under or through them, on a raster device moved at most.
bool StaticTextDrawsAlike(QPainter& painter, const TFont& font, const QString& text) {
    if ((font.Style & (fsUnderline | fsStrikeOut)) != 0 || !painter.paintEngine() ||
        painter.paintEngine()->type() != QPaintEngine::Raster || painter.transform().type() > QTransform::TxTranslate)
        return false;
    // The lower bound shuts out tabs and line breaks, the upper one the combining marks, which
    // begin at 0x300.
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() >= 0x20 && ch.unicode() < 0x300; });
}

// Shaping a text costs more than drawing its glyphs, and views draw the same few texts on every
// row: each face keeps its texts laid out. Main thread only, as all drawing.
void DrawStaticText(QPainter& painter, const TFont& font, int x, int baseline, const QString& text) {
    struct TLaidOut {
        QFont Font;
        qreal Ascent = 0;
        QHash<QString, QStaticText> Texts;
    };
    static std::map<std::tuple<std::string, int, TFontStyles, int, int>, TLaidOut> cache;
    // The resolution is part of the key because the same face resolves to another size on another
    // device. The colour is not: the painter's pen gives it at drawing time, so one laid-out text
    // serves every colour.
    const auto key = std::make_tuple(font.Name, font.Height, font.Style, font.Width, painter.device()->logicalDpiY());
    auto it = cache.find(key);
    // The painter's font is taken as the face's font here, so ApplyFont must have run before.
    if (it == cache.end())
        it = cache.emplace(key, TLaidOut{painter.font(), QFontMetricsF(painter.font()).ascent(), {}}).first;
    TLaidOut& laidOut = it->second;
    auto found = laidOut.Texts.find(text);
    if (found == laidOut.Texts.end()) {
        // The whole table of the face is dropped when it grows too large. This has to come before
        // the insert, as clearing would invalidate the iterator used for drawing.
        if (laidOut.Texts.size() > 20000)
            laidOut.Texts.clear();
        QStaticText prepared(text);
        prepared.setTextFormat(Qt::PlainText);
        // Lays the text out now with the face's font; QStaticText would do it again at drawing if
        // the painter's font differed.
        prepared.prepare(QTransform(), laidOut.Font);
        found = laidOut.Texts.insert(text, prepared);
    }
    // The static text stands below its top left corner; the baseline lies one ascent lower.
    painter.drawStaticText(QPointF(x, baseline - laidOut.Ascent), *found);
}

} // namespace

TCanvas::TCanvas(QPaintDevice* device)
    : FOwnPainter(std::make_unique<QPainter>(device)), FPainter(FOwnPainter.get()) {
    // Only an image can be read back by Pixel, and the cast is valid only after this check.
    if (device->devType() == QInternal::Image)
        FImage = static_cast<QImage*>(device);
    FPainter->setRenderHint(QPainter::Antialiasing, false);
}

TCanvas::TCanvas(QPainter& painter) : FPainter(&painter) {
    // The hint is set on the caller's own painter and stays set after the canvas is gone.
    FPainter->setRenderHint(QPainter::Antialiasing, false);
}

TCanvas::~TCanvas() = default;

void TCanvas::FillSolid(const QRect& r, TColor color) {
    // Callers may pass sizes of zero or less, as Rectangle does for the inside of a frame thicker
    // than the shape.
    if (r.width() > 0 && r.height() > 0)
        FPainter->fillRect(r, ToQColor(color));
}

void TCanvas::PlotLine(TPoint from, TPoint to) {
    if (Pen.Style == psClear)
        return;
    int w = std::max(Pen.Width, 1);
    if (from == to)
        return;
    if (from.Y == to.Y || from.X == to.X) {
        // Straight lines as rectangles, so that wide pens centre on the line.
        auto span = [](int a, int b) { return a < b ? std::pair{a, b - a} : std::pair{b + 1, a - b}; };
        if (from.Y == to.Y) {
            auto [x, len] = span(from.X, to.X);
            // The integer half puts a pen of width 3 on the rows Y - 1 to Y + 1, and one of width
            // 2 on Y - 1 and Y.
            FillSolid(QRect(x, from.Y - w / 2, len, w), Pen.Color);
        } else {
            auto [y, len] = span(from.Y, to.Y);
            FillSolid(QRect(from.X - w / 2, y, w, len), Pen.Color);
        }
        return;
    }
    if (w > 1) {
        // Flat caps keep a wide slanted line from reaching past its two end points.
        QPen pen(ToQColor(Pen.Color), w, Qt::SolidLine, Qt::FlatCap);
        FPainter->setPen(pen);
        FPainter->drawLine(from.X, from.Y, to.X, to.Y);
        return;
    }
    FPainter->setPen(QPen(ToQColor(Pen.Color), 1));
    // Plotted point by point, so that Qt's own line drawing cannot add the end pixel.
    FPainter->drawPoints(ThinLinePoints(from, to));
}

void TCanvas::LineTo(int x, int y) {
    PlotLine(FPenPos, {x, y});
    FPenPos = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    if (points.empty())
        return;
    // LineTo moves the pen position, but a polyline must leave it where it was, as in Windows.
    TPoint keep = FPenPos;
    MoveTo(points[0].X, points[0].Y);
    for (const TPoint& p : points.subspan(1))
        LineTo(p.X, p.Y);
    FPenPos = keep;
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    QPolygon polygon;
    for (const TPoint& p : points)
        polygon << QPoint(p.X, p.Y);
    if (Brush.Style == bsSolid) {
        // The inside is filled without a pen; the outline follows through PlotLine, so that it
        // obeys the same pixel rules as other lines.
        FPainter->setPen(Qt::NoPen);
        FPainter->setBrush(ToQColor(Brush.Color));
        FPainter->drawPolygon(polygon, Qt::OddEvenFill);
        // Otherwise later shapes drawn through the same painter would be filled too.
        FPainter->setBrush(Qt::NoBrush);
    }
    if (points.size() < 2)
        return;
    std::vector<TPoint> closed(points.begin(), points.end());
    // The repeated first point adds the closing edge.
    closed.push_back(points.front());
    Polyline(closed);
    // A closed outline has no end point to leave out.
    if (Pen.Style == psSolid && Pen.Width <= 1)
        SetPixel(points.front().X, points.front().Y, Pen.Color);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    // The frame lies wholly inside the bounds. For 0, 0, 10, 6 and a pen of width 2, the inside
    // starts at (2,2) and measures 6 by 2.
    int inset = Pen.Style == psClear ? 0 : std::max(Pen.Width, 1);
    if (Brush.Style == bsSolid) {
        // Without a pen Windows fills one pixel less in width and height: 0, 0, 10, 6 fills 9 by
        // 5.
        if (Pen.Style == psClear)
            FillSolid(QRect(left, top, right - left - 1, bottom - top - 1), Brush.Color);
        else
            FillSolid(QRect(left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset),
                      Brush.Color);
    }
    if (Pen.Style == psClear)
        return;
    int w = right - left, h = bottom - top;
    FillSolid(QRect(left, top, w, inset), Pen.Color);
    FillSolid(QRect(left, bottom - inset, w, inset), Pen.Color);
    FillSolid(QRect(left, top, inset, h), Pen.Color);
    FillSolid(QRect(right - inset, top, inset, h), Pen.Color);
}

void TCanvas::FillRect(const TRect& r) {
    if (Brush.Style == bsSolid)
        FillSolid(r.ToQRect(), Brush.Color);
}

void TCanvas::FrameRect(const TRect& r) {
    int w = r.Width(), h = r.Height();
    if (w <= 0 || h <= 0)
        return;
    FillSolid(QRect(r.Left, r.Top, w, 1), Brush.Color);
    // Bottom and Right are exclusive, so the last row and column lie one before them: a 10 by 5
    // frame at the origin uses rows 0 and 4 and columns 0 and 9.
    FillSolid(QRect(r.Left, r.Bottom - 1, w, 1), Brush.Color);
    FillSolid(QRect(r.Left, r.Top, 1, h), Brush.Color);
    FillSolid(QRect(r.Right - 1, r.Top, 1, h), Brush.Color);
}

// Goes through the painter, not the image, so it works on any device and follows the painter's
// transform and clip.
void TCanvas::SetPixel(int x, int y, TColor color) { FillSolid(QRect(x, y, 1, 1), color); }

TColor TCanvas::Pixel(int x, int y) const {
    if (!FImage || !FImage->valid(x, y))
        return clBlack;
    return FromQRgb(FImage->pixel(x, y));
}

void TCanvas::ApplyFont() {
    // Building and resolving a font costs more than drawing a short text: the painter keeps its font
    // while the canvas asks for the same face and the painter still has the font set last. Main
    // thread only, as all drawing.
    static struct {
        const QPainter* Painter = nullptr;
        TFont Face;
        QFont PainterFont;
    } last;
    // The colour is not compared, because it goes to the pen, which is set on every call.
    const bool sameFace = last.Face.Name == Font.Name && last.Face.Height == Font.Height &&
                          last.Face.Style == Font.Style && last.Face.Width == Font.Width;
    // The last check catches a font changed behind the canvas, by a painter's restore() or by a
    // new painter that happens to have the address of an old one.
    if (last.Painter != FPainter || !sameFace || !(FPainter->font() == last.PainterFont)) {
        FPainter->setFont(Font.ToQFont());
        // The font is read back, since QPainter resolves what it is given against its device;
        // comparing with the unresolved font could fail every time.
        last = {FPainter, Font, FPainter->font()};
    }
    FPainter->setPen(ToQColor(Font.Color));
}

int TCanvas::TextWidth(const QString& text) const { return TextMetrics().TextWidth(Font, text); }

// One line's height whatever the text is, even with line breaks in it.
int TCanvas::TextHeight(const QString&) const { return TextMetrics().Metrics(Font).Height(); }

void TCanvas::TextOut(int x, int y, const QString& text) {
    TFontMetrics m = TextMetrics().Metrics(Font);
    if (Font.Escapement == 0) {
        // Without rotation no painter state needs saving: page pictures stay small.
        if (Brush.Style == bsSolid)
            FillSolid(QRect(x, y, TextWidth(text), m.Height()), Brush.Color);
        ApplyFont();
        if (StaticTextDrawsAlike(*FPainter, Font, text))
            DrawStaticText(*FPainter, Font, x, y + m.Ascent, text);
        else
            FPainter->drawText(QPoint(x, y + m.Ascent), text);
        return;
    }
    // Everything from here to restore() happens in a system turned about the text's top left
    // corner, so the drawing itself starts at (0,0).
    FPainter->save();
    FPainter->translate(x, y);
    // Escapement counts tenths of a degree counterclockwise, while QPainter turns clockwise: 900
    // becomes -90 and the text runs upwards.
    FPainter->rotate(-Font.Escapement / 10.0);
    if (Brush.Style == bsSolid)
        FillSolid(QRect(0, 0, TextWidth(text), m.Height()), Brush.Color);
    ApplyFont();
    FPainter->drawText(QPoint(0, m.Ascent), text);
    FPainter->restore();
}

namespace {

int LineWidth(const TCanvas& canvas, const QString& line, bool expandTabs) {
    // Tabs that are not expanded take no width, in step with DrawText, which removes them before
    // drawing.
    if (!expandTabs || !line.contains('\t'))
        return canvas.TextWidth(QString(line).remove('\t'));
    int tab = TabColumns * canvas.TextWidth("x");
    int x = 0;
    const QStringList parts = line.split('\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A tab width of 0 would divide by zero.
        if (i > 0 && tab > 0)
            x = (x / tab + 1) * tab;
        x += canvas.TextWidth(parts[i]);
    }
    return x;
}

// Splits at line feeds and, when wrapping, fills each line with as many words as fit. If five
// characters fit, "aa bb cc" gives "aa bb" with Start 0 and "cc" with Start 6.
std::vector<TTextLine> BreakLines(const TCanvas& canvas, const QString& text, int width, unsigned flags) {
    std::vector<TTextLine> lines;
    bool single = (flags & DT_SINGLELINE) != 0;
    bool wrap = !single && (flags & DT_WORDBREAK) != 0;
    bool tabs = (flags & DT_EXPANDTABS) != 0;
    int start = 0;
    const QStringList paragraphs = single ? QStringList{text} : text.split('\n');
    for (const QString& paragraph : paragraphs) {
        // Drops the carriage return of a "\r\n" pair, so that it is neither measured nor drawn.
        QString para = paragraph.endsWith('\r') ? paragraph.chopped(1) : paragraph;
        if (!wrap) {
            lines.push_back({para, start});
        } else {
            int pos = 0;
            // The test for 0 lets an empty paragraph through once, so that a blank line still
            // takes up a line.
            while (pos < para.size() || pos == 0) {
                int end = pos, lastFit = -1;
                while (end < para.size()) {
                    int next = int(para.indexOf(' ', end));
                    next = next < 0 ? int(para.size()) : next;
                    // The first word of a line is taken even when it is too wide; otherwise the
                    // loop would never get past it.
                    if (LineWidth(canvas, para.mid(pos, next - pos), tabs) > width && lastFit >= 0)
                        break;
                    lastFit = next;
                    end = next + 1;
                }
                int stop = lastFit < 0 ? int(para.size()) : lastFit;
                lines.push_back({para.mid(pos, stop - pos), start + pos});
                // Skips the blank at which the line was broken; it belongs to neither line.
                pos = stop + 1;
                if (pos >= para.size())
                    break;
            }
        }
        // Counts the uncut paragraph and its line feed, so that Start stays an index into the
        // whole text: in "ab\r\ncd" the second line starts at 3 + 1 = 4.
        start += int(paragraph.size()) + 1;
    }
    return lines;
}

} // namespace

void TCanvas::DrawTextLine(const QString& line, int x, int y, int underlined) {
    TFontMetrics m = TextMetrics().Metrics(Font);
    // Tabs are always expanded here, because DrawText has already removed them when they are not
    // wanted.
    int width = LineWidth(*this, line, true);
    if (Brush.Style == bsSolid)
        FillSolid(QRect(x, y, width, m.Height()), Brush.Color);
    ApplyFont();
    int tab = TabColumns * TextWidth("x");
    int cx = x;
    const QStringList parts = line.split('\t');
    int index = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0 && tab > 0)
            cx = x + ((cx - x) / tab + 1) * tab;
        FPainter->drawText(QPoint(cx, y + m.Ascent), parts[i]);
        // An access key on another line gives an index below 0 or past the end, which matches no
        // part.
        if (underlined >= index && underlined < index + parts[i].size()) {
            int ux = cx + TextWidth(parts[i].left(underlined - index));
            int uw = TextWidth(parts[i].mid(underlined - index, 1));
            FillSolid(QRect(ux, y + m.Ascent + 1, uw, 1), Font.Color);
        }
        // The 1 stands for the tab that split() removed.
        index += int(parts[i].size()) + 1;
        cx += TextWidth(parts[i]);
    }
    if (Font.Style & fsUnderline)
        UnderlineTrailingBlanks(line, x, y + m.Ascent, width);
}

// The painter leaves the blanks at the end of a text without underline, so a link's words, drawn
// one by one with the blank after each, would show an underline broken at every blank.
void TCanvas::UnderlineTrailingBlanks(const QString& line, int x, int baseline, int width) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == ' ')
        --end;
    if (end == line.size())
        return;
    const int from = x + LineWidth(*this, line.left(end), true);
    const QFontMetricsF metrics(FPainter->font());
    // Qt gives the underline position as a distance below the baseline. Thin lines are rounded up
    // to one pixel so that they do not vanish.
    FillSolid(QRect(from, baseline + int(std::lround(metrics.underlinePos())), x + width - from,
                    std::max(1, int(std::lround(metrics.lineWidth())))),
              Font.Color);
}

int TCanvas::DrawText(const QString& text, TRect& r, unsigned flags) {
    TPrefixedText prefixed = StripPrefix(text, (flags & DT_NOPREFIX) != 0);
    if (prefixed.Text.isEmpty()) {
        // Empty text measures as an empty rectangle at the top left corner of r.
        if (flags & DT_CALCRECT) {
            r.Right = r.Left;
            r.Bottom = r.Top;
        }
        return 0;
    }
    // The width of r is an input even when only measuring: it sets where lines wrap, and is
    // replaced by the widest line afterwards.
    std::vector<TTextLine> lines = BreakLines(*this, prefixed.Text, r.Width(), flags);
    int lineHeight = TextMetrics().Metrics(Font).Height();
    int height = int(lines.size()) * lineHeight;
    bool tabs = (flags & DT_EXPANDTABS) != 0;
    if (flags & DT_CALCRECT) {
        int width = 0;
        for (const TTextLine& line : lines)
            width = std::max(width, LineWidth(*this, line.Text, tabs));
        r.Right = r.Left + width;
        r.Bottom = r.Top + height;
        return height;
    }
    int y = r.Top;
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            y = r.Top + (r.Height() - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            y = r.Bottom - lineHeight;
    }
    // Brings back the painter's clip and font afterwards.
    FPainter->save();
    if (!(flags & DT_NOCLIP))
        FPainter->setClipRect(r.ToQRect(), Qt::IntersectClip);
    // Underlined text keeps the blanks that end it, which breaking lines drops: a link drawn word by
    // word, each with its blank, shows one underline.
    if ((Font.Style & fsUnderline) && !lines.empty()) {
        TTextLine& last = lines.back();
        const QString tail = prefixed.Text.mid(last.Start);
        // The tail is taken only if nothing but blanks was dropped from it.
        if (tail.startsWith(last.Text) && tail.mid(last.Text.size()).trimmed().isEmpty())
            last.Text = tail;
    }
    for (const TTextLine& line : lines) {
        int w = LineWidth(*this, line.Text, tabs);
        // DT_RIGHT wins over DT_CENTER. A text 60 wide centred in 100 starts 20 from the left; one
        // wider than r sticks out on both sides.
        int x = (flags & DT_RIGHT) ? r.Right - w : (flags & DT_CENTER) ? r.Left + (r.Width() - w) / 2 : r.Left;
        DrawTextLine(tabs ? line.Text : QString(line.Text).remove('\t'), x, y, prefixed.Underlined - line.Start);
        y += lineHeight;
    }
    FPainter->restore();
    return height;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) { Draw(x, y, bitmap.Image()); }

void TCanvas::Draw(int x, int y, const QImage& image) { FPainter->drawImage(QPoint(x, y), image); }

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap) {
    // Scales the picture to r; an empty or reversed r draws nothing.
    if (r.Width() > 0 && r.Height() > 0)
        FPainter->drawImage(r.ToQRect(), bitmap.Image());
}

} // namespace qelm
