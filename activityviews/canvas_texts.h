#pragma once

// Small text placements that the views use on screen and on paper alike.

#include <QString>

namespace qelm {

class TCanvas;

// Cut from the end, one character at a time, until it fits the width.
QString FitText(const TCanvas& canvas, QString text, int width);
void TextRight(TCanvas& canvas, int right, int y, const QString& text);
void TextCentred(TCanvas& canvas, int left, int right, int y, const QString& text);

} // namespace qelm
