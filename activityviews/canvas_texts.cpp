/*
 * Places text by its measured width on the canvas, so the font must be set before the call.
 */
#include "activityviews/canvas_texts.h"

#include "platform/ui/canvas.h"

namespace qelm {

QString FitText(const TCanvas& canvas, QString text, int width) {
    while (!text.isEmpty() && canvas.TextWidth(text) > width)
        text.chop(1);
    return text;
}

void TextRight(TCanvas& canvas, int right, int y, const QString& text) {
    canvas.TextOut(right - canvas.TextWidth(text), y, text);
}

void TextCentred(TCanvas& canvas, int left, int right, int y, const QString& text) {
    // Between 10 and 110, a text 40 wide starts at 40; one wider than the space starts left of it.
    canvas.TextOut(left + (right - left - canvas.TextWidth(text)) / 2, y, text);
}

} // namespace qelm
