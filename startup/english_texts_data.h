#pragma once
// The generated built-in English tables (UTF-8), read through english_texts.h.
#include "langlib/text_table.h"

namespace qelm {

extern const TTextRange BuiltInRanges[3];
extern const char* const BuiltInNations[CountrySlots];

} // namespace qelm
