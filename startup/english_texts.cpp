/*
 * Looks up the built-in English texts by number and nation names by code; code 254, for example,
 * reads slot 54.
 */
#include "startup/english_texts.h"

#include "startup/english_texts_data.h"

namespace qelm {

void BuiltInText(int number, std::string& result) {
    if (const char* text = FindText(BuiltInRanges, number)) {
        result = text;
    }
}

std::string BuiltInNationName(int code) {
    int slot = code >= 253 && code <= 255 ? code - 200 : code;
    return slot >= 0 && slot < CountrySlots ? BuiltInNations[slot] : "";
}

} // namespace qelm
