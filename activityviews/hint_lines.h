#pragma once

// Hint lines joined as the views join them: each after "<br>", the first "<br>" dropped at the end.

#include <string>

namespace qelm {

void AppendHintLine(std::string& text, const std::string& line);
std::string FinishHint(std::string text);

} // namespace qelm
