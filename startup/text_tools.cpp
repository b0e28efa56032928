/*
 * Builds changed copies of UTF-8 text for captions, padded and grouped numbers, file names and
 * person names, and splits or checks lists and e-mail addresses. The work goes mainly byte by
 * byte, with Utf8Length where characters must be counted instead. CapitalizeName and IsValidEmail
 * carry state from one byte to the next, the latter by feeding each byte to NextEmailState. That
 * state lives in local variables, so calls do not affect each other.
 */
#include "startup/text_tools.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/utf.h"

#include <algorithm>
#include <array>
#include <langinfo.h>
#include <locale.h>

namespace qelm {

namespace {

// The unsigned comparison counts the bytes of multi-byte UTF-8 characters (0x80 and up) as
// letters, so an umlaut does not end a word. Blanks, digits, hyphens and apostrophes lie below 'A'
// and do.
bool IsNameLetter(char c) {
    return static_cast<unsigned char>(c) >= 'A';
}

// A previous word whose capital goes again once another word follows it.
bool IsLoweredParticle(const std::string& word) {
    static constexpr std::array<std::string_view, 12> particles{"Von", "Vom", "Und", "Zum", "Zur", "Van",
                                                                "Den", "Der", "Of",  "De",  "Du",  "Af"};
    // Exempt from the single-letter rule below; otherwise the B of "O'Brien" would lower the O.
    if (word == "O")
        return false;
    return Utf8Length(word) == 1 || std::find(particles.begin(), particles.end(), word) != particles.end();
}

bool IsAsciiLetterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAtomCharacter(unsigned char c) {
    static constexpr std::string_view others = "!#$%&'*+-=?^_`{|}~";
    // Bytes of non-ASCII characters pass in the local part, whereas the domain states accept ASCII
    // letters and digits only.
    return c >= 0x80 || IsAsciiLetterOrDigit(c) ||
           others.find(static_cast<char>(c)) != std::string_view::npos;
}

enum class TEmailState {
    LocalStart,
    Atom,
    Quoted,
    QuotedEscape,
    AfterQuote,
    LabelStart,
    Label,
    Hyphen,
    Invalid
};

TEmailState NextEmailState(TEmailState state, unsigned char c) {
    using S = TEmailState;
    switch (state) {
    case S::LocalStart:
        return IsAtomCharacter(c) ? S::Atom : (c == '"' ? S::Quoted : S::Invalid);
    case S::Atom:
        return c == '@' ? S::LabelStart
                        : (c == '.' ? S::LocalStart : (IsAtomCharacter(c) ? S::Atom : S::Invalid));
    case S::Quoted:
        // Inside quotes a blank, a dot or an "@" is ordinary text; a backslash makes the next byte
        // ordinary too, even a quote.
        return c == '\r' ? S::Invalid
                         : (c == '"' ? S::AfterQuote : (c == '\\' ? S::QuotedEscape : S::Quoted));
    case S::QuotedEscape:
        return S::Quoted;
    case S::AfterQuote:
        return c == '@' ? S::LabelStart : (c == '.' ? S::LocalStart : S::Invalid);
    case S::LabelStart:
        return IsAsciiLetterOrDigit(c) ? S::Label : S::Invalid;
    case S::Label:
    case S::Hyphen:
        if (IsAsciiLetterOrDigit(c))
            return S::Label;
        if (c == '-')
            return S::Hyphen;
        // Hyphen differs from Label only here and at the end of the text: a label may not end in a
        // hyphen, so "a@b-.de" fails while "a@b--c.de" passes.
        return (c == '.' && state == S::Label) ? S::LabelStart : S::Invalid;
    case S::Invalid:
        break;
    }
    return S::Invalid;
}

} // namespace

std::string ReplaceAllText(std::string_view sought, std::string_view replacement, std::string_view text) {
    // An empty text is found at every position without moving on, so the loop below would never
    // end.
    if (sought.empty())
        return std::string(text);
    std::string out;
    std::size_t pos = 0;
    // The search goes on behind the match in the source and never looks at the replacement, so
    // turning "&" into "&&" ends.
    for (std::size_t found; (found = text.find(sought, pos)) != std::string_view::npos;
         pos = found + sought.size()) {
        out.append(text.substr(pos, found - pos));
        out.append(replacement);
    }
    out.append(text.substr(pos));
    return out;
}

std::string RemoveAmpersands(std::string_view text) {
    return ReplaceAllText("&", "", text);
}

std::string StripAccelerators(std::string_view text) {
    return RemoveAmpersands(text);
}

std::string DoubleAmpersands(std::string_view text) {
    return ReplaceAllText("&", "&&", text);
}

std::string StripLeadingZeros(std::string_view text) {
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(text.substr(first));
}

std::string PadRight(std::string_view text, int length) {
    std::string out(text);
    const std::size_t count = Utf8Length(text);
    // Counts characters, not bytes, so names with umlauts line up. The test for a positive length
    // comes first because a negative one would become huge in the cast.
    if (length > 0 && count < static_cast<std::size_t>(length))
        out.append(static_cast<std::size_t>(length) - count, ' ');
    return out;
}

std::string IntToStrPadded(int width, char fill, std::int64_t value) {
    std::string out = IntToStr(value);
    if (width > 0 && out.size() < static_cast<std::size_t>(width))
        out.insert(0, static_cast<std::size_t>(width) - out.size(), fill);
    return out;
}

std::string IntToStrGrouped(std::int64_t value) {
    return IntToStrGrouped(value, ThousandSeparator());
}

std::string IntToStrGrouped(std::int64_t value, std::string_view separator) {
    const std::string digits = IntToStr(value);
    const std::size_t first = value < 0 ? 1 : 0;
    std::string out = digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); ++i) {
        // A separator goes before a digit when a multiple of three digits remains, but not before
        // the first: -123456 gives "-123,456", not "-,123,456".
        if (i > first && (digits.size() - i) % 3 == 0)
            out.append(separator);
        out += digits[i];
    }
    return out;
}

namespace {

// A numeric item of the user's locale, or the fallback when the locale has none.
std::string LocaleNumericItem(nl_item item, const char* fallback) {
    // A locale object of its own leaves the process-wide locale untouched. The item is copied into
    // a string before freelocale, since its text may belong to that object. If the object cannot
    // be made, the fallback is used.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    std::string value = user ? nl_langinfo_l(item, user) : "";
    if (user)
        freelocale(user);
    return value.empty() ? fallback : value;
}

} // namespace

std::string ThousandSeparator() {
    return LocaleNumericItem(THOUSEP, ",");
}

std::string DecimalSeparator() {
    return LocaleNumericItem(RADIXCHAR, ".");
}

std::string SafeFileName(std::string_view text) {
    static constexpr std::string_view unsafe = "\\/:*?\"<>|";
    static constexpr std::string_view substitutes = "-%+__=$#!";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto uc = static_cast<unsigned char>(c);
        if (uc < 0x20 || uc == 0x7F)
            continue;
        // The two tables are paired by position, so they must keep the same length and order.
        const std::size_t index = unsafe.find(c);
        out += index == std::string_view::npos ? c : substitutes[index];
    }
    // Done after the loop because removing control characters can itself produce these names, as
    // with two dots around a tab. Text made only of control characters gives an empty name.
    if (out == "." || out == "..")
        std::replace(out.begin(), out.end(), '.', '_');
    return out;
}

std::string CapitalizeName(std::string_view text) {
    const std::string lowered = Trim(AnsiLowerCase(text));
    std::string out;
    std::string word;
    std::string previousWord;
    std::size_t previousStart = 0;
    std::size_t wordStart = 0;
    // Remembers the finished word and where it starts in the output, so that it can still be
    // lowered later. Runs of separators keep the last real word.
    auto endWord = [&] {
        if (!word.empty()) {
            previousWord = word;
            previousStart = wordStart;
        }
        word.clear();
    };
    for (char c : lowered) {
        if (!IsNameLetter(c)) {
            endWord();
            out += c;
            continue;
        }
        if (word.empty()) {
            // A particle is lowered only when the next word begins: in "hans von der heide" the d
            // of "der" lowers "Von" and the h of "heide" lowers "Der". A particle at the end of
            // the name keeps its capital.
            if (!previousWord.empty() && IsLoweredParticle(previousWord))
                out[previousStart] =
                    static_cast<char>(AsciiLower(static_cast<std::uint8_t>(out[previousStart])));
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            wordStart = out.size();
        }
        out += c;
        word += c;
        // Ending the word early makes the next letter start a new one, hence "McDonald".
        if (word == "Mc" || word == "Mac")
            endWord();
    }
    return out;
}

std::string CapitalizeAuthorityName(std::string_view text) {
    std::string name = CapitalizeName(text);
    static constexpr std::string_view tuev = "T\xC3\xBCv";
    // Both comparisons rely on the spelling that CapitalizeName produces, so they must follow it.
    if (name == "Dvla")
        return "DVLA";
    if (name.starts_with(tuev))
        name.replace(0, tuev.size(), "T\xC3\x9CV");
    return name;
}

std::string TextBeforeParenthesis(std::string_view text) {
    const std::size_t parenthesis = text.find('(');
    return parenthesis == std::string_view::npos ? std::string(text) : Trim(text.substr(0, parenthesis));
}

std::vector<std::string> SplitAt(char separator, std::string_view text) {
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    for (std::size_t pos = 0;;) {
        // With no further separator this is the end of the text. A trailing separator still yields
        // a last empty piece: "a,,b," gives "a", "", "b" and "".
        const std::size_t next = std::min(text.find(separator, pos), text.size());
        parts.emplace_back(text.substr(pos, next - pos));
        if (next == text.size())
            return parts;
        pos = next + 1;
    }
}

void ParseIntList(std::vector<int>& list, std::string_view text) {
    list.clear();
    for (const std::string& part : SplitAt(',', text)) {
        // Zero doubles as the mark of a part that is no number, so "3, x,0,7" gives 3 and 7.
        const int value = StrToIntDef(Trim(part), 0);
        if (value > 0)
            list.push_back(value);
    }
}

bool IsValidEmail(std::string_view text) {
    TEmailState state = TEmailState::LocalStart;
    int labels = 0;
    for (char c : text) {
        state = NextEmailState(state, static_cast<unsigned char>(c));
        if (state == TEmailState::Invalid)
            return false;
        if (state == TEmailState::LabelStart)
            ++labels;
    }
    return state == TEmailState::Label && labels >= 2;
}

std::uint8_t AsciiLower(std::uint8_t c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<std::uint8_t>(c - 'A' + 'a') : c;
}

} // namespace qelm
