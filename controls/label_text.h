#pragma once
// What the rich-text labels share in handling their texts: a canvas to measure
// on before any paint, the one-line measure, and the UTF-8 check of captions.
#include <QSize>
#include <QString>
#include <string_view>

namespace qelm {

class TCanvas;

TCanvas& MeasuringCanvas();
// Width and height of a text drawn on one line without prefix handling.
QSize MeasureSingleLine(TCanvas& canvas, const QString& text);
// Every byte belongs to a complete UTF-8 sequence.
bool IsValidUtf8(std::string_view text);

} // namespace qelm
