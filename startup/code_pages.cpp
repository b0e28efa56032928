/*
 * Converts texts between single-byte code pages and UTF-8 through iconv. A code page number is
 * first turned into an iconv charset name, then a converter opened for that one call runs over the
 * text and puts a replacement wherever the input does not convert. The UTF-16 functions take the
 * way through UTF-8, so all conversions share the same error handling. An unknown charset gives an
 * empty text, which callers cannot tell from an empty input.
 */
#include "startup/code_pages.h"

#include "platform/rtl/utf.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <optional>

namespace qelm {

namespace {

// The ISO 8859 pages are numbered from 28591, so 28605 gives "ISO-8859-15". Other positive numbers
// become "CP<n>" unchecked; whether the system knows the name shows only when the converter is
// opened.
std::optional<std::string> IconvName(int codePage) {
    if (codePage >= 28591 && codePage <= 28606)
        return "ISO-8859-" + std::to_string(codePage - 28590);
    switch (codePage) {
    case 20866:
        return "KOI8-R";
    case 21866:
        return "KOI8-U";
    case 65001:
        return "UTF-8";
    default:
        if (codePage > 0)
            return "CP" + std::to_string(codePage);
        return std::nullopt;
    }
}

// One iconv descriptor for the length of a conversion.
class TIconv {
public:
    TIconv(const std::string& to, const std::string& from) : FHandle(iconv_open(to.c_str(), from.c_str())) {}
    ~TIconv() {
        if (Valid())
            iconv_close(FHandle);
    }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    // iconv_open reports failure as (iconv_t)-1, not as null.
    bool Valid() const { return FHandle != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`; where a unit does not convert, `replacement` stands for it and the
    // conversion goes on after `skip(rest)` bytes.
    template <class TSkip>
    std::string Convert(std::string_view in, std::string_view replacement, TSkip skip) {
        std::string out;
        char buffer[256];
        auto* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(FHandle, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            // E2BIG only means that the buffer is full: what it holds has been appended, and the
            // next round goes on from inPtr. Other errors leave inPtr at the unit that failed.
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                out += replacement;
                const std::size_t step = std::min(inLeft, skip(std::string_view(inPtr, inLeft)));
                inPtr += step;
                inLeft -= step;
                // Puts the descriptor back into its initial state, so that the failed unit does
                // not affect what follows.
                iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t FHandle;
};

std::size_t OneByte(std::string_view) {
    return 1;
}

// Skips a whole UTF-8 character, so a three-byte one without a match gives one "?" and not three.
std::size_t OneCodePoint(std::string_view rest) {
    int length = 1;
    DecodeUtf8At(rest, 0, length);
    return static_cast<std::size_t>(length);
}

std::string DecodeFrom(std::string_view text, const std::string& charset) {
    if (text.empty())
        return {};
    TIconv converter("UTF-8", charset);
    if (!converter.Valid())
        return {};
    return converter.Convert(text, "\xEF\xBF\xBD", OneByte);
}

// There is no part 12 in ISO 8859; it falls back to code page 1252 like any other unknown number.
std::optional<int> Iso8859Part(int codePageByte) {
    if (codePageByte >= 1 && codePageByte <= 16 && codePageByte != 12)
        return codePageByte;
    return std::nullopt;
}

} // namespace

int CharsetToCodePage(int charset) {
    switch (charset) {
    case 2:
        return 1250;
    case 3:
    case 9:
        return 1254;
    case 4:
    case 10:
    case 13:
        return 1257;
    case 5:
        return 1251;
    case 6:
        return 1256;
    case 7:
        return 1253;
    case 8:
        return 1255;
    case 11:
        return 874;
    default:
        return 1252;
    }
}

std::string TachoTextToUtf8(std::string_view text, int codePageByte) {
    // Without a zero byte find gives npos, and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    // Every ISO 8859 part and code page 1252 keep ASCII as it is: most texts need no converter.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text);
    // With part 5 the byte 0xB0 is the Cyrillic capital A; read as code page 1252 it would be a
    // degree sign.
    if (const auto part = Iso8859Part(codePageByte))
        return DecodeFrom(text, "ISO-8859-" + std::to_string(*part));
    return AnsiToUtf8CP(text, 1252);
}

std::string AnsiToUtf8CP(std::string_view text, int codePage) {
    const auto charset = IconvName(codePage);
    return charset ? DecodeFrom(text, *charset) : std::string();
}

std::string Utf8ToAnsiCP(std::string_view text, int codePage) {
    const auto charset = IconvName(codePage);
    if (!charset || text.empty())
        return {};
    // Transliteration gives the close matches that Windows' best-fit tables give ("ł" as "l").
    TIconv converter(*charset + "//TRANSLIT", "UTF-8");
    if (!converter.Valid())
        return {};
    return converter.Convert(text, "?", OneCodePoint);
}

std::u16string AnsiToWideCP(std::string_view text, int codePage) {
    return Utf8ToUtf16(AnsiToUtf8CP(text, codePage));
}

std::string WideToAnsiCP(std::u16string_view text, int codePage) {
    return Utf8ToAnsiCP(Utf16ToUtf8(text), codePage);
}

} // namespace qelm
