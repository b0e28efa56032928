#pragma once
// The generated tables of the program's own German and Romanian texts (UTF-8), read through
// own_texts.h.
#include "langlib/text_table.h"

namespace qelm {

extern const TTextRange OwnGermanRanges[3];
extern const TTextRange OwnRomanianRanges[3];

} // namespace qelm
