#pragma once

// How the log lists measure their columns: a text's width in the font in use, on screen or on paper.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

namespace qelm {

using TTextWidthFn = std::function<int(const std::string& text)>;

inline int Widest(const TTextWidthFn& tw, std::initializer_list<std::string> texts) {
    int width = 0;
    for (const std::string& text : texts)
        width = std::max(width, tw(text));
    return width;
}

} // namespace qelm
