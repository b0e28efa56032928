/*
 * Looks up the program's own German and Romanian texts by number, for use where a language library
 * has none.
 */
#include "startup/own_texts.h"

#include "startup/own_texts_data.h"

namespace qelm {

namespace {

constexpr std::uint8_t GermanId = 7;
constexpr std::uint8_t RomanianId = 24;

const TTextRange* OwnRanges(std::uint8_t langId) {
    switch (langId) {
    case GermanId:
        return OwnGermanRanges;
    case RomanianId:
        return OwnRomanianRanges;
    default:
        return nullptr;
    }
}

} // namespace

// Without a table or a text for the number it returns false and leaves `result` unchanged.
bool OwnText(std::uint8_t langId, int number, std::string& result) {
    const TTextRange* ranges = OwnRanges(langId);
    const char* text = ranges ? FindText(ranges, number) : nullptr;
    if (text)
        result = text;
    return text != nullptr;
}

} // namespace qelm
