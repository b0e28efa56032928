#pragma once
// Width and height of a text as the canvas measures it: from a 1 × 1
// rectangle, one line per line break, no word wrapping, nothing drawn.
#include <string>

namespace qelm {

class TCanvas;

int DrawTextWidth(TCanvas& canvas, const std::string& text);
int DrawTextHeight(TCanvas& canvas, const std::string& text);

} // namespace qelm
