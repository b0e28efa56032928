/*
 * Splits label text into blanks, words and tags. NextMarkupToken moves the caller's position on by
 * one token per call and hands each "<" to TTagReader, which grows the name letter by letter while
 * an allowed entry of TagForms still begins with it, and reads a value after a colon. The
 * grammar's flags choose the tag set and the handling of blanks. What fails as a tag becomes part
 * of a word or is dropped, depending on where it failed. ApplyStyleTag and DecodeEntities are
 * separate steps for the caller.
 */
#include "controls/markup_reader.h"
#include <array>
#include <cstring>
#include <optional>

namespace qelm {

namespace {

enum TValueKind { vkNone, vkColor, vkSize, vkTab, vkTarget };

// A row marked FullOnly takes part only under a grammar with FullTagSet; otherwise its name fails
// like an unknown one.
struct TTagForm {
    const char* Name; // a value follows a name that ends in ':'
    TMarkupTokenKind Kind;
    TValueKind Value;
    bool FullOnly;
};

// The order of rows does not matter, since Form compares whole names. A colon may stand only at
// the end of a name, because ReadName looks the form up as soon as it has accepted one.
constexpr std::array<TTagForm, 24> TagForms{{
    {"b", mtBoldOn, vkNone, false},      {"/b", mtBoldOff, vkNone, false},
    {"i", mtItalicOn, vkNone, false},    {"/i", mtItalicOff, vkNone, false},
    {"u", mtUnderlineOn, vkNone, false}, {"/u", mtUnderlineOff, vkNone, false},
    {"s", mtStrikeOn, vkNone, false},    {"/s", mtStrikeOff, vkNone, false},
    {"c:", mtColor, vkColor, false},     {"fc:", mtColor, vkColor, true},
    {"/c", mtColorEnd, vkNone, false},   {"/fc", mtColorEnd, vkNone, true},
    {"bc:", mtBackColor, vkColor, true}, {"/bc", mtBackColorEnd, vkNone, true},
    {"fs:", mtSize, vkSize, true},       {"/fs", mtSizeEnd, vkNone, true},
    {"a", mtLink, vkNone, false},        {"a:", mtLink, vkTarget, true},
    {"/a", mtLinkEnd, vkNone, false},    {"br", mtBreak, vkNone, false},
    {"t", mtTab, vkNone, true},          {"t:", mtTab, vkTab, false},
    {"tf:", mtIndentTab, vkTab, true},   {"dsp", mtDigitSpace, vkNone, true},
}};

struct TColorName {
    const char* Name;
    TColor Value;
    bool Extra;
};

// The lowest byte is red and the highest blue, as clred and clblue show. Names marked Extra need
// the grammar's ExtraColorNames.
constexpr std::array<TColorName, 26> ColorNames{{
    {"clblack", 0x000000, false}, {"clmaroon", 0x000080, false},     {"clgreen", 0x008000, false},
    {"clolive", 0x008080, false}, {"clnavy", 0x800000, false},       {"clpurple", 0x800080, false},
    {"clteal", 0x808000, false},  {"clgray", 0x808080, false},       {"clsilver", 0xC0C0C0, false},
    {"clred", 0x0000FF, false},   {"cllime", 0x00FF00, false},       {"clyellow", 0x00FFFF, false},
    {"clblue", 0xFF0000, false},  {"clfuchsia", 0xFF00FF, false},    {"clmagenta", 0xFF00FF, false},
    {"claqua", 0xFFFF00, false},  {"clltgray", 0xC0C0C0, false},     {"cldkgray", 0x808080, false},
    {"clwhite", 0xFFFFFF, false}, {"clmoneygreen", 0xC0DCC0, false}, {"clskyblue", 0xF0CAA6, false},
    {"clcream", 0xF0FBFF, false}, {"clmedgray", 0xA4A0A0, false},    {"clbrown", 0x17335C, true},
    {"clorange", 0x008CFF, true}, {"clpink", 0x9314FF, true},
}};

// The failures differ in what becomes of the text: trFailFirst means no letter of a name matched,
// trFailLater that the tag broke off after one, and trConvertFail that the tag was complete but
// its value was not accepted.
enum TTagResult { trTag, trFailFirst, trFailLater, trConvertFail };

bool IsAsciiLetter(QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(QChar c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(QChar c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

class TTagReader {
public:
    TTagReader(const QString& text, const TMarkupGrammar& grammar)
        : FText(text), FGrammar(grammar), FLength(int(text.size())) {}

    // The end of the text is not blank, so loops that skip blanks stop there.
    bool IsBlank(int i) const {
        if (i >= FLength)
            return false;
        const QChar c = FText[i];
        return c == ' ' || c == '\t' || (FGrammar.LineBreaksAreBlank && (c == '\n' || c == '\r'));
    }

    // Reads the tag whose "<" stands at start; end is past its ">" or where it failed.
    TTagResult Read(int start, int& end, TToken& token) {
        FPos = start + 1;
        SkipBlanks();
        // With this flag a row of "<" counts as one, so "<<b>" is still the bold tag.
        while (FGrammar.SkipRepeatedLess && FPos < FLength && FText[FPos] == '<') {
            ++FPos;
            SkipBlanks();
        }
        std::string name;
        if (FPos < FLength && FText[FPos] == '/') {
            name = "/";
            ++FPos;
            SkipBlanks();
        }
        end = FPos;
        if (FPos >= FLength || !Extends(name, FText[FPos]))
            return trFailFirst;
        name += NameChar(name, FText[FPos++]);
        const TTagResult result = ReadName(name, token);
        end = FPos;
        return result;
    }

private:
    void SkipBlanks() {
        while (IsBlank(FPos))
            ++FPos;
    }

    void SkipBlanksInside() {
        if (FGrammar.BlanksInsideTags)
            SkipBlanks();
    }

    // The f of "<tf:" must be lower case; every other letter matches either case.
    static char NameChar(const std::string& name, QChar c) {
        const char a = char(c.unicode());
        // The cast keeps only the low byte, so Extends first makes sure that c is an ASCII letter
        // or a colon. After "t" the character is kept as it is, so an upper-case F matches no
        // form.
        return name == "t" ? a : char(a >= 'A' && a <= 'Z' ? a + 32 : a);
    }

    const TTagForm* Form(const std::string& name) const {
        for (const TTagForm& form : TagForms)
            if (name == form.Name && (FGrammar.FullTagSet || !form.FullOnly))
                return &form;
        return nullptr;
    }

    // Tests whether name plus c still begins an allowed form: "b" may grow by r towards "br", but
    // not by x.
    bool Extends(const std::string& name, QChar c) const {
        if (!IsAsciiLetter(c) && c != ':')
            return false;
        const std::string longer = name + NameChar(name, c);
        for (const TTagForm& form : TagForms)
            if ((FGrammar.FullTagSet || !form.FullOnly) &&
                std::strncmp(form.Name, longer.c_str(), longer.size()) == 0)
                return true;
        return false;
    }

    TTagResult ReadName(std::string& name, TToken& token) {
        for (;;) {
            // With BlanksInsideTags, blanks are skipped even between the letters, so "b r" reads
            // as "br".
            SkipBlanksInside();
            if (FPos >= FLength)
                return trFailLater;
            const QChar c = FText[FPos];
            if (c == '>') {
                const TTagForm* form = Form(name);
                // A name that needs a value, such as "c:", has no form without its colon, so a
                // bare "c" fails here.
                if (!form || form->Value != vkNone)
                    return trFailLater;
                ++FPos;
                token = {form->Kind, {}, 0};
                return trTag;
            }
            // Reached only without BlanksInsideTags, as the blanks are otherwise already skipped.
            if (IsBlank(FPos)) {
                // One blank may follow a name, but only a value may stand before it.
                ++FPos;
                return trFailLater;
            }
            if (!Extends(name, c))
                return trFailLater;
            name += NameChar(name, c);
            ++FPos;
            // The accepted colon completes the name, as colons stand only at the end of names in
            // TagForms, so Form finds an entry here.
            if (c == ':')
                return ReadValue(*Form(name), token);
        }
    }

    TTagResult ReadValue(const TTagForm& form, TToken& token) {
        SkipBlanksInside();
        token = {form.Kind, {}, 0};
        if (form.Value == vkTarget) {
            // The target is everything up to the next ">", blanks at its ends removed, so it
            // cannot contain that character. Without one the position goes to the end of the text.
            const int close = int(FText.indexOf('>', FPos));
            if (close < 0) {
                FPos = FLength;
                return trFailLater;
            }
            token.Text = FText.mid(FPos, close - FPos).trimmed();
            FPos = close + 1;
            return trTag;
        }
        const int start = FPos;
        // Colours may be hexadecimal under either tag set, tab values only under the full one, and
        // sizes never.
        const bool hexAllowed = form.Value == vkColor || (form.Value == vkTab && FGrammar.FullTagSet);
        if (FPos < FLength && FText[FPos] == '$' && hexAllowed) {
            ++FPos;
            while (FPos < FLength && IsHexDigit(FText[FPos]))
                ++FPos;
        } else if (FPos < FLength && IsDigit(FText[FPos])) {
            while (FPos < FLength && IsDigit(FText[FPos]))
                ++FPos;
        } else if (FPos < FLength && form.Value == vkColor && FText[FPos].toLower() == 'c') {
            while (FPos < FLength && IsAsciiLetter(FText[FPos]))
                ++FPos;
        } else {
            return trFailLater;
        }
        const QString value = FText.mid(start, FPos - start);
        // After the value any number of blanks may follow with BlanksInsideTags, otherwise at most
        // one.
        if (FGrammar.BlanksInsideTags)
            SkipBlanks();
        else if (IsBlank(FPos))
            ++FPos;
        if (FPos >= FLength || FText[FPos] != '>')
            return trFailLater;
        // The ">" is consumed before the conversion, so a tag with an unacceptable value is
        // dropped as a whole.
        ++FPos;
        const std::optional<int> converted = Convert(form.Value, value);
        if (!converted)
            return trConvertFail;
        token.Value = *converted;
        return trTag;
    }

    static std::optional<int> Number(const QString& digits, int maxDigits, int base) {
        // A lone "$" leaves no digits and ends here. The digit limit also keeps the number well
        // within the range of toLongLong.
        if (digits.isEmpty() || digits.size() > maxDigits)
            return std::nullopt;
        // Keeps 24 bits: the decimal 16777215 stays as it is, while 16777216 becomes 0.
        return int(digits.toLongLong(nullptr, base) & 0xFFFFFF);
    }

    std::optional<int> Convert(TValueKind kind, const QString& value) const {
        const bool hex = value.startsWith('$');
        switch (kind) {
        case vkColor:
            if (hex)
                return Number(value.mid(1), 6, 16);
            if (IsDigit(value[0]))
                return Number(value, 8, 10);
            for (const TColorName& c : ColorNames)
                if (value.toLower() == QLatin1String(c.Name) && (FGrammar.ExtraColorNames || !c.Extra))
                    return int(c.Value);
            return std::nullopt;
        case vkSize:
            return Number(value, 3, 10);
        // Only tab values arrive here, since targets return before the conversion. The full tag
        // set takes up to four digits of either base, the smaller one up to eight decimal digits.
        default:
            if (!FGrammar.FullTagSet)
                return Number(value, 8, 10);
            return hex ? Number(value.mid(1), 4, 16) : Number(value, 4, 10);
        }
    }

    // Both are references, so the text and the grammar must outlive the reader; NextMarkupToken
    // keeps it only for one call.
    const QString& FText;
    const TMarkupGrammar& FGrammar;
    int FLength;
    int FPos = 0;
};

// The run of word characters from i: up to white space or "<".
int WordEnd(const TTagReader& reader, const QString& text, int i) {
    while (i < int(text.size()) && !reader.IsBlank(i) && text[i] != '<')
        ++i;
    return i;
}

} // namespace

bool NextMarkupToken(const QString& text, int& position, TToken& token, const TMarkupGrammar& grammar) {
    TTagReader reader(text, grammar);
    const int length = int(text.size());
    // The loop goes round again only after a dropped tag, so false means that nothing but dropped
    // tags was left.
    while (position < length) {
        const int start = position;
        if (reader.IsBlank(position)) {
            token = {mtSpace, {}, 0};
            for (; reader.IsBlank(position); ++position)
                if (text[position] != '\r')
                    token.Text += text[position] == '\n' ? QChar(' ') : text[position];
            return true;
        }
        if (text[position] != '<') {
            position = WordEnd(reader, text, position);
            token = {mtWord, text.mid(start, position - start), 0};
            return true;
        }
        int end = 0;
        switch (reader.Read(start, end, token)) {
        case trTag:
            position = end;
            return true;
        case trConvertFail:
            position = end;
            continue;
        case trFailFirst:
            // "<" and the character after it open a word, whatever that character is.
            end = start + 1 < length && !reader.IsBlank(start + 1) ? start + 2 : start + 1;
            break;
        case trFailLater:
            // What the tag read so far starts the next word, or vanishes when no word follows.
            if (end >= length || reader.IsBlank(end) || text[end] == '<') {
                position = end;
                continue;
            }
        }
        position = WordEnd(reader, text, end);
        token = {mtWord, text.mid(start, position - start), 0};
        return true;
    }
    return false;
}

// Relies on the style kinds following each other as on and off pairs in the order of bits.
// mtItalicOff has offset 3, which selects bits[1] and, being odd, clears it. Other tokens return
// false and leave the style as it was.
bool ApplyStyleTag(const TToken& token, TFontStyles& style) {
    static constexpr TFontStyles bits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
    if (token.Kind < mtBoldOn || token.Kind > mtStrikeOff)
        return false;
    const int offset = token.Kind - mtBoldOn;
    const TFontStyles bit = bits[offset / 2];
    style = offset % 2 == 0 ? (style | bit) : (style & ~bit);
    return true;
}

// Works in one pass and does not read its output again, so "&amp;lt;" gives "&lt;" and not "<".
QString DecodeEntities(const QString& text) {
    static const std::array<std::pair<const char*, char16_t>, 11> entities{{
        {"amp", u'&'},
        {"bull", u'\u2022'},
        {"cent", u'\u00A2'},
        {"copy", u'\u00A9'},
        {"euro", u'\u20AC'},
        {"gt", u'>'},
        {"lt", u'<'},
        {"nbsp", u' '},
        {"ndash", u'\u2013'},
        {"reg", u'\u00AE'},
        {"trade", u'\u2122'},
    }};
    if (!text.contains('&'))
        return text;
    QString out;
    const int length = int(text.size());
    int i = 0;
    while (i < length) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        int j = i + 1;
        while (j < length && text[j] != ';' && text[j] != '&')
            ++j;
        // No semicolon follows, so the rest, ampersand included, is plain text.
        if (j >= length) {
            out += text.mid(i);
            break;
        }
        // Another ampersand comes first, so the text before it is copied and reading starts again
        // there: "&b&lt;" gives "&b<".
        if (text[j] == '&') {
            out += text.mid(i, j - i);
            i = j;
            continue;
        }
        const QString name = text.mid(i + 1, j - i - 1).toLower();
        // An unknown name stays as lower-case text without its ampersand and semicolon: "&Foo;"
        // gives "foo".
        QString replacement = name;
        for (const auto& [entity, character] : entities)
            if (name == QLatin1String(entity))
                replacement = QChar(character);
        out += replacement;
        i = j + 1;
    }
    return out;
}

} // namespace qelm
