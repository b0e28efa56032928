#pragma once
// How the list view places a text in a column: aligned when it fits with 10 px
// to spare, else cut character by character and ended with "...".
#include <QString>

namespace qelm {

class TCanvas;

// The x offset of a text of width textWidth in a column: 0 left, 1 right, 2 centred.
int AlignedOffset(int alignment, int columnWidth, int textWidth);
// The longest prefix (at least one character) whose width with "..." is at most room, plus "...".
QString CutToFit(const TCanvas& canvas, QString text, int room);

} // namespace qelm
