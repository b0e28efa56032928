/*
 * Turns a marked-up caption into positioned pieces of text and paints them. Rebuild parses the
 * caption into items and links, lets OnGetLinkStyle adjust the link fonts and then calls Layout,
 * which breaks the items into lines, sizes the label and records the link rectangles; paintEvent
 * draws the result through PlacedTexts. Changes to width, spacing or alignment run Layout alone on
 * the items already parsed. TState owns the items, and its lines merely point at them, so once the
 * items are replaced Layout has to run before the lines are read again. Flags in TState hold off
 * nested rebuilds and layouts, which resizing and callbacks can cause.
 */
#include "controls/jaqo_label.h"
#include "controls/label_text.h"
#include "controls/markup_reader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include <QPainter>
#include <algorithm>

namespace qelm {

namespace {

enum TItemKind { ikWord, ikSpace, ikBreak, ikTab, ikDigitSpace };

// One piece of the caption. Kind to Size come from parsing, except Shown and Rect, which Layout
// works out afresh on each run together with the measures.
struct TItem {
    TItemKind Kind = ikWord;
    QString Text;
    QString Shown; // what the layout measured and the paint draws
    TRect Rect;
    TFontStyles Style = 0;
    // 1-based number of the link the item belongs to; 0 is plain text.
    int Link = 0;
    TColor Color = 0;
    TColor Background = clNone;
    int Size = 0;
    int Height = 0;
    int Width = 0;
    int Descent = 0;
    // Fixed tab position in pixels; 0 asks for the next multiple of 50.
    int TabPos = 0;
    bool Indent = false;
};

struct TLine {
    // Borrowed from TState::Words, which owns them.
    std::vector<TItem*> Items;
    int Width = 0;
    int Height = 0;
    int Descent = 0;
};

struct TLink {
    int Number = 0;
    QString DisplayText;
    std::string Target;
    TFont FontNormal;
    TFont FontHover;
};

// Tells the setters whether the value really changed, so that setting the same value again costs
// no layout.
template <class T> bool Store(T& field, const T& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

// Runs a step under a re-entry flag that is cleared however the step ends.
class TFlagGuard {
public:
    explicit TFlagGuard(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TFlagGuard() { FFlag = false; }
    // A copy would clear the flag at its own end, while the guarded step was still running.
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
};

} // namespace

struct TJaqoLabel::TState {
    std::vector<std::unique_ptr<TItem>> Words;
    std::vector<TLine> Lines;
    std::vector<TLink> Links;
    bool RebuildRunning = false;
    bool LayoutRunning = false;
    bool LayoutPending = false;

    // Link numbers start at 1, so number 1 is Links[0]; 0 and numbers past the end give nullptr.
    // The pointer holds until Links is next changed.
    const TLink* FindLink(int number) const {
        return number >= 1 && number <= int(Links.size()) ? &Links[std::size_t(number - 1)] : nullptr;
    }
};

TJaqoLabel::TJaqoLabel(QWidget* owner)
    : TMarkupLabelBase(owner, TFont("Tahoma", 8, 0, clBlue), TFont("Tahoma", 8, fsUnderline, clRed),
                       0xF0F0F0),
      FState(std::make_unique<TState>()) {
    resize(100, 13);
    // Equal to the starting width, so a first resize event that still reports 100 does not cause a
    // layout.
    FLaidOutWidth = width();
}

// Defaulted here, where TState is complete, as its unique_ptr needs the full type to delete it.
TJaqoLabel::~TJaqoLabel() = default;

void TJaqoLabel::SetCaption(const QString& caption) {
    // If the text equals FCaption, the UTF-8 form is left as it is and the conversion is saved.
    if (caption != FCaption)
        FCaptionUTF8 = FromQString(caption);
    StoreCaption(caption);
}

void TJaqoLabel::SetCaptionUTF8(const std::string& caption) {
    if (caption == FCaptionUTF8)
        return;
    // The bytes are kept as given even when they are not valid UTF-8 and a fixed text is shown
    // instead. Setting the same bytes again therefore still ends at the comparison above.
    FCaptionUTF8 = caption;
    StoreCaption(IsValidUtf8(caption) ? ToQString(caption) : QStringLiteral("invalid UTF8"));
}

void TJaqoLabel::SetAutoSizeWidth(bool value) {
    if (Store(FAutoSizeWidth, value))
        RunLayout();
}

void TJaqoLabel::SetAutoSizeHeight(bool value) {
    if (Store(FAutoSizeHeight, value))
        RunLayout();
}

void TJaqoLabel::SetMaxWidth(int value) {
    if (Store(FMaxWidth, value))
        RunLayout();
}

void TJaqoLabel::SetTextAlignment(TAlignment value) {
    if (Store(FTextAlignment, value))
        RunLayout();
}

void TJaqoLabel::SetCompressSpaces(bool value) {
    if (Store(FCompressSpaces, value))
        RunLayout();
}

void TJaqoLabel::SetTabWidth(int value) {
    if (Store(FTabWidth, value))
        RunLayout();
}

// Enough for settings that are applied while laying out, such as tab width and space compression:
// the items keep their raw text, so the caption needs no new parse. Layout does not ask for a
// repaint itself, hence the update.
void TJaqoLabel::RunLayout() {
    Layout();
    update();
}

// Walks the caption token by token, keeping the current colour, background and size on stacks and
// stamping their tops on each text item. Lines is not touched, so it still points at the freed
// items until Layout runs. An empty caption leaves no items, and Layout then gives one blank line.
void TJaqoLabel::BuildWords() {
    TState& s = *FState;
    s.Words.clear();
    s.Links.clear();
    if (FCaption.isEmpty())
        return;
    std::vector<TColor> colors{FFont.Color}, backgrounds{clNone};
    std::vector<int> sizes{FFont.Size()};
    TFontStyles style = FFont.Style;
    int links = 0;
    bool insideLink = false;
    auto pop = [](auto& stack) {
        // The bottom entry is the label's own value and stays, so a closing tag without an opening
        // one changes nothing and back() always has an element.
        if (stack.size() > 1)
            stack.pop_back();
    };
    auto add = [&](TItemKind kind, const QString& text) {
        auto item = std::make_unique<TItem>();
        item->Kind = kind;
        item->Text = text;
        // Breaks and tabs keep Link 0, so a tab inside a link neither reacts as part of it nor
        // adds to its display text.
        if (kind == ikWord || kind == ikSpace || kind == ikDigitSpace) {
            item->Style = style;
            item->Link = insideLink ? links : 0;
            item->Color = colors.back();
            item->Background = backgrounds.back();
            item->Size = sizes.back();
        }
        s.Words.push_back(std::move(item));
        // The pointer stays good while Words grows, because the vector moves the unique_ptrs and
        // not the items.
        return s.Words.back().get();
    };
    TToken token;
    int position = 0;
    while (NextMarkupToken(FCaption, position, token)) {
        if (ApplyStyleTag(token, style))
            continue;
        switch (token.Kind) {
        case mtWord:
            // Entities are decoded after the split into tokens, so a character they produce is
            // shown as text and cannot start a tag.
            add(ikWord, DecodeEntities(token.Text));
            break;
        case mtSpace:
            add(ikSpace, token.Text);
            break;
        case mtColor:
            colors.push_back(TColor(token.Value));
            break;
        case mtColorEnd:
            pop(colors);
            break;
        case mtBackColor:
            backgrounds.push_back(TColor(token.Value));
            break;
        case mtBackColorEnd:
            pop(backgrounds);
            break;
        case mtSize:
            sizes.push_back(token.Value);
            break;
        case mtSizeEnd:
            pop(sizes);
            break;
        case mtLink:
            ++links;
            // Added even if no text follows, which keeps the number equal to the index plus one.
            // The label's link fonts are copied in as a start for OnGetLinkStyle.
            s.Links.push_back({links, {}, FromQString(token.Text), FLinkFontNormal, FLinkFontHover});
            insideLink = true;
            break;
        case mtLinkEnd:
            // The counter is not taken back, so the next link gets a fresh number.
            insideLink = false;
            break;
        case mtBreak:
            add(ikBreak, {});
            break;
        case mtTab:
        case mtIndentTab: {
            TItem* tab = add(ikTab, {});
            tab->TabPos = token.Value;
            tab->Indent = token.Kind == mtIndentTab;
            break;
        }
        case mtDigitSpace:
            add(ikDigitSpace, QStringLiteral("  "));
            break;
        default:
            break;
        }
    }
}

// A call made while a rebuild is running, for example from OnGetLinkStyle, returns at once.
void TJaqoLabel::Rebuild() {
    TState& s = *FState;
    if (s.RebuildRunning)
        return;
    TFlagGuard guard(s.RebuildRunning);
    ++FRebuildCount;
    FHits.Clear();
    BuildWords();
    for (const auto& item : s.Words)
        if (item->Link > 0) {
            FHits.Add(item->Link);
            // Joins the raw texts, so "read", " " and "more" give "read more" whatever the tab
            // width or space compression.
            s.Links[std::size_t(item->Link - 1)].DisplayText += item->Text;
        }
    // Comes after the display texts are complete and before Layout, so that the measuring uses the
    // fonts as the callback leaves them.
    if (OnGetLinkStyle)
        for (TLink& link : s.Links)
            OnGetLinkStyle(this, link.Number, FromQString(link.DisplayText), link.FontNormal, link.FontHover);
    Layout();
}

// A link's font replaces the item's colour, style and size altogether. Layout and PlacedTexts both
// ask here, so painting picks up the hover state of the moment without a new layout.
TFont TJaqoLabel::ItemFont(int link, TColor color, TFontStyles style, int size) const {
    if (link > 0) {
        const bool hovered = FHits.IsHovered(link);
        const TLink* found = FState->FindLink(link);
        if (found)
            return hovered ? found->FontHover : found->FontNormal;
        return hovered ? FLinkFontHover : FLinkFontNormal;
    }
    TFont font = FFont;
    font.Color = color;
    font.Style = style;
    font.SetSize(size);
    return font;
}

namespace {

// Read once at the start of Layout, so that the whole line breaking works with one set of values.
struct TLayoutInput {
    int Width;
    bool AutoSizeWidth;
    int MaxWidth;
    bool CompressSpaces;
    int TabWidth;
};

// Depends on the line filled so far: with compression a run of spaces becomes one space, or
// nothing at the start of a line. Without it a tab character becomes TabWidth spaces, so a tab and
// a space at TabWidth 4 give five; a negative TabWidth counts as 0.
QString ShownText(const TItem& item, const TLine& line, const TLayoutInput& in) {
    if (item.Kind != ikSpace && item.Kind != ikDigitSpace)
        return item.Text;
    if (in.CompressSpaces)
        return line.Items.empty() ? QString() : QStringLiteral(" ");
    QString s;
    for (QChar c : item.Text)
        if (c == ' ')
            s += ' ';
        else if (c == '\t')
            s += QString(std::max(in.TabWidth, 0), ' ');
    return s;
}

bool IsFiller(const TItem* item) {
    return item->Kind == ikSpace || item->Kind == ikTab || item->Kind == ikDigitSpace;
}

int LastRight(const TLine& line) {
    return line.Items.empty() ? 0 : line.Items.back()->Rect.Right;
}

// Shortens the text until it fits with three dots, counting from the item's left edge: with Left
// 10 and maxWidth 60 it may take 50 pixels. If nothing fits, the dots remain alone. The canvas
// must already have the item's font.
void Cut(TItem& item, TCanvas& canvas, int maxWidth) {
    QString text = item.Shown;
    while (!text.isEmpty() && item.Rect.Left + MeasureSingleLine(canvas, text + "...").width() > maxWidth)
        text.chop(1);
    item.Shown = text + "...";
    const QSize size = MeasureSingleLine(canvas, item.Shown);
    item.Rect = {item.Rect.Left, 0, item.Rect.Left + size.width(), size.height()};
    item.Width = size.width();
    item.Height = size.height();
}

} // namespace

// Works in passes: break the items into lines, set heights and baselines, resize the label, shift
// for alignment, record the link rectangles. The order matters, since alignment needs the final
// width and the link rectangles need the shifted positions.
void TJaqoLabel::Layout() {
    TState& s = *FState;
    if (s.LayoutRunning) {
        // Resizing below can lead back here. The wish is only noted, and paintEvent carries it out
        // later.
        s.LayoutPending = true;
        return;
    }
    TFlagGuard guard(s.LayoutRunning);
    const TLayoutInput in{width(), FAutoSizeWidth, FMaxWidth, FCompressSpaces, FTabWidth};
    TCanvas& canvas = MeasuringCanvas();
    canvas.Font = FFont;
    const int defaultHeight = MeasureSingleLine(canvas, " ").height();
    s.Lines.assign(1, TLine{});
    int x = 0, indent = 0;
    auto newLine = [&] {
        s.Lines.emplace_back();
        x = 0;
    };
    for (const auto& owned : s.Words) {
        TItem& item = *owned;
        TLine* line = &s.Lines.back();
        item.Shown = ShownText(item, *line, in);
        item.Rect = {};
        if (item.Kind == ikBreak) {
            line->Width = x;
            newLine();
            // A break ends the indent, while a line wrapped for lack of room keeps it.
            indent = 0;
            continue;
        }
        if (item.Kind == ikTab) {
            // From x = 70 this gives 100, and from exactly 100 it gives 150, so a free tab moves
            // ahead each time.
            const int stop = item.TabPos == 0 ? (x / 50 + 1) * 50 : item.TabPos;
            // Set before the test below, so wrapped lines use the indent even if the tab itself
            // does not move x.
            if (item.TabPos != 0 && item.Indent)
                indent = stop;
            if (stop > x && (stop <= in.Width || in.AutoSizeWidth)) {
                item.Rect = {x, 0, stop, 0};
                item.Height = item.Descent = 0;
                line->Items.push_back(&item);
                x = stop;
            }
            continue;
        }
        if (item.Shown.isEmpty())
            continue;
        canvas.Font = ItemFont(item.Link, item.Color, item.Style, item.Size);
        // A digit space takes the width of a "0" in its font, so that it can stand in for a digit
        // in a column of numbers.
        const QSize size =
            MeasureSingleLine(canvas, item.Kind == ikDigitSpace ? QStringLiteral("0") : item.Shown);
        item.Rect = {x, 0, x + size.width(), size.height()};
        item.Width = size.width();
        item.Height = size.height();
        item.Descent = TextMetrics().Metrics(canvas.Font).Descent;
        // With automatic width and MaxWidth 0 everything fits, so lines end at breaks alone. With
        // MaxWidth 200 and a present width of 100, an item ending at 150 stays and one ending at
        // 210 does not.
        const bool fits = item.Rect.Right <= in.Width ||
                          (in.AutoSizeWidth && (in.MaxWidth == 0 || item.Rect.Right <= in.MaxWidth));
        if (fits) {
            line->Items.push_back(&item);
            x = item.Rect.Right;
            continue;
        }
        // Blanks left at the end of a wrapped line would count towards its width and push centred
        // or right-aligned text aside.
        while (!line->Items.empty() && IsFiller(line->Items.back()))
            line->Items.pop_back();
        if (item.Shown.trimmed().isEmpty()) {
            item.Rect = {};
            line->Width = LastRight(*line);
            continue;
        }
        // An item that already has the line to itself stays there; starting another line would
        // leave an empty one above it.
        if (!line->Items.empty()) {
            line->Width = LastRight(*line);
            newLine();
            line = &s.Lines.back();
        } else {
            line->Width = 0;
        }
        x = indent;
        item.Rect = {x, 0, x + item.Width, item.Height};
        line->Items.push_back(&item);
        x = item.Rect.Right;
        // Without automatic width or a maximum, a word too long for its line is left whole and
        // runs past the edge.
        if (in.AutoSizeWidth && in.MaxWidth > 0 && x > in.MaxWidth) {
            Cut(item, canvas, in.MaxWidth);
            x = item.Rect.Right;
        }
    }
    s.Lines.back().Width = x;
    int y = 0, widest = 0;
    for (TLine& line : s.Lines) {
        line.Height = line.Descent = 0;
        for (const TItem* item : line.Items) {
            line.Height = std::max(line.Height, item->Height);
            line.Descent = std::max(line.Descent, item->Descent);
        }
        // Lines without text, such as those between two breaks, or with tabs alone, take the
        // height of a space in the label's font.
        if (line.Height == 0)
            line.Height = defaultHeight;
        for (TItem* item : line.Items) {
            // Puts different sizes on one baseline. In a line of height 20 and descent 4 at y = 0,
            // an item of height 13 and descent 3 gets Bottom 19 and Top 6; its baseline, 19 - 3,
            // is the line's 16.
            item->Rect.Bottom = y + line.Height - line.Descent + item->Descent;
            item->Rect.Top = item->Rect.Bottom - item->Height;
        }
        y += line.Height;
        widest = std::max(widest, line.Width);
    }
    if (FAutoSizeWidth && widest != width()) {
        resize(FMaxWidth > 0 && FMaxWidth < widest ? FMaxWidth : widest, height());
        if (OnWidthChanged)
            OnWidthChanged();
    }
    if (y != height()) {
        resize(width(), y);
        if (FAutoSizeHeight)
            FTextHeight = y;
        if (OnHeightChanged)
            OnHeightChanged();
    }
    // Taken after the resizing, so that WidthChanged does not mistake the label's own new width
    // for a change from outside.
    FLaidOutWidth = width();
    for (TLine& line : s.Lines) {
        // For a line of 60 in a label of 100, right alignment shifts by 40 and centring by 20.
        const int free = width() - line.Width;
        const int offset = FTextAlignment == taRightJustify ? free
                           : FTextAlignment == taCenter     ? free / 2
                                                            : 0;
        for (TItem* item : line.Items) {
            item->Rect.Left += offset;
            item->Rect.Right += offset;
        }
    }
    FHits.ResetRects();
    // A link gets a rectangle for each of its items, so one that wraps can be hit on both lines.
    for (const TLine& line : s.Lines)
        for (const TItem* item : line.Items)
            if (item->Link > 0 && !item->Shown.isEmpty())
                FHits.Place(item->Rect, item->Link);
}

std::vector<TPlacedText> TJaqoLabel::PlacedTexts() const {
    std::vector<TPlacedText> placed;
    for (const TLine& line : FState->Lines)
        for (const TItem* item : line.Items) {
            // Tabs are in the lines to take up room but have no text to draw.
            if (item->Shown.isEmpty())
                continue;
            placed.push_back({item->Shown, item->Rect,
                              ItemFont(item->Link, item->Color, item->Style, item->Size), item->Background,
                              item->Link});
        }
    return placed;
}

void TJaqoLabel::paintEvent(QPaintEvent*) {
    TState& s = *FState;
    // The lines may be half built or point at freed items at this moment.
    if (s.RebuildRunning || s.LayoutRunning)
        return;
    if (s.LayoutPending) {
        // Cleared first, because the resizing in Layout may set it again. The layout also comes
        // before the painter opens, so the background is filled at the new size.
        s.LayoutPending = false;
        Layout();
    }
    QPainter painter(this);
    TCanvas canvas(painter);
    if (OnPaintBackground) {
        OnPaintBackground(this, canvas, width(), height());
    } else {
        canvas.Brush.Color = FColor;
        canvas.FillRect({0, 0, width(), height()});
    }
    for (TPlacedText& piece : PlacedTexts()) {
        // clNone marks text without a background of its own; a clear brush lets what is painted
        // beneath show through.
        canvas.Brush.Style = piece.Background == clNone ? bsClear : bsSolid;
        canvas.Brush.Color = piece.Background;
        canvas.Font = piece.Font;
        // DT_NOPREFIX draws an ampersand as itself instead of underlining the next letter.
        canvas.DrawText(piece.Text, piece.Rect, DT_NOPREFIX | DT_SINGLELINE);
    }
}

void TJaqoLabel::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
    // Qt holds back the resize event of a hidden widget until it is shown, so the width is checked
    // directly. If the event has already come, the widths agree and this call does nothing.
    WidthChanged();
}

void TJaqoLabel::WidthChanged() {
    if (FState->LayoutRunning) {
        FState->LayoutPending = true;
        return;
    }
    // Line breaks depend on the width, so a change of height alone needs no layout.
    if (width() == FLaidOutWidth)
        return;
    Layout();
    update();
    if (OnWidthChanged)
        OnWidthChanged();
}

void TJaqoLabel::resizeEvent(QResizeEvent*) {
    WidthChanged();
}

std::string TJaqoLabel::LinkText(int link) const {
    const TLink* found = FState->FindLink(link);
    if (!found)
        return {};
    // A link without a target answers with its display text; an unknown number gives an empty
    // string.
    return found->Target.empty() ? FromQString(found->DisplayText) : found->Target;
}

} // namespace qelm
