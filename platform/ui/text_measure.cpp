/*
 * Measures a text by letting the canvas lay it out without drawing, then reads the width or height
 * of the resulting rectangle.
 */
#include "platform/ui/text_measure.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"

namespace qelm {

namespace {

TRect Measure(TCanvas& canvas, const std::string& text) {
    TRect r{0, 0, 1, 1};
    // DT_CALCRECT puts the extent into r; DT_NOPREFIX makes "&" count as an ordinary character.
    canvas.DrawText(ToQString(text), r, DT_CALCRECT | DT_NOPREFIX);
    return r;
}

} // namespace

int DrawTextWidth(TCanvas& canvas, const std::string& text) {
    return Measure(canvas, text).Width();
}

int DrawTextHeight(TCanvas& canvas, const std::string& text) {
    return Measure(canvas, text).Height();
}

} // namespace qelm
