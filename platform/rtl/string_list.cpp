/*
 * Splits delimited text into parts, joins parts back, and compares lines for the string list. The
 * parser walks the text with a single position that its helpers advance by reference. The joiner
 * quotes a part when a character in it would otherwise end or split it.
 */
#include "platform/rtl/string_list.h"

#include "platform/rtl/strings.h"

namespace qelm {

namespace {

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The quoted part starting at `pos` (on the opening quote); `pos` ends after the closing quote,
// or at the end of the text when there is none.
std::string ExtractQuoted(std::string_view text, std::size_t& pos, char quoteChar) {
    std::string part;
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] == quoteChar) {
            // A doubled quote is data and the scan goes on; a single one closes the part, so
            // "a""b" in quotes yields a"b.
            if (pos + 1 < text.size() && text[pos + 1] == quoteChar) {
                part += quoteChar;
                ++pos;
                continue;
            }
            ++pos;
            break;
        }
        part += text[pos];
    }
    return part;
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
}

bool NeedsQuotes(std::string_view part, char delimiter, char quoteChar) {
    for (char c : part) {
        if (IsBlank(c) || c == quoteChar || c == delimiter)
            return true;
    }
    return false;
}

std::string Quoted(std::string_view part, char quoteChar) {
    std::string out(1, quoteChar);
    for (char c : part) {
        out += c;
        if (c == quoteChar)
            out += c;
    }
    out += quoteChar;
    return out;
}

} // namespace

std::vector<std::string> ParseDelimitedText(std::string_view text, char delimiter, char quoteChar) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    std::vector<std::string> parts;
    std::size_t pos = 0;
    SkipBlanks(text, pos);
    while (pos < text.size()) {
        if (text[pos] == quoteChar) {
            parts.push_back(ExtractQuoted(text, pos, quoteChar));
        } else {
            // The part may be empty: in "a,,b" the second part starts on a delimiter, so nothing
            // is taken. The delimiter step below then moves `pos` on, which keeps the loop from
            // standing still.
            const std::size_t start = pos;
            while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != delimiter)
                ++pos;
            parts.emplace_back(text.substr(start, pos - start));
        }
        SkipBlanks(text, pos);
        if (pos < text.size() && text[pos] == delimiter) {
            // Moving past a final delimiter ends the loop, so the empty part after it has to be
            // added here: "a," gives "a" and "".
            if (pos + 1 == text.size())
                parts.emplace_back();
            ++pos;
            SkipBlanks(text, pos);
        }
    }
    return parts;
}

std::string JoinDelimitedText(const std::vector<std::string_view>& parts, char delimiter, char quoteChar) {
    // Joined plainly, one empty part would give the same empty text as no parts at all.
    if (parts.size() == 1 && parts.front().empty())
        return std::string(2, quoteChar);
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += delimiter;
        out +=
            NeedsQuotes(parts[i], delimiter, quoteChar) ? Quoted(parts[i], quoteChar) : std::string(parts[i]);
    }
    return out;
}

int CompareListStrings(std::string_view a, std::string_view b, bool caseSensitive) {
    // CompareText may return any byte difference, so callers can rely on the sign only.
    return caseSensitive ? CompareStr(a, b) : CompareText(a, b);
}

} // namespace qelm
