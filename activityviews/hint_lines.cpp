/*
 * Builds a hint line by line, so that appending never has to check whether the text is still
 * empty.
 */
#include "activityviews/hint_lines.h"

namespace qelm {

void AppendHintLine(std::string& text, const std::string& line) {
    text += "<br>" + line;
}

std::string FinishHint(std::string text) {
    if (text.starts_with("<br>"))
        text.erase(0, 4);
    return text;
}

} // namespace qelm
