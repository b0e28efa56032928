#pragma once

// How the log lists measure their columns: a text's width in the font in use, on screen or on paper.

#include "platform/ui/font.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

namespace qelm {

using TTextWidthFn = std::function<int(const std::string& text)>;

// Widths in a font on screen; the font outlives the function.
inline TTextWidthFn ScreenTextWidths(const TFont& font) {
    return [&font](const std::string& text) { return TextMetrics().TextWidth(font, ToQString(text)); };
}

inline int Widest(const TTextWidthFn& tw, std::initializer_list<std::string> texts) {
    int width = 0;
    for (const std::string& text : texts)
        width = std::max(width, tw(text));
    return width;
}

} // namespace qelm
