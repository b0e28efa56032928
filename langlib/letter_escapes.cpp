/*
 * Shrinks each three-character escape to one byte within the string, leaving all other text as it
 * was.
 */
#include "langlib/letter_escapes.h"

#include <string_view>

namespace qelm {

namespace {

struct TLetterEscape {
    std::string_view Escape;
    char Byte;
};

constexpr TLetterEscape Escapes[] = {
    {"#S,", '\xAA'}, {"#s,", '\xBA'}, {"#T,", '\xDE'}, {"#t,", '\xFE'}, {"#a~", '\xE3'}, {"#A~", '\xC3'},
};

} // namespace

std::string ConvertLetterEscapes(std::string text) {
    if (text.find('#') == std::string::npos) {
        return text;
    }
    for (const TLetterEscape& escape : Escapes) {
        // The search goes on just behind the byte put in: "a#s,b" becomes three bytes, with 0xBA
        // in the middle.
        for (auto at = text.find(escape.Escape); at != std::string::npos;
             at = text.find(escape.Escape, at + 1)) {
            text.replace(at, escape.Escape.size(), 1, escape.Byte);
        }
    }
    return text;
}

} // namespace qelm
