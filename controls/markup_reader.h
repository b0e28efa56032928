#pragma once
// The small HTML-like markup of the rich-text labels: the caption is read one
// token at a time; malformed tags fall back to plain text and never fail.
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include <QString>

namespace qelm {

enum TMarkupTokenKind {
    mtWord,
    mtSpace,
    mtBoldOn,
    mtBoldOff,
    mtItalicOn,
    mtItalicOff,
    mtUnderlineOn,
    mtUnderlineOff,
    mtStrikeOn,
    mtStrikeOff,
    mtColor,
    mtColorEnd,
    mtBackColor,
    mtBackColorEnd,
    mtSize,
    mtSizeEnd,
    mtLink,
    mtLinkEnd,
    mtBreak,
    mtTab,
    mtIndentTab,
    mtDigitSpace,
};

struct TToken {
    TMarkupTokenKind Kind = mtWord;
    QString Text;  // a word, a white-space run or a link target
    int Value = 0; // colour, size or tab position
};

// The two dialects: the markup label's full one and the hint label's smaller one.
struct TMarkupGrammar {
    // Line feed and carriage return are white space; a run keeps its blanks.
    bool LineBreaksAreBlank = true;
    // Blanks may stand between all parts of a tag, not only after "<".
    bool BlanksInsideTags = false;
    // "<<b>" reads as "<b>".
    bool SkipRepeatedLess = true;
    // <fc:>, <bc:>, <fs:>, <tf:>, <dsp>, <a:T> and <t> without a value.
    bool FullTagSet = true;
    // clbrown, clorange and clpink are known colour names.
    bool ExtraColorNames = true;

    static TMarkupGrammar MarkupLabel() { return {}; }
    static TMarkupGrammar HintLabel() { return {false, true, false, false, false}; }
};

// Reads the next token of text from position (0-based, advanced past it); false at the end.
bool NextMarkupToken(const QString& text, int& position, TToken& token,
                     const TMarkupGrammar& grammar = TMarkupGrammar::MarkupLabel());

// Applies a bold, italic, underline or strike-out tag to style; false for other tokens.
bool ApplyStyleTag(const TToken& token, TFontStyles& style);

// Replaces the character entities (&amp;, &lt;, ...) of a word.
QString DecodeEntities(const QString& text);

} // namespace qelm
