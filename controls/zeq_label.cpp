/*
 * Lays out and paints text with inline tags by repeatedly cutting off the next part and drawing it
 * in the font reached so far. NextLabelPart does the cutting, and the single-line and wrapping
 * loops place the parts one after another. The same loops serve measuring and drawing, and both
 * note the link's rectangle in FLinkRect. Mouse moves are tested against that rectangle, and the
 * resulting FHovered feeds back into the link's colour and style on the next paint.
 */
#include "controls/zeq_label.h"
#include "platform/rtl/strings.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <algorithm>
#include <array>
#include <cctype>

namespace qelm {

namespace {

constexpr std::array<const char*, 16> Tags{"<b>", "<i>", "<u>", "</b>", "</i>", "</u>", "<#", " ",
                                           "<s",  "<br>", "<\"", "<a>", "</a>", "<t", "\\", "<u8>"};

// Indexes into Tags.
enum TLabelTag {
    // The order must match Tags. NextLabelPart also relies on the first six being bold, italic,
    // underline and then their ends in the same order, and FirstTag on ltUtf8 being the last tag.
    ltBold,
    ltItalic,
    ltUnderline,
    ltBoldEnd,
    ltItalicEnd,
    ltUnderlineEnd,
    ltColor,
    ltBlank,
    ltSize,
    ltBreak,
    ltFontName,
    ltLink,
    ltLinkEnd,
    ltTab,
    ltBackslash,
    ltUtf8,
    ltNone
};

// The tag that starts first in text, ltNone when there is none.
TLabelTag FirstTag(const std::string& text, std::size_t& at, bool withUtf8) {
    // Tags match in either case. The position found in the lowered copy is used on the original
    // text, so lowering must not change the byte count.
    const std::string lower = LowerCase(text);
    TLabelTag first = ltNone;
    at = std::string::npos;
    for (std::size_t t = 0; t < (withUtf8 ? Tags.size() : std::size_t(ltUtf8)); ++t) {
        std::size_t found = lower.find(Tags[t]);
        // A tag that is missing gives npos, which is never less than at, so it cannot win.
        if (found < at) {
            at = found;
            first = TLabelTag(t);
        }
    }
    return first;
}

// Leading blanks skipped, then hexadecimal digits; anything else gives 0.
TColor HexColor(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return 0;
    TColor value = 0;
    for (; i < text.size(); ++i) {
        // One bad character discards the whole value: "  FF" gives 255, but "FF  " gives 0.
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return 0;
        char c = char(std::tolower(static_cast<unsigned char>(text[i])));
        value = value * 16 + TColor(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return value;
}

bool ToInt(const std::string& text, int& value) {
    try {
        std::size_t used = 0;
        int v = std::stoi(text, &used);
        // Text left over after the number counts as failure, so "12px" is refused and value keeps
        // what it had.
        if (used != text.size())
            return false;
        value = v;
        return true;
    } catch (...) {
        return false;
    }
}

TCanvas& MeasuringCanvas() {
    // One bitmap shared by all labels, so that text can be measured outside a paint event. The
    // drawing loops set its font before they use it.
    static TBitmap bitmap(1, 1);
    return bitmap.Canvas();
}

} // namespace

TZeqLabelBase::TZeqLabelBase(QWidget* owner) : QWidget(owner), FSavedColor(FFont.Color) {
    resize(65, 17);
    setMouseTracking(true);
}

// The tag changes font only for the text after part. Callers therefore draw part in the font from
// before the call and copy the running font to the canvas afterwards. A blank also ends a part,
// which gives DrawWrapped its places to break. The caller repeats until rest is empty.
void TZeqLabelBase::NextLabelPart(std::string& part, std::string& rest, TFont& font, TLabelPartInfo& info) {
    info.IsBreak = info.LinkStart = info.LinkEnd = info.IsTab = false;
    std::size_t p;
    const TLabelTag tag = FirstTag(rest, p, HasUtf8Tag());
    if (tag == ltNone) {
        part = rest;
        rest.clear();
        return;
    }
    const std::size_t len = std::char_traits<char>::length(Tags[std::size_t(tag)]);
    part = rest.substr(0, p);
    auto after = [&](std::size_t from) { return from < rest.size() ? rest.substr(from) : std::string(); };
    // Puts the text between the tag and its closing mark into inner and returns what follows.
    // Without a closing mark inner takes everything left and the result is empty, which ends the
    // caller's loop.
    auto upTo = [&](const char* end, std::string& inner) {
        std::size_t close = rest.find(end, p + len);
        inner = rest.substr(p + len, close == std::string::npos ? std::string::npos : close - p - len);
        return close == std::string::npos ? std::string() : after(close + std::char_traits<char>::length(end));
    };
    std::string inner;
    switch (tag) {
    case ltBold:
    case ltItalic:
    case ltUnderline:
    case ltBoldEnd:
    case ltItalicEnd:
    case ltUnderlineEnd: {
        static constexpr TFontStyles styles[] = {fsBold, fsItalic, fsUnderline};
        // An end tag is its start tag plus 3: ltItalicEnd is 4, and 4 % 3 gives 1, italic.
        TFontStyles s = styles[tag % 3];
        font.Style = tag < ltBoldEnd ? (font.Style | s) : (font.Style & ~s);
        rest = after(p + len);
        break;
    }
    case ltColor:
        // The tag has a fixed length of 9, as in "<#0000FF>": two characters, six digits and the
        // closing bracket, which is skipped unchecked.
        font.Color = HexColor(rest.substr(p + 2, 6));
        rest = after(p + 9);
        break;
    case ltBlank:
    case ltBackslash:
        // Unlike the other tags these two are visible text, so the character stays at the end of
        // the part.
        part = rest.substr(0, p + 1);
        rest = after(p + 1);
        break;
    case ltSize: {
        rest = upTo(">", inner);
        int size = 0;
        if (!inner.empty() && ToInt(inner, size))
            font.SetSize(std::min(size, 255));
        break;
    }
    case ltBreak:
        // Text before the break is handed out first and the tag stays in rest. "ab<br>cd" gives
        // "ab", then an empty part with IsBreak, then "cd".
        if (!part.empty()) {
            rest = after(p);
        } else {
            rest = after(p + len);
            info.IsBreak = true;
        }
        break;
    case ltFontName:
        rest = upTo("\">", inner);
        font.Name = inner;
        break;
    case ltLink:
        info.LinkStart = true;
        rest = after(p + len);
        // Kept in a member because the link's end is met in a later call.
        FSavedColor = font.Color;
        font.Color = FHovered ? FLinkActiveColor : FLinkNormalColor;
        font.Style = LinkStyleFor(FHovered);
        break;
    case ltLinkEnd:
        info.LinkEnd = true;
        rest = after(p + len);
        font.Color = FSavedColor;
        // The style goes back to the label's own, not to the one before the link, so bold switched
        // on earlier ends here too.
        font.Style = FFont.Style;
        break;
    case ltTab:
        info.IsTab = true;
        rest = upTo(">", inner);
        // A position that is not a number leaves TabPos from the previous tab tag.
        ToInt(inner, info.TabPos);
        break;
    default: // ltUtf8
        info.IsUTF8 = true;
        rest = after(p + len);
    }
}

// Texts are UTF-8 throughout the program, so "<u8>" changes nothing in how parts are drawn.
int TZeqLabelBase::MeasurePart(TCanvas& canvas, const std::string& part, TRect& rect, unsigned flags) {
    // A tab position can put Left beyond the old Right, which would turn the rectangle inside out.
    rect.Right = std::max(rect.Right, rect.Left);
    // The label breaks its lines between parts itself; a part's trailing blank counts.
    return canvas.DrawText(ToQString(part), rect, (flags & ~unsigned(DT_WORDBREAK)) | DT_CALCRECT);
}

void TZeqLabelBase::MeasureParts(TCanvas& canvas, const std::string& text, int& height, int& descent) {
    TFont saved = canvas.Font;
    // Starts from the canvas font, so the caller must set that first; it is restored at the end.
    TFont running = canvas.Font;
    std::string part, rest = text;
    TLabelPartInfo info;
    height = descent = 0;
    do {
        canvas.Font = running;
        NextLabelPart(part, rest, running, info);
        TRect r{0, 0, 1, 1};
        height = std::max(height, canvas.DrawText(ToQString(part), r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX));
        descent = std::max(descent, TextMetrics().Metrics(canvas.Font).Descent);
    } while (!rest.empty());
    canvas.Font = saved;
}

// In small Arial a part starting with W gets a leading blank and moves 2 or 3 pixels left. The
// size test uses the part's font, but the shift uses the label's own: size 8 with height -11 gives
// k = 19 and a shift of 2. Measuring and drawing must both call this, or their widths differ.
void TZeqLabelBase::ApplyArialRule(TCanvas& canvas, std::string& part, TRect& rect) const {
    int size = canvas.Font.Size();
    if (part.empty() || part[0] != 'W' || LowerCase(canvas.Font.Name) != "arial" || size < 6 || size > 8)
        return;
    part = " " + part;
    int k = FFont.Size() - FFont.Height;
    rect.Left -= (k == 14 || k == 18 || k == 19) ? 2 : 3;
}

void TZeqLabelBase::DrawParts(TCanvas& canvas, TRect& rect, unsigned flags, int& descent) {
    std::string text = GetLabelText();
    // With no text rect stays as given, so AdjustBounds keeps the current size.
    if (text.empty())
        return;
    if (flags & DT_CALCRECT) {
        descent = 0;
        // The blank gives the measuring pass a character besides the access mark.
        if (FShowAccelChar && text == "&")
            text += " ";
    }
    if (!FShowAccelChar)
        flags |= DT_NOPREFIX;
    if (flags & DT_WORDBREAK)
        DrawWrapped(canvas, rect, flags, descent, text);
    else
        DrawSingleLine(canvas, rect, flags, descent, text);
}

void TZeqLabelBase::DrawSingleLine(TCanvas& canvas, TRect& rect, unsigned flags, int& descent,
                                   const std::string& text) {
    const bool calc = (flags & DT_CALCRECT) != 0;
    canvas.Font = FFont;
    const int top = rect.Top;
    int lineHeight = 0, lineDescent = 0;
    // The line's height and descent must be known before the first part is placed, since a later
    // part may be taller.
    MeasureParts(canvas, text, lineHeight, lineDescent);
    descent = calc ? descent : lineDescent;
    const int lineBottom = top + lineHeight;
    TFont running = FFont;
    std::string part, rest = text;
    TLabelPartInfo info;
    do {
        NextLabelPart(part, rest, running, info);
        if (!part.empty()) {
            ApplyArialRule(canvas, part, rect);
            int d = TextMetrics().Metrics(canvas.Font).Descent;
            if (calc)
                descent = std::max(descent, d);
            int partHeight = MeasurePart(canvas, part, rect, flags);
            if (!calc) {
                // Puts all parts on one baseline. With top 0, line height 20 and line descent 4
                // the baseline is at 16; a part 13 high with descent 3 starts at 20 - 4 - 10 = 6.
                rect.Top = lineBottom - lineDescent - (partHeight - d);
                rect.Bottom = lineBottom;
                canvas.DrawText(ToQString(part), rect, flags);
            }
        } else {
            rect.Right = rect.Left;
        }
        // Each part begins where the last one ended. A tab position counts from the label's left
        // edge and applies even if it lies further left.
        rect.Left = info.IsTab ? info.TabPos : rect.Right;
        rect.Top = top;
        canvas.Font = running;
        // Only Left and Top matter here; the link's end fills in the other two.
        if (info.LinkStart)
            FLinkRect = rect;
        if (info.LinkEnd) {
            FLinkRect.Right = rect.Left;
            FLinkRect.Bottom = lineBottom;
        }
    } while (!rest.empty());
    rect.Bottom = lineBottom;
}

void TZeqLabelBase::DrawWrapped(TCanvas& canvas, TRect& rect, unsigned flags, int& descent,
                                const std::string& text) {
    const bool calc = (flags & DT_CALCRECT) != 0;
    const int left = rect.Left, right = rect.Right, bottom = rect.Bottom;
    // The bottom of the lowest part so far, where the next line begins.
    int nextTop = 0;
    canvas.Font = FFont;
    TFont running = FFont;
    std::string part, rest = text;
    TLabelPartInfo info;
    do {
        NextLabelPart(part, rest, running, info);
        if (info.IsBreak) {
            rect = {left, nextTop, right, bottom};
        } else if (part.empty()) {
            rect.Right = rect.Left;
        } else {
            ApplyArialRule(canvas, part, rect);
            if (calc)
                descent = std::max(descent, TextMetrics().Metrics(canvas.Font).Descent);
            MeasurePart(canvas, part, rect, flags);
            const bool fits = rect.Left < rect.Right && rect.Right <= right;
            // A blank that does not fit is dropped at the end of the line.
            if (fits || part != " ") {
                // Moves the part to a new line unless it already starts at 0, where wrapping would
                // gain nothing. With right = 100, a word 30 wide at Left 80 would end at 110, so
                // it is measured again from the left edge and ends at 30.
                if (!fits && rect.Left != 0) {
                    rect = {left, nextTop, right, bottom};
                    MeasurePart(canvas, part, rect, flags);
                    if (rect.Width() == 0)
                        return;
                    rect.Right = std::min(rect.Right, right);
                }
                // Must read the measured bottom before the next statement replaces it with the
                // full height.
                nextTop = std::max(nextTop, rect.Bottom);
                rect.Bottom = bottom;
                if (!calc)
                    canvas.DrawText(ToQString(part), rect, flags);
            }
        }
        if (!info.IsBreak) {
            // A tab counts only if it leaves a gap of 4 pixels or more: after text ending at 50,
            // position 54 is used and 53 is ignored.
            rect.Left = info.IsTab && info.TabPos >= rect.Right + 4 ? info.TabPos : rect.Right;
            rect.Right = right;
            rect.Bottom = bottom;
        }
        canvas.Font = running;
        if (info.LinkStart)
            FLinkRect = rect;
        if (info.LinkEnd) {
            FLinkRect.Right = rect.Left;
            FLinkRect.Bottom = nextTop;
            // Left beyond Right means the link ran on to another line, so the rectangle shrinks to
            // its last part. A link begun at 90 whose last part, 30 wide, ends at 30 gets Left =
            // 0.
            if (FLinkRect.Left > FLinkRect.Right)
                FLinkRect.Left = FLinkRect.Right - canvas.TextWidth(ToQString(part));
            FLinkRect.Top = FLinkRect.Bottom - canvas.TextHeight(ToQString(part));
        }
    } while (!rest.empty());
}

void TZeqLabelBase::AdjustBounds() {
    if (!FAutoSize)
        return;
    TRect c{0, 0, width(), height()};
    int descent = 0;
    DrawParts(MeasuringCanvas(), c, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? unsigned(DT_WORDBREAK) : 0u), descent);
    setGeometry(x(), y(), c.Right, c.Bottom);
}

void TZeqLabelBase::SetCaption(const std::string& caption) {
    if (caption == FCaption)
        return;
    FCaption = caption;
    // The access key focuses the focus control, as Alt plus the marked letter.
    if (FShortcutId != 0)
        releaseShortcut(FShortcutId);
    // The old shortcut is released before this, so only the current caption's key stays grabbed.
    // For "&Name" the key is Alt+N; 0 stands for no shortcut.
    QKeySequence key = QKeySequence::mnemonic(ToQString(caption));
    FShortcutId = key.isEmpty() ? 0 : grabShortcut(key);
    update();
    AdjustBounds();
}

void TZeqLabelBase::SetAutoSize(bool value) {
    if (value != FAutoSize) {
        FAutoSize = value;
        AdjustBounds();
    }
}

void TZeqLabelBase::SetAutoSizeHeight(bool value) {
    if (value != FAutoSizeHeight) {
        FAutoSizeHeight = value;
        AdjustBounds();
        update();
    }
}

void TZeqLabelBase::SetWordWrap(bool value) {
    if (value != FWordWrap) {
        FWordWrap = value;
        AdjustBounds();
        update();
    }
}

void TZeqLabelBase::SetShowAccelChar(bool value) {
    if (value != FShowAccelChar) {
        FShowAccelChar = value;
        update();
    }
}

void TZeqLabelBase::SetTransparent(bool value) {
    if (value != FTransparent) {
        FTransparent = value;
        update();
    }
}

void TZeqLabelBase::SetColor(TColor value) {
    FColor = value;
    update();
}

void TZeqLabelBase::SetLinkNormalColor(TColor value) {
    FLinkNormalColor = value;
    update();
}

void TZeqLabelBase::SetLinkActiveColor(TColor value) {
    FLinkActiveColor = value;
    update();
}

void TZeqLabelBase::SetLinkNormalStyle(TFontStyles value) {
    FLinkNormalStyle = value;
    update();
}

void TZeqLabelBase::SetLinkActiveStyle(TFontStyles value) {
    FLinkActiveStyle = value;
    update();
}

void TZeqLabelBase::SetFont(const TFont& font) {
    FFont = font;
    // Keeps a link end without a link start from bringing back the old font's colour.
    FSavedColor = font.Color;
    AdjustBounds();
    update();
}

void TZeqLabelBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    if (!FTransparent) {
        canvas.Brush.Color = FColor;
        canvas.FillRect({0, 0, width(), height()});
    }
    canvas.Brush.Style = bsClear;
    unsigned flags = DT_EXPANDTABS | DT_LEFT | (FWordWrap ? unsigned(DT_WORDBREAK) : 0u);
    TRect c{0, 0, width(), height()};
    int descent = 0;
    DrawParts(canvas, c, flags | DT_CALCRECT, descent);
    TRect r{0, 0, width(), height()};
    int shift = (height() - c.Bottom) / 2;
    r.Top += shift;
    r.Bottom += shift;
    DrawParts(canvas, r, flags, descent);
}

void TZeqLabelBase::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    // The edges are excluded, so an empty rectangle contains no point.
    bool inside = p.x() > FLinkRect.Left && p.x() < FLinkRect.Right && p.y() > FLinkRect.Top &&
                  p.y() < FLinkRect.Bottom;
    if (inside != FHovered) {
        FHovered = inside;
        setCursor(ToQtCursor(inside ? crHandPoint : crArrow));
        // NextLabelPart picks the link's colour and style from FHovered, so a change shows only
        // after painting again.
        repaint();
    }
    QWidget::mouseMoveEvent(event);
}

void TZeqLabelBase::MouseLeft() {
    const bool wasHovered = FHovered;
    FHovered = false;
    setCursor(ToQtCursor(crArrow));
    if (wasHovered)
        repaint();
}

void TZeqLabelBase::leaveEvent(QEvent*) { MouseLeft(); }

void TZeqLabelBase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

void TZeqLabelBase::Click() {
    if (FHovered) {
        // Hover is reset before the callback runs, so the link is already drawn in its normal look
        // by then. OnClick follows a link click as well.
        MouseLeft();
        LinkClicked();
    }
    if (OnClick)
        OnClick();
}

void TZeqLabelBase::LinkClicked() {
    if (LinkCallBack)
        LinkCallBack(this, 0);
}

bool TZeqLabelBase::DialogChar(QChar typed) {
    // The focus control is a QPointer and turns null when that widget is destroyed. The null test
    // on typed keeps a caption without an access key from matching.
    if (!FFocusControl || !isEnabled() || !FShowAccelChar || typed.isNull() ||
        AccessKeyOf(ToQString(FCaption)) != typed || FFocusControl->focusPolicy() == Qt::NoFocus)
        return false;
    FFocusControl->setFocus(Qt::ShortcutFocusReason);
    return true;
}

bool TZeqLabelBase::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        // Passes the caption's own key, so the key comparison holds and the other conditions
        // decide. The event counts as handled even if the focus does not move.
        DialogChar(AccessKeyOf(ToQString(FCaption)));
        return true;
    }
    return QWidget::event(event);
}

} // namespace qelm
