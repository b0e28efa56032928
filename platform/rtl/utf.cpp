/*
 * Converts between UTF-8, UTF-16 and single code points. The conversion loops move on by the
 * length DecodeUtf8At reports and write UTF-8 through AppendUtf8. Broken input does not stop them:
 * each undecodable byte or lone surrogate becomes one U+FFFD.
 */
#include "platform/rtl/utf.h"

namespace qelm {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Length of the UTF-8 sequence a lead byte opens; 0 for a byte that cannot open one.
int Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only open two-byte forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool IsSurrogate(char32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}

// The smallest code point that needs a sequence of this length; shorter forms are broken.
char32_t SmallestOfLength(int length) {
    // The first two entries are filler that lets the length serve as the index.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return smallest[length];
}

} // namespace

// `pos` must be inside the text, as the lead byte is read unchecked. `length` is at least 1 on
// return, even on failure, so a caller's loop keeps advancing.
std::optional<char32_t> DecodeUtf8At(std::string_view text, std::size_t pos, int& length) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    length = Utf8SequenceLength(lead);
    if (length == 0 || pos + static_cast<std::size_t>(length) > text.size()) {
        length = 1;
        return std::nullopt;
    }
    if (length == 1)
        return lead;
    // The mask drops the length bits of the lead byte: for two bytes, 0x7F >> 2 is 0x1F and leaves
    // five bits.
    char32_t cp = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        // Skipping only the lead byte lets decoding resume at `next`, which may open a valid
        // character.
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The bytes E0 80 80 have the right shape but decode to 0, below the 0x800 that three bytes
    // require.
    if (cp < SmallestOfLength(length) || IsSurrogate(cp) || cp > 0x10FFFF) {
        length = 1;
        return std::nullopt;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || IsSurrogate(cp))
        cp = ReplacementCharacter;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC splits into 2, 0x02 and 0x2C, written as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    // Counts the bytes that are not continuations, without checking that sequences are complete.
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        int length = 1;
        const char32_t cp = DecodeUtf8At(text, pos, length).value_or(ReplacementCharacter);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        pos += static_cast<std::size_t>(length);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char16_t unit = text[pos];
        const bool pairFollows = pos + 1 < text.size() && text[pos + 1] >= 0xDC00 && text[pos + 1] <= 0xDFFF;
        if (unit >= 0xD800 && unit <= 0xDBFF && pairFollows) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[pos + 1]) - 0xDC00));
            // The second half is already used; read again, it would count as a lone surrogate.
            ++pos;
        } else {
            AppendUtf8(out, unit); // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

} // namespace qelm
