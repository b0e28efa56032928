/*
 * Turns a marked-up caption into words, wraps them into lines and paints them, keeping track of
 * where links lie. Rebuild parses the caption and lays it out; PlacedTexts lays it out again for
 * each paint, so the result follows the current width, fonts and hovered link. The lines point
 * into the word list, so after BuildWords they must not be used until Layout has run.
 */
#include "controls/xelt_x_label.h"
#include "controls/label_text.h"
#include "controls/markup_reader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QPainter>
#include <algorithm>

namespace qelm {

namespace {

// One piece of the caption: a word, a blank, a line break or a tab. Links are numbered from 1 and
// 0 means none.
struct TWordInfo {
    QString Text;
    TFontStyles Style = 0;
    int Link = 0;
    TColor Color = 0;
    bool Break = false;
    bool Tab = false;
    int TabWidth = 0;
    int Width = 0; // measured by the last layout

    bool IsBlank() const { return !Break && !Tab && Text.trimmed().isEmpty(); }
};

struct TLineInfo {
    // Not owned. Words holds its entries through unique_ptr, so these addresses survive growth of
    // that vector, but not its clearing.
    std::vector<TWordInfo*> Items;
    int Width = 0;
};

} // namespace

struct TXeltXLabel::TState {
    std::vector<std::unique_ptr<TWordInfo>> Words;
    std::vector<TLineInfo> Lines;
};

TXeltXLabel::TXeltXLabel(QWidget* owner)
    : TMarkupLabelBase(owner, TFont("Tahoma", 8, 0, clBlue), TFont("Tahoma", 8, fsBold | fsUnderline, clRed),
                       clWhite),
      FState(std::make_unique<TState>()) {
    resize(200, 13);
}

// Defined here because unique_ptr needs the complete TState to delete it.
TXeltXLabel::~TXeltXLabel() = default;

void TXeltXLabel::SetCaptionUTF8(const std::string& caption) {
    // A caption that is not valid UTF-8 is shown as empty.
    SetCaption(IsValidUtf8(caption) ? ToQString(caption) : QString());
}

std::string TXeltXLabel::CaptionUTF8() const {
    return FromQString(FCaption);
}

void TXeltXLabel::SetTextAlignment(TAlignment value) {
    FTextAlignment = value;
    update();
}

// Only asks for a repaint; the widget changes size when Layout next runs.
void TXeltXLabel::SetAutoSizeWidth(bool value) {
    FAutoSizeWidth = value;
    update();
}

void TXeltXLabel::SetAutoSizeHeight(bool value) {
    FAutoSizeHeight = value;
    update();
}

void TXeltXLabel::BuildWords() {
    auto& words = FState->Words;
    words.clear();
    // A stack, so that the end of a nested colour returns to the one around it. The font's colour
    // at the bottom is never popped, which keeps back() valid when there are more end tags than
    // starts.
    std::vector<TColor> colors{FFont.Color};
    TFontStyles style = FFont.Style;
    int links = 0;
    bool insideLink = false;
    auto add = [&](const QString& text) {
        auto word = std::make_unique<TWordInfo>();
        word->Text = text;
        word->Style = style;
        word->Link = insideLink ? links : 0;
        word->Color = colors.back();
        words.push_back(std::move(word));
        return words.back().get();
    };
    const TMarkupGrammar grammar = TMarkupGrammar::HintLabel();
    TToken token;
    int position = 0;
    while (NextMarkupToken(FCaption, position, token, grammar)) {
        // Style tags change the running style for the words that follow and make no entry
        // themselves.
        if (ApplyStyleTag(token, style))
            continue;
        switch (token.Kind) {
        case mtWord:
            add(token.Text);
            break;
        case mtSpace:
            add(QStringLiteral(" "));
            break;
        case mtColor:
            colors.push_back(TColor(token.Value));
            break;
        case mtColorEnd:
            if (colors.size() > 1)
                colors.pop_back();
            break;
        case mtLink:
            // Words of the first link get 1, those of the second 2. The counter is kept at the end
            // tag; insideLink alone makes the words after it plain.
            ++links;
            insideLink = true;
            break;
        case mtLinkEnd:
            insideLink = false;
            break;
        case mtBreak: {
            // The text only stands for the break in Entries; Layout starts a new line and never
            // places it. Link 0 keeps it out of LinkText when the break lies inside a link.
            TWordInfo* word = add(QStringLiteral("<br>"));
            word->Break = true;
            word->Link = 0;
            break;
        }
        case mtTab: {
            TWordInfo* word = add(QStringLiteral("<t>"));
            word->Tab = true;
            word->TabWidth = token.Value;
            word->Link = 0;
            break;
        }
        default:
            break; // the hint grammar yields no other tags
        }
    }
}

void TXeltXLabel::Rebuild() {
    BuildWords();
    auto& words = FState->Words;
    // Runs of blanks shrink to their first one. After an erase the index stays, because the next
    // entry has moved into its place. Breaks and tabs are not blank, so blanks on either side of
    // them are kept.
    for (std::size_t i = 1; i < words.size();)
        if (words[i]->IsBlank() && words[i - 1]->IsBlank())
            words.erase(words.begin() + std::ptrdiff_t(i));
        else
            ++i;
    FHits.Clear();
    for (const auto& word : words)
        if (word->Link > 0)
            FHits.Add(word->Link);
    if (!words.empty())
        Layout();
}

namespace {

TFont WordFont(const TWordInfo& word, const TFont& font, const TFont& normal, const TFont& hover,
               const TLinkHits& hits) {
    // Links use their own two fonts and ignore the colour and style tags around them. The hover
    // font may be wider, so hovering can change the wrapping.
    if (word.Link > 0)
        return hits.IsHovered(word.Link) ? hover : normal;
    TFont f = font;
    f.Color = word.Color;
    f.Style = word.Style;
    return f;
}

} // namespace

// Fills lines from left to right, with x as the width used so far. At a width of 100, a word of
// 60, a blank of 4 and a word of 50 reach 114, so the first line gives up its blank, closes at 60,
// and the last word starts the next line at 0. With automatic width nothing wraps and only breaks
// start new lines.
void TXeltXLabel::Layout() {
    TState& s = *FState;
    s.Lines.assign(1, TLineInfo{});
    TCanvas& canvas = MeasuringCanvas();
    canvas.Font = FFont;
    int x = 0;
    // A line that overflows loses its trailing blank and gives way to a new one.
    auto breakLine = [&] {
        TLineInfo& line = s.Lines.back();
        if (!line.Items.empty() && line.Items.back()->IsBlank()) {
            x -= line.Items.back()->Width;
            line.Items.pop_back();
        }
        line.Width = x;
        s.Lines.emplace_back();
        x = 0;
    };
    for (const auto& owned : s.Words) {
        TWordInfo& word = *owned;
        if (word.Break) {
            s.Lines.back().Width = x;
            s.Lines.emplace_back();
            x = 0;
            continue;
        }
        if (word.Tab) {
            word.Width = word.TabWidth;
            if (x + word.TabWidth > width() && !FAutoSizeWidth)
                breakLine();
            s.Lines.back().Items.push_back(&word);
            x += word.TabWidth;
            continue;
        }
        canvas.Font = WordFont(word, FFont, FLinkFontNormal, FLinkFontHover, FHits);
        // Blanks at the start of a line are dropped.
        if (word.IsBlank() && x == 0)
            continue;
        word.Width = MeasureSingleLine(canvas, word.Text).width();
        // Words are not split; one wider than the widget gets a fresh line and runs past the edge.
        if (x + word.Width > width() && !FAutoSizeWidth) {
            breakLine();
            // The blank that overflowed has done its work as the break and must not indent the new
            // line.
            if (word.IsBlank())
                continue;
        }
        s.Lines.back().Items.push_back(&word);
        x += word.Width;
    }
    s.Lines.back().Width = x;
    if (FAutoSizeWidth) {
        // Starts at 1 so that an empty caption doesn't shrink the widget to nothing.
        int widest = 1;
        for (const TLineInfo& line : s.Lines)
            widest = std::max(widest, line.Width);
        resize(widest, height());
    }
    if (FAutoSizeHeight)
        resize(width(), std::max(1, MeasureSingleLine(canvas, " ").height() * int(s.Lines.size())));
}

std::vector<TPlacedText> TXeltXLabel::PlacedTexts() {
    TState& s = *FState;
    // Brings line widths and sizes up to date before the link rectangles are set anew, so mouse
    // hits match what is painted.
    Layout();
    std::vector<TPlacedText> placed;
    FHits.ResetRects();
    TCanvas& canvas = MeasuringCanvas();
    canvas.Font = FFont;
    int y = 0;
    for (const TLineInfo& line : s.Lines) {
        const int free = width() - line.Width;
        // With a width of 200 and a line of 150, free is 50: right alignment starts at 50, centred
        // at 25, left at 0.
        int x = FTextAlignment == taRightJustify ? free : FTextAlignment == taCenter ? free / 2 : 0;
        for (const TWordInfo* word : line.Items) {
            if (word->Tab) {
                x += word->TabWidth;
                continue;
            }
            canvas.Font = WordFont(*word, FFont, FLinkFontNormal, FLinkFontHover, FHits);
            const QSize size = MeasureSingleLine(canvas, word->Text);
            const TRect r{x, y, x + size.width(), y + size.height()};
            placed.push_back({word->Text, r, canvas.Font, clNone, word->Link});
            if (word->Link > 0)
                FHits.Place(r, word->Link);
            x = r.Right;
        }
        y += MeasureSingleLine(canvas, " ").height();
    }
    return placed;
}

std::vector<std::string> TXeltXLabel::Entries() const {
    std::vector<std::string> entries;
    for (const auto& word : FState->Words)
        entries.push_back(FromQString(word->Text));
    return entries;
}

void TXeltXLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    canvas.Brush.Color = FColor;
    canvas.FillRect({0, 0, width(), height()});
    // Cleared after the background is filled, so the texts are drawn without boxes of their own.
    canvas.Brush.Style = bsClear;
    for (TPlacedText& piece : PlacedTexts()) {
        canvas.Font = piece.Font;
        canvas.DrawText(piece.Text, piece.Rect, DT_NOPREFIX | DT_SINGLELINE);
    }
}

// Blanks inside a link carry its number too, so the words come back with their spaces. A number
// above the last link's gives an empty string.
std::string TXeltXLabel::LinkText(int link) const {
    QString text;
    for (const auto& word : FState->Words)
        if (word->Link == link)
            text += word->Text;
    return FromQString(text);
}

} // namespace qelm
