#pragma once
#include <string>

namespace qelm {

// Replaces the Romanian letter escapes ("#S,", "#s,", "#T,", "#t,", "#a~", "#A~") by
// their code page 1250 bytes, one pass per escape in that order.
std::string ConvertLetterEscapes(std::string text);

} // namespace qelm
